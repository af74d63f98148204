// HMRTN069: TO as preposition or infinitive marker.
#include <gtest/gtest.h>

#include "hm_real_sentence.h"
#include "hmframe_fixture.h"
#include "homograph/ehmrt069.h"
#include "real_sentence.h"

namespace {

using kthm::set;
using kthm::W;

// Checks how routine 69 tells the preposition TO from the infinitive marker, at three levels.
// Hand-built word lists test the reading and the labels passed; a direct call tests the FROM X TO
// Y helper, which works on the global word positions and answers in TESTSW; and whole sentences
// run against small dictionaries show that the chosen record also gives the right Spanish.
const kthm::Routine R069{HMRTN069, 69, "HMRTN069", hmrtn069_label};
constexpr uint8_t PREP = 0x50, MARK = 0xA8;
// The preposition is not listed because TO starts as PREP in these tests; the marker is the one
// other reading it can be given.
const std::vector<uint8_t> marker{MARK};

const W he{"HE", 0x70};
const W the{"THE", 0x3C};
const W house{"HOUSE", 0x10};

TEST(Hmrtn069, TheNextWordsAndTheVerbBefore) {
  // Some rows fix the order of the tests. TO BE gives the marker at A5, but the same words with TO
  // in a set phrase stop earlier, at A1, as a preposition. Likewise, SCHOOL in a set phrase makes
  // TO a preposition at A6, unless the word before has BPQ 0x6A, which gives the marker at A4.
  kthm::run(R069, {
      {"HE WANTS TO SEE THE HOUSE", {he, {"WANTS", 0x04}, {"*TO", PREP}, {"SEE", 0x04, 0x04, 3}, the, house},
       MARK, marker, nullptr, 1, "A12 B5 C1 C2 D1 D9 F1 F2 G1 MARKER"},
      {"HE GOES TO THE HOUSE", {he, {"GOES", 0x04}, {"*TO", PREP}, the, house}, PREP, marker, nullptr, 1,
       "A12 B5 C1 PREPOSITION"},
      {"TO BE", {he, {"WANTS", 0x04}, {"*TO", PREP}, {"BE", 0x44}}, MARK, marker, nullptr, 1, "A5 MARKER"},
      {"TO in a set phrase", {he, {"WANTS", 0x04}, {"*TO", PREP}, {"BE", 0x44}}, PREP, marker,
       [](uint8_t cw) { A(cw)[B135] = cw; }, 1, "A1 PREPOSITION"},
      {"TO before a word of a set phrase", {he, {"GOES", 0x04}, {"*TO", PREP}, {"SCHOOL", 0x10}}, PREP,
       marker, [](uint8_t cw) { A(cw + 1)[B135] = cw + 1; }, 1, "A6 PREPOSITION"},
      {"the same after a word of BPQ 0x6A", {he, {"HAS", 0x54, 0x6A}, {"*TO", PREP}, {"SCHOOL", 0x10}},
       MARK, marker, [](uint8_t cw) { A(cw + 1)[B135] = cw + 1; }, 1, "A4 MARKER"},
  });
}

// All three rows end as a preposition, so the reading cannot tell them apart; the B50_FOLDED bit
// on TO's own record does. It is expected only for AGREED, and not when HAD before it makes AGREED
// part of a verb.
TEST(Hmrtn069, AgreedToIsFoldedIntoAgreed) {
  const W agreed{"AGREED", 0x38, 0x38};
  struct Row {
    const char* what;
    std::vector<W> words;
    bool folded;
  };
  for (const Row& r : {Row{"AGREED TO before a preposition", {he, agreed, {"*TO", PREP}, {"ON", 0x50}}, true},
                       Row{"after a HAVE form", {he, {"HAD", 0x54}, agreed, {"*TO", PREP}, {"ON", 0x50}}, false},
                       Row{"another participle", {he, {"SAID", 0x38, 0x38}, {"*TO", PREP}, {"ON", 0x50}}, false}}) {
    kt::AaBuilder b;
    uint8_t cw = kthm::build(b, r.words, 69, marker);
    // These tests call run_on themselves so that they can look at the records afterwards, and
    // therefore have to choose the pass before the call.
    HM2SW = 1;
    std::string trace = kthm::run_on(R069, cw);
    EXPECT_EQ(kthm::last_findhm(trace), PREP) << r.what;
    EXPECT_EQ((A(cw)[B50] & B50_FOLDED) != 0, r.folded) << r.what;
  }
}

TEST(Hmrtn069, FromXToY) {
  const std::vector<W> words{{"IT", 0x70}, {"RUNS", 0x04}, {"FROM", 0x50}, {"MONDAY", 0x10, 0, 3},
                             {"*TO", PREP}, {"FRIDAY", 0x10, 0, 3}};
  for (bool shared : {true, false}) {
    kt::AaBuilder b;
    uint8_t cw = kthm::build(b, words, 69, marker);
    // Categories go on after the build because they are set on finished records: cw - 1 is MONDAY
    // and cw + 1 is FRIDAY. With 0x4308 on both the pair matches; with 0x4108 on FRIDAY it does
    // not.
    Set_cat(cw - 1, 0x4308);
    Set_cat(cw + 1, shared ? 0x4308 : 0x4108);
    HM2SW = 1;
    kthm::run_on(R069, cw);
    // The path is checked and not the reading, since TO might still become a preposition by a
    // later rule when the pair does not match.
    EXPECT_EQ(kt::StepPath::text().find("D1 PREPOSITION") != std::string::npos, shared)
        << kt::StepPath::text();
  }
  // The test itself: CW and WC stand in for the pair and are put back.
  kt::AaBuilder b;
  uint8_t cw = kthm::build(b, words, 69, marker);
  Set_cat(cw - 1, 0x4308);
  Set_cat(cw + 1, 0x4308);
  // The helper takes no arguments, so the positions around TO are set by hand: WA and WB are its
  // neighbours MONDAY and FRIDAY, WC is two to the right, and WD two to the left, on FROM.
  CW = cw;
  WA = cw - 1;
  WB = cw + 1;
  WC = cw + 2;
  WD = cw - 2;
  hm069_from_test();
  EXPECT_EQ(TESTSW, 1);
  EXPECT_EQ(CW, cw);
  EXPECT_EQ(WC, cw + 2);
  // cw - 3 is RUNS. The categories still match, so the 0 expected next comes from the missing FROM
  // alone.
  WD = cw - 3;  // not FROM
  hm069_from_test();
  EXPECT_EQ(TESTSW, 0);
  A(cw + 1).B251 = A(cw - 1).B251;  // the same text, no category needed
  // Without this the shared category would still match and the equal text would prove nothing. WD
  // then goes back to FROM, which both kinds of match need.
  Clr_cat(cw + 1, 0x4308);
  WD = cw - 2;
  hm069_from_test();
  EXPECT_EQ(TESTSW, 1);
}

TEST(Hmrtn069, OverToAfterAVerbOfMotion) {
  // The two runs take the same path through K3, Q1 and Q2 and keep the motion bit on WENT; only
  // the 0x04 in B106 changes, and with it the answer.
  for (bool b106 : {true, false}) {
    kthm::check(R069, {b106 ? "the verb's bit" : "without it",
                       {he, {"WENT", 0x04, 0, 0, set(B133, B133_MOTN, B106, b106 ? 0x04 : 0)},
                        {"OVER", 0x30}, {"*TO", PREP}, {"SEE", 0x04, 0x04, 3}},
                       b106 ? MARK : PREP, marker, nullptr, 1, b106 ? "J2 K K3 Q1 Q2 MARKER" : "J2 K K3 Q1 Q2 PREPOSITION"});
  }
}

// TO with its preposition and infinitive-marker records and their texts.
std::string to_entry(const std::string& prep, const std::string& marker) {
  // The caller supplies the two meanings so that a test can see from the text which record was
  // chosen. Both records carry hm=69, which sends TO to this routine.
  return "entry \"TO\"\n"
         "record   # preposition\n"
         "  - ls=0x000010 c6=0x01\n"
         "  B pos=0x50 class=0x50 hm=69\n"
         "  F sel=0x01 gloss=0 num=1 text=\"" + prep + "\"\n"
         "record   # infinitive marker\n"
         "  - ls=0x000011 c6=0x02\n"
         "  B pos=0xA8 class=0xA8 hm=69\n"
         "  F sel=0x01 gloss=0 num=1 text=\"" + marker + "\"\n";
}

// SEE has hm=3, the same number as in the hand-built list above, so the word after TO is itself
// undecided in the dictionary. The two meanings given to TO differ on purpose.
const std::string TO_STEMS = kthm::COMMON_STEMS + R"(
entry "WANTS"
  B pos=0x04 class=0x04 gn=0x01 pn=0x20 form=0x80
  F sel=0x01 gloss=0 num=1 code=0xC0000001 text="QUIERE"
entry "GOES"
  B pos=0x04 class=0x04 gn=0x01 pn=0x20 form=0x80
  F sel=0x01 gloss=0 num=1 code=0xC0000001 text="VA"
entry "SEE"
  B pos=0x04 class=0x04 gn=0x03 pn=0xDC form=0x80 hm=3
  F sel=0x01 gloss=0 num=1 code=0xC0000001 text="VER"
)" + to_entry("HACIA", "PARAVER");

TEST(Hmrtn069, RealSentences) {
  kt::RealSentence s("homograph-to", {.stem = TO_STEMS});
  ASSERT_TRUE(s.ok()) << s.error();
  // The 3 is the position of TO, the third word in both sentences, and the same number picks its
  // record in the checks below.
  for (kt::HmRow r : {kt::HmRow{"He wants to see the house.", 3, MARK},
                      kt::HmRow{"He goes to the house.", 3, PREP}}) {
    // A fatal failure inside the helper only returns from the helper; the macro makes it end this
    // test too.
    ASSERT_NO_FATAL_FAILURE(kt::check_hm_reading(s, "TO", r, kt::HmCheck::pos_only));
    // The text is read through this pointer on the next line, so a null has to stop the test here.
    ASSERT_NE(A(3).B194, nullptr) << r.text;
    EXPECT_STREQ(A(3).B194->text, r.pos == MARK ? "PARAVER" : "HACIA") << r.text;
  }
  // The infinitive marker prints no word of its own; the preposition
  // prints its meaning.
  std::string wants = s.translate("He wants to see the house.");
  // The search is in lower case because the translation prints it so; looking for HACIA as the
  // dictionary spells it would find nothing and pass whatever was printed.
  EXPECT_EQ(wants.find("hacia"), std::string::npos) << wants;
  std::string goes = s.translate("He goes to the house.");
  EXPECT_NE(goes.find("hacia"), std::string::npos) << goes;
}

}  // namespace

namespace {

// TO before a relative pronoun, beside WITH and IN, in whole sentences.
const std::string RELATIVE_STEMS = std::string(R"(
entry "."
  B pos=0xCC class=0xCC
  F sel=0x01 gloss=0 num=1 text="."
entry "THE"
  B pos=0x3C class=0x3D gn=0x03
  F sel=0x01 gloss=0 num=1 code=0x80000010 text="EL"
entry "MAN"
  B pos=0x10 class=0x10 gn=0x21
  C sel=0x01 codes=05:91
  D sel=0x01 codes=HUMANS
  F sel=0x01 gloss=0 num=1 code=0x42000001 text="HOMBRE"
entry "HOUSE"
  B pos=0x10 class=0x10 gn=0x21
  C sel=0x01 codes=05:11
  F sel=0x01 gloss=0 num=1 code=0x41000001 text="CASA"
entry "HE"
  B pos=0x70 class=0x70 gn=0x81 pn=0x20
  C sel=0x01 codes=05:81
  F sel=0x01 gloss=0 num=1 code=0x42000000 text="E'L"
entry "SHE"
  B pos=0x70 class=0x70 gn=0x41 pn=0x20
  C sel=0x01 codes=05:81
  F sel=0x01 gloss=0 num=1 code=0x41000000 text="ELLA"
entry "WHOM"
  B pos=0x7C class=0x7C
  F sel=0x01 gloss=0 num=1 code=0x80000001 text="QUE"
entry "WHICH"
  B pos=0x7C class=0x7C
  F sel=0x01 gloss=0 num=1 code=0x80000001 text="QUE"
entry "WRITES"
  B pos=0x04 class=0x04 gn=0x01 pn=0x20 form=0x80
  F sel=0x01 gloss=0 num=1 code=0xC0000003 text="ESCRIB"
entry "LIVES"
  B pos=0x04 class=0x04 gn=0x01 pn=0x20 form=0x80
  C sel=0x01 codes=01:01,04:40
  F sel=0x01 gloss=0 num=1 code=0xC0000003 text="VIV"
entry "GOES"
  B pos=0x04 class=0x04 gn=0x01 pn=0x20 form=0x80
  F sel=0x01 gloss=0 num=1 code=0xC00000AA text="IR"
entry "IS"
  B pos=0x40 class=0x40 gn=0x01 pn=0x20 form=0x80
  C sel=0x01 codes=02:20
  F sel=0x01 gloss=0 num=1 code=0xC0000045 text="SER"
entry "OLD"
  B pos=0x20 class=0x20 gn=0x03
  F sel=0x01 gloss=0 num=1 code=0x80000005 text="VIEJO"
entry "BIG"
  B pos=0x20 class=0x20 gn=0x03
  F sel=0x01 gloss=0 num=1 code=0x80000001 text="GRANDE"
entry "WITH"
  B pos=0x50 class=0x50
  F sel=0x01 gloss=0 num=1 text="CON"
entry "IN"
  B pos=0x50 class=0x50
  F sel=0x01 gloss=0 num=1 text="EN"
)") + to_entry("A", "A");

// The relative pronoun after TO makes TO the preposition, as after WITH and
// IN. BIG (GRANDE) has one form for both genders: the predicate adjective
// of these sentences is given the relative clause's subject as its head,
// so a gendered one would agree with SHE or HE.
TEST(Hmrtn069Relatives, ToBeforeARelativePronounIsThePreposition) {
  // This dictionary gives both records of TO the text A, so a translation cannot show which one
  // was chosen. The readings are therefore checked on their own before the sentences.
  kt::RealSentence s("homograph-to-relative", {.stem = RELATIVE_STEMS});
  ASSERT_TRUE(s.ok()) << s.error();
  ASSERT_NO_FATAL_FAILURE(kt::check_hm_readings(s, "TO",
                                                {{"The man to whom she writes is old.", 3, PREP},
                                                 {"The house to which he goes is old.", 3, PREP}},
                                                kt::HmCheck::pos_only));
  struct Row {
    const char* english;
    const char* spanish;
  } rows[] = {
      {"The man to whom she writes is big.", "El hombre a quien ella escribe es grande."},
      {"The house to which he goes is big.", "La casa a la cual e'l va es grande."},
      {"The man with whom she lives is big.", "El hombre con quien ella vive es grande."},
      {"The house in which he lives is big.", "La casa en la cual e'l vive es grande."},
  };
  // Whole sentences are compared because the pronoun matters too: WHOM and WHICH are both QUE in
  // the dictionary, but after a preposition they must come out as quien and, agreeing with CASA,
  // la cual. WITH and IN show that TO is treated like other prepositions.
  for (const Row& r : rows) EXPECT_EQ(s.translate(r.english), r.spanish) << r.english;
  // A main clause without a relative one: OLD agrees with HOUSE.
  EXPECT_EQ(s.translate("The house is old."), "La casa es vieja.");
}

}  // namespace
