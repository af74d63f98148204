// Line initialisation of each word (qlinit.h): in-text format markers and
// the figure and title marks of word zero, the heading cut at the first
// word, title detection and the capital bits of short tokens, quotation
// marks and their links, years, the gender copy and the semantic flags.
// What runs these steps, and when, is the word initialisation's business.
#include "english/qlinit.h"

#include <array>
#include <string_view>

#include "dictionary/sget.h"
#include "globals.h"
#include "messages.h"
#include "run/sentsplit.h"
#include "steps.h"

// Both start at 1 in each qtitle run and can only drop to 0 during its scan. TITLEOKSW drops just
// before the early exit that leaves the sentence unmarked. TITLECAPSSW alone picks the bit that
// the marking loop sets.
uint8_t TITLECAPSSW = 0, TITLEOKSW = 0;
// These persist from one word's qquote call to the next, so the words must be run in order from
// FW. Each WP value has a meaning only while its switch is 1.
uint8_t QSQUOTESW = 0, QOQUOTESW = 0, QANGLESW = 0, QANGLEWP = 0, QDANGLESW = 0, QDANGLEWP = 0;

namespace {

bool capitalised(unsigned w) { return A(w)[B105] & B105_CAPITAL; }
bool all_capitals(unsigned w) { return (A(w)[B105] & B105_AC) == B105_AC; }

// The next reading on w's chain, or 0 at its end.
unsigned next_reading(unsigned w) { return A(w)[B55]; }

// Calls f for w and every further reading on its chain, in chain order.
template <typename F>
void each_reading(unsigned w, F f) {
  WalkLimit limit{"line initialisation reading chain"};
  // The link is read after f has run, so f must leave B55 of its reading intact. A start of 0
  // calls nothing.
  for (unsigned r = w; r && limit.step(); r = next_reading(r)) f(r);
}

// The marker is not translated: SETTR and an empty main text.
void untranslated_marker(unsigned w) {
  A(w)[B53] |= B53_SETTR;
  Clr_mn(w);
}

struct CodeWord {
  std::string_view text;
  uint8_t bpq;
};
// Words carry no case prefix, so each code has its plain and its "ET" form.
constexpr std::array<CodeWord, 10> code_words{{
    {"$$TITLE", BPQ_TITLE_START},   {"$$ETTITLE", BPQ_TITLE_START},
    {"$$FIG", BPQ_FIGURE_START},    {"$$ETFIG", BPQ_FIGURE_START},
    {"$$ENDFIG", BPQ_FIGURE_END},   {"$$ETENDFIG", BPQ_FIGURE_END},
    {"$$TAB", BPQ_TAB},             {"$$ETTAB", BPQ_TAB},
    {"$$ENDTITLE", BPQ_TITLE_END},  {"$$ETENDTITLE", BPQ_TITLE_END},
}};

inline constexpr uint8_t POS_MARKER = 0xE4;

}  // namespace

// ---- markup ------------------------------------------------------------------

int qdtm() {
  // The test looks at FW whatever CW is, so repeating it for later words gives the same result. It
  // is a prefix match, and without it document_type keeps its value.
  WP = FW;
  if (word_begins(FW, "$$DTM")) document_type = 'M';
  return 0;
}

// The whole text must equal a code, so a longer word that merely begins with "$$FIG" stays as it
// is. Only CW's own record changes, not its further readings.
int qfmttag() {
  std::string_view t = word_text(CW);
  for (const CodeWord& c : code_words) {
    if (t == c.text) {
      A(CW)[BPQ] = c.bpq;
      A(CW)[POS] = POS_MARKER;
      break;
    }
  }
  return 0;
}

int qfigure() {
  // This comes before the POS test, so WP ends on word zero for ordinary words too.
  WP = WORD_ZERO;
  if (A(CW)[POS] != POS_MARKER) return 0;
  if (A(CW)[BPQ] == BPQ_FIGURE_START) {
    untranslated_marker(CW);
    word_zero()[B50] |= WZ_B50_FIGURE;
  } else if (A(CW)[BPQ] == BPQ_FIGURE_END) {
    untranslated_marker(CW);
    word_zero()[B50] &= static_cast<uint8_t>(~WZ_B50_FIGURE);
  }
  return 0;
}

// Titles and figures share one bit of word zero, so an end marker of either kind clears it for
// both.
int qtitlemark() {
  // qfigure has left WP on word zero; the mark goes there.
  if (A(CW)[BPQ] == BPQ_TITLE_START) {
    word_zero()[B50] |= WZ_B50_FIGURE;
    untranslated_marker(CW);
  } else if (A(CW)[BPQ] == BPQ_TITLE_END) {
    untranslated_marker(CW);
    word_zero()[B50] &= static_cast<uint8_t>(~WZ_B50_FIGURE);
  }
  return 0;
}

// qfmttag must come before the two marker steps, which test the POS and BPQ it writes.
int qmarkup() {
  qdtm();
  qfmttag();
  qfigure();
  qtitlemark();
  return 0;
}

// ---- headings ------------------------------------------------------------------
// Steps H1 to H8. WA is the word that decides the heading, WB the word where
// the heading ends (P), WP the reading of WA under test.

namespace {

#define QH_STEPS(X) X(H1) X(H2) X(H3) X(H4) X(H5) X(H6) X(H7) X(H8)
#define QH_EXITS(X) X(RETURN)

STEP_LABELS(Qh, QH_STEPS, QH_EXITS)

Qh H1() { return A(CW)[BPQ] == 0x12 ? Qh::RETURN : Qh::H2; }

// Only BPQ 0x13 and 0x14 are tested here; any other word goes straight on. Those two need a
// following word that is capitalised, was found in the dictionary and has none of the excluded
// codes, otherwise there is no heading.
Qh H2() {
  uint8_t bpq = A(CW)[BPQ];
  if (bpq != 0x13 && bpq != 0x14) return Qh::H3;
  unsigned n = CW + 1u;
  if (n > EOS) return Qh::RETURN;
  const AA& w = A(n);
  if (w[BPQ] == 0x13 || w[BPQ] == 0x14 || w[BPQ] == 0x11) return Qh::RETURN;
  if (!capitalised(n) || w[B101] == B101_NOT_FOUND) return Qh::RETURN;
  if (w[B91] == 0xFF || w[B91] == 0xFE || (w[B54] & 0x08)) return Qh::RETURN;
  return Qh::H3;
}

Qh H3() {
  uint8_t bpq = A(CW)[BPQ];
  if (bpq == 0xCE || bpq == 0xCF) {
    WA = WB = CW;
    return Qh::H8;
  }
  return Qh::H4;
}

// A tab marker among the next three words closes the heading and belongs to it. With CW 1 and the
// tab at 3, WB becomes 3 and SCANCNT stops at 2, the distance from CW.
Qh H4() {
  SCANCNT = 1;
  for (unsigned w = CW + 1u; w <= CW + 3u && w <= EOS; ++w, ++SCANCNT) {
    if (A(w)[BPQ] == BPQ_TAB) {
      WA = CW;
      WB = static_cast<uint8_t>(w);
      return Qh::H8;
    }
  }
  return Qh::H5;
}

// Looks one or two words ahead for a closing word P. With CW 1 and P at 3, WB is 3 and WA is 2,
// the word just before P. Without P, the heading can only be CW itself, and H6 tests its readings
// from the start.
Qh H5() {
  SCANCNT = 1;
  unsigned p = 0;
  for (unsigned w = CW + 1u; w <= CW + 2u && w <= EOS; ++w, ++SCANCNT) {
    if (A(w)[POS] == 0xD4 || A(w)[POS] == 0xC0) {
      p = w;
      break;
    }
  }
  if (!p) {
    WA = WB = WP = CW;
    return Qh::H6;
  }
  WB = static_cast<uint8_t>(p);
  WA = static_cast<uint8_t>(p - 1);
  // A 0xC0 word directly before a number, in a sentence that starts with a number, does not end a
  // heading.
  if (A(p)[POS] == 0xC0 && p + 1 <= EOS && A(p + 1)[POS] == POS_NUM && A(CW)[POS] == POS_NUM)
    return Qh::RETURN;
  WalkLimit limit{"qheading readings"};
  for (unsigned r = WA; r && limit.step(); r = next_reading(r)) {
    WP = static_cast<uint8_t>(r);
    const AA& x = A(r);
    if (x[POS] == POS_NUM || x[BPQ] == 0x13 || x[POS] == 0xD8 || word_is(r, "*")) return Qh::H8;
  }
  return Qh::H6;  // at the last reading of WA
}

// Starts at WP, not WA. When H5 found no closing word this covers CW's whole chain; otherwise WP
// is already on the last reading and only that one is tested. The first reading that matches a
// test decides, so the order of the tests matters.
Qh H6() {
  WalkLimit limit{"qheading readings"};
  for (unsigned r = WP; r && limit.step(); r = next_reading(r)) {
    WP = static_cast<uint8_t>(r);
    const AA& x = A(r);
    if (x[BPQ] == 0x2D) return Qh::H8;
    if (x[POS] == POS_NUM) return Qh::H7;
    if (x[BPQ] == 0x14 || x[BPQ] == 0x1F || x[POS] == POS_MARKER || word_is(r, "*")) return Qh::H8;
    // "$$ET" codes other than "$$ETM.:" and "$$ETM.3" go on with the tests below.
    if (word_begins(r, "$$") &&
        (!word_begins(r, "$$ET") || word_begins(r, "$$ETM.:") || word_begins(r, "$$ETM.3")))
      return Qh::H8;
    if (x[BPQ] == 0x13) {
      unsigned n = WA + 1u;
      if (n <= EOS && (A(n)[BPQ] == 0x11 || (capitalised(n) && A(n)[B101] == B101_NOT_FOUND)))
        return Qh::RETURN;
      return Qh::H7;
    }
    // Length alone sends the reading to H7, which then wants a final full stop or BPQ 0x1E: "A."
    // passes by its full stop.
    if (word_text(r).size() == 2) return Qh::H7;
  }
  return Qh::RETURN;
}

Qh H7() {
  if (word_ends(WP, ".")) return Qh::H8;
  if (A(WP)[BPQ] != 0x1E) return Qh::RETURN;
  // WA moves to the next word, and H8 then tests this new WA for "$$". Past EOS the category test
  // is skipped.
  WA = static_cast<uint8_t>(WA + 1u);
  if (WA <= EOS && Tst_cat(WA, 0x3780)) return Qh::RETURN;
  return Qh::H8;
}

// Cuts the sentence after WB, but only if a capitalised word follows. With WB 3 and EOS 12, word 4
// must be capitalised, and EOS must be 3 after the cut before any heading bit is set.
Qh H8() {
  unsigned p = WB;
  if (p >= EOS || !capitalised(p + 1)) return Qh::RETURN;
  sent_end_word(p);
  if (EOS != p) return Qh::RETURN;  // the sentence was not cut
  word_zero()[B50] |= WZ_B50_HEADING;
  if (!word_begins(WA, "$$")) word_zero()[B50] |= WZ_B50_HEADING_MARK;
  return Qh::RETURN;
}

STEP_DISPATCH(Qh, QH_STEPS)

const auto qh_proc = step_proc<Qh>("qheading", [](Qh l) { return l == Qh::RETURN; }, Qh::RETURN);

}  // namespace

int qheading() {
  if (CW != FW) return 0;
  run_steps(qh_proc, Qh::H1);
  return 0;
}

// ---- titles ------------------------------------------------------------------

namespace {

// Lower-case words that count neither against a title nor against its all-capitals form. A POS
// 0x10 word passes only if it does not begin with a letter.
bool title_passes_lower(unsigned w) {
  const AA& x = A(w);
  uint8_t pos = x[POS];
  if (In_list(pos, {0x60, 0xC0, 0xC4, 0xC8, 0xCC, 0xD0, 0xD4, 0xD8, 0xE4, 0xEC, 0xF4})) return true;
  if (pos == POS_NUM && !In_list(x[BPQ], {21, 23, 25, 27})) return true;
  if (x[BPQ] == 0x67) return true;
  if (pos == 0x10) {
    std::string_view t = word_text(w);
    if (t.empty() || !((t[0] >= 'A' && t[0] <= 'Z') || (t[0] >= 'a' && t[0] <= 'z'))) return true;
  }
  return false;
}

bool begins_with_letter(std::string_view t) {
  return !t.empty() && ((t[0] >= 'A' && t[0] <= 'Z') || (t[0] >= 'a' && t[0] <= 'z'));
}

}  // namespace

int qtitle() {
  dbg_printf("%s\n", "Entering qtitle");
  TITLECAPSSW = 1;
  TITLEOKSW = 1;
  SCANCNT = 1;
  // CW itself is the loop variable, here and in the marking loop, so the caller has to put it
  // back.
  for (CW = FW; CW <= EOS; ++CW, ++SCANCNT) {
    uint8_t ac = A(CW)[B105] & B105_AC;
    // Tested before the plain capital bit, so that a word carrying both is not taken for one with
    // only an initial capital.
    if (ac & B105_ALL_CAPITALS) continue;
    if (ac & B105_CAPITAL) {
      std::string_view t = word_text(CW);
      // One such word, say "History" among capitals, turns the result from 0x08 to 0x04. A single
      // letter proves nothing either way and is passed over.
      if (t.size() > 1 && begins_with_letter(t)) TITLECAPSSW = 0;
      continue;
    }
    if (title_passes_lower(CW)) continue;
    TITLECAPSSW = 0;
    const AA& x = A(CW);
    // These small words may be lower case in a title, though not in one marked as all capitals.
    // Any other lower-case word ends the scan with no word marked.
    if (In_list(x[POS], {0x3C, 0x50, 0x64, 0x6C}) || x[BPQ] == 0x2D || x[BPQ] == 0x68) continue;
    TITLEOKSW = 0;
    dbg_printf("%s\n", "Exiting qtitle");
    return 0;
  }
  if (TITLECAPSSW) {
    TC = B105_TITLE_CAPS;
    trace_word(CW, "TC IS SET TO X08 AT T65, QTITLE");
  } else {
    dbg_printf("TC is %02x\n", TC);
    TC = B105_NOPREP;
    trace_word(CW, "TC SET TO 04 AT T60, QTITLE");
  }
  for (CW = FW; CW < EOS; ++CW) {
    each_reading(CW, [](unsigned r) {
      A(r)[B105] |= TC;
      dbg_printf("TC is %02x\n", TC);
      trace_word(r, "B105 SET TO TC AT T80, QTITLE");
    });
  }
  dbg_printf("%s\n", "Exiting qtitle");
  return 0;
}

namespace {

// A one- or two-character all-capitals token that is no real capitalised
// word (a letter, "2D", ".5", "O'" ...), or "A." of a replacement phrase.
bool short_token(unsigned r) {
  std::string_view t = word_text(r);
  if (t.size() == 1) return true;
  if (t.size() == 2 && (In_list(static_cast<uint8_t>(t[0]), {'2', '3', '4', '.'}) || t[1] == '\''))
    return true;
  return t.starts_with("A.") && (A(r)[B152] & 0x80);
}

}  // namespace

// The title scan runs once, at FW, before any short token is judged, because the judgement reads
// the B105_TITLE_CAPS bit it sets.
int qtitlecase() {
  if (CW == FW) {
    qtitle();
    CW = FW;
  }
  each_reading(CW, [](unsigned r) {
    if (!all_capitals(r) || !short_token(r)) return;
    // Counted from CW, not r, since r may be a further reading. The neighbour decides: "A" before
    // "TALE" keeps its all-capitals bit, and before "Tale" it loses it.
    unsigned n = Setwp(CW, 1);
    // A BPQ 0x13 neighbour is itself weak evidence, so the word after it is consulted, unless the
    // title scan has already marked the neighbour as all capitals.
    if (n <= EOS && A(n)[BPQ] == 0x13) {
      if (A(n)[B105] & B105_TITLE_CAPS) return;
      n = Setwp(n, 1);
    }
    if (!all_capitals(n)) A(r)[B105] &= static_cast<uint8_t>(~B105_ALL_CAPITALS);
  });
  return 0;
}

// ---- quotation marks ---------------------------------------------------------

namespace {

inline constexpr uint8_t POS_QUOTE = 0xC8, POS_ANGLE = 0xEC;

void closing_mark(unsigned w, uint8_t bpq) {
  A(w)[BPQ] = bpq;
  A(w)[B105] &= static_cast<uint8_t>(~B105_CAPITAL);
}

void set_mark(unsigned w, uint8_t bpq) {
  A(w)[POS] = POS_QUOTE;
  A(w)[BPQ] = bpq;
}

}  // namespace

// Marks alternate between opening and closing, separately for "'" and for the other quotes. Marks
// already coded 0xC6 or 0xC7 neither change nor toggle a switch.
int qquote() {
  if (CW == FW) QSQUOTESW = QOQUOTESW = QANGLESW = QANGLEWP = QDANGLESW = QDANGLEWP = 0;
  AA& w = A(CW);
  if (w[POS] == POS_QUOTE && w[BPQ] != 0xC6 && w[BPQ] != 0xC7) {
    if (word_is(CW, "'")) {
      if (!QSQUOTESW) {
        QSQUOTESW = 1;
      } else {
        QSQUOTESW = 0;
        closing_mark(CW, 0xC9);
      }
    } else if (!QOQUOTESW) {
      QOQUOTESW = 1;
      w[BPQ] = 0xCA;
    } else {
      QOQUOTESW = 0;
      closing_mark(CW, 0xCB);
    }
  }
  if (word_is(CW, "<<") || word_is(CW, ">>")) {
    if (w[POS] != POS_ANGLE) w[POS] = w[BPQ] = POS_ANGLE;
    // An opening angle mark is only remembered. It becomes a quotation mark when its partner
    // arrives, so an unmatched one stays POS 0xEC. A second opening mark replaces the first as the
    // one to be paired.
    if (word_is(CW, "<<")) {
      QDANGLESW = 1;
      QDANGLEWP = CW;
    } else if (QDANGLESW) {
      set_mark(CW, 0xCB);
      set_mark(QDANGLEWP, 0xCA);
      QDANGLESW = 0;
    }
  }
  if (w[POS] == POS_ANGLE) {
    if (word_is(CW, "<")) {
      QANGLESW = 1;
      QANGLEWP = CW;
    } else if (word_is(CW, ">") && QANGLESW) {
      set_mark(CW, 0xC9);
      set_mark(QANGLEWP, 0xC8);
      QANGLESW = 0;
    }
  }
  // Has to come last, because it looks for the BPQ codes just assigned.
  qquotelink();
  return 0;
}

int qquotelink() {
  // A word already linked is left alone. The closing codes are 0xC7, 0xC9 and 0xCB, the opening
  // ones 0xC6, 0xC8 and 0xCA, and any opening code ends the search, whatever its kind.
  if (A(CW)[B109] || !In_list(A(CW)[BPQ], {199, 201, 203})) return 0;
  unsigned open = 0;
  // The decrement happens before the body runs: with CW 5 and FW 1 it visits 4, 3, 2 and 1.
  for (unsigned w = CW; w-- > FW;) {
    if (In_list(A(w)[BPQ], {198, 200, 202})) {
      open = w;
      break;
    }
  }
  if (!open) return 0;
  // Both marks are included. Since open is not 0 here, the unsigned counter cannot wrap below it.
  for (unsigned w = CW; w >= open; --w) {
    each_reading(w, [open](unsigned r) {
      A(r)[B109] = CW;
      A(r)[B110] = static_cast<uint8_t>(open);
    });
  }
  return 0;
}

// ---- years, gender, semantic flags -------------------------------------------

int qyear() {
  if (A(CW)[POS] != POS_NUM) return 0;
  std::string_view t = word_text(CW);
  // The lengths fit "1984", "1980's", "1984-85" and "1984-1985". Beyond the length only the first
  // two characters are checked.
  if (!In_list(static_cast<uint8_t>(t.size()), {4, 6, 7, 9})) return 0;
  // A year of the 2000s is as much a year as one of the 1900s.
  if (!(t.starts_with("19") || t.starts_with("18") || t.starts_with("17") || t.starts_with("20")))
    return 0;
  unsigned n = Setwp(CW, 1);
  if (n <= EOS) {
    WalkLimit limit{"qyear readings"};
    for (unsigned r = n; r && limit.step(); r = next_reading(r)) {
      // Only the unbroken run of noun readings at the head of the chain is examined. One with a
      // quantity flag or category 0x3780 leaves CW a plain number.
      if (A(r)[POS] != 0x10) break;
      if ((A(r)[B11] & B11_QUAN) || Tst_cat(r, 0x3780)) return 0;
    }
  }
  AA& w = A(CW);
  w[BPQ] = 0xA2;
  w[B4] = 0x81;
  w[B12] = B12_CN;
  trace_word(CW, "NOUN FUNCTION (B12) SET IN LINIT,YEAR RTN");
  w[B132] |= B132_TP;
  Set_cat(CW, 0x0C40);
  return 0;
}

int qgender() {
  each_reading(CW, [](unsigned r) {
    AA& x = A(r);
    uint8_t pos = x[POS];
    if (!In_list(pos, {0x10, 0x20, 0x24, 0x28, 0x38, 0x4C, 0x70, 0x74, 0x78, 0x3C, 0xA0, 0x2C, 0x7C}) &&
        x[BPQ] != 0x53)
      return;
    // A noun whose B4 has all number bits set takes the number from an article directly before it,
    // if that article's B4 is exactly 0x01 or 0x02. The article is sought at CW - 1 because r may
    // be a further reading.
    if ((pos == 0x10 || pos == 0x20) && (x[B4] & B4_NUMBER) == B4_NUMBER && CW > FW &&
        A(CW - 1u)[POS] == 0x3C) {
      uint8_t art = A(CW - 1u)[B4];
      if (art == 0x01 || art == 0x02) {
        x[B39] |= art;
        return;
      }
    }
    // Bits 0x1C are dropped and the rest copied: B4 0x3D gives B39 0x21.
    x[B39] = static_cast<uint8_t>(x[B4] & ~0x1C);
  });
  return 0;
}

namespace {

// The first matching category wins, so the order of the tests is part of the result. Bits are
// added to B11 and B132, never cleared.
void noun_class_bits(unsigned r) {
  AA& x = A(r);
  if (Tst_cat(r, 0x0E40)) {
    x[B11] |= 0x80;
  } else if (Tst_cat(r, 0x4201) || Tst_cat(r, 0x1302)) {
    x[B11] |= 0x02;
    trace_word(r, "B11x02 set at RED10");
  } else if (Tst_cat(r, 0x0D02)) {
    x[B11] |= 0x01;
  } else if (Tst_cat(r, 0x3310)) {
    // an enterprise: no class bits
  } else if (Tst_cat(r, 0x4580) || Tst_cat(r, 0x0820)) {
    x[B11] |= 0x40;
    trace_word(r, "B11x40 set at RED30");
    if (Tst_cat(r, 0x4580))
      x[B11] |= 0x01;
    else if (Tst_cat(r, 0x0C08) || Tst_cat(r, 0x2401))
      x[B11] |= 0x08;
    else if (Tst_cat(r, 0x0C40))
      x[B132] |= B132_TP;
  }
}

// A semantic code from the reading's class bits; false when none applies.
bool code_from_bits(unsigned r) {
  // The reverse of noun_class_bits, in fixed priority. A reading with B11 0x04 that is not POS
  // 0x10 gets 0 and stops there, so the B132 0x80 and B131 tests are not reached.
  const AA& x = A(r);
  unsigned code = 0;
  if (x[B133] & 0x80) code = 0x0802;
  else if (x[B11] & 0x80) code = 0x0E40;
  else if (x[B11] & 0x40) code = 0x4580;
  else if (x[B132] & 0x40) code = 0x4204;
  else if (x[B11] & 0x04) code = x[POS] == 0x10 ? 0x3780 : 0;
  else if (x[B132] & 0x80) code = 0x0C40;
  else if (x[B131] & 0x02) code = 0x2980;
  if (!code) return false;
  Set_cat(r, code);
  return true;
}

// A POTCLO value already present is kept; otherwise POS 0x7C takes precedence over the BPQ codes.
void clause_opener(unsigned r) {
  AA& x = A(r);
  if (x[POTCLO]) return;
  if (x[POS] == 0x7C) x[POTCLO] = 0x01;
  else if (x[BPQ] == 0x33) x[POTCLO] = 0x03;
  else if (x[BPQ] == 0x5C) x[POTCLO] = 0x06;
  else if (x[BPQ] == 0x68) x[POTCLO] = 0x60;
}

}  // namespace

int qsemflags() {
  // Either low bit of B54 ends the step for the whole word, so none of its readings is classified.
  if (A(CW)[B54] & 0x03) {
    A(CW)[B143] = 8;
    return 0;
  }
  each_reading(CW, [](unsigned r) {
    const AA& x = A(r);
    bool has_cat = x[B148] & B148_CAT;
    if (x[POS] == 0x10 && has_cat) {
      noun_class_bits(r);
      return;
    }
    if (x[POS] != 0x10 && In_list(x[BPQ], {0x04, 0x48, 0x38, 0x4C}) && Tst_cat(r, 0x2A02))
      A(r)[B133] |= B133_MOTN;
    // A reading that gains its category here is finished. One that already had a category, or for
    // which no bit applies, is still tested as a clause opener.
    if (!has_cat && code_from_bits(r)) return;
    clause_opener(r);
  });
  return 0;
}
