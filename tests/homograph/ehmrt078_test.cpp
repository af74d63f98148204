// HMRTN078: the readings of AS.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "hm_real_sentence.h"
#include "hmframe_fixture.h"
#include "homograph/ehmrt078.h"
#include "real_sentence.h"

namespace {

using kthm::W;

// Checks how HMRTN078 reads AS, from hand-built records up to a sentence that goes through
// dictionary stems. The first AS of a comparison marks the second one in B143, and a later run on
// that second AS reads the mark, so the order of the runs matters. SUCH or SAME before AS leaves
// another bit in the same field. The last tests follow the routine's labelled blocks with path
// strings and then make sure that no step of those blocks was left out.
const kthm::Routine R078{HMRTN078, 78, "HMRTN078", hmrtn078_label};
constexpr uint8_t NOUN = 0x10, ADV = 0x30, PREP = 0x50, CONJ = 0x5C, THAN = 0x6C, REL = 0x7C;
// AS: a preposition first, then its further readings.
const std::vector<uint8_t> as_readings{NOUN, ADV, CONJ, THAN, REL};

// These words carry no routine number, so only AS is open in the rows built from them.
const W he{"HE", 0x70};
const W is{"IS", 0x40, 0x04};
const W the{"THE", 0x3C};
const W king{"KING", 0x10};

// The two runs depend on each other: the run on the first AS must come first, since its mark is
// what makes the second a comparative particle rather than a preposition.
TEST(Hmrtn078, AsAsAComparisonMarksTheSecondAs) {
  // The second AS's current reading is not the preposition (as one would
  // stand there, the scan would read it as a preposition of the phrase).
  kt::AaBuilder b;
  b.word("HE", 0x70);
  b.word("IS", 0x40, 0x04);
  auto as = [&](uint8_t pos, std::vector<uint8_t> further) {
    uint8_t w = b.word("AS", pos, pos);
    A(w)[HMNUM] = 78;
    // reading() is given the POS alone, so BPQ is filled in by hand with the same value.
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
  // Selects the second pass.
  HM2SW = 1;
  EXPECT_EQ(kthm::last_findhm(kthm::run_on(R078, first)), ADV) << kt::StepPath::text();
  unsigned marked = 0, readings = 0;
  // B55 links a word to its next reading and 0 ends the chain. The second AS was built with one
  // current and three further readings, so both counts should come to 4; a mark on the current
  // record alone would give 1 against 4.
  for (unsigned r = second; r; r = A(r)[B55], ++readings) marked += (A(r)[B143] & 0x02) != 0;
  EXPECT_EQ(marked, readings) << "the second AS and every reading of it";
  // The mark belongs to the second AS; the first must not get it from its own run.
  EXPECT_EQ(A(first)[B143] & 0x02, 0);

  // The second AS's own run: its conjunction reading (here its current one)
  // gets POTCLO 7, and the preposition ending gives the comparative particle.
  EXPECT_EQ(kthm::last_findhm(kthm::run_on(R078, second)), THAN) << kt::StepPath::text();
  EXPECT_TRUE(kt::StepPath::passes("A4 N C1")) << kt::StepPath::text();
  // Looked up by POS and not by a remembered index, because choosing a reading can move the others
  // to different records. NO_WORD means that none matched, so it is ruled out before the value is
  // used as an index.
  uint8_t conj = hm::first_reading(second, [](unsigned r) { return A(r)[POS] == CONJ; });
  ASSERT_NE(conj, NO_WORD);
  EXPECT_EQ(A(conj)[POTCLO], 7);
}

// The counterpart of the test above: with no first AS before BIG nothing has set 0x02, and the
// same words AS THE HOUSE give PREP instead of THAN.
TEST(Hmrtn078, WithoutTheMarkTheSecondAsIsAPreposition) {
  kthm::check(R078, {"BIG AS THE HOUSE", {he, is, {"BIG", 0x20}, {"*AS", PREP}, the, {"HOUSE", 0x10}},
                     PREP, as_readings});
}

TEST(Hmrtn078, AfterSuchOrSame) {
  // Looks at bit 0x04 in two records, CW and its first further reading, to see that the mark went
  // to the chain and not only to the current reading. Bit 0x02 of the same field belongs to the AS
  // ... AS comparison.
  auto chain_marked = [](uint8_t cw) { return (A(cw)[B143] & 0x04) && (A(A(cw)[B55])[B143] & 0x04); };
  const W such{"SUCH", 0x28};
  const W a{"A", 0x3C};
  const W man{"MAN", 0x10};
  struct Row {
    const char* what;
    std::vector<W> words;
    uint8_t want;
  };
  // The mark changes what an ending yields: HE IS after AS would make a conjunction and gives REL,
  // THE KING would make a preposition and gives THAN. Directly after SUCH the result stays PREP,
  // yet the chain is still marked.
  for (const Row& r : {
           Row{"where the conjunction would be: the relative", {such, a, man, {"*AS", PREP}, he, is}, REL},
           Row{"where the preposition would be: the particle", {such, a, man, {"*AS", PREP}, the, king}, THAN},
           Row{"SAME", {the, {"SAME", 0x20}, man, {"*AS", PREP}, the, king}, THAN},
           Row{"directly after SUCH: the preposition", {such, {"*AS", PREP}, the, king}, PREP},
       }) {
    // Each row gets its own builder, so marks from one sentence do not reach the next.
    kt::AaBuilder b;
    uint8_t cw = kthm::build(b, r.words, 78, as_readings);
    HM2SW = 1;
    EXPECT_EQ(kthm::last_findhm(kthm::run_on(R078, cw)), r.want) << r.what << ": " << kt::StepPath::text();
    EXPECT_TRUE(chain_marked(cw)) << r.what;
  }
  // A finite verb between ends the look: no mark.
  kt::AaBuilder b;
  // WORKS stands between SUCH and AS, so the look left ends at the verb before it can reach SUCH.
  uint8_t cw = kthm::build(b, {such, man, {"WORKS", 0x04}, {"*AS", PREP}, the, king}, 78, as_readings);
  HM2SW = 1;
  EXPECT_EQ(kthm::last_findhm(kthm::run_on(R078, cw)), PREP);
  EXPECT_FALSE(A(cw)[B143] & 0x04);
}

// A comma after AS gives two results by position: NOUN when AS opens the sentence, THAN further
// in. WE CAME after AS has a subject and its verb and gives CONJ; A TEACHER has no verb and gives
// PREP.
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
  // Finished without an end punctuation word, unlike the other hand-built sentences here, so that
  // CAN really is the last record.
  b.finish();
  HM2SW = 1;
  // Opened before the call, as the routine is called directly here and its trace has to be read
  // afterwards.
  kt::TraceFile trace;
  CW = cw;
  HMRTN078();
  // This text in the trace means that the run was cut off for taking too many steps, which is how
  // an endless scan shows up. Only the first 300 characters are printed, since such a trace can be
  // very long.
  EXPECT_FALSE(trace.has("step budget spent")) << trace.text().substr(0, 300);
  // The test does not fix which reading is right, only that the routine came to a choice.
  EXPECT_NE(kthm::last_findhm(trace.text()), kthm::NO_CHOICE);
}

// Adds IS, BIG and AS to the common stems. The four AS records share hm=78 and differ in pos and
// in c6. TAN belongs to the adverb alone, so it can prove that reading by its text; COMO stands
// under both the conjunction and the particle, so those two have to be told apart by POS.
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

// Here the mark has to survive the normal course of a sentence: AS is word 3 and becomes ADV, and
// the second AS, word 5, must come out as THAN without being run by hand.
TEST(Hmrtn078, ARealComparison) {
  kt::RealSentence s("homograph-as", {.stem = AS_STEMS});
  ASSERT_TRUE(s.ok()) << s.error();
  // A failed assertion inside the helper only leaves the helper; this wrapper stops the test too,
  // before the records below are read.
  ASSERT_NO_FATAL_FAILURE(
      kt::check_hm_reading(s, "AS", {"He is as big as the house.", 3, ADV}, kt::HmCheck::pos_only));
  // Makes sure that index 5 is the second AS before its fields are judged.
  ASSERT_STREQ(A(5).B251, "AS");
  EXPECT_EQ(A(5)[POS], THAN);
  EXPECT_TRUE(A(5)[B143] & 0x02);
  ASSERT_NE(A(3).B194, nullptr);
  // The pointer is checked first because the next line reads through it. TAN shows that the choice
  // of the adverb also reached the target word.
  EXPECT_STREQ(A(3).B194->text, "TAN");
}

}  // namespace

namespace {

using kthm::set;

// Words for the path tables below. R078, PREP and as_readings come from the unnamed namespace
// above, which is the same one within a source file.
const W as_{"*AS", PREP}, works_{"WORKS", 0x04, 0x04}, saw_{"SAW", 0x04, 0x04}, men_{"MEN", 0x10};
// DOGS has no number bit here and so counts as singular: AS DOGS RUN after WAS SEEN gives PREP,
// while a DOGS with 0x02 in B4 gives CONJ.
const W dogs_{"DOGS", 0x10}, bark_{"BARK", 0x04, 0x04}, x_{"X", 0x10}, comma_{",", 0x60};
// In B4, 0x02 stands for plural and 0x01 for singular. THESE and THIS differ in that bit alone,
// and it turns D2 towards PREP or on to D3.
const W runs3_{"RUNS", 0x10, 0x10, 3}, these_{"THESE", 0x28, 0, 0, set(B4, 0x02)};
// PLAYS is a noun that routine 25 keeps open, so block G may take it as a verb: MEN PLAYS X gives
// CONJ, but with a comma after PLAYS the scan goes on and ends as PREP.
const W this_{"THIS", 0x28, 0, 0, set(B4, 0x01)}, plays_{"PLAYS", 0x10, 0x10, 25};
// The word after PAINTED settles this verb of routine 20: HOUSES gives PREP, while THE, QUICKLY or
// IN gives CONJ.
const W painted_{"PAINTED", 0x04, 0x04, 20}, happy_{"HAPPY", 0x20}, soon_{"SOON", 0x30};
const W was_{"WAS", 0x40}, seen_{"SEEN", 0x38}, in_{"IN", 0x50};

// A determiner (block D), a word of routine 25 in the verb scan (G), a
// clause verb (I) and the left look (J), a past participle before AS (K),
// a verb of routine 20 (L), an adjective after AS (M); then the next word
// (C) and the verb found (H). Every labelled step of these blocks is on
// one of the paths.
TEST(Hmrtn078Blocks, DeterminersVerbsParticiplesAndAdjectivesAfterAs) {
  // Many rows come in pairs that differ by one word, so a changed result points to one step. For
  // the left look, MEN AS DOGS BARK has no verb before AS and gives PREP at J2; HE SAW MEN AS DOGS
  // BARK has one and gives CONJ at J3; with IF in front and a comma after SAW it is PREP again.
  // Where two rows want the same reading, such as the several that end in PREP_END, the path alone
  // keeps them apart.
  const std::vector<kthm::Case> cases = {
      {"a determiner before a modal: a clause", {he, works_, as_, this_, {"CAN", 0x08}, {"GO", 0x48}},
       CONJ, as_readings, nullptr, 1, "C4 D1 I1 I2 I3 I4 J1 J2 J3 CONJ_END"},
      {"the same with a later finite verb of no routine",
       {he, works_, as_, this_, {"CAN", 0x08}, {"GO", 0x48}, soon_, {"AND", 0x64}, {"RUNS", 0x04, 0x04}},
       CONJ, as_readings, nullptr, 1, "D1 I1 I4 I6 CONJ_END"},
      {"a plural determiner before a word of routine 3 after a verb", {he, works_, as_, these_, runs3_},
       PREP, as_readings, nullptr, 1, "D1 D2 PREP_END"},
      {"the same after a pronoun: the nouns after it", {{"IT", 0x70}, as_, these_, runs3_, x_}, PREP,
       as_readings, nullptr, 1, "D2 D4 I1 J2 PREP_END"},
      {"a plural determiner before a word of routine 25 in S", {he, works_, as_, these_, plays_, x_},
       PREP, as_readings, nullptr, 1, "D2 E E_NEXT E1 F1 F2 PREP_END"},
      {"a plural determiner before a noun", {he, works_, as_, these_, x_}, PREP, as_readings, nullptr, 1,
       "D2 M1 M2 E"},
      {"a singular determiner before a word of routine 3", {he, works_, as_, this_, runs3_, x_}, PREP,
       as_readings, nullptr, 1, "D2 D3 E"},
      {"a singular determiner before a word of routine 25 in S", {he, works_, as_, this_, plays_, x_},
       CONJ, as_readings, nullptr, 1, "D3 I1 CONJ_END"},
      {"a word of routine 25 after a noun: a clause", {he, works_, as_, men_, plays_, x_}, CONJ,
       as_readings, nullptr, 1, "E4 G1 G2 G3 G5 I1 CONJ_END"},
      {"the same before a comma: the scan goes on", {he, works_, as_, men_, plays_, comma_, x_}, PREP,
       as_readings, nullptr, 1, "G3 G4 E E_NEXT E5 PREP_END"},
      {"after an adverb of no routine: a clause", {he, works_, as_, men_, soon_, plays_, x_}, CONJ,
       as_readings, nullptr, 1, "E4 G1 I1 CONJ_END"},
      {"a resolved noun: the scan goes on",
       {he, works_, as_, men_, {"PLAYS", 0x10, 0x10, 25, set(B53, B53_RESOLVED)}, x_}, PREP, as_readings,
       nullptr, 1, "G1 G2 E"},
      {"before AND: the scan goes on", {he, works_, as_, men_, plays_, {"AND", 0x64}, x_}, PREP,
       as_readings, nullptr, 1, "G3 E"},
      {"before adverbs and a preposition: a clause", {he, works_, as_, men_, plays_, soon_, in_, x_},
       CONJ, as_readings, nullptr, 1, "G3 I1 CONJ_END"},
      {"a noun before AS, no verb before it", {men_, as_, dogs_, bark_}, PREP, as_readings, nullptr, 1,
       "H4 I1 I5 J1 J2 PREP_END"},
      {"a verb before the noun before AS", {he, saw_, men_, as_, dogs_, bark_}, CONJ, as_readings,
       nullptr, 1, "I5 J1 J2 J3 CONJ_END"},
      {"the same with a comma between", {he, saw_, comma_, men_, as_, dogs_, bark_}, CONJ, as_readings,
       nullptr, 1, "J2 J3 CONJ_END"},
      {"the same inside a clause opened first", {{"IF", 0x5C}, he, saw_, comma_, men_, as_, dogs_, bark_},
       PREP, as_readings, nullptr, 1, "J2 J3 PREP_END"},
      {"a participle after BE before AS", {he, was_, seen_, as_, dogs_, bark_}, PREP, as_readings,
       nullptr, 1, "H2 K1 K2 K3 K4 H3 H4 I1"},
      {"a participle after a noun", {men_, seen_, as_, dogs_, bark_}, PREP, as_readings, nullptr, 1,
       "K1 PREP_END"},
      {"a participle after an infinitive BE", {{"TO", 0xA8}, {"BE", 0x44}, seen_, as_, dogs_, bark_},
       PREP, as_readings, nullptr, 1, "K1 PREP_END"},
      {"a participle, a singular noun and a verb of routine 3",
       {he, was_, seen_, as_, dogs_, {"RUN", 0x04, 0x04, 3}}, PREP, as_readings, nullptr, 1,
       "K1 K2 PREP_END"},
      {"the same with a plural noun",
       {he, was_, seen_, as_, {"DOGS", 0x10, 0, 0, set(B4, 0x02)}, {"RUN", 0x04, 0x04, 3}}, CONJ,
       as_readings, nullptr, 1, "K1 K2 CONJ_END"},
      {"a participle and a verb of routine 20 before an article",
       {he, was_, seen_, as_, dogs_, painted_, the, x_}, CONJ, as_readings, nullptr, 1,
       "K2 K3 CONJ_END"},
      {"a verb of routine 20 before a noun", {he, saw_, as_, dogs_, painted_, {"HOUSES", 0x10}}, PREP,
       as_readings, nullptr, 1, "H7 H8 L1 PREP_END"},
      {"the same before an adverb", {he, saw_, as_, dogs_, painted_, {"QUICKLY", 0x30}}, CONJ,
       as_readings, nullptr, 1, "L1 L2 CONJ_END"},
      {"the same before a preposition", {he, saw_, as_, dogs_, painted_, in_, x_}, CONJ, as_readings,
       nullptr, 1, "L2 L3 CONJ_END"},
      {"a transitive one before TO: the scan goes on",
       {he, saw_, as_, dogs_, {"PAINTED", 0x04, 0x04, 20, set(B6, B6_ATRAN)}, {"TO", 0x50}, x_}, PREP,
       as_readings, nullptr, 1, "L3 L4 E"},
      {"an adjective and a noun", {he, works_, as_, happy_, men_, {"DO", 0x04, 0x04}}, CONJ, as_readings,
       nullptr, 1, "C3 M1 M2 E E_NEXT E3 H1"},
      {"an adjective, an adverb and AND before an article",
       {he, works_, as_, happy_, soon_, {"AND", 0x64}, the, x_}, PREP, as_readings, nullptr, 1,
       "M1 M2 M3 M4 M1 M5 PREP_END"},
      {"an adjective after a comma", {men_, comma_, as_, happy_, soon_}, THAN, as_readings, nullptr, 1,
       "M5 M6 PARTICLE"},
      {"an adjective, no verb in four words", {men_, as_, happy_, soon_, in_, x_}, THAN, as_readings,
       nullptr, 1, "M6 M7 F2 F3 PARTICLE"},
      {"an adjective and a verb of routine 20 before a preposition", {men_, as_, happy_, painted_, in_},
       THAN, as_readings, nullptr, 1, "M2 M3 PARTICLE"},
  };
  // Rows for the word directly after AS and for the kind of verb found later. NOT ONLY ends at
  // once at C9 with CONJ, while NOT before MEN BARK goes through C11 back to C1, looks at MEN as
  // the next word and gets its CONJ from the verb BARK. A plural bit on DOGS lets CUT of routine 3
  // count as a verb, even with X between; MEN without the bit does not.
  const std::vector<kthm::Case> next_word = {
      {"a verb of routine 3 after AS", {he, works_, as_, {"CUT", 0x04, 0x04, 3}, x_}, PREP, as_readings,
       nullptr, 1, "C4 C5 E"},
      {"a participle of routine 20 before a preposition", {he, works_, as_, {"PAINTED", 0x38, 0x38, 20}, in_, x_},
       THAN, as_readings, nullptr, 1, "C5 C6 PARTICLE"},
      {"a conjunction after AS", {he, works_, as_, {"IF", 0x5C}, he, bark_}, THAN, as_readings, nullptr, 1,
       "C6 C7 PARTICLE"},
      {"a word of BPQ 0x65 before WHEN", {he, works_, as_, {"LONG", 0x34, 0x65}, {"WHEN", 0x5C}, he, bark_},
       CONJ, as_readings, nullptr, 1, "C7 CONJ_END"},
      {"THERE after AS", {he, works_, as_, {"THERE", 0x30}, bark_}, CONJ, as_readings, nullptr, 1,
       "C7 C8 E"},
      {"NOT ONLY after AS", {he, works_, as_, {"NOT", 0x30}, {"ONLY", 0x30}, x_}, CONJ, as_readings,
       nullptr, 1, "C8 C9 CONJ_END"},
      {"another adverb: the next word is looked at", {he, works_, as_, {"WELL", 0x30}, men_, bark_}, CONJ,
       as_readings, nullptr, 1, "C9 C10 C11 C1 E"},
      {"NOT before another word", {he, works_, as_, {"NOT", 0x30}, men_, bark_}, CONJ, as_readings, nullptr,
       1, "C9 C11 C1 E"},
      {"a plural noun before a verb of routine 3", {he, works_, as_, {"DOGS", 0x10, 0, 0, set(B4, 0x02)},
                                                     {"CUT", 0x04, 0x04, 3}, x_},
       CONJ, as_readings, nullptr, 1, "H8 H9 I1"},
      {"a plural noun further left", {he, works_, as_, {"DOGS", 0x10, 0, 0, set(B4, 0x02)}, x_,
                                      {"CUT", 0x04, 0x04, 3}, x_},
       CONJ, as_readings, nullptr, 1, "H9 CONJ_END"},
      {"no plural noun: the scan goes on", {he, works_, as_, men_, {"CUT", 0x04, 0x04, 3}, x_}, PREP,
       as_readings, nullptr, 1, "H9 E"},
      {"a verb of routine 7", {he, works_, as_, men_, {"CUTS", 0x04, 0x04, 7}, x_}, CONJ, as_readings,
       nullptr, 1, "H9 H10 I1"},
      {"a transitive verb of routine 25 before the end",
       {he, works_, as_, men_, {"PLAYS", 0x04, 0x04, 25, set(B6, B6_ATRAN)}}, PREP, as_readings, nullptr,
       1, "H10 H11 F2"},
      {"the same before a noun", {he, works_, as_, men_, {"PLAYS", 0x04, 0x04, 25, set(B6, B6_ATRAN)}, x_},
       CONJ, as_readings, nullptr, 1, "H10 H11 I1"},
  };
  // Static so that the lambda can use it without a capture. It then keeps its content when the
  // test is repeated in one process, which is why it is cleared first.
  static std::set<std::string> seen;
  seen.clear();
  // Set before both tables run, since the labels of the two are collected together.
  kt::StepPath::on_label = [](const std::string& l) { seen.insert(l); };
  kthm::run(R078, cases);
  kthm::run(R078, next_word);
  // The hook is shared by all tests, so it is taken off again once the rows are done; otherwise
  // later runs would go on filling the set.
  kt::StepPath::on_label = nullptr;
  // Asks for labels by number from 0 up and relies on DONE being the last; without that name the
  // loop would have no end.
  for (int l = 0; std::string(hmrtn078_label(l)) != "DONE"; ++l) {
    std::string name = hmrtn078_label(l);
    // Only the first letter is compared, so CONJ_END is required along with the C steps. Labels
    // with other letters, such as E_NEXT or PREP_END, are not asked for.
    if (std::string("CDGHIJKLM").find(name[0]) != std::string::npos) {
      // An EXPECT and not an ASSERT, so one run names all the steps that no row reached. A new
      // labelled step in these blocks therefore needs a row of its own above.
      EXPECT_TRUE(seen.count(name)) << name << " is on no path";
    }
  }
}

}  // namespace
