// LESANYRT and LEXANYRT: ANY as ALGUNO, CUALQUIERA, NINGUNO or settled, and
// the pronoun's HAY.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "aa_builder.h"
#include "dictionary/sget.h"
#include "globals.h"
#include "lex_fixture.h"
#include "real_sentence.h"

namespace {

// Runs lexical routine 9 on the word ANY in small sentences and checks the value it leaves in
// LXMNG, the Spanish meaning, and its effects on neighbouring words. The hand-built cases follow
// one path: add words, finish the builder, set the links and bytes the decision reads, then call
// kt::run_lexical. The struct Any holds the sentence shared by most of them, while the condition
// and pronoun tests build their own. The closing test goes from English text to Spanish text
// instead, with its own stem entries.
constexpr unsigned ANY = 9;

// WE <verb> ANY <noun> <w5> <w6> .
struct Any {
  kt::AaBuilder b;
  uint8_t we, verb, any, noun, w5, w6, stop;
  // Words 5 and 6 default to unlinked fillers, so a test names them only when its rule looks at
  // them.
  explicit Any(const char* t5 = "X", uint8_t p5 = 0x10, const char* t6 = "Y", uint8_t p6 = 0x10) {
    we = b.word("WE", 0x70);
    verb = b.word("HAVE", 0x04);
    any = b.word("ANY", 0x28);
    noun = b.word("VALUE", 0x10);
    w5 = b.word(t5, p5);
    w6 = b.word(t6, p6);
    stop = b.word(".", 0xCC);
    b.finish();
    set_link(any, LMOD, noun);
    // 0x82 is the plural form; values 4 and 5 turn it into 0x81, so a singular start would hide
    // that change.
    A(noun)[B44] = 0x82;
    A(any)[SPRED] = verb;
    set_link(verb, OBJ, noun);
  }
};

TEST(Lesanyrt, TheValueFollowsTheContext) {
  struct Case {
    const char* what;
    std::function<void(Any&)> set;
    uint8_t value;
    const char* meaning;
    bool settled = false;
    // The text and class of word 5 are passed to the constructor because the word has to exist
    // before finish(); set can only alter the finished sentence.
    const char* t5 = "X";
    uint8_t p5 = 0x10;
  };
  const std::vector<Case> cases = {
      {"in a question", [](Any& s) { A(s.any)[B50] = B50_QUEST; }, 2, "-", true},
      {"after a negated predicate", [](Any& s) { A(s.verb)[B50] = B50_NEG; }, 5, "NINGUNO"},
      {"under WITHOUT", [](Any& s) { A(s.noun)[B28] = s.w5; }, 5, "NINGUNO", false, "WITHOUT", 0x50},
      {"up to a number",
       [](Any& s) {
         // The number must be the object of UP.TO. With this link and POS_NUM the value is 3; the
         // next row has the same word without an object and gets 4.
         set_link(s.w5, OBJ, s.w6);
         A(s.w6)[POS] = POS_NUM;
       },
       3, "CUALQUIERA", false, "UP.TO", 0x50},
      {"up to without object", [](Any&) {}, 4, "CUALQUIERA", false, "UP.TO", 0x50},
      {"a number noun", [](Any& s) { A(s.noun)[POS] = POS_NUM; }, 3, "CUALQUIERA"},
      {"a set noun", [](Any& s) { Set_cat(s.noun, 0x2080); }, 3, "CUALQUIERA"},
  };
  for (const Case& c : cases) {
    // A fresh sentence for each row keeps the bytes set by one case from deciding the next.
    Any s(c.t5, c.p5);
    c.set(s);
    kt::run_lexical(s.any, ANY);
    EXPECT_EQ(A(s.any)[LXMNG], c.value) << c.what;
    EXPECT_EQ(kt::lex_meaning(s.any), c.meaning) << c.what;
    EXPECT_EQ((A(s.any)[B53] & B53_SETTR) != 0, c.settled) << c.what;
  }
}

TEST(Lesanyrt, InAConditionAMassNounIsAlguno) {
  struct Case {
    const char* first;
    uint8_t b11;
    uint8_t value;
    const char* meaning;
  };
  // Each row differs from the first in one input: changing B11_MS to B11_CT under IF moves the
  // value from 1 to 3, and changing IF to SO with the same B11_MS noun moves it to 4.
  for (Case c : {Case{"IF", B11_MS, 1, "ALGUNO"}, Case{"IF", B11_CT, 3, "CUALQUIERA"},
                 Case{"SO", B11_MS, 4, "CUALQUIERA"}}) {
    kt::AaBuilder b;
    b.word(c.first, 0x5C);
    uint8_t verb = b.word("HAVE", 0x04);
    uint8_t any = b.word("ANY", 0x28);
    uint8_t noun = b.word("MONEY", 0x10);
    b.word(".", 0xCC);
    b.finish();
    set_link(any, LMOD, noun);
    A(any)[SPRED] = verb;
    A(any)[B140] = 2;
    A(noun)[B11] = c.b11;
    A(noun)[B44] = 0x81;
    kt::run_lexical(any, ANY);
    EXPECT_EQ(A(any)[LXMNG], c.value) << c.first << int(c.b11);
    EXPECT_EQ(kt::lex_meaning(any), c.meaning);
  }
}

// CUALQUIER LIBRO and, after a negation, NINGU'N LIBRO: both make the
// plural noun singular.
TEST(Lesanyrt, ValuesFourAndFiveMakeThePluralNounSingular) {
  {
    Any s("UP.TO", 0x50);
    kt::run_lexical(s.any, ANY);
    // Stops here on another value, because the singular noun and the code below are expected for
    // value 4 only.
    ASSERT_EQ(A(s.any)[LXMNG], 4);
    EXPECT_EQ(A(s.noun)[B44], 0x81);
    EXPECT_EQ(kt::lex_code(s.any), 0x8000000Fu);
  }
  {
    Any s;
    A(s.verb)[B50] = B50_NEG;
    kt::run_lexical(s.any, ANY);
    ASSERT_EQ(A(s.any)[LXMNG], 5);
    EXPECT_EQ(A(s.noun)[B44], 0x81);
    EXPECT_EQ(kt::lex_meaning(s.any), "NINGUNO");
  }
}

// The routine has to reach WORKS by links alone: ANY to VALUE by LMOD, VALUE to THAT by ANTEC,
// THAT to WORKS by SPRED. The mask leaves other bits of B41 free to vary.
TEST(Lesanyrt, ARelativeClauseAfterAnyTakesTheSubjunctive) {
  Any s("THAT", 0x7C, "WORKS", 0x04);
  A(s.any)[B50] = B50_QUEST;
  A(s.noun)[ANTEC] = s.w5;
  A(s.w5)[SPRED] = s.w6;
  kt::run_lexical(s.any, ANY);
  EXPECT_EQ(A(s.w6)[B41] & 0x02, 0x02);
}

TEST(Lesanyrt, ThePronounAfterANegatedClauseBecomesHay) {
  struct Case {
    uint8_t b44;
    const char* before;
  };
  // The text before HAY agrees with CARS through B44: 0x42 gives LAS, 0x41 LA, 0x82 LOS and 0x81
  // LO. The test sets no antecedent, so B32 must be filled in by the run.
  for (Case c : {Case{0x42, "LAS"}, Case{0x81, "LO"}, Case{0x41, "LA"}, Case{0x82, "LOS"}}) {
    kt::AaBuilder b;
    uint8_t cars = b.word("CARS", 0x10);
    b.word(",", 0x60);
    b.word("BUT", 0x5C);
    uint8_t any = b.word("ANY", 0x24);
    b.word(".", 0xCC);
    b.finish();
    A(cars)[B44] = c.b44;
    kt::run_lexical(any, ANY);
    EXPECT_EQ(A(any)[B32], cars);
    EXPECT_STREQ(A(any).B198, "HAY");
    ASSERT_NE(A(any).B218, nullptr);
    // The text at B218 has its length in B120, so the string is built from both; the check above
    // keeps a null pointer from getting here.
    EXPECT_EQ(std::string(A(any).B218, A(any)[B120]), c.before) << int(c.b44);
  }
}

// The entry for ANY offers only ALGUNO and BOOKS is plural (gn=0x82), so both "ningu'n" and the
// singular "libro" must come from the transfer rules, not from the dictionary.
constexpr char ANY_STEMS[] = R"(
entry "."
  B pos=0xCC class=0xCC
  F sel=0x01 gloss=0 num=1 text="."
entry "HE"
  B pos=0x70 class=0x70 gn=0x81 pn=0x20
  C sel=0x01 codes=05:81
  D sel=0x01 codes=0E:40
  F sel=0x01 gloss=0 num=1 code=0x42000000 text="E'L"
entry "DOES"
  B pos=0x08 class=0x04 gn=0x01 pn=0x20 form=0x80
  F sel=0x01 gloss=0 num=1 code=0xC0000087 text="HACER"
entry "NOT"
  B pos=0x30 class=0x31
  F sel=0x01 gloss=0 num=1 text="NO"
entry "HAVE"
  B pos=0x48 class=0x48
  F sel=0x01 gloss=0 num=1 code=0xC0000086 text="TENER"
entry "HAS"
  B pos=0x04 class=0x04 gn=0x01 pn=0x20 form=0x80
  F sel=0x01 gloss=0 num=1 code=0xC0000086 text="TENER"
entry "ANY"
  B pos=0x28 class=0x28
  F sel=0x01 gloss=0 num=1 code=0x80000008 text="ALGUNO"
entry "BOOKS"
  B pos=0x10 class=0x10 gn=0x82
  F sel=0x01 gloss=0 num=1 code=0x42000001 text="LIBRO"
)";
// DOES NOT HAVE: NOT (class 0x31) after DO negates HAVE, whose object the
// ANY goes with.
TEST(LesanyrtSentence, NotAnyBooksIsNingunLibro) {
  kt::RealSentence s("any-not", {.stem = ANY_STEMS});
  ASSERT_TRUE(s.ok()) << s.error();
  EXPECT_EQ(s.translate("He does not have any books."), "E'l no tiene ningu'n libro.");
  // The contrast case: without the negation and ANY the same noun stays plural.
  EXPECT_EQ(s.translate("He has books."), "E'l tiene libros.");
}

}  // namespace
