// The allocation pool and the permanent store: recording, freeing by
// pointer and by index, growth of the block table, and palloc's reports.
#include <gtest/gtest.h>

#include <string>

#include "messages.h"
#include "tmalloc.h"

namespace {

// The table stays dense and in order of allocation: freeing the first of three moves the other two
// down and nulls the slot left over. The byte total drops from 60 to 50. A pointer not in the
// table gives 0 and changes nothing.
TEST(SmartPoolTest, FreeingTheFirstBlockMovesTheOthersDown) {
  TSmartMalloc pool(4, 4);
  void* a = pool.Alloc(10);
  void* b = pool.Alloc(20);
  void* c = pool.Alloc(30);
  EXPECT_EQ(pool.count, 3u);
  EXPECT_EQ(pool.total_bytes, 60u);
  EXPECT_EQ(pool.Free(a), 1);
  EXPECT_EQ(pool.count, 2u);
  EXPECT_EQ(pool.total_bytes, 50u);
  EXPECT_EQ(pool.entries[0].pointer, b);
  EXPECT_EQ(pool.entries[1].pointer, c);
  EXPECT_EQ(pool.entries[2].pointer, nullptr);
  EXPECT_EQ(pool.Free(a), 0);  // already freed
  EXPECT_EQ(pool.Free(nullptr), 0);
  EXPECT_EQ(pool.count, 2u);
}

// Valid indexes run from 0 to count - 1, so 2 is refused with two blocks. Freeing index 0 moves
// the second block there, and index 1 is then out of range.
TEST(SmartPoolTest, FreeAtAcceptsOnlyRecordedIndexes) {
  TSmartMalloc pool(4, 4);
  pool.Alloc(8);
  void* second = pool.Alloc(8);
  EXPECT_EQ(pool.FreeAt(2), 0);
  EXPECT_EQ(pool.FreeAt(0), 1);
  EXPECT_EQ(pool.entries[0].pointer, second);
  EXPECT_EQ(pool.FreeAt(1), 0);
}

// Two blocks make the peaks 2 and 150 bytes. Free takes 50 off the total, but FreeAll empties the
// table and leaves the total at 100.
TEST(SmartPoolTest, FreeAllKeepsTotalsAndPeaks) {
  TSmartMalloc pool(4, 4);
  pool.Alloc(100);
  pool.Alloc(50);
  pool.Free(pool.entries[1].pointer);
  pool.FreeAll();
  EXPECT_EQ(pool.count, 0u);
  EXPECT_EQ(pool.entries[0].pointer, nullptr);
  EXPECT_EQ(pool.total_bytes, 100u);
  EXPECT_EQ(pool.peak_count, 2u);
  EXPECT_EQ(pool.peak_bytes, 150u);
}

TEST(SmartPoolTest, TableGrowsByItsStepAndKeepsItsEntries) {
  TSmartMalloc pool(2, 3);
  void* blocks[6];
  for (auto& b : blocks) b = pool.Alloc(4);
  EXPECT_EQ(pool.capacity, 8u);  // 2, then 5, then 8
  for (uint32_t i = 0; i < 6; ++i) EXPECT_EQ(pool.entries[i].pointer, blocks[i]);
  for (uint32_t i = 0; i < 6; ++i) EXPECT_EQ(pool.entries[i].size, 4u);
}

// Kept outside the test so that the lambda can use it without a capture, as only a captureless
// lambda converts to a plain function pointer.
std::string messages;

TEST(PermanentStoreTest, PallocReportsAndZeroFills) {
  host_interface_reset();
  messages.clear();
  host_interface().message_function = [](const char* t) { messages += t; };
  // The total runs on across the whole process, so the test checks its growth by 1500 and not a
  // fixed value.
  uint32_t before = palloc_total();
  void* block = nullptr;
  ASSERT_EQ(palloc(&block, 1500, 1), 0);
  ASSERT_NE(block, nullptr);
  for (int i = 0; i < 1500; ++i) ASSERT_EQ(static_cast<char*>(block)[i], 0);
  EXPECT_EQ(palloc_total(), before + 1500);
  char total[32];
  EXPECT_EQ(messages, "Allocating 1,500 bytes, total allocations so far: " +
                          std::string(itoa_commas(static_cast<int32_t>(before + 1500), total)) +
                          " bytes...OK\r\n");
  EXPECT_EQ(pfree(block), 1);
  EXPECT_EQ(pfree(block), 0);
  host_interface_reset();
}

TEST(PermanentStoreTest, CopiesLiveInThePool) {
  // The pool is shared, so the count is compared with its value at the start.
  uint32_t blocks = smart_pool().count;
  char* copy = smart_strdup("marker");
  EXPECT_STREQ(copy, "marker");
  EXPECT_EQ(smart_pool().count, blocks + 1);
  EXPECT_EQ(smart_strdup(nullptr), nullptr);
  EXPECT_EQ(smart_free(copy), 1);
  int local = 0;
  EXPECT_EQ(smart_free(&local), 0);
}

}  // namespace
