// Whole sentences through every pass with a small dictionary coded as the
// passes read it: the Spanish that the transfer routines and the synthesis
// give together (reflexive use, YOU, the transfer's moves in the printed
// order, THEY after a sentence, WITH and an -ING form, the QUE clauses of
// MAKE and MIGHT, ALL OF, JUST, O'CLOCK, an adjective before its noun).
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "real_sentence.h"

namespace {

// Runs English sentences through a small test dictionary and compares the printed Spanish letter
// for letter. expect_all joins STEMS with one SLEEP entry, builds one RealSentence from the result
// and translates its cases in turn. The test for THEY drives read, run_all and printed itself,
// because it needs two sentences of one text. The words of the cases have entries in the joined
// text, while numbers in digits, such as 5, 1990 or 1, have none. In the Spanish text an
// apostrophe after a vowel stands for its accent, as in E'L.
constexpr char STEMS[] = R"(
entry ","
  B pos=0x60 class=0x60
  F sel=0x01 gloss=0 num=1 text=","
entry "."
  B pos=0xCC class=0xCC
  F sel=0x01 gloss=0 num=1 text="."
entry "A"
  B pos=0x3C class=0x3E gn=0x01
  F sel=0x01 gloss=0 num=1 code=0x80000011 text="UN"
entry "ALL"
  B pos=0x24 class=0x24 gn=0x03
  F sel=0x01 gloss=0 num=1 code=0x80000005 text="TODO"
entry "AND"
  B pos=0x64 class=0x65
  F sel=0x01 gloss=0 num=1 text="Y"
entry "ARE"
  B pos=0x40 class=0x40 gn=0x02 pn=0xDC form=0x80
  F sel=0x01 gloss=0 num=1 code=0xC0000075 text="SER"
entry "ARRIVED"
  B pos=0x38 class=0x38 form=0x40
  F sel=0x01 gloss=0 num=1 code=0xC0000001 text="LLEG"
entry "AT"
  B pos=0x50 class=0x50
  F sel=0x01 gloss=0 num=1 text="EN"
entry "BIG"
  B pos=0x20 class=0x20 gn=0x03
  F sel=0x01 gloss=0 num=1 code=0x80000009 text="GRANDE"
  F sel=0x01 gloss=0 num=1 type=S more=030404FF
entry "BOUGHT"
  B pos=0x04 class=0x04 gn=0x03 pn=0xFC form=0x40
  F sel=0x01 gloss=0 num=1 code=0xC0000001 text="COMPR"
entry "BUT"
  B pos=0x68 class=0x68
  F sel=0x01 gloss=0 num=1 text="PERO"
entry "BUY"
  B pos=0x04 class=0x04 gn=0x03 pn=0xDC form=0x80
  F sel=0x01 gloss=0 num=1 code=0xC0000001 text="COMPR"
entry "BUYS"
  B pos=0x04 class=0x04 gn=0x01 pn=0x20 form=0x80
  F sel=0x01 gloss=0 num=1 code=0xC0000001 text="COMPR"
entry "CAME"
  B pos=0x04 class=0x04 gn=0x03 pn=0xFC form=0x40
  F sel=0x01 gloss=0 num=1 code=0xC00000A9 text="VENIR"
entry "CAN"
  B pos=0x08 class=0x08 gn=0x03 pn=0xFC form=0x80
  C sel=0x01 codes=01:80
  F sel=0x01 gloss=0 num=1 code=0xC000007D text="PODER"
entry "CAR"
  B pos=0x10 class=0x10 gn=0x21
  F sel=0x01 gloss=0 num=1 code=0x42000001 text="COCHE"
entry "CARS"
  B pos=0x10 class=0x10 gn=0x22
  F sel=0x01 gloss=0 num=1 code=0x42000001 text="COCHE"
entry "CHECKS"
  B pos=0x04 class=0x04 gn=0x01 pn=0x20 form=0x80
  F sel=0x01 gloss=0 num=1 code=0xC0000001 text="REVIS"
entry "CITY"
  B pos=0x10 class=0x10 gn=0x21
  F sel=0x01 gloss=0 num=1 code=0x41000002 text="CIUDAD"
entry "COMES"
  B pos=0x04 class=0x04 gn=0x01 pn=0x20 form=0x80
  F sel=0x01 gloss=0 num=1 code=0xC00000A9 text="VENIR"
entry "EATS"
  B pos=0x04 class=0x04 gn=0x01 pn=0x20 form=0x80
  F sel=0x01 gloss=0 num=1 code=0xC0000002 text="COM"
entry "ENGINE"
  B pos=0x10 class=0x10 gn=0x21
  F sel=0x01 gloss=0 num=1 code=0x42000001 text="MOTOR"
entry "HAVE"
  B pos=0x54 class=0x54 gn=0x03 pn=0xDC form=0x80
  F sel=0x01 gloss=0 num=1 code=0xC0000086 text="TENER"
entry "HE"
  B pos=0x70 class=0x70 gn=0x81 pn=0x20
  F sel=0x01 gloss=0 num=1 code=0x42000000 text="E'L"
entry "HER"
  B pos=0x74 class=0x74 gn=0x41 pn=0x20
  F sel=0x01 gloss=0 num=1 code=0x41000000 text="LA"
entry "I"
  B pos=0x70 class=0x70 gn=0x01 pn=0x80
  F sel=0x01 gloss=0 num=1 code=0x42000000 text="YO"
entry "IN"
  B pos=0x50 class=0x50
  F sel=0x01 gloss=0 num=1 text="EN"
entry "IS"
  B pos=0x40 class=0x40 gn=0x01 pn=0x20 form=0x80
  F sel=0x01 gloss=0 num=1 code=0xC0000075 text="SER"
entry "IT"
  B pos=0x74 class=0x74 gn=0x01 pn=0x20
  F sel=0x01 gloss=0 num=1 code=0x42000000 text="E'L"
entry "JUNE"
  B pos=0x10 class=0x10 gn=0x21
  D sel=0x01 codes=MONTH
  F sel=0x01 gloss=0 num=1 code=0x42000001 text="JUNIO"
entry "JUST"
  B pos=0x30 class=0x30
  F sel=0x01 gloss=0 num=1 text="JUSTO"
entry "KNOWS"
  B pos=0x04 class=0x04 gn=0x01 pn=0x20 form=0x80
  F sel=0x01 gloss=0 num=1 code=0xC0000078 text="CONOCER"
entry "LETTER"
  B pos=0x10 class=0x10 gn=0x21
  F sel=0x01 gloss=0 num=1 code=0x41000001 text="CARTA"
entry "LIVES"
  B pos=0x04 class=0x04 gn=0x01 pn=0x20 form=0x80
  F sel=0x01 gloss=0 num=1 code=0xC0000003 text="VIV"
entry "MAKES"
  B pos=0x04 class=0x04 gn=0x01 pn=0x20 form=0x80
  C sel=0x01 codes=01:40
  F sel=0x01 gloss=0 num=1 code=0xC0000088 text="HACER"
entry "MARY"
  B pos=0x10 class=0x11 gn=0x41
  D sel=0x01 codes=HUMANS
  F sel=0x01 gloss=0 num=1 code=0x41000000 text="MARY"
entry "MEN"
  B pos=0x10 class=0x10 gn=0x22
  D sel=0x01 codes=HUMANS
  F sel=0x01 gloss=0 num=1 code=0x42000001 text="HOMBRE"
entry "MIGHT"
  B pos=0x08 class=0x08 gn=0x03 pn=0xFC form=0x40
  C sel=0x01 codes=01:80
  F sel=0x01 gloss=0 num=1 code=0xC000007D text="PODER"
entry "NEW"
  B pos=0x20 class=0x20 gn=0x03
  F sel=0x01 gloss=0 num=1 code=0x80000001 text="NUEVO"
entry "NOT"
  B pos=0x30 class=0x31
  F sel=0x01 gloss=0 num=1 text="NO"
entry "O'CLOCK"
  B pos=0x10 class=0x10 gn=0x21
  F sel=0x01 gloss=0 num=1 code=0x41000000 text="HORA"
entry "OF"
  B pos=0x50 class=0x50
  F sel=0x01 gloss=0 num=1 text="DE"
entry "ON"
  B pos=0x50 class=0x50
  F sel=0x01 gloss=0 num=1 text="EN"
entry "ONE"
  B pos=0xA0 class=0x16 gn=0x01
  F sel=0x01 gloss=0 num=1 code=0x80000007 text="UNO"
entry "ONLY"
  B pos=0x30 class=0x30
  F sel=0x01 gloss=0 num=1 text="SOLAMENTE"
entry "POOR"
  B pos=0x20 class=0x20 gn=0x03
  F sel=0x01 gloss=0 num=1 code=0x80000002 text="POBRE"
entry "PUMP"
  B pos=0x10 class=0x10 gn=0x21
  F sel=0x01 gloss=0 num=1 code=0x41000001 text="BOMBA"
entry "READ"
  B pos=0x48 class=0x48
  F sel=0x01 gloss=0 num=1 code=0xC0000002 text="LE"
entry "RICH"
  B pos=0x20 class=0x20 gn=0x03
  F sel=0x01 gloss=0 num=1 code=0x80000002 text="RICO"
entry "RUNNING"
  B pos=0x4C class=0x4C
  F sel=0x01 gloss=0 num=1 code=0xC0000001 text="FUNCION"
entry "SAYS"
  B pos=0x04 class=0x04 gn=0x01 pn=0x20 form=0x80
  F sel=0x01 gloss=0 num=1 code=0xC00000AB text="DECIR"
entry "SHE"
  B pos=0x70 class=0x70 gn=0x41 pn=0x20
  F sel=0x01 gloss=0 num=1 code=0x41000000 text="ELLA"
entry "SLEEPS"
  B pos=0x04 class=0x04 gn=0x01 pn=0x20 form=0x80
  F sel=0x01 gloss=0 num=1 code=0xC00000A0 text="DORMIR"
entry "THAT"
  B pos=0x5C class=0x5C
  F sel=0x01 gloss=0 num=1 text="QUE"
entry "THE"
  B pos=0x3C class=0x3D gn=0x03
  F sel=0x01 gloss=0 num=1 code=0x80000010 text="EL"
entry "THEM"
  B pos=0x74 class=0x74 gn=0x02 pn=0x04
  F sel=0x01 gloss=0 num=1 code=0x42000000 text="ELLOS"
entry "THEY"
  B pos=0x70 class=0x70 gn=0x02 pn=0x04
  F sel=0x01 gloss=0 num=1 code=0x42000000 text="ELLOS"
entry "US"
  B pos=0x74 class=0x74 gn=0x02 pn=0x10
  F sel=0x01 gloss=0 num=1 code=0x42000000 text="NOSOTROS"
entry "WHEN"
  B pos=0x5C class=0x5C
  F sel=0x01 gloss=0 num=1 text="CUANDO"
entry "WITH"
  B pos=0x50 class=0x50
  F sel=0x01 gloss=0 num=1 text="CON"
entry "YOU"
  B pos=0x70 class=0x70 gn=0x03 pn=0x48
  F sel=0x01 gloss=0 num=1 code=0x42000000 text="USTED"
)";

// SLEEP as the infinitive after MAKE + object and after a modal, or as the
// finite verb of ALL OF THEM SLEEP: each test's dictionary has the one it
// needs, so that no homograph choice is involved.
constexpr char SLEEP_INFINITIVE[] = R"(
entry "SLEEP"
  B pos=0x48 class=0x48
  F sel=0x01 gloss=0 num=1 code=0xC00000A0 text="DORMIR"
)";
// The code and the text are those of the entry above, but pos and class differ, and gn, pn and
// form are given as for the other finite verbs. Joining both entries to STEMS would bring back the
// homograph choice.
constexpr char SLEEP_FINITE[] = R"(
entry "SLEEP"
  B pos=0x04 class=0x04 gn=0x03 pn=0xDC form=0x80
  F sel=0x01 gloss=0 num=1 code=0xC00000A0 text="DORMIR"
)";

// The English text doubles as the message of a failed check, so the report names the sentence that
// went wrong.
struct Case {
  const char* english;
  const char* spanish;
};

// Translates each case with the test dictionary and the SLEEP entry given.
void expect_all(std::initializer_list<Case> cases, const char* sleep = SLEEP_INFINITIVE) {
  // The cases of one call share this object and run in the order listed. Each SLEEP text begins
  // with a line break, so it can be appended to STEMS as it stands.
  kt::RealSentence s("transfer-sentence", {.stem = std::string(STEMS) + sleep});
  // ASSERT_TRUE returns from this helper only. A test that adds checks after expect_all would
  // still run them when the dictionary has failed to load.
  ASSERT_TRUE(s.ok()) << s.error();
  for (const Case& c : cases) EXPECT_EQ(s.translate(c.english), c.spanish) << c.english;
}

// DICE, SABE and COME must stand without SE, although a clause and not a noun follows the verb.
// KNOWS also changes from the entry's CONOCER to SABER before its QUE clause.
TEST(TransferSentence, AClauseObjectDoesNotMakeTheVerbReflexive) {
  expect_all({
      {"He says that she sleeps.", "E'l dice que ella duerme."},
      {"She knows that he lives in the city.", "Ella sabe que e'l vive en la ciudad."},
      {"She eats when he sleeps.", "Ella come cuando e'l duerme."},
  });
}

// USTED takes third person forms, hence COMPRA and PUEDE. With CAN the ending goes to the modal,
// and READ stays an infinitive, LEER.
TEST(TransferSentence, YouIsUstedWithASingularVerb) {
  expect_all({
      {"You buy a car.", "Usted compra un coche."},
      {"You can read the letter.", "Usted puede leer la carta."},
  });
}

// The date changes from month, day, year to day, month, year, with DE put in twice and the comma
// dropped. In the second case NOT ONLY moves in front of the verb, and BUT becomes SINO instead of
// the entry's PERO.
TEST(TransferSentence, MovesMadeByTheTransferReachThePrintedOrder) {
  expect_all({
      {"He came on June 5, 1990.", "E'l vino el 5 de junio de 1990."},
      {"He is not only rich but poor.", "E'l no so'lo es rico sino pobre."},
  });
}

TEST(TransferSentence, TheyAfterASentenceTakesItsSubjectsGenderAndNumber) {
  // One object handles both sentences, since the second result depends on what the first left
  // behind: THEY refers back to THE MEN, and NUEVOS shows the masculine plural taken from there.
  kt::RealSentence s("transfer-sentence", {.stem = std::string(STEMS) + SLEEP_INFINITIVE});
  ASSERT_TRUE(s.ok()) << s.error();
  const std::string text = "The men bought the cars. They are new.";
  // The second argument picks the sentence, counted from 1, and the same number is expected back.
  // ASSERT_EQ ends the test otherwise, as run_all would then have no proper sentence to work on.
  ASSERT_EQ(s.read(text, 1), 1);
  s.run_all();
  EXPECT_EQ(s.printed(), "Los hombres compraron los coches.");
  ASSERT_EQ(s.read(text, 2), 2);
  s.run_all();
  EXPECT_EQ(s.printed(), "Son nuevos.");
}

// RUNNING has no finite verb beside it. The phrase keeps its place and its comma, and the verb is
// printed as FUNCIONANDO, built on the stem FUNCION.
TEST(TransferSentence, WithAnObjectAndItsIngFormIsConAndAGerund) {
  expect_all({
      {"With the engine running, he checks the pump.", "Con el motor funcionando, e'l revisa la bomba."},
  });
}

// HER is the object in English but the subject of the Spanish clause, so the entry's LA has to
// come out as ELLA, and the infinitive SLEEP as DUERMA, which agrees with it.
TEST(TransferSentence, MakeBuildsItsQueClauseInTheSubjunctive) {
  expect_all({
      {"He makes her sleep.", "E'l hace que ella duerma."},
  });
}

TEST(TransferSentence, AllOfAPronounTakesNoArticle) {
  expect_all({
      {"All of them sleep.", "Todos ellos duermen."},
  }, SLEEP_FINITE);
}

// PUEDE SER QUE goes to the front without a subject, and the pronoun moves behind it as the
// subject of DUERMA. The two cases differ in the pronoun alone, which shows that it is carried
// over.
TEST(TransferSentence, MightIsPuedeSerQueBeforeItsSubjectsClause) {
  expect_all({
      {"He might sleep.", "Puede ser que e'l duerma."},
      {"She might sleep.", "Puede ser que ella duerma."},
  });
}

TEST(TransferSentence, JustAgreesWithACoordinatedFirstPerson) {
  expect_all({
      {"Mary and I have just arrived.", "Mary y yo acabamos de llegar."},
      {"I have just arrived.", "Acabo de llegar."},
  });
}

// The entry of ONE says UNO, but the form has to agree with the feminine HORA, which is not
// printed itself. The digit keeps its shape, so there only the article LA shows the gender.
TEST(TransferSentence, OClockAfterOneIsFeminine) {
  expect_all({
      {"She comes at one o'clock.", "Ella viene a la una."},
      {"She comes at 1 o'clock.", "Ella viene a la 1."},
  });
}

// BIG is the only entry of STEMS with a second F line of type S, which this test relies on. Before
// the singular noun GRANDE is also shortened to GRAN.
TEST(TransferSentence, AnAdjectiveMarkedForMeaningOneStandsBeforeItsNoun) {
  expect_all({
      {"He buys a big car.", "E'l compra un gran coche."},
  });
}

}  // namespace
