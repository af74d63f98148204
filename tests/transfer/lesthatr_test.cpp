// LESTHATR: THAT, THIS and THOSE as EL, AQUI', ESTO or ESO, and the further
// run a relative THAT asks for.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "aa_builder.h"
#include "dictionary/sget.h"
#include "globals.h"
#include "transfer/eslexctl.h"
#include "transfer/eslextbl.h"

namespace {

// Checks which Spanish word LESTHATR leaves on a pronoun in a sentence of pronoun, verb,
// complement and next word. A case names the words and a function that adds links and marks; this
// runs after the sentence is built and before the routine, which finds its word in CW. The result
// is read from the settled text if B53_SETTR is set and otherwise from the first meaning, so the
// cases need not know where the routine stored it. The last test enters through eslexctl() instead
// and follows a relative pronoun into a second routine.
std::string meaning(unsigned w) { return A(w).B194 && A(w).B194->text ? A(w).B194->text : "-"; }
// The settled text when there is one, else the meaning.
std::string rendering(unsigned w) { return A(w)[B53] & B53_SETTR ? A(w).B198 : meaning(w); }

// PRONOUN VERB COMPLEMENT NEXT .
struct That {
  kt::AaBuilder b;
  uint8_t that, verb, complement, next;
  // The defaults give a neutral sentence; a case passes other words when the result depends on the
  // text of the complement or of the word after it.
  explicit That(const char* text, const char* comp = "PROBLEM", const char* after = "NOW") {
    that = b.word(text, 0x24);
    verb = b.word("IS", 0x40);
    complement = b.word(comp, 0x10);
    next = b.word(after, 0x30);
    b.word(".", 0xCC);
    b.finish();
    // A result of DICT therefore means that no rendering applied and the dictionary's meaning
    // still stands.
    b.meaning(that, 0x80000099, "DICT");
    CW = that;
  }
  // THAT as the subject of IS with the complement.
  void subject() {
    // The chain needs all three settings: the clause-subject mark, the link from pronoun to verb,
    // and the link from verb to complement.
    A(that)[B34] = B34_CLSBJ;
    A(that)[SPRED] = verb;
    A(verb)[PRDNADJ] = complement;
  }
};

struct Case {
  const char* what;
  // Pronoun, complement and next word; entries left out are null and fall back to PROBLEM and NOW.
  const char* texts[3];
  std::function<void(That&)> set;
  const char* meaning;
};

TEST(Lesthatr, ThePronounBecomesTheFirstRenderingThatHolds) {
  // Neighbouring rows isolate a condition: CASE followed by NOW gives ESO, but CASE followed by OF
  // keeps DICT; RED gives ESO after THAT, but DICT after THOSE.
  const std::vector<Case> cases = {
      {"with an antecedent", {"THAT"}, [](That& t) { A(t.that)[ANTEC] = t.next; }, "EL"},
      {"before OF", {"THOSE", "OF"}, [](That& t) { A(t.that)[PCOMP] = t.complement; }, "EL"},
      {"this where", {"THIS", "WHERE"},
       [](That& t) { A(t.that)[B34] = B34_CLSBJ, A(t.that)[SEMPRED] = t.verb, A(t.verb)[PRDNADJ] = t.complement; },
       "AQUI'"},
      {"this is necessary", {"THIS"},
       [](That& t) { t.subject(), A(t.complement)[B134] = 0x40; }, "ESTO"},
      {"that is due", {"THAT", "DUE"}, [](That& t) { t.subject(); }, "ESO"},
      {"that is red", {"THAT", "RED"}, [](That& t) { t.subject(), A(t.complement)[POS] = 0x20; }, "ESO"},
      {"that is a problem", {"THAT"},
       [](That& t) { t.subject(), A(t.complement)[B34] = B34_MODINDF; }, "ESO"},
      {"that is a case of", {"THAT", "CASE", "OF"},
       [](That& t) { t.subject(), A(t.complement)[B34] = B34_MODINDF; }, "DICT"},
      {"that is a case", {"THAT", "CASE"},
       [](That& t) { t.subject(), A(t.complement)[B34] = B34_MODINDF; }, "ESO"},
      {"that is such a problem", {"THAT", "PROBLEM", "SUCH"},
       [](That& t) { t.subject(), A(t.complement)[B34] = B34_MODINDF, A(t.complement)[MODL] = t.next; }, "DICT"},
      {"that is the problem", {"THAT"}, [](That& t) { t.subject(); }, "DICT"},
      {"those are red", {"THOSE", "RED"}, [](That& t) { t.subject(), A(t.complement)[POS] = 0x20; }, "DICT"},
      {"an object pronoun", {"THAT"}, [](That&) {}, "ESO"},
      {"an object pronoun with a B32 word", {"THAT"}, [](That& t) { A(t.that)[B32] = t.next; }, "DICT"},
      {"a determiner", {"THAT"}, [](That& t) { A(t.that)[POS] = 0x28; }, "DICT"},
  };
  for (const Case& c : cases) {
    That t(c.texts[0], c.texts[1] ? c.texts[1] : "PROBLEM", c.texts[2] ? c.texts[2] : "NOW");
    c.set(t);
    LESTHATR();
    EXPECT_EQ(rendering(t.that), c.meaning) << c.what;
    // The 0x80 bit of LXNUM must be clear whether or not a rendering was chosen.
    EXPECT_EQ(A(t.that)[LXNUM] & 0x80, 0) << c.what;
  }
}

TEST(Lesthatr, ARelativeThatHandsOverToTheRelativeRoutineInTheSameVisit) {
  That t("THAT", "PIPE");
  A(t.that)[POS] = 0x7C;
  // The control starts LESTHATR from 81; the 69 expected afterwards is what the hand-over leaves.
  A(t.that)[LXNUM] = 81;
  A(t.that)[B32] = t.complement;
  // Copied to the pronoun by the end of the visit, which the B44 check below relies on.
  A(t.complement)[B44] = 0x42;
  kt::TraceFile trace;
  eslexctl();
  EXPECT_EQ(A(t.that)[LXNUM], 69);
  EXPECT_EQ(A(t.that)[B44], 0x42);
  // Both lines are searched as one string, so the second routine must start directly after the
  // first has finished, on the same word.
  EXPECT_TRUE(trace.has("WD 01: Finished Lexical LESTHATR\nWD 01: Executing Lexical LESPOS7C\n")) << trace.text();
}

}  // namespace
