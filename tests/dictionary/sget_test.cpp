// The byte-order getters and setters read and write the orders the
// dictionary files use, and the stream readers report the end of a file.
#include <gtest/gtest.h>

#include <cstdio>

#include "dictionary/sget.h"

namespace {

TEST(ByteOrder, GettersAndSettersAgree) {
  const uint8_t b[4] = {0x12, 0x34, 0x56, 0x78};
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
  std::rewind(f);
  uint32_t v32 = 0;
  uint16_t v16 = 0;
  EXPECT_EQ(fget_le32(f, &v32), 1);
  EXPECT_EQ(v32, 0x01020304u);
  EXPECT_EQ(fget_le16(f, &v16), 1);
  EXPECT_EQ(v16, 0x0506);
  EXPECT_EQ(fget_le16(f, &v16), 0);  // one byte left
  std::fclose(f);
}

}  // namespace
