// LESRQUIR: REQUIRE with an -ING object becomes HAY QUE with an infinitive.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "aa_builder.h"
#include "dictionary/sget.h"
#include "globals.h"
#include "transfer/eslextbl.h"

namespace {

// A word without a meaning or text reads as "-", which keeps a null pointer out of the string.
std::string meaning(unsigned w) { return A(w).B194 && A(w).B194->text ? A(w).B194->text : "-"; }

// THE PUMP REQUIRES CAREFUL CLEANING .
struct Words {
  kt::AaBuilder b;
  uint8_t the = b.word("THE", 0x3C), pump = b.word("PUMP", 0x10), require = b.word("REQUIRES", 0x04);
  // CAREFUL stands before CLEANING but is not linked to it. The change to HAY QUE depends on
  // links, not on neighbouring words, so the plain fixture still qualifies.
  uint8_t careful = b.word("CAREFUL", 0x28), cleaning = b.word("CLEANING", 0x4C), stop = b.word(".", 0xCC);
  Words() {
    b.finish();
    b.meaning(require, 0xC0000001, "REQUERIR");
    // INF and OBJ both point at CLEANING. The rule needs the two links together, and the cases
    // below remove them one at a time.
    set_link(require, INF, cleaning);
    set_link(require, OBJ, cleaning);
    CW = require;
  }
};

// The whole meaning entry is replaced, so the code changes as well as the text, from 0xC0000001 to
// 0xC0000035. POS and BPQ both have to become 0x08, and CLEANING is marked through B46.
TEST(Lesrquir, ThePumpRequiresCleaningBecomesHayQue) {
  Words s;
  kt::TraceFile trace;
  LESRQUIR();
  EXPECT_EQ(meaning(s.require), "H QUE");
  EXPECT_EQ(A(s.require).B194->meaning_code, 0xC0000035u);
  EXPECT_EQ(A(s.require)[POS], 0x08);
  EXPECT_EQ(A(s.require)[BPQ], 0x08);
  EXPECT_EQ(A(s.require)[B42], 0x20);
  // Only the low bit is compared, so other bits in B45 do not affect the test.
  EXPECT_EQ(A(s.require)[B45] & 0x01, 0x01);
  EXPECT_EQ(A(s.cleaning)[B46], 0x80);
  EXPECT_TRUE(trace.has("LESRQUIR CHANGES POS TO 08 FOR REARR")) << trace.text();
}

TEST(Lesrquir, OtherConstructionsKeepRequire) {
  struct Case {
    const char* what;
    std::function<void(Words&)> set;
  };
  // The fixture meets every condition of the rule, and each case breaks one of them, so a failure
  // names the condition that is no longer tested.
  const std::vector<Case> cases = {
      {"no infinitive link", [](Words& s) { clear_link(s.require, INF); }},
      {"object not an -ING form", [](Words& s) { A(s.cleaning)[POS] = 0x10; }},
      {"no object", [](Words& s) { clear_link(s.require, OBJ); }},
      {"an adjective before the -ING word", [](Words& s) { set_link(s.careful, LMOD, s.cleaning); }},
      {"an adverb on the -ING word", [](Words& s) { set_link(s.cleaning, AD, s.careful); }},
      {"a preposition after the -ING word", [](Words& s) { A(s.cleaning)[PCOMP] = s.stop; }},
      {"a predicate link on the -ING word", [](Words& s) { A(s.cleaning)[PRDNADJ] = s.careful; }},
  };
  for (const Case& c : cases) {
    Words s;
    // The change comes after the constructor has set the full construction and before the call
    // that reads it.
    c.set(s);
    LESRQUIR();
    // Meaning, POS and B46 are checked together so that a rejected construction cannot leave
    // REQUIRE or CLEANING partly changed.
    EXPECT_EQ(meaning(s.require), "REQUERIR") << c.what;
    EXPECT_EQ(A(s.require)[POS], 0x04) << c.what;
    EXPECT_EQ(A(s.cleaning)[B46], 0) << c.what;
  }
}

}  // namespace
