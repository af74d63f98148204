// The record dump of the snapshots, line for line, for a table of records
// (all zero, texts, meanings, a category bitmap, a clue node, an SMC set,
// the misc marks, raw bytes in every row), and the LS match trace for a
// table of rule codes.
#include "run/dig_word.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>

#include "aa_builder.h"
#include "globals.h"
#include "interface/attach.h"
#include "rules/find_lex.h"
#include "text_streams.h"
#include "tmalloc.h"

namespace {

// The tests leave tmalloc blocks and a changed debug_options behind them, and kelmora_attach, run
// before and after each one, is the only step between them.
class DigWordTest : public ::testing::Test {
 protected:
  void SetUp() override { kelmora_attach(); }
  void TearDown() override { kelmora_attach(); }

  // Dumps record w into a temporary file and returns its whole contents, so that layout and
  // trailing blanks can be compared exactly. Closing the file also deletes it.
  static std::string dump(unsigned w) {
    std::FILE* f = std::tmpfile();
    dig_word_write(f, w);
    std::string s = kt::contents_of(f);
    std::fclose(f);
    return s;
  }
};

// The raw rows of a record whose bytes 2-191 are all zero.
const std::string ZERO_ROWS =
    "   002-. . .    . . .    008-. . . .  . . . .  016-. . . .  . . . .  \n"
    "   024-. . . .  . . . .  032-. . . .  . . . .  040-. . \n"
    "   042-. . .    . . .    048-. . . .  . . . .  056-. . . .  . . . .  \n"
    "   084-. . . .  . . . .  092-. . . .  . . . .  100-. . . .  . . . .  \n"
    "   108-. . .    . . .    114-. . . .  . . . .  122-. . . .  . . . .  \n"
    "   130-. . . .  . . . .  138-. . . .  . . . .  146-. .      . . . . \n"
    "                         152-. . . .  . . . .  160-. . . .  . . . .  \n"
    "   168-. . . .  . . . .  176-. . . .  . . . .  184-. . . .  . . . .  \n";

// Each case fills record 5 and compares only the lines before the raw rows, since setting a field
// may also change raw bytes. The whole dump, rows included, is compared once, for the empty record
// at the end.
TEST_F(DigWordTest, RecordsDumpLineForLine) {
  struct Case {
    const char* what;
    std::function<void(AA&)> setup;
    std::string head;  // the lines before the raw rows
  } cases[] = {
      {"all zero", [](AA&) {}, "00 0000 \n   MD-\n  Misc:\n"},
      {"three texts",
       [](AA& r) {
         // B251 goes on the first line, after B0 as "03" and POS and BPQ run together as "1011".
         // The other three texts each get a line of their own, in the order B218, B198, B222.
         r.B251 = tmalloc_strdup("HOUSE");
         r.B218 = tmalloc_strdup("LA");
         r.B198 = tmalloc_strdup("CASA");
         r.B222 = tmalloc_strdup("GRANDE");
         r[B0] = 3, r[POS] = 0x10, r[BPQ] = 0x11;
       },
       "03 1011 HOUSE\n   MB-LA\n   MN-CASA\n   MA-GRANDE\n   MD-\n  Misc:\n"},
      {"empty texts print no line",
       [](AA& r) {
         // An allocated but empty text must act like an absent one, with no MB- or MN- line.
         r.B218 = tmalloc_strdup("");
         r.B198 = tmalloc_strdup("");
       },
       "00 0000 \n   MD-\n  Misc:\n"},
      {"two meanings",
       [](AA& r) {
         // The two nodes are linked both ways and B194 holds the first. The dump follows the chain
         // and prints the code and text of each node on one DM- line, which takes the place of the
         // empty MD- line.
         auto* a = static_cast<DM*>(tmalloc(sizeof(DM)));
         auto* b = static_cast<DM*>(tmalloc(sizeof(DM)));
         *a = DM{b, nullptr, '0', 1, 0, 0x40100000, 4, tmalloc_strdup("CASA"), nullptr, 1};
         *b = DM{nullptr, a, '0', 2, 0, 0x4020A0FF, 5, tmalloc_strdup("HOGAR"), nullptr, 1};
         r.B194 = a;
       },
       "00 0000 \n   DM-40100000 CASA 4020a0ff HOGAR \n  Misc:\n"},
      {"category bitmap",
       [](AA& r) {
         // The bytes not set here are expected as 00, so the test relies on tmalloc returning
         // zeroed memory. Eleven bits are set, yet the SEM line names just two categories, while
         // the CAT lines show the whole bitmap.
         r.B226 = static_cast<uint8_t*>(tmalloc(CAT_BYTES));
         r.B226[0] = 0x80, r.B226[3] = 0xFF, r.B226[4] = 0x01, r.B226[5] = 0x02;
       },
       "00 0000 \n   MD-\n  CAT-800000ff01020000000000000000000000000000000000000000000000000000000000\n"
       "      0000000000000000000000000000000000000000000000000000000000000000000000\n"
       "  SEM-ACROSS,DEV\n  Misc:\n"},
      {"SMC set of the current meaning",
       [](AA& r) {
         // Only set 2 is filled, at offset 2 * SMC_SET_BYTES, and the low digit of B145 (0x32)
         // selects it. Reading the high digit would pick set 3 and miss the bytes a0 to a9.
         r.B242 = static_cast<uint8_t*>(tmalloc(SMC_ARRAY_BYTES));
         for (unsigned i = 0; i < SMC_SET_BYTES; ++i) r.B242[2 * SMC_SET_BYTES + i] = static_cast<uint8_t>(0xA0 + i);
         r[B145] = 0x32;
       },
       "00 0000 \n   MD-\n  SMC-a0a1a2a3a4a5a6a7a8a9\n  Misc:\n"},
      {"misc marks",
       [](AA& r) {
         // The mark 'N' prints as NFW, while another letter such as 'T' prints as TG=T and a
         // character that is no letter prints nothing.
         r[B101] = 'N', r[HMNUM] = 25, r[LXNUM] = 2;
       },
       "00 0000 \n   MD-\n  Misc:NFW HM=25 LEX=" + std::string(lex_name(2)) + " \n"},
      {"glossary letter",
       [](AA& r) { r[B101] = 'T'; },
       "00 0000 \n   MD-\n  Misc:TG=T \n"},
      {"mark that is no letter", [](AA& r) { r[B101] = '$'; }, "00 0000 \n   MD-\n  Misc:\n"},
  };
  for (const Case& c : cases) {
    // The new builder is what gives each case an empty record 5; without it the fields of the case
    // before would show up in the next head.
    kt::AaBuilder b;
    c.setup(A(5));
    std::string text = dump(5);
    // The row starting at byte 2 is the first raw row, so its label marks where the head ends.
    size_t rows = text.find("   002-");
    ASSERT_NE(rows, std::string::npos) << c.what;
    EXPECT_EQ(text.substr(0, rows), c.head) << c.what;
  }
  kt::AaBuilder b;
  EXPECT_EQ(dump(5), "00 0000 \n   MD-\n  Misc:\n" + ZERO_ROWS);
}

TEST_F(DigWordTest, FirstClueNodeGivesItsEntriesAndItsBlock) {
  kt::AaBuilder b;
  // Heads hold the id less one, times four, plus the number of pairs: 0x05 is id 2 with one pair,
  // 0x0A id 3 with two, 0x00 id 1 with none. 255 ends the list, so the 0x04 after it is not
  // printed.
  ClueNode* c = b.clue(3, 2, {0x05, 1, 2, 0x0A, 3, 4, 5, 6, 0x00, 255, 0x04});
  c->selector = 0x13;
  b.clue(3, 4, {0x08});  // a second node is not shown
  EXPECT_EQ(dump(3), "00 0000 \n   MD-\n  CP3-02 G01 O02 03 G03 O04 G05 O06 01 \n  CPR-0013020000000000\n  Misc:\n" +
                         ZERO_ROWS);
  // A node whose bytes are all zero has no CPR line, and a list without an
  // end byte stops at the end of the node's line.
  kt::AaBuilder z;
  // 0x07 would read as id 2 with three pairs; with line_length set to 0 it lies past the end of
  // the line and nothing is listed.
  ClueNode* e = z.clue(3, 0, {0x07});
  e->line_length = 0;
  EXPECT_EQ(dump(3), "00 0000 \n   MD-\n  CP0-\n  Misc:\n" + ZERO_ROWS);
  kt::AaBuilder u;
  // 0x09 is id 3 with one pair, but a single byte follows, so the id is printed without a pair.
  u.clue(3, 1, {0x09, 7});  // its pair is cut off
  EXPECT_EQ(dump(3), "00 0000 \n   MD-\n  CP0-03 \n  CPR-000a010000000000\n  Misc:\n" + ZERO_ROWS);
}

TEST_F(DigWordTest, RawBytesLandInTheirRowsAndTheLsNumberIsWritten) {
  kt::AaBuilder b;
  // The values sit at the edges of rows, where a wrong offset would show. Bytes 64 to 83 belong to
  // no row, so the 0x77 in 64 and 83 must not appear in the dump.
  AA& r = A(7);
  for (auto [n, v] : {std::pair{2u, 0x11}, {7u, 0x22}, {40u, 0x40}, {41u, 0x41}, {63u, 0x3F}, {64u, 0x77},
                      {83u, 0x77}, {147u, 0x93}, {148u, 0x94}, {151u, 0x97}, {152u, 0x98}, {191u, 0xBF}})
    r[n] = static_cast<uint8_t>(v);
  // Only the low 24 bits are shown, high byte first, in bytes 88 to 90; the top byte 0x12 is
  // dropped.
  r.B210 = 0x12ABCDEF;
  EXPECT_EQ(dump(7),
            "00 0000 \n   MD-\n  Misc:\n"
            "   002-11. .    . . 22   008-. . . .  . . . .  016-. . . .  . . . .  \n"
            "   024-. . . .  . . . .  032-. . . .  . . . .  040-4041\n"
            "   042-. . .    . . .    048-. . . .  . . . .  056-. . . .  . . . 3f \n"
            "   084-. . . .  abcdef.  092-. . . .  . . . .  100-. . . .  . . . .  \n"
            "   108-. . .    . . .    114-. . . .  . . . .  122-. . . .  . . . .  \n"
            "   130-. . . .  . . . .  138-. . . .  . . . .  146-. 93     94. . 97\n"
            "                         152-98. . .  . . . .  160-. . . .  . . . .  \n"
            "   168-. . . .  . . . .  176-. . . .  . . . .  184-. . . .  . . . bf \n");
  // Read from the record after the dump, so the number must be stored there and not merely
  // printed.
  EXPECT_EQ(r[B88], 0xAB);
  EXPECT_EQ(r[B89], 0xCD);
  EXPECT_EQ(r[B90], 0xEF);
}

// Returns what the match trace prints to stdout for these codes. The fixed arguments 2 and 0xA
// appear in the header as "word 2" and "POE a".
std::string dot_form(unsigned count, const uint32_t* codes, const char* text) {
  ::testing::internal::CaptureStdout();
  ls_print_dot_form(2, 0xA, count, codes, text);
  std::fflush(stdout);
  return ::testing::internal::GetCapturedStdout();
}

TEST_F(DigWordTest, LsMatchTracePrintsEachCodeInDotForm) {
  kt::AaBuilder b;
  b.word("THE", 0x3C);
  b.word("MAN", 0x10);
  b.finish();
  // Gives MAN the number 0x1234, so that the code 0x001234 prints with the word's text; 0x000099
  // matches no such number and prints as "(lsnum)99".
  A(2).B210 = 0x001234;
  debug_options = 0x01;
  // In codes F2 to F9 the top byte picks the test, the middle one is the value and the low one the
  // byte number: 0xF21001 gives ".B1=10". 0xF00705 prints the low byte first, "5-07". A top byte
  // or middle value without a form of its own, as in 0xE50000, 0xF10105 or 0xFE0200, falls back to
  // plain hex.
  struct Case {
    uint32_t code;
    const char* printed;
  } cases[] = {
      {0x001234, "[MAN]1234 "},   {0x000099, "(lsnum)99 "},    {0xE10203, ".SETBYTE(e10203) "},
      {0xE20000, ".BEG_NEG(e20000) "}, {0xE30000, ".END_NEG(e30000) "}, {0xE40001, ".TGTL(e40001) "},
      {0xEA0102, ".SETCN(ea0102) "}, {0xEE0000, ".SB(ee0000) "},  {0xEF0300, ".HM(ef0300) "},
      {0xF00705, ".CLS 5-07 "},     {0xF14E03, ".BR3 "},          {0xF16004, ".BL4 "},
      {0xF10005, ".B5 "},           {0xF10105, "f10105 "},        {0xF21001, ".B1=10 "},
      {0xF32002, ".B2x20 "},        {0xF43003, ".B3!=30 "},       {0xF54004, ".B4,FF,40 "},
      {0xF65005, ".B5,NZ,50 "},     {0xF76006, ".B6,BF,60 "},     {0xF87007, ".B7,BN,70 "},
      {0xF98008, ".B8,CH,80 "},     {0xFA0940, ".SEMCAT(fa0940) "}, {0xFB0000, ".KEYWD(fb0000) "},
      {0xFC0001, ".WPOP(fc0001) "}, {0xFD0000, ".MID(fd0000) "},  {0xFE0000, ".IF "},
      {0xFE0100, ".OR "},           {0xFE0200, "fe0200 "},        {0xFF0003, ".DOPM(ff0003) "},
      {0xE50000, "e50000 "},        {0x800000, "800000 "},
  };
  for (const Case& c : cases)
    EXPECT_EQ(dot_form(1, &c.code, nullptr), std::string("LS MATCH word 2 (lsnum 1234) for POE a\n") + c.printed + " ~\n")
        << std::hex << c.code;
  // A null or empty text makes the trace spell out the codes and close with "~"; a given text is
  // printed in their place, without the "~".
  uint32_t rule[] = {0x001234, 0xFE0000, 0xF21001};
  EXPECT_EQ(dot_form(3, rule, ""), "LS MATCH word 2 (lsnum 1234) for POE a\n[MAN]1234 .IF .B1=10  ~\n");
  EXPECT_EQ(dot_form(3, rule, ".IF MAN .B1=10"), "LS MATCH word 2 (lsnum 1234) for POE a\n.IF MAN .B1=10\n");
  debug_options = 0xFFFF;
  EXPECT_NE(dot_form(3, rule, nullptr), "");
  // Bit 0x01 alone turns the trace on: 0xFFFE has all the other low bits set and still prints
  // nothing.
  for (uint32_t off : {0u, 0x02u, 0xFFFEu}) {
    debug_options = off;
    EXPECT_EQ(dot_form(3, rule, nullptr), "") << off;
  }
}

}  // namespace
