// Pass 2a: verb, adverb and preposition conjuncts on hand-made sentences,
// with CW, WA, WB and the switches set as epass2 leaves them.
#include <gtest/gtest.h>

#include <string>

#include "aa_builder.h"
#include "dictionary/sget.h"
#include "english/epass1.h"
#include "english/epass2_int.h"
#include "globals.h"
#include "step_path.h"

namespace {

uint8_t word(kt::AaBuilder& b, const char* text, uint8_t pos, uint8_t bpq = 0, uint8_t use = 0) {
  uint8_t w = b.word(text, pos, bpq);
  A(w)[B12] = use;
  return w;
}

// Runs epass2a with the coordinator and the two conjuncts; the switches as
// epass2 clears them at every stop.
void run(uint8_t cw, uint8_t wa, uint8_t wb) {
  pass2::reset_state();
  pass1::ADJ.sw = 0;
  CW = cw;
  WA = wa;
  WB = wb;
  A(cw)[B40] |= B40_PASS2_PENDING;
  epass2a();
}

// HE SANG [,] AND DANCED .
struct SangAndDanced {
  uint8_t sang, conj, danced;
  explicit SangAndDanced(kt::AaBuilder& b, bool comma_before = false) {
    word(b, "HE", 0x24, 0x24, B12_CN);
    sang = word(b, "SANG", 0x04, 0x04, B12_CVB);
    if (comma_before) word(b, ",", 0x60, 0x60);
    conj = word(b, "AND", 0x64, 0x64);
    danced = word(b, "DANCED", 0x04, 0x04, B12_CVB);
    word(b, ".", 0xCC, 0xCC);
    b.finish();
  }
};

TEST(Pass2aVerbs, HeSangAndDancedLinksTheVerbs) {
  kt::AaBuilder b;
  SangAndDanced s(b);
  kt::StepPath::start("EPASS2A", pass2::pass2a_label_name);
  run(s.conj, s.danced, 0);
  kt::StepPath::stop();
  EXPECT_TRUE(kt::StepPath::passes("ENTRY P1 P20 V1 V2 V3 V6 RET")) << kt::StepPath::text();
  EXPECT_EQ(A(s.sang)[B47], s.danced);
  EXPECT_EQ(A(s.danced)[B48], s.sang);
  EXPECT_EQ(A(s.conj)[B40], B40_PASS2_PENDING);  // a linked coordinator keeps its flag
  EXPECT_EQ(pass2::CONT2SW, 0);
}

// IS OPENED AND CLOSED: the second participle takes the first one's form.
struct OpenedAndClosed {
  uint8_t is, opened, conj, closed;
  explicit OpenedAndClosed(kt::AaBuilder& b) {
    word(b, "IT", 0x24, 0x24, B12_CN);
    is = word(b, "IS", 0x40, 0x04);
    opened = word(b, "OPENED", 0x04, 0x38, B12_CVB);
    conj = word(b, "AND", 0x64, 0x64);
    closed = word(b, "CLOSED", 0x38, 0x38);
    word(b, ".", 0xCC, 0xCC);
    b.finish();
    A(is)[B50] = B50_FOLDED;
    A(opened)[B2] = 0x20;
    A(opened)[B3] = B3_PR | B3_PSV;
    A(opened)[B4] = B4_SINGULAR;
  }
};

TEST(Pass2aParticiples, IsOpenedAndClosedCopiesTheVerbForm) {
  for (bool verblink : {false, true}) {
    kt::AaBuilder b;
    OpenedAndClosed s(b);
    pass2::reset_state();
    CW = s.conj;
    WA = s.closed;
    WB = verblink ? s.opened : 0;
    pass2::VERBLINKSW = verblink;
    kt::StepPath::start("EPASS2A", pass2::pass2a_label_name);
    epass2a();
    kt::StepPath::stop();
    EXPECT_TRUE(kt::StepPath::passes("V61 V62 RET")) << kt::StepPath::text();
    for (unsigned n : {B1, B2, B3, B4, B12}) EXPECT_EQ(A(s.closed)[n], A(s.opened)[n]) << "B" << n;
    EXPECT_EQ(A(s.closed)[B48], verblink ? 0 : s.opened);  // VERBLINKSW copies without linking
    EXPECT_EQ(A(s.opened)[B47], verblink ? 0 : s.closed);
  }
}

TEST(Pass2aParticiples, CommaPairWithOnlyTheLeftObjectIsGivenUp) {
  kt::AaBuilder b;
  uint8_t man = word(b, "MAN", 0x10, 0x10, B12_CN);
  uint8_t painted = word(b, "PAINTED", 0x38, 0x38, B12_CPART);
  uint8_t wall = word(b, "WALL", 0x10, 0x10, B12_CN);
  uint8_t comma = word(b, ",", 0x60, 0x60);
  uint8_t cleaned = word(b, "CLEANED", 0x38, 0x38, B12_CPART);
  uint8_t conj = word(b, "AND", 0x64, 0x64);
  uint8_t fixed = word(b, "FIXED", 0x38, 0x38, B12_CPART);
  word(b, ".", 0xCC, 0xCC);
  b.finish();
  set_link(painted, OBJ, wall);
  set_link(painted, RMOD, man);
  set_link(cleaned, RMOD, man);
  A(cleaned)[B47] = fixed;
  (void)conj;
  run(comma, cleaned, 0);
  EXPECT_EQ(A(comma)[B40] & B40_PASS2_PENDING, 0);
  EXPECT_EQ(A(painted)[B47], 0);
  EXPECT_EQ(A(cleaned)[B48], 0);
  EXPECT_EQ(A(cleaned)[RMOD], man);  // untouched
}

TEST(Pass2aModals, CanAndWillGoBothGovernTheInfinitive) {
  kt::AaBuilder b;
  word(b, "WE", 0x24, 0x24, B12_CN);
  uint8_t can = word(b, "CAN", 0x08, 0x08);
  uint8_t conj = word(b, "AND", 0x64, 0x64);
  uint8_t will = word(b, "WILL", 0x08, 0x08, B12_CVB);
  uint8_t go = word(b, "GO", 0x04, 0x48, B12_CVB);
  word(b, ".", 0xCC, 0xCC);
  b.finish();
  A(can)[B51] = B51_PART_START;  // the left walk does not see CAN as a verb
  A(can)[B50] = B50_FOLDED;
  set_link(will, INF, go);
  run(conj, will, 0);
  EXPECT_EQ(A(can)[INF], go);
  EXPECT_EQ(A(will)[INF], go);  // the second modal keeps it
  EXPECT_EQ(A(can)[B12] & B12_CVB, B12_CVB);
  EXPECT_EQ(A(can)[B50] & B50_FOLDED, 0);
  EXPECT_EQ(A(go)[POS], 0x48);
  EXPECT_EQ(A(go)[B12] & B12_CVB, 0);
  EXPECT_EQ(A(can)[B47], will);
  EXPECT_EQ(A(will)[B48], can);
}

// HE NEED AND CAN GO: the left walk takes NEED, a word of verb use whose
// class (BPQ 0x08) is the modal's, and NEED becomes a modal beside CAN.
TEST(Pass2aModals, NeedAndCanGoLinksTheTwoVerbs) {
  kt::AaBuilder b;
  word(b, "HE", 0x24, 0x24, B12_CN);
  uint8_t need = word(b, "NEED", 0x04, 0x08, B12_CVB);
  uint8_t conj = word(b, "AND", 0x64, 0x64);
  uint8_t can = word(b, "CAN", 0x08, 0x08, B12_CVB);
  uint8_t go = word(b, "GO", 0x48, 0x48);
  word(b, ".", 0xCC, 0xCC);
  b.finish();
  set_link(can, INF, go);
  kt::StepPath::start("EPASS2A", pass2::pass2a_label_name);
  run(conj, can, 0);
  kt::StepPath::stop();
  EXPECT_TRUE(kt::StepPath::passes("V2 V3 V6 RET")) << kt::StepPath::text();
  EXPECT_EQ(A(need)[B47], can);
  EXPECT_EQ(A(can)[B48], need);
  EXPECT_EQ(A(need)[POS], 0x08);
  EXPECT_EQ(A(conj)[B40], B40_PASS2_PENDING);  // the coordinator is not given up
}

// HE WANTS TO SWIM AND RUN: RUN joins SWIM and takes WANTS as its governor.
TEST(Pass2aInfinitives, SecondInfinitiveSharesTheGoverningVerb) {
  kt::AaBuilder b;
  word(b, "HE", 0x24, 0x24, B12_CN);
  uint8_t wants = word(b, "WANTS", 0x04, 0x04, B12_CVB);
  word(b, "TO", 0xA8, 0xA8);
  uint8_t swim = word(b, "SWIM", 0x48, 0x48, B12_CVB);
  uint8_t conj = word(b, "AND", 0x64, 0x64);
  uint8_t run_ = word(b, "RUN", 0x48, 0x48);
  word(b, ".", 0xCC, 0xCC);
  b.finish();
  set_link(wants, INF, swim);
  kt::StepPath::start("EPASS2A", pass2::pass2a_label_name);
  run(conj, run_, 0);
  kt::StepPath::stop();
  EXPECT_TRUE(kt::StepPath::passes("V20 V22 V22W V23 V24 V26 V27 V25 RET")) << kt::StepPath::text();
  EXPECT_EQ(A(swim)[B47], run_);
  EXPECT_EQ(A(run_)[B48], swim);
  EXPECT_EQ(A(wants)[INF], run_);
  EXPECT_EQ(A(run_)[INFGV], wants);
  EXPECT_EQ(A(swim)[INFGV], wants);
  EXPECT_EQ(A(run_)[B12], B12_CVB);
}

// BROKEN AND SHINING CUPS: an -ING form after a participle modifier asks
// epass2 for the adjective linking.
TEST(Pass2aIng, IngAfterAParticipleModifierAsksForTheAdjectiveLinking) {
  kt::AaBuilder b;
  uint8_t broken = word(b, "BROKEN", 0x38, 0x38, B12_CPART);
  uint8_t conj = word(b, "AND", 0x64, 0x64);
  uint8_t shining = word(b, "SHINING", 0x4C, 0x4C, B12_CPART);
  word(b, "CUPS", 0x10, 0x10, B12_CN);
  word(b, ".", 0xCC, 0xCC);
  b.finish();
  run(conj, shining, broken);
  EXPECT_EQ(pass1::ADJ.sw, 1);
  EXPECT_EQ(pass2::CONT2SW, 0);
  EXPECT_EQ(A(broken)[B47], 0);
  EXPECT_EQ(A(conj)[B40] & B40_PASS2_PENDING, B40_PASS2_PENDING);
}

// WB TURNED, an adverb between it and the coordinator, CLOSED THE DOOR.
TEST(Pass2aVerbs, ObjectIsSharedOnlyAcrossCommasAndParticles) {
  struct Row {
    const char* adverb;
    uint8_t b54;
    bool shared;
  } rows[] = {
      {"ON", 0, true},
      {"OFF", 0, true},
      {"UP", B54_SETADV, true},
      {"QUICKLY", 0, false},
  };
  for (const Row& r : rows) {
    kt::AaBuilder b;
    word(b, "HE", 0x24, 0x24, B12_CN);
    uint8_t turned = word(b, "TURNED", 0x04, 0x04, B12_CVB);
    uint8_t adv = word(b, r.adverb, 0x30, 0x30, B12_CADV);
    uint8_t conj = word(b, "AND", 0x64, 0x64);
    uint8_t closed = word(b, "CLOSED", 0x04, 0x04, B12_CVB);
    word(b, "THE", 0x3C, 0x3C);
    uint8_t door = word(b, "DOOR", 0x10, 0x10, B12_CN);
    word(b, ".", 0xCC, 0xCC);
    b.finish();
    A(adv)[B54] = r.b54;
    set_link(closed, OBJ, door);
    run(conj, closed, 0);
    EXPECT_EQ(A(turned)[B47], closed) << r.adverb;
    EXPECT_EQ(A(turned)[OBJ], r.shared ? door : 0) << r.adverb;
    EXPECT_EQ(A(door)[B28], r.shared ? turned : closed) << r.adverb;
  }
}

TEST(Pass2aVerbs, NotOfTheLeftVerbGoesToTheRightOne) {
  for (bool comma_before : {false, true}) {
    kt::AaBuilder b;
    SangAndDanced s(b, comma_before);
    A(s.sang)[B50] = B50_NEG;
    run(s.conj, s.danced, s.sang);
    EXPECT_EQ(A(s.sang)[B47], s.danced);
    EXPECT_EQ(A(s.danced)[B50] & B50_NEG, comma_before ? 0 : B50_NEG);
  }
}

// -ING conjuncts that pass 1 read as nouns go back to epass2 as nouns.
TEST(Pass2aIng, NounIngConjunctsComeBackWithCont2sw) {
  kt::AaBuilder b;
  word(b, "HE", 0x24, 0x24, B12_CN);
  uint8_t likes = word(b, "LIKES", 0x04, 0x04, B12_CVB);
  uint8_t running = word(b, "RUNNING", 0x4C, 0x4C, B12_CN);
  uint8_t conj = word(b, "AND", 0x64, 0x64);
  uint8_t swimming = word(b, "SWIMMING", 0x4C, 0x4C, B12_CN);
  uint8_t conj2 = word(b, "AND", 0x64, 0x64);
  uint8_t diving = word(b, "DIVING", 0x4C, 0x4C, B12_CN);
  word(b, ".", 0xCC, 0xCC);
  b.finish();
  (void)conj2;
  set_link(likes, OBJ, running);
  A(swimming)[B47] = diving;
  A(diving)[B48] = swimming;
  run(conj, swimming, running);
  EXPECT_EQ(pass2::CONT2SW, 1);
  EXPECT_EQ(A(running)[B47], swimming);
  EXPECT_EQ(A(swimming)[B48], running);
  for (uint8_t w : {swimming, diving}) {
    EXPECT_EQ(A(w)[B132] & 0x10, 0x10) << int(w);
    EXPECT_EQ(A(w)[B12], B12_CN) << int(w);
    EXPECT_EQ(A(w)[B28], likes) << int(w);  // the verb's object link is shared
  }
  EXPECT_EQ(A(likes)[OBJ], diving);
  EXPECT_EQ(pass2::INGSW, 0);
}

// Two adverbs whose verbs differ in BPQ: the left verb is an auxiliary.
TEST(Pass2aAdverbs, AuxiliaryOfBpq9GivesTheRightVerbItsFuture) {
  kt::AaBuilder b;
  word(b, "HE", 0x24, 0x24, B12_CN);
  uint8_t will = word(b, "WILL", 0x04, 0x09, B12_CVB);
  uint8_t soon = word(b, "SOON", 0x30, 0x30, B12_CADV);
  uint8_t conj = word(b, "AND", 0x64, 0x64);
  uint8_t surely = word(b, "SURELY", 0x30, 0x30, B12_CADV);
  uint8_t go = word(b, "GO", 0x48, 0x48, B12_CVB);
  word(b, ".", 0xCC, 0xCC);
  b.finish();
  A(will)[B2] = 0x20;
  A(will)[B3] = B3_PR;
  A(will)[B4] = B4_SINGULAR;
  set_link(soon, ADVVERB, will);
  set_link(surely, ADVVERB, go);
  run(conj, surely, soon);
  EXPECT_EQ(A(go)[B3] & B3_FUT, B3_FUT);
  EXPECT_EQ(A(go)[B3] & B3_PR, B3_PR);
  EXPECT_EQ(A(go)[POS], 0x04);
  EXPECT_EQ(A(go)[B2], 0x20);
  EXPECT_EQ(A(go)[B4], B4_SINGULAR);
  EXPECT_EQ(A(go)[B12], B12_CVB);
  EXPECT_EQ(A(will)[POS], 0x08);
  EXPECT_EQ(A(will)[B12], 0);
  EXPECT_EQ(A(will)[B50] & B50_FOLDED, B50_FOLDED);
  EXPECT_EQ(A(soon)[B47], surely);
  EXPECT_EQ(A(soon)[ADVVERB], go);  // both adverbs now modify GO
  EXPECT_EQ(A(go)[VERBADV], soon);
  EXPECT_EQ(A(will)[VERBADV], 0);
}

// IN THE HOUSE , ALSO ON THE ROOF: a comma before a preposition.
TEST(Pass2aPrepositions, CommaBeforeALonePrepositionIsGivenUpUnlessAnAdverbLeadsIt) {
  for (bool adverb : {true, false}) {
    kt::AaBuilder b;
    uint8_t in = word(b, "IN", 0x50, 0x50);
    uint8_t house = word(b, "HOUSE", 0x10, 0x10, B12_CN);
    uint8_t comma = word(b, ",", 0x60, 0x60);
    if (adverb) word(b, "ALSO", 0x30, 0x31, B12_CADV);
    uint8_t on = word(b, "ON", 0x50, 0x50);
    uint8_t roof = word(b, "ROOF", 0x10, 0x10, B12_CN);
    word(b, ".", 0xCC, 0xCC);
    b.finish();
    set_link(in, OBJ, house);
    set_link(on, OBJ, roof);
    run(comma, on, house);
    EXPECT_EQ(A(comma)[B40] & B40_PASS2_PENDING, adverb ? B40_PASS2_PENDING : 0) << adverb;
    EXPECT_EQ(A(in)[B47], adverb ? on : 0) << adverb;
    EXPECT_EQ(A(on)[B48], adverb ? in : 0) << adverb;
  }
}

// ON X ON Y AND ON Z: the walk meets two ONs; the second met is taken at once,
// unless the first met has an object of the right one's kind.
TEST(Pass2aPrepositions, SecondPrepositionWithTheSameTextIsTakenAtOnce) {
  for (bool first_met_has_object : {false, true}) {
    kt::AaBuilder b;
    uint8_t on1 = word(b, "ON", 0x50, 0x50);
    uint8_t x = word(b, "TABLES", 0x10, 0x10, B12_CN);
    uint8_t on2 = word(b, "ON", 0x50, 0x50);
    uint8_t y = word(b, "TOP", 0x10, 0x10, B12_CN);
    uint8_t conj = word(b, "AND", 0x64, 0x64);
    uint8_t on3 = word(b, "ON", 0x50, 0x50);
    uint8_t z = word(b, "CHAIRS", 0x10, 0x10, B12_CN);
    word(b, ".", 0xCC, 0xCC);
    b.finish();
    set_link(on1, OBJ, x);
    if (first_met_has_object) set_link(on2, OBJ, y);
    set_link(on3, OBJ, z);
    run(conj, on3, y);
    const uint8_t left = first_met_has_object ? on2 : on1;
    EXPECT_EQ(A(on3)[B48], left) << first_met_has_object;
    EXPECT_EQ(A(left)[B47], on3) << first_met_has_object;
    EXPECT_EQ(pass2::SAMEPREPSW, 0);
  }
}

// A folded word at the end: the forward step stops at the end pseudo-word
// and nothing past it is written.
TEST(Pass2aSoundness, FoldedRightConjunctAtTheEndStaysInsideTheSentence) {
  kt::AaBuilder b;
  word(b, "HE", 0x24, 0x24, B12_CN);
  word(b, "SANG", 0x04, 0x04, B12_CVB);
  uint8_t conj = word(b, "AND", 0x64, 0x64);
  uint8_t neg = word(b, "NOT", 0x30, 0x30, B12_CADV);
  uint8_t stop = word(b, ".", 0xCC, 0xCC);
  b.finish();
  A(neg)[B50] = B50_FOLDED;
  A(stop)[B12] = B12_CADV;
  const AA beyond = A(stop + 2);
  run(conj, neg, 0);
  EXPECT_EQ(A(conj)[B40] & B40_PASS2_PENDING, 0);
  EXPECT_EQ(A(stop + 1)[B47], 0);
  EXPECT_EQ(A(stop + 1)[B48], 0);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(A(stop + 2).b), AA_BYTES),
            std::string(reinterpret_cast<const char*>(beyond.b), AA_BYTES));
}

}  // namespace
