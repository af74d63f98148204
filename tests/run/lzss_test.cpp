// The LZSS coding and the bit file under it: an empty input gives the end
// code alone, a run of equal bytes a literal and then copies of at most 17
// bytes, and random and repetitive data come back unchanged through the
// expander and through a decoder of the code stream written here from its
// description; a bit file that ends early reports once and stops the
// expander.
#include "run/lzss.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "dict_builder.h"
#include "interface/attach.h"
#include "test_paths.h"
#include "text_streams.h"

namespace {

using Bytes = std::vector<uint8_t>;

class LzssTest : public ::testing::Test {
 protected:
  void SetUp() override {
    kelmora_attach();
    dir = kt::make_temp_dir("lzss");
  }
  void TearDown() override { kelmora_attach(); }

  Bytes compress(const Bytes& data) {
    std::FILE* in = kt::stream_of(std::string(data.begin(), data.end()));
    std::string name = dir + "/packed";
    BitFile* out = OpenOutputBitFile(name.c_str(), "wb");
    lzss_compress(in, out);
    CloseOutputBitFile(out);
    std::fclose(in);
    std::string s = kt::read_file(name);
    return Bytes(s.begin(), s.end());
  }

  Bytes expand(const Bytes& packed) {
    std::string name = dir + "/to-expand";
    kt::write_file(name, std::string(packed.begin(), packed.end()));
    BitFile* in = OpenInputBitFile(name.c_str(), "rb");
    std::FILE* out = std::tmpfile();
    lzss_expand(in, out);
    CloseInputBitFile(in);
    std::string result = kt::contents_of(out);
    std::fclose(out);
    return Bytes(result.begin(), result.end());
  }

  std::string dir;
};

// The code stream read bit by bit: 1 + 8 bits a literal; 0 + 12-bit
// position (0 ends) + 4-bit length L a copy of L + 2 bytes from the
// 4096-byte window, whose filling starts at position 1.
struct Token {
  bool literal;
  unsigned value;   // the byte, or the position
  unsigned length;  // bytes copied
};

struct Decoded {
  Bytes data;
  std::vector<Token> tokens;
  bool ended = false;  // the end code was met
};

Decoded decode(const Bytes& packed) {
  Decoded d;
  size_t bit = 0;
  auto read = [&](int n) {
    unsigned v = 0;
    for (int i = 0; i < n; ++i, ++bit) {
      if (bit / 8 >= packed.size()) return ~0u;
      v = (v << 1) | ((packed[bit / 8] >> (7 - bit % 8)) & 1u);
    }
    return v;
  };
  uint8_t window[4096] = {};
  unsigned at = 1;
  for (;;) {
    unsigned flag = read(1);
    if (flag == ~0u) return d;
    if (flag) {
      unsigned c = read(8);
      if (c == ~0u) return d;
      d.tokens.push_back({true, c, 1});
      d.data.push_back(static_cast<uint8_t>(c));
      window[at] = static_cast<uint8_t>(c);
      at = (at + 1) % 4096;
      continue;
    }
    unsigned position = read(12);
    if (position == 0) {
      d.ended = true;
      return d;
    }
    unsigned length = read(4);
    if (position == ~0u || length == ~0u) return d;
    d.tokens.push_back({false, position, length + 2});
    for (unsigned i = 0; i < length + 2; ++i) {
      uint8_t c = window[(position + i) % 4096];
      d.data.push_back(c);
      window[at] = c;
      at = (at + 1) % 4096;
    }
  }
}

TEST_F(LzssTest, EmptyInputGivesTheEndCodeAlone) {
  EXPECT_EQ(compress({}), (Bytes{0x00, 0x00}));
  EXPECT_EQ(expand({0x00, 0x00}), Bytes{});
}

TEST_F(LzssTest, RunOfEqualBytesIsALiteralThenCopies) {
  Bytes data(20, 'a');
  Bytes packed = compress(data);
  Decoded d = decode(packed);
  EXPECT_TRUE(d.ended);
  EXPECT_EQ(d.data, data);
  ASSERT_GE(d.tokens.size(), 2u);
  EXPECT_TRUE(d.tokens[0].literal);
  EXPECT_EQ(d.tokens[0].value, unsigned{'a'});
  EXPECT_FALSE(d.tokens[1].literal);
  EXPECT_EQ(d.tokens[1].value, 1u);    // from the literal's position
  EXPECT_EQ(d.tokens[1].length, 17u);  // the longest copy
  for (const Token& t : d.tokens) EXPECT_LE(t.length, 17u);
  EXPECT_LT(packed.size(), 8u);
}

TEST_F(LzssTest, DataComesBackThroughBothDecoders) {
  std::mt19937 random(16);
  Bytes noise(20000);
  for (uint8_t& b : noise) b = static_cast<uint8_t>(random());
  Bytes text;
  const std::string phrase = "The man sees the big house. ";
  for (int i = 0; i < 400; ++i) {
    text.insert(text.end(), phrase.begin(), phrase.end());
    text.push_back(static_cast<uint8_t>(random() % 4));  // small breaks in the repetition
  }
  Bytes few_values(9000);
  for (uint8_t& b : few_values) b = static_cast<uint8_t>(random() % 3);
  for (const Bytes* data : {&noise, &text, &few_values}) {
    Bytes packed = compress(*data);
    Decoded d = decode(packed);
    EXPECT_TRUE(d.ended);
    EXPECT_EQ(d.data, *data);
    EXPECT_EQ(expand(packed), *data);
  }
  EXPECT_LT(compress(text).size(), text.size() / 4);
}

TEST_F(LzssTest, StreamWithoutEndCodeStopsAtTheFileEndWithOneMessage) {
  Bytes packed = compress(Bytes(300, 'x'));
  packed.resize(packed.size() - 1);  // the end code is cut off
  kt::HostMessages messages;
  Bytes out = expand(packed);
  EXPECT_EQ(messages.text(), "Fatal error in InputBit!\n");
  EXPECT_LE(out.size(), 300u);
  EXPECT_EQ(out, Bytes(out.size(), 'x'));
}

TEST_F(LzssTest, BitsGoMostSignificantFirstAndAPartialByteIsPadded) {
  std::string name = dir + "/bits";
  BitFile* out = OpenOutputBitFile(name.c_str(), "wb");
  ASSERT_NE(out, nullptr);
  OutputBit(out, 1);
  OutputBits(out, 0x5, 3);    // 101
  OutputBits(out, 0x3C, 8);   // 0011 1100
  CloseOutputBitFile(out);
  EXPECT_EQ(kt::read_file(name), std::string("\xD3\xC0", 2));
  BitFile* in = OpenInputBitFile(name.c_str(), "rb");
  EXPECT_EQ(InputBit(in), 1);
  EXPECT_EQ(InputBits(in, 3), 5u);
  EXPECT_EQ(InputBits(in, 8), 0x3Cu);
  EXPECT_EQ(InputBits(in, 4), 0u);
  EXPECT_FALSE(in->at_end);
  CloseInputBitFile(in);
  EXPECT_EQ(OpenInputBitFile((dir + "/none").c_str(), "rb"), nullptr);
}

}  // namespace
