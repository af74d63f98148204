// The one-time load: the temporary store of temp_malloc_size bytes, the
// zeroed analysis area, the dictionary loader's single call, and a failed
// read that leaves the dictionaries to be loaded again.
#include "run/xx_load.h"

#include <gtest/gtest.h>

#include <string>

#include "globals.h"
#include "interface/attach.h"
#include "messages.h"
#include "tmalloc.h"

namespace {

std::string messages;
int loader_calls = 0;
int loader_result = 0;
int loader() {
  ++loader_calls;
  return loader_result;
}

class XxLoadTest : public ::testing::Test {
 protected:
  void SetUp() override {
    kelmora_attach();
    messages.clear();
    host_interface().message_function = [](const char* t) { messages += t; };
    saved = xx_load_dictionaries;
    xx_load_dictionaries = loader;
    loader_calls = 0;
    loader_result = 0;
  }
  void TearDown() override {
    xx_load_dictionaries = saved;
    kelmora_attach();
  }
  XxLoadDictionariesFn saved = nullptr;
};

TEST_F(XxLoadTest, LoadsOnceAndSetsUpTheStores) {
  temp_malloc_size = 4096;
  EXPECT_EQ(xx_load(), XX_LOAD_DONE);
  EXPECT_EQ(dict_loaded, 1);
  EXPECT_EQ(loader_calls, 1);
  ASSERT_TRUE(tmalloc_ready());
  EXPECT_NE(tmalloc(4096u * (TMALLOC_GROWTH_FACTOR - 1)), nullptr);
  EXPECT_EQ(tmalloc(4096), nullptr);  // the store's cap follows its first size
  ASSERT_NE(aa_table, nullptr);
  for (unsigned r = 0; r < AA_RECORDS; ++r) {
    EXPECT_EQ(A(r)[B1], 0);
    EXPECT_EQ(A(r).B251, nullptr);
  }
  A(AA_RECORDS - 1)[B193] = 1;  // the whole area is usable

  temp_malloc_size = 1 << 20;  // too late to matter
  EXPECT_EQ(xx_load(), XX_LOAD_ALREADY);
  EXPECT_EQ(loader_calls, 1);
}

TEST_F(XxLoadTest, FailedReadIsReportedAndNotMarkedLoaded) {
  loader_result = 1;
  EXPECT_EQ(xx_load(), XX_LOAD_FAILED);
  EXPECT_EQ(messages, "Fatal Error: Unable to read dictionary file\r\n");
  EXPECT_EQ(dict_loaded, 0);
  AA* area = aa_table;
  uint32_t blocks = smart_pool().count;
  loader_result = 0;
  EXPECT_EQ(xx_load(), XX_LOAD_DONE);
  EXPECT_EQ(loader_calls, 2);
  EXPECT_EQ(aa_table, area);  // made once
  EXPECT_EQ(smart_pool().count, blocks);
}

TEST_F(XxLoadTest, NoStoreNoLoad) {
  temp_malloc_size = -1;
  EXPECT_EQ(xx_load(), XX_LOAD_FAILED);
  EXPECT_EQ(loader_calls, 0);
  EXPECT_EQ(dict_loaded, 0);
  EXPECT_NE(messages.find("Unable to establish a temporary memory store"), std::string::npos);
}

TEST_F(XxLoadTest, NothingToReadStillLoads) {
  xx_load_dictionaries = nullptr;
  EXPECT_EQ(xx_load(), XX_LOAD_DONE);
  EXPECT_EQ(dict_loaded, 1);
}

}  // namespace
