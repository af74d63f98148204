// HMRTN052: noun, adjective or adverb for HARD, DUE, HALF, STILL and their
// kind.
#include <cstring>

#include "hm041_fixture.h"
#include "hm_real_sentence.h"
#include "real_sentence.h"
#include "sem_codes.h"

namespace {

using kt41::NONE;
using kt41::to;
using kt41::W;

// Checks how HMRTN052 chooses between noun, adjective and adverb, or passes the word on to another
// routine. The table tests put hand-set bytes on a few words, let a hook change the record of CW
// or its neighbours, and compare the outcome with a part of speech or with to(n). The later tests
// translate whole sentences, first with a small dictionary held here and then with the sample
// dictionary. Some outcomes depend on the global topical glossary letters, which Glossaries sets
// and restores.
constexpr int NOUN = 0x10, ADJ = 0x20, ADV = 0x30;
// The list gives the further readings, noun and adverb. The words under test start as 0x20, so a
// row that expects ADJ ends on the reading it began with.
const kt41::Routine R052{HMRTN052, 52, {0x10, 0x30}};
const W dot{".", 0xCC}, the{"THE", 0x3C}, day{"DAY", 0x10};
const W work_aint{"WORK", 0x04, 0x04, 0, 0, 0};

void setadv(uint8_t w) { A(w)[B54] |= B54_SETADV; }
// Overwrites the whole B6 byte of the word before CW, so CW must not be the first word.
void aint_before(uint8_t w) { A(w - 1)[B6] = B6_AINT; }

// Sets the global glossary letters for one scope. The destructor puts the saved bytes back, also
// when an assertion leaves the test early, so later tests do not see these letters.
struct Glossaries {
  char saved[GLOSSARIES_SIZE];
  explicit Glossaries(const char* letters) {
    std::memcpy(saved, topical_glossaries, GLOSSARIES_SIZE);
    // strncpy fills the rest of its range with zeros, so a short string leaves no old letters
    // behind it there; the last byte of the array is not written.
    std::strncpy(topical_glossaries, letters, GLOSSARIES_SIZE - 1);
  }
  ~Glossaries() { std::memcpy(topical_glossaries, saved, GLOSSARIES_SIZE); }
};

// The 0 after the expected reading selects the first walk; rows for the second walk give 1 or
// leave the value out.
TEST(Hmrtn052, FirstWalkByRequestAndSetPhrase) {
  // Words belong to the same phrase when their B135 values agree. With 7 on CW alone the phrase
  // opens there and the next word decides; with 1 on CW and both neighbours CW is inside the
  // phrase, and with 1 on CW and the word before it the phrase ends at CW.
  auto phrase = [](uint8_t w) { A(w)[B135] = 7; };
  std::vector<kt41::Case> cases{
      {"an adverb request", {the, {"*HALF", 0x20}, day}, ADV, 0, setadv},
      {"a phrase opening at CW before a preposition: the noun", {the, {"*HALF", 0x20}, {"OF", 0x50}, day},
       NOUN, 0, phrase},
      {"a phrase opening at CW before a noun: the adjective", {the, {"*HALF", 0x20}, day}, ADJ, 0, phrase},
      {"a phrase CW shares with the words around it: the adjective", {the, {"*HALF", 0x20}, day}, ADJ, 0,
       [](uint8_t w) { A(w - 1)[B135] = A(w)[B135] = A(w + 1)[B135] = 1; }},
      {"a phrase that ends at CW: the noun", {the, {"*HALF", 0x20}, day}, NOUN, 0,
       [](uint8_t w) { A(w - 1)[B135] = A(w)[B135] = 1; }},
      {"in no phrase: the adjective", {the, {"*HALF", 0x20}, day}, ADJ, 0},
  };
  kt41::run_cases(R052, cases);
}

TEST(Hmrtn052, HardGoesToRoutine57UnlessItsGlossariesAreOn) {
  kt41::Case c{"HARD after a verb", {work_aint, {"*HARD", 0x20}, dot}, ADV, 1, aint_before};
  // 8S gives the adverb and 8 alone does not, so one matching letter among others is enough.
  for (const char* letters : {"Z", "S", "8S"}) {
    Glossaries g(letters);
    EXPECT_EQ(kt41::outcome(R052, c), ADV) << letters;
  }
  for (const char* letters : {"0", "8", ""}) {
    Glossaries g(letters);
    EXPECT_EQ(kt41::outcome(R052, c), to(57)) << letters;
  }
}

TEST(Hmrtn052, AnUnconfirmedAdverbRequestIsClearedAndTheTestsGoOn) {
  uint8_t cw = 0;
  kt41::Case confirmed{"", {{"WORK", 0x04}, {"*HALF", 0x20}, dot}, 0, 1, setadv};
  EXPECT_EQ(kt41::outcome(R052, confirmed, &cw), ADV);
  // The request stands after the verb WORK but not after THE: here the bit is cleared and the word
  // goes through the ordinary tests to routine 57.
  kt41::Case other{"", {the, {"*HALF", 0x20}, day}, 0, 1, setadv};
  EXPECT_EQ(kt41::outcome(R052, other, &cw), to(57)) << "section N, the article without QUAN";
  EXPECT_FALSE(A(cw)[B54] & B54_SETADV);
}

TEST(Hmrtn052, SecondWalkByTheWordsAround) {
  // Z stays on for the whole test so that HARD is not sent to routine 57 for want of a glossary.
  // The to(57) in the row with ENOUGH therefore comes from that word.
  Glossaries g("Z");
  const W half{"*HALF", 0x20}, still{"*STILL", 0x20}, due{"*DUE", 0x20}, hard{"*HARD", 0x20};
  const W to_prep{"TO", 0x50}, only{"ONLY", 0x30}, cake{"CAKE", 0x10};
  // Some rows differ in one thing only. DUE before NORTH is the adverb with the category ORIENT on
  // NORTH and goes to routine 38 without it; HALF ONLY THE CAKE is the noun after ATE and the
  // adverb after a comma.
  std::vector<kt41::Case> cases{
      {"DUE TO after a determiner: the noun", {{"THIS", 0x28}, due, to_prep, cake}, NOUN},
      {"DUE TO after a form of BE: the adjective", {{"IT", 0x70}, {"IS", 0x40}, due, to_prep, cake}, ADJ},
      {"DUE after a noun, before end punctuation: the adjective", {{"RENT", 0x10}, due, dot}, ADJ},
      {"DUE before an orientation word: the adverb", {{"GO", 0x48}, due, {"NORTH", 0x30}, dot}, ADV, 1,
       [](uint8_t w) { Set_cat(w + 1, cat::ORIENT); }},
      {"DUE elsewhere: routine 38", {{"GO", 0x48}, due, {"NORTH", 0x30}, dot}, to(38)},
      {"HALF THE: the noun", {{"ATE", 0x04}, half, the, cake}, NOUN},
      {"HALF THAT: the noun", {{"ATE", 0x04}, half, {"THAT", 0x24}, dot}, NOUN},
      {"STILL THE: the adverb", {{"IS", 0x40}, still, the, cake}, ADV},
      {"STILL and a number: the adverb", {{"HAS", 0x54}, still, {"TWO", POS_NUM}, cake}, ADV},
      {"the adverb after CW passed to the article", {{"ATE", 0x04}, half, only, the, cake}, NOUN},
      {"the adverb after CW, a comma before CW: the adverb", {{",", 0x60}, half, only, the, cake}, ADV},
      {"a parenthesis after CW is passed", {{"ATE", 0x04}, half, {"(", 0xD0}, {"!", 0x30}, {")", 0xD4}, the, cake},
       NOUN},
      {"a question word after CW: the noun", {the, hard, {"WHO", 0x7C}, dot}, NOUN, 1,
       [](uint8_t w) { A(w + 1)[B50] = B50_QUEST; }},
      {"first in the sentence before a preposition: the noun (G)", {still, {"IN", 0x50}, {"BED", 0x10}, dot},
       NOUN},
      {"after a verb with B6 0x04, before the end: the adverb (J)",
       {{"HE", 0x70}, {"KEPT", 0x04, 0x04}, still, dot}, ADV, 1, [](uint8_t w) { A(w - 1)[B6] = B6_SEINHA; }},
      {"after a linking verb: the adjective", {{"IT", 0x70}, {"WAS", 0x40}, hard, dot}, ADJ, 1,
       [](uint8_t w) { A(w - 1)[B7] = B7_LINK; }},
      {"after BE, a participle and the end: the adverb (F)", {{"IS", 0x40}, hard, {"DONE", 0x38}, dot}, ADV},
      {"after an article, an open adjective after CW: the adjective (E)",
       {the, half, {"EMPTY", 0x20, 0, 0, 38}, cake}, ADJ},
      {"a coordinator after CW, a noun after the next word: routine 38 (D)",
       {{"A", 0x3C}, hard, {"AND", 0x64}, {"FAST", 0x20}, {"RULE", 0x10}, dot}, to(38)},
      {"HALF OF after an article: the noun", {the, half, {"OF", 0x50}, cake}, NOUN},
      {"ENOUGH after CW: routine 57", {{"IS", 0x40}, hard, {"ENOUGH", 0x30}, dot}, to(57)},
      {"between a pronoun subject and its verb: the adverb", {{"HE", 0x70}, still, {"SLEEPS", 0x04, 0x04}, dot},
       ADV},
      {"between a noun subject and its verb: the adverb",
       {the, {"DOG", 0x10}, still, {"WORKS", 0x04, 0x04, 0, 25}, dot}, ADV},
      {"between a pronoun subject and a modal: the adverb", {{"HE", 0x70}, still, {"CAN", 0x08}, dot}, ADV},
  };
  kt41::run_cases(R052, cases);
}


// Dictionary text for one sentence. Both records of STILL carry hm=52, the number of the routine
// under test, and the adjective TRANQUILO comes first, so TODAVI'A in the translation means that
// the adverb was chosen over the first record.
constexpr const char* STILL_STEMS = R"(
entry "."
  B pos=0xCC class=0xCC
  F sel=0x01 gloss=0 num=1 text="."
entry "HE"
  B pos=0x70 class=0x70 gn=0x01 pn=0x20
  F sel=0x01 gloss=0 num=1 code=0x42000001 text="E'L"
entry "SLEEPS"
  B pos=0x04 class=0x04 gn=0x01 pn=0x20 form=0x80
  F sel=0x01 gloss=0 num=1 code=0xC00000A0 text="DORMIR"
entry "STILL"
record   # adjective
  - ls=0x000010 c6=0x01
  B pos=0x20 class=0x20 gn=0x03 hm=52
  F sel=0x01 gloss=0 num=1 code=0x80000005 text="TRANQUILO"
record   # adverb
  - ls=0x000011 c6=0x02
  B pos=0x30 class=0x30 hm=52
  F sel=0x01 gloss=0 num=1 text="TODAVI'A"
)";

TEST(Hmrtn052, StillBeforeTheVerbOfItsSubject) {
  kt::RealSentence s("homograph-still", {.stem = STILL_STEMS});
  ASSERT_TRUE(s.ok()) << s.error();
  // E'L, the text of HE, is not in the expected sentence: the subject pronoun is dropped and the
  // adverb opens the sentence.
  EXPECT_EQ(s.translate("He still sleeps."), "Todavi'a duerme.");
}

}  // namespace

namespace {

// STILL between a subject and a word that can be its verb in a further
// reading (WORKS and WORK list the noun first or second): the adverb, and
// the verb after it; STILL before a noun or after BE: the adjective. With
// the sample dictionary as shipped and with the readings of STILL, WORK,
// WORKS and DRINK in the other order.
TEST(Hmrtn052Sample, StillBetweenASubjectAndItsVerb) {
  // The number in a row is the place of STILL counted from 1, so it is 3 in "The man still
  // works.", and the byte after the word is the reading it must end with.
  kt::check_sample_rows(
      "hm052-sample", {"STILL", "WORK", "WORKS", "DRINK"}, "HMRTN052", nullptr,
      {
          {"The man still works.", 3, "STILL", 0x30, "", nullptr, "El hombre todavi'a trabaja."},
          {"They still work.", 2, "STILL", 0x30, "", nullptr, "Todavi'a trabajan."},
          {"He still works.", 2, "STILL", 0x30, "", nullptr, "E'l todavi'a trabaja."},
          {"The dogs still drink water.", 3, "STILL", 0x30, "", nullptr, "Los perros todavi'a beben agua."},
          {"The still water is cold.", 2, "STILL", 0x20, "", nullptr, "El agua tranquila es fri'a."},
          {"The water is still.", 4, "STILL", 0x20, "", nullptr, "El agua es tranquila."},
      });
}

}  // namespace

namespace {

// STILL after BE and before an adverb or a place is the adverb (and BE is
// ESTAR with it); at the end of the predicate, before AND or before an
// adjective it keeps what it had. With the sample dictionary as shipped
// and with the readings of STILL in the other order.
TEST(Hmrtn052Sample, StillAfterBeBeforeAnAdverbOrAPlace) {
  // The expected translations also fix where TODAVI'A stands: after ESTA' when HERE or VERY TIRED
  // follows, but before it with NOT HERE and with IN THE GARDEN.
  kt::check_sample_rows(
      "hm052-after-be", {"STILL"}, "HMRTN052", nullptr,
      {
          {"He is still here.", 3, "STILL", 0x30, "", nullptr, "E'l esta' todavi'a aqui'."},
          {"They were still here.", 3, "STILL", 0x30, "", nullptr, "Estaban todavi'a aqui'."},
          {"The child is still very tired.", 4, "STILL", 0x30, "", nullptr,
           "El nin~o esta' todavi'a muy cansado."},
          {"The girl is still not here.", 4, "STILL", 0x30, "", nullptr, "La chica todavi'a no esta' aqui'."},
          {"The dog is still in the garden.", 4, "STILL", 0x30, "", nullptr,
           "El perro todavi'a esta' en el jardi'n."},
          {"The water is still.", 4, "STILL", 0x20, "", nullptr, "El agua es tranquila."},
          {"The water is still and cold.", 4, "STILL", 0x20, "", nullptr, "El agua es tranquila y fri'a."},
      });
}

}  // namespace
