// Pass 4: the attachment of prepositions with its fall-backs and tests, the
// BY agent, the semantic links, noun number and relative antecedents, and
// the order of the lexical pass, on hand-made sentences whose government
// bytes, functions, clause bytes and links are set as passes 1 to 3 would
// leave them; and a real sentence through a tool-made dictionary.
#include "english/epass4.h"

#include <gtest/gtest.h>

#include <string>

#include "aa_builder.h"
#include "globals.h"
#include "real_sentence.h"
#include "sem_codes.h"
#include "step_path.h"
#include "types.h"
#include "dictionary/sget.h"

namespace {

uint8_t noun(kt::AaBuilder& b, const char* text, uint8_t b4 = B4_SINGULAR) {
  uint8_t w = b.word(text, 0x10, 0x10);
  A(w)[B12] = B12_CN;
  A(w)[B4] = b4;
  return w;
}
// The person byte is fixed at 0x20, singular. A test that needs a verb of both persons overwrites
// B2 with 0x24 afterwards.
uint8_t verb(kt::AaBuilder& b, const char* text, uint8_t b3 = B3_PR) {
  uint8_t w = b.word(text, 0x04, 0x04);
  A(w)[B12] = B12_CVB;
  A(w)[B2] = 0x20;
  A(w)[B3] = b3;
  return w;
}
// Writes the forward link alone, since the object usually comes later and has no word yet. The
// reverse B28 must be set once the object exists, by the test itself or by the loop in the
// attachment cases. An object of 0 means none.
uint8_t prep(kt::AaBuilder& b, const char* text, uint8_t object = 0) {
  uint8_t w = b.word(text, 0x50, 0x50);
  A(w)[B18] = object;
  return w;
}
void link(uint8_t w, unsigned byte, uint8_t to) {
  A(w)[byte] = to;
  A(to)[byte + 10] = w;
}
// Every word of the sentence in one clause of subject s and predicate p.
void clause(uint8_t s, uint8_t p) {
  // Covers the whole sentence, so it must run after the builder's finish, and a word of another
  // clause has to be corrected after this call.
  for (unsigned w = FW; w <= EOS; ++w) {
    A(w)[B111] = s;
    A(w)[B108] = p;
    A(w)[B140] = 0xF1;
  }
}
const char* label_name(int l) { return pass4::at_label_name(l); }

// Attaches the preposition at w; the labels it went through.
std::string attach(uint8_t w) {
  // Does by hand what the walk over the words would do: the attachment works on the word in CW,
  // and SKIPSW is cleared so that nothing left by an earlier call changes the path.
  CW = w;
  pass4::SKIPSW = 0;
  kt::StepPath::start("pass4_attach", label_name);
  pass4::pass4_attach();
  kt::StepPath::stop();
  return kt::StepPath::text();
}

// ---- the attachment, one sentence per case ------------------------------------------

struct Case {
  const char* name;
  uint8_t (*build)(kt::AaBuilder&);  // returns the preposition to attach
  const char* path;
  // 0 means that the preposition must stay unattached; the reverse link is then not checked.
  uint8_t governor;  // B35 expected
  bool not_governed;  // B53 0x01 expected
};

// ctest lists a case by its name.
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

const Case CASES[] = {
    {"InterestedInArt",
     [](kt::AaBuilder& b) {
       uint8_t interested = b.word("INTERESTED", 0x38, 0x38);
       A(interested)[B12] = B12_CADJ;
       // The government bit for IN, set on the participle. With it the scan to the left accepts
       // INTERESTED directly, so the link is not marked as made without government.
       A(interested)[B10] = 0x40;
       uint8_t in = prep(b, "IN", 3);
       noun(b, "ART");
       return in;
     },
     "AT1 AT5 ACT3 AT8 AT8_SCAN AT8_FOUND AT11 AT12 NEXT", 1, false},
    {"TheTopOfTheBox",
     [](kt::AaBuilder& b) {
       b.word("THE", 0x3C, 0x3D);
       noun(b, "TOP");
       uint8_t of = prep(b, "OF", 5);
       b.word("THE", 0x3C, 0x3D);
       noun(b, "BOX");
       return of;
     },
     "ACT3 AT8 AT8_OF AT11", 2, true},  // TOP does not govern OF by its bits
    {"AnOfWithNothingToItsLeft",
     [](kt::AaBuilder& b) {
       b.word("THE", 0x3C, 0x3D);
       // Only the article stands before OF, so no noun is there to take it. The path ends in NEXT
       // with no governor and no mark.
       uint8_t of = prep(b, "OF", 3);
       noun(b, "BOX");
       return of;
     },
     "AT8_OF AT12 NEXT", 0, false},
    {"AnUngovernedToGoesToTheVerb",
     [](kt::AaBuilder& b) {
       noun(b, "HE");
       // WENT has no government bits, so the regular scan for TO fails. Fall-back A then scans
       // again and takes the verb, word 2, and the link is marked as not governed.
       verb(b, "WENT", B3_PA);
       uint8_t to = prep(b, "TO", 5);
       b.word("THE", 0x3C, 0x3D);
       noun(b, "CITY");
       return to;
     },
     "AT7 AT7_SCAN AT7_FAILED AT7_THEN FBA FBA_SCAN GOVCHK AT11", 2, true},
    {"AnOpeningPrepositionFindsTheVerbOnTheRight",
     [](kt::AaBuilder& b) {
       // ALSO is the one word to the left and cannot take IN. The search turns right, passes BOX,
       // which belongs to the phrase, and IT, and ends at SLEEPS, word 6.
       b.word("ALSO", 0x30, 0x30);
       uint8_t in = prep(b, "IN", 4);
       b.word("THE", 0x3C, 0x3D);
       noun(b, "BOX");
       noun(b, "IT");
       verb(b, "SLEEPS");
       return in;
     },
     "AT8_FAILED AT8_CHECKSUB AT8_THEN FBB FBB_SCAN FBB_RIGHT GOVCHK AT11", 6, true},
    {"FiveMilesPerHour",
     [](kt::AaBuilder& b) {
       uint8_t five = b.word("5", POS_NUM, POS_NUM);
       uint8_t miles = noun(b, "MILES", B4_PLURAL);
       // Ties the number to MILES, so that the noun is a counted quantity; PER then goes to word 2
       // from AT6A, without any scan.
       link(five, B16, miles);
       uint8_t per = prep(b, "PER", 4);
       noun(b, "HOUR");
       return per;
     },
     "ACT3 AT6A AT11", 2, true},
    {"FivePercentToTenPercent",
     [](kt::AaBuilder& b) {
       uint8_t five = b.word("5", POS_NUM, POS_NUM);
       uint8_t first = noun(b, "PERCENT");
       // Both PERCENT nouns have a number and the QUAN mark. TO between two such quantities goes
       // straight from AT7 to the first one, word 2.
       A(first)[B11] = B11_QUAN;
       link(five, B16, first);
       uint8_t to = prep(b, "TO", 5);
       uint8_t ten = b.word("10", POS_NUM, POS_NUM);
       uint8_t second = noun(b, "PERCENT");
       A(second)[B11] = B11_QUAN;
       link(ten, B16, second);
       return to;
     },
     "AT7 AT11 AT12", 2, true},
    {"FromFivePercentToTenPercent",
     [](kt::AaBuilder& b) {
       // FROM before the first quantity changes the path: the shortcut of the case above is not
       // taken, the scan fails and both fall-backs are tried. The result is still the first
       // PERCENT, which is word 3 here.
       uint8_t from = prep(b, "FROM", 3);
       uint8_t five = b.word("5", POS_NUM, POS_NUM);
       uint8_t first = noun(b, "PERCENT");
       A(first)[B11] = B11_QUAN;
       link(five, B16, first);
       link(from, B18, first);
       uint8_t to = prep(b, "TO", 6);
       uint8_t ten = b.word("10", POS_NUM, POS_NUM);
       uint8_t second = noun(b, "PERCENT");
       A(second)[B11] = B11_QUAN;
       link(ten, B16, second);
       return to;
     },
     "AT7 AT7_SCAN AT7_FAILED FBA FBA_SCAN FBB FBB_SCAN GOVCHK AT11", 3, true},
    {"TowardIsOutsideTheTable",
     [](kt::AaBuilder& b) {
       noun(b, "HE");
       verb(b, "RAN", B3_PA);
       // TOWARD goes from AT6A to fall-back A without the AT7 or AT8 scans, and ends at RAN, word
       // 2.
       uint8_t toward = prep(b, "TOWARD", 4);
       noun(b, "HOME");
       return toward;
     },
     "AT6A FBA FBA_SCAN GOVCHK AT11", 2, true},
};

class Pass4Attach : public testing::TestWithParam<Case> {};

TEST_P(Pass4Attach, FollowsTheHandTracedPath) {
  sentence_state_reset();
  kt::AaBuilder b;
  uint8_t p = GetParam().build(b);
  // The period is added here for all cases, so a build function stops at its last word and returns
  // the number of the preposition.
  b.word(".", 0xCC, 0xCC);
  b.finish();
  // Completes the object links: prep wrote B18 alone, and now that the objects exist each gets its
  // preposition in B28. For TO with object 5, word 5 gets B28 = 3.
  for (unsigned w = FW; w <= EOS; ++w)
    if (A(w)[B18]) A(A(w)[B18])[B28] = static_cast<uint8_t>(w);
  kt::TraceFile trace;
  std::string path = attach(p);
  EXPECT_TRUE(kt::StepPath::passes(GetParam().path)) << path;
  EXPECT_EQ(A(p)[B35], GetParam().governor);
  // The link has two ends, B35 in the preposition and B24 in the governor, and both must agree.
  // With governor 0 there is no second end to look at.
  if (GetParam().governor) {
    EXPECT_EQ(A(GetParam().governor)[B24], p);
  }
  EXPECT_EQ((A(p)[B53] & B53_PREP_LINKED) != 0, GetParam().not_governed);
  EXPECT_TRUE(trace.has("gets to ACT3\n")) << trace.text();
}

INSTANTIATE_TEST_SUITE_P(Cases, Pass4Attach, testing::ValuesIn(CASES),
                         [](const auto& info) { return std::string(info.param.name); });

// BETWEEN first attaches the prepositions inside its phrase to the words
// before them, then goes to fall-back A; every link it makes is marked as
// not governed by the government bits.
TEST(Pass4Attach, BetweenLinksThePrepositionsOfItsPhrase) {
  sentence_state_reset();
  kt::AaBuilder b;
  noun(b, "HE");
  uint8_t stood = verb(b, "STOOD", B3_PA);
  // The object is BOX, word 7, so the phrase runs from word 4 to 7 and contains OF, word 6. OF
  // gets no object here, because BOX belongs to BETWEEN.
  uint8_t between = prep(b, "BETWEEN", 7);
  b.word("THE", 0x3C, 0x3D);
  uint8_t top = noun(b, "TOP");
  uint8_t of = prep(b, "OF");
  uint8_t box = noun(b, "BOX");
  b.word(".", 0xCC, 0xCC);
  b.finish();
  A(box)[B28] = between;
  std::string path = attach(between);
  EXPECT_TRUE(kt::StepPath::passes("AT6A FBA FBA_SCAN AT11")) << path;
  EXPECT_EQ(A(between)[B35], stood);
  EXPECT_TRUE(A(between)[B53] & B53_PREP_LINKED);
  // OF was never passed to attach: its link to TOP comes from the call for BETWEEN alone.
  EXPECT_EQ(A(of)[B35], top);
  EXPECT_EQ(A(top)[B24], of);
  EXPECT_TRUE(A(of)[B53] & B53_PREP_LINKED);
}

// A skip link that points the wrong way ends every scan of the attachment
// instead of sending it over the sentence.
TEST(Pass4Attach, AWrongWaySkipLinkEndsTheScans) {
  sentence_state_reset();
  kt::AaBuilder b;
  uint8_t interested = b.word("INTERESTED", 0x38, 0x38);
  // INTERESTED governs IN by this bit and would be found at once, as in the first case of the
  // table. That it stays without B24 shows that the bad link stopped the scan.
  A(interested)[B10] = 0x40;
  uint8_t in = prep(b, "IN", 3);
  noun(b, "ART");
  b.word(".", 0xCC, 0xCC);
  b.finish();
  A(in)[B100] = 3;  // names a word after IN
  std::string path = attach(in);
  EXPECT_TRUE(kt::StepPath::passes("AT8_SCAN AT8_FAILED FBB FBB_RIGHT AT12 NEXT")) << path;
  EXPECT_EQ(A(in)[B35], 0);
  EXPECT_EQ(A(interested)[B24], 0);
}

TEST(Pass4Attach, AnEarlierPrepositionToTheLeftMovesToB25) {
  sentence_state_reset();
  kt::AaBuilder b;
  uint8_t on = prep(b, "ON");
  uint8_t top = noun(b, "TOP");
  uint8_t of = prep(b, "OF");
  b.word(".", 0xCC, 0xCC);
  b.finish();
  A(top)[B24] = on;
  CW = of;
  WP = top;
  // Links the preposition in CW to the governor in WP. ON, word 1, lies to the left of TOP, so it
  // gives up B24 to OF and is kept in B25.
  pass4::SET2435();
  EXPECT_EQ(A(top)[B24], of);
  EXPECT_EQ(A(top)[B25], on);
  EXPECT_EQ(A(of)[B35], top);
  // A third one, with B24 now to the right, goes to B25.
  CW = on;
  A(on)[B35] = 0;
  pass4::SET2435();
  EXPECT_EQ(A(top)[B24], of);
  EXPECT_EQ(A(top)[B25], on);
}

TEST(Pass4Attach, CoordinatedPrepositionsShareTheGovernor) {
  // results of tests and of measurements
  sentence_state_reset();
  kt::AaBuilder b;
  uint8_t results = noun(b, "RESULTS", B4_PLURAL);
  uint8_t of1 = prep(b, "OF", 3);
  noun(b, "TESTS", B4_PLURAL);
  b.word("AND", 0x64, 0x64);
  uint8_t of2 = prep(b, "OF", 6);
  noun(b, "MEASUREMENTS", B4_PLURAL);
  b.word(".", 0xCC, 0xCC);
  b.finish();
  // Joins the two prepositions as conjuncts, forward by B47 and back by B48.
  A(of1)[B47] = of2;
  A(of2)[B48] = of1;
  // The order is that of the sentence: the second OF can only share a governor that the first
  // already has. It then goes to RESULTS although TESTS is nearer, and as the later one it ends up
  // in B24.
  attach(of1);
  attach(of2);
  EXPECT_EQ(A(of1)[B35], results);
  EXPECT_EQ(A(of2)[B35], results);
  EXPECT_EQ(A(results)[B24], of2);
}

TEST(Pass4Attach, ARepeatedPrepositionLooksFurther) {
  // put it in the box in the room
  sentence_state_reset();
  kt::AaBuilder b;
  uint8_t put = verb(b, "PUT");
  // PUT governs IN, so it is the right governor by its bits for both prepositions. The second may
  // not have it, because the first already does.
  A(put)[B10] = 0x40;
  noun(b, "IT");
  uint8_t in1 = prep(b, "IN", 5);
  b.word("THE", 0x3C, 0x3D);
  uint8_t box = noun(b, "BOX");
  uint8_t in2 = prep(b, "IN", 8);
  b.word("THE", 0x3C, 0x3D);
  noun(b, "ROOM");
  b.word(".", 0xCC, 0xCC);
  b.finish();
  // Must run first: the repeated preposition is recognized by what this call left in PUT.
  attach(in1);
  EXPECT_EQ(A(in1)[B35], put);
  kt::TraceFile trace;
  std::string path = attach(in2);
  EXPECT_EQ(pass4::REPPREPSW, 1);
  EXPECT_TRUE(kt::StepPath::passes("AT8_SCAN AT8_FOUND AT8_CHECKSUB FBB")) << path;
  // The scan does find PUT, but REPPREPSW sends the search on, and IN goes to BOX, word 5. PUT
  // must keep the first IN in its B24.
  EXPECT_EQ(A(in2)[B35], box);
  EXPECT_EQ(A(put)[B24], in1);
  EXPECT_TRUE(trace.has("Entering COMPR\n")) << trace.text();
}

TEST(Pass4Attach, AnAttachedPrepositionIsNotAttachedAgain) {
  sentence_state_reset();
  kt::AaBuilder b;
  uint8_t man = noun(b, "MAN");
  uint8_t in = prep(b, "IN", 3);
  noun(b, "TOWN");
  b.word(".", 0xCC, 0xCC);
  b.finish();
  // A nonzero B35 is enough to count as attached. The path then leaves at AT2 for NEXT, and MAN,
  // which stands right before IN, is not touched.
  A(in)[B35] = 3;
  std::string path = attach(in);
  EXPECT_TRUE(kt::StepPath::passes("AT1 AT2 AT12 NEXT")) << path;
  EXPECT_EQ(A(man)[B24], 0);
}

TEST(Pass4Attach, SpanTestOfQuotationMarks) {
  sentence_state_reset();
  kt::AaBuilder b;
  uint8_t open = b.word("\"", 0xC8, 0xC8);
  noun(b, "WORD");
  // Both marks have POS 0xC8; BPQ tells the opening mark, 0xC8, from the closing one, 0xC9.
  uint8_t close = b.word("\"", 0xC8, 0xC9);
  uint8_t of = prep(b, "OF");
  b.word(".", 0xCC, 0xCC);
  b.finish();
  CW = of;
  WP = close;
  pass4::pass4_span_test();
  EXPECT_EQ(pass4::SPANSW, 0);  // a closing mark is no span
  WP = open;
  pass4::pass4_span_test();
  EXPECT_EQ(pass4::SPANSW, 0);  // its closing mark comes before OF
  // Turns the closing mark into another opening one. Nothing closes the quotation before OF any
  // more, so from the first mark, still in WP, the test must now report a span.
  A(close)[BPQ] = 0xC8;
  pass4::pass4_span_test();
  EXPECT_EQ(pass4::SPANSW, 1);
}

// ---- the BY agent and the semantic links ---------------------------------------------------

TEST(Pass4, TheBookWasWrittenByTheAuthor) {
  sentence_state_reset();
  kt::AaBuilder b;
  b.word("THE", 0x3C, 0x3D);
  uint8_t book = noun(b, "BOOK");
  uint8_t was = b.word("WAS", 0x40, 0x40);
  A(was)[B50] = B50_FOLDED;
  uint8_t written = b.word("WRITTEN", 0x38, 0x38);
  A(written)[B12] = B12_CVB;
  // The passive bit decides the roles below: BOOK, the grammatical subject, becomes the semantic
  // object, and the object of BY becomes the agent.
  A(written)[B3] = B3_PA | B3_PSV;
  uint8_t by = prep(b, "BY", 7);
  b.word("THE", 0x3C, 0x3D);
  uint8_t author = noun(b, "AUTHOR");
  b.word(".", 0xCC, 0xCC);
  b.finish();
  clause(book, written);
  link(1, B16, book);
  link(6, B16, author);
  A(author)[B28] = by;
  A(book)[B34] = B34_CLSBJ;
  epass4();
  EXPECT_EQ(A(by)[B35], written);
  // The agent pair: B116 of the noun names the verb and B117 of the verb names the noun. The
  // object pair checked below is B103 in the noun and B102 in the verb.
  EXPECT_EQ(A(author)[B116], written);
  EXPECT_EQ(A(written)[B117], author);
  EXPECT_EQ(A(book)[B103], written);
  EXPECT_EQ(A(written)[B102], book);
}

// BY's participle scan jumps over an embedded part.
TEST(Pass4, ByFindsItsParticipleOverAnEmbeddedPart) {
  sentence_state_reset();
  kt::AaBuilder b;
  uint8_t book = noun(b, "BOOK");
  uint8_t written = b.word("WRITTEN", 0x38, 0x38);
  A(written)[B3] = B3_PSV;
  uint8_t i = b.word("I", 0x70, 0x70);
  A(i)[B12] = B12_CN;
  A(i)[B51] = B51_PART_START;
  uint8_t think = verb(b, "THINK");
  uint8_t by = prep(b, "BY", 6);
  uint8_t him = b.word("HIM", 0x74, 0x74);
  A(him)[B12] = B12_CN;
  A(him)[B28] = by;
  b.word(".", 0xCC, 0xCC);
  b.finish();
  link(written, B17, book);
  A(book)[B99] = 0;
  A(written)[B99] = think;
  // The scan goes left from BY, word 5. This link names I, word 3, the first word of the embedded
  // part, so the scan goes on at WRITTEN, word 2, and never looks at THINK, the nearer verb.
  A(by)[B100] = i;
  attach(by);
  EXPECT_EQ(A(by)[B35], written);
  EXPECT_NE(A(think)[B24], by);
}

TEST(Pass4, ByATimeGivesNoAgent) {
  sentence_state_reset();
  kt::AaBuilder b;
  uint8_t done = b.word("DONE", 0x38, 0x38);
  A(done)[B3] = B3_PSV;
  uint8_t by = prep(b, "BY", 3);
  uint8_t year = b.word("1990", POS_NUM, POS_NUM);
  // The time mark keeps 1990 from becoming the agent. BY is attached to DONE all the same, since
  // the mark affects the semantic links and not the attachment.
  A(year)[B132] = B132_TP;
  A(year)[B28] = by;
  b.word(".", 0xCC, 0xCC);
  b.finish();
  attach(by);
  EXPECT_EQ(A(by)[B35], done);
  EXPECT_EQ(A(year)[B116], 0);
  EXPECT_EQ(A(done)[B117], 0);
}

TEST(Pass4, ISawHimLeave) {
  sentence_state_reset();
  kt::AaBuilder b;
  uint8_t i = b.word("I", 0x70, 0x70);
  A(i)[B12] = B12_CN;
  uint8_t saw = verb(b, "SAW", B3_PA);
  A(saw)[B6] = B6_GOI;
  uint8_t him = b.word("HIM", 0x74, 0x74);
  A(him)[B12] = B12_CN;
  uint8_t leave = b.word("LEAVE", 0x48, 0x48);
  b.word(".", 0xCC, 0xCC);
  b.finish();
  clause(i, saw);
  link(saw, B18, him);
  // LEAVE depends on SAW by B21 and has no subject of its own. Its agent has to come from the
  // object of SAW, so HIM is the agent of one verb and the object of the other.
  link(saw, B21, leave);
  epass4();
  EXPECT_EQ(A(leave)[B117], him);
  EXPECT_EQ(A(him)[B116], leave);
  EXPECT_EQ(A(saw)[B117], i);
  EXPECT_EQ(A(saw)[B102], him);
}

// A clause-1 verb without object takes the noun that ends the clause
// before it as semantic object, and that noun gets the verb as governor.
TEST(Pass4, AClauseOneVerbWithoutObjectTakesTheNounBeforeItsClause) {
  sentence_state_reset();
  kt::AaBuilder b;
  uint8_t book = noun(b, "BOOK");
  uint8_t he = b.word("HE", 0x70, 0x70);
  A(he)[B12] = B12_CN;
  uint8_t read = verb(b, "READ", B3_PA);
  b.word(".", 0xCC, 0xCC);
  b.finish();
  clause(he, read);
  // Takes BOOK out of the clause that the call above gave to every word, so that it belongs to the
  // part before HE READ.
  A(book)[B111] = A(book)[B108] = 0;
  A(book)[B51] = B51_SSU;  // the clause before ends at BOOK
  // Must come after clause, which numbers all words 0xF1; the rule under test applies to a verb of
  // clause 1.
  A(read)[B140] = 1;
  CW = read;
  pass4::pass4_semantic_links();
  EXPECT_EQ(A(read)[B102], book);
  EXPECT_EQ(A(book)[B103], read);
  EXPECT_EQ(A(read)[B117], he);
  EXPECT_EQ(A(he)[B116], read);
}

TEST(Pass4, ALeftModifierThatIsANounGetsNoLinks) {
  sentence_state_reset();
  kt::AaBuilder b;
  uint8_t stone = noun(b, "STONE");
  uint8_t wall = noun(b, "WALL");
  uint8_t big = b.word("BIG", 0x20, 0x20);
  b.word(".", 0xCC, 0xCC);
  b.finish();
  link(stone, B16, wall);
  A(big)[B17] = wall;
  CW = stone;
  pass4::pass4_semantic_links();
  // Goes through the whole row of semantic link bytes, so a link of any kind on the left modifier
  // STONE would show.
  for (unsigned byte = B102; byte <= B117; ++byte) EXPECT_EQ(A(stone)[byte], 0) << byte;
  EXPECT_EQ(A(wall)[B115], 0);
  CW = big;  // a right modifier does link
  pass4::pass4_semantic_links();
  EXPECT_EQ(A(wall)[B115], big);
  EXPECT_EQ(A(big)[B114], wall);
}

TEST(Pass4, APredicateAdjectiveModifiesTheSubject) {
  sentence_state_reset();
  kt::AaBuilder b;
  uint8_t house = noun(b, "HOUSE");
  uint8_t is = verb(b, "IS");
  uint8_t big = b.word("BIG", 0x20, 0x20);
  b.word(".", 0xCC, 0xCC);
  b.finish();
  clause(house, is);
  // BIG is the complement of IS, by B97 and B96. These two bytes are neighbours, not ten apart, so
  // link cannot set them.
  A(big)[B97] = is;
  A(is)[B96] = big;
  CW = big;
  pass4::pass4_semantic_links();
  // The modifier link passes over the verb: BIG hangs on IS in the grammar but is linked to HOUSE,
  // the subject of its clause.
  EXPECT_EQ(A(house)[B115], big);
  EXPECT_EQ(A(big)[B114], house);
}

TEST(Pass4, AnOpeningParticipleModifiesTheSubjectWhenItFits) {
  for (uint8_t b11 : {B11_HU, uint8_t{0}}) {
    sentence_state_reset();
    kt::AaBuilder b;
    uint8_t tired = b.word("TIRED", 0x38, 0x38);
    // Restricts what the participle can have as its object. HE is tried with the human mark and
    // without it: the modifier link is made both times, but the object link B102 only when the
    // subject fits.
    A(tired)[B133] = B133_ANOB;
    b.word(",", 0x60, 0x60);
    uint8_t he = noun(b, "HE");
    A(he)[B11] = b11;
    uint8_t slept = verb(b, "SLEPT", B3_PA);
    b.word(".", 0xCC, 0xCC);
    b.finish();
    clause(he, slept);
    CW = tired;
    pass4::pass4_semantic_links();
    EXPECT_EQ(A(tired)[B114], he);
    EXPECT_EQ(A(he)[B115], tired);
    // A human subject fits a participle of animate objects.
    EXPECT_EQ(A(tired)[B102], b11 ? he : 0) << int(b11);
    EXPECT_EQ(pass4::NOAGREESW, b11 ? 0 : 1);
  }
}

// ---- noun number and relative antecedents ---------------------------------------------------

TEST(Pass4Number, AnOpenSubjectOfASingularVerbIsSingular) {
  sentence_state_reset();
  kt::AaBuilder b;
  // B4_NUMBER has both number bits and so leaves the number open. EATS is built with the singular
  // person bit, which settles it; the answer goes into B44 and B39 alike.
  uint8_t sheep = noun(b, "SHEEP", B4_NUMBER);
  A(sheep)[B34] = B34_CLSBJ;
  uint8_t eats = verb(b, "EATS");
  b.word(".", 0xCC, 0xCC);
  b.finish();
  clause(sheep, eats);
  kt::TraceFile trace;
  CW = sheep;
  pass4::AMBNO();
  EXPECT_EQ(A(sheep)[B44], B44_SINGULAR);
  EXPECT_EQ(A(sheep)[B39], B44_SINGULAR);
  EXPECT_TRUE(trace.has("Word: 01 Entering AMBNO\n")) << trace.text();
}

// A verb of every person (both person bits) leaves the number to the left
// modifiers and then to the noun itself.
TEST(Pass4Number, AVerbOfBothPersonBitsLeavesTheNumberToTheLaterRules) {
  // Each row gives the article's number and the result. A singular article makes SHEEP singular, a
  // plural one plural. Without an article, or with one that is open itself, nothing decides and
  // the result is plural.
  struct {
    uint8_t article_b4;  // 0: no article
    uint8_t b44;
  } cases[] = {{0, B44_PLURAL}, {B4_NUMBER, B44_PLURAL}, {B4_SINGULAR, B44_SINGULAR}, {B4_PLURAL, B44_PLURAL}};
  for (const auto& c : cases) {
    sentence_state_reset();
    kt::AaBuilder b;
    // 0 serves as no article, as no word has that number. SHEEP is then word 1 instead of 2, so
    // the test uses the returned numbers throughout.
    uint8_t the = c.article_b4 ? b.word("THE", 0x3C, 0x3D) : 0;
    uint8_t sheep = noun(b, "SHEEP", B4_NUMBER);
    A(sheep)[B34] = B34_CLSBJ;
    uint8_t walked = verb(b, "WALKED", B3_PA);
    A(walked)[B2] = 0x24;
    b.word(".", 0xCC, 0xCC);
    b.finish();
    clause(sheep, walked);
    if (the) {
      A(the)[B4] = c.article_b4;
      link(the, B16, sheep);
    }
    CW = sheep;
    pass4::AMBNO();
    EXPECT_EQ(A(sheep)[B44], c.b44) << int(c.article_b4);
    EXPECT_EQ(A(sheep)[B39], c.b44) << int(c.article_b4);
  }
}

// A predicate noun whose linking verb's subject has an open number goes to
// the left modifiers, not to a relative antecedent.
TEST(Pass4Number, AnOpenLinkingSubjectSkipsTheAntecedentRule) {
  sentence_state_reset();
  kt::AaBuilder b;
  uint8_t fish = noun(b, "FISH", B4_NUMBER);
  uint8_t are = verb(b, "ARE");
  A(are)[B2] = 0x24;
  uint8_t sheep = noun(b, "SHEEP", B4_NUMBER);
  uint8_t that = b.word("THAT", 0x7C, 0x7C);
  A(that)[B34] = B34_CLSBJ;
  uint8_t eats = verb(b, "EATS");  // singular: the antecedent rule would say singular
  b.word(".", 0xCC, 0xCC);
  b.finish();
  clause(fish, are);
  // Must follow clause, which gave ARE to every word as the predicate. THAT needs EATS, or the
  // antecedent rule would have no singular verb to tempt it.
  A(that)[B108] = eats;
  // Leaves the number of FISH open in its result byte as well, so the linking verb's subject gives
  // SHEEP no answer.
  A(fish)[B44] = B4_NUMBER;
  A(sheep)[B97] = are;  // ARE's complement SHEEP
  A(are)[B96] = sheep;
  link(sheep, B22, that);
  CW = sheep;
  pass4::AMBNO();
  EXPECT_EQ(A(sheep)[B44], B44_PLURAL);
}

TEST(Pass4Number, SeriesAfterABpq16ModifierIsSingular) {
  sentence_state_reset();
  kt::AaBuilder b;
  // POS and BPQ differ on purpose: the rule depends on BPQ 0x16. SERIES comes out singular
  // although THESE itself is plural.
  uint8_t these = b.word("THESE", 0x28, 0x16);
  A(these)[B4] = B4_PLURAL;
  uint8_t series = noun(b, "SERIES", B4_NUMBER);
  b.word(".", 0xCC, 0xCC);
  b.finish();
  link(these, B16, series);
  CW = series;
  pass4::AMBNO();
  EXPECT_EQ(A(series)[B44], B44_SINGULAR);
  A(these)[BPQ] = 0x28;  // another modifier class: plural
  pass4::AMBNO();
  EXPECT_EQ(A(series)[B44], B44_PLURAL);
}

TEST(Pass4Number, AFixedNumberOverwritesTheTargetBytes) {
  sentence_state_reset();
  kt::AaBuilder b;
  uint8_t dog = noun(b, "DOG", B4_M | B4_SINGULAR);
  b.word(".", 0xCC, 0xCC);
  b.finish();
  // Old values that disagree with B4 in number and gender. The result must be the plain singular
  // bit, so the bytes are replaced and the new value is not merged into them.
  A(dog)[B44] = B44_M | B44_PLURAL;
  A(dog)[B39] = B44_F;
  CW = dog;
  pass4::AMBNO();
  EXPECT_EQ(A(dog)[B44], B44_SINGULAR);
  EXPECT_EQ(A(dog)[B39], B44_SINGULAR);
}

TEST(Pass4Number, ANumberOfAHyphenatedCompoundIsPlural) {
  // noun gives each of these words a singular B4, so a plural result can only come from the text:
  // 25 and 5 turn plural, while 15 and A5 stay singular.
  struct {
    const char* text;
    uint8_t b44;
  } cases[] = {{"25", B44_PLURAL}, {"5", B44_PLURAL}, {"15", B44_SINGULAR}, {"A5", B44_SINGULAR}};
  for (const auto& c : cases) {
    sentence_state_reset();
    kt::AaBuilder b;
    uint8_t w = noun(b, c.text);
    b.word(".", 0xCC, 0xCC);
    b.finish();
    A(w)[B91] = B91_HYPHENATED;
    CW = w;
    pass4::AMBNO();
    EXPECT_EQ(A(w)[B44], c.b44) << c.text;
  }
}

TEST(Pass4Number, TheTopOfTheBoxWhich) {
  sentence_state_reset();
  kt::AaBuilder b;
  b.word("THE", 0x3C, 0x3D);
  uint8_t top = noun(b, "TOP");
  uint8_t of = prep(b, "OF", 5);
  b.word("THE", 0x3C, 0x3D);
  uint8_t box = noun(b, "BOX");
  uint8_t which = b.word("WHICH", 0x7C, 0x7C);
  A(which)[B12] = B12_CN;
  b.word(".", 0xCC, 0xCC);
  b.finish();
  A(box)[B28] = of;
  link(box, B22, which);
  kt::TraceFile trace;
  CW = which;
  pass4::pass4_semantic_links();
  // WHICH was linked to BOX, the noun right before it. The call moves it to TOP, the noun before
  // OF, and both directions must change, with BOX left free.
  EXPECT_EQ(A(top)[B22], which);
  EXPECT_EQ(A(which)[B32], top);
  EXPECT_EQ(A(box)[B22], 0);
  EXPECT_TRUE(trace.has("Entering ANTECED\n")) << trace.text();
}

// ---- the lexical pass ---------------------------------------------------------------------------

// The lexical routines' entry traces in the order they ran.
std::string lexical_order(const std::string& trace) {
  std::string order;
  // Each search starts one character after the last hit, so the loop moves on and ends when no
  // further entry is found.
  for (size_t at = trace.find("Entering lex"); at != std::string::npos; at = trace.find("Entering lex", at + 1)) {
    size_t end = trace.find('\n', at);
    // Skips the nine characters of the word Entering and its blank, and stops at the line end: a
    // line ending in Entering lexgoivb adds lexgoivb.
    order += (order.empty() ? "" : " ") + trace.substr(at + 9, end - at - 9);
  }
  return order;
}

TEST(Pass4Lexical, RunsTheRoutinesInTheirOrder) {
  sentence_state_reset();
  kt::AaBuilder b;
  uint8_t v = verb(b, "LET");
  A(v)[B6] = B6_GOI;
  A(v)[B7] = B7_NCO | B7_NPRD;  // then LEXTENSR
  uint8_t who = b.word("WHO", 0x7C, 0x7C);
  A(who)[B7] = B7_NPRD;  // a relative never reaches LEXTENSR
  // With POS 0x30 LESS runs no routine, so nothing stands between lexpos7c for WHO and lexitrtn
  // for IT in the order below.
  uint8_t less = b.word("LESS", 0x30, 0x30);
  A(less)[B4] = 0;
  b.word("IT", 0x24, 0x24);
  b.word(".", 0xCC, 0xCC);
  b.finish();
  kt::TraceFile trace;
  pass4::pass4_lexical_pass();
  std::string t = trace.text();
  // Position 0 means that nothing was traced before the pass announced itself.
  EXPECT_EQ(t.find("At lexpass\n"), 0u) << t;
  EXPECT_EQ(lexical_order(t),
            "lexgoivb lexncovb lextensr lexpos7c lexitrtn lexnmrtn lexambhu lexambgn lexartic")
      << t;
  EXPECT_TRUE(trace.has("Word: 01 Entering lexgoivb\nWord: 01 Entering lexncovb\nWord: 01 Entering lextensr\n"))
      << t;
  EXPECT_TRUE(trace.has("Word: 02 Entering lexpos7c\n")) << t;
  EXPECT_TRUE(trace.has("Entering lexitrtn\nEntering lexnmrtn\nEntering lexambhu\nEntering lexambgn\nEntering lexartic\n"))
      << t;
}

struct LexCase {
  const char* name;
  const char* text;
  uint8_t pos, bpq, b4;
  // Names just the routines that the word itself starts, separated by blanks. An empty text means
  // none.
  const char* routines;
};
// ctest lists a case by its name.
void PrintTo(const LexCase& c, std::ostream* os) { *os << c.name; }

// LESS appears twice to show that its text is not enough: POS 0x28 starts lexcompr and 0x30 does
// not. BIGGER gets there by another way, with BPQ 0x32.
const LexCase LEX_CASES[] = {
    {"LessOfPos28", "LESS", 0x28, 0x28, 0, "lexcompr"},
    {"LessOfAnotherPos", "LESS", 0x30, 0x30, 0, ""},
    {"AComparative", "BIGGER", 0x20, 0x32, 0, "lexcompr"},
    {"APronoun", "ONE", 0x24, 0x24, 0, "lexpos24"},
    {"They", "THEY", 0x70, 0x70, 0, "lextheyr"},
    {"ASubordinatingWord", "WHEN", 0x5C, 0x5C, 0, "lexpos5c"},
    {"ANoun", "HOUSE", 0x10, 0x10, 0, ""},
};
class Pass4LexicalWord : public testing::TestWithParam<LexCase> {};
TEST_P(Pass4LexicalWord, RunsItsRoutines) {
  sentence_state_reset();
  kt::AaBuilder b;
  uint8_t w = b.word(GetParam().text, GetParam().pos, GetParam().bpq);
  A(w)[B4] = GetParam().b4;
  b.word(".", 0xCC, 0xCC);
  b.finish();
  kt::TraceFile trace;
  pass4::pass4_lexical_pass();
  std::string want = GetParam().routines;
  // Four routines follow in every case, whatever the word. The blank is added only after a routine
  // of the word itself, so an empty entry does not produce a leading blank.
  want += std::string(want.empty() ? "" : " ") + "lexnmrtn lexambhu lexambgn lexartic";
  EXPECT_EQ(lexical_order(trace.text()), want) << trace.text();
}
INSTANTIATE_TEST_SUITE_P(Cases, Pass4LexicalWord, testing::ValuesIn(LEX_CASES),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Pass4Lexical, AParticipleObjectOfByRunsLexpos5c) {
  sentence_state_reset();
  kt::AaBuilder b;
  // The class of BY is 0x50, not the 0x5C that starts lexpos5c in the table above. Here its
  // object, the participle USING with POS 0x4C, is what leads there.
  uint8_t by = prep(b, "BY", 2);
  b.word("USING", 0x4C, 0x4C);
  b.word(".", 0xCC, 0xCC);
  b.finish();
  (void)by;
  kt::TraceFile trace;
  pass4::pass4_lexical_pass();
  EXPECT_TRUE(trace.has("Word: 01 Entering lexpos5c\n")) << trace.text();
}

// ---- the pass ---------------------------------------------------------------------------------

TEST(Pass4, TheWalkTracesEveryWordButTheEnd) {
  sentence_state_reset();
  kt::AaBuilder b;
  noun(b, "MAN");
  verb(b, "SLEEPS");
  b.word(".", 0xCC, 0xCC);
  b.finish();
  kt::TraceFile trace;
  epass4();
  EXPECT_TRUE(trace.has("Entering PRSP1729\nExiting PRSP1727\nWord: 01 At NEXTWD\n")) << trace.text();
  // The lexical pass follows directly on the last word's trace, so it starts after the walk has
  // gone over the whole sentence.
  EXPECT_TRUE(trace.has("Word: 02 At NEXTWD\nAt lexpass\n")) << trace.text();
  EXPECT_FALSE(trace.has("Word: 03 At NEXTWD")) << trace.text();
}

constexpr char STEMS[] = R"(
entry "."
  B pos=0xCC class=0xCC
  F sel=0x01 gloss=0 num=1 text="."
entry "HOUSE"
  B pos=0x10 class=0x10 gn=0x41
  F sel=0x01 gloss=0 num=1 code=0x41000001 text="CASA"
entry "IN"
  B pos=0x50 class=0x50
  F sel=0x01 gloss=0 num=1 code=0x00000001 text="EN"
entry "SHE"
  B pos=0x70 class=0x70 gn=0x41 pn=0x24
  F sel=0x01 gloss=0 num=1 code=0x40000001 text="ELLA"
entry "SLEEPS"
  B pos=0x04 class=0x04 pn=0x20 form=0x80
  F sel=0x01 gloss=0 num=1 code=0xC0000001 text="DORMIR"
entry "THE"
  B pos=0x3C class=0x3D gn=0x03
  F sel=0x01 gloss=0 num=1 code=0x80000010 text="EL"
)";

TEST(Pass4RealSentence, ThePrepositionGoesToTheVerb) {
  kt::RealSentence s("pass4-sleeps", {.stem = STEMS});
  ASSERT_TRUE(s.ok()) << s.error();
  ASSERT_EQ(s.read("She sleeps in the house."), 1);
  s.run_to('4');
  // Guards the numbers below: SHE is 1, SLEEPS 2, IN 3 and the period 6.
  ASSERT_EQ(EOS, 6);
  EXPECT_EQ(A(3)[B35], 2);
  EXPECT_EQ(A(2)[B24], 3);
  EXPECT_TRUE(A(3)[B53] & B53_PREP_LINKED);  // SLEEPS does not govern IN by its bits
  EXPECT_EQ(A(2)[B117], 1);                  // SHE is the agent of SLEEPS
}

// SHEEP has both numbers in the dictionary; WALKED is of every person.
const char* const SHEEP_STEMS = R"(
entry "."
  B pos=0xCC class=0xCC
  F sel=0x01 gloss=0 num=1 text="."
entry "CITY"
  B pos=0x10 class=0x10 gn=0x21
  F sel=0x01 gloss=0 num=1 code=0x41000002 text="CIUDAD"
entry "SHEEP"
  B pos=0x10 class=0x10 gn=0x23
  F sel=0x01 gloss=0 num=1 code=0x41000001 text="OVEJA"
entry "THE"
  B pos=0x3C class=0x3D gn=0x03
  F sel=0x01 gloss=0 num=1 code=0x80000010 text="EL"
entry "TO"
  B pos=0x50 class=0x50
  F sel=0x01 gloss=0 num=1 text="A"
entry "WALKED"
  B pos=0x04 class=0x04 gn=0x03 pn=0xFC form=0x40
  F sel=0x01 gloss=0 num=1 code=0xC0000001 text="CAMIN"
)";

TEST(Pass4RealSentence, AnOpenNumberSubjectOfAPastVerbIsPlural) {
  kt::RealSentence s("pass4-sheep", {.stem = SHEEP_STEMS});
  ASSERT_TRUE(s.ok()) << s.error();
  // The open number is settled in steps. SHEEP and THE have both number bits, and pn 0xFC of
  // WALKED includes both 0x20 and 0x04, so none of them decides and the plural is taken. It shows
  // in the article, the noun and the verb of the translation.
  EXPECT_EQ(s.translate("The sheep walked to the city."), "Las ovejas caminaron a la ciudad.");
  // The mask keeps the two number bits, as B44 may also hold gender bits.
  EXPECT_EQ(A(2)[B44] & 0x03, B44_PLURAL);
}

}  // namespace
