// The Spanish rearrangement pass: each step's moves on hand-made sentences
// with their links (the output order checked word by word, and that B192
// and B193 stay inverse), the texts that addque and changeyo write, and the
// pass on real sentences.
#include "spanish/esrearr.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "aa_builder.h"
#include "dictionary/sget.h"
#include "globals.h"
#include "real_sentence.h"
#include "rules/rmve.h"

namespace {

using Order = std::vector<uint8_t>;
using Links = std::function<void()>;

// A sentence of words of the given parts of speech (texts W1, W2 ... unless
// given), each with its main text, the end punctuation last; the output
// order starts as the record order.
struct Word {
  const char* text;
  uint8_t pos;
  uint8_t bpq = 0;
};
void sentence(kt::AaBuilder& b, const std::vector<Word>& words) {
  for (const Word& w : words) {
    uint8_t i = b.word(w.text, w.pos, w.bpq);
    b.main_text(i, w.text);
  }
  uint8_t stop = b.word(".", 0xCC);
  b.main_text(stop, ".");
  b.finish();
}

// Forward link n of a := b with its back link (B16..B23 and B26..B33).
void link(uint8_t a, unsigned n, uint8_t b) { set_link(a, n, b); }
// Coordinated words, in this order, through B47 and B48.
void coordinate(std::initializer_list<uint8_t> words) {
  uint8_t previous = 0;
  for (uint8_t w : words) {
    if (previous) A(previous)[B47] = w, A(w)[B48] = previous;
    previous = w;
  }
}

#define EXPECT_ORDER(expected, what)                          \
  do {                                                        \
    EXPECT_EQ(kt::output_order(), (expected)) << (what);      \
    EXPECT_TRUE(kt::output_order_is_inverse()) << (what);     \
  } while (0)

// Cases that differ only in their links: each builds the sentence afresh,
// sets the links that all cases share and its own, runs the step and checks
// the order.
struct OrderCase {
  const char* what;
  Links setup;
  Order order;
};
void expect_orders(const std::vector<Word>& words, const Links& shared, int (*step)(),
                   const std::vector<OrderCase>& cases) {
  for (const OrderCase& c : cases) {
    kt::AaBuilder b;
    sentence(b, words);
    shared();
    c.setup();
    step();
    EXPECT_ORDER(c.order, c.what);
  }
}

// ---- the pass ---------------------------------------------------------------

const char* const STEP_TRACES[] = {
    "Entering preprr\n",   "Entering adnom\n",    "Entering appos\n",     "Entering adjrearr\n",
    "Entering sprearr\n",  "Entering transpr\n",  "Entering advrearr\n",  "Entering addque\n",
    "Entering changeyo\n", "Entering lexitrtn\n", "Entering lextheyr\n", "Entering lescapsr\n",
};

// The step traces of one pass appear in their order, starting at from;
// returns where the last ends (npos when one is missing).
size_t steps_in_order(const std::string& trace, size_t from) {
  for (const char* line : STEP_TRACES) {
    size_t at = trace.find(line, from);
    if (at == std::string::npos) return at;
    from = at + std::string(line).size();
  }
  return from;
}

TEST(Esrearr, ASentenceWithoutLinksKeepsItsOrderAndEveryStepIsTraced) {
  kt::AaBuilder b;
  sentence(b, {{"THE", 0x3C}, {"MAN", 0x10}, {"SEES", 0x04}, {"IT", 0x70}, {"NOW", 0x30}});
  kt::TraceFile trace;
  EXPECT_EQ(esrearr(), 0);
  EXPECT_ORDER((Order{1, 2, 3, 4, 5, 6}), "no links");
  EXPECT_EQ(A(EOS + 1u)[B192], EOS + 1u);  // the end pseudo-word has its place
  EXPECT_EQ(A(EOS + 1u)[B193], EOS + 1u);
  EXPECT_NE(steps_in_order(trace.text(), 0), std::string::npos) << trace.text();
  EXPECT_FALSE(trace.has("RMVE:")) << trace.text();
  EXPECT_FALSE(word_zero()[B144] & 0x80);
}

// ---- preprr -----------------------------------------------------------------

TEST(Esrearr, AStrandedPrepositionGoesBeforeItsObject) {
  // HOUSE HE LIVES IN .: the object of IN stands before it
  std::vector<Word> words = {{"HOUSE", 0x10}, {"HE", 0x70}, {"LIVES", 0x04}, {"IN", 0x50}};
  expect_orders(words, [] {}, preprr, {
      {"before the object", [] { link(4, B18, 1); }, {4, 1, 2, 3, 5}},
      {"before the object's article", [] { link(4, B18, 2), A(2)[B162] = 1; }, {4, 1, 2, 3, 5}},
      {"object after it", [] { link(4, B18, 5); }, {1, 2, 3, 4, 5}},
      {"no main text", [] { link(4, B18, 1), A(4)[B60] = 0; }, {1, 2, 3, 4, 5}},
      {"not a preposition", [] { link(4, B18, 1), A(4)[POS] = 0x30; }, {1, 2, 3, 4, 5}},
  });
}

TEST(Esrearr, APrepositionAtTheFirstWordIsNeverExamined) {
  kt::AaBuilder b;
  sentence(b, {{"IN", 0x50}, {"IT", 0x70}});
  A(1)[B18] = 1;  // a link that would otherwise reach RMVE
  kt::TraceFile trace;
  preprr();
  EXPECT_FALSE(trace.has("RMVE:")) << trace.text();
  EXPECT_ORDER((Order{1, 2, 3}), "FW");
}

// ---- adnom ------------------------------------------------------------------

// STEEL BIG PIPES AND TUBES .: PIPES and TUBES are coordinated adnominal
// heads of STEEL (B20), BIG modifies PIPES from the left and stays before
// it.
void steel_pipes(kt::AaBuilder& b) {
  sentence(b, {{"STEEL", 0x10}, {"BIG", 0x20}, {"PIPES", 0x10}, {"AND", 0x64}, {"TUBES", 0x10}});
  link(3, B20, 1), link(5, B20, 1);
  coordinate({3, 5});
  link(2, B16, 3);
  A(2)[B45] = B45_BEFORE_NOUN;
}

TEST(Esrearr, AnAdnominalGroupMovesBeforeItsHeadWithItsMembersAndModifiers) {
  kt::AaBuilder b;
  steel_pipes(b);
  kt::TraceFile trace;
  adnom();
  EXPECT_ORDER((Order{2, 3, 4, 5, 1, 6}), "group");
  EXPECT_TRUE(trace.has("RMVE: LGA 2  RGA 5  IPA 1\n")) << trace.text();
  EXPECT_EQ(trace.count("RMVE:"), 1u);  // the earlier member is not moved again
}

TEST(Esrearr, AHeadThatKeepsItsGroupIsSkipped) {
  kt::AaBuilder b;
  steel_pipes(b);
  A(1)[B45] = B45_HEAD_STAYS;
  adnom();
  EXPECT_ORDER((Order{1, 2, 3, 4, 5, 6}), "B45 0x08");
  EXPECT_EQ(A(1)[B45], B45_HEAD_STAYS);
}

TEST(Esrearr, AnAdnominalGroupTakesTheBracketsOfItsHead) {
  kt::AaBuilder b;
  // ( STEEL ) PIPES .: the insertion point is the opening bracket
  sentence(b, {{"(", 0xD0}, {"STEEL", 0x10}, {")", 0xD4, 0xD4}, {"PIPES", 0x10}});
  link(4, B20, 2);
  adnom();
  EXPECT_ORDER((Order{4, 1, 2, 3, 5}), "brackets");
}

// ---- appos ------------------------------------------------------------------

TEST(Esrearr, AnAppositionGoesAfterItsWordUnlessTheWordIsAMonth) {
  for (bool month : {false, true}) {
    kt::AaBuilder b;
    // THE POET BURNS WROTE .: POET is BURNS's apposition, THE its modifier
    sentence(b, {{"THE", 0x3C}, {"POET", 0x10}, {"BURNS", 0x10}, {"WROTE", 0x04}});
    A(3)[APP] = 2;
    link(1, B16, 2);
    if (month) Set_cat(3, 0x4108);
    kt::TraceFile trace;
    appos();
    if (month) {
      EXPECT_ORDER((Order{1, 2, 3, 4, 5}), "month");
      EXPECT_EQ(A(1)[B45], 0);
    } else {
      EXPECT_ORDER((Order{3, 1, 2, 4, 5}), "apposition");
      EXPECT_TRUE(trace.has("RP3 4 3 1\n")) << trace.text();
      EXPECT_EQ(A(1)[B45], B45_POSTAD);
    }
  }
}

// ---- adjrearr ---------------------------------------------------------------

TEST(Esrearr, CoordinatedAdjectivesMoveAfterTheirNounWithTheirModifiers) {
  kt::AaBuilder b;
  // VERY BIG AND RED CARS .
  sentence(b, {{"VERY", 0x30}, {"BIG", 0x20}, {"AND", 0x64}, {"RED", 0x20}, {"CARS", 0x10}});
  link(1, B23, 2);
  link(2, B16, 5), link(4, B16, 5);
  coordinate({2, 4});
  kt::TraceFile trace;
  adjrearr();
  EXPECT_ORDER((Order{5, 1, 2, 3, 4, 6}), "group");
  EXPECT_TRUE(trace.has("RP3 6 6 1\n")) << trace.text();
  EXPECT_EQ(trace.count("RMVE:"), 1u);
}

TEST(Esrearr, ALeftModifierMovesAfterItsNounOrKeepsItsPlace) {
  struct Case {
    const char* what;
    Links setup;
    Order order;
    uint8_t b45;
  } cases[] = {
      {"adjective", [] {}, {1, 3, 2, 4}, 0},
      {"modified by ONLY: alone", [] { link(1, B23, 2); }, {1, 3, 2, 4}, 0},
      {"modified by another adverb: with it",
       [] { A(1).B251 = const_cast<char*>("MOSTLY"), link(1, B23, 2); },
       {3, 1, 2, 4}, 0},
      {"another class", [] { A(2)[POS] = 0x10; }, {1, 2, 3, 4}, B45_BEFORE_NOUN},
      {"SMC 0x0404", [] { Set_smc(2, 0x0404); }, {1, 2, 3, 4}, B45_BEFORE_NOUN},
      {"SMC 0x0404 placed after", [] { Set_smc(2, 0x0404), A(2)[B45] = B45_AFTER_NOUN; }, {1, 3, 2, 4},
       B45_AFTER_NOUN},
      {"already kept before", [] { A(2)[B45] = B45_BEFORE_NOUN; }, {1, 2, 3, 4}, B45_BEFORE_NOUN},
      {"participle", [] { A(2)[POS] = 0x38; }, {1, 3, 2, 4}, 0},
      {"-ING form", [] { A(2)[POS] = 0x4C; }, {1, 3, 2, 4}, 0},
  };
  for (const Case& c : cases) {
    kt::AaBuilder b;
    // ONLY RED CARS .
    sentence(b, {{"ONLY", 0x30}, {"RED", 0x20}, {"CARS", 0x10}});
    link(2, B16, 3);
    c.setup();
    adjrearr();
    EXPECT_ORDER(c.order, c.what);
    EXPECT_EQ(A(2)[B45], c.b45) << c.what;
  }
}

TEST(Esrearr, AParticiplesNounAdverbFollowsIt) {
  kt::AaBuilder b;
  // THE HAND PAINTED TILES .: HAND is a noun adverb of PAINTED
  sentence(b, {{"THE", 0x3C}, {"HAND", 0x10}, {"PAINTED", 0x38, 0x38}, {"TILES", 0x10}});
  link(3, B16, 4);
  link(2, B23, 3);
  A(2)[B12] = B12_CN;
  adjrearr();
  // PAINTED alone after TILES, then HAND after PAINTED
  EXPECT_ORDER((Order{1, 4, 3, 2, 5}), "noun adverb");
}

// ---- sprearr and transpr ---------------------------------------------------

TEST(Esrearr, AMarkedPredicateGoesBeforeItsSubject) {
  // THE MAN SWIMS FAST .
  std::vector<Word> words = {{"THE", 0x3C}, {"MAN", 0x10}, {"SWIMS", 0x04}, {"FAST", 0x48}};
  expect_orders(words, [] {}, sprearr, {
      {"predicate", [] { A(3)[PSUBJ] = 2, A(3)[B45] = B45_PRED_FIRST; }, {1, 3, 2, 4, 5}},
      {"before the subject's article",
       [] { A(3)[PSUBJ] = 2, A(2)[B162] = 1, A(3)[B45] = B45_PRED_FIRST; },
       {3, 1, 2, 4, 5}},
      {"modal with its infinitive",
       [] { A(3)[POS] = 0x08, link(3, B21, 4), A(3)[PSUBJ] = 2, A(3)[B45] = B45_PRED_FIRST; },
       {1, 3, 4, 2, 5}},
      {"modal without an infinitive alone",
       [] { A(3)[POS] = 0x08, A(3)[PSUBJ] = 2, A(3)[B45] = B45_PRED_FIRST; },
       {1, 3, 2, 4, 5}},
      {"with its predicative word",
       [] { A(3)[B96] = 4, A(3)[PSUBJ] = 2, A(3)[B45] = B45_PRED_FIRST; },
       {1, 3, 4, 2, 5}},
      {"personal pronoun subject", [] { A(2)[POS] = 0x70, A(3)[PSUBJ] = 2, A(3)[B45] = B45_PRED_FIRST; },
       {1, 2, 3, 4, 5}},
      {"no subject", [] { A(3)[B45] = B45_PRED_FIRST; }, {1, 2, 3, 4, 5}},
      {"not marked", [] { A(3)[PSUBJ] = 2; }, {1, 2, 3, 4, 5}},
  });
}

TEST(Esrearr, TheClauseOfAMarkedRelativePutsItsPredicateFirst) {
  // THE HOUSE THAT JOHN SEES .
  std::vector<Word> words = {{"HOUSE", 0x10}, {"THAT", 0x7C, 0x7C}, {"JOHN", 0x10}, {"SEES", 0x04}};
  expect_orders(words, [] { A(2)[B34] = B34_PRED_FIRST, A(2)[SPRED] = 4, A(4)[PSUBJ] = 3; }, sprearr, {
      {"relative object", [] {}, {1, 2, 4, 3, 5}},
      {"the relative is the subject", [] { A(4)[PSUBJ] = 2; }, {1, 2, 3, 4, 5}},
      {"the subject's left word is the relative", [] { A(3)[B26] = 2; }, {1, 2, 3, 4, 5}},
      {"no relative", [] { A(2)[BPQ] = 0x70; }, {1, 2, 3, 4, 5}},
      {"not marked", [] { A(2)[B34] = 0; }, {1, 2, 3, 4, 5}},
  });
}

TEST(Esrearr, AMarkedPhraseIsFrontedBeforeItsPredicate) {
  struct Case {
    const char* what;
    uint8_t subject_pos;
    Order order;
  } cases[] = {
      {"pronoun subject: before the subject", 0x70, {3, 1, 2, 4}},
      {"noun subject: the predicate inverts, the phrase before it", 0x10, {3, 2, 1, 4}},
  };
  for (const Case& c : cases) {
    kt::AaBuilder b;
    // HE WAS-GIVEN A-BOOK .
    sentence(b, {{"HE", c.subject_pos}, {"GIVEN", 0x04}, {"BOOK", 0x10}});
    A(1)[B49] = 0x01;
    A(2)[B49] = B49_VOICE_SETTLED, A(2)[PSUBJ] = 1;
    A(3)[B49] = B49_FRONTED, A(3)[SPRED] = 2, A(3)[PSUBJ] = 1;
    transpr();
    EXPECT_ORDER(c.order, c.what);
    EXPECT_EQ(REARRSW, 0) << c.what;
  }
}

TEST(Esrearr, ThePhraseScanFindsTheLastWordOfAPhrase) {
  struct Case {
    const char* what;
    uint8_t first;
    Links setup;
    uint8_t end;
  } cases[] = {
      {"alone", 1, [] {}, 1},
      {"through a preposition to its object", 1, [] { A(1)[B24] = 2, link(2, B18, 3); }, 3},
      {"the second attachment when the first is not further",
       1, [] { A(1)[B24] = 2, A(1)[B25] = 4, link(2, B18, 3); }, 4},
      {"the first attachment when it is further",
       1, [] { A(1)[B24] = 4, A(1)[B25] = 2, link(2, B18, 3); }, 4},
      {"a preposition without object ends it", 1, [] { A(1)[B24] = 2; }, 2},
      {"an attachment before it is no part", 3, [] { A(3)[B24] = 1, link(1, B18, 2); }, 3},
      {"to the end of an apposition", 1, [] { A(1)[APP] = 3; }, 3},
      {"back to an adnominal head", 3, [] { link(3, B20, 1); }, 1},
      {"not to a head that keeps its group", 3, [] { link(3, B20, 1), A(1)[B45] = B45_HEAD_STAYS; }, 3},
      {"a bracketed word with its bracket", 5, [] {}, 6},
      {"a left modifier placed after it", 3, [] { link(2, B16, 3); }, 2},
      {"a modifier that stays before it", 3, [] { link(2, B16, 3), A(2)[B45] = B45_BEFORE_NOUN; }, 3},
  };
  for (const Case& c : cases) {
    kt::AaBuilder b;
    // BOOK OF POEMS ( X ) .
    sentence(b, {{"BOOK", 0x10}, {"OF", 0x50}, {"POEMS", 0x10}, {"(", 0xD0}, {"X", 0x10}, {")", 0xD4}});
    c.setup();
    WC = c.first, WP = 77;
    transpr_scan();
    EXPECT_EQ(PHRASEEND, c.end) << c.what;
    EXPECT_EQ(WC, c.first) << c.what;
    EXPECT_EQ(WP, 77) << c.what;
  }
}

// ---- advrearr ---------------------------------------------------------------

TEST(Esrearr, AdverbsMoveBesideTheirVerbs) {
  struct Case {
    const char* what;
    const char* adverb;
    bool adverb_first;
    Order order;
  } cases[] = {
      {"JUST after the verb", "JUST", false, {1, 3, 2, 4, 5}},
      {"THEN after the verb", "THEN", false, {1, 3, 2, 4, 5}},
      {"ALMOST after the verb", "ALMOST", false, {1, 3, 2, 4, 5}},
      {"another adverb after the verb stays", "OFTEN", false, {1, 2, 3, 4, 5}},
      {"another adverb before the verb follows it", "OFTEN", true, {1, 3, 2, 4, 5}},
      {"JUST before the verb stays", "JUST", true, {1, 2, 3, 4, 5}},
  };
  for (const Case& c : cases) {
    kt::AaBuilder b;
    uint8_t verb = c.adverb_first ? 3 : 2, adverb = c.adverb_first ? 2 : 3;
    std::vector<Word> words = {{"HE", 0x70}, {"ARRIVED", 0x04}, {c.adverb, 0x30}, {"HOME", 0x10}};
    if (c.adverb_first) std::swap(words[1], words[2]);
    sentence(b, words);
    A(verb)[B12] = B12_CVB;
    link(adverb, B23, verb);
    A(adverb)[B138] = B138_TI;
    advrearr();
    EXPECT_ORDER(c.order, c.what);
  }
}

TEST(Esrearr, NowGoesAfterTheAdjectiveOfItsVerb) {
  kt::AaBuilder b;
  // IT IS NOW READY .
  sentence(b, {{"IT", 0x70}, {"IS", 0x04}, {"NOW", 0x30}, {"READY", 0x20}});
  A(2)[B12] = B12_CVB, A(2)[B96] = 4;
  link(3, B23, 2);
  A(3)[B138] = B138_TI;
  kt::TraceFile trace;
  advrearr();
  EXPECT_ORDER((Order{1, 2, 4, 3, 5}), "NOW");
  EXPECT_TRUE(trace.has("RP3 5 5 1\n")) << trace.text();
}

TEST(Esrearr, AnAdverbMarkedBeforeOrAfterGoesThereWithItsModifier) {
  for (uint8_t mark : {B45_ADV_BEFORE, B45_ADV_AFTER}) {
    kt::AaBuilder b;
    // HE WALKS VERY SLOWLY .: the adverb SLOWLY of WALKS, with its modifier VERY
    sentence(b, {{"HE", 0x70}, {"WALKS", 0x04}, {"VERY", 0x30}, {"SLOWLY", 0x30}});
    link(3, B23, 4);
    link(4, B23, 2);
    A(4)[B45] = mark;
    advrearr();
    if (mark == B45_ADV_BEFORE) {
      EXPECT_ORDER((Order{1, 3, 4, 2, 5}), "before");
    } else {
      EXPECT_ORDER((Order{1, 2, 3, 4, 5}), "after: already after it");
    }
  }
}

// ---- addque -----------------------------------------------------------------

TEST(Esrearr, AddqueWritesQueWhereAMarkedClauseBegins) {
  kt::AaBuilder b;
  // I WANT HIM GO AND STAY AND EAT .: the clause begins at HIM (B18), its
  // predicates GO, STAY and EAT are coordinated
  sentence(b, {{"I", 0x70}, {"WANT", 0x04}, {"HIM", 0x74}, {"GO", 0x04}, {"STAY", 0x04}, {"EAT", 0x04}});
  A(3)[SPRED] = 4;
  coordinate({4, 5, 6});
  A(5).B218 = const_cast<char*>("SE"), A(5)[B120] = 2;
  A(2).B222 = const_cast<char*>("YA"), A(2)[B124] = 2;
  word_zero()[B18] = 3;
  kt::TraceFile trace;
  addque();
  EXPECT_STREQ(A(2).B222, "YA QUE");
  EXPECT_EQ(A(2)[B124], 6);
  EXPECT_STREQ(A(4).B218, "");  // the first predicate follows the QUE already
  EXPECT_STREQ(A(5).B218, "QUE SE");
  EXPECT_EQ(A(5)[B120], 6);
  EXPECT_STREQ(A(6).B218, "QUE");
  EXPECT_EQ(A(6)[B120], 3);
  EXPECT_EQ(word_zero()[B18], 0);
  EXPECT_TRUE(trace.has("RP3 2 3 ffffffff\n")) << trace.text();
}

TEST(Esrearr, AllRenderedTodoGetsLoQue) {
  struct Case {
    const char* source;
    const char* main;
    const char* after;
  } cases[] = {
      {"ALL", "TODO", "LO QUE"},
      {"ALL", "TODAS", "LO QUE"},
      {"ALL", "CADA", "QUE"},
      {"EVERYTHING", "TODO", "QUE"},
  };
  for (const Case& c : cases) {
    kt::AaBuilder b;
    sentence(b, {{"I", 0x70}, {"SAW", 0x04}, {c.source, 0x24}, {"YOU", 0x70}, {"DID", 0x04}});
    b.main_text(3, c.main);
    word_zero()[B22] = 4;
    addque();
    EXPECT_STREQ(A(3).B222, c.after) << c.source << " " << c.main;
    EXPECT_EQ(word_zero()[B22], 0);
  }
}

TEST(Esrearr, AddqueTakesBothClauseWordsAndWalksTheOutputOrder) {
  kt::AaBuilder b;
  sentence(b, {{"I", 0x70}, {"SAY", 0x04}, {"HE", 0x70}, {"KNOWS", 0x04}, {"SHE", 0x70}, {"LIES", 0x04}});
  // output order I HE SAY KNOWS SHE LIES .: the walk back from SAY passes
  // over HE, which follows it in the records, to I
  LGA = RGA = 3, IPA = 2;
  RMVE();
  word_zero()[B18] = 2;
  word_zero()[B22] = 5;
  kt::TraceFile trace;
  addque();
  EXPECT_STREQ(A(1).B222, "QUE");
  EXPECT_STREQ(A(3).B222, "");
  EXPECT_STREQ(A(4).B222, "QUE");
  EXPECT_TRUE(trace.has("RP3 3 2 ffffffff\nRP3 1 2 ffffffff\n")) << trace.text();
  EXPECT_EQ(word_zero()[B18], 0);
  EXPECT_EQ(word_zero()[B22], 0);
}

TEST(Esrearr, AClauseWordAtTheFirstPositionCarriesItsQue) {
  kt::AaBuilder b;
  sentence(b, {{"HE", 0x70}, {"COMES", 0x04}});
  A(1).B218 = const_cast<char*>("A"), A(1)[B120] = 1;
  word_zero()[B18] = 1;
  addque();
  EXPECT_STREQ(A(1).B218, "QUE A");
  EXPECT_EQ(A(1)[B120], 5);
  EXPECT_STREQ(word_zero().B222 ? word_zero().B222 : "", "");
  EXPECT_EQ(word_zero()[B124], 0);
}

// ---- changeyo ---------------------------------------------------------------

TEST(Esrearr, YAndOChangeBeforeTheSoundsThatNeedIt) {
  struct Case {
    const char* conjunction;
    uint8_t pos, bpq;
    const char* before;
    const char* main;
    const char* expected;
  } cases[] = {
      {"AND", 0x64, 0x65, "", "ISLAS", "E"},
      {"AND", 0x64, 0x65, "", "HIJOS", "E"},
      {"AND", 0x64, 0x65, "C$IBM", "X", "E"},  // the capital mark is passed over
      {"AND", 0x64, 0x65, "LAS", "ISLAS", "CONJ"},  // the before-text is printed first
      {"AND", 0x64, 0x65, "", "CASAS", "CONJ"},
      {"AND", 0x64, 0x65, "", "OTROS", "CONJ"},
      {"OR", 0x64, 0x66, "", "OTROS", "U"},
      {"OR", 0x64, 0x66, "", "HORAS", "U"},
      {"OR", 0x64, 0x66, "", "ISLAS", "CONJ"},
      {"EITHER", 0x68, 0x00, "", "OCHO", "U"},
      {"NEITHER", 0x68, 0x00, "", "OCHO", "CONJ"},
      {"BUT", 0x64, 0x64, "", "ISLAS", "CONJ"},
  };
  for (const Case& c : cases) {
    kt::AaBuilder b;
    // CONJ (a word without texts) NEXT .
    sentence(b, {{c.conjunction, c.pos, c.bpq}, {"SILENT", 0x10}, {"NEXT", 0x10}});
    b.main_text(1, "CONJ");
    A(2)[B60] = 0;
    b.main_text(3, c.main);
    A(3).B218 = const_cast<char*>(c.before), A(3)[B120] = static_cast<uint8_t>(std::string(c.before).size());
    changeyo();
    EXPECT_STREQ(A(1).B198, c.expected) << c.conjunction << " " << c.before << c.main;
    if (std::string(c.conjunction) == "EITHER") {
      EXPECT_EQ(A(1)[BPQ], 0x66);
    }
  }
}

TEST(Esrearr, AConjunctionAtTheEndOrBeforeMovedWordsLooksAtTheOutputOrder) {
  kt::AaBuilder b;
  sentence(b, {{"CASAS", 0x10}, {"Y", 0x64, 0x65}, {"ISLAS", 0x10}});
  A(4)[B60] = 0;  // the end punctuation prints nothing
  // output order CASAS ISLAS Y .: nothing with text follows Y
  LGA = RGA = 3, IPA = 2;
  RMVE();
  changeyo();
  EXPECT_STREQ(A(2).B198, "Y");
}

TEST(Esrearr, TheOrderThatTheTransferLeftIsKept) {
  // NOW moved before SEES by a transfer routine, before the pass runs.
  kt::AaBuilder b;
  sentence(b, {{"HE", 0x70}, {"SEES", 0x04}, {"NOW", 0x30}});
  LGA = RGA = 3, IPA = 2;
  RMVE();
  EXPECT_EQ(esrearr(), 0);
  EXPECT_ORDER((Order{1, 3, 2, 4}), "moved by the transfer");
}

// ---- bounds -------------------------------------------------------------------

TEST(Esrearr, AGroupMovesToTheEndBeforeTheEndPseudoWord) {
  kt::AaBuilder b;
  uint8_t red = b.word("RED", 0x20), cars = b.word("CARS", 0x10);  // no end punctuation
  b.finish();
  link(red, B16, cars);
  adjrearr();
  EXPECT_ORDER((Order{cars, red}), "to the end");
}

TEST(Esrearr, ACycleOfLinksEndsItsWalkAndThePassGoesOn) {
  kt::AaBuilder b;
  sentence(b, {{"JOHN", 0x10}, {"SWIMS", 0x04}, {"AND", 0x64}, {"RUNS", 0x04}, {"FAST", 0x30}});
  A(2)[B47] = 4, A(4)[B47] = 2, A(2)[B48] = 4, A(4)[B48] = 2;  // conjuncts in a ring
  A(2)[PSUBJ] = 1, A(2)[B45] = B45_PRED_FIRST;
  A(5)[B26] = 4, A(4)[B26] = 5, A(5)[B33] = 4, A(4)[B33] = 5;
  A(5)[B23] = 2, A(2)[B12] = B12_CVB;
  A(1)[APP] = 3, A(3)[APP] = 1;
  kt::TraceFile trace;
  EXPECT_EQ(esrearr(), 0);
  EXPECT_TRUE(trace.has("walk stopped after 256 steps\n")) << trace.text();
  EXPECT_TRUE(trace.has("Entering lescapsr\n"));
  EXPECT_TRUE(kt::output_order_is_inverse());
}

// ---- real sentences ---------------------------------------------------------

constexpr char STEMS[] = R"(
entry "."
  B pos=0xCC class=0xCC
  F sel=0x01 gloss=0 num=1 text="."
entry "THE"
  B pos=0x3C class=0x3D gn=0x03
  F sel=0x01 gloss=0 num=1 code=0x80000010 text="EL"
entry "MAN"
  B pos=0x10 class=0x10 gn=0x21
  F sel=0x01 gloss=0 num=1 code=0x42000001 text="HOMBRE"
entry "SEES"
  B pos=0x04 class=0x04 gn=0x01 pn=0x20 form=0x80
  F sel=0x01 gloss=0 num=1 code=0xC0000002 text="V"
entry "HOUSES"
  B pos=0x10 class=0x10 gn=0x22
  F sel=0x01 gloss=0 num=1 code=0x41000000 text="CASAS"
entry "ISLANDS"
  B pos=0x10 class=0x10 gn=0x22
  F sel=0x01 gloss=0 num=1 code=0x41000000 text="ISLAS"
entry "AND"
  B pos=0x64 class=0x65
  F sel=0x01 gloss=0 num=1 text="Y"
entry "HE"
  B pos=0x70 class=0x70 gn=0x01 pn=0x20
  F sel=0x01 gloss=0 num=1 code=0x42000000 text="E'L"
entry "IMAGINES"
  B pos=0x04 class=0x04 gn=0x01 pn=0x20 form=0x80
  F sel=0x01 gloss=0 num=1 code=0xC0000001 text="IMAGIN"
)";

TEST(EsrearrSentence, YBecomesEBeforeAnIOnly) {
  kt::RealSentence s("esrearr-yo", {.stem = STEMS});
  ASSERT_TRUE(s.ok()) << s.error();
  std::string one = s.translate("He sees and imagines.");
  EXPECT_NE(one.find(" e imagina."), std::string::npos) << one;
  std::string two = s.translate("He imagines and sees.");
  EXPECT_NE(two.find(" y ve"), std::string::npos) << two;
}

TEST(EsrearrSentence, EverySentenceOfAFileRunsTheStepsInOrder) {
  kt::RealSentence s("esrearr-steps", {.stem = STEMS});
  ASSERT_TRUE(s.ok()) << s.error();
  const std::string text = "The man sees houses. The man sees islands.";
  kt::TraceFile trace;
  for (int n : {1, 2}) {
    ASSERT_EQ(s.read(text, n), n);
    s.run_all();
  }
  std::string t = trace.text();
  size_t first = steps_in_order(t, 0);
  ASSERT_NE(first, std::string::npos) << t;
  EXPECT_NE(steps_in_order(t, first), std::string::npos) << t;
  EXPECT_EQ(trace.count("Entering preprr\n"), 2u);
}

}  // namespace
