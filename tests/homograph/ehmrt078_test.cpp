// HMRTN078: the readings of AS.
#include <gtest/gtest.h>

#include "hmframe_fixture.h"
#include "homograph/ehmrt078.h"
#include "real_sentence.h"

namespace {

using kthm::W;

const kthm::Routine R078{HMRTN078, 78, "HMRTN078", hmrtn078_label};
constexpr uint8_t NOUN = 0x10, ADV = 0x30, PREP = 0x50, CONJ = 0x5C, THAN = 0x6C, REL = 0x7C;
// AS: a preposition first, then its further readings.
const std::vector<uint8_t> as_readings{NOUN, ADV, CONJ, THAN, REL};

const W he{"HE", 0x70};
const W is{"IS", 0x40, 0x04};
const W the{"THE", 0x3C};
const W king{"KING", 0x10};

TEST(Hmrtn078, AsAsAComparisonMarksTheSecondAs) {
  // The second AS's current reading is not the preposition (as one would
  // stand there, the scan would read it as a preposition of the phrase).
  kt::AaBuilder b;
  b.word("HE", 0x70);
  b.word("IS", 0x40, 0x04);
  auto as = [&](uint8_t pos, std::vector<uint8_t> further) {
    uint8_t w = b.word("AS", pos, pos);
    A(w)[HMNUM] = 78;
    for (uint8_t p : further) A(b.reading(w, p))[BPQ] = p;
    return w;
  };
  const uint8_t first = as(PREP, as_readings);
  b.word("BIG", 0x20);
  const uint8_t second = as(CONJ, {PREP, ADV, THAN});
  b.word("THE", 0x3C);
  b.word("HOUSE", 0x10);
  b.word(".", 0xCC);
  b.finish();
  HM2SW = 1;
  EXPECT_EQ(kthm::last_findhm(kthm::run_on(R078, first)), ADV) << kt::StepPath::text();
  unsigned marked = 0, readings = 0;
  for (unsigned r = second; r; r = A(r)[B55], ++readings) marked += (A(r)[B143] & 0x02) != 0;
  EXPECT_EQ(marked, readings) << "the second AS and every reading of it";
  EXPECT_EQ(A(first)[B143] & 0x02, 0);

  // The second AS's own run: its conjunction reading (here its current one)
  // gets POTCLO 7, and the preposition ending gives the comparative particle.
  EXPECT_EQ(kthm::last_findhm(kthm::run_on(R078, second)), THAN) << kt::StepPath::text();
  EXPECT_TRUE(kt::StepPath::passes("A4 N C1")) << kt::StepPath::text();
  uint8_t conj = hm::first_reading(second, [](unsigned r) { return A(r)[POS] == CONJ; });
  ASSERT_NE(conj, NO_WORD);
  EXPECT_EQ(A(conj)[POTCLO], 7);
}

TEST(Hmrtn078, WithoutTheMarkTheSecondAsIsAPreposition) {
  kthm::check(R078, {"BIG AS THE HOUSE", {he, is, {"BIG", 0x20}, {"*AS", PREP}, the, {"HOUSE", 0x10}},
                     PREP, as_readings});
}

TEST(Hmrtn078, AfterSuchOrSame) {
  auto chain_marked = [](uint8_t cw) { return (A(cw)[B143] & 0x04) && (A(A(cw)[B55])[B143] & 0x04); };
  const W such{"SUCH", 0x28};
  const W a{"A", 0x3C};
  const W man{"MAN", 0x10};
  struct Row {
    const char* what;
    std::vector<W> words;
    uint8_t want;
  };
  for (const Row& r : {
           Row{"where the conjunction would be: the relative", {such, a, man, {"*AS", PREP}, he, is}, REL},
           Row{"where the preposition would be: the particle", {such, a, man, {"*AS", PREP}, the, king}, THAN},
           Row{"SAME", {the, {"SAME", 0x20}, man, {"*AS", PREP}, the, king}, THAN},
           Row{"directly after SUCH: the preposition", {such, {"*AS", PREP}, the, king}, PREP},
       }) {
    kt::AaBuilder b;
    uint8_t cw = kthm::build(b, r.words, 78, as_readings);
    HM2SW = 1;
    EXPECT_EQ(kthm::last_findhm(kthm::run_on(R078, cw)), r.want) << r.what << ": " << kt::StepPath::text();
    EXPECT_TRUE(chain_marked(cw)) << r.what;
  }
  // A finite verb between ends the look: no mark.
  kt::AaBuilder b;
  uint8_t cw = kthm::build(b, {such, man, {"WORKS", 0x04}, {"*AS", PREP}, the, king}, 78, as_readings);
  HM2SW = 1;
  EXPECT_EQ(kthm::last_findhm(kthm::run_on(R078, cw)), PREP);
  EXPECT_FALSE(A(cw)[B143] & 0x04);
}

TEST(Hmrtn078, TheOtherConstructions) {
  kthm::run(R078, {
      {"before a separator at the start", {{"*AS", PREP}, {",", 0x60}, he, is}, NOUN, as_readings},
      {"before a separator elsewhere", {he, {"LEFT", 0x04}, {"*AS", PREP}, {",", 0x60}}, THAN, as_readings},
      {"TWICE AS BIG", {{"IT", 0x70}, is, {"TWICE", 0x30}, {"*AS", PREP}, {"BIG", 0x20}}, ADV, as_readings},
      {"before a subject pronoun and its verb", {he, {"LEFT", 0x04}, {"*AS", PREP}, {"WE", 0x70}, {"CAME", 0x04}},
       CONJ, as_readings},
      {"before a noun, no clause verb", {he, {"WORKS", 0x04}, {"*AS", PREP}, {"A", 0x3C}, {"TEACHER", 0x10}},
       PREP, as_readings},
  });
}

TEST(Hmrtn078, AVerbScanPastARelativeEndsAtTheSentenceEnd) {
  // A relative whose modal is the last record of the sentence: the look at
  // the three words after the modal ends at once, and the scan must go on
  // after the relative rather than find it again.
  kt::AaBuilder b;
  b.word("HE", 0x70);
  b.word("SAW", 0x04, 0x04);
  uint8_t cw = b.word("AS", PREP, PREP);
  A(cw)[HMNUM] = 78;
  for (uint8_t p : as_readings) A(b.reading(cw, p))[BPQ] = p;
  b.word("THE", 0x3C);
  b.word("MAN", 0x10);
  b.word("WHO", 0x7C, 0x7C);
  b.word("CAN", 0x08);
  b.finish();
  HM2SW = 1;
  kt::TraceFile trace;
  CW = cw;
  HMRTN078();
  EXPECT_FALSE(trace.has("step budget spent")) << trace.text().substr(0, 300);
  EXPECT_NE(kthm::last_findhm(trace.text()), kthm::NO_CHOICE);
}

const std::string AS_STEMS = kthm::COMMON_STEMS + R"(
entry "IS"
  B pos=0x40 class=0x04 gn=0x01 pn=0x20 form=0x80
  F sel=0x01 gloss=0 num=1 code=0xC0000001 text="ES"
entry "BIG"
  B pos=0x20 class=0x20
  F sel=0x01 gloss=0 num=1 code=0x80000001 text="GRANDE"
entry "AS"
record   # conjunction
  - ls=0x000010 c6=0x01
  B pos=0x5C class=0x5C hm=78
  F sel=0x01 gloss=0 num=1 text="COMO"
record   # preposition
  - ls=0x000011 c6=0x02
  B pos=0x50 class=0x50 hm=78
  F sel=0x01 gloss=0 num=1 text="DE"
record   # adverb
  - ls=0x000012 c6=0x03
  B pos=0x30 class=0x30 hm=78
  F sel=0x01 gloss=0 num=1 text="TAN"
record   # comparative particle
  - ls=0x000013 c6=0x04
  B pos=0x6C class=0x6C hm=78
  F sel=0x01 gloss=0 num=1 text="COMO"
)";

TEST(Hmrtn078, ARealComparison) {
  kt::RealSentence s("homograph-as", {.stem = AS_STEMS});
  ASSERT_TRUE(s.ok()) << s.error();
  ASSERT_EQ(s.read("He is as big as the house."), 1);
  s.run_to('h');
  ASSERT_STREQ(A(3).B251, "AS");
  ASSERT_STREQ(A(5).B251, "AS");
  EXPECT_EQ(A(3)[POS], ADV);
  EXPECT_EQ(A(5)[POS], THAN);
  EXPECT_TRUE(A(5)[B143] & 0x02);
  ASSERT_NE(A(3).B194, nullptr);
  EXPECT_STREQ(A(3).B194->text, "TAN");
}

}  // namespace
