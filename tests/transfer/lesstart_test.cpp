// LESSTART, LESSTATE, LESSTILL and LESTHANR with their decision routines.
#include <gtest/gtest.h>

#include <string>

#include "aa_builder.h"
#include "real_sentence.h"
#include "dictionary/sget.h"
#include "globals.h"
#include "transfer/eslextbl.h"

namespace {

std::string main_text(unsigned w) { return A(w).B198 ? A(w).B198 : ""; }
std::string meaning(unsigned w) { return A(w).B194 && A(w).B194->text ? A(w).B194->text : "-"; }

// THE TRAIN STARTS FROM <place> .
TEST(Lesstart, StartFromOrForByItsAgent) {
  // The agent chooses the verb and the object chooses the preposition. A B11_CON agent gives
  // EMPEZAR, with EN before a place and CON before anything else. A B11_HU agent gives SALIR with
  // FROM emptied, and FOR gives SALIR with PARA even without an agent.
  struct Case {
    uint8_t agent_b11;
    bool agent, place;
    const char* prep;
    const char* verb;
    const char* prep_text;
  } cases[] = {
      {B11_CON, true, true, "FROM", "EMPEZAR", "EN"},
      {B11_CON, true, false, "FROM", "EMPEZAR", "CON"},
      {B11_HU, true, false, "FROM", "SALIR", ""},
      {0, false, false, "FOR", "SALIR", "PARA"},
  };
  for (const Case& c : cases) {
    kt::AaBuilder b;
    uint8_t agent = b.word("TRAIN", 0x10), start = b.word("STARTS", 0x48), prep = b.word(c.prep, 0x50),
            object = b.word("HERE", 0x10);
    b.word(".", 0xCC);
    b.finish();
    b.meaning(prep, 0, c.prep);
    A(agent)[B11] = c.agent_b11;
    if (c.agent) A(start)[SEMAGNT] = agent;
    A(start)[PCOMP] = prep;
    A(prep)[OBJ] = object;
    // This category is what makes HERE a place. It is the only difference between the first two
    // rows, and so between EN and CON.
    if (c.place) Set_cat(object, 0x1540);
    CW = start;
    kt::TraceFile trace;
    LESSTART();
    EXPECT_EQ(A(start)[LXMNG], 2);
    EXPECT_EQ(meaning(start), c.verb);
    EXPECT_EQ(main_text(prep), c.prep_text) << c.verb;
    // Only SALIR with FROM empties the preposition, and then B43 and the 0x0402 mark must be set
    // as well. FOR keeps its own text PARA, so neither is expected there.
    bool emptied = std::string(c.verb) == "SALIR" && std::string(c.prep) == "FROM";
    EXPECT_EQ(A(prep)[B43], emptied ? B43_COMPLETED_BY_DE : 0);
    EXPECT_EQ(Tst_smc(prep, 0x0402) != 0, emptied);
    EXPECT_EQ(trace.has("LESSTART SETS MN OF ''FROM''"), std::string(c.verb) == "EMPEZAR");
  }
}

// One sentence is used three times, and each step keeps what the earlier ones set. START goes from
// COMENZAR without an object to ENCENDER with one, and then to a noun.
TEST(Lesstart, TheMeaningsOfStart) {
  kt::AaBuilder b;
  uint8_t start = b.word("START", 0x48), engine = b.word("ENGINE", 0x10);
  b.word(".", 0xCC);
  b.finish();
  CW = start;
  LESSTART();
  EXPECT_EQ(A(start)[LXMNG], 1);
  EXPECT_EQ(meaning(start), "COMENZAR");
  EXPECT_TRUE(Tst_smc(start, 0x0801));

  A(start)[SEMOBJ] = engine;
  // The category on ENGINE is what selects ENCENDER, so it has to be in place before the second
  // call.
  Set_cat(engine, 0x0502);
  LESSTART();
  EXPECT_EQ(meaning(start), "ENCENDER");

  // ENGINE is still linked as the object here, so this also shows that as a noun START ignores it
  // and takes COMIENZO with B44 0x81.
  A(start)[POS] = 0x10;
  LESSTART();
  EXPECT_EQ(meaning(start), "COMIENZO");
  EXPECT_EQ(A(start)[B44], 0x81);
}

TEST(Lesstate, StateIsEstadoByItsReading) {
  // Both values print ESTADO, so LXMNG is the only sign of which reading was taken. A place as the
  // object of OF or a definite modifier gives 2, and an indefinite modifier or none gives 1.
  struct Case {
    uint8_t b34;
    bool geoloc_object;
    uint8_t value;
  } cases[] = {{0, true, 2}, {0, false, 1}, {B34_MODINDF, false, 1}, {B34_MODDEF, false, 2}};
  for (const Case& c : cases) {
    kt::AaBuilder b;
    uint8_t state = b.word("STATE", 0x10), of = b.word("OF", 0x50), place = b.word("OHIO", 0x10);
    b.word(".", 0xCC);
    b.finish();
    A(state)[B34] = c.b34;
    if (c.geoloc_object) {
      A(state)[PCOMP] = of;
      A(of)[OBJ] = place;
      Set_cat(place, 0x1E10);
    }
    CW = state;
    LESSTATE();
    EXPECT_EQ(A(state)[LXMNG], c.value);
    EXPECT_EQ(meaning(state), "ESTADO");
  }
}

TEST(Lesstill, StillFirstBeforeACommaIsNoObstante) {
  kt::AaBuilder b;
  uint8_t still = b.word("STILL", 0x30);
  b.word(",", 0x60);
  b.word("HE", 0x70);
  b.word("STARTS", 0x48);
  b.word(".", 0xCC);
  b.finish();
  CW = still;
  LESSTILL();
  EXPECT_EQ(meaning(still), "NO OBSTANTE");
  // The adverb receives a B41 value as well as its meaning, although it is not linked to a verb in
  // this sentence.
  EXPECT_EQ(A(still)[B41], 0x80);
  EXPECT_EQ(A(still)[LXMNG], 0);  // no verb: the first step needs no value
}

// IT IS STILL OPEN . / IT WILL STILL WORK . / STILL BETTER .
TEST(Lesstill, StillWithItsVerb) {
  // The first two rows differ only in the verb's meaning code. 0xC0000045 turns the verb itself
  // into SEGUIR SIENDO and suppresses STILL, while 0xC0000050 keeps the verb and prints STILL as
  // TODAVI'A.
  struct Case {
    uint8_t verb_pos, b3;
    uint32_t verb_code;
    const char* verb_meaning;
    const char* still_meaning;
  } cases[] = {
      {0x40, B3_PR, 0xC0000045, "SEGUIR SIENDO", "-"},
      {0x40, B3_PR, 0xC0000050, "ESTAR", "TODAVI'A"},
      {0x48, B3_FUT, 0xC0000001, "TRABAJ", "TODAVI'A"},
  };
  for (const Case& c : cases) {
    kt::AaBuilder b;
    b.word("IT", 0x70);
    uint8_t verb = b.word("IS", c.verb_pos), still = b.word("STILL", 0x30);
    b.word("OPEN", 0x20);
    b.word(".", 0xCC);
    b.finish();
    // The first row must start from SER, because giving it the expected SEGUIR SIENDO would hide
    // whether the routine changed anything.
    b.meaning(verb, c.verb_code, c.verb_code == 0xC0000045 ? "SER" : c.verb_meaning);
    A(verb)[B12] = B12_CVB;
    A(verb)[B3] = c.b3;
    A(still)[ADVVERB] = verb;
    CW = still;
    LESSTILL();
    EXPECT_EQ(meaning(verb), c.verb_meaning);
    EXPECT_EQ(meaning(still), c.still_meaning);
    EXPECT_EQ(A(still)[B53], std::string(c.still_meaning) == "-" ? B53_SETTR : 0);
  }
  kt::AaBuilder b;
  uint8_t still = b.word("STILL", 0x30), better = b.word("BETTER", 0x20);
  b.word(".", 0xCC);
  b.finish();
  A(still)[LMOD] = better;
  // B4 0x08 on BETTER, the word that STILL modifies, leads to value 9. No verb is linked, so this
  // is separate from the readings above.
  A(better)[B4] = 0x08;
  CW = still;
  LESSTILL();
  EXPECT_EQ(A(still)[LXMNG], 9);
  EXPECT_EQ(meaning(still), "TODAVI'A");
  EXPECT_EQ(A(still)[B45], 0x20);
}

// (NO) MORE THAN ONCE .
TEST(Lesthanr, ThanBeforeANumberIsDeOrQue) {
  for (bool no : {false, true}) {
    kt::AaBuilder b;
    // The negation is reached through links, from THAN to MORE and from MORE to this word. EVEN
    // fills the same place in the other turn, so the text NO alone turns DE into QUE.
    uint8_t neg = b.word(no ? "NO" : "EVEN", 0x30), more = b.word("MORE", 0x20), than = b.word("THAN", 0x6C);
    b.word("ONCE", 0x30);
    b.word(".", 0xCC);
    b.finish();
    A(more)[B4] = 0x08;
    A(than)[MODL] = more;
    A(more)[MODL] = neg;
    CW = than;
    LESTHANR();
    EXPECT_EQ(A(than)[LXMNG], 1);
    EXPECT_EQ(main_text(than), no ? "QUE" : "DE");
  }
}

// LARGER THAN IS NECESSARY .
TEST(Lesthanr, AVerbWithoutSubjectTakesItsPredicateAsSubject) {
  // IS stands right after THAN with no subject, so NECESSARY moves from predicate to subject:
  // PSUBJ of IS points at it and it gets B34_CLSBJ. IS itself is then suppressed through B53.
  kt::AaBuilder b;
  uint8_t larger = b.word("LARGER", 0x20), than = b.word("THAN", 0x6C), is = b.word("IS", 0x40),
          necessary = b.word("NECESSARY", 0x20);
  b.word(".", 0xCC);
  b.finish();
  A(larger)[B4] = 0x08;
  A(is)[PRDNADJ] = necessary;
  CW = than;
  LESTHANR();
  EXPECT_EQ(A(than)[LXMNG], 3);
  EXPECT_EQ(main_text(than), "QUE");
  EXPECT_EQ(A(is)[B53], B53_SETTR);
  EXPECT_EQ(A(is)[PSUBJ], necessary);
  EXPECT_EQ(A(necessary)[B34], B34_CLSBJ);
}

// THAN is not printed, and the comparison is carried by the noun instead. LONGER changes from POS
// 0x30 to 0x20 and takes WAY as its head, and USUAL loses its link to THAN so that nothing refers
// to the suppressed word.
TEST(Lesthanr, ThanUsual) {
  kt::AaBuilder b;
  uint8_t more = b.word("LONGER", 0x30), than = b.word("THAN", 0x6C), usual = b.word("USUAL", 0x20),
          noun = b.word("WAY", 0x10);
  b.word(".", 0xCC);
  b.finish();
  A(more)[B4] = 0x08;
  A(than)[MODL] = more;
  A(usual)[LMOD] = noun;
  A(usual)[MODL] = than;
  CW = than;
  LESTHANR();
  EXPECT_EQ(A(than)[LXMNG], 2);
  EXPECT_EQ(A(usual)[MODL], 0);
  EXPECT_EQ(A(more)[POS], 0x20);
  EXPECT_EQ(A(noun)[B43], 0x24);
  EXPECT_EQ(A(than)[B53], B53_SETTR);
  EXPECT_EQ(A(more)[SEMHDN], noun);
}


// The stem texts differ on purpose from the expected sentence. STILL is listed as AU'N and STARTS
// as EMPEZ, so "No obstante" and "comienza" can only appear if the routines replace these
// meanings.
constexpr char STILL_STEMS[] = R"(
entry ","
  B pos=0x60 class=0x60
  F sel=0x01 gloss=0 num=1 text=","
entry "."
  B pos=0xCC class=0xCC
  F sel=0x01 gloss=0 num=1 text="."
entry "STILL"
  B pos=0x30 class=0x30
  F sel=0x01 gloss=0 num=1 text="AU'N"
entry "HE"
  B pos=0x70 class=0x70 gn=0x81 pn=0x20
  F sel=0x01 gloss=0 num=1 code=0x42000000 text="E'L"
entry "STARTS"
  B pos=0x04 class=0x04 gn=0x01 pn=0x20 form=0x80
  F sel=0x01 gloss=0 num=1 code=0xC0000001 text="EMPEZ"
)";

// Runs the whole translation instead of one routine on hand-set fields. The comma after the
// opening STILL gives NO OBSTANTE, and STARTS without an object or preposition gives COMENZAR.
TEST(LesstillSentence, StillOpeningTheSentenceIsNoObstante) {
  kt::RealSentence s("lesstill-first", {.stem = STILL_STEMS});
  // A dictionary or setup failure stops the test here with its message, before translate() is
  // used.
  ASSERT_TRUE(s.ok()) << s.error();
  std::string spanish = s.translate("Still, he starts.");
  EXPECT_EQ(spanish, "No obstante, e'l comienza.");
}
}  // namespace
