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

std::string big_x_line() {
  std::string hex = "58";
  for (int i = 0; i < 256; ++i) hex += "000001";
  return hex;
}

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
    dic_info_ls_numbers = 0;
    ASSERT_EQ(kt::load_dictionary(b->path("d"), d), 0);
  }
  void TearDown() override {
    kt::release_dictionary(d);
    tmalloc_release();
    dic_info_ls_numbers = 0;
  }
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
  EXPECT_EQ(dlu_format_rec(FMT_TRACE, rec("TRACE"), nullptr, nullptr, nullptr), 0);
  debug_file_close();
  EXPECT_EQ(kt::read_file(path),
            "(TRACE = stem)\r\n     (TRACE\x7F! =  key)\r\n     "
            "-  00 01 02 @  03 !  \r\n     M  H  I  \r\n     ");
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
    uint8_t out = 0xEE;
    EXPECT_EQ(dlu_format_rec(c.mode, rec(c.key), nullptr, &out, nullptr), 0);
    EXPECT_EQ(out, c.value) << c.key << " mode " << c.mode;
  }
  EXPECT_EQ(dic_rec_stem_match(rec("BYTES"), 0x22), 1);
  EXPECT_EQ(dic_rec_stem_match(rec("BYTES"), 0x21), 0);
}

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
  EXPECT_EQ(std::memcmp(wd->c_codes, "\x0A\x80\xFF", 3), 0);
  EXPECT_EQ(std::memcmp(wd->d_codes, "\x1E\x10\x09\x40\xFF", 5), 0);
  ASSERT_NE(wd->clues, nullptr);
  EXPECT_EQ(wd->clues->selector, 3);
  EXPECT_EQ(wd->clues->line_length, 10);
  EXPECT_EQ(std::memcmp(wd->clues->bytes, "\x01\x02\x03\x04\x05\x06", 6), 0);
  EXPECT_STREQ(reinterpret_cast<char*>(wd->clues->rest), "AB");
  EXPECT_EQ(texts(wd->dm), std::vector<std::string>{"CAMIN"});
  EXPECT_EQ(wd->dm->meaning_code, 0xC0100001u);
  ASSERT_NE(info.ls, nullptr);
  ASSERT_EQ(info.ls->count, 3);
  EXPECT_EQ(info.ls->entries[1], 0xF00001u);
  EXPECT_EQ(info.ls->own_word, 2);  // the second word entry (c5 = 2)
  EXPECT_EQ(info.ls->weight, 10 + 1 + 10);
  EXPECT_EQ(info.ls->right_to_left, 1);
  ASSERT_NE(info.ls->m_chain, nullptr);
  EXPECT_STREQ(info.ls->m_chain->text, "NOTE2");  // each new text at the head
  EXPECT_STREQ(info.ls->m_chain->next->text, "NOTE1");
  EXPECT_EQ(std::memcmp(info.ls->z_data, "\x05\x01" "AB", 5), 0);
}

TEST_F(DluLib, EndingCodesAndStripFlagsGoIntoTheBlock) {
  dic_rec* r = rec("INFO");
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
  EXPECT_EQ(info.bblock->b[BB_KIND], 0x42);  // the first F line's code byte
  for (DM* n = info.wd->dm; n && n->next; n = n->next) EXPECT_EQ(n->next->prev, n);
}

TEST_F(DluLib, MeaningDigitLetterGivesNumberEleven) {
  DM* dm = info_of("DIGIT").wd->dm;
  EXPECT_EQ(dm->number, 11);
  EXPECT_EQ(dm->meaning_code, 0x42B30001u);
}

TEST_F(DluLib, SmcLineGivesItsSetOnlyToItsOwnMeaning) {
  DM* dm = info_of("SMC").wd->dm;
  EXPECT_EQ(texts(dm), (std::vector<std::string>{"A", "C", "D", "B"}));
  const uint8_t second[10] = {0, 0, 0x10, 0, 0, 0x01, 0, 0, 0, 0};  // the later SMC line wins
  ASSERT_NE(dm->smc, nullptr);
  EXPECT_EQ(std::memcmp(dm->smc, second, 10), 0);
  for (DM* n = dm->next; n; n = n->next) EXPECT_EQ(n->smc, nullptr) << n->text;
}

TEST_F(DluLib, LsRecordsSortLinesByTheirPosition) {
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

TEST_F(DluLib, ShortLinesReadAsZeroAndEveryRecordGetsACodeBlock) {
  dic_info info = info_of("SHORT");
  ASSERT_NE(info.hdr, nullptr);
  EXPECT_EQ(info.hdr->lsnum, 0x010000u);
  ASSERT_NE(info.bblock, nullptr);
  for (int i = 1; i < 12; ++i) EXPECT_EQ(info.bblock->b[i], 0) << i;
  EXPECT_EQ(info.wd->dm->text_len, 0);
  EXPECT_STREQ(info.wd->dm->text, "");
  EXPECT_EQ(info.wd->c_codes[0], 0xFF);
  ASSERT_NE(info.ls, nullptr);
  EXPECT_EQ(info.ls->count, 0);
  EXPECT_NE(info.ls->entries, nullptr);
}

TEST_F(DluLib, CodeLineOfMoreThan255EntriesIsRefused) {
  dic_info info;
  EXPECT_EQ(dlu_format_rec(FMT_DIC_INFO, rec("XBIG"), nullptr, nullptr, &info), 824);
  EXPECT_EQ(ll_dic_info(rec("XBIG"), &info), 102);
}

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
