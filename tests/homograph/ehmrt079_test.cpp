// HMRTN079: a preposition between numbers or in an equation, else the
// S-form routine HMRTN025.
#include <gtest/gtest.h>

#include "hmframe_fixture.h"

namespace {

using kthm::set;
using kthm::W;

// run takes rows whose third field is the reading the starred word must get, while handed_over
// takes the number of the routine that must finish the job, so its rows hold 0 there.
const kthm::Routine R079{HMRTN079, 79};
const std::vector<uint8_t> readings{0x50};
const W five{"5", POS_NUM};
const W x{"X", 0x10};

// The look ahead after a number is five words long. With THE, X and the comma, the comma is the
// third word and settles the case. In the ADDED row the comma is the ninth word after TIMES but
// the fifth after ADDED, so it counts only because the participle starts the count afresh.
TEST(Hmrtn079, NumbersAndEquations) {
  kthm::run(R079, {
      {"between numbers", {five, {"*TIMES", 0x10}, five}, 0x50, readings},
      {"after a quantity word after a number", {five, {"DOZEN", 0x10, 0, 0, set(B11, B11_QUAN)}, {"*TIMES", 0x10}, five},
       0x50, readings},
      {"after a number, a separator within five words",
       {five, {"*TIMES", 0x10}, {"THE", 0x3C}, x, {",", 0x60}, {"WE", 0x70}, {"GO", 0x04}}, 0x50, readings},
      {"a participle of routine 20 opens a fresh stretch",
       {five, {"*TIMES", 0x10}, {"THE", 0x3C}, x, {"X", 0x10}, {"ADDED", 0x04, 0x04, 20}, x, x, x, x, {",", 0x60}},
       0x50, readings},
      {"after a number, a routine-45 word before a relative", {five, {"*TIMES", 0x10}, {"THAT", 0x24, 0, 45},
                                                               {"WHICH", 0x7C}},
       0x50, readings},
      {"after a noun with LET before", {{"LET", 0x04}, x, {"*TIMES", 0x10}, {"Y", 0x10}}, 0x50, readings},
      {"after a noun with EQUALS after", {x, {"*TIMES", 0x10}, {"Y", 0x10}, {"EQUALS", 0x04}, {"Z", 0x10}}, 0x50,
       readings},
  });
  // Most rows are near twins of the ones above with one word changed: LET X TIMES Y is an
  // equation, LET X TIMES GO is not. In the last row the comma is the eighth word after TIMES,
  // with no participle between to renew the count.
  kthm::handed_over(R079, 25, {
      {"after a noun, no equation", {{"HE", 0x70}, {"SAW", 0x04}, x, {"*TIMES", 0x10}, {"Y", 0x10}}, 0, readings},
      {"after a verb", {{"HE", 0x70}, {"*TIMES", 0x10}, {"Y", 0x10}}, 0, readings},
      {"after a noun with LET before, a verb after", {{"LET", 0x04}, x, {"*TIMES", 0x10}, {"GO", 0x04}}, 0, readings},
      {"after a number, a modal later", {five, {"*TIMES", 0x10}, {"THE", 0x3C}, x, {"CAN", 0x08}}, 0, readings},
      {"after a number, a verb later", {five, {"*TIMES", 0x10}, {"THE", 0x3C}, x, {"GOES", 0x04}}, 0, readings},
      {"after a number, no decision in five words",
       {five, {"*TIMES", 0x10}, {"THE", 0x3C}, x, x, x, x, x, x, {",", 0x60}}, 0, readings},
  });
}

}  // namespace
