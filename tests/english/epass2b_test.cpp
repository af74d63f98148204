// Pass 2b: the left-conjunct search, the checks before linking, the object
// analysis and the sharing of links, on hand-made sentences with the links
// that pass 1 leaves.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "aa_builder.h"
#include "dictionary/sget.h"
#include "english/epass2_int.h"
#include "globals.h"
#include "sem_codes.h"
#include "step_path.h"

namespace {

uint8_t word(kt::AaBuilder& b, const char* text, uint8_t pos, uint8_t bpq = 0, uint8_t b12 = 0) {
  uint8_t w = b.word(text, pos, bpq);
  A(w)[B12] = b12;
  return w;
}
uint8_t noun(kt::AaBuilder& b, const char* text, uint8_t b4 = B4_SINGULAR, uint8_t bpq = 0x10) {
  uint8_t w = word(b, text, 0x10, bpq, B12_CN);
  A(w)[B4] = b4;
  return w;
}
uint8_t det(kt::AaBuilder& b, const char* text, uint8_t pos = 0x3C) { return word(b, text, pos); }
uint8_t verb(kt::AaBuilder& b, const char* text, uint8_t b2 = 0x20) {
  uint8_t w = word(b, text, 0x04, 0x04, B12_CVB);
  A(w)[B2] = b2;
  return w;
}
uint8_t coord(kt::AaBuilder& b, const char* text = "AND") {
  uint8_t w = word(b, text, 0x64, 0x64);
  A(w)[B40] = B40_PASS2_PENDING;
  return w;
}
uint8_t stop(kt::AaBuilder& b) { return word(b, ".", 0xCC); }
// An article and its noun, linked as pass 1 links them; returns the noun.
uint8_t np(kt::AaBuilder& b, const char* article, const char* text, uint8_t b4 = B4_SINGULAR) {
  uint8_t a = det(b, article);
  uint8_t n = noun(b, text, b4);
  set_link(a, LMOD, n);
  return n;
}

// The search mode, as epass2 calls it.
void call2b(uint8_t cw, uint8_t wa, uint8_t wb, uint8_t wp = 0) {
  CW = cw;
  WA = wa;
  WB = wb;
  WP = wp;
  pass2::CALL2BSW = 1;
  epass2b();
}

void start_path() { kt::StepPath::start("epass2b", pass2::pass2b_label); }

// The record bytes of words 0 to EOS + 1.
std::vector<std::array<uint8_t, AA_BYTES>> snapshot() {
  std::vector<std::array<uint8_t, AA_BYTES>> s;
  for (unsigned w = 0; w <= EOS + 1u; ++w) {
    std::array<uint8_t, AA_BYTES> r{};
    for (unsigned n = 0; n < AA_BYTES; ++n) r[n] = A(w)[n];
    s.push_back(r);
  }
  return s;
}

TEST(Pass2bSearch, TheCatAndDogLinksTheNounsWithoutGovernor) {
  kt::AaBuilder b;
  uint8_t the = det(b, "THE");
  uint8_t cat = noun(b, "CAT");
  uint8_t and_ = coord(b);
  uint8_t dog = noun(b, "DOG");
  stop(b);
  b.finish();
  set_link(the, LMOD, cat);
  start_path();
  call2b(and_, dog, cat);
  kt::StepPath::stop();
  EXPECT_EQ(A(cat)[B47], dog);
  EXPECT_EQ(A(dog)[B48], cat);
  EXPECT_EQ(A(cat)[B48], 0);
  EXPECT_EQ(A(dog)[B47], 0);
  EXPECT_EQ(A(dog)[B28], 0);  // no governor to share
  EXPECT_EQ(pass2::CALL2BSW, 0);
  EXPECT_EQ(pass2::ING2BSW, 0);
  EXPECT_TRUE(kt::StepPath::passes("ENTRY S1 S3 S3b S4 S5 S8 S12 S13 C0 C1 C2 C8 C9 C9b C10 C11 "
                                   "LINKN E1 E2 D1 D4 D5 D7 D8 D9 D10 F-SHARE2 F3 F4 F-APGV "
                                   "F-ADV F-END RETURN"))
      << kt::StepPath::text();
}

TEST(Pass2bEntry, ModeSwitchChoosesTheFirstStepAndIsCleared) {
  struct Row {
    const char* name;
    uint8_t* mode;       // null: no mode
    bool already_linked;  // WA.B48 names WB before the call
    bool wb_apposition;   // WB has an apposition head
    const char* path;
  } rows[] = {
      {"no mode", nullptr, false, false, "ENTRY RETURN"},
      {"-ING conjuncts again", &pass2::ING2BSW, false, false, "ENTRY C1"},
      {"apposition sharing", &pass2::APGV2BSW, false, false, "ENTRY F-APGV"},
      {"search, WA linked already", &pass2::CALL2BSW, true, false, "ENTRY E1"},
      {"search, WA linked to an apposition", &pass2::CALL2BSW, true, true, "ENTRY D9"},
  };
  for (const Row& r : rows) {
    kt::AaBuilder b;
    uint8_t head = noun(b, "GUESTS", B4_PLURAL);
    uint8_t cat = noun(b, "CAT");
    uint8_t and_ = coord(b);
    uint8_t dog = noun(b, "DOG");
    stop(b);
    b.finish();
    if (r.already_linked) A(dog)[B48] = cat;
    if (r.wb_apposition) {
      A(head)[APP] = cat;
      A(cat)[APGV] = head;
    }
    auto before = snapshot();
    CW = and_;
    WA = dog;
    WB = 0;  // the search mode finds WB through WA.B48
    if (r.mode == nullptr) WB = cat;
    if (r.mode) *r.mode = 1;
    start_path();
    epass2b();
    kt::StepPath::stop();
    EXPECT_TRUE(kt::StepPath::passes(r.path)) << r.name << ": " << kt::StepPath::text();
    if (r.mode) {
      EXPECT_EQ(*r.mode, 0) << r.name;
    } else {
      EXPECT_EQ(kt::StepPath::text(), "ENTRY RETURN") << r.name;
      EXPECT_EQ(snapshot(), before) << r.name;
    }
    if (r.already_linked) {
      EXPECT_EQ(WB, cat) << r.name;
    }
  }
}

TEST(Pass2bChecks, IngRightConjunctAsksForThePassTwoTestUnlessTheyShareACategory) {
  struct Row {
    const char* name;
    uint8_t left_bpq;
    unsigned left_cat, right_cat;  // 0: no category bitmap
    bool ing2b;
  } rows[] = {
      {"two -ING forms", 0x4C, cat::HUMANS, cat::HUMANS, true},
      {"noun and -ING form without a category", 0x10, 0, 0, true},
      {"noun and -ING form sharing only THING", 0x10, cat::THING, cat::THING, true},
      {"noun and -ING form sharing a category", 0x10, cat::HUMANS, cat::HUMANS, false},
  };
  for (const Row& r : rows) {
    kt::AaBuilder b;
    uint8_t left = word(b, "SWIMMING", r.left_bpq == 0x4C ? 0x4C : 0x10, r.left_bpq, B12_CN);
    uint8_t and_ = coord(b);
    uint8_t right = word(b, "DANCING", 0x4C, 0x4C, B12_CN);
    verb(b, "IS");
    word(b, "FUN", 0x20);
    stop(b);
    b.finish();
    if (r.left_cat) Set_cat(left, r.left_cat);
    if (r.right_cat) Set_cat(right, r.right_cat);
    call2b(and_, right, left);
    EXPECT_EQ(pass2::ING2BSW, r.ing2b ? 1 : 0) << r.name;
    EXPECT_EQ(A(left)[B47], r.ing2b ? 0 : right) << r.name;
    EXPECT_EQ(A(right)[B48], r.ing2b ? 0 : left) << r.name;
  }
}

TEST(Pass2bSearch, BetweenTheseAndThoseGivesBetweenBothObjects) {
  kt::AaBuilder b;
  word(b, "HE", 0x70);
  verb(b, "STOOD");
  uint8_t between = word(b, "BETWEEN", 0x50, 0x50);
  uint8_t these = word(b, "THESE", 0x24, 0x24, B12_CN);
  A(these)[B4] = B4_PLURAL;
  uint8_t and_ = coord(b);
  uint8_t those = word(b, "THOSE", 0x24, 0x24, B12_CN);
  A(those)[B4] = B4_PLURAL;
  stop(b);
  b.finish();
  set_link(between, OBJ, these);
  call2b(and_, those, these);
  EXPECT_EQ(A(these)[B47], those);
  EXPECT_EQ(A(those)[B48], these);
  EXPECT_EQ(A(between)[OBJ], those);  // ends on the last conjunct
  EXPECT_EQ(A(these)[B28], between);
  EXPECT_EQ(A(those)[B28], between);
}

TEST(Pass2bSearch, CoordinationInsideAVerbObjectSharesTheVerb) {
  kt::AaBuilder b;
  word(b, "HE", 0x70);
  uint8_t saw = verb(b, "SAW");
  uint8_t cat = np(b, "THE", "CAT");
  uint8_t and_ = coord(b);
  uint8_t dog = np(b, "THE", "DOG");
  stop(b);
  b.finish();
  set_link(saw, OBJ, cat);
  start_path();
  call2b(and_, dog, cat);
  kt::StepPath::stop();
  EXPECT_EQ(A(cat)[B47], dog);
  EXPECT_EQ(A(dog)[B48], cat);
  EXPECT_EQ(A(saw)[OBJ], dog);
  EXPECT_EQ(A(cat)[B28], saw);
  EXPECT_EQ(A(dog)[B28], saw);
  EXPECT_TRUE(kt::StepPath::passes("LINKN E1 E2 E5 F-SHARE D1")) << kt::StepPath::text();
}

TEST(Pass2bSharing, PredicateNounGivesItsLinkingVerbTheRightConjunct) {
  kt::AaBuilder b;
  word(b, "HE", 0x70);
  uint8_t is = word(b, "IS", 0x40, 0x40, B12_CVB);
  A(is)[B2] = 0x20;
  uint8_t doctor = np(b, "A", "DOCTOR");
  uint8_t and_ = coord(b);
  uint8_t poet = np(b, "A", "POET");
  stop(b);
  b.finish();
  A(is)[PRDNADJ] = doctor;
  A(doctor)[LINKGVR] = is;
  call2b(and_, poet, doctor);
  EXPECT_EQ(A(doctor)[B47], poet);
  EXPECT_EQ(A(poet)[B48], doctor);
  EXPECT_EQ(A(is)[PRDNADJ], poet);
  EXPECT_EQ(A(poet)[LINKGVR], is);
  EXPECT_EQ(A(doctor)[LINKGVR], is);
}

// THE LETTER WAS SIGNED AND THE COPIES MADE ...: the participle that
// modifies the right conjunct takes it as semantic object.
TEST(Pass2bSearch, CoordinatedParticipleTakesTheModifiedNounAsSemanticObject) {
  kt::AaBuilder b;
  det(b, "THE");
  noun(b, "LETTER");
  word(b, "WAS", 0x40, 0x40);
  uint8_t signed_ = word(b, "SIGNED", 0x38, 0x38, B12_CVB);
  uint8_t and_ = coord(b);
  det(b, "THE");
  uint8_t copies = noun(b, "COPIES", B4_PLURAL);
  uint8_t made = word(b, "MADE", 0x38, 0x38, B12_CPART);
  stop(b);
  b.finish();
  set_link(made, RMOD, copies);
  start_path();
  call2b(and_, copies, signed_);
  kt::StepPath::stop();
  EXPECT_TRUE(kt::StepPath::passes("S1 S3 S22 S24 S24c RETURN")) << kt::StepPath::text();
  EXPECT_EQ(A(made)[SEMOBJ], copies);
  EXPECT_EQ(A(copies)[SEMGVR], made);
  EXPECT_EQ(A(made)[RMOD], 0);
  EXPECT_EQ(A(copies)[MODR], 0);
  EXPECT_EQ(A(signed_)[B51], B51_SSU);  // the word before the coordinator ends a clause
  EXPECT_EQ(A(and_)[B40], B40_UNIT_SEPARATOR);
  EXPECT_EQ(pass2::PTCP38SW, 1);
  EXPECT_EQ(WA, made);
  EXPECT_EQ(A(signed_)[B47], 0);
}

// The right conjunct modifies nothing and is followed by a preposition: the
// participle move looks at the preposition's object, and gives up without
// any change when there is none (it never goes on from word zero to the
// phrase AT HOMES BUILT at the sentence's start).
TEST(Pass2bSearch, ParticipleMoveThroughAPrepositionNeedsItsObject) {
  for (bool with_object : {false, true}) {
    kt::AaBuilder b;
    uint8_t at = word(b, "AT", 0x50, 0x50);
    uint8_t homes = noun(b, "HOMES", B4_PLURAL);
    uint8_t built = word(b, "BUILT", 0x38, 0x38, B12_CPART);
    det(b, "THE");
    noun(b, "FORM");
    uint8_t filled = word(b, "FILLED", 0x38, 0x38, B12_CVB);
    uint8_t and_ = coord(b);
    uint8_t copies = noun(b, "COPIES", B4_PLURAL);
    uint8_t in = word(b, "IN", 0x50, 0x50);
    uint8_t box = noun(b, "BOX");
    uint8_t sealed = word(b, "SEALED", 0x38, 0x38, B12_CPART);
    stop(b);
    b.finish();
    set_link(at, OBJ, homes);
    set_link(built, RMOD, homes);
    if (with_object) {
      set_link(in, OBJ, box);
      set_link(sealed, RMOD, box);
    }
    auto before = snapshot();
    call2b(and_, copies, filled);
    if (with_object) {
      EXPECT_EQ(A(sealed)[SEMOBJ], box);
      EXPECT_EQ(pass2::PTCP38SW, 1);
      EXPECT_EQ(A(filled)[B51], B51_SSU);
    } else {
      EXPECT_EQ(snapshot(), before);
      EXPECT_EQ(pass2::PTCP38SW, 0);
    }
  }
}

// 2 BOXES OF CATS AND NO DOGS: a right conjunct under NO is coordinated with
// the noun that the nearest number on the left modifies.
TEST(Pass2bChecks, RightConjunctUnderNoLinksToTheNounOfTheNearestNumber) {
  struct Row {
    const char* name;
    bool number_on_cats;  // CATS has a number of its own
    bool verb_between;    // a verb stands between the number and CATS
    bool to_boxes;
  } rows[] = {
      {"number before the preposition", false, false, true},
      {"the left candidate has its own number", true, false, false},
      {"a verb ends the walk", false, true, false},
  };
  for (const Row& r : rows) {
    kt::AaBuilder b;
    uint8_t two = word(b, "2", POS_NUM, POS_NUM);
    uint8_t boxes = noun(b, "BOXES", B4_PLURAL);
    uint8_t verb_or_of = r.verb_between ? verb(b, "HOLD", 0x04) : word(b, "OF", 0x50, 0x50);
    uint8_t three = r.number_on_cats ? word(b, "3", POS_NUM, POS_NUM) : 0;
    uint8_t cats = noun(b, "CATS", B4_PLURAL);
    uint8_t and_ = coord(b);
    uint8_t no = det(b, "NO", 0x28);
    uint8_t dogs = noun(b, "DOGS", B4_PLURAL);
    stop(b);
    b.finish();
    set_link(two, LMOD, boxes);
    if (!r.verb_between) set_link(verb_or_of, OBJ, cats);
    if (three) set_link(three, LMOD, cats);
    set_link(no, LMOD, dogs);
    call2b(and_, dogs, cats);
    uint8_t left = r.to_boxes ? boxes : cats;
    EXPECT_EQ(A(left)[B47], dogs) << r.name;
    EXPECT_EQ(A(dogs)[B48], left) << r.name;
    EXPECT_EQ(A(r.to_boxes ? cats : boxes)[B47], 0) << r.name;
  }
}

// THE BOOK ON THE TABLE AND THE LAMP ARE/IS ...: a verb after the right
// conjunct that does not agree with both moves the coordination out of the
// preposition's object.
TEST(Pass2bObjects, VerbAfterTheRightConjunctDecidesWhereTheCoordinationLies) {
  struct Row {
    const char* name;
    uint8_t verb_b2;
    bool moved;
  } rows[] = {
      {"plural verb: BOOK AND LAMP", 0x04, true},
      {"verb of either number: TABLE AND LAMP", 0x24, false},
  };
  for (const Row& r : rows) {
    kt::AaBuilder b;
    uint8_t book = np(b, "THE", "BOOK");
    uint8_t on = word(b, "ON", 0x50, 0x50);
    uint8_t table = np(b, "THE", "TABLE");
    uint8_t and_ = coord(b);
    uint8_t lamp = np(b, "THE", "LAMP");
    verb(b, "ARE", r.verb_b2);
    word(b, "OLD", 0x20);
    stop(b);
    b.finish();
    set_link(on, OBJ, table);
    start_path();
    call2b(and_, lamp, table);
    kt::StepPath::stop();
    uint8_t left = r.moved ? book : table;
    EXPECT_EQ(A(left)[B47], lamp) << r.name;
    EXPECT_EQ(A(lamp)[B48], left) << r.name;
    EXPECT_EQ(A(r.moved ? table : book)[B47], 0) << r.name;
    if (r.moved) {
      EXPECT_TRUE(kt::StepPath::passes("LINKN E1 E5 E6 E7 E8 E8w E8b E8e E1"))
          << kt::StepPath::text();
      EXPECT_EQ(A(on)[OBJ], table) << r.name;
    } else {
      EXPECT_EQ(A(on)[OBJ], lamp) << r.name;  // ON takes both, ending on the last
      EXPECT_EQ(A(lamp)[B28], on) << r.name;
      EXPECT_EQ(A(table)[B28], on) << r.name;
    }
  }
}

// THE PRICE OF OIL AND THE COST OF GAS: the same preposition after the right
// conjunct makes the governing nouns the conjuncts. THE PRICE OF OIL AND
// GAS: the preposition takes both nouns as objects.
TEST(Pass2bObjects, SamePrepositionAfterTheRightConjunctCoordinatesTheGoverningNouns) {
  for (bool second_of : {true, false}) {
    kt::AaBuilder b;
    uint8_t price = np(b, "THE", "PRICE");
    uint8_t of = word(b, "OF", 0x50, 0x50);
    uint8_t oil = noun(b, "OIL");
    uint8_t and_ = coord(b);
    uint8_t wa = second_of ? np(b, "THE", "COST") : noun(b, "GAS");
    if (second_of) {
      uint8_t of2 = word(b, "OF", 0x50, 0x50);
      uint8_t gas = noun(b, "GAS");
      set_link(of2, OBJ, gas);
      set_link(wa, RMOD, of2);
    }
    stop(b);
    b.finish();
    set_link(of, OBJ, oil);
    start_path();
    call2b(and_, wa, oil);
    kt::StepPath::stop();
    uint8_t left = second_of ? price : oil;
    EXPECT_EQ(A(left)[B47], wa) << second_of;
    EXPECT_EQ(A(wa)[B48], left) << second_of;
    EXPECT_EQ(A(second_of ? oil : price)[B47], 0) << second_of;
    if (second_of) {
      EXPECT_TRUE(kt::StepPath::passes(
          "LINKN E1 E5 E6 E9 E13 E15 E17 E24 E25 E27 E28 E31 E31c F-PRED F-LINK F-OBJ F-END"))
          << kt::StepPath::text();
      EXPECT_EQ(A(of)[OBJ], oil);
    } else {
      EXPECT_EQ(A(of)[OBJ], wa);
      EXPECT_EQ(A(oil)[B28], of);
      EXPECT_EQ(A(wa)[B28], of);
    }
  }
}

// A further coordinator class whose left candidate follows a BPQ 0x69 word
// and no noun follows that word: the candidate itself is linked, never the
// end pseudo-word.
TEST(Pass2bChecks, Bpq69WordWithoutFollowingNounLinksTheCandidate) {
  kt::AaBuilder b;
  word(b, "BOTH", 0x30, 0x69);
  uint8_t going = word(b, "GOING", 0x4C, 0x4C, B12_CPART);
  uint8_t and_ = coord(b);
  A(and_)[BPQ] = 0x66;
  uint8_t the = det(b, "THE");
  uint8_t wa = word(b, "LAST", 0x20, 0x20, B12_CADJ);
  stop(b);
  b.finish();
  set_link(the, LMOD, wa);
  call2b(and_, wa, going);
  EXPECT_EQ(A(going)[B47], wa);
  EXPECT_EQ(A(wa)[B48], going);
  EXPECT_EQ(A(EOS + 1)[B47], 0);
  EXPECT_EQ(A(EOS + 1)[B48], 0);
  EXPECT_EQ(pass2::DETSW, 0);  // only the right conjunct has an article: the scan ran
}

// THE MAN AND THE WOMAN WHO LEFT .: a link that pass 1 gave the right
// conjunct alone is given to the left one too.
TEST(Pass2bSharing, LinksOfTheRightConjunctAreShared) {
  enum : uint8_t { MAN = 2, AND, WOMAN = 5, WHO, LEFT };  // after THE (1) and THE (4)
  struct Link {
    uint8_t w, n, t;
  };
  struct Row {
    const char* name;
    Link given;               // set_link(w, n, t) before the call
    std::vector<Link> after;  // w's byte n holds t afterwards
  } rows[] = {
      {"right modifier", {LEFT, RMOD, WOMAN}, {{LEFT, RMOD, MAN}, {MAN, MODR, LEFT}}},
      {"antecedent", {WOMAN, ANTEC, WHO}, {{MAN, ANTEC, WHO}, {WHO, B32, MAN}}},
      {"infinitive", {WOMAN, INF, LEFT}, {{MAN, INF, LEFT}, {LEFT, INFGV, MAN}}},
      {"AD governor", {WHO, AD, WOMAN}, {{WHO, AD, MAN}, {MAN, GGV, WHO}}},
      {"adverbial of a verb", {MAN, ADVVERB, LEFT},
       {{WOMAN, ADVVERB, LEFT}, {LEFT, VERBADV, WOMAN}}},
  };
  for (const Row& r : rows) {
    kt::AaBuilder b;
    np(b, "THE", "MAN");
    coord(b);
    np(b, "THE", "WOMAN");
    word(b, "WHO", 0x7C, 0x7C);
    verb(b, "LEFT", 0x24);
    stop(b);
    b.finish();
    set_link(r.given.w, r.given.n, r.given.t);
    call2b(AND, WOMAN, MAN);
    EXPECT_EQ(A(MAN)[B47], WOMAN) << r.name;
    EXPECT_EQ(A(WOMAN)[B48], MAN) << r.name;
    for (const Link& l : r.after)
      EXPECT_EQ(A(l.w)[l.n], l.t) << r.name << ": word " << int(l.w) << " B" << int(l.n);
  }
}

// WA is an apposition of a head on its right: the head takes WB as its
// apposition too, and when the head's AD word lies left of WB, epass2 is
// handed that word (APPADSW) for the predicate and antecedent sharing.
TEST(Pass2bSharing, HeadOfTheRightConjunctTakesTheLeftOneAndHandsBackItsAdWord) {
  kt::AaBuilder b;
  uint8_t office = noun(b, "OFFICE");
  word(b, "OF", 0x50, 0x50);
  uint8_t smith = noun(b, "SMITH");
  uint8_t and_ = coord(b);
  uint8_t jones = noun(b, "JONES");
  word(b, ",", 0x60);
  uint8_t lawyers = noun(b, "LAWYERS", B4_PLURAL);
  stop(b);
  b.finish();
  A(jones)[B48] = smith;
  A(smith)[B47] = jones;
  A(jones)[APGV] = lawyers;
  A(lawyers)[APP] = jones;
  set_link(lawyers, AD, office);
  call2b(and_, jones, 0);
  EXPECT_EQ(A(lawyers)[APP], smith);
  EXPECT_EQ(A(smith)[APGV], lawyers);
  EXPECT_EQ(pass2::APPADSW, 1);
  EXPECT_EQ(WB, office);
}

// Apposition mode: OUR GUESTS , SMITH AND JONES: JONES becomes an apposition
// of GUESTS too; when it has the head's BPQ and not SMITH's, the head becomes
// its left conjunct.
TEST(Pass2bSharing, AppositionHeadTakesEveryConjunct) {
  for (bool head_class : {false, true}) {
    kt::AaBuilder b;
    det(b, "OUR", 0x28);
    uint8_t guests = noun(b, "GUESTS", B4_PLURAL);
    word(b, ",", 0x60);
    uint8_t smith = noun(b, "SMITH", B4_SINGULAR, head_class ? 0x11 : 0x10);
    uint8_t and_ = coord(b);
    uint8_t jones = noun(b, "JONES");
    stop(b);
    b.finish();
    A(guests)[APP] = smith;
    A(smith)[APGV] = guests;
    A(smith)[B47] = jones;
    A(jones)[B48] = smith;
    CW = and_;
    WA = jones;
    WB = smith;
    pass2::APGV2BSW = 1;
    epass2b();
    EXPECT_EQ(pass2::APGV2BSW, 0);
    EXPECT_EQ(A(guests)[APP], jones);
    EXPECT_EQ(A(jones)[APGV], guests);
    EXPECT_EQ(A(smith)[APGV], guests);
    if (head_class) {
      EXPECT_EQ(A(guests)[B47], jones);
      EXPECT_EQ(A(jones)[B48], guests);
      EXPECT_EQ(A(smith)[B47], 0);
    } else {
      EXPECT_EQ(A(smith)[B47], jones);
      EXPECT_EQ(A(jones)[B48], smith);
    }
  }
}

// Links that a rule made into a cycle end the walk or the procedure with a
// trace line, never the sentence.
TEST(Pass2bBounds, GgvCycleEndsTheChainWalk) {
  kt::AaBuilder b;
  uint8_t cat = noun(b, "CAT");
  uint8_t and_ = coord(b);
  uint8_t dog = noun(b, "DOG");
  uint8_t of = word(b, "OF", 0x50, 0x50);
  stop(b);
  b.finish();
  A(dog)[B48] = cat;
  A(cat)[B47] = dog;
  A(dog)[GGV] = of;
  A(of)[GGV] = dog;
  kt::TraceFile trace;
  call2b(and_, dog, cat);
  EXPECT_TRUE(trace.has("pass2b GGV chain: walk stopped after 256 steps")) << trace.text();
  EXPECT_EQ(A(of)[AD], cat);  // the AD governor is shared before the walk
}

TEST(Pass2bBounds, GovernorCycleSpendsTheStepBudget) {
  kt::AaBuilder b;
  uint8_t book = noun(b, "BOOK");
  uint8_t on = word(b, "ON", 0x50, 0x50);
  uint8_t table = noun(b, "TABLE");
  uint8_t and_ = coord(b);
  uint8_t lamp = noun(b, "LAMP");
  verb(b, "ARE", 0x04);
  stop(b);
  b.finish();
  set_link(on, OBJ, table);
  A(book)[B28] = on;  // BOOK claims ON as its governor too
  kt::TraceFile trace;
  call2b(and_, lamp, table);
  EXPECT_TRUE(trace.has("epass2b: step budget spent at")) << trace.text();
}

}  // namespace
