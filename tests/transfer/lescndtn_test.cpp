// LESCNDTN and LEXCNDTN: the feminine CONDICION, plural in "in good
// condition".
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "aa_builder.h"
#include "dictionary/sget.h"
#include "globals.h"
#include "transfer/eslextbl.h"

namespace {

// Tests LESCNDTN on the noun CONDITION, which becomes CONDICIO'N under every value except 0. The
// value depends on the preposition before it, its modifiers, its complement and an earlier
// CONDITION in the sentence. The number and gender byte B44 is rewritten with the meaning, and one
// phrase also turns the noun plural and drops its article.
std::string meaning(unsigned w) { return A(w).B194 && A(w).B194->text ? A(w).B194->text : "-"; }

// IN GOOD CONDITION OF THE PUMP .
struct Words {
  kt::AaBuilder b;
  uint8_t in = b.word("IN", 0x50), good = b.word("GOOD", 0x20), condition = b.word("CONDITION", 0x10),
          of = b.word("OF", 0x50), pump = b.word("PUMP", 0x10), stop = b.word(".", 0xCC);
  Words() {
    b.finish();
    b.meaning(condition, 0x42000001, "ESTADO");
    // Starts at 0x81 so that the change shows: the new noun leaves 0x41, or 0x42 in the plural
    // phrase, and with value 0 the byte stays as it is.
    A(condition)[B44] = 0x81;
    CW = condition;
  }
};

TEST(Lescndtn, InGoodConditionIsPluralWithoutArticle) {
  Words s;
  set_link(s.in, OBJ, s.condition);
  set_link(s.good, LMOD, s.condition);
  // The modifier's class matters: in the table below GOOD is linked without this value, and the
  // noun stays singular with value 3.
  A(s.good)[BPQ] = 0x27;
  LESCNDTN();
  EXPECT_EQ(A(s.condition)[LXMNG], 1);
  EXPECT_EQ(meaning(s.condition), "CONDICIO'N");
  EXPECT_EQ(A(s.condition).B194->meaning_code, 0x41000004u);
  EXPECT_EQ(A(s.condition)[B44], 0x42);
  EXPECT_EQ(Tst_smc(s.condition, 0x0408), 1);
  EXPECT_EQ(A(s.condition)[B43], B43_NO_ARTICLE);
}

TEST(Lexcndtn, TheRulesInOrder) {
  struct Case {
    const char* what;
    std::function<void(Words&)> set;
    uint8_t value;
  };
  // Each row is built on the bare sentence, which gives 3. UNDER alone gives 3 as well, but adding
  // OF as the complement gives 1. After OF, a concrete noun gives 1, while a definite or plural
  // one gives 2. In the row with an earlier CONDITIONS, IN is renamed and given value 2, and the
  // later noun ends up with the same value.
  const std::vector<Case> cases = {
      {"under condition", [](Words& s) { A(s.condition)[B28] = s.in, A(s.in).B251 = const_cast<char*>("UNDER"), A(s.in).B250 = 5; }, 3},
      {"under condition of", [](Words& s) { A(s.condition)[B28] = s.in, A(s.in).B251 = const_cast<char*>("UNDER"), A(s.in).B250 = 5, A(s.condition)[PCOMP] = s.of; }, 1},
      {"a modifier of another class", [](Words& s) { set_link(s.good, LMOD, s.condition); }, 3},
      {"condition for", [](Words& s) { A(s.condition)[PCOMP] = s.stop; }, 2},
      {"condition of the pump", [](Words& s) { A(s.condition)[PCOMP] = s.of, set_link(s.of, OBJ, s.pump), A(s.pump)[B11] = B11_CON; }, 1},
      {"condition of the idea", [](Words& s) { A(s.condition)[PCOMP] = s.of, set_link(s.of, OBJ, s.pump), A(s.pump)[B34] = B34_MODDEF; }, 2},
      {"condition of ideas", [](Words& s) { A(s.condition)[PCOMP] = s.of, set_link(s.of, OBJ, s.pump), A(s.pump)[B44] = 0x02; }, 2},
      {"an AD word", [](Words& s) { A(s.condition)[AD] = s.pump; }, 1},
      {"during", [](Words& s) { A(s.condition)[B28] = s.in, A(s.in).B251 = const_cast<char*>("DURING"), A(s.in).B250 = 6; }, 1},
      {"subject of a predicate", [](Words& s) { A(s.condition)[B34] = B34_CLSBJ, A(s.condition)[SPRED] = s.pump, A(s.condition)[PRDNADJ] = s.pump; }, 3},
      {"condition B", [](Words& s) { A(s.condition)[APP] = s.pump, A(s.pump)[BPQ] = 0x13; }, 1},
      {"an earlier condition", [](Words& s) { A(s.in).B251 = const_cast<char*>("CONDITIONS"), A(s.in).B250 = 10, A(s.in)[LXMNG] = 2; }, 2},
      {"nothing", [](Words&) {}, 3},
      {"not a noun", [](Words& s) { A(s.condition)[POS] = 0x04; }, 0},
  };
  for (const Case& c : cases) {
    Words s;
    c.set(s);
    LESCNDTN();
    EXPECT_EQ(A(s.condition)[LXMNG], c.value) << c.what;
    EXPECT_EQ(meaning(s.condition), c.value ? "CONDICIO'N" : "ESTADO") << c.what;
    // The exact comparison also shows that these rows stay singular, unlike the phrase in the test
    // above.
    EXPECT_EQ(A(s.condition)[B44], c.value ? 0x41 : 0x81) << c.what;
  }
}

}  // namespace
