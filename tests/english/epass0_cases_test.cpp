// Pass 0: the cases that open clauses and those at commas, coordinators and
// unit ends, run through the pass on hand-made sentences and on real ones.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "aa_builder.h"
#include "dictionary/sget.h"
#include "english/epass0.h"
#include "globals.h"
#include "real_sentence.h"
#include "sample_sources.h"
#include "sem_codes.h"

namespace {

using namespace pass0;

// Appends the words of text: blank-separated WORD/POS or WORD/POS:BPQ, in
// hex. A finite verb (POS 4) takes BPQ 4, third person present unless given.
// The sentence is not finished.
void words(kt::AaBuilder& b, const std::string& text) {
  // Items must be parted by exactly one blank: a second one would give an empty item, and stoul
  // throws on an empty number. LEAVE/48:48 has its slash at 5 and its colon at 8, which gives POS
  // 0x48 and BPQ 0x48.
  size_t at = 0;
  while (at < text.size()) {
    size_t end = text.find(' ', at);
    // The last item has no blank after it and runs to the end of the text; at then becomes size +
    // 1, which ends the loop.
    if (end == std::string::npos) end = text.size();
    const std::string item = text.substr(at, end - at);
    at = end + 1;
    const size_t slash = item.find('/'), colon = item.find(':');
    const auto hex = [](const std::string& s) { return static_cast<uint8_t>(std::stoul(s, nullptr, 16)); };
    const uint8_t pos = hex(item.substr(slash + 1, colon == std::string::npos ? std::string::npos : colon - slash - 1));
    uint8_t bpq = colon == std::string::npos ? 0 : hex(item.substr(colon + 1));
    if (pos == 0x04 && colon == std::string::npos) bpq = 0x04;
    const uint8_t w = b.word(item.substr(0, slash).c_str(), pos, bpq);
    if (pos == 0x04) {
      A(w)[B2] = B2_3RD;
      A(w)[B3] = B3_PR;
    }
  }
}

// The sentence of text with a full stop (POS 0xCC) at the end.
void sentence(kt::AaBuilder& b, const std::string& text, uint8_t stop_pos = 0xCC) {
  // Words already in the builder stay in front, so a test can add some by hand and then call this
  // for the rest. Marks on single words are set afterwards through A().
  words(b, text);
  b.word(".", stop_pos);
  b.finish();
}

// Index 0 of the result is the word at FW, and the last element is the end record, so expected
// lists have one number more than the words before the stop. The unsigned counter can pass 255,
// where a byte would wrap round.
std::vector<int> numbers() {
  std::vector<int> v;
  for (unsigned w = FW; w <= EOS; ++w) v.push_back(A(w)[B140]);
  return v;
}

// ---- coordinated main clauses and unit ends ------------------------------------

TEST(Pass0Coordinator, CoordinatedClauseWithItsOwnSubjectIsANewMainUnit) {
  // The words are HE 1, CAME 2, AND 3, SHE 4, LEFT 5 and the stop 6. The coordinator belongs to
  // the new unit and takes 0xF2, so the unit end is marked on CAME, the word before it; AND gets
  // the separator bit instead.
  kt::AaBuilder b;
  sentence(b, "HE/70 CAME/04 AND/64 SHE/70 LEFT/04");
  kt::TraceFile trace;
  epass0();
  EXPECT_EQ(numbers(), (std::vector<int>{0xF1, 0xF1, 0xF2, 0xF2, 0xF2, 0xF2}));
  EXPECT_EQ(A(2)[B51], B51_SSU);
  EXPECT_EQ(A(3)[B40] & B40_UNIT_SEPARATOR, B40_UNIT_SEPARATOR);
  EXPECT_EQ(A(3)[B51], 0);
  EXPECT_TRUE(trace.has("CL set to ML at CC22 \n")) << trace.text();
  EXPECT_EQ(ML, 0xF2);
}

TEST(Pass0Coordinator, EveryUnitEndRaisesTheMainClauseNumber) {
  kt::AaBuilder b;
  sentence(b, "HE/70 CAME/04 AND/64 SHE/70 LEFT/04 AND/64 WE/78 STAY/04");
  epass0();
  // The number goes up once at AND in 3 and once at AND in 6, and each coordinator already carries
  // the raised number.
  EXPECT_EQ(numbers(), (std::vector<int>{0xF1, 0xF1, 0xF2, 0xF2, 0xF2, 0xF3, 0xF3, 0xF3, 0xF3}));
  EXPECT_EQ(A(5)[B51], B51_SSU);
}

TEST(Pass0Coordinator, MainClauseNumbersStopAtTheLastOne) {
  kt::AaBuilder b;
  std::string text;
  // Sixteen coordinators make seventeen clauses. Counting from 0xF1, the fifteenth clause reaches
  // 0xFF; two more steps would give 0x101, which is 0x01 in a byte, a subordinate number.
  for (int i = 0; i < 16; ++i) text += "HE/70 CAME/04 AND/64 ";
  sentence(b, text + "HE/70 CAME/04");
  epass0();
  EXPECT_EQ(ML, 0xFF);
  EXPECT_EQ(A(EOS)[B140], 0xFF);  // not wrapped round to a subordinate number
  EXPECT_EQ(A(4)[B140], 0xF2);
}

TEST(Pass0Coordinator, VerbsOfOneSubjectStayInOneClause) {
  kt::AaBuilder b;
  // DANCED has no subject of its own, which is the one difference in kind from the sentences that
  // split above. So neither a unit end nor a higher ML may appear.
  sentence(b, "HE/70 SANG/04 AND/64 DANCED/04");
  epass0();
  EXPECT_EQ(numbers(), (std::vector<int>{0xF1, 0xF1, 0xF1, 0xF1, 0xF1}));
  EXPECT_EQ(A(2)[B51], 0);
  EXPECT_EQ(ML, 0xF1);
}

TEST(Pass0Coordinator, ModalAndSubjectAfterTheCoordinatorOfAQuestionEndTheUnit) {
  struct Row {
    uint8_t stop_bpq;
    std::vector<int> expected;
  } rows[] = {{BPQ_QUESTION, {0xF1, 0xF1, 0xF2, 0xF2, 0xF2, 0xF2, 0xF2}},
              {0, {0xF1, 0xF1, 0xF1, 0xF1, 0xF1, 0xF1, 0xF1}}};
  // Both rows have the same words and the same "?" text. The BPQ of the stop alone makes the
  // sentence a question, and without it DID and SHE after AND do not end the unit.
  for (const Row& r : rows) {
    kt::AaBuilder b;
    words(b, "HE/70 CAME/04 AND/64 DID/08 SHE/70 LEAVE/48:48");
    b.word("?", 0xCC, r.stop_bpq);
    b.finish();
    epass0();
    EXPECT_EQ(numbers(), r.expected) << int(r.stop_bpq);
    EXPECT_EQ(A(2)[B51], r.stop_bpq ? B51_SSU : 0) << int(r.stop_bpq);
  }
}

// A question adverb and BE after the coordinator of a question: the
// question analysis has marked that BE as its clause's question verb, and
// the clause after the coordinator is a unit of its own, with a noun or a
// pronoun after BE. The sample dictionary as shipped.
TEST(Pass0Coordinator, QuestionAdverbAndBeAfterTheCoordinatorOfAQuestionEndTheUnit) {
  // A real sentence is needed because the result depends on marks set before this pass, which a
  // hand-made sentence would lack. In the first row AND is word 5, so four words keep 0xF1 and the
  // other six, with the question mark, take 0xF2.
  kt::RealSentence s("pass0-where-and-where", kt::sample_sources());
  ASSERT_TRUE(s.ok()) << s.error();
  struct Row {
    const char* text;
    std::vector<int> expected;
  } rows[] = {
      {"Where is the dog and where is the cat?", {0xF1, 0xF1, 0xF1, 0xF1, 0xF2, 0xF2, 0xF2, 0xF2, 0xF2, 0xF2}},
      {"Where is he and where is she?", {0xF1, 0xF1, 0xF1, 0xF2, 0xF2, 0xF2, 0xF2, 0xF2}},
  };
  for (const Row& r : rows) {
    ASSERT_EQ(s.read(r.text), 1) << r.text;
    s.run_to('0');
    EXPECT_EQ(numbers(), r.expected) << r.text;
  }
}

TEST(Pass0Comma, ThankAndAPronounAfterACommaEndTheUnitAtTheComma) {
  kt::AaBuilder b;
  sentence(b, "HE/70 LEFT/04 ,/60 THANK/04 YOU/70");
  kt::TraceFile trace;
  epass0();
  // Unlike a coordinator, the comma in 3 stays with the unit it closes: it keeps 0xF1 and carries
  // both the unit end and the separator bit. THANK in 4 is the first word of 0xF2.
  EXPECT_EQ(numbers(), (std::vector<int>{0xF1, 0xF1, 0xF1, 0xF2, 0xF2, 0xF2}));
  EXPECT_EQ(A(3)[B51], B51_SSU);
  EXPECT_EQ(A(3)[B40] & B40_UNIT_SEPARATOR, B40_UNIT_SEPARATOR);
  EXPECT_TRUE(trace.has("CL set to ML at CC21+several \n")) << trace.text();
}

TEST(Pass0Comma, UnitEndJustBeforeTheEndRecordKeepsItsNumber) {
  kt::AaBuilder b;
  sentence(b, "HE/70 LEFT/04 SO/30:CD");
  // The preset value shows whether the pass writes here. SO is word 3 and the end record is 4, so
  // a unit end at SO would leave nothing but the end record for a new unit.
  A(3)[B140] = 0x33;
  epass0();
  EXPECT_EQ(A(3)[B140], 0x33);
  EXPECT_EQ(A(3)[B51], 0);
  EXPECT_EQ(A(EOS)[B140], 0xF1);
  EXPECT_EQ(ML, 0xF1);
}

TEST(Pass0Comma, ReportingClauseBetweenCommasInAQuotationIsLinkedAsAPart) {
  kt::AaBuilder b;
  words(b, "\"/C8 I/78 AM/40 ,/60 HE/70 SAID/04 ,/60 TIRED/20");
  b.word("\"", 0xC8);
  b.word(".", 0xCC);
  b.finish();
  // SAID is word 6. Its marks are set once the sentence is complete and before the pass reads
  // them.
  A(6)[B7] |= B7_NCO;
  Set_cat(6, cat::ORALEX);
  epass0();
  EXPECT_EQ(A(4)[B51], B51_PART_START);  // the first comma opens the part
  // The part runs from the comma in 4 to the comma in 7. AM in 3 points past it to TIRED in 8
  // (B141) and to its last word (B99); TIRED points back to AM (B142) and to its first word
  // (B100). A reader can so skip the part from either side.
  EXPECT_EQ(A(3)[B141], 8);
  EXPECT_EQ(A(3)[B99], 7);
  EXPECT_EQ(A(8)[B142], 3);
  EXPECT_EQ(A(8)[B100], 4);
  EXPECT_EQ(A(7)[B51], B51_SSU);  // the second comma ends it
  EXPECT_EQ(A(4)[B40] & B40_UNIT_SEPARATOR, B40_UNIT_SEPARATOR);
}

// ---- complement clauses ---------------------------------------------------------

TEST(Pass0Complement, ClauseAfterAClauseTakingVerbIsNumberTwo) {
  kt::AaBuilder b;
  sentence(b, "I/78 THINK/04 HE/70 LEFT/04");
  // This bit lets THINK take a clause. B18 of word zero is cleared first, so that the 3 found
  // afterwards, the position of HE where the clause starts, must come from the pass.
  A(2)[B171] = 0x80;
  word_zero()[B18] = 0;
  epass0();
  EXPECT_EQ(numbers(), (std::vector<int>{0xF1, 0xF1, 0x02, 0x02, 0x02}));
  EXPECT_EQ(A(2)[B51], B51_SSU);
  EXPECT_EQ(A(3)[B34] & 0x08, 0x08);
  EXPECT_EQ(word_zero()[B18], 3);
}

TEST(Pass0Complement, NoClauseWithoutAVerbOrAfterAPreposition) {
  struct Row {
    const char* text;
  } rows[] = {{"I/78 THINK/04 HE/70 RAN/10"}, {"I/78 THINK/04 OF/50 HIM/70 LEFT/04"}};
  for (const Row& r : rows) {
    kt::AaBuilder b;
    sentence(b, r.text);
    // THINK may take a clause in both rows, so what follows it must be the reason for refusing:
    // the first row has no finite verb after it, the second has a preposition directly after it.
    A(2)[B171] = 0x80;
    epass0();
    for (unsigned w = FW; w <= EOS; ++w) EXPECT_EQ(A(w)[B140], 0xF1) << r.text << " " << w;
    EXPECT_EQ(A(2)[B51], 0) << r.text;
  }
}

// ---- openers ----------------------------------------------------------------------

TEST(Pass0Opener, OpenerWithoutAFiniteVerbOpensNoClause) {
  struct Row {
    uint8_t stop_pos;
    uint8_t opener_number;  // B140 of IF
    uint8_t before_b51;     // B51 of STAY
  } rows[] = {{0xCC, 0xF1, 0}, {0xC8, 0x05, B51_SSU}};
  // The stop's POS decides the outcome. In both rows the trace shows clause 5 being opened at IF;
  // with 0xCC it is then given up, and CL goes back to the number of STAY, word 2, which is 0xF1.
  // With 0xC8 the clause stays and STAY ends the unit before it.
  for (const Row& r : rows) {
    kt::AaBuilder b;
    sentence(b, "WE/78 STAY/04 IF/5C POSSIBLE/20", r.stop_pos);
    A(3)[POTCLO] = 5;
    kt::TraceFile trace;
    epass0();
    EXPECT_EQ(A(3)[B140], r.opener_number) << int(r.stop_pos);
    EXPECT_EQ(A(2)[B51], r.before_b51) << int(r.stop_pos);
    EXPECT_EQ(trace.has("SC2+2: CL set to WA,B140 CL=f1 WA=02 \n"), r.stop_pos == 0xCC) << trace.text();
    EXPECT_TRUE(trace.has("MN15M: CL set to 05 \n"));
  }
}

TEST(Pass0Opener, SubordinateClauseTakesItsOpenersNumberAndEndsAtTheComma) {
  kt::AaBuilder b;
  sentence(b, "IF/5C IT/78 RAINS/04 ,/60 WE/78 STAY/04");
  // POTCLO holds the number that the opener will give its clause. The comma in 4 still belongs to
  // that clause and ends it, and WE in 5 starts the main clause at 0xF1.
  A(1)[POTCLO] = 5;
  epass0();
  EXPECT_EQ(numbers(), (std::vector<int>{5, 5, 5, 5, 0xF1, 0xF1, 0xF1}));
  EXPECT_EQ(A(4)[B51], B51_SSU);
  EXPECT_EQ(MAINSW, 1);
}

TEST(Pass0Opener, RelativeAfterOfTakesTheWordsFromForUpToThreeBack) {
  struct Row {
    const char* text;
    std::vector<int> expected;  // B140 of the words before the relative
  } rows[] = {
      {"WE/78 PAID/04 FOR/50 THE/3C BOOK/10 OF/50", {0xF1, 0xF1, 3, 3, 3, 3}},
      {"WE/78 READ/04 THE/3C BOOK/10 OF/50", {0xF1, 0xF1, 0xF1, 0xF1, 3}},
  };
  // In the first row OF is word 6 and FOR is word 3, just three back, so words 3 to 6 join the
  // relative's clause. The second row has no FOR, and OF in 5 joins alone.
  for (const Row& r : rows) {
    kt::AaBuilder b;
    words(b, r.text);
    const uint8_t which = b.word("WHICH", 0x7C, 0x7C);
    // This goes on in the same builder, after WHICH, and finishes the sentence.
    sentence(b, "HE/70 SPOKE/04");
    A(which)[POTCLO] = 3;
    epass0();
    // Words count from 1 and the expected list from 0, hence the w - 1.
    for (uint8_t w = FW; w < which; ++w) EXPECT_EQ(A(w)[B140], r.expected[w - 1]) << r.text << " " << int(w);
    EXPECT_EQ(A(which)[B140], 3) << r.text;
  }
}

TEST(Pass0Opener, AfterAMeasureAtTheSentenceStartOpensTheClauseAtTheNumber) {
  kt::AaBuilder b;
  sentence(b, "TWO/A0 DAYS/10 AFTER/5C HE/70 LEFT/04 ,/60 WE/78 CAME/04");
  // DAYS must carry this bit to count as a measure of time. The clause then starts at TWO in 1 and
  // not at its opener AFTER in 3, so the words already passed are given number 5 as well.
  A(2)[B132] |= B132_TP;
  A(3)[POTCLO] = 5;
  epass0();
  EXPECT_EQ(CLSTART, 1);
  EXPECT_EQ(numbers(), (std::vector<int>{5, 5, 5, 5, 5, 5, 0xF1, 0xF1, 0xF1}));
  EXPECT_EQ(A(6)[B51], B51_SSU);
}

TEST(Pass0Opener, InvertedShouldOpensClauseSixteen) {
  kt::AaBuilder b;
  sentence(b, "SHOULD/08 IT/78 RAIN/48:48 ,/60 WE/78 STAY/04");
  // The clause number is 0x10, sixteen in decimal. The comma in 4 ends the clause, as it does
  // after an ordinary opener.
  A(1)[POTCLO] = 0x10;
  epass0();
  EXPECT_EQ(A(1)[B50] & B50_QUEST, B50_QUEST);
  EXPECT_EQ(numbers(), (std::vector<int>{0x10, 0x10, 0x10, 0x10, 0xF1, 0xF1, 0xF1}));
  EXPECT_EQ(A(4)[B51], B51_SSU);
}

TEST(Pass0Opener, OuterOpenerRunsAgainOnceAfterAnInnerOneOpensAReducedClause) {
  kt::AaBuilder b;
  sentence(b, "IF/5C WHEN/5C ASKED/38:38 ,/60 HE/70 ANSWERS/04");
  // Both openers give number 5, so their trace lines read the same. The runs can therefore be told
  // only by counting the lines, not by finding one.
  A(1)[POTCLO] = A(2)[POTCLO] = 5;
  kt::TraceFile trace;
  epass0();
  // IF, WHEN, IF again, and WHEN once more, which then goes on at SC2
  EXPECT_EQ(trace.count("MN15M: CL set to 05 \n"), 4u) << trace.text();
  EXPECT_EQ(trace.count("SC2+2: CL set to WA,B140 CL=05 WA=01 \n"), 1u);
  EXPECT_EQ(A(3)[B12] & B12_CPART, B12_CPART);  // the participle opens a reduced clause
  EXPECT_EQ(REOPENWORD, 2);
  EXPECT_EQ(REOPEN2SW, 0);  // WHEN, met again, went on at SC2
  EXPECT_TRUE(trace.has("Just incremented CW=07 at NEXT2 \n"));
}

TEST(Pass0Question, QuestionWordThatStartsAQuestionOpensNoClause) {
  struct Row {
    uint8_t stop_bpq;
    uint8_t number;  // B140 of WHAT
  } rows[] = {{BPQ_QUESTION, 0xF1}, {0, 0x07}};
  // WHAT could open clause 7 in both rows. In a question it belongs to the main clause and stays
  // at 0xF1; with a plain stop the same words give it 7.
  for (const Row& r : rows) {
    kt::AaBuilder b;
    words(b, "IN/50 WHAT/24:7C TOWN/10 DID/08 SHE/70 LIVE/48:48");
    b.word("?", 0xCC, r.stop_bpq);
    b.finish();
    A(2)[POTCLO] = 7;
    epass0();
    EXPECT_EQ(A(2)[B140], r.number) << int(r.stop_bpq);
  }
}

// ---- parentheses and paired separators ----------------------------------------------

TEST(Pass0Parenthesis, ParenthesisRunningToTheEndEndsTheUnitBeforeIt) {
  kt::AaBuilder b;
  sentence(b, "WE/78 STAY/04 (/D0 IN/50 TOWN/10");
  epass0();
  // No closing parenthesis follows, so there is no word after the part to link to. STAY ends its
  // unit instead, and the full stop also takes 0xD0.
  EXPECT_EQ(A(2)[B51], B51_SSU);
  EXPECT_EQ(numbers(), (std::vector<int>{0xF1, 0xF1, 0xD0, 0xD0, 0xD0, 0xD0}));
}

TEST(Pass0Parenthesis, ParenthesisInsideAClauseIsLinkedAsAPart) {
  kt::AaBuilder b;
  sentence(b, "WE/78 STAY/04 (/D0 IN/50 TOWN/10 )/D4 TODAY/30");
  kt::TraceFile trace;
  epass0();
  EXPECT_EQ(A(6)[B51], B51_SSU);
  EXPECT_EQ(A(3)[B51], B51_PART_START);
  // STAY in 2 points over the parenthesis to TODAY in 7 and to its last word, the closing mark in
  // 6. TODAY gets 0xF1 again, because the clause goes on and no new main number is used.
  EXPECT_EQ(A(2)[B141], 7);
  EXPECT_EQ(A(2)[B99], 6);
  EXPECT_EQ(numbers(), (std::vector<int>{0xF1, 0xF1, 0xD0, 0xD0, 0xD0, 0xD0, 0xF1, 0xF1}));
  EXPECT_TRUE(trace.has("SS6: CL set to EL=f1 \n")) << trace.text();
}

TEST(Pass0Parenthesis, ParenthesisAfterAUnitEndSetsSsusw) {
  kt::AaBuilder b;
  sentence(b, "WE/78 STAY/04 ,/60 (/D0 IN/50 TOWN/10 )/D4 TODAY/30");
  // The unit end on the comma is set by hand before the pass runs, so the parenthesis in 4 comes
  // after a finished unit. There is then no open clause to link across.
  A(3)[B51] = B51_SSU;
  kt::TraceFile trace;
  epass0();
  EXPECT_TRUE(trace.has("SSUSW on at MN7Y. Go to NEXT CW=04 \n")) << trace.text();
  EXPECT_EQ(A(4)[B51], 0);  // not linked
}

// ---- the clause-end scan ------------------------------------------------------------

struct ClauseEnd : ::testing::Test {
  kt::AaBuilder b;
  // Runs the scan from the opener at CW as the driver would.
  void run(uint8_t opener) {
    // The scan works on globals that the whole pass would have prepared. They outlive a test, so
    // the switches are set here each time. The results are left in CLFOUNDSW, WP for the verb,
    // CLENDSW and WC for the end.
    CW = WA = opener;
    ENTERSW = INVSW = PARENSW = DASHSW = COMMACOORDSW = LISTSW = 0;
    MAINSW = 1;
    pass0_clause_end();
  }
};

TEST_F(ClauseEnd, ShouldBeforeANounIsPassedOverAndBeforeAnInfinitiveIsTheVerb) {
  struct Row {
    uint8_t after_pos, after_bpq;
    uint8_t verb;  // WP
  } rows[] = {{0x10, 0x10, 4}, {0x48, 0x48, 2}};
  for (const Row& r : rows) {
    kt::AaBuilder fresh;
    words(fresh, "IF/5C SHOULD/08");
    // The text is X in both rows, so the word's POS and BPQ alone decide. After a noun the verb is
    // FAILS in 4; before an infinitive it is SHOULD itself in 2.
    fresh.word("X", r.after_pos, r.after_bpq);
    sentence(fresh, "FAILS/04");
    run(1);
    EXPECT_EQ(CLFOUNDSW, 1) << int(r.after_pos);
    EXPECT_EQ(WP, r.verb) << int(r.after_pos);
  }
}

TEST_F(ClauseEnd, OpenerFollowedOnlyByNounsHasNoVerb) {
  sentence(b, "IF/5C SALES/10 FIGURES/10");
  run(1);
  // With no verb found there is no clause, and so no end may be reported either.
  EXPECT_EQ(CLFOUNDSW, 0);
  EXPECT_EQ(CLENDSW, 0);
}

TEST_F(ClauseEnd, ClauseTakingAdjectiveWithACoordinatedVerbLinksTheFirstClauseAsAPart) {
  struct Row {
    bool nco;
    bool linked;
  } rows[] = {{true, true}, {false, false}};
  for (const Row& r : rows) {
    kt::AaBuilder fresh;
    sentence(fresh, "IT/78 IS/40 CLEAR/20 HE/70 CAME/04 AND/64 SAW/04 IT/78");
    // CLEAR in 3 is made an adjective that takes a clause. The mark on SAW in 7 then decides
    // whether the words after AND go back to the first clause. If so, HE CAME, words 4 and 5,
    // becomes a part, and CLEAR points past it to AND in 6.
    A(3)[B134] |= B134_PRESAJ;
    A(3)[B2] = B2_3RD;
    if (r.nco) A(7)[B7] |= B7_NCO;
    EMBSW = 0;
    run(3);
    EXPECT_EQ(CLFOUNDSW, 1);
    EXPECT_EQ(WP, 5);
    EXPECT_EQ(CW, 3);
    EXPECT_EQ(A(3)[B141], r.linked ? 6 : 0) << r.nco;
    EXPECT_EQ(A(3)[B99], r.linked ? 5 : 0) << r.nco;
    EXPECT_EQ(A(4)[B51], r.linked ? B51_PART_START : 0) << r.nco;
    EXPECT_EQ(A(5)[B51], r.linked ? B51_SSU : 0) << r.nco;
  }
}

TEST_F(ClauseEnd, ClosingParenthesisEndsTheClauseOnlyAfterAnOpenerOpenedIt) {
  for (uint8_t parensw : {1, 0}) {
    kt::AaBuilder fresh;
    sentence(fresh, "(/D0 WHO/7C:7C CAME/04 )/D4 HE/70 SAW/04");
    // The helper run() is not used here because it clears PARENSW, the switch under test.
    CW = WA = 2;
    ENTERSW = INVSW = DASHSW = COMMACOORDSW = LISTSW = 0;
    PARENSW = parensw;
    MAINSW = 1;
    pass0_clause_end();
    EXPECT_EQ(CLFOUNDSW, 1);
    EXPECT_EQ(CLENDSW, parensw) << int(parensw);
    if (parensw) {
      EXPECT_EQ(WC, 4);
    }
    // The scan clears the switch in both cases, so a later closing parenthesis is not taken for
    // the end of this clause.
    EXPECT_EQ(PARENSW, 0);
  }
}

TEST_F(ClauseEnd, CommaAndRelativeAfterTheVerbTestEachLaterCommaUpToTheFirstNo) {
  struct Row {
    const char* tail;
    bool ends;
  } rows[] = {{" ,/60 HE/70 LEFT/04", true}, {"", false}};
  for (const Row& r : rows) {
    kt::AaBuilder fresh;
    // The commas are words 5 and 9, and the tail adds one in 13. WHO in 6 opens a relative after
    // the first, and the second stands inside a list of adjectives, so neither ends the IF clause.
    // The comma in 13, before a new subject and verb, does. Without the tail no end is found.
    sentence(fresh, std::string("IF/5C HE/70 SAW/04 MEN/10 ,/60 WHO/7C:7C WERE/40 BIG/20 ,/60 RED/20 AND/64 OLD/20") +
                        r.tail);
    run(1);
    EXPECT_EQ(CLFOUNDSW, 1) << r.tail;
    EXPECT_EQ(CLENDSW, r.ends) << r.tail;
    if (r.ends) {
      EXPECT_EQ(WC, 13) << r.tail;
    }
  }
}

// ---- real sentences ---------------------------------------------------------------

constexpr char STEMS[] = R"(
entry "."
  B pos=0xCC class=0xCC
  F sel=0x01 gloss=0 num=1 text="."
entry "AND"
  B pos=0x64 class=0x64
  F sel=0x01 gloss=0 num=1 text="Y"
entry "CAME"
  B pos=0x04 class=0x04 pn=0x24 form=0x40
  F sel=0x01 gloss=0 num=1 code=0xC0000001 text="VENIR"
entry "HE"
  B pos=0x70 class=0x70 gn=0x81 pn=0x24
  F sel=0x01 gloss=0 num=1 code=0x40000001 text="EL"
entry "I"
  B pos=0x70 class=0x70 gn=0x01 pn=0x90
  F sel=0x01 gloss=0 num=1 code=0x40000001 text="YO"
entry "LEFT"
  B pos=0x04 class=0x04 pn=0x24 form=0x40
  F sel=0x01 gloss=0 num=1 code=0xC0000001 text="SALIR"
entry "SHE"
  B pos=0x70 class=0x70 gn=0x41 pn=0x24
  F sel=0x01 gloss=0 num=1 code=0x40000001 text="ELLA"
entry "THINK"
  B pos=0x04 class=0x04 pn=0x90 form=0x80
  C sel=0x01 codes=17:80
  F sel=0x01 gloss=0 num=1 code=0xC0000001 text="CREER"
)";

TEST(Pass0RealSentence, CoordinatedClausesAreTwoUnitsAndTheNextSentenceStartsFromTheLastNumber) {
  kt::RealSentence s("pass0-coordinated", {.stem = STEMS});
  ASSERT_TRUE(s.ok()) << s.error();
  const std::string text = "He came and she left. I think he left.";
  ASSERT_EQ(s.read(text), 1);
  // The analysis runs up to pass 0 itself, so the numbers come from dictionary data and not from
  // fields set by hand.
  s.run_to('0');
  ASSERT_EQ(EOS, 6);
  EXPECT_EQ(numbers(), (std::vector<int>{0xF1, 0xF1, 0xF2, 0xF2, 0xF2, 0xF2}));
  EXPECT_EQ(A(2)[B51], B51_SSU);
  EXPECT_EQ(A(3)[B40] & B40_UNIT_SEPARATOR, B40_UNIT_SEPARATOR);

  // The same text is read again for its second sentence, and the call returns that sentence's
  // number.
  ASSERT_EQ(s.read(text, 2), 2);
  kt::TraceFile trace;
  s.run_to('0');
  // ML still holds 0xF2 from the first sentence when the pass begins, yet the numbers below start
  // again at 0xF1. The old value must not leak into the new sentence.
  EXPECT_TRUE(trace.has("beginning of PASS0.  ML=f2 \n")) << trace.text();
  ASSERT_EQ(EOS, 5);
  // THINK takes its clause through the C line of its stem entry here. The result must match the
  // hand-made sentence: HE in 3 starts clause 2, and B18 of word zero is 3.
  EXPECT_EQ(numbers(), (std::vector<int>{0xF1, 0xF1, 0x02, 0x02, 0x02}));
  EXPECT_EQ(A(2)[B51], B51_SSU);
  EXPECT_EQ(A(3)[B34] & 0x08, 0x08);
  EXPECT_EQ(word_zero()[B18], 3);
}

}  // namespace
