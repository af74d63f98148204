// The compressed snapshots: the packed bytes and category gaps of a word
// entry, a record too long for its length fields left out, and the ".mes"
// file of a two-sentence run read back record by record (its work file the
// run's own).
#include "run/hex_mush.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "aa_builder.h"
#include "child_process.h"
#include "dict_builder.h"
#include "interface/attach.h"
#include "kelmora.h"
#include "run/lzss.h"
#include "test_paths.h"
#include "text_streams.h"
#include "tmalloc.h"

namespace fs = std::filesystem;

namespace {

using Bytes = std::vector<uint8_t>;

class HexMushTest : public ::testing::Test {
 protected:
  void SetUp() override { kelmora_attach(); }
  void TearDown() override { kelmora_attach(); }
};

Bytes packed_bytes(unsigned w) {
  Bytes out;
  EXPECT_TRUE(mush_pack_bytes(w, out));
  return out;
}

Bytes packed_categories(unsigned w) {
  Bytes out;
  EXPECT_TRUE(mush_pack_categories(w, out));
  return out;
}

TEST_F(HexMushTest, RecordBytesPackAsFrequentPositionsThenPairs) {
  kt::AaBuilder b;
  EXPECT_EQ(packed_bytes(9), (Bytes{3, 0, 0}));
  A(9)[B0] = 9;     // frequent position 0: the top bit
  A(9)[B140] = 0xF1;  // frequent position 15: the low bit
  A(9)[B53] = 0x80;   // frequent position 6
  A(9)[B2] = 0x24;    // others: pairs in byte order
  A(9)[B191] = 7;
  A(9)[B45] = 1;
  EXPECT_EQ(packed_bytes(9), (Bytes{12, 0x82, 0x01, 9, 0x80, 0xF1, 2, 0x24, 45, 1, 191, 7}));
  for (unsigned n = 0; n < 192; ++n) A(9)[n] = 0xEE;  // 1 + 2 + 16 + 2 * 176 bytes
  Bytes out{0xAA};
  EXPECT_FALSE(mush_pack_bytes(9, out));
  EXPECT_EQ(out, Bytes{0xAA});
}

TEST_F(HexMushTest, CategoryBitsPackAsGaps) {
  kt::AaBuilder b;
  struct Case {
    std::vector<unsigned> bits;
    bool mark;  // B148 0x80
    Bytes packed;
  } cases[] = {
      {{0}, true, {2, 0}},
      {{559}, true, {4, 255, 255, 49}},
      {{3, 10, 265}, true, {5, 3, 7, 255, 0}},
      {{1, 2}, false, {1}},
  };
  EXPECT_EQ(packed_categories(4), Bytes{1});  // no bitmap
  for (const Case& c : cases) {
    A(4).B226 = static_cast<uint8_t*>(tmalloc(CAT_BYTES));
    for (unsigned p : c.bits) A(4).B226[p / 8] |= static_cast<uint8_t>(1u << (p % 8));
    A(4)[B148] = c.mark ? B148_CAT : 0;
    EXPECT_EQ(packed_categories(4), c.packed) << c.bits[0];
  }
  for (unsigned i = 0; i < CAT_BYTES; ++i) A(4).B226[i] = 0xFF;  // 560 gaps do not fit
  A(4)[B148] = B148_CAT;
  Bytes out;
  EXPECT_FALSE(mush_pack_categories(4, out));
  EXPECT_TRUE(out.empty());
}

TEST_F(HexMushTest, RecordThatDoesNotFitIsLeftOutAndTraced) {
  kt::AaBuilder b;
  b.word("MANY", 0x10);
  b.finish();
  A(1).B226 = static_cast<uint8_t*>(tmalloc(CAT_BYTES));
  for (unsigned i = 0; i < CAT_BYTES; ++i) A(1).B226[i] = 0xFF;
  A(1)[B148] = B148_CAT;
  kt::TraceFile trace;
  std::FILE* f = std::tmpfile();
  mush_sentence s{EOS + 1u, 1, 0, "Many.", "Muchos."};
  EXPECT_FALSE(mush_write_rec(f, s));
  EXPECT_EQ(std::ftell(f), 0);
  EXPECT_TRUE(trace.has("word 01 MANY does not fit")) << trace.text();
  A(1)[B148] = 0;
  EXPECT_TRUE(mush_write_rec(f, s));
  EXPECT_GT(std::ftell(f), 0);
  std::fclose(f);
}

// The records of an expanded ".mes" file.
struct Record {
  size_t length;
  unsigned test_number;
  uint32_t offset;
  std::string source, target;
  std::vector<std::string> words;
  size_t block_length, entry_total;
};

uint32_t le(const Bytes& d, size_t at, int n) {
  uint32_t v = 0;
  for (int i = n - 1; i >= 0; --i) v = (v << 8) | d[at + i];
  return v;
}

std::string text_at(const Bytes& d, size_t& at) {
  std::string s;
  while (at < d.size() && d[at]) s += static_cast<char>(d[at++]);
  ++at;
  return s;
}

std::vector<Record> records_of(const Bytes& d) {
  std::vector<Record> records;
  for (size_t at = 0; at + 2 <= d.size();) {
    Record r;
    r.length = le(d, at, 2);
    if (r.length < 8 || at + r.length > d.size()) break;
    size_t end = at + r.length;
    r.test_number = le(d, at + 2, 2);
    r.offset = le(d, at + 4, 4);
    size_t p = at + 8;
    r.source = text_at(d, p);
    r.target = text_at(d, p);
    r.block_length = (size_t{d[p]} << 8) | d[p + 1];
    r.entry_total = 2;
    for (size_t e = p + 2; e < end;) {
      size_t n = (size_t{d[e]} << 8) | d[e + 1];
      if (n < 2) break;
      size_t t = e + 2;
      r.words.push_back(text_at(d, t));
      r.entry_total += n;
      e += n;
    }
    records.push_back(r);
    at = end;
  }
  return records;
}

// The records go into a work file of the run's own: a file of the user's
// named like a work file beside the snapshot is left alone.
TEST_F(HexMushTest, TwoSentenceRunWritesTwoRecordsIntoTheCompressedFile) {
  std::string dir = kt::make_temp_dir("mes");
  kt::write_file(dir + "/doc.txt", "The man sees the house. The house is big.\n");
  kt::write_file(dir + "/doc.mes.lz", "mine\n");
  std::string report = kt::in_child([&] {
    kt::Checks k;
    kt::LoadedLibrary lib{kt::library_path()};
    KT_EXPORT(lib, SetDictionaryPath)(kt::sample_dict_dir().c_str());
    KT_EXPORT(lib, SetDebugOptions)(0x40);
    k.equal(KT_EXPORT(lib, TranslateFile)((dir + "/doc.txt").c_str(), ""), 1, "result");
    return k.failures;
  });
  ASSERT_EQ(report, "");
  EXPECT_EQ(kt::read_file(dir + "/doc.mes.lz"), "mine\n");
  size_t files = 0;
  for ([[maybe_unused]] const auto& e : fs::directory_iterator(dir)) ++files;
  EXPECT_EQ(files, 4u);  // doc.txt, doc.out, doc.mes and the user's file
  BitFile* in = OpenInputBitFile((dir + "/doc.mes").c_str(), "rb");
  ASSERT_NE(in, nullptr);
  std::FILE* out = std::tmpfile();
  lzss_expand(in, out);
  CloseInputBitFile(in);
  std::string expanded = kt::contents_of(out);
  std::fclose(out);
  Bytes data(expanded.begin(), expanded.end());

  std::vector<Record> records = records_of(data);
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(records[0].length + records[1].length, data.size());
  EXPECT_EQ(records[0].test_number, 1u);
  EXPECT_EQ(records[1].test_number, 2u);
  EXPECT_GT(records[1].offset, records[0].offset);
  EXPECT_EQ(records[0].source, "C$THE MAN SEES THE HOUSE .");  // the intermediate line without "$$&TEST"
  EXPECT_FALSE(records[0].target.empty());
  EXPECT_EQ(records[0].words, (std::vector<std::string>{"", "THE", "MAN", "SEES", "THE", "HOUSE", "."}));
  EXPECT_EQ(records[1].words, (std::vector<std::string>{"", "THE", "HOUSE", "IS", "BIG", "."}));
  for (const Record& r : records) EXPECT_EQ(r.block_length, r.entry_total);
}

}  // namespace
