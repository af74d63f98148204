// HMRTN063: adverb, sentence adverb or adjective for STILL and THEN.
#include <gtest/gtest.h>

#include "hmframe_fixture.h"

namespace {

const kthm::Routine R063{HMRTN063, 63};
constexpr uint8_t ADV = 0x30, SADV = 0x34, ADJ = 0x20;
const std::vector<uint8_t> all{SADV, ADV, ADJ};

TEST(Hmrtn063, AdverbSentenceAdverbOrAdjective) {
  kthm::run(R063, {
      {"after an article", {{"THE", 0x3C}, {"*STILL", ADV}, {"AIR", 0x10}}, ADJ, all},
      {"after a comma, verbs on both sides",
       {{"HE", 0x70}, {"WENT", 0x04}, {",", 0x60}, {"*STILL", ADV}, {"HE", 0x70}, {"SAW", 0x04}}, SADV, all},
      {"after a comma, no verb to the left", {{"MEN", 0x10}, {",", 0x60}, {"*STILL", SADV}, {"SAW", 0x04}},
       ADV, all},
      {"first, a comma within three words after the next", {{"*STILL", SADV}, {"MEN", 0x10}, {",", 0x60}},
       ADV, all},
      {"first, MORE and an adjective and a verb",
       {{"*STILL", SADV}, {"MORE", 0x30}, {"BAD", 0x20}, {"IS", 0x40, 0x04}}, ADV, all},
      {"a question", {{"IS", 0x40}, {"IT", 0x70}, {"*STILL", SADV}}, ADV, all,
       [](uint8_t cw) { A(cw)[B50] = B50_QUEST; }},
      {"after a noun before a participle of a passive",
       {{"IT", 0x70}, {"WAS", 0x40}, {"MADE", 0x38, 0x38}, {"MEN", 0x10}, {"*STILL", ADV}, {"GONE", 0x38, 0x38}},
       SADV, all},
      // The search resumes two words left of a participle that does not
      // decide, so the participle right before it is never looked at.
      {"a participle after a participle: the search passes the first",
       {{"IT", 0x70}, {"WAS", 0x40}, {"MADE", 0x38, 0x38}, {"KEPT", 0x38, 0x38}, {"MEN", 0x10}, {"*STILL", ADV},
        {"GONE", 0x38, 0x38}},
       ADV, all},
  });
}

}  // namespace
