// Proper-noun grouping (propnoun.h): the entry tests, the company scan and
// its group, the name analysis (initials, word loop, start test, run loop,
// end test, year test, context check), the marking of the members and the
// further names of a list. The scan that calls it at each candidate word is
// the homograph pass's.
#include "english/propnoun.h"

#include <cstring>
#include <string_view>

#include "dictionary/sget.h"
#include "globals.h"
#include "run/xsup.h"
#include "steps.h"

// Decides whether a proper name starts at CW and, if so, chains its words as appositions through
// APP and APGV and marks them as untranslated or dictionary proper nouns. The steps run as a state
// machine: a company scan comes first, then the name analysis, then the marking, which may loop
// back to the analysis for the next name of a list. CW stays on the candidate, WA is the word
// being tested or marked, WB becomes the last word of the name, and WD is the first word of a
// further name. These switches carry what one step learned to later ones, so propnoun() clears
// them on entry.
uint8_t PNCAPSSW = 0, PNFORMSW = 0, PNWORDSW = 0, PNLISTSW = 0, PNYEARSW = 0, PNGENDSW = 0;
uint8_t PNCONJWP = 0;
// B105 of CW, kept apart because MEMBER reuses TC for a word's old B4; FURTHER_NAME restores TC
// from here before the next name is compared.
uint8_t PNCASE = 0;
uint8_t PNPARTWP[AA_RECORDS];
unsigned PNPARTCOUNT = 0;

namespace {

inline constexpr uint8_t POS_NOUN = 0x10, POS_PREP = 0x50, POS_ARTICLE = 0x3C;
inline constexpr uint8_t POS_COMMA = 0x60, POS_COORD = 0x64, POS_E0 = 0xE0;
inline constexpr uint8_t BPQ_PROPER = 0x11, BPQ_TITLE = 0x12;

// ---- terms -------------------------------------------------------------------

// Word zero and the end pseudo-word are no words of the sentence: their
// bytes never count as a match.
bool in_sentence(unsigned w) { return w >= FW && w <= EOS; }
// Outside the sentence the result is 0, so a test for a nonzero code at CW - 1 or past EOS simply
// fails and callers need no bounds check.
uint8_t pos_of(unsigned w) { return in_sentence(w) ? A(w)[POS] : 0; }
uint8_t bpq_of(unsigned w) { return in_sentence(w) ? A(w)[BPQ] : 0; }
bool text_is(unsigned w, std::string_view t) { return in_sentence(w) && word_is(w, t); }

// A word of a set phrase, an idiom or a replacement phrase.
bool closed(unsigned w) {
  const AA& a = A(w);
  return (a[B106] & 0xF0) || a[B135] || (a[B152] & 0x80);
}
bool capitalised(unsigned w) { return in_sentence(w) && (A(w)[B105] & B105_CAPITAL); }
// The whole mask must be set here, whereas company_word and COMPANY_SCAN are content with any one
// bit of B105_AC.
bool all_capitals(unsigned w) { return in_sentence(w) && (A(w)[B105] & B105_AC) == B105_AC; }
bool ends_in_stop(unsigned w) { return in_sentence(w) && word_ends(w, "."); }
// "J.": two characters ending in a full stop.
bool initial(unsigned w) { return ends_in_stop(w) && word_text(w).size() == 2; }
bool stop_pos(unsigned w) {
  return In_list(A(w)[POS], {0x64, 0x60, 0xA0, 0xC0, 0xC4, 0xC8, 0xCC, 0xD0, 0xD4, 0xD8, 0xE4, 0xF4});
}
bool title_word(unsigned w) { return bpq_of(w) == BPQ_TITLE; }
// A place or month name: never part of a person's name.
bool excluded(unsigned w) {
  uint8_t bpq = bpq_of(w);
  return (bpq == 0x11 || bpq == 0x13) && (Tst_cat(w, 0x1E10) || Tst_cat(w, 0x4108));
}
bool number_text(unsigned w) { return A(w).B251 && xsup_is_number(A(w).B251); }
bool particle(unsigned w) { return in_sentence(w) && (A(w)[B42] & 0x01); }
bool noun_or_e0(unsigned w) { return A(w)[POS] == POS_NOUN || A(w)[POS] == POS_E0; }
bool dictionary_proper(unsigned w) {
  const AA& a = A(w);
  return a[B101] != B101_NOT_FOUND && a.B194 && a[BPQ] == BPQ_PROPER;
}
bool glossary_8() {
  // The search stops at the terminator or at GLOSSARIES_SIZE, whichever comes first, so a
  // completely filled array is not read past its end.
  return std::memchr(topical_glossaries, '8', strnlen(topical_glossaries, GLOSSARIES_SIZE));
}
bool company_word(unsigned w) {
  if (!(A(w)[B105] & B105_AC)) return false;
  if (word_is(w, "COMPANY")) return !glossary_8();
  return word_is(w, "CORP.") || word_is(w, "CORP") || word_is(w, "INC.") ||
         word_begins(w, "CORPORATION");
}
// The first word of the name: the word after a title word.
unsigned first_word() { return title_word(CW) ? CW + 1u : CW; }
// A particle between lo and hi, both included.
bool particle_between(unsigned lo, unsigned hi) {
  // An empty range (lo above hi) gives false; GROUP_END_TEST relies on this when the name is the
  // single word CW.
  for (unsigned w = lo; w <= hi; ++w)
    if (particle(w)) return true;
  return false;
}

void mark_particle(unsigned w) {
  // A word that already has the bit is not recorded, so clear_particles takes back just the bits
  // set during this call and leaves earlier ones alone. It also means no word is entered twice.
  if (A(w)[B42] & 0x01) return;
  A(w)[B42] |= 0x01;
  if (PNPARTCOUNT < AA_RECORDS) PNPARTWP[PNPARTCOUNT++] = static_cast<uint8_t>(w);
}

void clear_particles() {
  for (unsigned i = 0; i < PNPARTCOUNT; ++i) A(PNPARTWP[i])[B42] &= static_cast<uint8_t>(~0x01);
  PNPARTCOUNT = 0;
}

// a's B118 := b, b's B119 := a, and b is marked as an apposition.
void chain(unsigned a, unsigned b) {
  A(a)[APP] = static_cast<uint8_t>(b);
  A(b)[APGV] = static_cast<uint8_t>(a);
  A(b)[B34] |= B34_APPOSITION;
}

void not_found_to_x(unsigned w) {
  if (A(w)[B101] == B101_NOT_FOUND) A(w)[B101] = B101_DM_SET;
}

// No readings, no person, no homograph routine.
void drop_readings(unsigned w) {
  A(w)[B2] = 0;
  A(w)[B55] = 0;
  A(w)[HMNUM] = 0;
}

// The word's own text is its meaning; it is not translated.
void own_text_meaning(unsigned w) {
  A(w)[B105] |= B105_PROPER;
  Set_mn_src(w);
  A(w)[B53] &= static_cast<uint8_t>(~B53_SETTR);
}

// ---- the steps ---------------------------------------------------------------

#define PN_STEPS(X)                                                                   \
  X(ENTRY) X(COMPANY_SCAN) X(COMPANY_GROUP) X(NAME_ANALYSIS) X(INITIALS) X(WORD_LOOP) \
  X(START_TEST) X(PAREN_CHECK) X(RUN_LOOP) X(RUN_ITEM1) X(RUN_ITEM3) X(END_TEST)      \
  X(GROUP_END_TEST) X(END_ITEM5) X(YEAR_TEST) X(CONTEXT_CHECK) X(ACCEPTANCE) X(GROUP) \
  X(MEMBER) X(LINK_STEP) X(GROUP_END) X(FURTHER_NAME)
#define PN_EXITS(X) X(NO_GROUP) X(DONE)

STEP_LABELS(Pn, PN_STEPS, PN_EXITS)

Pn ENTRY() {
  if (closed(CW) || A(CW)[APGV] || excluded(CW)) return Pn::DONE;
  unsigned before = CW - 1u;
  uint8_t bpq = A(CW)[BPQ];
  // A word already settled as proper is turned away only by a name separator before it; the test
  // for a preceding chained word applies to the other candidates.
  if ((bpq == 0x11 || bpq == 0x13) && (A(CW)[B105] & B105_PROPER)) {
    if (in_sentence(before) && (A(before)[B40] & B40_NAME_SEPARATOR)) return Pn::DONE;
  } else if (in_sentence(before) && A(before)[APGV]) {
    return Pn::DONE;  // a name never starts right after a group
  }
  return Pn::COMPANY_SCAN;
}

// Looks right from CW + 1 for a company word, passing words with a B105_AC bit, commas,
// coordinators and a capitalised OF. On success WP stays on the company word, which COMPANY_GROUP
// takes as the end of the group. SCANCNT keeps pace as the distance WP - CW.
Pn COMPANY_SCAN() {
  SCANCNT = 1;
  for (WP = static_cast<uint8_t>(CW + 1u); WP <= EOS; ++WP, ++SCANCNT) {
    uint8_t pos = A(WP)[POS];
    if (pos == POS_PREP) {
      if (word_is(WP, "OF") && capitalised(WP)) continue;
      return Pn::NAME_ANALYSIS;
    }
    if (pos == POS_ARTICLE) return Pn::NAME_ANALYSIS;
    // Must come before the next test: a company word has a B105_AC bit too and would be passed
    // over as an ordinary word.
    if (company_word(WP)) return Pn::COMPANY_GROUP;
    if ((A(WP)[B105] & B105_AC) || pos == POS_COMMA || pos == POS_COORD) continue;
    return Pn::NAME_ANALYSIS;
  }
  return Pn::NAME_ANALYSIS;
}

void company_member() {
  if (A(WA)[BPQ] != BPQ_PROPER) {
    A(WA)[POS] = POS_NOUN;
    A(WA)[BPQ] = BPQ_PROPER;
  }
  Set_mn_src(WA);
  A(WA)[B53] &= static_cast<uint8_t>(~B53_SETTR);
  A(WA)[B105] |= B105_PROPER;
  A(WA)[B55] = 0;
  A(WA)[HMNUM] = 0;
  not_found_to_x(WA);
  // WB is the member before WA. PNLISTSW means that a separating coordinator lies between them, so
  // WA then begins a new chain; the switch serves for one member only.
  if (WA != CW) {
    if (!PNLISTSW && WB) chain(WB, WA);
    PNLISTSW = 0;
  }
  WB = WA;
}

Pn COMPANY_GROUP() {
  if (bpq_of(CW - 1u) == 0x3E) return Pn::DONE;
  if (!capitalised(CW)) return Pn::NAME_ANALYSIS;
  // CW takes the company word's categories: both name the same array.
  A(CW)[B148] = A(WP)[B148];
  A(CW).B226 = A(WP).B226;
  WB = 0;
  PNLISTSW = 0;
  // Walks from CW to the company word at WP, both included. Commas get a B40 mark and are stepped
  // over, so the chain joins the words on either side of them.
  for (WA = CW; WA <= WP;) {
    uint8_t pos = A(WA)[POS];
    if (pos == POS_COMMA) {
      A(WA)[B40] |= B40_NAME_SEPARATOR;
      if (WA + 1u == WP) {
        // The comma directly before the company word belongs to the name: with the company word at
        // 8, a comma at 7 is an apposition comma, while one at 6 stays a separator.
        A(WA)[B40] = static_cast<uint8_t>((A(WA)[B40] & ~B40_NAME_SEPARATOR) | B40_APPOSITION_COMMA);
        ++WA;
        continue;
      }
      ++WA;
      if (A(WA)[BPQ] == 0x65) {
        A(WA)[B40] |= B40_NAME_SEPARATOR;
        PNLISTSW = 1;
        ++WA;
      }
      continue;
    }
    if (pos == POS_COORD) {
      A(WA)[B40] |= B40_NAME_SEPARATOR;
      // A coordinator with any other BPQ falls through to company_member and becomes a chained
      // word of the name itself.
      if (A(WA)[BPQ] == 0x65) {
        PNLISTSW = 1;
        ++WA;
        continue;
      }
    }
    company_member();
    if (WA == WP) break;
    ++WA;
  }
  return Pn::DONE;
}

Pn NAME_ANALYSIS() {
  if (pos_of(CW - 1u) == POS_ARTICLE && A(CW)[BPQ] == 0x10) return Pn::NO_GROUP;
  // The whole B105 byte is the pattern for later words, so they must agree with CW in every bit
  // unless a step allows all capitals instead.
  TC = PNCASE = A(CW)[B105];
  WA = static_cast<uint8_t>(first_word());
  return ends_in_stop(WA) ? Pn::INITIALS : Pn::WORD_LOOP;
}

// The initial w has the case of the run.
bool run_case(unsigned w) { return PNCAPSSW ? all_capitals(w) : A(w)[B105] == TC; }

// Handles a first word that ends in a full stop. Success sets PNFORMSW, which sends WORD_LOOP
// straight to the run loop and later counts in favour of the group.
Pn INITIALS() {
  if (closed(WA)) return Pn::NO_GROUP;
  if (all_capitals(WA)) {
    if (!capitalised(CW)) return Pn::NO_GROUP;
    PNCAPSSW = 1;
  } else if (A(WA)[B105] != TC) {
    return Pn::NO_GROUP;
  }
  if (initial(WA)) {
    unsigned first = WA;
    bool passed_one = false;
    // Passes up to three initials. With initials at 5, 6 and 7, the one at 6 sets passed_one, the
    // one at 7 ends the loop, and the analysis goes on at 8. With initials at 5 and 6 only, WA
    // stops at 7 and is accepted because it lies beyond CW + 1.
    for (;;) {
      WA = static_cast<uint8_t>(WA + 1u);
      if (bpq_of(WA) == 0x1E) return Pn::NO_GROUP;
      if (initial(WA)) {
        if (!run_case(WA)) return Pn::NO_GROUP;
        if (!passed_one) {
          passed_one = true;
          continue;
        }
        PNFORMSW = 1;
        WA = static_cast<uint8_t>(WA + 1u);
        return Pn::WORD_LOOP;
      }
      // A lone initial at the very start of the sentence is the doubtful case: it is refused when
      // it is A. or when word zero has B50 bit 0x04.
      bool accepted = PNLISTSW || WA > CW + 1u || CW != FW ||
                      (!word_is(first, "A.") && !(word_zero()[B50] & 0x04));
      if (!accepted) return Pn::NO_GROUP;
      PNFORMSW = 1;
      return Pn::WORD_LOOP;
    }
  }
  size_t n = word_text(WA).size();
  bool accepted = false;
  if (n == 4 || n == 6) {
    if (word_is(WA, "I.E.") || word_is(WA, "E.G."))
      accepted = capitalised(WA) || (title_word(CW) && Tst_cat(CW, 0x3B20));
    else
      accepted = true;
  } else if (n == 5 || n == 7) {
    accepted = true;
  } else if (n == 16) {
    accepted = A(WA)[B66] == 0x4B && A(WA)[B68] == 0x4B;
  }
  if (!accepted) return Pn::NO_GROUP;
  PNFORMSW = 1;
  WA = static_cast<uint8_t>(WA + 1u);
  return Pn::WORD_LOOP;
}

Pn WORD_LOOP() {
  if (!in_sentence(WA) || closed(WA)) return Pn::END_TEST;
  PNCAPSSW = 0;
  unsigned next = WA + 1u;
  // The two-word particles are tried before the single ones; otherwise DE would be taken alone and
  // LA would be tested as a word of the name.
  if (((word_is(WA, "VAN") || word_is(WA, "VON")) && text_is(next, "DER")) ||
      (word_is(WA, "DE") && (text_is(next, "LA") || text_is(next, "LOS") || text_is(next, "LAS")))) {
    mark_particle(WA);
    mark_particle(next);
    PNFORMSW = 1;
    WA = static_cast<uint8_t>(WA + 2u);
    return Pn::RUN_LOOP;
  }
  for (std::string_view p : {"VAN", "VON", "DE", "DU", "DEL", "DI", "LE"}) {
    if (word_is(WA, p)) {
      mark_particle(WA);
      PNFORMSW = 1;
      WA = static_cast<uint8_t>(WA + 1u);
      return Pn::RUN_LOOP;
    }
  }
  if (PNFORMSW) return Pn::RUN_LOOP;
  if (PNLISTSW) {
    if (!PNWORDSW) return WA == WD ? Pn::START_TEST : Pn::RUN_LOOP;
    if (WA <= WD + 1u) return Pn::START_TEST;
    WB = static_cast<uint8_t>(WA - 1u);
    return text_is(CW - 1u, "BY") ? Pn::GROUP : Pn::NO_GROUP;
  }
  // Without particle or initials, at most two words go through START_TEST. For CW = 5 without a
  // title, words 5 and 6 are tested there; at WA = 7 the name is closed with WB = 6 and needs
  // support from its context. After a title word the run loop takes over instead.
  unsigned f = first_word();
  if (!PNWORDSW) return WA == f ? Pn::START_TEST : Pn::RUN_LOOP;
  if (WA <= f + 1u) return Pn::START_TEST;
  if (title_word(CW)) return Pn::RUN_LOOP;
  WB = static_cast<uint8_t>(WA - 1u);
  return Pn::CONTEXT_CHECK;
}

Pn START_TEST() {
  if (!in_sentence(WA)) return Pn::END_TEST;
  bool case_ok = A(WA)[B105] == TC;
  if (!case_ok && all_capitals(WA)) {
    PNCAPSSW = 1;
    case_ok = true;
  }
  if (!case_ok)
    case_ok = ends_in_stop(CW) && !title_word(CW) && all_capitals(CW) && capitalised(WA);
  if (!case_ok) return Pn::END_TEST;
  if (excluded(WA) || (!capitalised(WA) && !noun_or_e0(WA)) || stop_pos(WA) || number_text(WA))
    return Pn::END_TEST;
  PNWORDSW = 1;
  // WA moves past the accepted word before END_TEST can be reached, since END_TEST takes WA - 1 as
  // the last word of the name.
  WA = static_cast<uint8_t>(WA + 1u);
  if (PNCAPSSW || !in_sentence(WA)) return Pn::END_TEST;
  if (word_ends(WA, ".")) return initial(WA) && A(WA)[BPQ] != 0x1E ? Pn::PAREN_CHECK : Pn::END_TEST;
  std::string_view t = word_text(WA);
  bool letter = t.size() == 1 && ((t[0] >= 'A' && t[0] <= 'Z') || (t[0] >= 'a' && t[0] <= 'z'));
  if (letter && (WA == EOS || pos_of(WA + 1u) == 0xCC)) return Pn::PAREN_CHECK;
  return Pn::WORD_LOOP;
}

Pn PAREN_CHECK() {
  // START_TEST has already stepped on, so WA is the initial or letter, WA - 1 the accepted word,
  // and WA - 2 the word before that.
  unsigned paren = WA - 2u;
  if (pos_of(paren) != 0xD4) return Pn::NO_GROUP;
  if (text_is(paren - 1u, "L-R")) {
    WB = WA;
    return Pn::ACCEPTANCE;
  }
  if (paren > CW && !title_word(CW)) return Pn::END_TEST;
  PNFORMSW = 1;
  WA = static_cast<uint8_t>(WA + 1u);
  return Pn::WORD_LOOP;
}

Pn RUN_LOOP() {
  WB = WA;  // the first word of the run
  return Pn::RUN_ITEM1;
}

Pn RUN_ITEM1() {
  if (!in_sentence(WA) || closed(WA)) return Pn::END_TEST;
  // When CW is a particle its case says nothing about the name, so a capital or a noun is enough
  // and TC is not compared.
  if (particle(CW)) {
    if (!capitalised(WA) && !noun_or_e0(WA)) return Pn::END_TEST;
  } else if (A(WA)[B105] != TC) {
    if (all_capitals(WA)) {
      if (!capitalised(CW)) return Pn::END_TEST;
      PNCAPSSW = 1;
      WA = static_cast<uint8_t>(WA + 1u);
      return Pn::RUN_ITEM3;
    }
    if (!(ends_in_stop(CW) && all_capitals(CW) && capitalised(WA))) return Pn::END_TEST;
  }
  return Pn::RUN_ITEM3;
}

Pn RUN_ITEM3() {
  if (!in_sentence(WA)) return Pn::END_TEST;
  uint8_t bpq = A(WA)[BPQ];
  if (bpq == 0x11 || bpq == 0x13) {
    if (excluded(WA)) return Pn::END_TEST;
  } else if (!capitalised(WA) && !(WA == WB && noun_or_e0(WA))) {
    return Pn::END_TEST;
  }
  if (stop_pos(WA) || number_text(WA)) return Pn::END_TEST;
  bool stop = word_ends(WA, ".");
  if (stop) {
    if (bpq == 0x1E || !initial(WA)) return Pn::END_TEST;
    // After initials or a particle, a closing initial is accepted only if some particle stands
    // before the run; the search goes back to FW, not just to CW.
    if (PNFORMSW && !(WB > FW && particle_between(FW, WB - 1u))) return Pn::END_TEST;
  }
  // A run has two words at most. Starting at 6, word 6 sets PNWORDSW and WA becomes 7; if 7 passes
  // as well, WB becomes 7 and the run ends. If 7 fails in either item, END_TEST sets WB back to 6.
  if (WA > WB || PNCAPSSW || stop) {
    WB = WA;
    return Pn::GROUP_END_TEST;
  }
  PNWORDSW = 1;
  WA = static_cast<uint8_t>(WA + 1u);
  return Pn::RUN_ITEM1;
}

Pn END_TEST() {
  if (!PNWORDSW) return Pn::NO_GROUP;
  // WA is the first word that did not fit, so the name ends one before it, but never before CW.
  WB = static_cast<uint8_t>(WA > CW ? WA - 1u : CW);
  return WB == CW ? Pn::END_ITEM5 : Pn::GROUP_END_TEST;
}

Pn GROUP_END_TEST() {
  // A particle must be followed by a name word, so a name that would end in one is dropped.
  if (particle(WB)) return Pn::NO_GROUP;
  if (title_word(CW))
    return PNFORMSW || Tst_cat(CW, 0x3B20) || capitalised(CW) ? Pn::GROUP : Pn::NO_GROUP;
  if (PNFORMSW && (particle_between(CW + 1u, WB) || particle(CW) ||
                   (capitalised(CW) && capitalised(WB))))
    return Pn::GROUP;
  return Pn::END_ITEM5;
}

Pn END_ITEM5() {
  // A year found after the first name vouches for the further names of its list too.
  if (PNYEARSW) return Pn::GROUP;
  if (WB != CW) return Pn::CONTEXT_CHECK;
  return capitalised(WB) || A(WB)[POS] == POS_E0 ? Pn::YEAR_TEST : Pn::CONTEXT_CHECK;
}

bool list_mark(unsigned w) { return In_list(bpq_of(w), {0x60, 0x65, 0x67}); }

Pn YEAR_TEST() {
  WP = static_cast<uint8_t>(WB + 1u);
  // Steps over mark and name pairs to the mark before the year. With names at 5 and 7, marks at 6
  // and 8 and the year at 9, WP goes from 6 to 8 and y is 9. Since a mark follows WB, PNYEARSW
  // then lets GROUP_END go on to the name at 7.
  while (list_mark(WP) && in_sentence(WP + 1u) && A(WP + 1u)[B105] == TC) {
    if (stop_pos(WP + 1u)) return Pn::CONTEXT_CHECK;
    WP = static_cast<uint8_t>(WP + 2u);
  }
  unsigned y = WP + 1u;
  if (!In_list(pos_of(WP), {POS_COMMA, 0xD0}) || pos_of(y) != POS_NUM) return Pn::CONTEXT_CHECK;
  // Years of the 2000s are cited as much as those of the 1900s.
  std::string_view t = word_text(y);
  if (t.size() != 4 || !(t.starts_with("19") || t.starts_with("20"))) return Pn::CONTEXT_CHECK;
  if (list_mark(WB + 1u)) PNYEARSW = 1;
  return Pn::GROUP;
}

Pn CONTEXT_CHECK() {
  if (text_is(WB + 1u, "ET.AL")) {
    WB = static_cast<uint8_t>(WB + 1u);
    return Pn::GROUP;
  }
  if (text_is(CW - 1u, "BY")) return Pn::ACCEPTANCE;
  // Only tab words are passed; the first other word to the left decides, and reaching the start of
  // the sentence means no group.
  for (unsigned w = CW - 1u; in_sentence(w); --w) {
    if (A(w)[BPQ] == BPQ_TAB) continue;
    if (A(w)[POS] == 0xC4)
      return text_is(w - 1u, "BY") || text_is(w - 1u, "AUTHOR") ? Pn::ACCEPTANCE : Pn::NO_GROUP;
    if (word_is(w, "CALLED") || word_is(w, "NAMED")) return Pn::ACCEPTANCE;
    if (word_is(w, "DEAR")) {
      if (Tst_cat(CW, 0x0E40)) return Pn::NO_GROUP;
      if (pos_of(WB + 1u) == POS_COMMA) return Pn::ACCEPTANCE;
      return pos_of(WB + 1u) >= 0xC0 && !word_is(WB, "SIR") ? Pn::ACCEPTANCE : Pn::NO_GROUP;
    }
    return Pn::NO_GROUP;
  }
  return Pn::NO_GROUP;
}

Pn ACCEPTANCE() {
  if (capitalised(WB) || (A(WB)[POS] == POS_E0 && A(CW)[POS] == POS_E0)) return Pn::GROUP;
  return Pn::NO_GROUP;
}

Pn GROUP() {
  if (PNLISTSW) {
    // The separator is marked only now, when the name after it has been accepted; a failed further
    // name leaves its comma or coordinator untouched.
    A(PNCONJWP)[B40] |= B40_NAME_SEPARATOR;
    if (A(PNCONJWP)[POS] == POS_COMMA && bpq_of(PNCONJWP + 1u) == 0x65)
      A(PNCONJWP + 1u)[B40] |= B40_NAME_SEPARATOR;
    WA = WD;
    return Pn::MEMBER;
  }
  WA = CW;
  // A title word is not marked: it is only linked to the name after it.
  return title_word(CW) ? Pn::LINK_STEP : Pn::MEMBER;
}

// ET.AL ends a name of several people: plural of both genders, back to its
// first member.
void plural_back(unsigned w) {
  WalkLimit limit{"propnoun member chain"};
  // LINK_STEP has already chained w, so following APGV reaches every earlier member and replaces
  // the B4 it was given; a member without APGV ends the walk.
  for (unsigned m = w; m && limit.step(); m = A(m)[APGV]) A(m)[B4] = 0xC2;
}

// Marks one word and leaves the chaining to LINK_STEP. ET.AL and proper nouns with a dictionary
// meaning keep that meaning; other words except titles stand for themselves. The old B4 goes to TC
// before it is cleared, because the gender test below still needs it.
Pn MEMBER() {
  AA& m = A(WA);
  bool et_al = word_is(WA, "ET.AL");
  bool title = m[BPQ] == BPQ_TITLE;
  if (et_al || (!title && dictionary_proper(WA))) {
    TC = m[B4];
    m[B4] = 0;
  } else if (!title) {
    own_text_meaning(WA);
    if ((m[B3] & B3_PA) && (word_ends(WA, "'S") || word_ends(WA, "'"))) {
      if (m[BPQ] == 0x04) m[B3] &= B3_PA;  // the genitive mark alone
    } else {
      TC = m[B4];
      m[B4] = 0;
    }
  }
  if (!title) drop_readings(WA);

  if (title_word(CW) || PNGENDSW) {
    // Once a title or the first word has settled the gender, later members copy it from CW as
    // singular. PNGENDSW is not reset between names, so this reaches the further names of a list.
    m[B4] = static_cast<uint8_t>((A(CW)[B4] & ~B4_PLURAL) | B4_SINGULAR);
    if (title) {
      m[B11] = 0x91;
      return Pn::LINK_STEP;
    }
  } else if (et_al) {
    plural_back(WA);
  } else if (WA == CW) {
    // Exactly one of the two gender bits must be set for the dictionary's B4 to be kept: 0x41 or
    // 0x81 qualifies, while 0xC1 has both and falls to the value for either gender.
    uint8_t g = TC & 0xC0;
    if (word_ends(WA, ".")) {
      m[B4] |= 0x81;
      PNGENDSW = 1;
    } else if (m[BPQ] == BPQ_PROPER && m[B101] != B101_NOT_FOUND && (g == 0x80 || g == 0x40) &&
               !(TC & 0x20)) {
      m[B4] = TC;
      PNGENDSW = 1;
    } else {
      m[B4] = 0xC1;
    }
  } else {
    m[B4] = 0xC1;
  }
  m[POS] = POS_NOUN;
  m[BPQ] = BPQ_PROPER;
  // Has to follow the tests of B101 above, or a word missing from the dictionary would pass there
  // as a found one.
  not_found_to_x(WA);
  m[B11] = 0x91;
  return Pn::LINK_STEP;
}

Pn LINK_STEP() {
  WP = static_cast<uint8_t>(WA + 1u);
  // With CW = 5 and WB = 7 the chain runs 5 to 6 to 7, and WP = 8 ends the group.
  if (WP > WB) return Pn::GROUP_END;
  chain(WA, WP);
  WA = WP;
  return Pn::MEMBER;
}

Pn GROUP_END() {
  if (!PNLISTSW) {
    // The first name leads to a list only after a plural title, after BY, or with a year; once
    // PNLISTSW is on, this is not asked again.
    bool more = title_word(CW) ? (A(CW)[B4] & B4_PLURAL) : (text_is(CW - 1u, "BY") || PNYEARSW);
    if (!more) return Pn::DONE;
  }
  WP = static_cast<uint8_t>(WB + 1u);
  uint8_t pos = pos_of(WP);
  if (pos == POS_COORD || pos == POS_COMMA) return Pn::FURTHER_NAME;
  // A part opened by 0xD0 after the name is skipped up to the first 0xD4, and the list goes on
  // only if a comma or coordinator follows it. With PNYEARSW on this is left out, as YEAR_TEST
  // accepts 0xD0 as the mark before the year.
  if (pos == 0xD0 && !PNYEARSW) {
    for (unsigned w = WP + 1u; w <= EOS; ++w) {
      if (A(w)[POS] != 0xD4) continue;
      uint8_t after = pos_of(w + 1u);
      if (after != POS_COORD && after != POS_COMMA) return Pn::DONE;
      WP = static_cast<uint8_t>(w + 1u);
      return Pn::FURTHER_NAME;
    }
  }
  return Pn::DONE;
}

Pn FURTHER_NAME() {
  PNLISTSW = 1;
  PNCONJWP = WP;
  // These three describe a single name and start afresh; PNYEARSW and PNGENDSW hold for the whole
  // list and are kept.
  PNWORDSW = PNFORMSW = PNCAPSSW = 0;
  WA = static_cast<uint8_t>(WP + 1u);
  if (pos_of(WA) == POS_COORD) WA = static_cast<uint8_t>(WA + 1u);
  if (!in_sentence(WA) || title_word(WA)) return Pn::DONE;
  WD = WA;
  TC = PNCASE;
  return ends_in_stop(WA) ? Pn::INITIALS : Pn::WORD_LOOP;
}

STEP_DISPATCH(Pn, PN_STEPS)

const auto pn_proc =
    step_proc<Pn>("propnoun", [](Pn l) { return l == Pn::NO_GROUP || l == Pn::DONE; }, Pn::DONE);

}  // namespace

// The result is 0 whether or not a group was made; callers see a group only by the marks on its
// words. Names already marked stay marked when a further name fails.
int propnoun() {
  PNCAPSSW = PNFORMSW = PNWORDSW = PNLISTSW = PNYEARSW = PNGENDSW = 0;
  PNCONJWP = 0;
  PNPARTCOUNT = 0;
  if (in_sentence(CW)) run_steps(pn_proc, Pn::ENTRY);
  // Runs after either exit, since a rejected name may also have left temporary particle bits in
  // B42.
  clear_particles();
  return 0;
}
