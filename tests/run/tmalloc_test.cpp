// The temporary store: alignment, zero fill, reset, growth past the first
// block, overflow and release; the thousands separators.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>

#include "messages.h"
#include "tmalloc.h"

namespace {

class TmallocTest : public ::testing::Test {
 protected:
  void SetUp() override {
    tmalloc_release();
    ASSERT_EQ(tmalloc_init(4096), 0);
  }
  void TearDown() override { tmalloc_release(); }
};

TEST_F(TmallocTest, SuccessiveBlocksArePointerAligned) {
  auto* a = static_cast<char*>(tmalloc(1));
  auto* b = static_cast<char*>(tmalloc(1));
  EXPECT_EQ(b - a, static_cast<long>(TMALLOC_ALIGN));
  EXPECT_EQ(reinterpret_cast<uintptr_t>(a) % TMALLOC_ALIGN, 0u);
}

// A request of 0 bytes is given an address of its own, never the next
// requester's block: a holder that writes its terminator there overwrites
// nothing of anyone else's.
TEST_F(TmallocTest, ZeroSizeGetsAUnitOfItsOwn) {
  auto* a = static_cast<char*>(tmalloc(0));
  auto* b = static_cast<char*>(tmalloc(0));
  auto* c = static_cast<char*>(tmalloc(1));
  EXPECT_EQ(b - a, static_cast<long>(TMALLOC_ALIGN));
  EXPECT_EQ(c - b, static_cast<long>(TMALLOC_ALIGN));
}

TEST_F(TmallocTest, ResetReturnsFirstByteZeroFilled) {
  auto* a = static_cast<char*>(tmalloc(16));
  std::memset(a, 'x', 16);
  tmalloc_reset();
  auto* b = static_cast<char*>(tmalloc(16));
  EXPECT_EQ(a, b);
  for (int i = 0; i < 16; ++i) EXPECT_EQ(b[i], 0);
}

TEST_F(TmallocTest, GrowsInFurtherBlocksThatNeverMove) {
  auto* first = static_cast<char*>(tmalloc(4000));
  std::memset(first, 'a', 4000);
  auto* second = static_cast<char*>(tmalloc(4000));  // does not fit the first block
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(first[3999], 'a');
  EXPECT_GE(tmalloc_in_use(), 8000u);
  tmalloc_reset();
  EXPECT_EQ(tmalloc(8), first);
}

TEST_F(TmallocTest, OverflowPastTheCapGivesNull) {
  EXPECT_EQ(tmalloc(4096u * TMALLOC_GROWTH_FACTOR + 8), nullptr);
}

TEST_F(TmallocTest, OverflowIsReportedOnceUntilTheNextReset) {
  host_interface_reset();
  static std::string messages;
  messages.clear();
  host_interface().message_function = [](const char* t) { messages += t; };
  auto overflows = [] {
    size_t n = 0;
    for (size_t at = 0; (at = messages.find("Unable to allocate ", at)) != std::string::npos; ++at) ++n;
    return n;
  };
  while (tmalloc(1000)) {
  }
  EXPECT_EQ(overflows(), 1u) << messages;
  EXPECT_TRUE(messages.ends_with(
      "The temporary store's size is set by SetTempMallocSize before the dictionaries are loaded.\r\n"))
      << messages;
  EXPECT_EQ(tmalloc(1000), nullptr);  // still full, and still failing
  EXPECT_EQ(tmalloc(SIZE_MAX), nullptr);
  EXPECT_EQ(overflows(), 1u) << messages;
  tmalloc_reset();  // the next sentence's overflow has a message of its own
  EXPECT_EQ(tmalloc(SIZE_MAX), nullptr);
  EXPECT_EQ(overflows(), 2u) << messages;
  host_interface_reset();
}

TEST_F(TmallocTest, HugeRequestsAreOverflowsNotWraps) {
  EXPECT_EQ(tmalloc(SIZE_MAX), nullptr);
  EXPECT_EQ(tmalloc(SIZE_MAX - 2), nullptr);
  auto* after = static_cast<char*>(tmalloc(16));  // the store is still usable
  ASSERT_NE(after, nullptr);
  EXPECT_EQ(after[15], 0);
}

// Blocks of every small size and copies of every short length are zero
// to their rounded end after the store was used and reset.
TEST_F(TmallocTest, ReusedBytesAreZeroToTheRoundedEnd) {
  auto rounded = [](size_t n) { return (n + TMALLOC_ALIGN - 1) & ~(TMALLOC_ALIGN - 1); };
  const std::string text(80, 'T');
  for (size_t size = 1; size <= 80; ++size) {
    std::memset(tmalloc(2048), 0xA5, 2048);
    tmalloc_reset();
    auto* block = static_cast<unsigned char*>(tmalloc(size));
    for (size_t i = 0; i < rounded(size); ++i) ASSERT_EQ(block[i], 0) << size << " " << i;
    auto* copy = reinterpret_cast<unsigned char*>(tmalloc_strndup(text.c_str(), size));
    for (size_t i = 0; i < size; ++i) ASSERT_EQ(copy[i], 'T') << size;
    for (size_t i = size; i < rounded(size + 1); ++i) ASSERT_EQ(copy[i], 0) << size << " " << i;
    tmalloc_reset();
  }
}

TEST_F(TmallocTest, TallocAndCopies) {
  void* block = reinterpret_cast<void*>(1);
  EXPECT_EQ(talloc(&block, 24, 0), 0);
  ASSERT_NE(block, nullptr);
  EXPECT_EQ(reinterpret_cast<uintptr_t>(block) % TMALLOC_ALIGN, 0u);
  EXPECT_STREQ(tmalloc_strdup("WORD"), "WORD");
  EXPECT_STREQ(tmalloc_strdup(nullptr), "");
  EXPECT_STREQ(tmalloc_strndup("WORDS", 3), "WOR");
  EXPECT_STREQ(tmalloc_strndup("AB", 10), "AB");
}

TEST(TmallocInitTest, StoreSizesBeyondThePoolAreRefused) {
  tmalloc_release();
  host_interface_reset();
  static std::string messages;
  messages.clear();
  host_interface().message_function = [](const char* t) { messages += t; };
  EXPECT_NE(tmalloc_init(static_cast<uint32_t>(-1)), 0);  // e.g. a negative TMSize
  EXPECT_FALSE(tmalloc_ready());
  EXPECT_EQ(messages, "Unable to establish a temporary memory store of -1 bytes\r\n");
  EXPECT_EQ(tmalloc(8), nullptr);  // reported, not a crash
  host_interface_reset();
}

TEST(TmallocInitTest, ReleaseReturnsTheBlocksToThePool) {
  tmalloc_release();
  uint32_t blocks = smart_pool().count;
  ASSERT_EQ(tmalloc_init(1024), 0);
  tmalloc(1000);
  tmalloc(1000);  // a second block
  EXPECT_EQ(smart_pool().count, blocks + 2);
  tmalloc_release();
  EXPECT_EQ(smart_pool().count, blocks);
}

TEST(ThousandsTest, InsertsCommasFromTheRight) {
  struct Case {
    int32_t value;
    const char* text;
  } cases[] = {{1234567, "1,234,567"}, {-1234, "-1,234"}, {-123, "-123"}, {123, "123"}, {0, "0"},
               {-2147483647 - 1, "-2,147,483,648"}};
  for (const auto& c : cases) {
    char buf[32];
    EXPECT_STREQ(itoa_commas(c.value, buf), c.text) << c.value;
  }
}

}  // namespace
