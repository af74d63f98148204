/*
 * Exercises the helpers that read and change word records, mostly by building a small sentence
 * with kt::AaBuilder, calling a helper and looking at the record through A(w). A record combines
 * numbered byte fields with pointers to texts, a meaning chain and bit sets, and many helpers must
 * keep a pointer in step with a length or flag byte. The tests therefore check both sides of such
 * pairs. Where a helper reports refused or clamped input, a kt::TraceFile opened before the call
 * catches the line. The last tests cover byte order, links between two words and comparisons of
 * word texts.
 */
#include "dictionary/sget.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <ostream>
#include <string>

#include "aa_builder.h"
#include "globals.h"

namespace {

// ---- the record ----------------------------------------------------------

TEST(WipeWord, LeavesEveryTextEmptyAndEveryLinkZero) {
  kt::AaBuilder b;
  uint8_t w = b.word("CAT");
  b.finish();
  AA& r = A(w);
  // A non-zero pattern in the byte fields makes a byte that the wipe misses show up. The pointers
  // lie outside this loop and are filled one by one below.
  for (unsigned n = 0; n < AA_BYTES; ++n) r[n] = 0xA5;
  // Any non-null address serves here, since the test later compares these links with null and does
  // not follow them.
  r.B194 = reinterpret_cast<DM*>(&r);
  r.B226 = r.B242 = r.b;
  r.B206 = reinterpret_cast<ClueNode*>(&r);
  r.B202 = "X";
  kt::TraceFile trace;
  // The result is the record's byte offset, word number times record size, not a count of wiped
  // bytes.
  EXPECT_EQ(wipe_word(w), w * sizeof(AA));
  EXPECT_TRUE(trace.has("Wipe word 01\n"));
  for (unsigned n = 0; n < AA_BYTES; ++n) EXPECT_EQ(r[n], 0) << "B" << n;
  // These five text pointers end up at an empty string so that they can be read without a null
  // test; B202 is the exception and becomes null.
  for (const char* text : {r.B198, r.B218, r.B222, r.B251, r.B255}) {
    ASSERT_NE(text, nullptr);
    EXPECT_STREQ(text, "");
  }
  EXPECT_EQ(r.B194, nullptr);
  EXPECT_EQ(r.B202, nullptr);
  EXPECT_EQ(r.B206, nullptr);
  EXPECT_EQ(r.B226, nullptr);
  EXPECT_EQ(r.B230, nullptr);
  EXPECT_EQ(r.B238, nullptr);
  EXPECT_EQ(r.B242, nullptr);
  EXPECT_EQ(r.B250, 0);
}

TEST(WipeUnused, ResetsRecordsPastTheSentenceAndTheHomographArea) {
  kt::AaBuilder b;
  b.words("A B C");
  uint8_t reading = b.reading(2, 0x04);
  b.finish();
  word_zero()[B45] = 0x40;  // a header byte
  // Both assignments belong to the loop body. Spoiling a byte and a text pointer shows that the
  // reset restores both kinds of field.
  for (unsigned i : {5u, 150u, 153u, 255u}) A(i)[B1] = 0x10, A(i).B251 = nullptr;
  aa_wipe_unused();
  for (unsigned i : {5u, 150u, 153u, 255u}) {
    EXPECT_EQ(A(i)[B1], 0) << i;
    ASSERT_NE(A(i).B251, nullptr) << i;
  }
  EXPECT_EQ(A(2)[POS], 0x10);
  EXPECT_EQ(A(reading)[POS], 0x04);
  EXPECT_EQ(word_zero()[B45], 0x40);
}

TEST(WipeUnused, EachResetClearsWhatWasWrittenSinceTheLast) {
  kt::AaBuilder b;
  b.words("A B");
  b.finish();
  // Sentence after sentence, records written past the end are cleared each
  // time, including ones the previous reset had already cleared.
  for (int round = 0; round < 3; ++round) {
    for (unsigned i : {4u, 5u, 149u, 151u, 200u}) {
      A(i)[B1] = static_cast<uint8_t>(0x10 + round);
      A(i).B198 = nullptr;
    }
    // Record 6 was not written in the earlier rounds, and the write goes to B53 instead of B1. A
    // reset that looks just at records or bytes seen before would miss it.
    if (round == 2) A(6)[B53] = 0x80;  // one record more, next to the run
    aa_wipe_unused();
    for (unsigned i : {4u, 5u, 6u, 149u, 151u, 200u}) {
      EXPECT_EQ(A(i)[B1], 0) << round << " " << i;
      EXPECT_EQ(A(i)[B53], 0) << round << " " << i;
      ASSERT_NE(A(i).B198, nullptr) << round << " " << i;
      EXPECT_STREQ(A(i).B198, "") << round << " " << i;
    }
  }
}

TEST(ByteAccess, ReachesBytesByNumberAndRefusesThePointerArea) {
  kt::AaBuilder b;
  uint8_t w = b.word("CAT");
  b.finish();
  kt::TraceFile trace;
  aa_set_byte(w, 137, 0x14);
  EXPECT_EQ(A(w)[HMNUM], 0x14);
  EXPECT_EQ(aa_get_byte(w, 137), 0x14);
  char* text = A(w).B251;
  // Numbers 251 and 194 fall on pointers, where storing a single byte would leave a broken
  // address; the pointer saved above must come through unchanged.
  aa_set_byte(w, 251, 0x41);
  aa_set_byte(w, 194, 0x41);
  EXPECT_EQ(A(w).B251, text);
  EXPECT_EQ(aa_get_byte(w, 251), 0);
  EXPECT_EQ(aa_get_byte(w, 254), 0);
  EXPECT_EQ(trace.count("write of 41 refused"), 2u);
  // The same through the subscript: a number from 194 on neither reads
  // nor writes the record, and each write leaves the same line.
  A(w)[200] = 7;
  EXPECT_EQ(A(w)[200], 0);
  EXPECT_TRUE(trace.has("Word 01: B200 is no byte field, write of 07 refused\n"));
  // The read half of `|=` yields 0, so the refused value is 80. The flush makes sure that a line
  // still pending is in the trace before the check.
  A(w)[251] |= 0x80;
  aa_refused_flush();
  EXPECT_TRUE(trace.has("Word 01: B251 is no byte field, write of 80 refused\n"));
  EXPECT_EQ(A(w).B251, text);
  EXPECT_EQ(A(w)[B0], w);
  // A copy is not one of the numbered records, so the trace names it word ff instead of the word
  // it was copied from.
  AA copy = A(w);
  copy[194] = 1;
  aa_refused_flush();
  EXPECT_TRUE(trace.has("Word ff: B194 is no byte field, write of 01 refused\n"));
  // The five are two calls of aa_set_byte, the two subscript writes to the record and the one to
  // the copy.
  EXPECT_EQ(trace.count("is no byte field"), 5u);  // a read leaves none
}

// ---- word pointers and tests ---------------------------------------------

struct SetwpCase {
  unsigned w;
  int delta;
  uint8_t hmend;
  int expected;
  const char* trace;  // or null
};

// GoogleTest finds this printer through the namespace of SetwpCase, so it must stay beside the
// type; otherwise a failing case is shown as raw bytes.
void PrintTo(const SetwpCase& c, std::ostream* os) {
  *os << "Setwp(" << c.w << ", " << c.delta << ") with HMEND " << int(c.hmend);
}

class SetwpTest : public ::testing::TestWithParam<SetwpCase> {};

// A sum below 0 gives 0 with a trace, while reaching 0 exactly is silent. With a delta of 0 or
// more, a sum above HMEND gives HMEND + 1 with a trace: 253 + 5 with HMEND 254 gives 255, which
// still fits a byte.
TEST_P(SetwpTest, ClampsAtWordZeroAndAfterTheHomographArea) {
  const SetwpCase& c = GetParam();
  kt::AaBuilder b;
  b.words("A B C D .");
  b.finish();
  // The upper limit is read from this global, so it has to be set before the call.
  HMEND = c.hmend;
  kt::TraceFile trace;
  EXPECT_EQ(Setwp(c.w, c.delta), c.expected);
  if (c.trace)
    EXPECT_TRUE(trace.has(c.trace));
  else
    EXPECT_EQ(trace.text(), "");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SetwpTest,
    ::testing::Values(SetwpCase{3, 1, 150, 4, nullptr}, SetwpCase{3, -2, 150, 1, nullptr},
                      SetwpCase{5, 3, 150, 8, nullptr},  // past EOS is no limit
                      SetwpCase{1, -1, 150, 0, nullptr},
                      SetwpCase{3, -5, 150, 0, "Setwp to before Word zero\n"},
                      SetwpCase{0, -1, 150, 0, "Setwp to before Word zero\n"},
                      SetwpCase{150, 1, 150, 151, "Setwp to after end of Homograph area\n"},
                      SetwpCase{200, 0, 150, 151, "Setwp to after end of Homograph area\n"},
                      SetwpCase{152, 1, 153, 153, nullptr},
                      SetwpCase{253, 5, 254, 255, "Setwp to after end of Homograph area\n"},
                      SetwpCase{200, -1, 150, 199, nullptr}));  // backwards: no upper clamp

// A zero byte ends the list, so 0 itself can't be found and 0x38 behind a zero is out of reach.
// The braced form also stops at the end of its values and needs no closing zero.
TEST(InList, FindsABytesBeforeTheEndButNeverZero) {
  const uint8_t verbs[] = {0x04, 0x08, 0x48, 0};
  EXPECT_EQ(In_list(0x08, verbs), 1);
  EXPECT_EQ(In_list(0x48, verbs), 1);
  EXPECT_EQ(In_list(0x10, verbs), 0);
  EXPECT_EQ(In_list(0, verbs), 0);
  EXPECT_EQ(In_list(0x04, nullptr), 0);
  EXPECT_EQ(In_list(0x38, {0x04, 0x38}), 1);
  EXPECT_EQ(In_list(0x38, {0x04, 0, 0x38}), 0);
  EXPECT_EQ(In_list(0, {0x04, 0}), 0);
}

// The result is 1 when value & mask is neither 0 nor the whole mask: 0x04 & 0x0C leaves 0x04 and
// counts, while 0x10 & 0x0C leaves nothing and does not.
TEST(TmMixed, IsTrueForSomeButNotAllBits) {
  struct {
    uint8_t value, mask;
    int expected;
  } cases[] = {{0x0C, 0x0C, 0}, {0x04, 0x0C, 1}, {0x10, 0x0C, 0}, {0x08, 0x0C, 1},
               {0x00, 0xFF, 0}, {0xFF, 0xFF, 0}, {0x07, 0xFF, 1}};
  for (auto& c : cases) EXPECT_EQ(Tm_mixed(c.value, c.mask), c.expected) << int(c.value) << "/" << int(c.mask);
}

TEST(SmallTests, OrBytesKeysAndCasePrefixes) {
  const uint8_t zeros[4] = {0, 0, 0, 0}, some[3] = {0, 0x10, 0x01};
  EXPECT_EQ(Or_bytes(zeros, 4), 0);
  EXPECT_EQ(Or_bytes(some, 3), 0x11);
  EXPECT_EQ(Is_c_code("C$PARIS"), 1);
  // The dollar sign has to be the second character, so a CC$ code is not taken for a C$ code
  // although both begin with C.
  EXPECT_EQ(Is_c_code("CC$NATO"), 0);
  EXPECT_EQ(Is_cc_code("CC$NATO"), 1);
  EXPECT_EQ(Is_cc_code("C$"), 0);
  EXPECT_EQ(Is_c_code(nullptr), 0);
  kt::AaBuilder b;
  b.words("A B");
  b.finish();
  // The comparison goes by the key in B246, not by the words' own texts, and has the sign
  // convention of strcmp.
  A(1).B246 = "ABC";
  A(2).B246 = "ABD";
  EXPECT_LT(Cmp_wkey(1, 2), 0);
  EXPECT_EQ(Cmp_wkey(1, 1), 0);
}

// ---- meaning texts -------------------------------------------------------

TEST(MeaningTexts, SetMnCopiesTextAndMarksTheWord) {
  kt::AaBuilder b;
  uint8_t w = b.word("HOUSE");
  b.finish();
  char text[] = "CASA";
  Set_mn(w, text);
  // Changing the caller's buffer after the call proves that Set_mn keeps its own copy.
  text[0] = 'X';
  EXPECT_STREQ(A(w).B198, "CASA");
  EXPECT_EQ(A(w)[B60], 4);
  EXPECT_EQ(A(w)[B101], 'Y');
  EXPECT_TRUE(A(w)[B53] & B53_SETTR);

  uint8_t v = b.word("NONE");
  // "$$$" stands for a meaning without text: the text becomes empty and the length 0, but the word
  // is still marked as set.
  Set_mn(v, "$$$");
  EXPECT_STREQ(A(v).B198, "");
  EXPECT_EQ(A(v)[B60], 0);
  EXPECT_EQ(A(v)[B101], 'Y');
  EXPECT_TRUE(A(v)[B53] & B53_SETTR);
}

TEST(MeaningTexts, SetMnSrcTakesTheWordsOwnTextAndKeepsB101) {
  kt::AaBuilder b;
  uint8_t w = b.word("IBM");
  uint8_t v = b.word("$$$");
  b.finish();
  A(w)[B101] = '0';
  Set_mn_src(w);
  EXPECT_STREQ(A(w).B198, "IBM");
  // The text must be a separate copy, so that a later change to the meaning can't reach the word's
  // own text in B251.
  EXPECT_NE(A(w).B198, A(w).B251);
  EXPECT_EQ(A(w)[B60], 3);
  EXPECT_EQ(A(w)[B101], '0');
  EXPECT_TRUE(A(w)[B53] & B53_SETTR);
  Set_mn_src(v);
  EXPECT_STREQ(A(v).B198, "");
  EXPECT_EQ(A(v)[B60], 0);
}

// "$$$" turns into an empty text when the low bits of the meaning code are clear and the node has
// no smc array. A code ending in 1, or an smc pointer even to a zeroed array, keeps the three
// signs.
TEST(MeaningTexts, SetMnDmGivesEmptyTextOnlyForAPlainNullMeaning) {
  kt::AaBuilder b;
  uint8_t w = b.word("IT");
  b.finish();
  uint8_t smc[10] = {};
  DM* plain = New_dm(0x40100000, "$$$");
  DM* coded = New_dm(0x40100001, "$$$");
  DM* with_smc = New_dm(0x40100000, "$$$");
  with_smc->smc = smc;
  DM* text = New_dm(0x40100000, "ELLO");
  struct {
    DM* node;
    const char* expected;
  } cases[] = {{plain, ""}, {coded, "$$$"}, {with_smc, "$$$"}, {text, "ELLO"}};
  for (auto& c : cases) {
    Set_mn_dm(w, c.node);
    EXPECT_STREQ(A(w).B198, c.expected);
    EXPECT_EQ(A(w)[B60], std::strlen(c.expected));
  }
  // Unlike Set_mn, this setter leaves the mark in B53 and the code in B101 alone.
  EXPECT_EQ(A(w)[B53], 0);
  EXPECT_EQ(A(w)[B101], 0);
}

TEST(MeaningTexts, ClearersEmptyTheirTextAndLength) {
  kt::AaBuilder b;
  uint8_t w = b.word("X");
  b.finish();
  // These fields point at string literals, so the clearers must redirect the pointer; writing a
  // terminator into the text would be undefined behaviour.
  A(w).B218 = const_cast<char*>("ANTES");
  A(w)[B120] = 5;
  A(w).B222 = const_cast<char*>("DESPUES");
  A(w)[B124] = 7;
  Set_mn(w, "Y");
  Clr_mn(w);
  Clr_mb(w);
  Clr_ma(w);
  for (const char* t : {A(w).B198, A(w).B218, A(w).B222}) EXPECT_STREQ(t, "");
  // The OR of the three lengths is 0 just when each of them is 0.
  EXPECT_EQ(A(w)[B60] | A(w)[B120] | A(w)[B124], 0);
}

TEST(MeaningTexts, ReplMnEndReplacesOnlyAMatchingEnding) {
  kt::AaBuilder b;
  uint8_t w = b.word("X");
  b.finish();
  Set_mn(w, "CANTAR");
  // The two letters of AR go and four come: CANT + ANDO makes the eight characters recorded in
  // B60.
  EXPECT_EQ(Repl_mn_end(w, "AR", "ANDO"), 1);
  EXPECT_STREQ(A(w).B198, "CANTANDO");
  EXPECT_EQ(A(w)[B60], 8);
  EXPECT_EQ(Repl_mn_end(w, "ER", "IENDO"), 0);
  // With nine characters against eight, a comparison from the end would begin before the text, so
  // the length has to be checked first.
  EXPECT_EQ(Repl_mn_end(w, "XCANTANDO", ""), 0);  // longer than the text
  EXPECT_STREQ(A(w).B198, "CANTANDO");
  EXPECT_EQ(Repl_mn_end(w, "CANTANDO", ""), 1);
  EXPECT_STREQ(A(w).B198, "");
  EXPECT_EQ(A(w)[B60], 0);
  // A text longer than any fixed work area is handled whole.
  std::string longer(300, 'A');
  Set_mn(w, (longer + "AR").c_str());
  EXPECT_EQ(Repl_mn_end(w, "AR", "ER"), 1);
  EXPECT_EQ(std::string(A(w).B198), longer + "ER");
  // The text has 302 characters, but its length field is one byte. It stops at 255 instead of
  // wrapping to 46, so 255 means at least that many.
  EXPECT_EQ(A(w)[B60], 255);
}

// Modes 0 and 1 put the new text in front, 2 and 3 behind; 0 and 2 add a space between. Mode 7
// acts like 3.
TEST(MeaningTexts, JoinStrByMode) {
  struct {
    const char* old;
    int mode;
    const char* expected;
  } cases[] = {{"OLD", 0, "NEW OLD"}, {"OLD", 1, "NEWOLD"}, {"OLD", 2, "OLD NEW"},
               {"OLD", 3, "OLDNEW"},  {"OLD", 7, "OLDNEW"}};
  kt::AaBuilder b;
  for (auto& c : cases) {
    char* held = const_cast<char*>(c.old);
    char* result = Join_str(&held, "NEW", c.mode);
    EXPECT_STREQ(held, c.expected) << c.mode;
    EXPECT_EQ(result, held);
  }
  for (char* held : {static_cast<char*>(nullptr), const_cast<char*>("")}) {
    // With no old text there is nothing to join: `held` receives the new text but the result is
    // null, so a null result does not mean failure.
    EXPECT_EQ(Join_str(&held, "NEW", 2), nullptr);
    EXPECT_STREQ(held, "NEW");
  }
  // 150 + 1 + 150 characters show that the joined text is not limited to what a one-byte length
  // can count.
  std::string a(150, 'A'), z(150, 'Z');
  char* held = const_cast<char*>(a.c_str());
  Join_str(&held, z.c_str(), 2);
  EXPECT_EQ(std::string(held), a + " " + z);
}

// ---- the meaning chain ---------------------------------------------------

TEST(MeaningChain, SetDmReplacesTheChainAndDropsTheSmcArray) {
  kt::AaBuilder b;
  uint8_t w = b.word("BANK");
  b.meaning(w, 0x40100000, "BANCO");
  b.finish();
  Set_smc(w, 0x0104);
  ASSERT_EQ(Tst_smc(w, 0x0104), 1);
  Set_dm(w, 0xC0200000, "DEPOSITAR");
  DM* node = A(w).B194;
  ASSERT_NE(node, nullptr);
  EXPECT_EQ(node->next, nullptr);
  EXPECT_EQ(node->meaning_code, 0xC0200000u);
  EXPECT_STREQ(node->text, "DEPOSITAR");
  EXPECT_EQ(node->text_len, 9);
  EXPECT_EQ(A(w)[B101], 'X');
  // The sets are stored by meaning number, so those of the old chain would be read as belonging to
  // the new meanings. Pointer and flag have to go together; the next Set_smc creates a fresh
  // array.
  EXPECT_EQ(A(w).B242, nullptr);
  EXPECT_FALSE(A(w)[B156] & B156_SMC);
  EXPECT_EQ(Tst_smc(w, 0x0104), 0);
  EXPECT_EQ(Set_smc(w, 0x0104), 1);
  EXPECT_EQ(Tst_smc(w, 0x0104), 1);

  Set_dm2(w, 0x40100000, "ORILLA", 0x40200000, "RIBERA");
  node = A(w).B194;
  ASSERT_NE(node, nullptr);
  ASSERT_NE(node->next, nullptr);
  EXPECT_STREQ(node->text, "ORILLA");
  EXPECT_STREQ(node->next->text, "RIBERA");
  // The nodes are linked in both directions, so a change to how the chain is built must maintain
  // `prev` as well as `next`.
  EXPECT_EQ(node->next->prev, node);
  EXPECT_EQ(node->next->next, nullptr);
}

TEST(MeaningChain, SetHmdmFillsOnlyAnUnsetMeaningNumber) {
  kt::AaBuilder b;
  uint8_t w = b.word("BANK");
  b.finish();
  DM* third = New_dm(0x40300000, "X");
  Set_hmdm(w, third);
  // The number comes from the third hex digit of the meaning code, 3 in 0x40300000. Once it is
  // there, the second node's 5 does not replace it.
  EXPECT_EQ(A(w)[B145], 3);
  DM* fifth = New_dm(0x40500000, "Y");
  Set_hmdm(w, fifth);
  EXPECT_EQ(A(w)[B145], 3);
}

// A chain of a noun (meaning 1), an adjective (2), a verb (3) and an
// uncoded meaning (4).
struct ChainFixture : ::testing::Test {
  kt::AaBuilder b;
  uint8_t w = 0;
  DM *noun = nullptr, *adj = nullptr, *verb = nullptr, *other = nullptr;
  // The top two bits of a meaning code give the class and the third hex digit the number:
  // 0xC0300000 is class 3, number 3. The uncoded node has class bits 0, which the searches ask for
  // as class 4.
  void SetUp() override {
    w = b.word("LIGHT");
    noun = b.meaning(w, 0x40100000, "LUZ");
    adj = b.meaning(w, 0x80200000, "LIGERO");
    verb = b.meaning(w, 0xC0300000, "ENCENDER");
    other = b.meaning(w, 0x00400000, "LUCES");
    b.finish();
  }
};

// The test byte has the class in its high digit and the number in its low digit, with 0 matching
// anything. So 0x03 finds the verb by number alone, while 0x13 finds nothing because number 3 is
// no noun.
TEST_F(ChainFixture, SetwpdmFindsByClassAndNumber) {
  struct {
    unsigned test;
    DM* ChainFixture::*expected;  // null member: nothing found
  } cases[] = {
      {0x00, &ChainFixture::noun},  {0x10, &ChainFixture::noun},  {0x20, &ChainFixture::adj},
      {0x30, &ChainFixture::verb},  {0x40, &ChainFixture::other}, {0x03, &ChainFixture::verb},
      {0x33, &ChainFixture::verb},  {0x13, nullptr},              {0x50, nullptr},
      {0x60, nullptr},              {0x05, nullptr},              {0x24, nullptr},
  };
  for (auto& c : cases) {
    // The fixture's own address serves as a marker that is compared but not followed; it shows
    // that a failed search leaves the caller's pointer as it was.
    DM* out = reinterpret_cast<DM*>(this);
    int found = Setwpdm(&out, w, c.test);
    if (c.expected) {
      EXPECT_EQ(found, 1) << std::hex << c.test;
      EXPECT_EQ(out, this->*c.expected) << std::hex << c.test;
    } else {
      EXPECT_EQ(found, 0) << std::hex << c.test;
      EXPECT_EQ(out, reinterpret_cast<DM*>(this)) << "left unchanged";
    }
  }
}

// Test 255 takes the wanted number from B145, where 0 accepts the first node. The value 0x12 is
// looked up as 18 and fails, whereas the smc functions use just the low digit of that byte.
TEST_F(ChainFixture, SetwpdmTest255UsesTheWholeB145) {
  DM* out = nullptr;
  A(w)[B145] = 0;
  EXPECT_EQ(Setwpdm(&out, w, 255), 1);
  EXPECT_EQ(out, noun);
  A(w)[B145] = 2;
  EXPECT_EQ(Setwpdm(&out, w, 255), 1);
  EXPECT_EQ(out, adj);
  A(w)[B145] = 0x12;  // the whole byte is no meaning number
  EXPECT_EQ(Setwpdm(&out, w, 255), 0);
}

TEST_F(ChainFixture, SetwpdmTraces) {
  kt::TraceFile trace;
  DM* out = nullptr;
  Setwpdm(&out, w, 0x50);
  std::string text = trace.text();
  // The search failed, yet the line shows the text of the chain's first node. The test value is
  // printed in hexadecimal.
  EXPECT_NE(text.find(" LUZ WP=1  tst=50  ret=0\n"), std::string::npos) << text;
  EXPECT_EQ(text.rfind("Setwpdm ", 0), 0u);
  uint8_t none = b.word("NONE");
  Setwpdm(&out, none, 0);
  EXPECT_TRUE(trace.has("Setwpdm NULL WP=2  tst=0  ret=0\n"));
}

TEST_F(ChainFixture, FindDmTypeAndFindDm) {
  DM* out = nullptr;
  EXPECT_EQ(Find_dm_type(&out, A(w).B194, 2, 0x20), 1);
  EXPECT_EQ(out, adj);
  EXPECT_EQ(Find_dm_type(&out, A(w).B194, 2, 0x30), 0);
  // Find_dm takes class and number packed in one byte, 0x44 for the uncoded class and number 4;
  // Find_dm_type takes them as two arguments.
  EXPECT_EQ(Find_dm(&out, A(w).B194, 0x44), 1);
  EXPECT_EQ(out, other);
  EXPECT_EQ(Find_dm_type(&out, nullptr, 0, 0), 0);
}

TEST_F(ChainFixture, ACyclicChainEndsTheWalkWithATrace) {
  other->next = noun;  // a cycle
  kt::TraceFile trace;
  DM* out = nullptr;
  // No node has number 9, so the walk finds no match to stop at and would circle forever without
  // the step limit.
  EXPECT_EQ(Find_dm_type(&out, A(w).B194, 9, 0), 0);
  EXPECT_TRUE(trace.has("meaning chain: walk stopped after 256 steps\n"));
}

// ---- semantic bit sets ---------------------------------------------------

TEST(CategoryBits, SetTestAndClear) {
  kt::AaBuilder b;
  uint8_t w = b.word("MAY");
  b.finish();
  constexpr unsigned MONTH = 0x4108, MU = 0x2802;
  EXPECT_EQ(Tst_cat(w, MONTH), 0);
  // Testing or clearing a word without a bitmap returns 0 and must not create one; the first
  // Set_cat does that and sets the flag in B148.
  EXPECT_EQ(Clr_cat(w, MONTH), 0);
  EXPECT_EQ(A(w).B226, nullptr);
  EXPECT_EQ(Set_cat(w, MONTH), 1);
  ASSERT_NE(A(w).B226, nullptr);
  EXPECT_TRUE(A(w)[B148] & B148_CAT);
  // The code splits into index and bit: 0x4108 is bit 0x08 of byte 0x41.
  EXPECT_EQ(A(w).B226[0x41], 0x08);
  EXPECT_EQ(Tst_cat(w, MONTH), 1);
  EXPECT_EQ(Tst_cat(w, MU), 0);
  EXPECT_EQ(Tst_cat(w, 0x410C), 1);  // any bit of the mask
  EXPECT_EQ(Clr_cat(w, MONTH), 1);
  EXPECT_EQ(Tst_cat(w, MONTH), 0);
  // A byte outside the bitmap is neither set nor read.
  EXPECT_EQ(Set_cat(w, 0x4601), 0);
  EXPECT_EQ(Tst_cat(w, 0x4601), 0);
  EXPECT_EQ(Tst_cat(w, 0xFFFF), 0);
}

TEST(CategoryBits, OverlapIgnoresTheExcludedCodes) {
  kt::AaBuilder b;
  uint8_t x = b.word("CAR"), y = b.word("TRUCK"), z = b.word("IDEA");
  b.finish();
  constexpr unsigned VERBS = 0x2F08, THING = 0x0940, GEOLOC = 0x1E10;
  for (uint8_t w : {x, y}) Set_cat(w, THING), Set_cat(w, VERBS);
  // The two words share just THING and VERBS, and both are excluded here. Passing 0 as an excluded
  // code, as in the next call, excludes nothing.
  EXPECT_EQ(Cat_overlap(x, y, VERBS, THING), 0);
  EXPECT_EQ(Cat_overlap(x, y, VERBS, 0), 1);
  Set_cat(x, GEOLOC);
  Set_cat(y, GEOLOC);
  EXPECT_EQ(Cat_overlap(x, y, VERBS, THING), 1);
  EXPECT_EQ(Cat_overlap(x, z, 0, 0), 0);  // z has no bitmap
  // The pointer to the bitmap is still there, but without the flag in B148 its contents don't
  // count.
  A(y)[B148] = 0;
  EXPECT_EQ(Cat_overlap(x, y, 0, 0), 0);
}

TEST(SmcSets, WorkOnTheCurrentMeaningsSet) {
  kt::AaBuilder b;
  uint8_t w = b.word("PLANT");
  b.finish();
  EXPECT_EQ(Get_smc(w), nullptr);
  EXPECT_EQ(Tst_smc(w, 0x0410), 0);
  EXPECT_EQ(Clr_smc(w, 0x0410), 0);
  kt::TraceFile trace;
  // The low digit selects the meaning, so 0x22 means number 2 here.
  A(w)[B145] = 0x22;  // meaning 2
  EXPECT_EQ(Set_smc(w, 0x0410), 1);
  EXPECT_TRUE(trace.has("SMCptr null.  Set to "));
  EXPECT_TRUE(A(w)[B156] & B156_SMC);
  // Each meaning number has ten bytes in one array, so set 2 starts at offset 20, and code 0x0410
  // lands in byte 20 + 4 as bit 0x10.
  EXPECT_EQ(Get_smc(w), A(w).B242 + 20);
  EXPECT_EQ(A(w).B242[24], 0x10);
  EXPECT_EQ(Tst_smc(w, 0x0410), 1);
  A(w)[B145] = 3;
  EXPECT_EQ(Tst_smc(w, 0x0410), 0);
  A(w)[B145] = 2;
  EXPECT_EQ(Clr_smc(w, 0x0410), 1);
  EXPECT_EQ(Tst_smc(w, 0x0410), 0);
  EXPECT_EQ(Set_smc(w, 0x0A01), 0);  // outside the 10-byte set
  // One trace line for two calls of Set_smc: the array is created once and then shared by the
  // word's meaning numbers.
  EXPECT_EQ(trace.count("SMCptr null."), 1u);
  Drop_smc(w);
  EXPECT_EQ(A(w).B242, nullptr);
  EXPECT_FALSE(A(w)[B156] & B156_SMC);
}

TEST(SmcSets, CopyDmSmcFillsTheSetOfEachNodesNumber) {
  kt::AaBuilder b;
  uint8_t w = b.word("PLANT");
  uint8_t first[10] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, third[10] = {0, 0, 0, 0, 0x10};
  b.meaning(w, 0x40100000, "PLANTA", '0', 1)->smc = first;
  // This node has no smc array, so the ten bytes for number 2 must stay zero and not take over
  // those of a neighbour.
  b.meaning(w, 0x40200000, "FABRICA", '0', 2);
  b.meaning(w, 0x40300000, "CENTRAL", '0', 3)->smc = third;
  b.finish();
  Copy_dm_smc(w);
  ASSERT_NE(A(w).B242, nullptr);
  EXPECT_EQ(std::memcmp(A(w).B242 + 10, first, 10), 0);
  EXPECT_EQ(Or_bytes(A(w).B242 + 20, 10), 0);
  EXPECT_EQ(std::memcmp(A(w).B242 + 30, third, 10), 0);
  A(w)[B145] = 3;
  EXPECT_EQ(Tst_smc(w, 0x0410), 1);
}

}  // namespace

// ---- byte order of the dictionary files ----------------------------------

namespace {
TEST(ByteOrder, GettersAndSettersAgree) {
  const uint8_t b[4] = {0x12, 0x34, 0x56, 0x78};
  // The getters are compared with fixed values first; a round trip alone would also pass if a
  // getter and its setter shared the same wrong order.
  EXPECT_EQ(sget_le16(b), 0x3412);
  EXPECT_EQ(sget_be16(b), 0x1234);
  EXPECT_EQ(sget_be24(b), 0x123456u);
  EXPECT_EQ(sget_le32(b), 0x78563412u);
  EXPECT_EQ(sget_be32(b), 0x12345678u);
  uint8_t o[4] = {};
  sput_le16(o, 0xABCD);
  EXPECT_EQ(sget_le16(o), 0xABCD);
  sput_be16(o, 0xABCD);
  EXPECT_EQ(sget_be16(o), 0xABCD);
  sput_be24(o, 0xFEDCBA);
  EXPECT_EQ(sget_be24(o), 0xFEDCBAu);
  sput_le32(o, 0xDEADBEEF);
  EXPECT_EQ(sget_le32(o), 0xDEADBEEFu);
  sput_be32(o, 0xDEADBEEF);
  EXPECT_EQ(sget_be32(o), 0xDEADBEEFu);
}

TEST(ByteOrder, StreamReadersStopAtTheEnd) {
  FILE* f = std::tmpfile();
  ASSERT_NE(f, nullptr);
  ASSERT_EQ(fput_le32(f, 0x01020304), 1);
  ASSERT_EQ(fput_le16(f, 0x0506), 1);
  std::fputc(7, f);
  // Seven bytes are written: four, two and one. C requires a repositioning such as this between
  // writing and reading the same stream.
  std::rewind(f);
  uint32_t v32 = 0;
  uint16_t v16 = 0;
  EXPECT_EQ(fget_le32(f, &v32), 1);
  EXPECT_EQ(v32, 0x01020304u);
  EXPECT_EQ(fget_le16(f, &v16), 1);
  EXPECT_EQ(v16, 0x0506);
  // A value cut off by the end of the file counts as a failed read, so callers must check the
  // result before using the number.
  EXPECT_EQ(fget_le16(f, &v16), 0);  // one byte left
  std::fclose(f);
}

}  // namespace

TEST(LinkHelpersTest, SetAndClearKeepBothSidesOfALink) {
  kt::AaBuilder b;
  uint8_t v = b.word("SEES", 0x04), o = b.word("HOUSE");
  b.finish();
  set_link(v, OBJ, o);
  EXPECT_EQ(A(v)[OBJ], o);
  // A link is stored twice, forward in the verb and back in the object's record, for OBJ ten bytes
  // further on. Writing one byte directly would leave the two out of step.
  EXPECT_EQ(A(o)[OBJ + 10], v);
  clear_link(v, OBJ);
  EXPECT_EQ(A(v)[OBJ], 0);
  EXPECT_EQ(A(o)[OBJ + 10], 0);
  // A back link that names another word by now is left alone.
  set_link(v, OBJ, o);
  A(o)[OBJ + 10] = 7;
  clear_link(v, OBJ);
  EXPECT_EQ(A(o)[OBJ + 10], 7);
  set_link(v, OBJ, NO_WORD);  // no word: only the forward byte, cleared
  EXPECT_EQ(A(v)[OBJ], 0);
}

TEST(LinkHelpersTest, EachLinkTakesTheBackLinkOfItsPair) {
  // The pairs have no common distance, as B47 with B48 shows, so the back byte has to be looked up
  // for each link.
  struct Case {
    unsigned forward, back;
  } cases[] = {{LMOD, MODL}, {ADVVERB, VERBADV}, {PCOMP, PGV}, {B47, B48}, {PRDNADJ, LINKGVR},
               {SEMOBJ, SEMGVR}, {SEMPRED, SEMAGNT}, {APP, APGV}, {B141, B142}};
  for (const Case& c : cases) {
    // A fresh sentence for each pair keeps bytes left by an earlier link from satisfying a check.
    kt::AaBuilder b;
    uint8_t w = b.word("SEES", 0x04), t = b.word("HOUSE");
    b.finish();
    set_link(w, c.forward, t);
    EXPECT_EQ(A(w)[c.forward], t) << c.forward;
    EXPECT_EQ(A(t)[c.back], w) << c.forward;
    clear_link(w, c.forward);
    EXPECT_EQ(A(w)[c.forward], 0) << c.forward;
    EXPECT_EQ(A(t)[c.back], 0) << c.forward;
  }
  // PCOMP's pair is PGV: B34, ten bytes on, is the clause role and untouched.
  kt::AaBuilder b;
  uint8_t v = b.word("LOOKS", 0x04), at = b.word("AT", 0x50);
  b.finish();
  set_link(v, PCOMP, at);
  EXPECT_EQ(A(at)[B34], 0);
  // A byte without a pair is refused.
  kt::TraceFile trace;
  // Refusal means that the forward byte isn't written either, so no one-sided link is left behind.
  set_link(v, B40, at);
  EXPECT_EQ(A(v)[B40], 0);
  EXPECT_TRUE(trace.has("set_link: B40 is no link byte\n")) << trace.text();
}

TEST(WordTextTest, TestsStayInsideTheText) {
  kt::AaBuilder b;
  uint8_t it = b.word("IT"), the = b.word("THE");
  b.finish();
  EXPECT_TRUE(word_is(the, "THE"));
  EXPECT_TRUE(word_begins(the, "TH"));
  EXPECT_TRUE(word_ends(the, "HE"));
  // BIT is longer than IT, so the comparison must fail on length before it reaches in front of the
  // text.
  EXPECT_FALSE(word_ends(it, "BIT"));
  EXPECT_FALSE(word_begins(it, "ITS"));
  A(it).B251 = nullptr;  // a null text reads as empty
  EXPECT_TRUE(word_is(it, ""));
  EXPECT_FALSE(word_ends(it, "T"));
}
