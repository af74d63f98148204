// Reading record lines: the trace dump, single bytes of the lines, and the
// dic_info with its header, 'B' block, meaning order, SMC sets, codes,
// clues, texts and LS code block; short lines never read past their end.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "dict_builder.h"
#include "dictionary/dlu_lib.h"
#include "dictionary/get_drec.h"
#include "globals.h"
#include "messages.h"
#include "test_paths.h"
#include "tmalloc.h"

namespace {

// Builds the hex text of an X line: 58 is the letter X, followed by 256 codes of three bytes each.
// That is one code more than an 8-bit count can hold.
std::string big_x_line() {
  std::string hex = "58";
  for (int i = 0; i < 256; ++i) hex += "000001";
  return hex;
}

// The line hex= entries give raw bytes, which allows lines that are too short or of odd length. In
// ODD, 43010A is a C line with selector 1 and a single byte 0A, and 44011E1009 is a D line with
// the pair 1E 10 and a lone 09.
const std::string kSource =
    "entry \"BYTES\"\n  - c4=0x41 c5=0x07 c6=0x22\n  A code=0x40 stem=\"BYTES\"\n  B pos=0x10 pn=0x20\n"
    "entry \"DIGIT\"\n  - ls=0x000001\n  B pos=0x10\n  F sel=0x01 gloss=0 num=B code=0x42A30001 text=\"X\"\n"
    "entry \"EMPTY\"\n"
    "entry \"INFO\"\n"
    "  - ls=0x000A0B c4=0x48 c5=0x02 c6=0x0C text=\"STEMTEXT\"\n"
    "  B pos=0x04 class=0x05 gn=0x01 form=0x80 pn2=0x30 hm=20\n"
    "  C sel=0x01 codes=0A:80\n"
    "  D sel=0x01 codes=1E:10,09:40\n"
    "  E sel=0x03 bytes=010203040506 more=4142\n"
    "  F sel=0x01 gloss=0 num=1 code=0xC0000001 text=\"CAMIN\"\n"
    "  M text=\"NOTE1\"\n"
    "  M text=\"NOTE2\"\n"
    "  X code=000101,F00001,000102\n"
    "  Z item=01:\"AB\"\n"
    "entry \"LSNUM\"\n"
    "  F sel=0x12 gloss=0 num=1 text=\"P2\"\n  F sel=0x01 gloss=0 num=1 text=\"P1\"\n  C sel=0x03 codes=01:01\n"
    "entry \"NOB\"\n  - c6=0x05\n"
    "entry \"ODD\"\n  line hex=43010A\n  line hex=44011E1009\n"
    "entry \"ORDER\"\n  B pos=0x10\n"
    "  F sel=0x01 gloss=G num=1 code=0x42000001 text=\"G1\"\n  F sel=0x01 gloss=0 num=1 text=\"O1\"\n"
    "  F sel=0x01 gloss=G num=1 text=\"G2\"\n  F sel=0x01 gloss=0 num=1 text=\"O2\"\n"
    "entry \"SHORT\"\n  line hex=2D01\n  line hex=42\n  line hex=45\n  line hex=46\n  line hex=4301\n"
    "entry \"SMC\"\n"
    "  F sel=0x01 gloss=0 num=1 text=\"A\"\n  F sel=0x01 gloss=G num=1 text=\"B\"\n"
    "  F sel=0x02 gloss=0 num=1 text=\"C\"\n  F sel=0x01 gloss=0 num=2 text=\"D\"\n"
    "  F sel=0x01 gloss=0 num=1 type=S more=050110020CFF\n"
    "  F sel=0x01 gloss=0 num=1 type=S more=050210050133\n"
    "entry \"TRACE\"\n  - ls=0x000102 c4=0x40 c5=0x03 c6=0x21\n  M text=\"HI\"\n"
    "entry \"XBIG\"\n  line hex=" + big_x_line() + "\n";

// The dictionary file is built once for the suite but loaded afresh for each test, because a test
// may write into the loaded records, as the one on ending codes does.
class DluLib : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    b = new kt::DictBuilder("dlu-lib");
    ASSERT_TRUE(b->build("d", kSource)) << b->output();
  }
  static void TearDownTestSuite() { delete b; }
  void SetUp() override {
    ASSERT_EQ(tmalloc_init(1 << 20), 0);
    ll_free_reset();
    // This switch is global and changes how selectors are read. It is cleared before and after
    // each test, so a test that stops early cannot pass it on.
    dic_info_ls_numbers = 0;
    ASSERT_EQ(kt::load_dictionary(b->path("d"), d), 0);
  }
  void TearDown() override {
    kt::release_dictionary(d);
    tmalloc_release();
    dic_info_ls_numbers = 0;
  }
  // Returns the head of the chain found for a key. Each key in kSource has one record, so the head
  // is that record; a missing key records a failure and gives null.
  dic_rec* rec(const char* key) {
    dic_rec* chain = nullptr;
    int found = 0;
    EXPECT_EQ(drec_find(key, &d, 0, 1, &chain, &found), 0);
    EXPECT_NE(chain, nullptr) << key;
    return chain;
  }
  dic_info info_of(const char* key) {
    dic_info info;
    EXPECT_EQ(ll_dic_info(rec(key), &info), 0) << key;
    return info;
  }
  // Collects the texts in list order; a null list gives an empty vector.
  static std::vector<std::string> texts(const DM* dm) {
    std::vector<std::string> v;
    for (; dm; dm = dm->next) v.emplace_back(dm->text);
    return v;
  }
  static kt::DictBuilder* b;
  dict_desc d{};
};
kt::DictBuilder* DluLib::b = nullptr;

TEST_F(DluLib, TraceWritesTheRecordToTheDebugFile) {
  std::string path = b->path("trace.log");
  ASSERT_TRUE(debug_file_open(path.c_str()));
  // The trace mode needs none of the output pointers, so they are null. The debug file is closed
  // before it is read back, so that buffered text has reached it.
  EXPECT_EQ(dlu_format_rec(FMT_TRACE, rec("TRACE"), nullptr, nullptr, nullptr), 0);
  debug_file_close();
  // Printable bytes appear as characters, others as two hex digits. Thus ls 0x000102 prints as 00
  // 01 02, c4 0x40 as @, c5 as 03 and c6 0x21 as an exclamation mark. The same c6 byte ends the
  // key, after 0x7F.
  EXPECT_EQ(kt::read_file(path),
            "(TRACE = stem)\n     (TRACE\x7F! =  key)\n     "
            "-  00 01 02 @  03 !  \n     M  H  I  \n     ");
}

TEST_F(DluLib, SingleBytesOfTheLines) {
  struct Case {
    const char* key;
    int mode;
    uint8_t value;
  } cases[] = {
      {"BYTES", FMT_B_CODE, 0x20}, {"NOB", FMT_B_CODE, 0},   {"BYTES", FMT_IS_STEM, 1},
      {"INFO", FMT_IS_STEM, 0},    {"BYTES", FMT_CTL6, 0x22}, {"BYTES", FMT_CTL4, 0x41},
      {"BYTES", FMT_CTL5, 0x07},   {"EMPTY", FMT_CTL6, 0},    {"EMPTY", FMT_B_CODE, 0},
  };
  for (const Case& c : cases) {
    // The start value 0xEE is none of the expected results, so a mode that writes nothing is
    // noticed. A missing line must give an explicit 0, as for EMPTY and NOB.
    uint8_t out = 0xEE;
    EXPECT_EQ(dlu_format_rec(c.mode, rec(c.key), nullptr, &out, nullptr), 0);
    EXPECT_EQ(out, c.value) << c.key << " mode " << c.mode;
  }
  // The match compares the given value with control byte 6 of the record, which is 0x22 for BYTES.
  EXPECT_EQ(dic_rec_stem_match(rec("BYTES"), 0x22), 1);
  EXPECT_EQ(dic_rec_stem_match(rec("BYTES"), 0x21), 0);
}

// Sends one record with many kinds of line through ll_dic_info and checks each part of the result.
// LS numbering is off here, so the lines with selector 1 and the E line with selector 3 all end up
// in entry 1.
TEST_F(DluLib, InfoHoldsHeaderBlockCodesCluesTextsAndRule) {
  dic_info info = info_of("INFO");
  ASSERT_NE(info.hdr, nullptr);
  EXPECT_EQ(info.hdr->lsnum, 0x000A0Bu);
  EXPECT_EQ(info.hdr->c4, 0x48);
  EXPECT_STREQ(info.hdr->stem, "STEMTEXT");
  ASSERT_NE(info.bblock, nullptr);
  // Byte 4: line byte 6 (pn2), since byte 4 and ending code 1 are 0.
  const uint8_t block[12] = {0xC0, 0x04, 0x05, 0x01, 0x30, 0x80, 0x01, 0, 0, 20, 0, 0};
  EXPECT_EQ(std::memcmp(info.bblock->b, block, 12), 0);
  wd_info* wd = find_wd_info(info.wd, 1);
  ASSERT_NE(wd, nullptr);
  // The code lists carry no count; 0xFF ends them, so the comparison takes in that byte as well.
  EXPECT_EQ(std::memcmp(wd->c_codes, "\x0A\x80\xFF", 3), 0);
  EXPECT_EQ(std::memcmp(wd->d_codes, "\x1E\x10\x09\x40\xFF", 5), 0);
  ASSERT_NE(wd->clues, nullptr);
  EXPECT_EQ(wd->clues->selector, 3);
  // The length covers the whole line: the letter E, the selector, six clue bytes and the two extra
  // bytes 41 42 make 10.
  EXPECT_EQ(wd->clues->line_length, 10);
  EXPECT_EQ(std::memcmp(wd->clues->bytes, "\x01\x02\x03\x04\x05\x06", 6), 0);
  EXPECT_STREQ(reinterpret_cast<char*>(wd->clues->rest), "AB");
  EXPECT_EQ(texts(wd->dm), std::vector<std::string>{"CAMIN"});
  // The meaning number is placed in bits 20 to 23 of the code: 0xC0000001 with number 1 becomes
  // 0xC0100001.
  EXPECT_EQ(wd->dm->meaning_code, 0xC0100001u);
  ASSERT_NE(info.ls, nullptr);
  ASSERT_EQ(info.ls->count, 3);
  EXPECT_EQ(info.ls->entries[1], 0xF00001u);
  EXPECT_EQ(info.ls->own_word, 2);  // the second word entry (c5 = 2)
  // The two word entries weigh 10 each and the command F00001 weighs 1. That command stands before
  // the own word at index 2, which also sets right_to_left.
  EXPECT_EQ(info.ls->weight, 10 + 1 + 10);
  EXPECT_EQ(info.ls->right_to_left, 1);
  ASSERT_NE(info.ls->m_chain, nullptr);
  EXPECT_STREQ(info.ls->m_chain->text, "NOTE2");  // each new text at the head
  EXPECT_STREQ(info.ls->m_chain->next->text, "NOTE1");
  // The literal is split because A and B are hex digits and would otherwise be read as part of the
  // escape. Comparing five bytes includes the closing zero.
  EXPECT_EQ(std::memcmp(info.ls->z_data, "\x05\x01" "AB", 5), 0);
}

TEST_F(DluLib, EndingCodesAndStripFlagsGoIntoTheBlock) {
  dic_rec* r = rec("INFO");
  // Compared with the unchanged INFO block, ending byte 0 replaces pos, byte 1 replaces pn2 and
  // byte 4 replaces class. Byte 3 is joined with gn, so 0x01 and 0x02 give 0x03. Byte 5 goes to
  // the end of the block. The third ending byte and the strip flag are both 0x40 and appear at
  // block bytes 5 and 7.
  const uint8_t endings[6] = {0x10, 0x22, 0x40, 0x02, 0x11, 0x05};
  std::memcpy(r->endings, endings, 6);
  r->strip = 0x40;
  dic_info info;
  ASSERT_EQ(ll_dic_info(r, &info), 0);
  const uint8_t block[12] = {0xC0, 0x10, 0x11, 0x03, 0x22, 0x40, 0x01, 0x40, 0, 20, 0, 0x05};
  EXPECT_EQ(std::memcmp(info.bblock->b, block, 12), 0);
}

TEST_F(DluLib, MeaningsInGlossaryOrderKeepingLineOrder) {
  dic_info info = info_of("ORDER");
  EXPECT_EQ(texts(info.wd->dm), (std::vector<std::string>{"O1", "O2", "G1", "G2"}));
  // The kind is taken in line order, not in sorted order: G1 stands third in the list, but its
  // line comes first in the record and supplies the 0x42.
  EXPECT_EQ(info.bblock->b[BB_KIND], 0x42);  // the first F line's code byte
  for (DM* n = info.wd->dm; n && n->next; n = n->next) EXPECT_EQ(n->next->prev, n);
}

// The digit letter B counts on from 9, so it means 11. In the code 0x42A30001 the digit A in bits
// 20 to 23 gives way to B, and the other bits stay.
TEST_F(DluLib, MeaningDigitLetterGivesNumberEleven) {
  DM* dm = info_of("DIGIT").wd->dm;
  EXPECT_EQ(dm->number, 11);
  EXPECT_EQ(dm->meaning_code, 0x42B30001u);
}

// The S lines name selector 1, glossary 0 and number 1, which fits A alone. B differs in glossary
// letter, C in selector and D in number, so each of them must stay without a set.
TEST_F(DluLib, SmcLineGivesItsSetOnlyToItsOwnMeaning) {
  DM* dm = info_of("SMC").wd->dm;
  EXPECT_EQ(texts(dm), (std::vector<std::string>{"A", "C", "D", "B"}));
  // The later line puts 0x10 at index 2 and 0x01 at index 5. The earlier one had 0x10 at index 1
  // and 0x0C at index 2; index 1 is 0 here, so the sets are replaced and not merged.
  const uint8_t second[10] = {0, 0, 0x10, 0, 0, 0x01, 0, 0, 0, 0};  // the later SMC line wins
  ASSERT_NE(dm->smc, nullptr);
  EXPECT_EQ(std::memcmp(dm->smc, second, 10), 0);
  for (DM* n = dm->next; n; n = n->next) EXPECT_EQ(n->smc, nullptr) << n->text;
}

TEST_F(DluLib, LsRecordsSortLinesByTheirPosition) {
  // With the switch on, the low digit of the selector picks the entry, so 0x12 goes to position 2.
  // With it off, the same record puts both meanings into one entry and position 2 does not exist.
  dic_info_ls_numbers = 1;
  dic_info info = info_of("LSNUM");
  ASSERT_NE(find_wd_info(info.wd, 2), nullptr);
  EXPECT_EQ(texts(find_wd_info(info.wd, 2)->dm), std::vector<std::string>{"P2"});
  EXPECT_EQ(texts(find_wd_info(info.wd, 1)->dm), std::vector<std::string>{"P1"});
  EXPECT_NE(find_wd_info(info.wd, 3)->c_codes, nullptr);
  dic_info_ls_numbers = 0;
  info = info_of("LSNUM");
  EXPECT_EQ(find_wd_info(info.wd, 2), nullptr);
  EXPECT_EQ(texts(info.wd->dm).size(), 2u);
}

// The header line has one byte after its letter. It becomes the top byte of the number, 0x010000,
// and the two missing bytes count as 0.
TEST_F(DluLib, ShortLinesReadAsZeroAndEveryRecordGetsACodeBlock) {
  dic_info info = info_of("SHORT");
  ASSERT_NE(info.hdr, nullptr);
  EXPECT_EQ(info.hdr->lsnum, 0x010000u);
  ASSERT_NE(info.bblock, nullptr);
  // Starts at 1 because byte 0 is the kind, which does not come from the B line.
  for (int i = 1; i < 12; ++i) EXPECT_EQ(info.bblock->b[i], 0) << i;
  EXPECT_EQ(info.wd->dm->text_len, 0);
  EXPECT_STREQ(info.wd->dm->text, "");
  EXPECT_EQ(info.wd->c_codes[0], 0xFF);
  ASSERT_NE(info.ls, nullptr);
  EXPECT_EQ(info.ls->count, 0);
  // Even with no codes the entries pointer is set, so a reader may hold it without a null check as
  // long as it respects the count of 0.
  EXPECT_NE(info.ls->entries, nullptr);
}

// Codes come in pairs. The C line has only one byte after its selector and yields an empty list,
// while the D line keeps 1E 10 and drops the 09.
TEST_F(DluLib, CodeLinesOfAnOddLengthLeaveOutTheLoneLastByte) {
  dic_info info = info_of("ODD");
  wd_info* wd = find_wd_info(info.wd, 1);
  ASSERT_NE(wd, nullptr);
  EXPECT_EQ(wd->c_codes[0], 0xFF);
  EXPECT_EQ(std::memcmp(wd->d_codes, "\x1E\x10\xFF", 3), 0);
}

// The line holds 256 codes, and an 8-bit count would turn that into 0. The two levels report it
// differently: 824 from dlu_format_rec becomes 102 in ll_dic_info.
TEST_F(DluLib, CodeLineOfMoreThan255EntriesIsRefused) {
  dic_info info;
  EXPECT_EQ(dlu_format_rec(FMT_DIC_INFO, rec("XBIG"), nullptr, nullptr, &info), 824);
  EXPECT_EQ(ll_dic_info(rec("XBIG"), &info), 102);
}

// c5 says which word entry is the own word, and own_word is that entry's index. In the row
// starting 0x800101, 0xFFFF00, 0xFA0000, the first two are passed over as marked and the third is
// a command, so the first word is at index 3.
TEST(LsCodeFinish, OwnWordWeightAndDirection) {
  struct Case {
    std::vector<uint32_t> entries;
    uint8_t c5, own, rtl;
    uint16_t weight;
  } cases[] = {
      {{0x000101, 0x000102}, 2, 1, 0, 20},
      {{0x000101, 0x000102}, 9, 0, 0, 20},            // never reached: the first word entry
      {{0xF00001, 0x000101}, 1, 1, 1, 11},            // a command before the own word
      {{0x7FFF00, 0xE00000, 0x000101}, 2, 2, 1, 28},  // a Z word entry counts as a word
      {{0x000101, 0xFE0100, 0x000102}, 1, 0, 0, 10},  // nothing after .OR weighs
      {{0x800101, 0xFFFF00, 0xFA0000, 0x000101}, 1, 3, 1, 9 + 9 + 5 + 10},
      {{0x800101, 0xFFFF00, 0x000101}, 1, 2, 0, 9 + 9 + 10},  // marked words keep the direction
      {{0x4E0000, 0x000101}, 1, 1, 1, 10},
      {{0xF00001}, 0, 0, 0, 1},
  };
  for (const Case& c : cases) {
    ls_code code{};
    // The finishing step takes a writable array, so each case works on its own copy, which must
    // live until the checks are done.
    std::vector<uint32_t> e = c.entries;
    code.entries = e.data();
    code.count = static_cast<uint8_t>(e.size());
    ls_code_finish(&code, c.c5);
    EXPECT_EQ(code.own_word, c.own) << e[0];
    EXPECT_EQ(code.weight, c.weight) << e[0];
    EXPECT_EQ(code.right_to_left, c.rtl) << e[0];
  }
}

}  // namespace

// ---- the look-up list and the readings ------------------------------------

#include "aa_builder.h"
#include "dictionary/dlu_word.h"
#include "lookup_set.h"

namespace {

// The rows fit one rule: the result is 1 when co is 255, when w and r share a bit, or when both
// are 0. For example 0x30 and 0x20 share 0x20, while 0x10 and 0x00 share nothing and are not both
// 0.
TEST(Readings, CaseCompatibility) {
  struct {
    uint8_t w, r, co;
    int expected;
  } cases[] = {
      {0x00, 0x10, 255, 1},  {0x10, 0x10, 0x00, 1}, {0x30, 0x20, 0x00, 1}, {0x20, 0x30, 0x10, 1},
      {0x00, 0x00, 0x20, 1}, {0x00, 0x10, 0x00, 0}, {0x10, 0x00, 0x00, 0}, {0x00, 0x10, 0x10, 0},
      {0x00, 0x00, 0x10, 1}, {0x10, 0x00, 0x10, 0}, {0x30, 0x00, 0x10, 0},
  };
  for (const auto& c : cases)
    EXPECT_EQ(caps_match(c.w, c.r, c.co), c.expected) << int(c.w) << " " << int(c.r) << " " << int(c.co);
}

// The rank is the byte rotated left by two bits. 0x01 gives 4, and 0x40 moves its bit round to the
// bottom and gives 1, so the two top bits weigh least.
TEST(Readings, RankOfControlByte6) {
  EXPECT_EQ(hm51_rank(0x00), 0);
  EXPECT_EQ(hm51_rank(0x01), 4);
  EXPECT_EQ(hm51_rank(0x10), 64);
  EXPECT_EQ(hm51_rank(0x40), 1);
  EXPECT_EQ(hm51_rank(0x0F), 60);
  EXPECT_EQ(hm51_rank(0xFF), 255);
}

// Makes a reading with just the two control bytes that the sorted insertion compares.
MDL* reading(uint8_t c4, uint8_t c6) {
  auto* m = static_cast<MDL*>(tmalloc(sizeof(MDL)));
  m->info.hdr = static_cast<dic_hdr*>(tmalloc(sizeof(dic_hdr)));
  m->info.hdr->c4 = c4;
  m->info.hdr->c6 = c6;
  return m;
}

// Walks a list from its head and collects one key per node, checking on the way that each back
// link names the node before. A broken prev link therefore fails here even when the order is
// right.
template <typename Node, typename Key>
std::vector<Key> keys(Node* head, Key (*key)(Node*)) {
  std::vector<Key> v;
  Node* prev = nullptr;
  for (Node* n = head; n; prev = n, n = n->next) {
    EXPECT_EQ(n->prev, prev);
    v.push_back(key(n));
  }
  return v;
}

TEST(Readings, SortedInsertionOfReadingsLsNodesAndMeanings) {
  kt::AaBuilder b;
  // Readings: ascending rank, equal ranks in insertion order.
  MDL *head = nullptr, *tail = nullptr;
  // The ranks are 12, 4, 8 and 5, so 0x41 comes second although it is the largest byte value.
  for (uint8_t c6 : {0x03, 0x01, 0x02, 0x41}) ll_insert_sorted(0, &head, &tail, reading(0, c6));
  // The plus sign turns the lambda into a plain function pointer. Without it the compiler could
  // not deduce the key type of keys().
  auto c6_of = +[](MDL* m) { return m->info.hdr->c6; };
  EXPECT_EQ(keys(head, c6_of), (std::vector<uint8_t>{0x01, 0x41, 0x02, 0x03}));
  EXPECT_EQ(tail->info.hdr->c6, 0x03);
  // A reading of the word's case never moves in front of one that is not.
  head = tail = nullptr;
  ll_insert_sorted(0x10, &head, &tail, reading(0x00, 0x02));
  ll_insert_sorted(0x10, &head, &tail, reading(0x10, 0x01));
  // This reading has rank 4 and the head has 8, yet it stays last. It stops behind the reading of
  // equal rank that is already at the tail, and does not pass it to reach the head.
  ll_insert_sorted(0x10, &head, &tail, reading(0x00, 0x01));
  EXPECT_EQ(keys(head, c6_of), (std::vector<uint8_t>{0x02, 0x01, 0x01}));
  EXPECT_EQ(head->next->info.hdr->c4, 0x10);
  MDL* middle = head->next;
  // Removes a middle node, then the tail, then the only node left, so each way of mending the head
  // and tail pointers is used. The last removal must leave both null.
  dlist_unlink(&head, &tail, middle);
  EXPECT_EQ(keys(head, c6_of), (std::vector<uint8_t>{0x02, 0x01}));
  dlist_unlink(&head, &tail, tail);
  dlist_unlink(&head, &tail, head);
  EXPECT_EQ(head, nullptr);
  EXPECT_EQ(tail, nullptr);

  // LS nodes: larger weight first, then ascending first entry, new after equal.
  auto ls = [](uint16_t weight, uint32_t first) {
    auto* n = static_cast<ls_node*>(tmalloc(sizeof(ls_node)));
    n->info.ls = static_cast<ls_code*>(tmalloc(sizeof(ls_code)));
    n->info.ls->weight = weight;
    n->info.ls->count = 1;
    n->info.ls->entries = static_cast<uint32_t*>(tmalloc(sizeof(uint32_t)));
    n->info.ls->entries[0] = first;
    return n;
  };
  ls_node *lh = nullptr, *lt = nullptr;
  // The first and fourth nodes have equal weight and first entry, so the order is checked by
  // pointer; by value their order could not be told.
  ls_node* nodes[] = {ls(10, 5), ls(20, 9), ls(10, 3), ls(10, 5), ls(20, 1)};
  for (ls_node* n : nodes) ll_insert_sorted(&lh, &lt, n);
  std::vector<ls_node*> order;
  for (ls_node* n = lh; n; n = n->next) order.push_back(n);
  EXPECT_EQ(order, (std::vector<ls_node*>{nodes[4], nodes[1], nodes[2], nodes[0], nodes[3]}));

  // Meanings: ascending glossary letter, new after equal letters.
  auto dm = [](char g, const char* text) {
    auto* n = static_cast<DM*>(tmalloc(sizeof(DM)));
    n->glossary = static_cast<uint8_t>(g);
    n->text = const_cast<char*>(text);
    return n;
  };
  DM *dh = nullptr, *dt = nullptr;
  for (DM* n : {dm('G', "G1"), dm('0', "01"), dm('G', "G2"), dm('A', "A1")}) ll_insert_sorted(&dh, &dt, n);
  auto text_of = +[](DM* n) { return std::string(n->text); };
  EXPECT_EQ(keys(dh, text_of), (std::vector<std::string>{"01", "A1", "G1", "G2"}));
}

// Records for the reading choice. hm= is the homograph code, c4 & 0x30 the
// case class, c6 the rank.
std::string record(int ls, const char* control, const char* pos, const char* text, int hm = 0,
                   const char* sel = "0x01") {
  // Writes one record with its header, B and F lines. The control text goes in as given, so an
  // empty one leaves c4 and c6 out, and each ls number is different so that a reading can be
  // traced to its record.
  return "record\n  - ls=" + std::to_string(ls) + " " + control + "\n  B pos=" + pos + " hm=" + std::to_string(hm) +
         "\n  F sel=" + sel + " gloss=0 num=1 text=\"" + text + "\"\n";
}

// BILL mixes a plain and a capitalised record, BROWN has only capitalised ones, LIVES has no
// homograph code and READ uses code 51. SET has one record of another homograph code, and MAN has
// two records that lead to one LS key.
const std::string kReadings =
    "entry \"BILL\"\n" + record(1, "c6=0x02", "0x10", "CUENTA", 20) + record(2, "c4=0x10 c6=0x01", "0x10", "GUILLERMO", 20) +
    "entry \"BROWN\"\n" + record(3, "c4=0x10 c6=0x01", "0x10", "BROWN", 20) + record(4, "c4=0x10 c6=0x02", "0x20", "MORENO", 20) +
    "entry \"LIVES\"\n" + record(5, "", "0x04", "VIV") + record(6, "", "0x10", "VIDAS") +
    "entry \"READ\"\n" + record(7, "c6=0x03", "0x04", "LE", 51) + record(8, "c6=0x01", "0x38", "LEIDO", 51) +
    "entry \"SET\"\n" + record(9, "c6=0x03", "0x04", "PON", 20) + record(10, "c6=0x01", "0x10", "CONJUNTO", 20) +
    record(11, "c6=0x02", "0x20", "FIJO", 20) + record(12, "c6=0x02", "0x38", "PUESTO", 21) +
    "entry \"MAN\"\n" + record(13, "", "0x10", "HOMBRE", 20) + record(14, "", "0x04", "TRIPUL", 20) +
    "entry \"IN\"\n" + record(15, "", "0x50", "EN");
const std::string kReadingLs = "entry \"MAN\\x7F\\x7F\"\n  - ls=0x000100 c4=0x20 c5=0x02 c6=0x0C\n  X code=000013,000011\n"
                               "  F sel=0x01 gloss=0 num=1 text=\"$$$\"\n  F sel=0x02 gloss=0 num=1 text=\"ANCIANO\"\n";
const std::string kReadingIdioms = "entry \"$IIN ORDER TO\"\n  - ls=0x000200\n  B pos=0x50\n"
                                   "  F sel=0x01 gloss=0 num=1 text=\"PARA\"\n";

// The dictionaries are built once and shared by the tests; the words and readings are made anew in
// each test.
class ReadingChoice : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    set = new kt::LookupSet("readings", {.stem = kReadings, .ls = kReadingLs, .idiom = kReadingIdioms});
    ASSERT_TRUE(set->ok()) << set->error();
  }
  static void TearDownTestSuite() { delete set; }
  void SetUp() override {
    kt::AaBuilder b;
    ll_free_reset();
    // Some look-ups take no set argument, such as ll_csd_word_lookup, and depend on this global.
    dictionary_set = set->set();
  }
  // Makes a look-up word in the store. Codes and the second word are empty strings rather than
  // null.
  static llin_word* word(const char* text, uint8_t flags = 0) {
    auto* w = static_cast<llin_word*>(tmalloc(sizeof(llin_word)));
    w->word = tmalloc_strdup(text);
    w->flags = flags;
    w->codes = tmalloc_strdup("");
    w->word2 = tmalloc_strdup("");
    return w;
  }
  // The first meaning text of each reading of the word.
  static std::vector<std::string> meanings(llin_word* w) {
    // Cuts the word off from any chain, so that the result holds the readings of this word alone.
    // A reading without a meaning gives a dash and so still counts.
    w->next = nullptr;
    std::vector<std::string> v;
    for (MDL* m = ll_lookup_list(w, set->set(), nullptr, 0); m; m = m->next) {
      wd_info* wd = find_wd_info(m->info.wd, 1);
      v.push_back(wd && wd->dm ? wd->dm->text : "-");
    }
    return v;
  }
  static kt::LookupSet* set;
};
kt::LookupSet* ReadingChoice::set = nullptr;

TEST_F(ReadingChoice, ReadingsAreChosenRankedAndDropped) {
  struct {
    const char* text;
    uint8_t flags;
    std::vector<std::string> expected;
  } cases[] = {
      // Homograph readings, ranked; the one of another homograph code dropped.
      {"SET", 0, {"CONJUNTO", "FIJO", "PON"}},
      // A capitalised word keeps both classes, its own case never first.
      {"BILL", 0x10, {"CUENTA", "GUILLERMO"}},
      // A lower-case word drops the reading with a case class ...
      {"BILL", 0, {"CUENTA"}},
      // ... unless every record has one: then the first stem length counts.
      {"BROWN", 0, {"BROWN", "MORENO"}},
      // Without a homograph code only the first reading stays.
      {"LIVES", 0, {"VIV"}},
      // Readings for homograph routine 51 are all kept.
      {"READ", 0, {"LEIDO", "LE"}},
      // A word the dictionaries lack gets the classifier's reading.
      {"ZORBLE", 0, {"ZORBLE"}},
  };
  // For SET the control bytes 1, 2 and 3 rank as 4, 8 and 12, which gives the expected order, and
  // PUESTO with code 21 is dropped. For the capitalised BILL, GUILLERMO has the lower rank but
  // stays behind CUENTA because its case is the word's own.
  for (const auto& c : cases) EXPECT_EQ(meanings(word(c.text, c.flags)), c.expected) << c.text << " " << int(c.flags);
}

// LIVES has two records, so both outcomes appear in one trace: the first is added and the second,
// with no homograph code to keep it, is freed.
TEST_F(ReadingChoice, TheChoiceIsTraced) {
  kt::TraceFile trace;
  meanings(word("LIVES"));
  EXPECT_TRUE(trace.has("hn=0, caps_match = 1\n")) << trace.text();
  EXPECT_TRUE(trace.has("hm=0 ho=0 cm=0 co=0 pll=5 all_h51=0\nadding\n")) << trace.text();
  EXPECT_TRUE(trace.has("HM51 0 0 0 0 0 1\nfreeing\n")) << trace.text();
}

TEST_F(ReadingChoice, ReadingsWithOneLsKeyShareOneLsList) {
  llin_word* man = word("MAN");
  MDL* m = ll_lookup_list(man, set->set(), nullptr, 0);
  ASSERT_NE(m, nullptr);
  ASSERT_NE(m->next, nullptr);
  EXPECT_EQ(std::string(m->info.hdr->ls_key), "MAN\x7F\x7F");
  EXPECT_STREQ(m->info.hdr->stem, "MAN");
  ls_node* rule = m->ls;
  ASSERT_NE(rule, nullptr);
  EXPECT_EQ(rule->next_ls, nullptr);
  // The first reading owns the list and the second only borrows it. The flag must be right,
  // because releasing both as owners would free the same nodes twice.
  EXPECT_EQ(m->ls_shared, 0);
  EXPECT_EQ(m->next->ls, rule);
  EXPECT_EQ(m->next->ls_shared, 1);
  // The rule's meanings go to the entries of their pattern positions.
  wd_info* second = find_wd_info(rule->info.wd, 2);
  ASSERT_NE(second, nullptr);
  EXPECT_STREQ(second->dm->text, "ANCIANO");
  EXPECT_EQ(rule->info.ls->count, 2);
  // Sorting ANCIANO into position 2 needs the numbering switch on while the LS record is read. It
  // must be off again afterwards, or stem records read later would be sorted by selector too.
  EXPECT_EQ(dic_info_ls_numbers, 0);
  // Releasing the sharing reading leaves the list to its owner.
  ll_out_free_one(m->next);
  EXPECT_EQ(m->ls, rule);
  ASSERT_NE(rule->info.ls, nullptr);
  // The records went back to the free list.
  EXPECT_NE(ll_free_list, nullptr);
}

// SET has three readings and the other two words one each, which gives the word numbers 1, 1, 1,
// 2, 3 in one linked chain.
TEST_F(ReadingChoice, TheSentenceChainKeepsWordOrderAndCopiesTheWords) {
  llin_word* a = word("SET");
  llin_word* b = word("ZORBLE", 0x10);
  llin_word* c = word("IN");
  a->number = 1, b->number = 2, c->number = 3;
  a->next = b, b->next = c;
  MDL* chain = ll_lookup_list(a, set->set(), nullptr, 0);
  std::vector<uint32_t> numbers;
  MDL* prev = nullptr;
  for (MDL* m = chain; m; prev = m, m = m->next) {
    EXPECT_EQ(m->prev, prev);
    numbers.push_back(m->word.number);
  }
  EXPECT_EQ(numbers, (std::vector<uint32_t>{1, 1, 1, 2, 3}));
  // Three steps pass the readings of SET. The reading holds its own copy of the text, so the
  // pointers must differ while the strings are equal.
  MDL* z = chain->next->next->next;
  EXPECT_STREQ(z->word.word, "ZORBLE");
  EXPECT_NE(z->word.word, b->word);
  EXPECT_EQ(z->word.flags, 0x10);
  EXPECT_EQ(ll_lookup_list(nullptr, set->set(), nullptr, 0), nullptr);
}

TEST_F(ReadingChoice, TheFirstWordOfAnIdiomTakesTheIdiomsMeanings) {
  dic_rec* chain = nullptr;
  int found = 0;
  ASSERT_EQ(drec_find("$IIN ORDER TO", set->idiom(), 0, 0, &chain, &found), 0);
  ASSERT_TRUE(found);
  auto* entry = static_cast<idr_entry*>(tmalloc(sizeof(idr_entry)));
  // The entry takes over the record's line data as it is, so the look-up can read the idiom's
  // meanings from it without another search.
  entry->line_bytes = chain->line_bytes;
  std::memcpy(entry->lines, chain->lines, sizeof entry->lines);
  llin_word* in = word("IN");
  in->idiom_position = 1;
  in->idiom_entry = entry;
  MDL* m = ll_lookup_list(in, set->set(), nullptr, 0);
  ASSERT_NE(m, nullptr);
  // Header and stem still come from the word's own record, number 15, while its meaning EN is
  // replaced by the idiom's PARA and not kept beside it.
  EXPECT_EQ(m->info.hdr->lsnum, 15u);  // the word's own header
  EXPECT_STREQ(m->info.hdr->stem, "IN");
  wd_info* wd = find_wd_info(m->info.wd, 1);
  ASSERT_NE(wd, nullptr);
  ASSERT_NE(wd->dm, nullptr);
  EXPECT_STREQ(wd->dm->text, "PARA");
  EXPECT_EQ(wd->dm->next, nullptr);
}

TEST_F(ReadingChoice, FoundAndNotFoundAreTracedToTheStream) {
  std::string path = kt::make_temp_dir("lltrace") + "/trace.txt";
  FILE* f = std::fopen(path.c_str(), "w");
  llin_word* a = word("IN");
  a->next = word("ZORBLE");
  ll_lookup_list(a, set->set(), f, 1);
  // The last argument turns the trace off. This call has the stream too but must add nothing to
  // the file.
  ll_lookup_list(word("IN"), set->set(), f, 0);
  std::fclose(f);
  EXPECT_EQ(kt::read_file(path), "IN : found\n     ZORBLE : not found\n\n");
}

TEST_F(ReadingChoice, AReadingWithoutRoomInTheStoreGivesError103) {
  llin_word* man = word("MAN");
  dic_rec* chain = nullptr;
  int found = 0;
  // The record is fetched while there is still room, so that the failure below comes from making
  // the reading and not from the search.
  ASSERT_EQ(drec_find("MAN", &set->set()->slot[SLOT_STEM], 1, 1, &chain, &found), 0);
  ASSERT_NE(chain, nullptr);
  kt::TraceFile trace;
  // Large blocks use up most of the store quickly, but could leave almost 4096 bytes, enough for a
  // reading. The loop with 8 bytes then takes what remains.
  while (tmalloc(4096)) {
  }
  while (tmalloc(8)) {
  }
  MDL* m = nullptr;
  EXPECT_EQ(ll_out_rec(chain, man, &m), LL_MDL_ERROR);
  EXPECT_EQ(m, nullptr);
  EXPECT_TRUE(trace.has("making dlu output rec (103)")) << trace.text();
  // Empties the store again, since the loops have left no room in it.
  tmalloc_reset();
}

// Returns 1 and writes the LS key of the word into the buffer. A word that the dictionaries lack
// gives 0, although the sentence look-up still makes a reading for it.
TEST_F(ReadingChoice, CustomerExpressionsResolveThroughTheLookUp) {
  char key[DREC_LSKEY_SIZE] = {};
  EXPECT_EQ(ll_csd_word_lookup("MAN", key, sizeof key), 1);
  EXPECT_EQ(std::string(key), "MAN\x7F\x7F");
  EXPECT_EQ(ll_csd_word_lookup("ZORBLE", key, sizeof key), 0);
}

}  // namespace
