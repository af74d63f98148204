// HMRTN011: noun, conjunction or infinitive, and the THE... words.
#include "hm_small_fixture.h"

namespace {

using kthms::HANDED_OVER;
using kthms::W;

constexpr uint8_t NOUN = 0x10, CONJ = 0x5C, INF = 0x48;
// TIME starts as a noun; the conjunction and the infinitive are its other readings, and
// HANDED_OVER means routine 38.
const kthms::Routine R011{HMRTN011, 11, {CONJ, INF}, 38};
const W cw{"*TIME", NOUN}, a{"A", 0x3C}, dot{".", 0xCC};

// An article makes CW a noun directly or across LITTLE or LONG, but not across other adjectives: A
// LONG TIME is a noun, A GOOD TIME a conjunction. LITTLE without the article does not help either.
// The marks on CW override this, as CVB makes A TIME an infinitive.
TEST(Hmrtn011, NounConjunctionOrInfinitive) {
  // Words that begin with THE look at the next word first. Before an article, AT THE.MOMENT THE
  // MAN gives the noun because of the preposition, and THE.MOMENT THE MAN the conjunction. Before
  // HE the word is handed over.
  kthms::run_cases(
      R011,
      {
          {"the first walk: the noun", {{"SAW", 0x04, 0x04}, cw, {"HE", 0x70}}, NOUN, 0},
          {"after a verb: the conjunction", {{"SAW", 0x04, 0x04}, cw, {"HE", 0x70}}, CONJ},
          {"after an article: the noun", {a, cw, dot}, NOUN},
          {"after an article and LITTLE: the noun", {a, {"LITTLE", 0x20}, cw, dot}, NOUN},
          {"after an article and LONG: the noun", {a, {"LONG", 0x20}, cw, dot}, NOUN},
          {"after an article and another adjective: the conjunction",
           {a, {"GOOD", 0x20}, cw, dot}, CONJ},
          {"after LITTLE without an article: the conjunction", {{"LITTLE", 0x20}, cw, dot}, CONJ},
          {"a question mark on CW: the noun", {{"SAW", 0x04, 0x04}, cw, dot}, NOUN, 1,
           [](uint8_t w) { A(w)[B50] = B50_QUEST; }},
          {"a verb mark on CW: the infinitive", {a, cw, dot}, INF, 1,
           [](uint8_t w) { A(w)[B12] = B12_CVB; }},
          {"THE... before an article after a preposition: the noun",
           {{"AT", 0x50}, {"*THE.MOMENT", NOUN}, {"THE", 0x3C}, {"MAN", 0x10}}, NOUN},
          {"THE... before an article elsewhere: the conjunction",
           {{"*THE.MOMENT", NOUN}, {"THE", 0x3C}, {"MAN", 0x10}}, CONJ},
          {"THE... before another word: routine 38", {{"*THE.MOMENT", NOUN}, {"HE", 0x70}},
           HANDED_OVER},
      });
}

}  // namespace

#include "hm_real_sentence.h"
#include "real_sentence.h"

namespace {

// MOMENT has a noun and a conjunction record, both with hm=11, so this routine has to choose
// between them.
constexpr const char* STEMS = R"(
entry "."
  B pos=0xCC class=0xCC
  F sel=0x01 gloss=0 num=1 text="."
entry "HE"
  B pos=0x70 class=0x70 gn=0x01 pn=0x24
  F sel=0x01 gloss=0 num=1 code=0x42000001 text="EL"
entry "SAW"
  B pos=0x04 class=0x04 gn=0x03 pn=0xFC form=0x40
  F sel=0x01 gloss=0 num=1 code=0xC0000001 text="VER"
entry "LEFT"
  B pos=0x04 class=0x04 gn=0x03 pn=0xFC form=0x40
  F sel=0x01 gloss=0 num=1 code=0xC0000001 text="SALIR"
entry "A"
  B pos=0x3C class=0x3C
  F sel=0x01 gloss=0 num=1 code=0x40000001 text="UN"
entry "MOMENT"
record   # noun
  - ls=0x000010 c6=0x01
  B pos=0x10 class=0x10 gn=0x01 hm=11
  F sel=0x01 gloss=0 num=1 code=0x40000001 text="MOMENTO"
record   # conjunction
  - ls=0x000011 c6=0x02
  B pos=0x5C class=0x5C hm=11
  F sel=0x01 gloss=0 num=1 code=0x80000001 text="EN CUANTO"
)";

TEST(Hmrtn011, RealSentencesConjunctionAfterAVerbNounAfterAnArticle) {
  kt::RealSentence s("homograph-moment-11", {.stem = STEMS});
  ASSERT_TRUE(s.ok()) << s.error();
  // MOMENT is word 3 after the verb SAW, which gives the conjunction, and word 4 after the article
  // A, which gives the noun.
  kt::check_hm_readings(s, "MOMENT",
                        {{"He saw moment he left.", 3, CONJ}, {"He saw a moment.", 4, NOUN}});
}

}  // namespace
