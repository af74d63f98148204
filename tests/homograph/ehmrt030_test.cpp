// HMRTN030 and HMRTN031: adjective, participle or -ING form.
#include <tuple>

#include "hm_small_fixture.h"
#include "homograph/ehmrt030.h"

namespace {

using kthms::W;

// The POS values the two routines choose between. HMRTN030 starts from the participle and HMRTN031
// from the -ING form; the adjective is the other outcome of both.
constexpr uint8_t PART = 0x38, ADJ = 0x20, ING = 0x4C;

// HE and IT both have 0x70 here. Rows that need an object pronoun use HIM with 0x74.
const W he{"HE", 0x70}, it{"IT", 0x70}, the{"THE", 0x3C};
// MAN and MEN differ in B4, which is what the rows about agreement with BE rely on.
const W man{"MAN", 0x10, 0, B4_SINGULAR}, men{"MEN", 0x10, 0, B4_PLURAL};
const W very{"VERY", 0x30}, is{"IS", 0x40};

// Returns a setup that marks the word k places before CW as an adverb of adjectives and of verbs
// at once. k is captured by value, since the setup runs after this function has returned.
auto both_adverb_kinds(unsigned k) {
  return [k](uint8_t cw) { A(cw - k)[B131] = B131_ADVADJ | B131_ADVVB; };
}

// The word keeps its reading, unresolved, and nothing is traced.
void expect_undecided(int (*routine)(), uint8_t hm, const std::vector<uint8_t>& readings,
                      const char* what, const std::vector<W>& words,
                      const std::function<void(uint8_t)>& setup) {
  // Built afresh for each call, so bits set by one case do not reach the next.
  kt::AaBuilder b;
  uint8_t cw = kt46::build(b, words, hm, readings);
  // Callers pass nullptr when the words alone make the case. Calling an empty std::function would
  // throw, hence the test.
  if (setup) setup(cw);
  HM2SW = 1;
  CW = cw;
  // Read after the setup, so the comparison below covers only what the routine changes.
  uint8_t before = A(cw)[POS];
  // Opened just before the call, so an empty text means that the routine wrote no decision.
  kt::TraceFile trace;
  routine();
  EXPECT_EQ(A(cw)[POS], before) << what;
  EXPECT_FALSE(A(cw)[B53] & B53_RESOLVED) << what;
  EXPECT_EQ(trace.text(), "") << what;
}

// The star marks the word as CW; the text after it is what the routine sees.
const W used{"*USED", PART};
const kthms::Routine R030{HMRTN030, 30, {ADJ}, 38};

// For an adverb before CW, B131 decides. VERY without bits counts as an adverb of verbs and gives
// the participle, with B131_ADVADJ it gives the adjective, and with both bits the word before it
// decides: HE VERY USED is a participle.
TEST(Hmrtn030, ParticipleOrAdjective) {
  // CW takes an object; BE's person and number bits.
  auto be = [](uint8_t b2) {
    // Sets B7_GOO on CW and the number bits on the word before it. With an object-taking CW, BE
    // and a following noun that disagree in number give the participle: 0x04, plural, before MAN,
    // or 0x20, singular, before MEN. Without the setup, IS USED MAN gives the adjective.
    return [b2](uint8_t cw) {
      A(cw)[B7] = B7_GOO;
      A(cw - 1)[B2] = b2;
    };
  };
  kthms::run_cases(
      R030,
      {
          {"first walk", {he, used, man}, ADJ, 0},
          {"after MORE", {{"MORE", 0x30}, used, man}, ADJ},
          {"after LEAST", {he, {"LEAST", 0x30}, used, man}, ADJ},
          {"after an adverb of verbs only", {very, used, man}, PART},
          {"after an adverb of adjectives only", {very, used, man}, ADJ, 1,
           [](uint8_t cw) { A(cw - 1)[B131] = B131_ADVADJ; }},
          {"after an adverb of both, the word before it decides", {he, very, used, man}, PART, 1,
           both_adverb_kinds(1)},
          {"after an article", {the, used, man}, ADJ},
          {"after a noun", {man, used, {"IN", 0x50}}, PART},
          {"before an object pronoun", {the, used, {"HIM", 0x74}}, PART},
          {"at the start before a preposition", {used, {"IN", 0x50}}, PART},
          {"at the start before a noun", {used, man}, ADJ},
          {"after BE before a noun, CW without an object", {is, used, man}, ADJ},
          {"after plural BE before a singular noun", {is, used, man}, PART, 1, be(0x04)},
          {"after singular BE before a plural noun", {is, used, men}, PART, 1, be(0x20)},
          {"after BE before a preposition", {is, used, {"IN", 0x50}}, PART},
          {"after BE before a finite verb", {is, used, {"RAN", 0x04}}, ADJ},
          {"after a coordinator and an adjective", {{"OLD", 0x20}, {"AND", 0x64}, used, man},
           ADJ},
      });
}

// These sentences differ from decided ones above by a single feature: THE instead of HE before the
// degree adverb, or a noun that agrees with BE instead of one that does not.
TEST(Hmrtn030, UndecidedCases) {
  expect_undecided(HMRTN030, 30, {ADJ}, "an article before a degree adverb of both kinds",
                   {the, very, used, man}, both_adverb_kinds(1));
  // The pairs are the reverse of those in the table above: 0x20 goes with MAN and 0x04 with MEN.
  // Once the numbers agree, the routine has no ground for either reading and leaves the word open.
  for (auto [what, noun, b2] : {std::tuple{"after singular BE before a singular noun", man, 0x20},
                                std::tuple{"after plural BE before a plural noun", men, 0x04}})
    expect_undecided(HMRTN030, 30, {ADJ}, what, {is, used, noun}, [b2 = b2](uint8_t cw) {
      A(cw)[B7] = B7_GOO;
      // The tuple deduces the hexadecimal constant as an int, so it is narrowed back to the size
      // of the record byte.
      A(cw - 1)[B2] = static_cast<uint8_t>(b2);
    });
  expect_undecided(HMRTN030, 30, {ADJ}, "after HAVE before a noun", {{"HAS", 0x54}, used, man},
                   nullptr);
}

// ---- HMRTN031 ----------------------------------------------------------------------

const W ing{"*INTERESTING", ING};
const kthms::Routine R031{HMRTN031, 31, {ADJ}, 38};
// Marks the word k places before CW as a linking verb. The bit is added with OR, so other bits in
// B7 survive.
auto link(unsigned k) {
  return [k](uint8_t cw) { A(cw - k)[B7] |= B7_LINK; };
}

// The agreement rule reappears here with BE before a plural noun: IS INTERESTING MEN gives the
// -ING form once B2 of IS holds 0x20, the singular.
TEST(Hmrtn031, IngFormOrAdjective) {
  const W to{"TO", 0x50}, see{"SEE", 0x48};
  auto it_is_to = [](uint8_t hm_after_to, bool governs) {
    // In IT IS CW TO SEE, CW is word 3, so cw - 1 is IS and cw + 2 is SEE, the word after TO.
    // Routine number 1 or 3 on SEE gives the adjective; number 0 with bit 0x40 in B9 of CW gives
    // the -ING form. The arguments are copied, because the setup outlives this call.
    return [=](uint8_t cw) {
      A(cw - 1)[B7] |= B7_LINK;
      A(cw + 2)[HMNUM] = hm_after_to;
      if (governs) A(cw)[B9] |= 0x40;
    };
  };
  kthms::run_cases(
      R031,
      {
          {"first walk, CW's own phrase", {he, ing, men}, ING, 0,
           [](uint8_t cw) { A(cw)[B135] = cw; }},
          {"first walk, the next word in CW's phrase", {he, ing, men}, ADJ, 0},
          {"after MOST", {{"MOST", 0x30}, ing, {"HIM", 0x74}}, ADJ},
          {"after an adverb of verbs only", {very, ing, {"HIM", 0x74}}, ING},
          {"after an article before a noun", {the, ing, men}, ADJ},
          {"CVB", {he, ing, men}, ING, 1, [](uint8_t cw) { A(cw)[B12] = B12_CVB; }},
          {"before a number", {he, ing, {"TWO", 0xA0}}, ING},
          {"IT IS CW TO, then a word of routine 1", {it, is, ing, to, see}, ADJ, 1,
           it_is_to(1, false)},
          {"IT IS CW TO, CW governs TO", {it, is, ing, to, see}, ING, 1, it_is_to(0, true)},
          {"IT IS CW TO, then a word of routine 3", {it, is, ing, to, see}, ADJ, 1,
           it_is_to(3, false)},
          {"after BE before an article", {it, is, ing, the, men}, ING, 1, link(1)},
          {"after a non-linking verb before a pronoun", {he, {"SAW", 0x04}, ing, {"HIM", 0x74}},
           ING},
          {"after BE without person bits before a plural noun, an animate object",
           {{"ARE", 0x40}, ing, men}, ING, 1,
           [](uint8_t cw) {
             // B133_ANOB has an effect only together with a noun of a matching kind. With B11_HU
             // on MEN the result is the -ING form; the row after this one leaves that bit out and
             // gets the adjective.
             A(cw)[B133] = B133_ANOB;
             A(cw + 1)[B11] = B11_HU;
           }},
          {"the same noun of no animate kind", {{"ARE", 0x40}, ing, men}, ADJ, 1,
           [](uint8_t cw) { A(cw)[B133] = B133_ANOB; }},
          {"after singular BE before a plural noun", {is, ing, men}, ING, 1,
           [](uint8_t cw) { A(cw - 1)[B2] = 0x20; }},
      });
}

// Without an -ING reading the CVB and QUEST tests are skipped, and the
// test of step C5 reads no record: whatever an earlier call found, the
// word is an adjective.
TEST(Hmrtn031, NoIngReadingReadsNoEarlierRecord) {
  // CW is an adjective whose further reading is the noun 0x10, so no record with POS 0x4C belongs
  // to it.
  const W adj{"*INTERESTING", ADJ}, to{"TO", 0x50};
  const std::vector<W> words{it, is, adj, to, {"GO", 0x48}};
  // Both rounds must give the adjective. With an -ING reading, B12_CVB leads to the -ING form, as
  // a row of the previous test shows, so the second round proves that the bit is ignored here.
  for (bool with_cvb : {false, true}) {
    kthms::run_cases({HMRTN031, 31, {0x10}, 38},
                    {{"no -ING reading", words, ADJ, 1, [with_cvb](uint8_t cw) {
                        A(cw - 1)[B7] |= B7_LINK;
                        A(cw + 1)[B9] |= 0x40;  // a record that governs TO
                        if (with_cvb) A(cw)[B12] = B12_CVB;
                        // The stale index points at TO, whose record was just given the governing
                        // bit. If the routine followed it, step C5 would see a word that governs
                        // TO and answer with the -ING form.
                        INGREADING = cw + 1;    // left by an earlier word
                      }}});
    // The routine has to clear the index when it finds no -ING reading, not merely avoid using it,
    // so that nothing is left for the next word.
    EXPECT_EQ(INGREADING, NO_WORD);
  }
  // The counterpart with an -ING reading: in the same sentence the governing bit now counts and
  // the answer turns to the -ING form.
  kthms::run_cases({HMRTN031, 31, {ING}, 38},
                  {{"an -ING reading that governs TO", words, ING, 1, [](uint8_t cw) {
                      A(cw - 1)[B7] |= B7_LINK;
                      // B55 of CW holds the index of the record of its further reading. The bit
                      // goes there and not on CW, because step C5 looks at the -ING reading.
                      A(A(cw)[B55])[B9] |= 0x40;
                    }}});
}

// BY before CW leaves the word open even though a noun follows, whereas THE in that place gives
// the adjective.
TEST(Hmrtn031, UndecidedCases) {
  expect_undecided(HMRTN031, 31, {ADJ}, "BY and CW", {{"BY", 0x50}, ing, men}, nullptr);
  expect_undecided(HMRTN031, 31, {ADJ}, "an article before a degree adverb of both kinds",
                   {the, very, ing, {"HIM", 0x74}}, both_adverb_kinds(1));
}

}  // namespace
