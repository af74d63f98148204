// The reading swap MVEHM, the LS move of a TC assignment (mvehm_select) and
// the choice of a reading by part of speech (Findhm), on which every
// homograph routine rests.
//
// A word's further readings are records of the homograph area chained from
// the word through B55. Choosing a reading exchanges two whole records: the
// word's index then holds the reading, and the reading's slot the former
// word record, which continues the chain. Reordering words in the output is
// rmve; the homograph routines themselves are in src/homograph.
#include "rules/mvehm.h"

#include <cstring>

#include "globals.h"
#include "messages.h"

namespace {

bool english_source() { return source_language == 'E'; }

bool text_is(unsigned w, const char* literal) {
  const char* text = A(w).B251;
  return text && std::strcmp(text, literal) == 0;
}

// MVEHM step 5: the meaning and LS fields that r takes from w when TC does
// not ask for the reading at WP.
void take_meaning_fields(AA& r, AA& w) {
  if (w[B106] & B106_LS_MEANING) {
    // (a) w's meaning was set by an LS rule: the reading keeps it.
    r.B194 = w.B194;
    r[B53] = w[B53];
    r.B210 = w.B210;
    r[B92] = w[B92];
    r.B214 = w.B214;
    r[B101] = w[B101];
    r[B106] = w[B106];
    r[B135] = w[B135];
    r[B145] = w[B145];
    r[B148] = w[B148];
    r.B226 = w.B226;
    r[B156] = w[B156];
    r.B242 = w.B242;
    return;
  }
  if (w[B106] & B106_IDIOM) {
    // (b) a word of an idiom: the reading keeps the idiom's meaning.
    r.B194 = w.B194;
    r[B53] = w[B53];
    r[B60] = w[B60];
    r.B198 = w.B198;
    r[B101] = w[B101];
    w[B106] &= B106_IDIOM;
    r[B106] |= w[B106];
  }
  // (c) a reading without LS flags takes the word's LS number and rules.
  if (!(r[B106] & B106_HEADER) && (w[B106] & B106_HEADER)) {
    r.B210 = w.B210;
    r.B214 = w.B214;
    r[B106] = w[B106];
  }
}

// The reading of w's chain that fits TC under the selection switches, or 0.
unsigned select_reading(unsigned w) {
  if (w == WORD_ZERO) return 0;
  enum class By { B2, B4, B8, Pos, B5 } by = TCB2SW   ? By::B2
                                          : TCB4SW ? By::B4
                                          : TCB8SW ? By::B8
                                          : !TCB5SW ? By::Pos
                                                    : By::B5;
  if (by == By::Pos) {
    dbg_printf("POS Search\n");
    if (TC == 0) return A(w)[B55];
  }
  if (by == By::B5 && TC == 0) return w;
  auto fits = [by](const AA& r) {
    switch (by) {
      case By::B2: return r[B2] == TC;
      case By::B4: return (r[B4] & TC) != 0;
      case By::B8: return r[BPQ] == TC;
      case By::Pos: return r[POS] == TC;
      case By::B5: return (r[B5] & TC) != 0;
    }
    return false;
  };
  WalkLimit limit{"MVEHM reading chain"};
  for (unsigned r = w; r && limit.step(); r = A(r)[B55])
    if (fits(A(r))) return r;
  return 0;
}

}  // namespace

int MVEHM(unsigned w, unsigned r) {
  w &= 0xFF;
  r &= 0xFF;
  if (r != w) {
    // Word zero is the sentence header and 255 names no record: neither is a
    // reading that could change places with a word.
    if (w == WORD_ZERO || r == WORD_ZERO || w == NO_WORD || r == NO_WORD) {
      dbg_printf("MVEHM %02x %02x: no reading to swap\n", w, r);
      return 0;
    }
    AA& word = A(w);
    AA& reading = A(r);
    AA kept = word;
    kept[B55] = reading[B55];
    if (english_source()) reading[B53] |= B53_MOVED_IN;
    reading[B0] = reading[B59] = word[B0];
    // The reading takes the word's place in the output order as it stands,
    // so that B192/B193 stay inverse after a rearrangement.
    if (word[B192] != word[B0] || word[B193] != word[B0])
      dbg_printf("MVEHM %02x keeps output order B192=%02x B193=%02x\n", w, word[B192], word[B193]);
    reading[B192] = word[B192];
    reading[B193] = word[B193];
    reading[B51] = word[B51];
    reading[B55] = word[B55];
    reading.B202 = word.B202;
    reading[B135] = word[B135];
    if (TC == 255) {
      reading[B152] = word[B152];
      reading.B230 = word.B230;
      reading.B234 = word.B234;
      reading.B238 = word.B238;
      reading.B250 = word.B250;
      reading.B251 = word.B251;
    } else {
      take_meaning_fields(reading, word);
    }
    word = reading;
    reading = kept;
  }
  if (english_source()) A(w)[B53] |= B53_RESOLVED;
  return 0;
}

int mvehm_select(unsigned w) {
  w &= 0xFF;
  dbg_printf("Move HM W2=%02x\n", w);
  if (TC == 255 || TC == 254) return MVEHM(w, WP);
  if (A(w)[B55] == 0) {
    A(w)[B53] |= B53_RESOLVED;
    return 0;
  }
  unsigned found = select_reading(w);
  if (found)
    MVEHM(w, found);
  else
    dbg_printf("Word: %02x %s\n", w, "MVEHM NOT RESOLVED");
  return 0;
}

// ---- Findhm ----------------------------------------------------------------

namespace {

// Step 2: CW's current reading, or the first further reading, of part of
// speech TC becomes current and CW is resolved.
bool findhm_match() {
  if (A(CW)[POS] == TC) {
    A(CW)[B53] |= B53_RESOLVED;
    return true;
  }
  WalkLimit limit{"Findhm reading chain"};
  for (WP = A(CW)[B55]; WP && limit.step(); WP = A(WP)[B55]) {
    if (A(WP)[POS] != TC) continue;
    MVEHM(CW, WP);
    A(CW)[B53] |= B53_RESOLVED;
    return true;
  }
  return false;
}

// Step 5: CW's reading becomes part of speech TC in place. A finite BE
// (0x40) is entered after the clearing of the person, form and number bytes.
void rewrite_in_place(bool clear) {
  AA& cw = A(CW);
  if (clear) {
    cw[B2] = 0;
    cw[B3] &= B3_PSV;
    cw[B4] = 0;
  }
  cw[B53] |= B53_RESOLVED;
  cw[POS] = TC;
  if (TC == 0x40) {
    cw[BPQ] = 0x04;
    cw[B2] = 0xFC;
    cw[B3] = 0x80;
    cw[B4] = 0x03;
  } else if (cw[BPQ] != 0x08) {
    cw[BPQ] = TC;
  }
}

// Step 4, for an infinitive or a past participle: start from a finite verb.
void verb_rewrite() {
  uint8_t pos = A(CW)[POS];
  if (pos == 0x04) {
    rewrite_in_place(true);
    return;
  }
  WalkLimit limit{"Findhm reading chain"};
  for (WP = A(CW)[B55]; WP && limit.step(); WP = A(WP)[B55]) {
    if (A(WP)[POS] != 0x04) continue;
    MVEHM(CW, WP);
    rewrite_in_place(true);
    return;
  }
  if (pos == 0x08 || pos == 0x54 || pos == 0x38) rewrite_in_place(true);
}

// TC 0x4C: an -ING form of BE stands for the -ING form, as the current
// reading or as the last reading of the chain only.
void ing_of_be() {
  if (A(CW)[POS] == 0x84) {
    A(CW)[B53] |= B53_RESOLVED;
    return;
  }
  unsigned last = 0;
  WalkLimit limit{"Findhm reading chain"};
  for (WP = A(CW)[B55]; WP && limit.step(); WP = A(WP)[B55]) last = WP;
  if (last && A(last)[POS] == 0x84) {
    MVEHM(CW, last);
    A(CW)[B53] |= B53_RESOLVED;
  }
}

}  // namespace

int Findhm() {
  dbg_printf("Findhm %02x\n", TC);
  for (;;) {
    if (findhm_match()) return 0;
    switch (TC) {
      case 0x48:
      case 0x38:
        verb_rewrite();
        return 0;
      case 0x58:
        rewrite_in_place(true);
        return 0;
      case 0x40:
        rewrite_in_place(false);
        return 0;
      case 0x4C:
        ing_of_be();
        return 0;
      case 0x24:
        if (text_is(CW, "I")) {
          TC = 0x70;
          continue;
        }
        if (text_is(CW, "US") || text_is(CW, "HER")) {
          TC = 0x74;
          continue;
        }
        return 0;
      case 0x08:
        if (text_is(CW, "AM")) {
          TC = 0x40;
          continue;
        }
        return 0;
      case 0x20:
        if (A(CW)[POS] == 0x04) {
          TC = 0x38;
          rewrite_in_place(true);
        }
        return 0;
      default:
        return 0;
    }
  }
}
