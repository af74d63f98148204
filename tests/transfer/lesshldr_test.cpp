// LESSHLDR, LESSINCE and LESSOMER with their decision routines: SHOULD as SI
// or dropped, SINCE as PUESTO QUE or DESDE QUE with its clause type, SOME as
// ALGUNO, ALGO or UNO.
#include <gtest/gtest.h>

#include <string>

#include "aa_builder.h"
#include "dictionary/sget.h"
#include "globals.h"
#include "transfer/eslextbl.h"

namespace {

std::string main_text(unsigned w) { return A(w).B198 ? A(w).B198 : ""; }
std::string meaning(unsigned w) { return A(w).B194 && A(w).B194->text ? A(w).B194->text : "-"; }

// SHOULD YOU NEED HELP , CALL US .
TEST(Lesshldr, ShouldOpeningAClauseIsSiWithTheTenseOfTheSentence) {
  // The two turns differ only in B50 of CALL, the verb of the main clause. It decides the form
  // that NEED gets inside the SI clause: 0x80 normally, 0x42 when CALL carries B50_CONDL.
  for (bool conditional : {false, true}) {
    kt::AaBuilder b;
    uint8_t should = b.word("SHOULD", 0x08);
    b.word("YOU", 0x70);
    uint8_t need = b.word("NEED", 0x48);
    b.word("HELP", 0x10);
    b.word(",", 0x60);
    uint8_t call = b.word("CALL", 0x48);
    b.word(".", 0xCC);
    b.finish();
    A(should)[B140] = 0x10;
    A(should)[SPRED] = need;
    // SHOULD starts with B3_PA so that the B3_PR expected below can only have been written by the
    // routine.
    A(should)[B3] = B3_PA;
    if (conditional) A(call)[B50] = B50_CONDL;
    CW = should;
    LESSHLDR();
    EXPECT_EQ(A(should)[LXMNG], 1);
    EXPECT_EQ(main_text(should), "SI");
    EXPECT_EQ(A(should)[B3], B3_PR);
    EXPECT_EQ(A(need)[B41], conditional ? 0x42 : 0x80);
  }
}

// IT IS ESSENTIAL THAT HE SHOULD GO .
TEST(Lesshldr, ShouldUnderASubjunctiveGovernorIsDropped) {
  // The three values of B3 on IS cover the three outcomes. B3_PR alone gives GO the form 0x82,
  // B3_PR with B3_PRFCT gives 0x42, and 0 leaves SHOULD printed and GO untouched.
  for (uint8_t b3 : {B3_PR, uint8_t(B3_PR | B3_PRFCT), uint8_t(0)}) {
    kt::AaBuilder b;
    b.word("IT", 0x70);
    uint8_t is = b.word("IS", 0x40);
    b.word("ESSENTIAL", 0x20);
    uint8_t that = b.word("THAT", 0x5C);
    b.word("HE", 0x70);
    uint8_t should = b.word("SHOULD", 0x08), go = b.word("GO", 0x48);
    b.word(".", 0xCC);
    b.finish();
    b.meaning(is, 0xC0000045, "SER");
    A(is)[B3] = b3;
    // In the zero case IS gets neither a B3 value nor the 0x0110 mark, so it does not count as a
    // governor that calls for the subjunctive.
    if (b3) Set_smc(is, 0x0110);
    // THAT joins the two clauses: its B99 leads down to GO and its SPRED leads to IS, the
    // governor.
    A(that)[B99] = go;
    A(that)[SPRED] = is;
    A(should)[B140] = 0x02;
    A(should)[INF] = go;
    CW = should;
    LESSHLDR();
    EXPECT_EQ(A(should)[B53] & B53_SETTR, b3 ? B53_SETTR : 0);
    EXPECT_EQ(A(go)[B41], b3 == B3_PR ? 0x82 : b3 ? 0x42 : 0);
    EXPECT_EQ(A(go)[B12], b3 ? B12_CVB : 0);
  }
}

// HE HAS WORKED SINCE HE CAME . / SINCE HE CAME RECENTLY , ...
struct Since {
  kt::AaBuilder b;
  uint8_t first, since, he, came, adverb, stop;
  // The words are added in the body because WORKED has no field of its own but must still take the
  // second place. The resulting numbers are SINCE 3, HE 4, CAME 5, the adverb 6 and the period 7.
  explicit Since(const char* adverb_text) {
    first = b.word("HE", 0x70);
    b.word("WORKED", 0x44);
    since = b.word("SINCE", 0x5C);
    he = b.word("HE", 0x70);
    came = b.word("CAME", 0x44);
    adverb = b.word(adverb_text, 0x30);
    stop = b.word(".", 0xCC);
    b.finish();
    A(since)[SPRED] = came;
    A(came)[B3] = B3_PA;
    A(came)[VERBADV] = adverb;
    A(adverb)[B138] = B138_TI;
    // B51_SSU on the adverb closes the clause. The clause type is written up to this word and not
    // beyond it, which is why the period keeps 0.
    A(adverb)[B51] = B51_SSU;
    // B99 makes HE the opener of an embedded part ending at CAME. CAME is also the word right
    // after that opener, so its own type 0x31 must survive the pass that writes 5 to the words
    // around it.
    A(he)[B99] = came;
    A(came)[B140] = 0x31;
    CW = since;
  }
};

// Only the adverb's text differs between the two sentences. RECENTLY gives the temporal reading,
// and the new clause type 5 is written to SINCE and then to words 4 and 6. ALREADY gives the
// causal reading and changes no type.
TEST(Lessince, ATimeAdverbOtherThanAlreadyMakesATemporalClause) {
  Since s("RECENTLY");
  kt::TraceFile trace;
  LESSINCE();
  EXPECT_EQ(meaning(s.since), "DESDE QUE");
  EXPECT_EQ(A(s.since)[POTCLO], 5);
  EXPECT_EQ(A(s.he)[B140], 5);
  EXPECT_EQ(A(s.came)[B140], 0x31);  // the word after an embedded part's opener keeps its type
  EXPECT_EQ(A(s.adverb)[B140], 5);
  EXPECT_EQ(A(s.stop)[B140], 0);
  EXPECT_TRUE(trace.has("Word: 03 CLAUSE TYPE IS MODIFIED BY LEXSINCE\n")) << trace.text();

  Since already("ALREADY");
  LESSINCE();
  EXPECT_EQ(meaning(already.since), "PUESTO QUE");
  EXPECT_EQ(A(already.since)[POTCLO], 0);
}

TEST(Lessince, OtherCausalReadings) {
  Since comma("RECENTLY");  // a comma before SINCE
  // Turns WORKED, the word just before SINCE, into a comma by its POS alone, so the word numbers
  // of the fixture stay valid.
  A(comma.since - 1)[POS] = 0x60;
  LESSINCE();
  EXPECT_EQ(meaning(comma.since), "PUESTO QUE");

  Since present("RECENTLY");
  // The adverb still points to the temporal reading, but CAME now has B3_PR in place of B3_PA, and
  // that is enough to make SINCE causal.
  A(present.came)[B3] = B3_PR;
  LESSINCE();
  EXPECT_EQ(meaning(present.since), "PUESTO QUE");
}

// SINCE HE CAME , X ... with the main clause after: the text order
// comparison with "SE" and the main clause's perfect.
TEST(Lessince, OpeningSinceLooksForTheMainClause) {
  // A main clause is recognised by B140 0xF0 or by a word that sorts at or after "SE". HE with
  // 0xF0 is found by its type, THEY by its spelling, and HE with 0 by neither, so the search runs
  // to the period and SINCE gets no meaning.
  struct Case {
    const char* word;
    uint8_t b140, b3;
    const char* meaning;
  } cases[] = {{"HE", 0xF0, B3_PRFCT, "DESDE QUE"},
               {"HE", 0xF0, B3_PA, "PUESTO QUE"},
               {"SE", 0x00, 0, "PUESTO QUE"},  // sorts at "SE"
               {"THEY", 0x00, 0, "PUESTO QUE"},
               {"HE", 0x00, 0, "-"}};  // no main clause before the sentence's end
  for (const Case& c : cases) {
    kt::AaBuilder b;
    uint8_t since = b.word("SINCE", 0x5C), came = b.word("CAME", 0x44), comma = b.word(",", 0x60);
    uint8_t next = b.word(c.word, 0x70), verb = b.word("WORKED", 0x44);
    b.word(".", 0xCC);
    b.finish();
    A(since)[SPRED] = came;
    // The mark on the comma ends the SINCE clause, so the search for the main clause begins with
    // the word after it.
    A(comma)[B51] = B51_SSU;
    A(next)[B140] = c.b140;
    A(next)[SPRED] = verb;
    // Once the main clause is found, its verb chooses the meaning: B3_PRFCT gives DESDE QUE, and
    // B3_PA or 0 gives PUESTO QUE.
    A(verb)[B3] = c.b3;
    CW = since;
    LESSINCE();
    EXPECT_EQ(meaning(since), std::string(c.meaning)) << c.word;
  }
}

// SOME <noun> .
struct Some {
  kt::AaBuilder b;
  uint8_t some, number = 0, noun;
  // The number is inserted between SOME and the noun only on request. Otherwise the field keeps 0,
  // and the noun is word 2 instead of 3.
  Some(const char* noun_text, bool with_number = false) {
    some = b.word("SOME", 0x28);
    if (with_number) number = b.word("20", POS_NUM);
    noun = b.word(noun_text, 0x10);
    b.word(".", 0xCC);
    b.finish();
    A(some)[LMOD] = noun;
    if (with_number) A(number)[LMOD] = noun;
    CW = some;
  }
};

// The noun decides how SOME reads. A number before it gives UNO, B11_MS gives ALGO and a plural
// gives ALGUNO, and TIME is settled by values on both words.
TEST(Lessomer, TheDeterminerByItsNoun) {
  Some people("PEOPLE", true);
  LESSOMER();
  EXPECT_EQ(A(people.some)[LXMNG], 9);
  EXPECT_EQ(meaning(people.some), "UNO");

  Some water("WATER");
  A(water.noun)[B11] = B11_MS;
  kt::TraceFile trace;
  LESSOMER();
  EXPECT_EQ(meaning(water.some), "ALGO");
  EXPECT_TRUE(Tst_smc(water.some, 0x0402));
  // With ALGO the noun loses its article. The trace line names word 02, which is WATER and not
  // SOME.
  EXPECT_EQ(A(water.noun)[B43], B43_NO_ARTICLE);
  EXPECT_TRUE(trace.has("Word: 02 LESSOMER SETS B43 X01\n")) << trace.text();

  Some books("BOOKS");
  A(books.noun)[B44] = B44_PLURAL;
  LESSOMER();
  EXPECT_EQ(A(books.some)[LXMNG], 5);
  EXPECT_EQ(meaning(books.some), "ALGUNO");

  Some time("TIME");
  LESSOMER();
  EXPECT_EQ(A(time.some)[LXMNG], 3);
  EXPECT_EQ(A(time.noun)[LXMNG], 2);
  // SOME gets value 3 here but no meaning entry, so "-" is the expected result.
  EXPECT_EQ(meaning(time.some), "-");
}

// SOME ARRIVED . / SOME OF THE BOOKS ...
TEST(Lessomer, ThePronounTakesItsNumberFromTheContext) {
  // Without an antecedent the number comes from the verb that SOME is the subject of: B2 0x20
  // makes it singular and 0x04 plural. Only the plural reading also gives SOME B11_HU.
  for (uint8_t b2 : {uint8_t(0x20), uint8_t(0x04)}) {
    kt::AaBuilder b;
    uint8_t some = b.word("SOME", 0x24), verb = b.word("ARRIVE", 0x44);
    b.word(".", 0xCC);
    b.finish();
    A(some)[B34] = B34_CLSBJ;
    A(some)[SPRED] = verb;
    A(some)[B39] = 0x02;
    A(verb)[B2] = b2;
    A(verb)[B133] = B133_ANSUB;
    CW = some;
    LESSOMER();
    EXPECT_EQ(A(some)[B44], b2 == 0x20 ? B44_SINGULAR : B44_PLURAL);
    EXPECT_EQ(A(some)[B11], b2 == 0x20 ? 0 : B11_HU);
    EXPECT_EQ(meaning(some), "ALGUNO");  // B39 0x02 of SOME itself
  }
  kt::AaBuilder b;
  uint8_t some = b.word("SOME", 0x24), of = b.word("OF", 0x50), books = b.word("BOOKS", 0x10);
  b.word(".", 0xCC);
  b.finish();
  // PCOMP leads to OF and its OBJ to BOOKS, which becomes the antecedent.
  A(some)[PCOMP] = of;
  A(of)[OBJ] = books;
  A(books)[B44] = B44_PLURAL | B44_M;
  A(books)[B11] = B11_CON;
  CW = some;
  LESSOMER();
  EXPECT_EQ(A(some)[B32], books);
  EXPECT_EQ(A(some)[B11], B11_CON);
  // BOOKS has a number and a gender bit, but only the number passes to SOME. Its B11 is taken over
  // as it stands.
  EXPECT_EQ(A(some)[B44], B44_PLURAL);
  EXPECT_EQ(meaning(some), "-");  // the antecedent has no B39 0x02
}

}  // namespace
