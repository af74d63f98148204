// HMRTN077: adverb, sentence adverb or subordinating conjunction.
#include <gtest/gtest.h>

#include "hmframe_fixture.h"
#include "homograph/ehmrt077.h"

namespace {

using kthm::W;

// Runs HMRTN077 on HOWEVER with changing neighbours and checks the choice between adverb, sentence
// adverb and conjunction, then the flag it leaves behind. The choice depends on whether HOWEVER
// opens the sentence, on a separator near it and on the clauses that follow. hm077_flag is a
// global that outlives a run, so the second test sets and reads it around single calls of
// kthm::check.
const kthm::Routine R077{HMRTN077, 77};
constexpr uint8_t ADV = 0x30, SADV = 0x34, CONJ = 0x5C;
// All three readings are listed, so each row can start from a reading other than the one it wants.
const std::vector<uint8_t> readings{ADV, SADV, CONJ};
const W he{"HE", 0x70};
const W came{"CAME", 0x04, 0x04};
const W comma{",", 0x60};

TEST(Hmrtn077, SentenceAdverbAdverbOrConjunction) {
  kthm::run(R077, {
      {"inside the sentence", {he, came, {"*HOWEVER", ADV}, {"LATE", 0x30}}, SADV, readings},
      {"at the start of a question without a separator",
       {{"*HOWEVER", SADV}, {"DID", 0x08}, he, {"COME", 0x48}, {"?", 0xCC, 0xCF}}, ADV, readings},
      {"at the start before a comma", {{"*HOWEVER", ADV}, comma, he, came}, SADV, readings},
      {"an adjective that ends its clause", {{"*HOWEVER", SADV}, {"LATE", 0x20}, comma, he, came}, ADV, readings},
      {"after a comma before a clause", {he, came, comma, {"*HOWEVER", ADV}, he, {"WAS", 0x40, 0x04}}, CONJ,
       readings},
      {"at the start, a clause without a separator after", {{"*HOWEVER", ADV}, he, came}, SADV, readings},
      {"at the start, a clause, a separator and a clause",
       {{"*HOWEVER", ADV}, he, came, comma, {"WE", 0x70}, {"LEFT", 0x04, 0x04}}, CONJ, readings},
      {"the same with a coordinator after the separator",
       {{"*HOWEVER", ADV}, he, came, comma, {"AND", 0x64}, {"WE", 0x70}, {"LEFT", 0x04, 0x04}}, SADV, readings},
      {"no verb at all", {{"*HOWEVER", SADV}, he, {"HERE", 0x30}}, ADV, readings},
  });
}

TEST(Hmrtn077, TheFlagIsClearedAtEachRunAndSetByAnOpenAdjective) {
  // Set by hand first; otherwise a routine that never touched the flag would also leave 0.
  hm077_flag = 1;
  kthm::check(R077, {"inside the sentence", {he, came, {"*HOWEVER", ADV}}, SADV, readings});
  EXPECT_EQ(hm077_flag, 0);
  // HOWEVER LATE HE CAME: the adjective is followed by a clause verb with no comma between, which
  // still gives ADV but also raises the flag.
  kthm::check(R077, {"an adjective before a clause verb, no separator",
                     {{"*HOWEVER", SADV}, {"LATE", 0x20}, he, came}, ADV, readings});
  EXPECT_EQ(hm077_flag, 1);
}

}  // namespace
