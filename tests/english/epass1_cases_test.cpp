// Pass 1: the cases of adverbs (ADVVERB and LMOD links, NOT, comparison
// words, the ADV and AV2 slots), prepositions (objects, the cut of a
// clause-initial subject chain, PRE), separators (coordinators, the
// infinitive across AND, quotation marks, relatives, markers) and numbers
// (appositions, list numbers, signs, TO), on hand-made sentences and on real
// sentences through pass 0 and pass 1.
#include <gtest/gtest.h>

#include <string>

#include "aa_builder.h"
#include "english/epass1.h"
#include "globals.h"
#include "real_sentence.h"

namespace {

using pass1::Label;
using pass1::Slot;

uint8_t noun(kt::AaBuilder& b, const char* text, uint8_t b4 = B4_SINGULAR, uint8_t bpq = 0x10) {
  uint8_t w = b.word(text, 0x10, bpq);
  A(w)[B4] = b4;
  return w;
}

// Runs the walk from the case of label at word w (the slots as the test
// left them); with w the first word, the walk ends after the case.
void run_case_at(uint8_t w, Label label) {
  CW = w;
  run_pass1(label);
}

void clear_slots() {
  for (Slot* s : {&pass1::ADJ, &pass1::ADV, &pass1::AV2, &pass1::NO2, &pass1::PAP, &pass1::PRP,
                  &pass1::VRB, &pass1::INF, &pass1::IN2, &pass1::PRE, &pass1::PON})
    *s = Slot{0, 0};
  pass1::NSW = pass1::NP = 0;
}

// ---- prepositions ---------------------------------------------------------------

void expect_in_the_house(uint8_t in, uint8_t the, uint8_t house) {
  EXPECT_EQ(A(in)[OBJ], house);
  EXPECT_EQ(A(house)[B28], in);
  EXPECT_EQ(A(house)[MODL], the);
  EXPECT_EQ(A(house)[B34] & 0x20, 0x20);
}

TEST(Pass1Prepositions, InTheHouse) {
  kt::AaBuilder b;
  uint8_t in = b.word("IN", 0x50, 0x50);
  uint8_t the = b.word("THE", 0x3C, 0x3D);
  uint8_t house = noun(b, "HOUSE", 0x21);
  b.word(".", 0xCC);
  b.finish();
  A(the)[B4] = 3;
  epass1();
  expect_in_the_house(in, the, house);
  EXPECT_EQ(pass1::NSW, 0);
}

constexpr char STEMS[] = R"(
entry "."
  B pos=0xCC class=0xCC
  F sel=0x01 gloss=0 num=1 text="."
entry "AND"
  B pos=0x64 class=0x64
  F sel=0x01 gloss=0 num=1 text="Y"
entry "CATS"
  B pos=0x10 class=0x10 gn=0x22
  F sel=0x01 gloss=0 num=1 code=0x41000001 text="GATOS"
entry "DOGS"
  B pos=0x10 class=0x10 gn=0x22
  F sel=0x01 gloss=0 num=1 code=0x41000001 text="PERROS"
entry "HOUSE"
  B pos=0x10 class=0x10 gn=0x21
  F sel=0x01 gloss=0 num=1 code=0x41000001 text="CASA"
entry "IN"
  B pos=0x50 class=0x50
  F sel=0x01 gloss=0 num=1 text="EN"
entry "THE"
  B pos=0x3C class=0x3D gn=0x03
  F sel=0x01 gloss=0 num=1 code=0x80000010 text="EL"
)";

TEST(Pass1Prepositions, InTheHouseAsARealSentence) {
  kt::RealSentence s("pass1-cases-in", {.stem = STEMS});
  ASSERT_TRUE(s.ok()) << s.error();
  ASSERT_EQ(s.read("In the house."), 1);
  s.run_to('1');
  ASSERT_EQ(EOS, 4);
  expect_in_the_house(1, 2, 3);
}

// OUT OF THE HOUSE: OF links HOUSE and leaves it pending, so OUT takes it
// too.
TEST(Pass1Prepositions, PrepositionAfterAPrepositionKeepsThePendingNoun) {
  kt::AaBuilder b;
  uint8_t out = b.word("OUT", 0x50, 0x50);
  uint8_t of = b.word("OF", 0x50, 0x50);
  uint8_t house = noun(b, "HOUSE", 0x21);
  b.word(".", 0xCC);
  b.finish();
  epass1();
  EXPECT_EQ(A(of)[OBJ], house);
  EXPECT_EQ(A(out)[OBJ], house);
}

// TWO YEARS AGO: AGO (BPQ 0x51) takes the noun before it.
TEST(Pass1Prepositions, AgoTakesTheNounBeforeIt) {
  kt::AaBuilder b;
  uint8_t years = noun(b, "YEARS", B4_PLURAL);
  uint8_t ago = b.word("AGO", 0x50, 0x51);
  b.word(".", 0xCC);
  b.finish();
  epass1();
  EXPECT_EQ(A(ago)[OBJ], years);
  EXPECT_EQ(A(years)[B28], ago);
}

TEST(Pass1Prepositions, PrepositionWithNothingToTakeWaitsInPre) {
  kt::AaBuilder b;
  uint8_t with = b.word("WITH", 0x50, 0x50);
  b.word(".", 0xCC);
  b.finish();
  epass1();
  EXPECT_EQ(A(with)[OBJ], 0);
  EXPECT_EQ(pass1::PRE.sw, 1);
  EXPECT_EQ(pass1::PRE.wd, with);
}

// IN STREETS CARS RUN: the clause-initial IN takes only STREETS when the
// chain STREETS CARS is followed by a finite verb; before a full stop the
// whole chain stays.
TEST(Pass1Prepositions, ClauseInitialPhraseBeforeAVerbIsCut) {
  for (bool verb : {true, false}) {
    kt::AaBuilder b;
    uint8_t in = b.word("IN", 0x50, 0x50);
    uint8_t streets = noun(b, "STREETS", B4_PLURAL);
    uint8_t cars = noun(b, "CARS", B4_SINGULAR);
    uint8_t run = verb ? b.word("RUN", 0x04, 0x04) : b.word(".", 0xCC);
    if (verb) b.word(".", 0xCC);
    b.finish();
    A(run)[B3] = B3_PR;
    A(streets)[AD] = cars;
    A(cars)[GGV] = streets;
    clear_slots();
    pass1::NSW = 1;
    pass1::NP = streets;
    run_case_at(in, Label::PREPOSITION);
    EXPECT_EQ(A(in)[OBJ], streets) << verb;
    EXPECT_EQ(A(streets)[AD], verb ? 0 : cars) << verb;
    EXPECT_EQ(A(cars)[GGV], verb ? 0 : streets) << verb;
  }
}

// IN HOUSE AND BIG CAR RUNS FAST: the re-examination after IN cuts CAR's AD
// link before the verb; no earlier preposition left in PPVERBWD by another
// case is given the cut part.
TEST(Pass1Prepositions, ReexaminationCutsTheChainBeforeAVerbAndLinksNoStalePreposition) {
  kt::AaBuilder b;
  uint8_t in = b.word("IN", 0x50, 0x50);
  uint8_t house = noun(b, "HOUSE");
  b.word("AND", 0x64, 0x64);
  uint8_t big = b.word("BIG", 0x20, 0x20);
  uint8_t car = noun(b, "CAR");
  b.word("RUNS", 0x04, 0x04);
  uint8_t fast = b.word("FAST", 0x10, 0x10);
  uint8_t with = b.word("WITH", 0x50, 0x50);
  b.word(".", 0xCC);
  b.finish();
  A(big)[LMOD] = car;
  A(car)[MODL] = big;
  A(car)[AD] = fast;
  A(fast)[GGV] = car;
  clear_slots();
  pass1::NSW = 1;
  pass1::NP = house;
  pass1::PPVERBWD = with;
  run_case_at(in, Label::PREPOSITION);
  EXPECT_EQ(A(in)[OBJ], house);
  EXPECT_EQ(A(car)[AD], 0);
  EXPECT_EQ(A(fast)[GGV], 0);
  EXPECT_EQ(A(with)[OBJ], 0);
}

// IN PARK NEAR LAKE TODAY AND GARDEN TREES GROW: the re-examination after
// IN ends at TODAY, the word after NEAR's object, so the GARDEN-TREES
// compound after AND is not cut before the verb.
TEST(Pass1Prepositions, ReexaminationTestsTheWordAfterTheObjectChain) {
  kt::AaBuilder b;
  uint8_t in = b.word("IN", 0x50, 0x50);
  uint8_t park = noun(b, "PARK");
  uint8_t near = b.word("NEAR", 0x50, 0x50);
  uint8_t lake = noun(b, "LAKE");
  uint8_t today = b.word("TODAY", 0x30, 0x30);
  b.word("AND", 0x64, 0x64);
  uint8_t garden = noun(b, "GARDEN");
  uint8_t trees = noun(b, "TREES", B4_PLURAL);
  b.word("GROW", 0x04, 0x04);
  b.word(".", 0xCC);
  b.finish();
  A(near)[OBJ] = lake;
  A(lake)[B28] = near;
  A(garden)[LMOD] = trees;
  A(trees)[MODL] = garden;
  A(garden)[B135] = 1;  // of another set phrase than TREES
  clear_slots();
  pass1::NSW = 1;
  pass1::NP = park;
  run_case_at(in, Label::PREPOSITION);
  EXPECT_EQ(A(in)[OBJ], park);
  EXPECT_EQ(A(garden)[LMOD], trees);
  EXPECT_EQ(A(trees)[MODL], garden);
  EXPECT_EQ(A(today)[B28], 0);
}

// ---- adverbs ---------------------------------------------------------------------

// VERY NOT GOOD at the sentence start: the NOT before the adjective sends
// VERY to the tests of the word before it, which find no head; VERY waits.
TEST(Pass1Adverbs, ANotBeforeTheAdjectiveLeavesTheAdverbWithoutHead) {
  kt::AaBuilder b;
  uint8_t very = b.word("VERY", 0x30, 0x30);
  b.word("NOT", 0x30, 0x31);
  uint8_t good = b.word("GOOD", 0x20, 0x20);
  b.word(".", 0xCC);
  b.finish();
  clear_slots();
  run_case_at(very, Label::ADVERB);
  EXPECT_EQ(A(very)[LMOD], 0);
  EXPECT_EQ(A(good)[MODL], 0);
  EXPECT_EQ(pass1::ADV.sw, 1);
  EXPECT_EQ(pass1::ADV.wd, very);
}

// HE CAN NOT GO.
TEST(Pass1Adverbs, NotAfterAModalFoldsIntoIt) {
  kt::AaBuilder b;
  noun(b, "HE");
  uint8_t can = b.word("CAN", 0x08, 0x08);
  uint8_t no = b.word("NOT", 0x30, 0x31);
  b.word("GO", 0x48, 0x48);
  b.word(".", 0xCC);
  b.finish();
  epass1();
  EXPECT_EQ(A(can)[B50] & B50_NEG, B50_NEG);
  EXPECT_EQ(A(no)[B50] & B50_FOLDED, B50_FOLDED);
  EXPECT_EQ(A(no)[ADVVERB], can);
}

// MORE THAN 5: the THAN routine makes THAN an adverb that MORE modifies;
// THAN is not made comparative.
TEST(Pass1Adverbs, ThanAfterMoreIsNotMadeComparative) {
  {
    kt::AaBuilder b;
    uint8_t more = b.word("MORE", 0x30, 0x32);
    uint8_t than = b.word("THAN", 0x6C, 0x6C);
    uint8_t five = b.word("5", 0xA0, 0x1E);
    b.word(".", 0xCC);
    b.finish();
    epass1();
    EXPECT_EQ(A(than)[POS], 0x30);
    EXPECT_EQ(A(than)[LMOD], five);
    EXPECT_EQ(A(more)[LMOD], than);
    EXPECT_EQ(A(than)[BPQ], 0x6C);
    EXPECT_EQ(A(than)[B4] & 0x08, 0);
    EXPECT_EQ(A(more)[B50] & B50_FOLDED, 0);
  }
}

// IT IS <word> GOOD: the comparison word before an adjective.
TEST(Pass1Adverbs, ComparisonWordsMarkTheirAdjective) {
  struct Row {
    const char* text;
    uint8_t bpq, adj_bpq, adj_b4, b165;
    bool folded;
  } rows[] = {
      {"MORE", 0x32, 0x21, 0x08, 0x00, true},
      {"MOST", 0x30, 0x22, 0x04, 0x00, true},
      {"LESS", 0x30, 0x20, 0x00, 0x08, false},
      {"LEAST", 0x30, 0x20, 0x00, 0x04, false},
      {"VERY", 0x30, 0x20, 0x00, 0x00, false},
  };
  for (const Row& r : rows) {
    kt::AaBuilder b;
    noun(b, "IT");
    b.word("IS", 0x40, 0x04);
    uint8_t adv = b.word(r.text, 0x30, r.bpq);
    uint8_t good = b.word("GOOD", 0x20, 0x20);
    b.word(".", 0xCC);
    b.finish();
    epass1();
    EXPECT_EQ(A(adv)[LMOD], good) << r.text;
    EXPECT_EQ(A(good)[BPQ], r.adj_bpq) << r.text;
    EXPECT_EQ(A(good)[B4] & 0x0C, r.adj_b4) << r.text;
    EXPECT_EQ(A(good)[B165], r.b165) << r.text;
    EXPECT_EQ((A(adv)[B50] & B50_FOLDED) != 0, r.folded) << r.text;
  }
}

// HERE NOW: neither has a head; NOW waits in ADV, then HERE takes ADV and
// NOW moves to AV2. An adverb already linked is passed over.
TEST(Pass1Adverbs, AdverbsWithoutAHeadWaitInAdvAndAv2) {
  {
    kt::AaBuilder b;
    uint8_t here = b.word("HERE", 0x30, 0x30);
    uint8_t now = b.word("NOW", 0x30, 0x30);
    b.word(".", 0xCC);
    b.finish();
    A(here)[B152] = A(now)[B152] = 0x80;  // no semantics: they wait
    epass1();
    EXPECT_EQ(pass1::ADV.sw, 1);
    EXPECT_EQ(pass1::ADV.wd, here);
    EXPECT_EQ(pass1::AV2.sw, 1);
    EXPECT_EQ(pass1::AV2.wd, now);
  }
  for (unsigned byte : {B16, B23}) {
    kt::AaBuilder b;
    uint8_t now = b.word("NOW", 0x30, 0x30);
    uint8_t stop = b.word(".", 0xCC);
    b.finish();
    A(now)[byte] = stop;
    epass1();
    EXPECT_EQ(pass1::ADV.sw, 0) << byte;
    EXPECT_EQ(A(now)[B12] & B12_CADV, B12_CADV) << byte;
  }
}

// ---- separators -------------------------------------------------------------------

TEST(Pass1Separators, CoordinatorIsFlaggedForPass2UnlessItHas0x40) {
  for (uint8_t b40 : {uint8_t{0}, uint8_t{0x40}}) {
    kt::AaBuilder b;
    noun(b, "CATS", B4_PLURAL);
    uint8_t a = b.word("AND", 0x64, 0x64);
    noun(b, "DOGS", B4_PLURAL);
    b.word(".", 0xCC);
    b.finish();
    A(a)[B40] = b40;
    epass1();
    EXPECT_EQ(A(a)[B40], b40 ? 0x40 : 0x80) << int(b40);
  }
}

TEST(Pass1Separators, CatsAndDogsAsARealSentence) {
  kt::RealSentence s("pass1-cases-and", {.stem = STEMS});
  ASSERT_TRUE(s.ok()) << s.error();
  ASSERT_EQ(s.read("Cats and dogs."), 1);
  s.run_to('1');
  ASSERT_EQ(EOS, 4);
  EXPECT_EQ(A(2)[B40] & 0x80, 0x80);
}

// AND with an infinitive pending: an infinitive after AND shares nothing;
// any other word keeps the pending one in IN2 across the coordination.
// The list state: a comma after a pending noun sets LISTSW with the noun in
// LISTWD; a later word on the left reads it.
// FOR , AND AGAINST , THE PLAN: FOR shares PLAN with AGAINST.
TEST(Pass1Separators, AListNounIsSharedByThePrepositionsBeforeIt) {
  kt::AaBuilder b;
  b.word("WE", 0x70, 0x70);
  b.word("ARE", 0x40, 0x40);
  uint8_t for_ = b.word("FOR", 0x50, 0x50);
  b.word(",", 0x60, 0x60);
  b.word("AND", 0x64, 0x64);
  uint8_t against = b.word("AGAINST", 0x50, 0x50);
  b.word(",", 0x60, 0x60);
  b.word("THE", 0x3C, 0x3D);
  uint8_t plan = noun(b, "PLAN");
  b.word(".", 0xCC);
  b.finish();
  epass1();
  EXPECT_EQ(A(for_)[OBJ], plan);
  EXPECT_EQ(A(against)[OBJ], plan);
  EXPECT_EQ(A(for_)[B47], against);
  EXPECT_EQ(A(against)[B48], for_);
  EXPECT_EQ(pass1::LISTSW, 0);
}

// PEARS , TOO , APPLES GROW: TOO between two commas goes to the list noun
// APPLES that the comma after it left in LISTWD.
TEST(Pass1Separators, AnAdverbBetweenCommasTakesTheListNoun) {
  for (bool list : {true, false}) {
    kt::AaBuilder b;
    noun(b, "PEARS", B4_PLURAL);
    b.word(",", 0x60, 0x60);
    uint8_t too = b.word("TOO", 0x30, 0x30);
    A(too)[B131] = 0x80;
    b.word(",", 0x60, 0x60);
    uint8_t apples = list ? noun(b, "APPLES", B4_PLURAL) : b.word("QUICKLY", 0x30, 0x30);
    b.word("GROW", 0x04, 0x04);
    b.word(".", 0xCC);
    b.finish();
    A(apples)[B131] = 0;
    epass1();
    EXPECT_EQ(A(too)[B23], list ? apples : 0) << list;
  }
}

// BOOKS , HOWEVER , WRITTEN IN 1990 ...: the comma before the participle
// clause sets CLCOMSW and loses its coordination mark; the next comma on
// the left only clears CLCOMSW and gets no mark either.
TEST(Pass1Separators, ACommaBeforeAParticipleClauseSetsClcomsw) {
  for (bool participle : {true, false}) {
    kt::AaBuilder b;
    noun(b, "BOOKS", B4_PLURAL);
    uint8_t left = b.word(",", 0x60, 0x60);
    b.word("HOWEVER", 0x30, 0x30);
    uint8_t right = b.word(",", 0x60, 0x60);
    if (participle)
      b.word("WRITTEN", 0x38, 0x38);
    else
      noun(b, "TALES", B4_PLURAL);
    b.word("SELL", 0x04, 0x04);
    b.word(".", 0xCC);
    b.finish();
    epass1();
    EXPECT_EQ(A(right)[B40] & 0x80, participle ? 0 : 0x80) << participle;
    EXPECT_EQ(A(left)[B40] & 0x80, participle ? 0 : 0x80) << participle;
    EXPECT_EQ(pass1::CLCOMSW, 0) << participle;
  }
}

TEST(Pass1Separators, InfinitiveAcrossAnd) {
  for (bool inf_after : {true, false}) {
    kt::AaBuilder b;
    uint8_t a = b.word("AND", 0x64, 0x64);
    inf_after ? b.word("SEE", 0x48, 0x48) : noun(b, "DOGS", B4_PLURAL);
    uint8_t go = b.word("GO", 0x48, 0x48);
    b.word(".", 0xCC);
    b.finish();
    clear_slots();
    pass1::INF = Slot{1, go};
    run_case_at(a, Label::SEPARATOR);
    EXPECT_EQ(pass1::IN2.sw, inf_after ? 0 : 1) << inf_after;
    if (!inf_after) {
      EXPECT_EQ(pass1::IN2.wd, go);
    }
    EXPECT_EQ(pass1::INF.wd, go) << inf_after;
  }
}

// 5 OR SO: SO and OR are passed over as one; after a noun SO is a
// coordinator.
TEST(Pass1Separators, SoAfterANumberAndOrIsPassedOver) {
  for (bool number : {true, false}) {
    kt::AaBuilder b;
    number ? b.word("5", 0xA0, 0x1E) : noun(b, "TIME");
    uint8_t orw = b.word("OR", 0x68, 0x68);
    uint8_t so = b.word("SO", 0x68, 0x68);
    b.word(".", 0xCC);
    b.finish();
    epass1();
    EXPECT_EQ(A(so)[B40], number ? 0 : 0x80) << number;
    EXPECT_EQ(A(orw)[B40], number ? 0 : 0x80) << number;
  }
}

// "HOUSE": the closing mark opens the quotation, the noun is put aside in
// NO2, the opening mark restores it as the pending noun.
TEST(Pass1Separators, QuotationMarksRestoreTheQuotedNoun) {
  kt::AaBuilder b;
  b.word("\"", 0xC8, 0xC8);
  uint8_t house = noun(b, "HOUSE", 0x21);
  b.word("\"", 0xC8, 0xC8);
  b.word(".", 0xCC);
  b.finish();
  epass1();
  EXPECT_EQ(pass1::QUOTSW, 0);
  EXPECT_EQ(pass1::NSW, 1);
  EXPECT_EQ(pass1::NP, house);
}

// IN WHICH: WHICH becomes the pending noun and IN's object; WHICH ... IN:
// the waiting IN takes WHICH. Both make WHICH the relative word.
TEST(Pass1Separators, RelativeAndPreposition) {
  {
    kt::AaBuilder b;
    uint8_t in = b.word("IN", 0x50, 0x50);
    uint8_t which = b.word("WHICH", 0x7C, 0x7C);
    b.word(".", 0xCC);
    b.finish();
    epass1();
    EXPECT_EQ(A(in)[OBJ], which);
    EXPECT_EQ(A(which)[B28], in);
    EXPECT_EQ(A(which)[B12] & (B12_CN | B12_CSF), B12_CN | B12_CSF);
    EXPECT_EQ(RPROWP, which);
  }
  {
    kt::AaBuilder b;
    uint8_t which = b.word("WHICH", 0x7C, 0x7C);
    uint8_t in = b.word("IN", 0x50, 0x50);
    b.word(".", 0xCC);
    b.finish();
    epass1();
    EXPECT_EQ(A(in)[OBJ], which);
    EXPECT_EQ(pass1::PRE.sw, 0);
    EXPECT_EQ(RPROWP, which);
  }
}

TEST(Pass1Separators, FormatMarkerResetsTheSlots) {
  kt::AaBuilder b;
  uint8_t mark = b.word("$$PP", 0xE4, 0xE4);
  uint8_t w = noun(b, "HOUSE");
  b.word(".", 0xCC);
  b.finish();
  clear_slots();
  for (Slot* s : {&pass1::ADJ, &pass1::ADV, &pass1::AV2, &pass1::NO2, &pass1::PAP, &pass1::PRP,
                  &pass1::VRB, &pass1::INF, &pass1::PON})
    *s = Slot{1, w};
  pass1::NSW = 1;
  pass1::NP = w;
  run_case_at(mark, Label::SEPARATOR);
  for (Slot* s : {&pass1::ADJ, &pass1::ADV, &pass1::AV2, &pass1::NO2, &pass1::PAP, &pass1::PRP,
                  &pass1::VRB, &pass1::INF, &pass1::PON})
    EXPECT_EQ(s->sw, 0);
  EXPECT_EQ(pass1::NSW, 0);
}

// ---- numbers --------------------------------------------------------------------

// ROOM 5: the number is ROOM's apposition.
TEST(Pass1Numbers, NumberAfterANounIsItsApposition) {
  kt::AaBuilder b;
  uint8_t room = noun(b, "ROOM");
  uint8_t five = b.word("5", 0xA0, 0x1E);
  b.word(".", 0xCC);
  b.finish();
  epass1();
  EXPECT_EQ(A(five)[APGV], room);
  EXPECT_EQ(A(room)[APP], five);
  EXPECT_EQ(A(five)[B34] & B34_APPOSITION, B34_APPOSITION);
  EXPECT_EQ(A(five)[B12] & B12_CN, B12_CN);
}

// 1. HOUSES: a list number resets the slots and stays unlinked.
TEST(Pass1Numbers, SentenceInitialListNumberResets) {
  kt::AaBuilder b;
  uint8_t one = b.word("1.", 0xA0, 0x1E);
  noun(b, "HOUSES", B4_PLURAL);
  b.word(".", 0xCC);
  b.finish();
  epass1();
  EXPECT_EQ(pass1::NSW, 0);
  EXPECT_EQ(A(one)[APGV], 0);
  EXPECT_EQ(A(one)[LMOD], 0);
  EXPECT_EQ(A(one)[B12], 0);
}

// 3 X 4 with the sign made: it is flagged for pass 2 and the slots reset.
TEST(Pass1Numbers, SignBetweenTwoNumbers) {
  kt::AaBuilder b;
  b.word("3", 0xA0, 0x13);
  uint8_t x = b.word("X", 0xEC, 0xEC);
  uint8_t four = b.word("4", 0xA0, 0x13);
  b.word(".", 0xCC);
  b.finish();
  clear_slots();
  pass1::NSW = 1;
  pass1::NP = four;
  run_case_at(x, Label::NUMBER);
  EXPECT_EQ(A(x)[B40] & 0x80, 0x80);
  EXPECT_EQ(pass1::NSW, 0);
}

TEST(Pass1Numbers, ToIsSteppedOverUnlessOfBpq0x6A) {
  for (uint8_t q : {uint8_t{0xA8}, uint8_t{0x6A}}) {
    kt::AaBuilder b;
    uint8_t to = b.word("TO", 0xA8, q);
    b.word("GO", 0x48, 0x48);
    b.word(".", 0xCC);
    b.finish();
    epass1();
    EXPECT_EQ(A(to)[B50] & B50_FOLDED, q == 0x6A ? 0 : B50_FOLDED) << int(q);
  }
}

// IN (X,) BOX ONE IS: after an initial preposition, ONE before a verb is an
// apposition of the noun only when a comma comes before the noun.
TEST(Pass1Numbers, OneAfterAnInitialPrepositionPhrase) {
  for (bool comma : {false, true}) {
    kt::AaBuilder b;
    b.word("IN", 0x50, 0x50);
    if (comma) {
      noun(b, "X");
      b.word(",", 0x60, 0x60);
    }
    uint8_t box = noun(b, "BOX");
    uint8_t one = b.word("ONE", 0xA0, 0x1E);
    b.word("IS", 0x40, 0x04);
    b.word(".", 0xCC);
    b.finish();
    clear_slots();
    run_case_at(one, Label::NUMBER);
    EXPECT_EQ(A(one)[B12] & B12_CN, B12_CN) << comma;
    EXPECT_EQ(A(one)[APGV], comma ? box : 0) << comma;
  }
}

}  // namespace
