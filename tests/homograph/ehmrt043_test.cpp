// HMRTN043: the pronoun or the object pronoun after a verb form.
#include <gtest/gtest.h>

#include "hm046_fixture.h"

namespace {

using kt46::W;

// Checks when HMRTN043 makes HER or IT the object pronoun and when the plain pronoun. Each case is
// built as a sentence with routine number 43 on CW and one object-pronoun reading, then adjusted
// by its setup function, and only then is CW set and the routine called. Both the final POS and
// the RESOLVED bit are checked.
constexpr uint8_t PRON = 0x24, OBJ = 0x74;

struct Case {
  const char* what;
  std::vector<W> words;  // "*HER" is CW, a pronoun with an object-pronoun reading
  uint8_t pos_after;
  // Sets bytes that the word list does not give, by distance from CW. It may be empty, and calling
  // an empty std::function throws, so run() tests it first.
  std::function<void(uint8_t cw)> setup = nullptr;
};

void run(const std::vector<Case>& cases) {
  for (const Case& c : cases) {
    kt::AaBuilder b;
    uint8_t cw = kt46::build(b, c.words, 43, {OBJ});
    if (c.setup) c.setup(cw);
    CW = cw;
    HMRTN043();
    EXPECT_EQ(A(cw)[POS], c.pos_after) << c.what;
    EXPECT_TRUE(A(cw)[B53] & B53_RESOLVED) << c.what;
  }
}

const W her{"*HER", PRON}, it{"*IT", PRON}, to{"TO", 0x50}, go{"GO", 0x48, 0, 0, 2};
const W the{"THE", 0x3C}, who{"WHO", 0x7C, 0x7C}, i{"I", 0x70}, man{"MAN", 0x10};

TEST(Hmrtn043, PronounOrObjectPronoun) {
  const uint8_t goo = B7_GOO, iobj = B7_GOO | B7_IOBJ;
  // The distances in the setup functions depend on the word lists: in THE MAN WHO I TAUGHT HER, cw
  // - 4 is MAN, and the comma in the next row makes it cw - 5. Adding a word to such a row means
  // changing its distance. Some rows are pairs: after ASKED in a relative clause, HER becomes the
  // object pronoun but IT stays the pronoun.
  run({
      {"after a preposition", {{"WITH", 0x50}, her}, OBJ},
      {"after a noun", {man, her}, PRON},
      {"after an -ING form with no verb before it", {{"SEEING", 0x4C}, her, {"IS", 0x40, 0x04}},
       OBJ},
      {"after a verb that takes a clause", {i, {"KNOW", 0x04, 0x04}, it}, PRON,
       [](uint8_t cw) { A(cw - 1)[B6] = B6_AINT; }},
      {"after a verb after a modal", {i, {"CAN", 0x08}, {"SEE", 0x04, 0x04}, her}, OBJ},
      {"after a second verb after AND, then a modal",
       {i, {"CAN", 0x08}, {"SING", 0x04, 0x04}, {"AND", 0x64}, {"SEE", 0x04, 0x04}, her}, OBJ},
      {"a subject before the verb and no relative", {i, {"SAW", 0x04, 0x04, 0, 0, goo}, her}, OBJ},
      {"in a relative clause, ASK", {the, man, who, i, {"ASKED", 0x04, 0x04, 0, 0, goo}, her, to, go},
       OBJ},
      {"in a relative clause, PERMIT", {the, man, who, i, {"PERMIT", 0x04, 0x04, 0, 0, iobj}, her},
       OBJ},
      {"in a relative clause, IT", {the, man, who, i, {"ASKED", 0x04, 0x04, 0, 0, goo}, it}, PRON},
      {"in a relative clause after a preposition",
       {{"IN", 0x50}, who, i, {"ASKED", 0x04, 0x04, 0, 0, goo}, her}, OBJ},
      {"TAUGHT after a human relative antecedent", {the, man, who, i, {"TAUGHT", 0x04, 0x04, 0, 0, goo}, her},
       PRON, [](uint8_t cw) { A(cw - 4)[B11] = B11_HU; }},
      {"TAUGHT after a comma and a human antecedent",
       {the, man, {",", 0x60}, who, i, {"TAUGHT", 0x04, 0x04, 0, 0, goo}, her}, PRON,
       [](uint8_t cw) { A(cw - 5)[B11] = B11_HU; }},
      {"TEACH after a thing", {the, {"BOOK", 0x10}, who, i, {"TEACH", 0x04, 0x04, 0, 0, goo}, her},
       OBJ},
      {"another verb governing an object without IOBJ",
       {the, man, who, i, {"SAW", 0x04, 0x04, 0, 0, goo}, her}, OBJ},
      {"a verb with IOBJ and an infinitive after: by GOI",
       {the, man, who, i, {"GAVE", 0x04, 0x04, 0, 0, iobj}, her, to, go}, OBJ,
       [](uint8_t cw) { A(cw - 1)[B6] = B6_GOI; }},
      {"a verb with IOBJ and no GOI or GOG: the pronoun",
       {the, man, who, i, {"GAVE", 0x04, 0x04, 0, 0, iobj}, her, the, man}, PRON},
      {"LET with an infinitive after", {the, man, who, i, {"LET", 0x04, 0x04, 0, 0, iobj}, her, go},
       OBJ, [](uint8_t cw) { A(cw - 1)[B6] = B6_GOI; }},
      {"GOG and an -ING form after", {the, man, who, i, {"HEARD", 0x04, 0x04, 0, 0, iobj}, her,
                                       {"SINGING", 0x4C}},
       OBJ, [](uint8_t cw) { A(cw - 1)[B6] = B6_GOG; }},
  });
}

TEST(Hmrtn043, ThePronounChoiceOfHerWithoutAPronounReadingEndsAsTheObjectPronoun) {
  kt::AaBuilder b;
  // CW starts as the object pronoun with only a 0x28 reading, so the pronoun chosen because of MAN
  // has no reading to turn to. The word must then keep 0x74 and still be marked resolved.
  uint8_t cw = kt46::build(b, {man, {"*HER", OBJ}}, 43, {0x28});
  CW = cw;
  HMRTN043();  // the pronoun, by the noun before it
  EXPECT_EQ(A(cw)[POS], OBJ);
  EXPECT_TRUE(A(cw)[B53] & B53_RESOLVED);
}

}  // namespace
