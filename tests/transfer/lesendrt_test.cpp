// LESENDRT and LEXENDRT: EXTREMO, PUNTA, FINAL, LIMITE and META, with the
// class bits of END.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "aa_builder.h"
#include "dictionary/sget.h"
#include "globals.h"
#include "transfer/eslextbl.h"

namespace {

// Builds one sentence around END, changes the links and classes near it for each case, and checks
// which noun LESENDRT writes and which class bits it leaves. Words starts END with the meaning FIN
// and with more class bits than any outcome keeps, so the checks see both what was written and
// what was removed. A word without meaning text reads as "-", so a comparison never touches a null
// pointer.
std::string meaning(unsigned w) { return A(w).B194 && A(w).B194->text ? A(w).B194->text : "-"; }

// THE LONG END OF THE SCREW IS X .
struct Words {
  kt::AaBuilder b;
  uint8_t the = b.word("THE", 0x3C), long_ = b.word("LONG", 0x28), end = b.word("END", 0x10),
          of = b.word("OF", 0x50), the2 = b.word("THE", 0x3C), screw = b.word("SCREWS", 0x10),
          is = b.word("IS", 0x04), x = b.word("X", 0x10), stop = b.word(".", 0xCC);
  Words() {
    b.finish();
    b.meaning(end, 0x42000009, "FIN");
    A(end)[B12] = B12_CN;
    // Both bits start set, so the test sees which one goes: value 1 keeps B11_CON, the other
    // values keep B11_ABS.
    A(end)[B11] = B11_CON | B11_ABS;
    // 0xC1 holds both 0x80 and 0x40, and one of them is removed: PUNTA and META end at 0x41, the
    // other nouns at 0x81.
    A(end)[B44] = 0xC1;
    CW = end;
  }
  // Makes OF the complement of END and overwrites its text and length, so the same sentence also
  // serves for WITH and TO. B251 takes the caller's pointer itself, so the text must outlive the
  // run; the callers pass literals.
  void preposition(const char* text, uint8_t object) {
    A(end)[PCOMP] = of;
    A(of).B251 = const_cast<char*>(text);
    A(of).B250 = static_cast<uint8_t>(std::string(text).size());
    set_link(of, OBJ, object);
  }
};

TEST(Lesendrt, EachOutcomeWritesItsNounAndClass) {
  struct Case {
    const char* what;
    std::function<void(Words&)> set;
    uint8_t value;
    const char* text;
    uint8_t b44;
  };
  // Neighbouring cases differ in one thing. With B11_CON on the object, SCREWS gives PUNTA and X
  // gives EXTREMO; without that bit X gives FINAL. After TO, FINAL becomes EXTREMO once LONG is
  // linked to END.
  const std::vector<Case> cases = {
      {"the end of the screw", [](Words& s) { s.preposition("OF", s.screw), A(s.screw)[B11] = B11_CON; }, 1, "PUNTA", 0x41},
      {"the end of the pipe", [](Words& s) { s.preposition("OF", s.x), A(s.x)[B11] = B11_CON; }, 1, "EXTREMO", 0x81},
      {"the end of the day", [](Words& s) { s.preposition("OF", s.x); }, 2, "FINAL", 0x81},
      {"the end with", [](Words& s) { s.preposition("WITH", s.x); }, 1, "EXTREMO", 0x81},
      {"an end to the state", [](Words& s) { s.preposition("TO", s.x), Set_cat(s.x, 0x0D80); }, 3, "LI'MITE", 0x81},
      {"the long end to", [](Words& s) { s.preposition("TO", s.x), set_link(s.long_, LMOD, s.end); }, 1, "EXTREMO", 0x81},
      {"an end to", [](Words& s) { s.preposition("TO", s.x); }, 2, "FINAL", 0x81},
      {"the end is the state",
       [](Words& s) { A(s.end)[LINKGVR] = s.is, A(s.end)[PSUBJ] = s.x, Set_cat(s.x, 0x0D80); }, 4, "META", 0x41},
      {"the end of a thing said", [](Words& s) { A(s.end)[GGV] = s.x; }, 2, "FINAL", 0x81},
      {"an end", [](Words&) {}, 1, "EXTREMO", 0x81},
  };
  for (const Case& c : cases) {
    Words s;
    c.set(s);
    kt::TraceFile trace;
    LESENDRT();
    EXPECT_EQ(A(s.end)[LXMNG], c.value) << c.what;
    // PUNTA and EXTREMO share value 1, so the value alone would not tell them apart.
    EXPECT_EQ(meaning(s.end), c.text) << c.what;
    EXPECT_EQ(A(s.end)[B44], c.b44) << c.what;
    EXPECT_EQ(A(s.end)[B11], c.value == 1 ? B11_CON : B11_ABS) << c.what;
    EXPECT_TRUE(trace.has(c.value == 1 ? "LEXENDRT SETS OFF B11 X02" : "LEXENDRT SETS OFF B11 X01")) << c.what;
  }
}

TEST(Lesendrt, EndThatIsNoNounKeepsItsMeaning) {
  Words s;
  // Clearing B12 takes away B12_CN, and with it the noun reading that the constructor gave END.
  A(s.end)[B12] = 0;
  LESENDRT();
  EXPECT_EQ(A(s.end)[LXMNG], 0);
  EXPECT_EQ(meaning(s.end), "FIN");
}

}  // namespace
