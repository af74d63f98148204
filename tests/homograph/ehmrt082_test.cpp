// HMRTN082: pronoun, noun or number (MINE, I, X ...), with the hand-over
// of MINE to routine 3; and I through a tool-made dictionary.
#include <gtest/gtest.h>

#include "hm_real_sentence.h"
#include "hmframe_fixture.h"
#include "real_sentence.h"

namespace {

using kthm::set;
using kthm::W;

const kthm::Routine R082{HMRTN082, 82};
constexpr uint8_t PRON = 0x24, NOUN = 0x10, NUM = POS_NUM;
// In these rows 0x80 in B2 marks the first-person verb. SAYS carries it too further down, so the
// rules are tested on the bit and not on the spelling.
const W am{"AM", 0x40, 0x04, 0, set(B2, 0x80)};

TEST(Hmrtn082, IBeforeAmIsThePronounThroughOneChoice) {
  kt::AaBuilder b;
  uint8_t cw = kthm::build(b, {{"*I", NUM}, am, {"HERE", 0x30}}, 82, {0x70});
  HM2SW = 1;
  kt::TraceFile trace;
  // The routine has no parameter and works on the word in CW.
  CW = cw;
  HMRTN082();
  // A count of one shows that the choice was made in a single request, not by a first guess that a
  // later call put right.
  EXPECT_EQ(trace.count("Findhm"), 1u) << trace.text();
  EXPECT_TRUE(trace.has("Findhm 24\n"));
  EXPECT_EQ(A(cw)[POS], 0x70);
  EXPECT_TRUE(A(cw)[B53] & B53_RESOLVED);
}

// Position decides between numeral and pronoun. CHAPTER I SAYS at the start gives the number, but
// THE CHAPTER I SAYS gives the pronoun. NEW PART I WORK gives the number until PART carries
// B132_TP, which turns it into the pronoun.
TEST(Hmrtn082, TheRulesForI) {
  const std::vector<uint8_t> readings{0x70, NOUN};
  const W chapter{"CHAPTER", 0x10};
  kthm::run(R082, {
      {"after a noun at the start before a first-person verb", {chapter, {"*I", NUM}, {"SAYS", 0x04, 0x04, 0,
                                                                                     set(B2, 0x80)}},
       NUM, readings},
      {"the same after a later noun", {{"THE", 0x3C}, chapter, {"*I", NUM}, {"SAYS", 0x04, 0x04, 0, set(B2, 0x80)}},
       PRON, readings},
      {"before WERE", {{"IF", 0x5C}, {"*I", NUM}, {"WERE", 0x40}}, PRON, readings},
      {"at the start before a noun-or-verb word", {{"*I", NUM}, {"WORK", 0x04, 0x04, 3}}, PRON, readings},
      {"after a heading word after an adjective at the start",
       {{"NEW", 0x20}, {"PART", 0x10, 0, 0, set(B132, B132_TP)}, {"*I", NUM}, {"WORK", 0x04, 0x04, 3}}, PRON,
       readings},
      {"the same without the heading mark", {{"NEW", 0x20}, {"PART", 0x10}, {"*I", NUM}, {"WORK", 0x04, 0x04, 3}},
       NUM, readings},
  });
}

// X needs 0x13 in the third field of both neighbours to become a noun; with it on SIZE alone X
// stays open to the number. IV is a number after a noun or at the start, but a noun after a comma.
TEST(Hmrtn082, TheRulesForOtherWords) {
  const std::vector<uint8_t> readings{NOUN, PRON};
  kthm::run(R082, {
      {"X between codes", {{"SIZE", 0x10, 0x13}, {"*X", NUM}, {"FOUR", 0x10, 0x13}}, NOUN, readings},
      {"X after a code only", {{"SIZE", 0x10, 0x13}, {"*X", NOUN}, {"FOUR", 0x10}}, NUM, {NUM}},
      {"another word after a noun", {{"CHAPTER", 0x10}, {"*IV", NOUN}, {"ENDS", 0x04}}, NUM, {NUM}},
      {"at the start", {{"*IV", NOUN}, {"ENDS", 0x04}}, NUM, {NUM}},
      {"after a comma", {{"ONE", 0x10}, {",", 0x60}, {"*IV", NUM}}, NOUN, readings},
      {"in a question after IT", {{"IS", 0x40}, {"IT", 0x70}, {"*I", NUM, 0, 0, set(B50, B50_QUEST)}}, PRON,
       {0x70}},
      {"after IS after IT", {{"IT", 0x70}, {"IS", 0x40}, {"*X", NUM}}, NOUN, readings},
  });
}

// MINE is the pronoun when no noun follows it. OF MINE stops here, while OF MINE SHAFTS goes to
// routine 3 below.
TEST(Hmrtn082, TheRulesForMine) {
  const std::vector<uint8_t> readings{PRON};
  kthm::run(R082, {
      {"first before a modal", {{"*MINE", NOUN}, {"CAN", 0x08}, {"WAIT", 0x48}}, PRON, readings},
      {"first before a plain verb", {{"*MINE", NOUN}, {"IS", 0x40, 0x04}, {"RED", 0x20}}, PRON, readings},
      {"after a verb before no noun", {{"IT", 0x70}, {"IS", 0x40, 0x04}, {"*MINE", NOUN}}, PRON, readings},
      {"after a preposition", {{"OF", 0x50}, {"*MINE", NOUN}}, PRON, readings},
  });
  kthm::handed_over(R082, 3, {
      {"first before a noun", {{"*MINE", NOUN}, {"WORKERS", 0x10}}, 0, readings},
      {"after a verb before a noun", {{"THEY", 0x70}, {"OPEN", 0x04, 0x04}, {"*MINE", NOUN}, {"SHAFTS", 0x10}}, 0,
       readings},
      {"after a preposition before a noun", {{"OF", 0x50}, {"*MINE", NOUN}, {"SHAFTS", 0x10}}, 0, readings},
      {"after a pronoun", {{"THEY", 0x70}, {"*MINE", NOUN}}, 0, readings},
  });
}

const std::string I_STEMS = kthm::COMMON_STEMS + R"(
entry "I"
record   # Roman numeral
  - ls=0x000010 c6=0x01
  B pos=0xA0 class=0xA0 hm=82
  F sel=0x01 gloss=0 num=1 text="UNO"
record   # subject pronoun
  - ls=0x000011 c6=0x02
  B pos=0x70 class=0x70 gn=0x01 pn=0x80 hm=82
  F sel=0x01 gloss=0 num=1 code=0x42000001 text="YO"
entry "AM"
  B pos=0x40 class=0x04 gn=0x01 pn=0x80 form=0x80
  F sel=0x01 gloss=0 num=1 code=0xC0000001 text="ESTOY"
entry "HERE"
  B pos=0x30 class=0x30
  F sel=0x01 gloss=0 num=1 text="AQUI'"
)";

TEST(Hmrtn082, IAmHereNoLongerPrintsTheNumeral) {
  kt::RealSentence s("homograph-i", {.stem = I_STEMS});
  ASSERT_TRUE(s.ok()) << s.error();
  // A fatal failure inside the helper would only leave the helper. The wrapper ends this test as
  // well, so no translation is judged after a wrong reading. Word 1 must have POS 0x70.
  ASSERT_NO_FATAL_FAILURE(
      kt::check_hm_reading(s, "I", {"I am here.", 1, 0x70}, kt::HmCheck::pos_only));
  std::string spanish = s.translate("I am here.");
  // The dictionary holds the meaning in capitals and the output may be in lower case, so both
  // spellings are looked for.
  EXPECT_EQ(spanish.find("uno"), std::string::npos) << spanish;
  EXPECT_EQ(spanish.find("UNO"), std::string::npos) << spanish;
}

}  // namespace
