// English word initialisation, the first pass of every sentence. CW visits
// every record from FW to EOS (the end punctuation included) and runs on
// each, in this order: the lexical routine choice (Lexsetup), the PROPOSE
// and PWB/PCB corrections, the seven line-initialisation steps (qlinit.h),
// the inch sign after a number, the one-reading corrections of nouns and
// adjectives, and the words of POS 0xE0. EOS is read afresh at every word,
// so a heading cut made by qheading also ends this walk.
//
// It decides nothing about sentence structure and keeps no state between
// words or sentences: WP is its scratch pointer.
#include "english/elinit.h"

#include "dictionary/sget.h"
#include "english/qlinit.h"
#include "globals.h"
#include "rules/lexsetup.h"
#include "run/safeling.h"

namespace {

// The next further reading of record r (B55), or 0 at the end of its chain;
// a link outside the homograph area ends the chain.
uint8_t next_reading(unsigned r) {
  uint8_t next = A(r)[B55];
  return in_homograph_area(next) ? next : 0;
}

}  // namespace

// Words of proposing are animate-subject words; "PWB" and "PCB" in capitals
// are nouns.
int elinit_propose() {
  if (word_begins(CW, "PROPOSE") || word_is(CW, "PROPOSING")) {
    A(CW)[B133] |= B133_ANSUB;
    WalkLimit limit{"elinit_propose readings"};
    for (WP = next_reading(CW); WP && limit.step(); WP = next_reading(WP)) {
      if (A(WP)[POS] != 0x4C) break;
      A(WP)[B133] |= B133_ANSUB;
    }
  } else if ((word_is(CW, "PWB") || word_is(CW, "PCB")) && (A(CW)[B105] & B105_AC) == B105_AC) {
    A(CW)[POS] = 0x10;
    A(CW)[BPQ] = 0x13;
  }
  return 0;
}

// An opening double quotation mark right after a number is the inch sign,
// unless a closing one came earlier in the sentence.
int elinit_quote_after_number() {
  if (A(CW)[BPQ] != 202 || CW <= FW) return 0;
  for (WP = static_cast<uint8_t>(Setwp(CW, -1)); WP >= FW && WP != 0;
       WP = static_cast<uint8_t>(Setwp(WP, -1)))
    if (A(WP)[BPQ] == 203) return 0;
  if (A(Setwp(CW, -1))[POS] == POS_NUM) {
    A(CW)[POS] = 0xEC;
    A(CW)[BPQ] = 0xEC;
    Set_cat(CW, 0x2802);  // MU
  }
  return 0;
}

// The first noun, adjective or 0x35 reading of the word (the word itself or
// one of its further readings) is corrected; the later ones are left alone.
int elinit_reading_flags() {
  WalkLimit limit{"elinit_reading_flags readings"};
  for (WP = CW; limit.step(); WP = next_reading(WP)) {
    AA& r = A(WP);
    const uint8_t pos = r[POS];
    if (pos == 0x10) {
      if (r[HMNUM] >= 32 && r[HMNUM] <= 34) {
        r[B132] |= B132_VNHM;
      } else if ((r[B4] & 0x20) && !(r[B132] & B132_GRP) &&
                 ((r[B11] & B11_HU) || Tst_cat(WP, 0x0E40))) {
        r[B4] = static_cast<uint8_t>((r[B4] & 0xDF) | 0xC0);  // masculine and feminine
      }
      return 0;
    }
    if (pos == 0x20) {
      r[B131] &= 0x0D;
      r[B138] = 0;
      return 0;
    }
    if (pos == 0x35) {
      r[B6] &= 0x5F;
      r[B7] &= 0xFD;
      r[B134] = 0;
      return 0;
    }
    if (!next_reading(WP)) return 0;
  }
  return 0;
}

// A word of POS 0xE0 becomes a noun; one of BPQ 0xE1 at the start of the
// sentence or after a separator, over format markers, a format marker.
int elinit_pos224() {
  AA& w = A(CW);
  if (w[POS] != 0xE0) return 0;
  if (w[BPQ] != 0xE1) {
    w[POS] = 0x10;
    w[BPQ] = 0x10;
    w[B11] = 0x1B;  // CT, MS, ABS, CON
    w[B91] = B91_POS_E0;
    w[B4] = word_ends(CW, "S") ? 0x22 : 0x21;
    return 0;
  }
  WP = static_cast<uint8_t>(Setwp(CW, -1));
  while (WP != 0 && A(WP)[POS] == 0xE4) WP = static_cast<uint8_t>(Setwp(WP, -1));
  if (A(WP)[POS] == 0 || A(WP)[POS] == 0xC4) {
    w[POS] = 0xE4;
    qheading();
  }
  return 0;
}

int elinit() {
  WalkLimit limit{"elinit word walk"};
  CW = static_cast<uint8_t>(Setwp(FW, -1));
  for (;;) {
    ling_poll_cancel();
    CW = static_cast<uint8_t>(Setwp(CW, +1));
    if (CW > EOS || !limit.step()) return 0;
    Lexsetup(CW);
    elinit_propose();
    qmarkup();
    qtitlecase();
    qheading();
    qquote();
    qyear();
    qgender();
    qsemflags();
    elinit_quote_after_number();
    elinit_reading_flags();
    elinit_pos224();
  }
}
