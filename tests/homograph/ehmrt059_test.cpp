// HMRTN059: STILL, THEN and their like; STILL and THEN go on to HMRTN063.
#include <gtest/gtest.h>

#include "hmframe_fixture.h"

namespace {

const kthm::Routine R059{HMRTN059, 59};
constexpr uint8_t ADV = 0x30, SADV = 0x34, ADJ = 0x20;
const std::vector<uint8_t> all{SADV, ADV, ADJ};

TEST(Hmrtn059, SentenceAdverbAtAClauseStart) {
  kthm::run(R059, {
      {"THEN first", {{"*THEN", ADV}, {"HE", 0x70}, {"WENT", 0x04}}, SADV, all},
      {"another word after a format marker", {{"$$", 0xE4}, {"*LATER", ADV}, {"HE", 0x70}}, SADV, all},
      {"THEN after a comma", {{"HE", 0x70}, {"ATE", 0x04}, {",", 0x60}, {"*THEN", ADV}}, SADV, all},
      {"THEN elsewhere goes to routine 63", {{"HE", 0x70}, {"*THEN", SADV}, {"WENT", 0x04}}, ADV, all},
      {"another word elsewhere", {{"HE", 0x70}, {"*LATER", SADV}, {"WENT", 0x04}}, ADV, all},
      // STILL goes to routine 63 even at the start.
      {"STILL first before an adjective and a verb", {{"*STILL", SADV}, {"BAD", 0x20}, {"IS", 0x40, 0x04}},
       ADV, all},
      {"STILL first before a noun", {{"*STILL", ADV}, {"MEN", 0x10}, {"GO", 0x04}}, SADV, all},
  });
}

}  // namespace
