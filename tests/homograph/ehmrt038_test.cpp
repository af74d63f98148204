// HMRTN038: noun or adjective, by set phrase in the first walk and by the
// decision tree over the words around CW in the second.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "aa_builder.h"
#include "dictionary/sget.h"
#include "globals.h"
#include "hm_real_sentence.h"
#include "homograph/ehmrt038.h"
#include "homograph/ehomor.h"
#include "homograph/hmrtn.h"
#include "real_sentence.h"
#include "sem_codes.h"
#include "step_path.h"

namespace {

// Most rows fill this by position, so the order of the fields matters. {"OF", 0x50, 0, 0, 0, 0, 0,
// 0, 0, 2} has seven zeros for bpq to b53 and puts the 2 into b135. A new field belongs at the
// end, or those rows shift.
struct W {
  const char* text;  // "*" is CW
  uint8_t pos;
  uint8_t bpq = 0;  // the POS when 0
  uint8_t hm = 0;
  uint8_t b2 = 0, b3 = 0, b4 = 0, b50 = 0, b53 = 0, b135 = 0;
  bool nation = false;  // a category bitmap with NATION
};

// Defaults describe LIGHT as a noun with an adjective reading. Cases name just the fields they
// change, so {} is the plain word.
struct Cw {
  const char* text = "LIGHT";
  uint8_t pos = 0x10;
  std::vector<uint8_t> further = {0x20};  // POS of the further readings
  uint8_t bpq = 0, b3 = 0, b50 = 0, b135 = 0;
  bool nation = false;
};

// Noun and Adj also demand the resolved bit and the matching trace word. A result reached through
// a fallback can therefore still count as Noun or Adj.
enum class Out { Noun, Adj, Left };  // Left: unresolved, "SUBRSX"

// The second walk is the default; the set phrase cases ask for walk 0 themselves.
struct Case {
  const char* what;
  std::vector<W> words;  // the whole sentence, end punctuation included
  Cw cw;
  Out out;
  const char* via = "";  // labels that the path passes, in order, one blank apart
  uint8_t walk = 1;
};

// Builds the sentence, runs the routine on CW and checks the outcome: the
// POS, the resolved bit and the trace word; CW is where it was.
void check(const Case& c) {
  // A new builder for each case keeps records of an earlier sentence out of this one.
  kt::AaBuilder b;
  uint8_t cw = 0;
  for (const W& w : c.words) {
    // CW's data come from the case's Cw and not from the star entry, whose POS is ignored. CW is
    // the one word that gets routine number 38 without the case asking for it.
    if (std::string(w.text) == "*") {
      // A BPQ of 0 means the same value as the POS. The MUCH case sets 0x21 because its path
      // depends on a BPQ that differs from POS 0x20.
      cw = b.word(c.cw.text, c.cw.pos, c.cw.bpq ? c.cw.bpq : c.cw.pos);
      AA& r = A(cw);
      r[HMNUM] = 38;
      r[B3] = c.cw.b3;
      r[B50] = c.cw.b50;
      r[B135] = c.cw.b135;
      if (c.cw.nation) Set_cat(cw, cat::NATION);
      // Each further reading gets its own record in the order of the list, with its BPQ equal to
      // its POS. The order matters to the fallback, where the first noun or adjective reading
      // wins.
      for (uint8_t p : c.cw.further) A(b.reading(cw, p))[BPQ] = p;
      continue;
    }
    // Here too a BPQ of 0 is replaced by the POS. The other bytes are written even when 0.
    uint8_t i = b.word(w.text, w.pos, w.bpq ? w.bpq : w.pos);
    AA& r = A(i);
    r[HMNUM] = w.hm;
    r[B2] = w.b2;
    r[B3] = w.b3;
    r[B4] = w.b4;
    r[B50] = w.b50;
    r[B53] = w.b53;
    r[B135] = w.b135;
    if (w.nation) Set_cat(i, cat::NATION);
  }
  b.finish();
  // cw is still 0 if the case has no star entry. The fatal check then returns before record 0 is
  // taken for CW.
  ASSERT_NE(cw, 0) << c.what;
  // Kept for Left, where the routine has to leave the POS as the case gave it.
  const uint8_t pos_before = A(cw)[POS];
  kt::TraceFile trace;
  // Records step labels during the call only, so that via can be compared with the path taken.
  kt::StepPath::start("HMRTN038", hmrtn038_label);
  HM2SW = c.walk;
  CW = cw;
  HMRTN038();
  kt::StepPath::stop();
  // The routine looks at many words around CW, but the global index must point at the same word
  // when it returns.
  EXPECT_EQ(CW, cw) << c.what;
  std::string t = trace.text();
  switch (c.out) {
    case Out::Noun:
      EXPECT_EQ(A(cw)[POS], 0x10) << c.what << ": " << kt::StepPath::text();
      EXPECT_TRUE(A(cw)[B53] & B53_RESOLVED) << c.what;
      EXPECT_TRUE(trace.has("HMNOUN\n")) << c.what;
      break;
    case Out::Adj:
      EXPECT_EQ(A(cw)[POS], 0x20) << c.what << ": " << kt::StepPath::text();
      EXPECT_TRUE(A(cw)[B53] & B53_RESOLVED) << c.what;
      EXPECT_TRUE(trace.has("HMADJ\n")) << c.what;
      break;
    // SUBRSX has to be in the trace and neither decision word may be, so a word that was decided
    // and then reopened would fail as well.
    case Out::Left:
      EXPECT_EQ(A(cw)[POS], pos_before) << c.what << ": " << kt::StepPath::text();
      EXPECT_FALSE(A(cw)[B53] & B53_RESOLVED) << c.what;
      EXPECT_TRUE(trace.has("SUBRSX\n")) << c.what;
      EXPECT_FALSE(trace.has("HMNOUN") || trace.has("HMADJ")) << c.what;
      break;
  }
  // Checks the way to the answer as well. Several steps give the same POS, and a case that reached
  // it by another step would otherwise pass unnoticed.
  EXPECT_TRUE(kt::StepPath::passes(c.via)) << c.what << ": " << c.via << " not in " << kt::StepPath::text();
}

const W dot{".", 0xCC};
const W the{"THE", 0x3C};
const W and_{"AND", 0x64};
// The star entry for CW. Its POS 0 is never used, since check takes the POS from the case's Cw.
const W x{"*", 0};

// B135 is compared between CW and its neighbours. With 1 before CW and 1 on it, a 1 on the next
// word gives the adjective and a 0 gives the noun. If CW has 2 and the word before it 0, CW opens
// the phrase and the POS of the next word decides. With no phrase anywhere the three values are
// all 0 and the result is the adjective, as inside a phrase.
TEST(Hmrtn038, FirstWalkDecidesBySetPhrase) {
  const Case cases[] = {
      {"opening a phrase before a preposition",
       {{"A", 0x3C}, x, {"OF", 0x50, 0, 0, 0, 0, 0, 0, 0, 2}, dot}, {.b135 = 2}, Out::Noun,
       "STEP1 STEP2 NOUN", 0},
      {"opening a phrase before anything else",
       {{"A", 0x3C}, x, {"BULB", 0x10, 0, 0, 0, 0, 0, 0, 0, 2}, dot}, {.b135 = 2}, Out::Adj,
       "STEP2 ADJ", 0},
      {"heading its own phrase after another phrase",
       {{"A", 0x3C, 0, 0, 0, 0, 0, 0, 0, 1}, x, dot}, {.b135 = 2}, Out::Noun, "STEP3 NOUN", 0},
      {"inside the phrase of the word before it, the next word in it too",
       {{"A", 0x3C, 0, 0, 0, 0, 0, 0, 0, 1}, x, {"BULB", 0x10, 0, 0, 0, 0, 0, 0, 0, 1}, dot},
       {.b135 = 1}, Out::Adj, "STEP3 ADJ", 0},
      {"inside the phrase of the word before it, the next word outside",
       {{"A", 0x3C, 0, 0, 0, 0, 0, 0, 0, 1}, x, {"BULB", 0x10}, dot}, {.b135 = 1}, Out::Noun,
       "STEP3 NOUN", 0},
      {"no phrase anywhere", {{"A", 0x3C}, x, {"BULB", 0x10}, dot}, {}, Out::Adj, "STEP3 ADJ", 0},
  };
  for (const Case& c : cases) check(c);
}

// An opening parenthesis after CW is followed to its end. When it closes, as in LIGHT ( WOOL )
// WITH, the preposition WITH counts as the next word and step R6 gives the noun. When nothing
// closes it, step A3 settles on the noun at once.
TEST(Hmrtn038, EntryAndMainLine) {
  const W wool{"WOOL", 0x10}, very{"VERY", 0x30};
  const Case cases[] = {
      {"CW with PA", {the, x, wool, dot}, {.b3 = B3_PA}, Out::Noun, "A1 A2 NOUN"},
      {"an opening parenthesis after CW that nothing closes",
       {the, x, {"(", 0xD0}, wool, dot}, {}, Out::Noun, "A3 NOUN"},
      {"a closed parenthesis after CW: the word after it is the next word",
       {the, x, {"(", 0xD0}, wool, {")", 0xD4}, {"WITH", 0x50}, dot}, {}, Out::Noun,
       "A3 A4 A10 R1 R2 R3 R6 NOUN"},
      {"a quotation mark after CW is stepped over",
       {the, x, {"\"", 0xC8}, {"WITH", 0x50}, dot}, {}, Out::Noun, "A3 A4 A10 R6 NOUN"},
      {"a question word next", {the, x, {"WHAT", 0x10, 0, 0, 0, 0, 0, B50_QUEST}, dot}, {},
       Out::Noun, "A5 NOUN"},
      {"after a pronoun", {{"IT", 0x24}, x, dot}, {}, Out::Adj, "A6 ADJ"},
      {"MUCH of BPQ 0x21 reaching B3",
       {x, wool, dot}, {.text = "MUCH", .pos = 0x20, .further = {0x10}, .bpq = 0x21}, Out::Adj,
       "A7 B1 B2 B3 ADJ"},
      {"another word of BPQ 0x21 after a noun", {wool, x, very, dot}, {.bpq = 0x21}, Out::Noun,
       "B3 NOUN"},
      {"after FROM, TO next", {{"FROM", 0x50}, x, {"TO", 0x50}, wool, dot}, {}, Out::Noun,
       "A12 A13 NOUN"},
      {"after a number of BPQ 0x3E two words back",
       {{"FIG", 0x10, 0x3E}, {"3", 0xA0}, x, dot}, {}, Out::Noun, "B5 M1 NOUN"},
  };
  for (const Case& c : cases) check(c);
}

// The fallback still picks a reading when there is one. It fails only for a word with neither a
// noun nor an adjective reading, and that word stays open.
TEST(Hmrtn038, AWordWithNeitherReadingFallsBackUnresolvedAndTheWalkGoesOn) {
  // The first word before the end punctuation: B11 gives the fallback.
  check({"no noun or adjective reading", {x, dot}, {.pos = 0x04, .further = {0x30}}, Out::Left,
         "B11 FALLBACK"});
  // The adverb reading 0x30 comes first and is passed over; the noun behind it is taken and the
  // word counts as resolved.
  check({"a noun reading further down", {x, dot}, {.pos = 0x04, .further = {0x30, 0x10}},
         Out::Noun, "B11 FALLBACK"});
  // With both readings present the first in the list wins, here 0x20 before 0x10.
  check({"an adjective reading first", {x, dot}, {.pos = 0x04, .further = {0x20, 0x10}},
         Out::Adj, "B11 FALLBACK"});

  // Through the homograph walk: the word left unresolved does not stop the
  // word after it from being decided.
  kt::AaBuilder b;
  // GLOW has a finite verb and an adverb reading, nothing that HMRTN038 can choose.
  uint8_t first = b.word("GLOW", 0x04);
  b.reading(first, 0x30);
  b.word("1999", 0xC0);
  uint8_t second = b.word("LIGHT", 0x10);
  b.reading(second, 0x20);
  b.word("DOGS", 0x10);
  b.word(".", 0xCC);
  b.finish();
  // Both words need number 38, because here the walk and not the test calls the routine.
  A(first)[HMNUM] = A(second)[HMNUM] = 38;
  HM2SW = 1;
  // Goes over the whole sentence, so CW is not set by hand as in the other cases.
  homor_pass();
  EXPECT_FALSE(A(first)[B53] & B53_RESOLVED);
  // LIGHT is checked for being resolved only; which reading it got is not the point of this test.
  EXPECT_TRUE(A(second)[B53] & B53_RESOLVED);
}

// The scan runs to the left from CW. PAID with HAS before it leads to the fallback, which finds
// the noun. Without HAS the scan passes PAID and meets SAW, which gives the adjective, unless SAW
// has PA, which leads to the fallback again. Reaching the start of the sentence gives the
// adjective.
TEST(Hmrtn038, ParticipleScanOfC11) {
  const W x34{"SO", 0x34}, done{"DONE", 0x38}, paid{"PAID", 0x38};
  const Case cases[] = {
      {"a participle after HAVE", {{"HAS", 0x54}, paid, x34, x, and_, done, dot}, {},
       Out::Noun /* fallback: the noun reading */, "C10 C11 FALLBACK"},
      {"a participle without HAVE is passed, then a finite verb",
       {{"SHE", 0x70}, {"SAW", 0x04}, paid, x34, x, and_, done, dot}, {}, Out::Adj,
       "C11 ADJ"},
      {"the finite verb with PA", {{"SHE", 0x70}, {"SAW", 0x04, 0, 0, 0, B3_PA}, paid, x34, x,
                                   and_, done, dot},
       {}, Out::Noun, "C11 FALLBACK"},
      {"the scan runs out", {x34, x, and_, done, dot}, {}, Out::Adj, "C11 ADJ"},
  };
  for (const Case& c : cases) check(c);
}

// Step D7 compares texts of words, so these cases depend on the spelling and not only on POS
// values.
TEST(Hmrtn038, SectionDTextComparisons) {
  const W or_{"OR", 0x60}, fine{"FINE", 0x20}, that{"THAT", 0x5C}, very{"VERY", 0x30};
  const W wool{"WOOL", 0x10}, silk{"SILK", 0x10};
  // Gives CW the same text as the SILK that stands two words after OR.
  const Cw silk_cw{.text = "SILK"};
  // For D7.3: OR WOOL THAT * OR FINE SILK, then fillers, WOOL and OR.
  auto far = [&](int fillers) {
    // In this sentence CW is word 4, the OR after it word 5 and SILK word 7. The first WOOL, word
    // 2, is the text that the scan looks for again.
    std::vector<W> ws{or_, wool, that, x, or_, fine, silk};
    // Each filler moves the second WOOL one place away. It is word 9 with one filler, 10 with two
    // and 11 with three, which is four, five and six words after the OR at word 5. The first two
    // give the noun at D7; the last is beyond the scan and D8 gives the adjective.
    for (int i = 0; i < fillers; ++i) ws.push_back(very);
    ws.push_back(wool);
    ws.push_back(or_);
    ws.push_back(dot);
    return ws;
  };
  const Case cases[] = {
      {"the noun after the next has CW's text", {x, or_, fine, silk, dot}, silk_cw, Out::Noun,
       "D5 D6 D7 NOUN"},
      {"another text: D8 finds a subordinator", {{"SHE", 0x70}, {"SAYS", 0x04}, that, x, or_,
                                                 fine, wool, dot},
       silk_cw, Out::Adj, "D7 D8 ADJ"},
      {"WD's text again four words after WC", far(1), {}, Out::Noun, "D7 NOUN"},
      {"the fifth word is the last the scan reads", far(2), {}, Out::Noun, "D7 NOUN"},
      {"not past the fifth word", far(3), {}, Out::Adj, "D7 D8 ADJ"},
  };
  for (const Case& c : cases) check(c);
}

// The adjective needs the text GENERAL, the sentence start or a format marker before it, and the
// end right after it. LIGHT in the same place is a noun, and so is GENERAL when WOOL follows the
// colon.
TEST(Hmrtn038, GeneralIsTheAdjectiveOnlyAloneAtTheSentenceEnd) {
  const Cw general{.text = "GENERAL"};
  // With POS 0xC4 the colon closes the sentence only when nothing comes after it.
  const W colon{":", 0xC4};
  const Case cases[] = {
      {"after the sentence start", {x, colon}, general, Out::Adj, "J1 J12 J14 J15 ADJ"},
      {"after a format marker", {{"$$P", 0xE4}, x, colon}, general, Out::Adj, "J15 ADJ"},
      {"not at the end", {x, colon, {"WOOL", 0x10}, dot}, general, Out::Noun, "J15 NOUN"},
      {"another word in the same place", {x, colon}, {}, Out::Noun, "J15 NOUN"},
  };
  for (const Case& c : cases) check(c);
}

// The routine number of the verb after CW tells how far its own reading can be relied on. The
// cases keep THE, CW and WORKS and vary that number, the words around them or the resolved bit.
TEST(Hmrtn038, AFiniteVerbAfterAnArticleAndCw) {
  auto verb = [](uint8_t hm) { return W{"WORKS", 0x04, 0x04, hm}; };
  std::vector<Case> cases;
  // For these five numbers the verb may still change, so CW is left unresolved when nothing else
  // helps.
  for (uint8_t hm : {7, 13, 23, 24, 26})
    cases.push_back({"a routine that leaves the verb open", {the, x, verb(hm), dot}, {},
                     Out::Left, "R10 UNDECIDED"});
  // Number 25 does not get to R10: step R9 sends it to section F, and the result is a noun instead
  // of an open word.
  cases.push_back({"HMNUM 25 goes to section F", {the, x, verb(25), dot}, {}, Out::Noun,
                   "R9 F1"});
  // The same verb of routine 7 that leaves CW open above settles it as a noun once an article
  // follows the verb.
  cases.push_back({"an article after the verb", {the, x, verb(7), the, dot}, {}, Out::Noun,
                   "R10 NOUN"});
  // Without a plural noun earlier in the sentence, number 5 gives the adjective.
  cases.push_back({"HMNUM 5, no plural noun before CW", {the, x, verb(5), dot}, {}, Out::Adj,
                   "R10 ADJ"});
  const W dogs{"DOGS", 0x10, 0, 0, 0, 0, B4_PLURAL};
  // A plural noun before the article gives the noun, but only while the verb is the last word
  // before the end.
  cases.push_back({"HMNUM 2, a plural noun before, the verb last", {dogs, the, x, verb(2), dot},
                   {}, Out::Noun, "R10 NOUN"});
  // HARD after the verb takes away that condition and CW stays open.
  cases.push_back({"HMNUM 2, a plural noun before, a word after the verb",
                   {dogs, the, x, verb(2), {"HARD", 0x30}, dot}, {}, Out::Left, "R10 UNDECIDED"});
  cases.push_back({"a verb without routine", {the, x, verb(0), dot}, {}, Out::Noun, "R10 NOUN"});
  // Number 7 is one of those that leave CW open, but the resolved bit on the verb overrides this
  // and the answer is the adjective.
  cases.push_back({"a resolved verb", {the, x, {"WORKS", 0x04, 0x04, 7, 0, 0, 0, 0, B53_RESOLVED}, dot},
                   {}, Out::Adj, "R10 ADJ"});
  for (const Case& c : cases) check(c);
}

// FOLLOWING is treated apart: in THE * 3 DAYS it becomes the adjective, while FIRST with the same
// readings becomes the noun. A run of nouns after CW is followed to its end: BULB DAYS SHINE ends
// in a plural noun before a finite verb, and CW is the adjective.
TEST(Hmrtn038, AfterAnArticleByTheNextWord) {
  // The number's BPQ, 0x16, differs from its POS, 0xA0, so it is given outright.
  const W three{"3", 0xA0, 0x16}, days{"DAYS", 0x10, 0x10, 0, 0, 0, B4_PLURAL};
  const Case cases[] = {
      {"FOLLOWING before a number", {the, x, three, days, dot},
       {.text = "FOLLOWING", .pos = 0x4C, .further = {0x20, 0x10}}, Out::Adj, "R1 ADJ"},
      {"another word before a number and a noun", {the, x, three, days, dot},
       {.text = "FIRST", .pos = 0x4C, .further = {0x20, 0x10}}, Out::Noun, "R1 NOUN"},
      {"a preposition next", {the, x, {"OF", 0x50}, dot}, {}, Out::Noun, "R6 NOUN"},
      {"a noun run ended by a finite verb: the last noun is plural",
       {the, x, {"BULB", 0x10, 0x10, 0, 0, 0, B4_SINGULAR}, days, {"SHINE", 0x04, 0x04}, dot},
       {}, Out::Adj, "R4 R5"},
      {"a noun run up to the end", {the, x, days, dot}, {}, Out::Adj, "R3 R4 ADJ"},
  };
  for (const Case& c : cases) check(c);
}

// The first two cases both end as the noun, so only the path tells them apart. HE before SAYS sets
// the verb-seen flag and F13 goes to the fallback; after BIG the flag stays clear and F13 decides
// on the noun itself.
TEST(Hmrtn038, NextWordOfRoutine25AndIngForms) {
  // WORKS has POS 0x10 but BPQ 0x12, and routine 25 takes it through R9 into section F.
  const W the_both{"THE", 0x3C, 0, 0, 0, 0, B4_NUMBER}, works{"WORKS", 0x10, 0x12, 25};
  const W says{"SAYS", 0x04, 0x04, 1, 0x20};
  const Case cases[] = {
      {"a finite verb after the -S form: the verb-seen flag makes F13 fall back",
       {the_both, x, works, {"HE", 0x70}, says, dot}, {}, Out::Noun,
       "R9 F1 F8 F8_SCAN F9 F8_SCAN F13 FALLBACK"},
      {"the same verb after an adjective sets no flag",
       {the_both, x, works, {"BIG", 0x20}, says, dot}, {}, Out::Noun, "F9 F8_SCAN F13 NOUN"},
      {"an -ING form in a set phrase", {x, {"RUNNING", 0x4C, 0, 0, 0, 0, 0, 0, 0, 5}, dot}, {},
       Out::Adj, "B13 G1 ADJ"},
  };
  for (const Case& c : cases) check(c);
}

// The three runs differ in the adjective reading of CW: absent, with the category of WC, or with
// no category set.
TEST(Hmrtn038, SemanticComparisonOfS2KeepsCw) {
  // THE * AND WC(HMNUM 38, adjective, bitmap) NOUN: A9 -> K1 -> K2 -> S2.
  auto run = [](bool adjective, bool shared) {
    kt::AaBuilder b;
    b.word("THE", 0x3C);
    uint8_t cw = b.word("LIGHT", 0x10);
    A(cw)[HMNUM] = 38;
    // CW's own category differs from that of WC. A match can therefore come only from the
    // adjective reading.
    Set_cat(cw, cat::POSIT);
    b.word("AND", 0x64);
    uint8_t wc = b.word("WARM", 0x20);
    A(wc)[HMNUM] = 38;
    Set_cat(wc, cat::NATION);
    b.word("DAY", 0x10);
    b.word(".", 0xCC);
    // Added before the adjective, so S2 has to look past a reading that is of no use to it.
    uint8_t verb = b.reading(cw, 0x04);
    if (adjective) {
      uint8_t adj = b.reading(cw, 0x20);
      // Gives the adjective reading the same category as WARM, which is what S2 looks for.
      if (shared) Set_cat(adj, cat::NATION);
    }
    (void)verb;
    b.finish();
    kt::TraceFile trace;
    kt::StepPath::start("HMRTN038", hmrtn038_label);
    HM2SW = 1;
    CW = cw;
    HMRTN038();
    kt::StepPath::stop();
    // S2 examines other records of CW, so the index has to be back on CW's own record at the end.
    EXPECT_EQ(CW, cw);
    EXPECT_TRUE(A(cw)[B53] & B53_RESOLVED);
    return std::make_pair(A(cw)[POS], kt::StepPath::text());
  };
  // Without an adjective reading S2 takes the noun.
  auto [none, none_path] = run(false, false);
  EXPECT_EQ(none, 0x10);
  EXPECT_NE(none_path.find("K2 S2 NOUN"), std::string::npos) << none_path;
  // The shared category turns the decision to the adjective at the same step.
  auto [shared, shared_path] = run(true, true);
  EXPECT_EQ(shared, 0x20);
  EXPECT_NE(shared_path.find("K2 S2 ADJ"), std::string::npos) << shared_path;
  // An adjective reading without a shared category does not settle it, and the path goes on to S4.
  // Only the path is compared here; run itself checks that the word ends up resolved.
  auto [apart, apart_path] = run(true, false);
  EXPECT_NE(apart_path.find("K2 S2 S4"), std::string::npos) << apart_path;
}

// Both sentences lack end punctuation on purpose, so that the loops really run up to the end
// record.
TEST(Hmrtn038, LoopsStopAtTheEndPseudoWord) {
  // K3 steps WP over -ING forms and participles; the last word before the
  // end punctuation leaves it on the end pseudo-word, which is empty.
  W wc{"WARM", 0x10, 0x10, 38};
  // WARM and CW both get the NATION category, which takes the path through K2 to the loop in K3.
  // There GOING with 0x4C and GONE with 0x38 are both stepped over.
  wc.nation = true;
  check({"K3 runs into the end", {the, x, and_, wc, {"GOING", 0x4C}, {"GONE", 0x38}},
         {.nation = true}, Out::Noun, "K1 K2 K3 NOUN"});
  // R4's noun run to the end of a sentence without end punctuation.
  check({"R4 to the end", {the, x, {"DOGS", 0x10, 0x10}}, {}, Out::Adj, "R4 ADJ"});
}

constexpr const char* LIGHT_STEMS = R"(
entry "."
  B pos=0xCC class=0xCC
  F sel=0x01 gloss=0 num=1 text="."
entry "THEY"
  B pos=0x70 class=0x70 gn=0x02 pn=0x04
  F sel=0x01 gloss=0 num=1 code=0x42000001 text="ELLOS"
entry "SEE"
  B pos=0x04 class=0x04 gn=0x02 pn=0x04
  F sel=0x01 gloss=0 num=1 code=0xC0000001 text="VEN"
entry "THE"
  B pos=0x3C class=0x3C
  F sel=0x01 gloss=0 num=1 code=0x80000001 text="EL"
entry "OF"
  B pos=0x50 class=0x50
  F sel=0x01 gloss=0 num=1 text="DE"
entry "SUN"
  B pos=0x10 class=0x10 gn=0x01
  F sel=0x01 gloss=0 num=1 code=0x40000001 text="SOL"
entry "DOGS"
  B pos=0x10 class=0x10 gn=0x02
  F sel=0x01 gloss=0 num=1 code=0x40000001 text="PERROS"
entry "LIGHT"
record   # noun
  - ls=0x000010 c6=0x01
  B pos=0x10 class=0x10 gn=0x01 hm=38
  F sel=0x01 gloss=0 num=1 code=0x40000001 text="LUZ"
record   # adjective
  - ls=0x000011 c6=0x02
  B pos=0x20 class=0x20 hm=38
  F sel=0x01 gloss=0 num=1 code=0x80000001 text="LIGERO"
)";

// LIGHT is word 4 in both sentences and follows THE, so the next word makes the difference: DOGS,
// a plural noun, gives the adjective 0x20 and OF, a preposition, the noun 0x10. Both readings come
// from dictionary records with routine number 38.
TEST(Hmrtn038, RealSentencesAfterAnArticle) {
  kt::RealSentence s("homograph-light", {.stem = LIGHT_STEMS});
  // A failed setup ends the test here with its error text, before any reading is looked up.
  ASSERT_TRUE(s.ok()) << s.error();
  kt::check_hm_readings(
      s, "LIGHT", {{"They see the light dogs.", 4, 0x20}, {"They see the light of the sun.", 4, 0x10}});
}

}  // namespace
