// Pass 2: the walk and its endings, the four conjunct tests, the conjunct
// location, classes, linking and sharing, the commas and appositions and
// the noun-conjunct choice, on hand-made sentences; and real sentences
// through the whole road with coordination and apposition links.
#include "english/epass2.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <string>
#include <vector>

#include "aa_builder.h"
#include "dictionary/sget.h"
#include "english/epass1.h"
#include "english/epass2_int.h"
#include "globals.h"
#include "real_sentence.h"
#include "step_path.h"

namespace {

using pass2::Lb;

const char* name_of(int l) { return pass2::label_name(static_cast<Lb>(l)); }

// Records the labels the walk goes through while it lives.
struct Path {
  Path() { kt::StepPath::start("epass2", name_of); }
  ~Path() { kt::StepPath::stop(); }
  bool passes(const std::string& via) const { return kt::StepPath::passes(via); }
  std::string text() const { return kt::StepPath::text(); }
};

uint8_t noun(kt::AaBuilder& b, const char* text, uint8_t b4 = B4_SINGULAR) {
  uint8_t w = b.word(text, 0x10, 0x10);
  A(w)[B4] = b4;
  A(w)[B12] = B12_CN;
  return w;
}

uint8_t adj(kt::AaBuilder& b, const char* text) {
  uint8_t w = b.word(text, 0x20, 0x20);
  A(w)[B12] = B12_CADJ;
  return w;
}

uint8_t coord(kt::AaBuilder& b, const char* text = "AND", uint8_t pos = 0x64) {
  uint8_t w = b.word(text, pos, pos);
  A(w)[B40] = 0x80;
  return w;
}

uint8_t comma(kt::AaBuilder& b, uint8_t b40 = 0x80) {
  uint8_t w = b.word(",", 0x60, 0x60);
  A(w)[B40] = b40;
  return w;
}

uint8_t stop(kt::AaBuilder& b) { return b.word(".", 0xCC, 0xCC); }

// Bytes 0 to 193 of every record.
std::vector<std::array<uint8_t, AA_BYTES>> snapshot() {
  std::vector<std::array<uint8_t, AA_BYTES>> s(AA_RECORDS);
  for (unsigned w = 0; w < AA_RECORDS; ++w) std::memcpy(s[w].data(), A(w).b, AA_BYTES);
  return s;
}

// ---- the four tests ------------------------------------------------------------

TEST(Pass2Tests, SemAndIgnoresThingAndWordsWithoutCategories) {
  struct Case {
    const char* what;
    std::vector<unsigned> a, b;  // category codes; empty: no bitmap
    int result;
  };
  const Case cases[] = {
      {"only THING shared", {0x0940, 0x2802}, {0x0940, 0x4108}, 0},
      {"MU shared", {0x2802}, {0x2802, 0x0940}, 1},
      {"left without bitmap", {}, {0x2802}, 0},
      {"right without bitmap", {0x2802}, {}, 0},
  };
  for (const Case& c : cases) {
    kt::AaBuilder bld;
    uint8_t a = noun(bld, "A"), b = noun(bld, "B");
    stop(bld);
    bld.finish();
    for (unsigned code : c.a) Set_cat(a, code);
    for (unsigned code : c.b) Set_cat(b, code);
    EXPECT_EQ(pass2::pass2_sem_and(a, b), c.result) << c.what;
  }
}

TEST(Pass2Tests, AgreementInNumberAndInAbstractOrConcrete) {
  struct Case {
    const char* what;
    uint8_t wa4, wb4, wa11, wb11, wabpq, wbbpq;
    uint8_t bet, agr11;
  };
  const Case cases[] = {
      {"both singular, both B11 0", 0x01, 0x01, 0, 0, 0x12, 0x12, 1, 1},
      {"singular and plural, both CON", 0x01, 0x02, 0x01, 0x01, 0x12, 0x12, 0, 1},
      {"gender only in common, ABS and CON", 0x81, 0x82, 0x02, 0x01, 0x12, 0x12, 0, 0},
      {"WA B11 0, WB set, WA BPQ 0x10", 0x03, 0x01, 0, 0x02, 0x10, 0x12, 1, 1},
      {"WA B11 0, WB set, WA BPQ 0x12", 0x03, 0x01, 0, 0x02, 0x12, 0x10, 1, 0},
      {"WB B11 0, WB BPQ 0x10", 0x01, 0x01, 0x02, 0, 0x12, 0x10, 1, 1},
      {"WB B11 0, WB BPQ 0x12", 0x01, 0x01, 0x02, 0, 0x12, 0x12, 1, 0},
  };
  for (const Case& c : cases) {
    kt::AaBuilder bld;
    WB = noun(bld, "B");
    WA = noun(bld, "A");
    stop(bld);
    bld.finish();
    A(WA)[B4] = c.wa4, A(WB)[B4] = c.wb4;
    A(WA)[B11] = c.wa11, A(WB)[B11] = c.wb11;
    A(WA)[BPQ] = c.wabpq, A(WB)[BPQ] = c.wbbpq;
    pass2::pass2_agree_b4();
    pass2::pass2_agree_b11();
    EXPECT_EQ(pass2::BETSW, c.bet) << c.what;
    EXPECT_EQ(pass2::AGR11SW, c.agr11) << c.what;
  }
}

TEST(Pass2Tests, DeterminerClassTestLeavesWpAtTheLastModlWord) {
  struct Case {
    uint8_t a_modl_pos, b_modl_pos;  // 0: no MODL word
    uint8_t detsw;
  };
  const Case cases[] = {{0x3C, 0x28, 1}, {0x3C, 0, 0}, {0, 0x28, 0}, {0, 0, 1}, {0x20, 0x20, 1},
                        {0x20, 0x3C, 0}};
  for (const Case& c : cases) {
    kt::AaBuilder bld;
    uint8_t bm = bld.word("X", c.b_modl_pos ? c.b_modl_pos : 0x30);
    WB = noun(bld, "B");
    bld.word("AND", 0x64);
    uint8_t am = bld.word("Y", c.a_modl_pos ? c.a_modl_pos : 0x30);
    WA = noun(bld, "A");
    stop(bld);
    bld.finish();
    if (c.a_modl_pos) A(WA)[MODL] = am;
    if (c.b_modl_pos) A(WB)[MODL] = bm;
    WP = 0;
    pass2::pass2_b26_class_test();
    EXPECT_EQ(pass2::DETSW, c.detsw) << int(c.a_modl_pos) << " " << int(c.b_modl_pos);
    EXPECT_EQ(WP, c.b_modl_pos ? bm : c.a_modl_pos ? am : 0);
  }
}

// ---- the walk ------------------------------------------------------------------

TEST(Pass2Walk, SentenceWithoutFlaggedWordIsLeftAsItIs) {
  kt::AaBuilder b;
  uint8_t the = b.word("THE", 0x3C, 0x3D);
  uint8_t big = adj(b, "BIG");
  uint8_t house = noun(b, "HOUSE");
  stop(b);
  b.finish();
  A(big)[B16] = house, A(house)[B26] = the;
  const auto before = snapshot();
  epass2();
  EXPECT_TRUE(before == snapshot());
}

// A coordinator at FW is reached; its left neighbour is word zero, so the
// analysis ends there and nothing changes. A comma at FW is given up: only
// its flag goes.
TEST(Pass2Walk, FlaggedFirstWordChangesNothing) {
  for (bool is_comma : {false, true}) {
    kt::AaBuilder b;
    uint8_t first = is_comma ? comma(b) : coord(b);
    noun(b, "DOGS", B4_PLURAL);
    stop(b);
    b.finish();
    auto before = snapshot();
    Path path;
    epass2();
    EXPECT_TRUE(path.passes(is_comma ? "A2 C1 DROP END" : "A2 R0 R7 R23 END")) << path.text();
    if (is_comma) before[first][B40] = 0;
    EXPECT_TRUE(before == snapshot()) << is_comma;
  }
}

// CATS AND DOGS SLEEP | AND EAT: the coordinator after a clause end ends
// the pass; the AND further left keeps its flag and no links are made.
TEST(Pass2Walk, CoordinatorAfterAClauseEndEndsThePass) {
  kt::AaBuilder b;
  uint8_t cats = noun(b, "CATS", B4_PLURAL);
  uint8_t and1 = coord(b);
  uint8_t dogs = noun(b, "DOGS", B4_PLURAL);
  uint8_t sleep = b.word("SLEEP", 0x04, 0x04);
  coord(b);
  b.word("EAT", 0x04, 0x04);
  stop(b);
  b.finish();
  A(sleep)[B51] = B51_SSU;
  epass2();
  EXPECT_EQ(A(and1)[B40], 0x80);
  EXPECT_EQ(A(cats)[B47], 0);
  EXPECT_EQ(A(dogs)[B48], 0);
}

// NEXT keeps the flag of a coordinator whose conjuncts were linked; DROP
// clears it; DONE2 writes 0x02 over the whole byte.
TEST(Pass2Walk, EndingsAndTheFlagByte) {
  kt::AaBuilder b;
  coord(b);
  stop(b);
  b.finish();
  CW = 1;
  A(1)[B40] = 0x91;
  pass2::step::DROP();
  EXPECT_EQ(A(1)[B40], 0x11);
  pass2::step::DONE2();
  EXPECT_EQ(A(1)[B40], 0x02);
  pass2::APPSW = pass2::STOPSW = pass1::ENUMSW = pass1::ADJ.sw = 1;
  CW = 2;
  pass2::step::NEXT();
  EXPECT_EQ(pass2::APPSW + pass2::STOPSW + pass1::ENUMSW + pass1::ADJ.sw, 0);
}

// Forward steps of the walk stop at the end pseudo-word.
TEST(Pass2Walk, ForwardStepsStopAtTheEndPseudoWord) {
  kt::AaBuilder b;
  noun(b, "CATS", B4_PLURAL);
  stop(b);
  b.finish();
  EXPECT_EQ(pass2::nx(EOS), EOS + 1);
  EXPECT_EQ(pass2::nx(EOS + 1), EOS + 1);
  EXPECT_EQ(pass2::pv(0), 0);
}

// RED AND GREEN APPLES: the adjectives are conjuncts and both modify APPLES.
TEST(Pass2Adjectives, RedAndGreenApples) {
  kt::AaBuilder b;
  uint8_t red = b.word("RED", 0x20, 0x20);
  uint8_t andw = coord(b);
  uint8_t green = adj(b, "GREEN");
  uint8_t apples = noun(b, "APPLES", B4_PLURAL);
  stop(b);
  b.finish();
  A(red)[B12] = 0x20;
  A(green)[B16] = apples;
  A(apples)[B26] = green;
  A(apples)[B34] = 0x04;
  kt::TraceFile trace;
  epass2();
  EXPECT_EQ(A(red)[B47], green);
  EXPECT_EQ(A(green)[B48], red);
  EXPECT_EQ(A(red)[B16], apples);
  EXPECT_EQ(A(apples)[B26], red);
  EXPECT_EQ(A(red)[B12], 0x40);
  EXPECT_EQ(A(andw)[B40], 0x80);
  EXPECT_TRUE(trace.has("END1D\n"));
}

// TWO AND THREE are linked at once and go on to the AS test.
TEST(Pass2Numbers, TwoAndThree) {
  kt::AaBuilder b;
  uint8_t two = b.word("TWO", 0xA0, 0x1E);
  coord(b);
  uint8_t three = b.word("THREE", 0xA0, 0x1E);
  A(three)[B12] = B12_CADJ;
  stop(b);
  b.finish();
  Path path;
  epass2();
  EXPECT_TRUE(path.passes("K13 K15B S20 S29 S30")) << path.text();
  EXPECT_EQ(A(two)[B47], three);
  EXPECT_EQ(A(three)[B48], two);
  EXPECT_EQ(A(two)[B12], 0x40);
}

// JUNE 5 AND 6 JULY, both numbers of a date (LXMNG 4) with a month beside
// them: the months are the conjuncts.
TEST(Pass2Numbers, DaysBetweenMonthsLinkTheMonths) {
  kt::AaBuilder b;
  uint8_t june = noun(b, "JUNE");
  uint8_t five = b.word("5", 0xA0, 0x1E);
  coord(b);
  uint8_t six = b.word("6", 0xA0, 0x1E);
  uint8_t july = noun(b, "JULY");
  stop(b);
  b.finish();
  Set_cat(june, 0x4108);
  Set_cat(july, 0x4108);
  A(five)[LXMNG] = A(six)[LXMNG] = 4;
  A(five)[B12] = A(six)[B12] = B12_CN;
  A(six)[B119] = july, A(july)[B118] = six;
  Path path;
  epass2();
  EXPECT_TRUE(path.passes("K16 K17 K18B")) << path.text();
  EXPECT_EQ(A(june)[B47], july);
  EXPECT_EQ(A(july)[B48], june);
  EXPECT_EQ(A(five)[B47], 0);
}

// MUSIC AND DANCING LESSONS: the -ING word under the shared modifier
// becomes a noun, the AD of LESSONS, and is linked with MUSIC.
TEST(Pass2Participles, IngWordUnderASharedModifierBecomesANoun) {
  kt::AaBuilder b;
  uint8_t music = noun(b, "MUSIC");
  coord(b);
  uint8_t dancing = b.word("DANCING", 0x4C, 0x4C);
  uint8_t lessons = noun(b, "LESSONS", B4_PLURAL);
  stop(b);
  b.finish();
  A(dancing)[B12] = B12_CADJ;
  A(dancing)[B16] = lessons, A(lessons)[B26] = dancing;
  Set_cat(music, 0x2802);
  Set_cat(dancing, 0x2802);
  Path path;
  epass2();
  EXPECT_TRUE(path.passes("K29 K32 S1")) << path.text();
  EXPECT_EQ(A(dancing)[B12], 0x80);
  EXPECT_EQ(A(dancing)[B16], 0);
  EXPECT_EQ(A(lessons)[B26], 0);
  EXPECT_EQ(A(dancing)[B30], lessons);
  EXPECT_EQ(A(music)[B47], dancing);
  EXPECT_EQ(A(dancing)[B48], music);
  EXPECT_EQ(A(lessons)[B20], music);
}

// PRE- AND POST-WAR: the left word ending in "-" goes to the noun choice and
// is linked with the word before the governing noun; a lone "-" is given
// up without a change.
TEST(Pass2Hyphens, PrefixBeforeTheCoordinator) {
  for (const char* left : {"PRE-", "-"}) {
    kt::AaBuilder b;
    uint8_t pre = noun(b, left);
    coord(b);
    uint8_t post = adj(b, "POST-");
    uint8_t war = noun(b, "WAR");
    stop(b);
    b.finish();
    A(post)[B16] = war, A(war)[B26] = post;
    Path path;
    epass2();
    EXPECT_TRUE(path.passes("K55 K57")) << path.text();
    const bool linked = std::string(left) != "-";
    EXPECT_EQ(A(pre)[B47], linked ? post : 0) << left;
    EXPECT_EQ(A(post)[B48], linked ? pre : 0) << left;
    if (linked) {
      EXPECT_TRUE(path.passes("N60 S30")) << path.text();
      EXPECT_EQ(A(pre)[B16], war);
    }
  }
}

// AS GOOD AND NEW AS: the coordinator becomes a unit separator after a
// clause end.
TEST(Pass2Adjectives, AsGoodAsNew) {
  kt::AaBuilder b;
  b.word("AS", 0x30, 0x30);
  uint8_t good = b.word("GOOD", 0x20, 0x20);
  uint8_t andw = coord(b);
  uint8_t newer = adj(b, "NEW");
  uint8_t thing = noun(b, "THING");
  b.word("AS", 0x6C, 0x6C);
  stop(b);
  b.finish();
  A(newer)[B16] = thing;
  epass2();
  EXPECT_EQ(A(andw)[B40], 0x40);
  EXPECT_EQ(A(good)[B51], B51_SSU);
  EXPECT_EQ(A(good)[B47], 0);
}

// GOOD AND NEW THING AS at the sentence's start: the word before GOOD is
// word zero, whose text reads as empty whatever it holds.
TEST(Pass2Adjectives, WordZeroIsNoAs) {
  static char as_text[] = "AS";
  kt::AaBuilder b;
  uint8_t good = adj(b, "GOOD");
  uint8_t andw = coord(b);
  uint8_t newer = adj(b, "NEW");
  uint8_t thing = noun(b, "THING");
  b.word("AS", 0x6C, 0x6C);
  stop(b);
  b.finish();
  A(newer)[B16] = thing, A(thing)[B26] = newer;
  word_zero().B251 = as_text;
  epass2();
  word_zero().B251 = nullptr;
  EXPECT_EQ(A(andw)[B40], 0x80);
  EXPECT_EQ(A(good)[B51], 0);
  EXPECT_EQ(A(good)[B47], newer);
  EXPECT_EQ(A(good)[B16], thing);
}

// HE SANG AND DANCED: two verbs go to pass 2a.
TEST(Pass2Verbs, VerbConjunctsGoToPass2a) {
  kt::AaBuilder b;
  b.word("HE", 0x78, 0x78);
  uint8_t sang = b.word("SANG", 0x04, 0x04);
  coord(b);
  uint8_t danced = b.word("DANCED", 0x04, 0x04);
  stop(b);
  b.finish();
  A(sang)[B12] = A(danced)[B12] = B12_CVB;
  Path path;
  epass2();
  EXPECT_TRUE(path.passes("R7 K1 K30A A7 A6 NEXT")) << path.text();
}

// COME AND SEE IT: LEXCOMGO makes SEE the infinitive of COME and the AND is
// not analysed as a coordinator.
TEST(Pass2Walk, ComeAndSeeGoesOnWithTheFlagKept) {
  kt::AaBuilder b;
  uint8_t come = b.word("COME", 0x04, 0x04);
  uint8_t andw = coord(b);
  uint8_t see = b.word("SEE", 0x04, 0x04);
  uint8_t it = b.word("IT", 0x78, 0x78);
  stop(b);
  b.finish();
  A(see)[B18] = it, A(it)[B28] = see;
  Path path;
  epass2();
  EXPECT_EQ(A(come)[B21], see);
  EXPECT_EQ(A(andw)[POS], 0xA8);
  EXPECT_TRUE(path.passes("A2 NEXT_KEEP SCAN END")) << path.text();
  EXPECT_FALSE(path.passes("R0")) << path.text();
}

// THE MAN WHO CAME AND WHO LEFT: the second relative is the next conjunct of
// the first and gets its antecedent.
TEST(Pass2Location, CoordinatedRelatives) {
  kt::AaBuilder b;
  b.word("THE", 0x3C, 0x3D);
  uint8_t man = noun(b, "MAN");
  uint8_t who1 = b.word("WHO", 0x7C, 0x7C);
  b.word("CAME", 0x04, 0x04);
  coord(b);
  uint8_t who2 = b.word("WHO", 0x7C, 0x7C);
  b.word("LEFT", 0x04, 0x04);
  stop(b);
  b.finish();
  A(man)[ANTEC] = who1, A(who1)[B32] = man;
  epass2();
  EXPECT_EQ(A(who1)[B47], who2);
  EXPECT_EQ(A(who2)[B48], who1);
  EXPECT_EQ(A(man)[ANTEC], who2);
  EXPECT_EQ(A(who2)[B32], man);
}

// A preposition after the coordinator whose object pass 1 linked across it
// to the left loses that object.
TEST(Pass2Location, PrepositionLosesAnObjectAcrossTheCoordinator) {
  kt::AaBuilder b;
  uint8_t box = noun(b, "BOX");
  coord(b);
  uint8_t in = b.word("IN", 0x50, 0x50);
  stop(b);
  b.finish();
  A(in)[B18] = box, A(box)[B28] = in;
  epass2();
  EXPECT_EQ(A(in)[B18], 0);
  EXPECT_EQ(A(box)[B28], 0);
}

// A coordinator directly followed by an embedded part takes the part's last
// word as its right conjunct; a relative right after it gives it up.
TEST(Pass2Location, EmbeddedPartAfterTheCoordinator) {
  for (bool relative : {false, true}) {
    kt::AaBuilder b;
    noun(b, "CATS", B4_PLURAL);
    uint8_t andw = coord(b);
    uint8_t first = relative ? b.word("WHO", 0x7C, 0x7C) : noun(b, "MICE", B4_PLURAL);
    uint8_t last = noun(b, "DOGS", B4_PLURAL);
    uint8_t after = b.word("SLEEP", 0x04, 0x04);
    stop(b);
    b.finish();
    A(andw)[B141] = after, A(andw)[B99] = last;
    A(after)[B142] = andw, A(after)[B100] = first;
    A(first)[B51] = B51_PART_START;
    Path path;
    epass2();
    if (relative) {
      EXPECT_TRUE(path.passes("R1 DROP")) << path.text();
      EXPECT_EQ(A(andw)[B40], 0);
    } else {
      EXPECT_TRUE(path.passes("R1 R6 R7")) << path.text();
      EXPECT_EQ(WA, last);
    }
  }
}

// ---- commas and appositions ------------------------------------------------------

// THE FRUIT , NAMELY APPLES; A , E.G. B; A , I.E. B: apposition links.
TEST(Pass2Commas, AppositionAfterNamelyEgAndIe) {
  for (const char* marker : {"NAMELY", "E.G.", "I.E."}) {
    kt::AaBuilder b;
    b.word("THE", 0x3C, 0x3D);
    uint8_t fruit = noun(b, "FRUIT");
    uint8_t c = comma(b);
    b.word(marker, 0x34, 0x34);
    uint8_t apples = noun(b, "APPLES", B4_PLURAL);
    stop(b);
    b.finish();
    epass2();
    EXPECT_EQ(A(fruit)[B118], apples) << marker;
    EXPECT_EQ(A(apples)[B119], fruit) << marker;
    EXPECT_EQ(A(c)[B40], 0x10) << marker;
  }
}

// SEE THINGS , FOR.EX. STARS SHINE: the comma is done without a link and
// the FOR.EX word's rightward ADVVERB is cut.
TEST(Pass2Commas, ForExampleMarksTheCommaDone) {
  kt::AaBuilder b;
  uint8_t see = b.word("SEE", 0x04, 0x04);
  uint8_t things = noun(b, "THINGS", B4_PLURAL);
  uint8_t c = comma(b);
  uint8_t forex = b.word("FOR.EX.", 0x34, 0x34);
  uint8_t stars = noun(b, "STARS", B4_PLURAL);
  uint8_t shine = b.word("SHINE", 0x04, 0x04);
  stop(b);
  b.finish();
  A(see)[B12] = A(shine)[B12] = B12_CVB;
  A(forex)[B23] = shine, A(shine)[B33] = forex;
  epass2();
  EXPECT_EQ(A(c)[B40], 0x02);
  EXPECT_EQ(A(forex)[B23], 0);
  EXPECT_EQ(A(shine)[B33], 0);
  EXPECT_EQ(A(things)[B118], 0);
  EXPECT_EQ(A(stars)[B119], 0);
}

// CATS , AND DOGS: the comma is left to the coordinator with its flag.
TEST(Pass2Commas, CommaBeforeACoordinatorIsLeftAlone) {
  kt::AaBuilder b;
  noun(b, "CATS", B4_PLURAL);
  uint8_t c = comma(b);
  uint8_t andw = b.word("AND", 0x64, 0x64);
  noun(b, "DOGS", B4_PLURAL);
  stop(b);
  b.finish();
  Path path;
  epass2();
  EXPECT_EQ(A(c)[B40], 0x80);
  EXPECT_EQ(A(andw)[B40], 0);
  EXPECT_TRUE(path.passes("A2 C1 NEXT")) << path.text();
}

// A comma whose forward scan meets a closing parenthesis sets PARENSW and
// goes to the general analysis.
TEST(Pass2Commas, ScanMeetingAClosingParenthesis) {
  kt::AaBuilder b;
  b.word("(", 0xD0, 0xD0);
  noun(b, "CATS", B4_PLURAL);
  comma(b);
  noun(b, "DOGS", B4_PLURAL);
  b.word(")", 0xD4, 0xD4);
  stop(b);
  b.finish();
  kt::TraceFile trace;
  Path path;
  epass2();
  EXPECT_EQ(PARENSW, 1);
  EXPECT_TRUE(trace.has("Scanning\n"));
  EXPECT_TRUE(path.passes("C3 C4 C4_W R0")) << path.text();
}

// Under a format marker of BPQ 0xE2 heading the sentence, a comma between
// two words of one BPQ goes to the general analysis at once.
TEST(Pass2Commas, FormatMarkerHeadsTheSentence) {
  kt::AaBuilder b;
  b.word("$$TITLE", 0xE4, 0xE2);
  noun(b, "CATS", B4_PLURAL);
  comma(b);
  noun(b, "DOGS", B4_PLURAL);
  stop(b);
  b.finish();
  Path path;
  epass2();
  EXPECT_TRUE(path.passes("C4 C4_W C5 R0")) << path.text();
  EXPECT_FALSE(path.passes("C6")) << path.text();
}

// HEAD , B AND C AND D with B, C, D already a chain: each member becomes
// an apposition of HEAD, whose APP ends on the last.
TEST(Pass2Commas, ThreeAppositionsToOneHead) {
  kt::AaBuilder b;
  uint8_t head = noun(b, "HEAD");
  uint8_t c = comma(b, 0x10);
  uint8_t m1 = noun(b, "B");
  b.word("AND", 0x64, 0x64);
  uint8_t m2 = noun(b, "C");
  b.word("AND", 0x64, 0x64);
  uint8_t m3 = noun(b, "D");
  stop(b);
  b.finish();
  A(m1)[B47] = m2, A(m2)[B48] = m1;
  A(m2)[B47] = m3, A(m3)[B48] = m2;
  epass2();
  EXPECT_EQ(A(m1)[B119], head);
  EXPECT_EQ(A(m2)[B119], head);
  EXPECT_EQ(A(m3)[B119], head);
  EXPECT_EQ(A(head)[B118], m3);
  EXPECT_EQ(A(c)[B40], 0x10);
}

// K28B: no noun or adjective after the right conjunct. A trailing OTHER
// (THE BIG AND THE OTHER) is joined as at K28E; another word makes a verb
// pair.
TEST(Pass2Classes, TrailingOtherAfterTheAdjectiveScan) {
  for (const char* text : {"OTHER", "SAME"}) {
    kt::AaBuilder b;
    b.word("THE", 0x3C, 0x3D);
    uint8_t big = adj(b, "BIG");
    uint8_t cw = coord(b);
    b.word("THE", 0x3C, 0x3D);
    uint8_t wa = b.word(text, 0x28, 0x28);
    stop(b);
    b.finish();
    CW = cw, WA = wa, WB = big;
    EXPECT_EQ(pass2::step::K28B(), std::string(text) == "OTHER" ? Lb::S20 : Lb::K50) << text;
  }
}

// K33 after a comma: the modifier of the last member of a list moves to the
// member before it, with both of its links.
TEST(Pass2Classes, ModifierMovesToThePreviousMemberWithItsBackLink) {
  kt::AaBuilder b;
  uint8_t first = noun(b, "CATS", B4_PLURAL);
  uint8_t cw = comma(b);
  uint8_t mod = adj(b, "BLACK");
  uint8_t last = noun(b, "DOGS", B4_PLURAL);
  uint8_t wa = adj(b, "LAZY");
  stop(b);
  b.finish();
  A(first)[B47] = last, A(last)[B48] = first;
  A(mod)[B16] = last, A(last)[B26] = mod;
  A(wa)[B16] = last;
  CW = cw, WA = wa;
  EXPECT_EQ(pass2::step::K33(), Lb::N1);
  EXPECT_EQ(WA, first);
  EXPECT_EQ(A(mod)[B16], first);
  EXPECT_EQ(A(first)[B26], mod);
  EXPECT_EQ(A(last)[B26], 0);
}

// ---- the noun-conjunct choice -------------------------------------------------------

// THE CAT AND DOG: two nouns without a governing noun go to pass 2b.
TEST(Pass2Nouns, NounPairWithoutGoverningNounCallsPass2b) {
  kt::AaBuilder b;
  uint8_t the = b.word("THE", 0x3C, 0x3D);
  uint8_t cat = noun(b, "CAT");
  coord(b);
  noun(b, "DOG");
  stop(b);
  b.finish();
  A(cat)[B26] = the, A(the)[B16] = cat;
  kt::TraceFile trace;
  Path path;
  epass2();
  EXPECT_TRUE(path.passes("K25 N1 N30 A5")) << path.text();
  EXPECT_TRUE(trace.has("NEN5A\n"));
  EXPECT_TRUE(trace.has("Call epass2b\n"));
}

// THE BOOK SMITH AND JONES: the capitalised conjuncts after a lower-case
// governing noun are linked with each other.
TEST(Pass2Nouns, CapitalisedConjunctsAreLinkedWithEachOther) {
  kt::AaBuilder b;
  uint8_t book = noun(b, "BOOK");
  uint8_t smith = noun(b, "SMITH");
  coord(b);
  uint8_t jones = noun(b, "JONES");
  stop(b);
  b.finish();
  A(smith)[B105] = A(jones)[B105] = B105_CAPITAL;
  A(jones)[B30] = book, A(book)[B20] = jones;
  Path path;
  epass2();
  EXPECT_TRUE(path.passes("N4 N5 S1")) << path.text();
  EXPECT_EQ(A(smith)[B47], jones);
  EXPECT_EQ(A(jones)[B48], smith);
  EXPECT_EQ(A(book)[B20], smith);
  EXPECT_EQ(A(smith)[B30], book);
}

// VISITS PARIS , FRANCE HOTELS AND ROME: the comma between the two place
// names becomes an apposition comma.
TEST(Pass2Nouns, CommaBetweenPlaceNamesIsAnAppositionComma) {
  kt::AaBuilder b;
  uint8_t visits = noun(b, "VISITS", B4_PLURAL);
  uint8_t paris = noun(b, "PARIS");
  uint8_t c = comma(b);
  uint8_t france = noun(b, "FRANCE");
  noun(b, "HOTELS", B4_PLURAL);
  coord(b);
  uint8_t rome = noun(b, "ROME");
  stop(b);
  b.finish();
  Set_cat(paris, 0x1E10);
  Set_cat(france, 0x1E10);
  A(rome)[B30] = visits, A(visits)[B20] = rome;
  Path path;
  epass2();
  EXPECT_TRUE(path.passes("N25 N26 N26C N26D N27")) << path.text();
  EXPECT_EQ(A(c)[B40], 0x10);
  EXPECT_EQ(A(paris)[B118], france);
}

// ROAD BETWEEN A AND B: the left scan from the left conjunct meets BETWEEN
// and the governing noun goes to pass 2b as the right conjunct.
TEST(Pass2Nouns, BetweenHandsTheGoverningNounToPass2b) {
  kt::AaBuilder b;
  uint8_t road = noun(b, "ROAD");
  b.word("BETWEEN", 0x50, 0x50);
  uint8_t a = noun(b, "A");
  coord(b);
  uint8_t bw = noun(b, "B");
  stop(b);
  b.finish();
  Set_cat(a, 0x1E10);
  Set_cat(bw, 0x1E10);
  A(bw)[B30] = road, A(road)[B20] = bw;
  Path path;
  epass2();
  EXPECT_TRUE(path.passes("N25 N27 N40 N41 N46 A5")) << path.text();
  // WB is epass2b's afterwards: its BETWEEN test moves it
  EXPECT_EQ(WA, road);
  (void)a;
}

// THE BOX AND LID OF THE BOX, LID governed by the second BOX: the left
// BOX has the governing noun's text and the same word before it, so it is
// linked with the governing noun.
TEST(Pass2Nouns, LeftNounWithTheGoverningNounsTextLinksToIt) {
  kt::AaBuilder b;
  uint8_t the1 = b.word("THE", 0x3C, 0x3D);
  uint8_t box1 = noun(b, "BOX");
  coord(b);
  uint8_t lid = noun(b, "LID");
  b.word("OF", 0x50, 0x50);
  b.word("THE", 0x3C, 0x3D);
  uint8_t box2 = noun(b, "BOX");
  stop(b);
  b.finish();
  A(box1)[B26] = the1;
  A(lid)[B30] = box2, A(box2)[B20] = lid;
  for (uint8_t w : {box1, lid, box2}) Set_cat(w, 0x2802);
  Path path;
  epass2();
  EXPECT_TRUE(path.passes("N27 N32 N35 N45 N45B N49")) << path.text();
  EXPECT_EQ(A(box1)[B47], box2);
  EXPECT_EQ(A(box2)[B48], box1);
  EXPECT_EQ(A(lid)[B48], 0);
}

// FRUITS OF TREE AND DOGS, DOGS governed by FRUITS: neither FRUITS nor DOGS
// agrees with TREE in number, so the choice comes back to the right
// conjunct DOGS, which is linked with TREE; FRUITS, a word on TREE's left,
// is not.
TEST(Pass2Nouns, NumberTestOnTheGoverningNounKeepsTheRightConjunct) {
  kt::AaBuilder b;
  uint8_t fruits = noun(b, "FRUITS", B4_PLURAL);
  b.word("OF", 0x50, 0x50);
  uint8_t tree = noun(b, "TREE");
  coord(b);
  uint8_t dogs = noun(b, "DOGS", B4_PLURAL);
  stop(b);
  b.finish();
  A(dogs)[B30] = fruits, A(fruits)[B20] = dogs;
  Path path;
  epass2();
  EXPECT_TRUE(path.passes("N27 N30B N33")) << path.text();
  EXPECT_EQ(A(tree)[B47], dogs);
  EXPECT_EQ(A(dogs)[B48], tree);
  EXPECT_EQ(A(fruits)[B48], 0);
  EXPECT_EQ(A(tree)[B48], 0);
}

// A list comma whose left scan meets a clause end as its fifth word: the
// clause end decides before the five-word limit, and the comma before a
// preposition is marked (N26C).
TEST(Pass2Nouns, ClauseEndAtTheFifthWordOfTheCommaScan) {
  for (bool clause_end : {true, false}) {
    kt::AaBuilder b;
    noun(b, "MEN", B4_PLURAL);
    uint8_t end = noun(b, "LEFT");
    b.word("IN", 0x50, 0x50);
    noun(b, "ONE");
    noun(b, "TWO");
    noun(b, "THREE");
    uint8_t c = comma(b);
    uint8_t cars = noun(b, "CARS", B4_PLURAL);
    noun(b, "BOATS", B4_PLURAL);
    coord(b);
    uint8_t ships = noun(b, "SHIPS", B4_PLURAL);
    stop(b);
    b.finish();
    if (clause_end) A(end)[B51] = B51_SSU;
    A(ships)[B30] = cars, A(cars)[B20] = ships;
    Path path;
    epass2();
    EXPECT_TRUE(path.passes("N25 N26")) << path.text();
    EXPECT_EQ(path.passes("N26 N26C"), clause_end) << path.text();
    EXPECT_EQ(A(c)[B40] & 0x02, clause_end ? 0x02 : 0) << clause_end;
  }
}

// ---- bounds ------------------------------------------------------------------------

// Sentences of random classes, flags and links (links that may form cycles
// or name the word itself): the walk ends, and writes neither word zero nor
// any record after the end pseudo-word.
TEST(Pass2Bounds, RandomLinksNeverLeaveTheSentence) {
  const uint8_t poses[] = {0x10, 0x20, 0x24, 0x28, 0x30, 0x34, 0x38, 0x3C, 0x4C, 0x50,
                           0x5C, 0x60, 0x64, 0x68, 0x6C, 0x7C, 0xA0, 0xC8, 0xD0, 0xD4};
  const unsigned links[] = {B16, B17, B18, B20, B21, B22, B23, B26, B27, B28, B30, B47, B48,
                            B96, B97, B99, B100, B118, B119, B141, B142};
  uint32_t seed = 12345;
  auto rnd = [&seed](unsigned n) {
    seed = seed * 1103515245u + 12345u;
    return (seed >> 16) % n;
  };
  for (int round = 0; round < 300; ++round) {
    kt::AaBuilder b;
    const unsigned n = 3 + rnd(14);
    for (unsigned i = 0; i < n; ++i) {
      uint8_t w = b.word(rnd(5) == 0 ? "AS" : "X", poses[rnd(sizeof poses)]);
      A(w)[BPQ] = rnd(3) ? A(w)[POS] : static_cast<uint8_t>(rnd(256));
      A(w)[B12] = static_cast<uint8_t>(rnd(256));
      A(w)[B4] = static_cast<uint8_t>(rnd(4));
      A(w)[B40] = rnd(3) == 0 ? static_cast<uint8_t>(0x80 | rnd(128)) : 0;
      A(w)[B51] = rnd(10) == 0 ? B51_SSU : 0;
      A(w)[B135] = rnd(8) == 0 ? static_cast<uint8_t>(1 + rnd(n)) : 0;
    }
    stop(b);
    b.finish();
    for (unsigned w = 1; w <= EOS; ++w)
      for (unsigned l : links)
        if (rnd(4) == 0) A(w)[l] = static_cast<uint8_t>(rnd(EOS + 1));
    const auto before = snapshot();
    epass2();
    const auto after = snapshot();
    EXPECT_TRUE(before[0] == after[0]) << "round " << round;
    for (unsigned w = EOS + 2u; w < AA_RECORDS; ++w)
      ASSERT_TRUE(before[w] == after[w]) << "round " << round << " record " << w;
  }
}

// ---- real sentences through the whole road ---------------------------------------

constexpr char STEMS[] = R"(
entry "."
  B pos=0xCC class=0xCC
  F sel=0x01 gloss=0 num=1 text="."
entry ","
  B pos=0x60 class=0x60
  F sel=0x01 gloss=0 num=1 text=","
entry "AND"
  B pos=0x64 class=0x64
  F sel=0x01 gloss=0 num=1 text="Y"
entry "RED"
  B pos=0x20 class=0x20
  F sel=0x01 gloss=0 num=1 code=0x80000001 text="ROJO"
entry "GREEN"
  B pos=0x20 class=0x20
  F sel=0x01 gloss=0 num=1 code=0x80000001 text="VERDE"
entry "APPLES"
  B pos=0x10 class=0x10 gn=0x42
  F sel=0x01 gloss=0 num=1 code=0x41000001 text="MANZANA"
entry "FRUIT"
  B pos=0x10 class=0x10 gn=0x21
  F sel=0x01 gloss=0 num=1 code=0x41000001 text="FRUTA"
entry "NAMELY"
  B pos=0x34 class=0x34
  F sel=0x01 gloss=0 num=1 text="A SABER"
entry "THE"
  B pos=0x3C class=0x3D gn=0x03
  F sel=0x01 gloss=0 num=1 code=0x80000010 text="EL"
entry "WE"
  B pos=0x78 class=0x78
  F sel=0x01 gloss=0 num=1 text="NOSOTROS"
entry "EAT"
  B pos=0x04 class=0x04
  F sel=0x01 gloss=0 num=1 code=0xC0000001 text="COMER"
)";

// The links of pass 2 after the whole road, and the Spanish made of them.
TEST(Pass2RealSentence, RedAndGreenApples) {
  kt::RealSentence s("pass2-apples", {.stem = STEMS});
  ASSERT_TRUE(s.ok()) << s.error();
  ASSERT_EQ(s.read("Red and green apples."), 1);
  s.run_all();
  ASSERT_EQ(EOS, 5);
  EXPECT_EQ(A(1)[B47], 3);  // RED -> GREEN
  EXPECT_EQ(A(3)[B48], 1);
  EXPECT_EQ(A(1)[B16], 4);  // both modify APPLES
  EXPECT_EQ(A(3)[B16], 4);
  EXPECT_EQ(A(4)[B26], 1);
  EXPECT_EQ(A(1)[B12], 0x40);
  EXPECT_EQ(A(2)[B40], 0x80);
}

TEST(Pass2RealSentence, FruitNamelyApples) {
  kt::RealSentence s("pass2-namely", {.stem = STEMS});
  ASSERT_TRUE(s.ok()) << s.error();
  ASSERT_EQ(s.read("We eat the fruit, namely apples."), 1);
  s.run_all();
  ASSERT_EQ(EOS, 8);
  EXPECT_EQ(A(4)[B118], 7);  // FRUIT -> APPLES
  EXPECT_EQ(A(7)[B119], 4);
  EXPECT_EQ(A(5)[B40], 0x10);
}

}  // namespace
