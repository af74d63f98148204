// HMRTN053: pronoun, determiner, adverb or adjective.
#include <gtest/gtest.h>

#include "hmframe_fixture.h"

namespace {

using kthm::set;
using kthm::W;

// Runs HMRTN053 on THAT, SUCH, THIS, THESE and ENOUGH and checks the reading that each sentence
// gives. The words start as pronouns and have the determiner, adverb and adjective as further
// readings. The tests are split by what decides: the word after CW, a run of modifiers up to a
// noun, and the verb of the sentence.
const kthm::Routine R053{HMRTN053, 53};
constexpr uint8_t PRON = 0x24, DET = 0x28, ADV = 0x30, ADJ = 0x20;
const std::vector<uint8_t> all{DET, ADV, ADJ};

W noun(const char* t, uint8_t b4, uint8_t b11 = 0) { return {t, 0x10, 0, 0, set(B4, b4, B11, b11)}; }

TEST(Hmrtn053, TheWordAfterIt) {
  kthm::run(R053, {
      {"OF next", {{"I", 0x70}, {"SAW", 0x04}, {"*THAT", PRON}, {"OF", 0x50}, {"HIM", 0x74}}, PRON, all},
      {"a coordinator and an adjective", {{"*SUCH", PRON}, {"AND", 0x64}, {"BIG", 0x20}}, ADJ, all},
      {"a coordinator and something else", {{"*SUCH", PRON}, {"AND", 0x64}, {"GO", 0x48}}, ADV, all},
      {"a plural noun", {{"*THESE", PRON}, noun("DOGS", B4_PLURAL)}, ADJ, all},
      {"a human noun", {{"*THIS", PRON}, noun("MAN", B4_SINGULAR, B11_HU)}, ADJ, all},
  });
}

TEST(Hmrtn053, TheModifierScanToASingularNoun) {
  // The comma is part of the run, so the scan has to pass punctuation between the adjectives to
  // reach the noun.
  const std::vector<W> mods{{"BIG", 0x20}, {",", 0x60}, {"OLD", 0x20}, {"RED", 0x20}};
  // Only the word before CW and the noun vary between the rows. After THE, for example, B11_MS on
  // WATER gives the determiner, while HOUSE, also singular, gives the adjective.
  auto sentence = [&](W before, W house) {
    std::vector<W> w{{"I", 0x70}, before, {"*SUCH", PRON}};
    w.insert(w.end(), mods.begin(), mods.end());
    w.push_back(house);
    return w;
  };
  const W see{"SEE", 0x04};
  const W the{"THE", 0x3C};
  kthm::run(R053, {
      {"no article before CW", sentence(see, noun("HOUSE", B4_SINGULAR)), DET, all},
      {"after an article, a mass noun", sentence(the, noun("WATER", B4_SINGULAR, B11_MS)), DET, all},
      {"after an article, another noun", sentence(the, noun("HOUSE", B4_SINGULAR)), ADJ, all},
      {"VERY before CW", sentence({"VERY", 0x20}, noun("HOUSE", B4_SINGULAR)), ADJ, all},
  });
}

TEST(Hmrtn053, TheVerbOfTheSentence) {
  const W is{"IS", 0x40, 0x04, 0, set(B6, B6_AINT, B7, B7_LINK)};
  // THAT opens two rows: IS with 0x04 after its POS counts as a finite verb and gives the pronoun,
  // while IS without it, behind a comma, gives the adverb.
  kthm::run(R053, {
      {"THERE before a linking verb", {{"THERE", 0x30}, is, {"*ENOUGH", PRON}}, PRON, all},
      {"another subject", {{"IT", 0x70}, is, {"*ENOUGH", PRON}}, ADJ, all},
      {"the first word: no verb to the right", {{"*THAT", PRON}, {",", 0x60}, {"IS", 0x40}}, ADV, all},
      {"the first word: a finite verb to the right", {{"*THAT", PRON}, {"IS", 0x40, 0x04}}, PRON, all},
      {"a verb with an object before CW",
       {{"I", 0x70}, {"GIVE", 0x04, 0, 0, set(B6, 0x40)}, {"HIM", 0x74}, {"*THAT", PRON}}, PRON, all},
      {"a verb with no object and ASO", {{"I", 0x70}, {"GO", 0x04, 0, 0, set(B6, B6_ASO)}, {"*THAT", PRON}},
       ADV, all},
  });
}

}  // namespace
