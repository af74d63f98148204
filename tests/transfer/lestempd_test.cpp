// lestempd, the verb pre-pass: English texts as meanings for words without
// one, and the fixed meanings and codes of its word table.
#include "transfer/lestempd.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "aa_builder.h"
#include "dictionary/sget.h"
#include "globals.h"
#include "real_sentence.h"

namespace {

// Builds short sentences with kt::AaBuilder, runs lestempd() over them and compares the meanings
// chained from B194. The pass takes no argument: it works on the global word entries that A(w)
// reads, so links and marks must be in place after b.finish() and before the call. The helper
// below renders a chain as hex codes and texts joined by commas, so one string comparison covers
// codes, texts, order and number of meanings, and a word without any gives "". The last test sends
// an English sentence through the whole translation with a small stem dictionary.
std::string meanings(unsigned w) {
  std::string out;
  for (const DM* n = A(w).B194; n; n = n->next) {
    // Eight hex digits, the space and the terminator take 10 of the 16 bytes.
    char code[16];
    std::snprintf(code, sizeof code, "%08X ", n->meaning_code);
    out += std::string(out.empty() ? "" : ", ") + code + n->text;
  }
  return out;
}

TEST(Lestempd, WordsWithoutMeaningsGetTheirOwnText) {
  kt::AaBuilder b;
  // XYZ has the same 0x10 as ZORGLUB, so only the B53_SETTR set on it below can explain why it
  // ends without a meaning.
  uint8_t noun = b.word("ZORGLUB", 0x10), adj = b.word("BLUE", 0x20), settled = b.word("XYZ", 0x10);
  uint8_t stop = b.word(".", 0xCC);
  b.finish();
  A(settled)[B53] = B53_SETTR;
  lestempd();
  EXPECT_EQ(meanings(noun), "42000000 ZORGLUB");
  EXPECT_EQ(A(noun)[B101], B101_DM_SET);
  EXPECT_EQ(meanings(adj), "00000000 BLUE");
  EXPECT_EQ(meanings(settled), "");
  EXPECT_EQ(meanings(stop), "00000000 .");  // the end punctuation is visited too
}

// One word of the table in a sentence: the word itself (with a verb or noun
// meaning from the dictionary) and what it gets.
struct TableCase {
  const char* text;
  uint8_t pos;
  uint32_t dictionary_code;  // 0: a meaning of no class
  // Codes that Tst_smc must find after the pass; a tested code that is not listed must be absent.
  std::vector<unsigned> smc;
  const char* result;  // meanings after the pass
};

TEST(Lestempd, TheWordTableGivesItsMeaningsAndCodes) {
  // Rows differ in one respect where a condition matters: COMPELLED gets three codes with
  // 0xC0000001 and none with 0x40000001. ENCOURAGED gets the same codes and also has its one
  // meaning replaced by two.
  const std::vector<TableCase> cases = {
      {"COMPELLED", 0x04, 0xC0000001, {0x0801, 0x0002, 0x0110}, "C0000001 V"},
      {"COMPELLED", 0x04, 0x40000001, {}, "40000001 V"},  // no verb meaning
      {"FEELS", 0x04, 0xC0000001, {0x0208}, "C0000001 V"},
      {"FELT", 0x04, 0xC0000001, {0x0208}, "C0000001 V"},
      {"ENCOURAGED", 0x04, 0xC0000001, {0x0801, 0x0002, 0x0110}, "C0000065 ANIMAR, 80002002 ALENTADOR"},
      {"WASHING", 0x4C, 0xC0000001, {0x0108}, "C0000001 V"},
      {"COMMISSIONS", 0x10, 0x40000001, {}, "41000004 COMISIO'N"},
      {"COMMISSIONED", 0x04, 0xC0000001, {}, "C0000001 V"},
      {"DISAPPOINTED", 0x38, 0x40000001, {0x0808}, "40000001 V"},
      {"CONVINCED", 0x38, 0xC0000001, {}, "C0000001 V"},
      {"BORN", 0x38, 0xC0000001, {}, "C0000001 V"},  // active
      {"INCREASE", 0x04, 0xC0000001, {}, "C0000001 V"},
  };
  for (const TableCase& c : cases) {
    kt::AaBuilder b;
    uint8_t w = b.word(c.text, c.pos);
    b.word(".", 0xCC);
    b.finish();
    b.meaning(w, c.dictionary_code, "V");
    // Preset so that the check at the end of the loop can show that the pass leaves B2 alone, even
    // in rows that replace the meaning.
    A(w)[B2] = 0x04;
    lestempd();
    EXPECT_EQ(meanings(w), c.result) << c.text;
    // This is the union of the codes in the rows above. A new code in a row must be added here
    // too, or it would never be checked.
    for (unsigned code : {0x0801u, 0x0002u, 0x0110u, 0x0208u, 0x0108u, 0x0808u}) {
      bool wanted = std::find(c.smc.begin(), c.smc.end(), code) != c.smc.end();
      // The comparison with a bool holds only if Tst_smc returns exactly 0 or 1.
      EXPECT_EQ(Tst_smc(w, code), wanted) << c.text << " " << std::hex << code;
    }
    EXPECT_EQ(A(w)[B2], 0x04) << c.text;
  }
}

TEST(Lestempd, IncreasedGetsThreeMeaningsAndKeepsItsMarks) {
  kt::AaBuilder b;
  b.word("PRICES", 0x10);
  uint8_t w = b.word("INCREASED", 0x04);
  b.word(".", 0xCC);
  b.finish();
  b.meaning(w, 0xC0000001, "AUMENTAR");
  // B101 and the code 0x0004 are set before the pass because both have to survive the replacement
  // of the meanings.
  A(w)[B101] = 'G';
  Set_smc(w, 0x0004);
  lestempd();
  EXPECT_EQ(meanings(w), "C0000165 AUMENTAR, 80000101 CRECIENTE, 42100001 AUMENTO");
  // The helper follows next only, so the back link of the second meaning needs its own check.
  EXPECT_EQ(A(w).B194->next->prev, A(w).B194);
  EXPECT_EQ(A(w)[B101], 'G');
  EXPECT_EQ(Tst_smc(w, 0x0004), 1);
}

TEST(Lestempd, CauseDamageIsEstropear) {
  struct Case {
    const char* what;
    const char* object;
    // Each flag adds one link that must keep CAUSAR: two start at the verb, one at the object, and
    // the last goes from SEVERE to the object.
    bool infinitive, preposition, object_prep, object_modifier;
    bool estropear;
  };
  // The first two rows set no flag and expect ESTROPEAR; the other five each change one thing and
  // expect CAUSAR.
  for (Case c : {Case{"bare DAMAGE", "DAMAGE", false, false, false, false, true},
                 {"DAMAGES", "DAMAGES", false, false, false, false, true},
                 {"other object", "HARM", false, false, false, false, false},
                 {"with an infinitive", "DAMAGE", true, false, false, false, false},
                 {"with a preposition", "DAMAGE", false, true, false, false, false},
                 {"DAMAGE TO", "DAMAGE", false, false, true, false, false},
                 {"SEVERE DAMAGE", "DAMAGE", false, false, false, true, false}}) {
    kt::AaBuilder b;
    // SEVERE and TO stand in the sentence in all rows. The bare row still expects ESTROPEAR, so it
    // is the links that block the rule and not the presence of the words.
    uint8_t cause = b.word("CAUSED", 0x04), mod = b.word("SEVERE", 0x20), object = b.word(c.object, 0x10);
    uint8_t to = b.word("TO", 0x50);
    b.word(".", 0xCC);
    b.finish();
    b.meaning(cause, 0xC0000001, "CAUSAR");
    b.meaning(object, 0x42000001, "DAN~O");
    A(cause)[SEMOBJ] = object;
    if (c.infinitive) set_link(cause, INF, to);
    if (c.preposition) set_link(cause, PCOMP, to);
    if (c.object_prep) set_link(object, PCOMP, to);
    if (c.object_modifier) set_link(mod, LMOD, object);
    A(cause)[B106] = 0x08;  // would stop the word table, not this rule
    lestempd();
    EXPECT_EQ(meanings(cause), c.estropear ? "C0000165 ESTROPEAR" : "C0000001 CAUSAR") << c.what;
  }
}

TEST(Lestempd, APassiveBornWithAHumanSubjectIsNacer) {
  // B11_AN is the counter-case: the sentence and links are the same, but the dictionary's NACIDO
  // stays.
  for (uint8_t subject_class : {B11_HU, B11_AN}) {
    kt::AaBuilder b;
    uint8_t child = b.word("CHILD", 0x10);
    b.word("WAS", 0x40);
    uint8_t born = b.word("BORN", 0x38);
    b.word(".", 0xCC);
    b.finish();
    b.meaning(born, 0xC0000001, "NACIDO");
    A(born)[B3] = B3_PSV;
    A(born)[PSUBJ] = child;
    A(child)[B11] = subject_class;
    lestempd();
    EXPECT_EQ(meanings(born), subject_class == B11_HU ? "C0001078 NACER" : "C0000001 NACIDO");
  }
}

TEST(Lestempd, WordsWithAnIdiomOrRuleMeaningKeepTheirs) {
  kt::AaBuilder b;
  uint8_t w = b.word("COMMISSION", 0x10);
  b.word(".", 0xCC);
  b.finish();
  b.meaning(w, 0x40000001, "ENCARGO");
  // With this mark the meaning stays, whereas COMMISSIONS in the table test, with the same 0x10
  // and dictionary code, is changed to COMISIO'N.
  A(w)[B106] = 0x10;
  lestempd();
  EXPECT_EQ(meanings(w), "40000001 ENCARGO");
}

// INCREASED is given INCREMENTAR here, so the printed sentence shows whether the dictionary's verb
// or the one from the pass was used.
constexpr char PRICES_STEMS[] = R"(
entry "."
  B pos=0xCC class=0xCC
  F sel=0x01 gloss=0 num=1 text="."
entry "INCREASED"
  B pos=0x04 class=0x04 gn=0x03 pn=0x24 form=0x40
  F sel=0x01 gloss=0 num=1 code=0xC0000001 text="INCREMENTAR"
entry "PRICES"
  B pos=0x10 class=0x10 gn=0x22
  F sel=0x01 gloss=0 num=1 code=0x42000001 text="PRECIO"
)";

TEST(LestempdSentence, PricesIncreasedPrintsAumentar) {
  kt::RealSentence s("lestempd-prices", {.stem = PRICES_STEMS});
  ASSERT_TRUE(s.ok()) << s.error();
  // the verb's form, whatever the synthesis makes of AUMENTAR
  std::string spanish = s.translate("Prices increased.");
  EXPECT_NE(spanish.find("aument"), std::string::npos) << spanish;
  EXPECT_EQ(spanish.find("ncrement"), std::string::npos) << spanish;
}

}  // namespace
