// Decompression: packed text, plain stem records, the fixed 'F' lines of
// the flag byte, a bad 'A' line, tables that break their limits, and
// damaged compressed records that must stay inside their buffers.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "dict_builder.h"
#include "dictionary/get_drec.h"
#include "dictionary/tcomp1.h"
#include "test_paths.h"

namespace {

using Bytes = std::vector<uint8_t>;

TEST(UnpackText, PackedCodesGiveTheirLetters) {
  struct Case {
    Bytes in;
    const char* text;
    int used;
  } cases[] = {
      {{0x63, 0xD1, 0x00}, "TIME", 3},
      {{0x63, 0xD1, 0xF2, 0x10}, "TIME!", 4},
      {{0x0F}, "", 1},
      {{0x12, 0x34, 0x56, 0x78, 0x9A, 0xBC, 0xDE, 0x00}, "EAIROTNCSLUDMP", 8},
  };
  for (const Case& c : cases) {
    char out[32];
    int used = 0;
    EXPECT_EQ(unpack_text(c.in.data(), static_cast<int>(c.in.size()), out, sizeof out, &used),
              static_cast<int>(std::strlen(c.text)));
    EXPECT_STREQ(out, c.text);
    EXPECT_EQ(used, c.used);
  }
}

TEST(UnpackText, CutInputOrFullBufferFails) {
  const uint8_t in[] = {0x63, 0xD1, 0x00};
  char out[8];
  int used = 0;
  EXPECT_EQ(unpack_text(in, 2, out, sizeof out, &used), -1);
  EXPECT_EQ(unpack_text(in, 3, out, 4, &used), -1);  // TIME and its NUL need 5
  EXPECT_EQ(unpack_text(in, 3, out, 5, &used), 4);
}

// A compressed stem dictionary and the stored (still compressed) data of its keys.
class Compressed : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string src;
    // Three meanings each, shared prefixes, so that the table lists them.
    for (const char* w : {"CAT", "DOG", "EEL"}) {
      src += std::string("entry \"") + w + "\"\n  - ls=0x000001 c6=0x01\n  B pos=0x10 class=0x10 gn=0x21\n";
      for (const char* m : {"ANIMAL", "PET", "TIME"})
        src += std::string("  F sel=0x01 gloss=0 num=1 code=0x42000001 text=\"") + m + "\"\n";
    }
    // Its LS number's high byte (0xF0) does not fit the compressed form.
    src += "entry \"ZED\"\n  - ls=0xF00001\n  B pos=0x10 class=0x10\n";
    ASSERT_TRUE(b.build("st", src, "--compress")) << b.output();
    ASSERT_TRUE(b.build("plain", src)) << b.output();
    ASSERT_EQ(kt::load_dictionary(b.path("st"), st), 0);
    ASSERT_EQ(kt::load_dictionary(b.path("plain"), plain, false), 0);
  }
  void TearDown() override {
    kt::release_dictionary(st);
    kt::release_dictionary(plain);
  }
  static Bytes stored(const dict_desc& d, const char* key) {
    int i = drec_search(key, 0, static_cast<int>(d.num_recs) - 1, d.keys);
    int len = 0;
    const uint8_t* data = drec_data(&d, static_cast<uint32_t>(i), &len);
    return Bytes(data, data + len);
  }
  Bytes expand(const Bytes& in, int cap, int* rc) {
    Bytes out(static_cast<size_t>(cap));
    int n = 0;
    *rc = tdecompress(st.table, in.data(), static_cast<int>(in.size()), out.data(), cap, &n);
    out.resize(static_cast<size_t>(n));
    return out;
  }
  kt::DictBuilder b{"tcomp"};
  dict_desc st{}, plain{};
};

TEST_F(Compressed, PlainStemRecordComesOutByteForByte) {
  Bytes z = stored(st, "ZED");
  ASSERT_LT(z[1], 16);
  int rc = -1;
  EXPECT_EQ(expand(z, 1400, &rc), z);
  EXPECT_EQ(rc, TDEC_OK);
}

TEST_F(Compressed, FlagWithThreeFLinesGivesThemAfterTheFixedLines) {
  Bytes c = stored(st, "CAT");
  EXPECT_EQ(c[0], 0x0E);
  EXPECT_LT(c.size(), stored(plain, "CAT").size());
  int rc = -1;
  Bytes lines = expand(c, 1400, &rc);
  EXPECT_EQ(rc, TDEC_OK);
  EXPECT_EQ(lines, stored(plain, "CAT"));
  int pos = 0, n = 0, fs = 0;
  std::string letters;
  while (pos + 2 <= static_cast<int>(lines.size())) {
    n = lines[static_cast<size_t>(pos)] | lines[static_cast<size_t>(pos) + 1] << 8;
    letters += static_cast<char>(lines[static_cast<size_t>(pos) + 2]);
    fs += lines[static_cast<size_t>(pos) + 2] == 'F';
    pos += 2 + n;
  }
  EXPECT_EQ(letters, "-BFFF");
  EXPECT_EQ(fs, 3);
}

TEST_F(Compressed, BadALineIsReportedAndTheRestExpanded) {
  Bytes c = stored(st, "CAT");
  c[0] |= TCF_A;  // an 'A' line is announced, but no literal follows
  kt::HostMessages log;
  int rc = -1;
  Bytes lines = expand(c, 1400, &rc);
  EXPECT_EQ(rc, TDEC_BAD_A_LINE);
  EXPECT_TRUE(log.contains("Bad A-line!\n"));
  EXPECT_TRUE(log.contains("8e "));  // the record in hex
  EXPECT_EQ(lines, stored(plain, "CAT"));
}

TEST_F(Compressed, DamagedRecordsStayInsideTheirBuffers) {
  Bytes c = stored(st, "CAT");
  int rc = -1;
  // Every cut of the record, and too small an output, is refused.
  for (size_t cut = 2; cut < c.size(); ++cut) {
    Bytes part(c.begin(), c.begin() + static_cast<long>(cut));
    expand(part, 1400, &rc);
    EXPECT_EQ(rc, TDEC_MALFORMED) << cut;
  }
  expand(c, 20, &rc);
  EXPECT_EQ(rc, TDEC_MALFORMED);
  // An index past its list.
  Bytes bad = c;
  bad[5] = 200;  // the 'B' line's index
  Bytes lines = expand(bad, 1400, &rc);
  EXPECT_EQ(rc, TDEC_MALFORMED);
  EXPECT_EQ(lines.size(), 9u);  // the control line written before the fault
}

// A ".tab" file written line by line: [length][ignored][bytes].
std::string table_file(char letter, int lines) {
  std::string t;
  for (int i = 0; i < lines; ++i) t += std::string("\x02\x00", 2) + letter + static_cast<char>(i);
  return t;
}

TEST(TableLoad, LimitsAndFlag) {
  kt::DictBuilder b("tab");
  struct Case {
    std::string bytes;
    bool loads;
    uint32_t no_b;
    int b_lines;
  } cases[] = {
      {table_file('B', 255), true, 0, 255},
      {table_file('B', 256), false, 0, 0},
      {table_file('F', 3), true, 1, 0},
      {table_file('B', 2) + "\x05", false, 0, 0},                        // cut after a length byte
      {table_file('B', 2) + std::string("\x05\x00" "BC", 4), false, 0, 0},  // cut inside a line's bytes
      {table_file('Q', 4001), false, 0, 0},                 // more than 16000 bytes of lines
  };
  for (const Case& c : cases) {
    kt::write_file(b.path("t.tab"), c.bytes);
    kt::HostMessages log;
    int bad = -1;
    tcomp_table* t = tcomp_load(b.path("t.tab").c_str(), &bad);
    EXPECT_EQ(t != nullptr, c.loads);
    EXPECT_EQ(bad, c.loads ? 0 : 1);
    if (t) {
      EXPECT_EQ(t->no_b_lines, c.no_b);
      EXPECT_EQ(t->count[1], c.b_lines);
      EXPECT_EQ(t->list[1][c.b_lines], nullptr);
    } else {
      EXPECT_TRUE(log.contains(b.path("t.tab")));
    }
    tcomp_free(t);
  }
  int bad = -1;
  EXPECT_EQ(tcomp_load(b.path("none.tab").c_str(), &bad), nullptr);
  EXPECT_EQ(bad, 0);  // a missing table is no error
}

}  // namespace
