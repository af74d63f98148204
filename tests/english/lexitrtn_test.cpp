// LEXITRTN (the antecedent or code of IT) and LEXITRTN_REARR (the topic's
// number and gender kept in word zero's B44 for the next sentence).
#include "english/lexitrtn.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "aa_builder.h"
#include "translation.h"
#include "dictionary/sget.h"
#include "globals.h"
#include "lex_fixture.h"
#include "lex_sentence.h"
#include "sem_codes.h"
#include "step_path.h"

namespace {

using W = kt::LexWord;

// The words, then the end punctuation; every word gets clause number 241.
void sentence(kt::AaBuilder& b, const std::vector<W>& words) {
  kt::lex_sentence(b, words);
  // The loop includes EOS, so the end punctuation belongs to the same clause number. Tests that
  // need a second clause overwrite B140 afterwards, and calling this again would undo that.
  for (unsigned w = FW; w <= EOS; ++w) A(w)[B140] = 241;
}

// Words from..to (inclusive) form a clause with this subject and
// predicate; its last word is a clause end.
void clause(unsigned from, unsigned to, unsigned subject, unsigned predicate) {
  // Both ends are included, and a range that reaches the full stop must count it: seven words and
  // a stop are 1 to 8.
  for (unsigned w = from; w <= to; ++w) {
    A(w)[PSUBJ] = static_cast<uint8_t>(subject);
    A(w)[SPRED] = static_cast<uint8_t>(predicate);
  }
  A(to)[B51] = B51_SSU;
  // Zero stands for a clause without a subject and must not mark word zero. The bit is added with
  // OR so that other B34 codes on the subject survive.
  if (subject) A(subject)[B34] |= B34_CLSBJ;
}

// Runs the routine on one word and returns the step labels it passed, separated by spaces.
// Recording starts before the call and stops before the text is read, so the path covers this run
// alone.
std::string run_it(uint8_t it) {
  kt::StepPath::start("LEXITRTN", lexitrtn_label);
  CW = it;
  LEXITRTN();
  kt::StepPath::stop();
  return kt::StepPath::text();
}

// THE MACHINE STOPPED BECAUSE IT OVERHEATED .
void machine(kt::AaBuilder& b) {
  sentence(b, {{"THE", 0x3C}, {"MACHINE", 0x10}, {"STOPPED", 0x04}, {"BECAUSE", 0x5C},
               {"IT", 0x70}, {"OVERHEATED", 0x04}});
  // The clauses are words 1 to 3 with MACHINE as subject and words 4 to 6 with IT as subject. The
  // full stop, word 7, is left outside both.
  clause(1, 3, 2, 3);
  clause(4, 6, 5, 6);
  A(2)[B4] = A(2)[B44] = B4_SINGULAR;
  // The second clause gets number 2 while the first keeps 241 from sentence(). This has to follow
  // sentence(), which would otherwise put the words back into one clause.
  for (unsigned w = 4; w <= 6; ++w) A(w)[B140] = 2;
}

TEST(Lexitrtn, SubjectOfThePreviousClauseIsTheAntecedent) {
  kt::TraceFile trace;
  kt::AaBuilder b;
  machine(b);
  A(2)[B11] = B11_CT | B11_CON;
  std::string path = run_it(5);
  EXPECT_EQ(path, "IT1 IT1_1 IT1_6 IT3 IT4 IT6 DONE");
  EXPECT_EQ(A(5)[LXMNG], 3);
  // B32 receives the word number of the antecedent, here 2 for MACHINE, while LXMNG 3 says that
  // one was found.
  EXPECT_EQ(A(5)[B32], 2);
  EXPECT_EQ(A(5)[B11], B11_CT | B11_CON);
  EXPECT_EQ(CW, 5);
  EXPECT_TRUE(trace.has("Word: 05 LEXITRTN COPIES B11 FROM ANTECEDENT\n"));
  // MACHINE has no AMB bit in this test, so its classes are copied as they are and nothing is
  // switched off.
  EXPECT_FALSE(trace.has("SETS OFF HU"));
}

TEST(Lexitrtn, AmbiguousAntecedentWithoutGroupLosesHumanAndAnimal) {
  for (bool group : {false, true}) {
    kt::TraceFile trace;
    kt::AaBuilder b;
    machine(b);
    A(2)[B11] = B11_HU | B11_AMB;
    // The group code is the only difference between the runs, and it is what protects the human
    // class of an ambiguous antecedent.
    if (group) A(2)[B132] = B132_GRP;
    run_it(5);
    EXPECT_EQ(A(5)[LXMNG], 3);
    // Without the group code MACHINE ends with no class bits, while IT ends with AMB. The two
    // words therefore differ after the call, although IT takes its classes from the antecedent.
    EXPECT_EQ(A(2)[B11], group ? B11_HU | B11_AMB : 0);
    EXPECT_EQ(A(5)[B11], group ? B11_HU | B11_AMB : B11_AMB);  // IT keeps AMB
    EXPECT_EQ(trace.has("Word: 02 LEXITRTN SETS OFF HU AND ANIM CODES\n"), !group);
  }
}

TEST(Lexitrtn, AsForNounOpensTheSentence) {
  kt::AaBuilder b;
  sentence(b, {{"AS", 0x50}, {"FOR", 0x50}, {"THE", 0x3C}, {"PLAN", 0x10}, {",", 0x60},
               {"IT", 0x70}, {"FAILED", 0x04}});
  // PLAN is reached as the object of FOR. It is not marked as a clause subject, and the expected
  // path passes no IT4, unlike the search through a previous clause.
  set_link(2, OBJ, 4);
  clause(1, 8, 6, 7);
  A(8)[B51] = B51_SSU;
  EXPECT_EQ(run_it(6), "IT1 IT1_1 IT1_6 IT3 IT6 DONE");
  EXPECT_EQ(A(6)[LXMNG], 3);
  EXPECT_EQ(A(6)[B32], 4);
}

TEST(Lexitrtn, EarlierItOfCodeOneIsPassedOver) {
  // THE DOG BARKED AND IT RAINED SO IT STOPPED .
  for (uint8_t earlier : {1, 3}) {
    kt::AaBuilder b;
    sentence(b, {{"THE", 0x3C}, {"DOG", 0x10}, {"BARKED", 0x04}, {"AND", 0x64}, {"IT", 0x70},
                 {"RAINED", 0x04}, {"SO", 0x5C}, {"IT", 0x70}, {"STOPPED", 0x04}});
    // Three clauses in a row have the subjects DOG (2), IT (5) and IT (8). The search from word 8
    // meets the earlier IT before it can reach DOG.
    clause(1, 3, 2, 3);
    clause(4, 6, 5, 6);
    clause(7, 9, 8, 9);
    A(2)[B4] = B4_SINGULAR;
    // Sets the result the earlier IT would have from its own run, so the second IT can be tested
    // alone.
    A(5)[LXMNG] = earlier;
    run_it(8);
    EXPECT_EQ(A(8)[LXMNG], 3);
    // Code 1 sends the search past word 5 to DOG, word 2. With code 3 the earlier IT itself is
    // taken, so B32 is 5 and not the number of that word's own antecedent.
    EXPECT_EQ(A(8)[B32], earlier == 1 ? 2 : 5) << int(earlier);
  }
}

TEST(Lexitrtn, ObjectFindsANounBeforeIt) {
  // THE LID OF THE BOX FELL AND JOHN BROKE IT .
  for (bool lid : {false, true}) {
    kt::AaBuilder b;
    sentence(b, {{"THE", 0x3C}, {"LID", 0x10}, {"OF", 0x50}, {"THE", 0x3C}, {"BOX", 0x10},
                 {"FELL", 0x04}, {"AND", 0x64}, {"JOHN", 0x10}, {"BROKE", 0x04}, {"IT", 0x74}});
    // LID, BOX and JOHN get the same noun function and number, so the choice among them rests on
    // the human class and on the OF link.
    for (unsigned w : {2u, 5u, 8u}) {
      A(w)[B12] = B12_CN;
      A(w)[B4] = A(w)[B44] = B4_SINGULAR;
    }
    A(8)[B11] = B11_HU;  // a person is no antecedent of IT
    A(9)[B12] = B12_CVB;
    set_link(9, OBJ, 10);
    // With BOX linked as the object of OF, the search goes on to the head noun LID, word 2.
    // Without the link BOX, word 5, is the nearest noun that is not a person.
    if (lid) set_link(3, OBJ, 5);
    // Both variants pass the same labels, so the path cannot tell them apart; B32 has to.
    EXPECT_EQ(run_it(10), "IT1 IT2 IT5 IT6 DONE");
    EXPECT_EQ(A(10)[LXMNG], 3);
    EXPECT_EQ(A(10)[B32], lid ? 2 : 5);
  }
}

TEST(Lexitrtn, ObjectOfAConjoinedVerbTakesTheFirstVerbsObject) {
  // HE TOOK THE BOOK AND READ IT .
  kt::AaBuilder b;
  sentence(b, {{"HE", 0x70}, {"TOOK", 0x04}, {"THE", 0x3C}, {"BOOK", 0x10}, {"AND", 0x64},
               {"READ", 0x04}, {"IT", 0x74}});
  set_link(2, OBJ, 4);
  set_link(6, OBJ, 7);
  // B48 of READ points back to TOOK, the first verb of the pair. That leads to TOOK's object BOOK,
  // word 4, without the noun search of step IT5.
  A(6)[B48] = 2;
  EXPECT_EQ(run_it(7), "IT1 IT2 IT6 DONE");
  EXPECT_EQ(A(7)[B32], 4);
}

TEST(Lexitrtn, Codes) {
  struct Case {
    const char* name;
    std::vector<W> words;  // IT is the first word of POS 0x70 or 0x74
    // A plain function pointer, so the lambdas cannot capture anything. They reach the words
    // through A() with fixed numbers and are valid only for the word list of their own row.
    void (*setup)();
    uint8_t code;
  };
  const Case cases[] = {
      {"weather verb", {{"IT", 0x70}, {"RAINS", 0x04}}, [] {}, 5},
      {"passive before a clause",
       {{"IT", 0x70}, {"IS", 0x40}, {"SAID", 0x38}, {"THAT", 0x7C}},
       [] {
         // The predicate moves from IS, the default set in the loop below, to the participle in
         // word 3, where the passive bit is. The code on THAT marks the clause that follows.
         A(1)[SPRED] = 3;
         A(3)[B3] = B3_PSV;
         A(4)[BPQ] = ']';
       },
       5},
      {"passive NCO verb",
       {{"IT", 0x70}, {"IS", 0x40}, {"BELIEVED", 0x38}},
       [] {
         // As in the row before, the predicate is the participle, but no clause follows; the NCO
         // bit on the verb leads to code 5 instead.
         A(1)[SPRED] = 3;
         A(3)[B3] = B3_PSV;
         A(3)[B7] = B7_NCO;
       },
       5},
      {"pronoun complement",
       {{"IT", 0x70}, {"IS", 0x40}, {"ME", 0x78}},
       [] { kt::link_pair(2, PRDNADJ, LINKGVR, 3); },
       2},
      {"adjective with an infinitive",
       {{"IT", 0x70}, {"IS", 0x40}, {"EASY", 0x20}, {"TO", 0xA8}, {"SAY", 0x48}},
       [] {
         // The infinitive linked to EASY gives code 1. The RED row has the same complement link
         // without an infinitive and gets 4.
         kt::link_pair(2, PRDNADJ, LINKGVR, 3);
         set_link(3, INF, 5);
       },
       1},
      {"adjective without infinitive, no antecedent",
       {{"IT", 0x70}, {"IS", 0x40}, {"RED", 0x20}},
       [] { kt::link_pair(2, PRDNADJ, LINKGVR, 3); },
       4},
      {"TRUE among the first words",
       {{"IT", 0x70}, {"IS", 0x40}, {"TRUE", 0x20}},
       [] { kt::link_pair(2, PRDNADJ, LINKGVR, 3); },
       6},
      {"measure noun complement",
       {{"IT", 0x70}, {"IS", 0x40}, {"MILE", 0x10}},
       [] {
         // MILE gets 2 with the measure category, and TIME in the next row gets 2 without one, as
         // a noun with no determiner.
         kt::link_pair(2, PRDNADJ, LINKGVR, 3);
         Set_cat(3, cat::MU);
       },
       2},
      {"noun complement without determiner",
       {{"IT", 0x70}, {"IS", 0x40}, {"TIME", 0x10}},
       [] { kt::link_pair(2, PRDNADJ, LINKGVR, 3); },
       2},
      {"object of APPRECIATE",
       {{"WE", 0x70}, {"APPRECIATE", 0x04}, {"IT", 0x74}},
       [] {
         // IT is an object here with POS 0x74, so the subject defaults of the loop do not apply
         // and the setup supplies the verb function and the link.
         A(2)[B12] = B12_CVB;
         set_link(2, OBJ, 3);
       },
       6},
      {"hot in here",
       {{"IT", 0x70}, {"IS", 0x40}, {"HOT", 0x20}, {"IN", 0x50}},
       [] {
         kt::link_pair(1, SEMPRED, SEMAGNT, 2);
         kt::link_pair(2, PRDNADJ, LINKGVR, 3);
         // HOT has no infinitive, so without more it would be like RED with code 4. The
         // preposition linked to IS turns the result into 1.
         A(2)[PCOMP] = 4;
       },
       1},
      {"cold at night outside",
       {{"IT", 0x70}, {"IS", 0x40}, {"COLD", 0x20}, {"AT", 0x50}, {"NIGHT", 0x10}, {"OUTSIDE", 0x30}},
       [] {
         kt::link_pair(1, SEMPRED, SEMAGNT, 2);
         kt::link_pair(2, PRDNADJ, LINKGVR, 3);
         A(2)[PCOMP] = 4;
         // The phrase AT NIGHT stands between the adjective and OUTSIDE, so the place adverb is
         // linked to the verb in addition to the preposition.
         A(2)[VERBADV] = 6;
       },
       1},
  };
  for (const Case& c : cases) {
    kt::AaBuilder b;
    sentence(b, c.words);
    uint8_t it = 0;
    // Stops at the first word spelled IT, since a non-zero result ends the loop. Word numbers
    // start above zero, so zero can mean that nothing has been found yet.
    for (unsigned w = FW; w < EOS && !it; ++w)
      if (word_is(w, "IT")) it = static_cast<uint8_t>(w);
    // A subject IT gets the next word as predicate, which suits IT RAINS and IT IS. Setup runs
    // after this so that the passive rows can move the predicate to the participle.
    if (A(it)[POS] == 0x70) {
      A(it)[B34] = B34_CLSBJ;
      A(it)[SPRED] = static_cast<uint8_t>(it + 1);
    }
    c.setup();
    run_it(it);
    EXPECT_EQ(A(it)[LXMNG], c.code) << c.name;
  }
}

TEST(Lexitrtn, NeitherSubjectNorObjectWritesNothing) {
  kt::TraceFile trace;
  kt::AaBuilder b;
  sentence(b, {{"IT", 0x78}, {"HERE", 0x30}});
  // An arbitrary mark that would be lost if the routine wrote any code, even zero. POS 0x78 is
  // neither the subject form 0x70 nor the object form 0x74 used in the other tests.
  A(1)[LXMNG] = 0x77;
  EXPECT_EQ(run_it(1), "IT1 IT2 DONE");
  EXPECT_EQ(A(1)[LXMNG], 0x77);
  EXPECT_EQ(A(1)[B32], 0);
}

TEST(Lexitrtn, TrueComplementLoopStopsWhenThePredicateRepeats) {
  // A B C D E IT IS TRUE .  with D's complement TRUE as well: the three
  // words before IT are looked at once more and D comes back.
  for (bool clause_end : {false, true}) {
    kt::TraceFile trace;
    kt::AaBuilder b;
    sentence(b, {{"A", 0x10}, {"B", 0x10}, {"C", 0x10}, {"D", 0x40}, {"E", 0x10}, {"IT", 0x70},
                 {"IS", 0x40}, {"TRUE", 0x20}});
    A(6)[B34] = B34_CLSBJ;
    A(6)[SPRED] = 7;
    // IT alone gets clause number 2; the words before it and after it keep 241.
    A(6)[B140] = 2;
    kt::link_pair(7, PRDNADJ, LINKGVR, 8);
    A(2)[PRDNADJ] = 8;
    // A clause end at word 4 changes the result from 4 to 6. The branch below then skips the path
    // and trace checks, which describe the run that goes round twice.
    if (clause_end) A(4)[B51] = B51_SSU;
    std::string path = run_it(6);
    if (clause_end) {
      EXPECT_EQ(A(6)[LXMNG], 6);
      continue;
    }
    // IT1_4 appears exactly twice: one repeat, then the search moves on to IT3 and ends without an
    // antecedent, code 4. The missing budget message shows that the loop stops by its own test.
    EXPECT_EQ(path, "IT1 IT1_1 IT1_4 IT1_4 IT3 IT7 DONE");
    EXPECT_EQ(A(6)[LXMNG], 4);
    EXPECT_FALSE(trace.has("budget"));
  }
}

// ---- LEXITRTN_REARR -----------------------------------------------------------

TEST(LexitrtnRearr, TopicOfOneSentenceServesTheNextIt) {
  {
    // The inner block ends the first sentence before the next builder is made, so word zero is the
    // only thing meant to carry over.
    kt::AaBuilder b;
    sentence(b, {{"THE", 0x3C}, {"BOX", 0x10}, {"IS", 0x40}, {"HEAVY", 0x20}});
    clause(1, 5, 2, 3);
    A(2)[B39] = 0x01;
    A(2)[B44] = 0x41;
    EXPECT_EQ(word_zero()[B44], 0);
    LEXITRTN_REARR();
    EXPECT_EQ(word_zero()[B44], 0x41);
  }
  // This builder is told to keep word zero. An ordinary one starts with B44 empty, as the check in
  // the first sentence shows, and the topic would be lost.
  kt::AaBuilder b{kt::keep_word_zero};
  sentence(b, {{"IT", 0x70}, {"STOPPED", 0x04}});
  clause(1, 3, 1, 2);
  run_it(1);
  // The sentence holds no antecedent, so IT gets code 4 while word zero still carries the topic's
  // 0x41. The run must read that byte and leave it unchanged.
  EXPECT_EQ(A(1)[LXMNG], 4);
  EXPECT_EQ(word_zero()[B44], 0x41);
}

TEST(LexitrtnRearr, Choices) {
  struct Case {
    const char* name;
    uint8_t start;  // word zero's B44 before
    void (*setup)();
    uint8_t expect;
  };
  // THE BOX IS HEAVY , SO LIDS BROKE .   clauses 1-5 (low number) and 6-9 (main)
  const Case cases[] = {
      {"plural by its SMC code", 0,
       [] {
         // LIDS starts as 0x81, and the SMC code turns its low bits from 1 to 2 while 0x80 stays,
         // which gives 0x82.
         A(7)[B39] = 0x01;
         A(7)[B44] = 0x81;
         Set_smc(7, 0x0408);
       },
       0x82},
      {"human main subject: the low clause's subject", 0x42,
       [] {
         // A human subject is passed over, so LIDS yields to BOX and its 0x41 replaces the earlier
         // 0x42.
         A(7)[B39] = 0x01;
         A(7)[B11] = B11_HU;
         A(2)[B44] = 0x41;
       },
       0x41},
      {"capitalised subject with a third person predicate", 0,
       [] {
         // LIDS carries 0x42, but with the capital and the predicate's 0x20 the low bits become 1,
         // giving 0x41: here the verb's number counts, not the noun's.
         A(7)[B105] = B105_CAPITAL;
         A(7)[B44] = 0x42;
         A(8)[B2] = 0x20;
       },
       0x41},
      {"last noun", 0,
       [] {
         // The comma that ends the first clause leaves clause number 2, so BOX is not found as
         // that clause's subject. LIDS is human and is passed over, which leaves BOX as the last
         // usable noun.
         A(5)[B140] = 30;
         A(7)[B11] = B11_HU;
         A(2)[B39] = 0x01;
         A(2)[B44] = 0x41;
       },
       0x41},
      {"nothing taken, word zero empty", 0, [] { A(5)[B140] = 30; }, 0x81},
      {"nothing taken, word zero kept", 0x42, [] { A(5)[B140] = 30; }, 0x42},
      {"a sub-boundary does not end the low clause", 0x42,
       [] {
         // BROKE gets a boundary code and a low clause number of its own. The topic must still
         // come from BOX, so this boundary may not be taken for the end of the low clause.
         A(8)[B51] = 0xF7;
         A(8)[B140] = 5;
         A(7)[B11] = B11_HU;
         A(2)[B44] = 0x41;
       },
       0x41},
      {"an imperative main clause: its object, not the last noun", 0,
       [] {
         // Undoes the subject that clause() wrote for words 6 to 9, which leaves the main clause
         // without one, as in a command.
         for (unsigned w = 6; w <= 9; ++w) A(w)[PSUBJ] = 0;
         A(5)[B140] = 30;
         A(8)[OBJ] = 2;
         A(2)[B39] = 0x01;
         A(2)[B44] = 0x41;
         // LIDS is later than BOX and would give 0x81, so a result of 0x41 shows that the verb's
         // object comes before the last noun.
         A(7)[B39] = 0x01;
         A(7)[B44] = 0x81;
       },
       0x41},
      {"an imperative without an object: the last noun", 0,
       [] {
         for (unsigned w = 6; w <= 9; ++w) A(w)[PSUBJ] = 0;
         A(5)[B140] = 30;
         A(7)[B39] = 0x01;
         A(7)[B44] = 0x81;
       },
       0x81},
      {"taken word without gender or number", 0x42,
       [] {
         // LIDS is taken, but its B44 is zero. An empty value must not wipe out the 0x42 already
         // kept.
         A(7)[B39] = 0x01;
       },
       0x42},
  };
  for (const Case& c : cases) {
    kt::AaBuilder b;
    sentence(b, {{"THE", 0x3C}, {"BOX", 0x10}, {"IS", 0x40}, {"HEAVY", 0x20}, {",", 0x60},
                 {"SO", 0x5C}, {"LIDS", 0x10}, {"BROKE", 0x04}});
    clause(1, 5, 2, 3);
    clause(6, 9, 7, 8);
    // The first clause gets the low number 2 while words 6 to 9 keep 241. Setup comes later, so
    // single rows can still change these numbers.
    for (unsigned w = 1; w <= 5; ++w) A(w)[B140] = 2;
    word_zero()[B44] = c.start;
    c.setup();
    LEXITRTN_REARR();
    EXPECT_EQ(word_zero()[B44], c.expect) << c.name;
  }
}

// The topic a sentence leaves serves the pronouns of the next one, through
// the sample dictionaries: an imperative's object (not the house, the last
// noun), and THEM carrying its antecedent's gender on to THEY.
TEST(LexitrtnRearr, TheNextSentencesPronounsTakeTheTopic) {
  // The Spanish is compared byte for byte, with \xe1 as one accented letter and two spaces between
  // sentences. LO agrees with COCHE and not with the later feminine CASA; ALTAS shows the feminine
  // passing from CHICAS through LAS to the next subject.
  const struct {
    const char* english;
    const char* spanish;
  } cases[] = {
      {"Clean the car in the house. Wash it.\n", "Limpie el coche en la casa.  L\xe1velo.\n"},
      {"I see the girls. I see them. They are tall.\n", "Veo a las chicas.  Las veo.  Son altas.\n"},
  };
  for (const auto& c : cases) {
    const kt::Translation t = kt::translate(c.english);
    EXPECT_EQ(t.output, c.spanish) << c.english;
  }
}

}  // namespace
