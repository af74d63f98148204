// The handlers of adjectives, adverbs, ordinals, numbers and English
// articles: agreement over coordinated nouns, the compared adverb, the
// ordinal written with digits, the numbers that make their noun singular or
// plural, and the article written from an English article.
#include "spanish/synadj.h"

#include <gtest/gtest.h>

#include <string>

#include "aa_builder.h"
#include "dictionary/sget.h"
#include "globals.h"
#include "spanish/tf.h"
#include "typesdlu.h"

namespace {

// The print area has to exist before a sentence and a word are begun in it, and it is released
// after each test. Tests that loop over cases build their own sentence for each case, so bytes set
// by one run of a handler do not reach the next.
class SynAdjTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(tf_alloc_print_area(), 0);
    tf_begin_sentence();
    tf_begin_word();
  }
  void TearDown() override { tf_release_print_area(); }
  // The code and meaning are stored only when a meaning is given; a word without one serves as a
  // neighbour that the handler reads for its links and agreement.
  uint8_t word(const char* text, uint8_t pos, uint32_t code = 0, const char* meaning = nullptr, uint8_t bpq = 0) {
    uint8_t w = s.word(text, pos, bpq);
    if (meaning) s.meaning(w, code, meaning);
    return w;
  }
  // The handlers take their word from the global CW. Beginning a word first makes the range from
  // print_word_start to print_ptr hold what this one call printed, whatever ran before it.
  static std::string run(uint8_t w, int (*handler)()) {
    CW = w;
    tf_begin_word();
    handler();
    return std::string(print_word_start, print_ptr);
  }
  // Text to follow the word is kept in B222, apart from the printed text; a null pointer reads as
  // empty.
  static std::string after(unsigned w) { return A(w).B222 ? std::string(A(w).B222) : std::string(); }
  kt::AaBuilder s{kt::print_defaults};
};

// BOY is masculine singular (0x81) and GIRL feminine singular (0x41). With a plain AND the
// adjective takes both and becomes masculine plural, 0x82, ALTOS. With 0x66 on the conjunction it
// agrees with GIRL alone, 0x41, ALTA.
TEST_F(SynAdjTest, AgreementOverCoordinatedNouns) {
  struct Case {
    uint8_t conj_bpq;
    uint8_t expected;
  } cases[] = {{0x00, 0x82}, {0x66, 0x41}};
  for (const Case& c : cases) {
    kt::AaBuilder local{kt::print_defaults};
    uint8_t m = local.word("BOY", 0x10);
    uint8_t y = local.word("AND", 0x68, c.conj_bpq);
    uint8_t f = local.word("GIRL", 0x10);
    uint8_t adj = local.word("TALL", 0x20);
    local.meaning(adj, 0x80000005u, "ALTO");
    local.finish();
    A(m)[B44] = 0x81;
    A(f)[B44] = 0x41;
    A(y)[B40] = 0x80;
    // The conjuncts are linked both ways, B47 forward and B48 back, while the adjective points
    // only at the first noun; the handler has to follow the link to reach GIRL.
    A(m)[B47] = f;
    A(f)[B48] = m;
    A(adj)[B16] = m;
    EXPECT_EQ(run(adj, SYNPOS20), c.expected == 0x82 ? "ALTOS" : "ALTA") << int(c.conj_bpq);
    EXPECT_EQ(A(adj)[B44], c.expected);
  }
}

TEST_F(SynAdjTest, ComparedAndNegatedAdverbs) {
  struct Case {
    uint8_t b4, b50;
    const char *printed, *after;
  } cases[] = {
      {0x00, 0x00, "RA'PIDAMENTE", ""},
      {0x08, 0x00, "MA'S RA'PIDAMENTE", ""},
      {0x04, 0x00, "LO MA'S RA'PIDAMENTE", "POSIBLE"},
      {0x00, 0x20, "NO RA'PIDAMENTE", ""},
  };
  for (const Case& c : cases) {
    kt::AaBuilder local{kt::print_defaults};
    uint8_t adv = local.word("QUICKLY", 0x30);
    // The adverb is built from an adjective meaning: RA'PIDO takes its feminine form RA'PIDA and
    // then MENTE. The apostrophe after a vowel stands for its accent.
    local.meaning(adv, 0x82000005u, "RA'PIDO");
    local.finish();
    A(adv)[B4] = c.b4;
    A(adv)[B50] = c.b50;
    EXPECT_EQ(run(adv, SYNPOS30), c.printed);
    EXPECT_EQ(after(adv), c.after);
  }
  // A meaning that is no adjective is printed as it stands.
  kt::AaBuilder local{kt::print_defaults};
  uint8_t adv = local.word("HERE", 0x30);
  local.meaning(adv, 0, "AQUI'");
  local.finish();
  EXPECT_EQ(run(adv, SYNPOS30), "AQUI'");
}

// The ending is chosen by the noun's gender: HOUSE is 0x41, feminine, so 1ST becomes 1A.
TEST_F(SynAdjTest, OrdinalWrittenWithDigits) {
  uint8_t ord = word("1ST", 0x2C, 0, "1ST", 0x2D);
  uint8_t n = word("HOUSE", 0x10);
  s.finish();
  // Taken before the run, because the handler puts another node in B194 and the old one could not
  // be reached through the word afterwards.
  DM* dictionary_node = A(ord).B194;
  A(ord)[B101] = 'N';
  A(ord)[B16] = n;
  A(n)[B44] = 0x41;
  EXPECT_EQ(run(ord, SYNPOS2C), "1A");
  EXPECT_STREQ(dictionary_node->text, "1ST");  // a new node, the old one unchanged
  EXPECT_EQ(A(ord).B194->meaning_code & 0xFF, 5u);
}

// The noun starts with the number opposite to the one expected, so the change can be seen: 3 turns
// 0x41 into 0x42, while 1 and ZERO turn 0x42 into 0x41.
TEST_F(SynAdjTest, NumbersAndTheirNoun) {
  struct Case {
    const char* number;
    uint8_t noun_b44;
    const char* printed;
    uint8_t noun_after;
  } cases[] = {
      {"ONE", 0x42, "UNA", 0x42},  // ONE agrees; the noun is made singular only in its own copy
      {"3", 0x41, "3", 0x42},
      {"1", 0x42, "1", 0x41},
      {"ZERO", 0x42, "ZERO", 0x41},
  };
  for (const Case& c : cases) {
    kt::AaBuilder local{kt::print_defaults};
    uint8_t num = local.word(c.number, 0xA0);
    local.meaning(num, 0x80000005u, std::string(c.number) == "ONE" ? "UNO" : c.number);
    uint8_t n = local.word("HOUSE", 0x10);
    local.finish();
    A(num)[B16] = n;
    A(n)[B44] = c.noun_b44;
    EXPECT_EQ(run(num, SYNPOSA0), c.printed) << c.number;
    // For ONE the numeral's own B44 is checked: the noun says 0x42, feminine plural, and the
    // numeral keeps the gender but ends as 0x41, which gives UNA.
    if (std::string(c.number) != "ONE") {
      EXPECT_EQ(A(n)[B44], c.noun_after) << c.number;
    } else {
      EXPECT_EQ(A(num)[B44], 0x41);
    }
  }
}

// The code 0x42000001 has the form of the noun codes, not of the adjective ones. The number
// therefore needs DE before the counted noun, and that noun turns from singular 0x41 to plural
// 0x42.
TEST_F(SynAdjTest, MilIsANounFollowedByDe) {
  uint8_t num = word("MILLION", 0xA0, 0x42000001u, "MILLO'N");
  uint8_t n = word("PEOPLE", 0x10);
  s.finish();
  A(num)[B16] = n;
  A(n)[B44] = 0x41;
  run(num, SYNPOSA0);
  EXPECT_EQ(after(num), "DE");
  EXPECT_TRUE(A(n)[B43] & 0x01);  // the noun takes no article
  EXPECT_EQ(A(n)[B44], 0x42);
}

TEST_F(SynAdjTest, EnglishArticle) {
  uint8_t the = word("THE", 0x3C, 0x80000010u, "EL");
  s.finish();
  EXPECT_EQ(run(the, SYNPOS3C), "");  // no noun linked: settled, nothing printed
  EXPECT_TRUE(A(the)[B53] & 0x80);

  // The article agrees with the word it is linked to, even an adjective: 0x42 gives LAS. The 0x10
  // set in that word's B43 records that its article has been written.
  kt::AaBuilder local{kt::print_defaults};
  uint8_t t2 = local.word("THE", 0x3C);
  uint8_t adj = local.word("BIG", 0x20);
  local.finish();
  A(t2)[B16] = adj;
  A(adj)[B44] = 0x42;
  EXPECT_EQ(run(t2, SYNPOS3C), "LAS ");
  EXPECT_TRUE(A(adj)[B43] & 0x10);
}

// The adjective's mark 0x0402 asks for DE, and the noun has English THE (B34 0x20), so DE and LA
// are joined in the text before the noun. B43 then says "no article", which keeps the noun's
// handler from adding a second LA.
TEST_F(SynAdjTest, AdjectiveAskingForDeContractsWithTheNounsArticle) {
  uint8_t adj = word("FULL", 0x20, 0x80000005u, "LLENO");
  uint8_t n = word("WATER", 0x10, 0x41000001u, "AGUA");
  s.finish();
  A(adj)[B16] = n;
  A(n)[B44] = 0x41;
  A(n)[B34] = 0x20;
  A(n)[B28] = adj;
  A(adj)[B45] = 0x80;  // stays before the noun; one placed after it contracts nothing
  Set_smc(adj, 0x0402);
  EXPECT_EQ(run(adj, SYNPOS20), "LLENA");
  EXPECT_STREQ(A(n).B218, "DE LA");
  EXPECT_EQ(A(n)[B43] & 0x0D, 0x01);  // no further article
  EXPECT_EQ(DAARSW, 0);
}

// The antecedent supplies the feminine; its B44 is singular, so the plural of LAS MI'AS does not
// come from there but goes with the 0x02 in the determiner's B4.
TEST_F(SynAdjTest, PossessiveDeterminerAndTheInfinitiveParticle) {
  uint8_t det = word("MINE", 0x24, 0x80000005u, "MI'O", 0x27);
  uint8_t ante = word("HOUSES", 0x10);
  uint8_t to = word("TO", 0xA8, 0, "A", 0x6A);
  uint8_t adv = word("ALWAYS", 0x30);
  uint8_t inf = word("GO", 0x48);
  s.finish();
  A(det)[B32] = ante;
  A(det)[B4] = 0x02;
  A(ante)[B44] = 0x41;
  EXPECT_EQ(run(det, SYNPOS24), "LAS MI'AS");
  (void)adv;
  // The adverb stands between TO and the infinitive, so the handler must look past ALWAYS to mark
  // GO with 0x80 in B46.
  EXPECT_EQ(run(to, SYNPOSA8), "A");
  EXPECT_TRUE(A(inf)[B46] & 0x80);
}

}  // namespace
