// The sentence loop's helpers: the echo of the words read, to the host and
// to a side file; the bypass of a "$$AB" sentence; the
// stage names.
#include "run/xx_sent.h"

#include <gtest/gtest.h>

#include <string>

#include "aa_builder.h"
#include "dict_builder.h"
#include "globals.h"
#include "interface/attach.h"
#include "run/nextsent.h"
#include "run/rtrprint.h"
#include "tmalloc.h"

namespace {

// The tests change globals such as debug_options and do not restore them themselves, so
// kelmora_attach runs on both sides of each one.
class XxSentTest : public ::testing::Test {
 protected:
  void SetUp() override { kelmora_attach(); }
  void TearDown() override { kelmora_attach(); }

  // A list of nodes for the words of text.
  static llin_word* list_of(std::initializer_list<const char*> words) {
    // Nodes and words come from tmalloc, so the caller must set up the temporary store first, and
    // nothing here is freed one by one.
    llin_word *head = nullptr, *tail = nullptr;
    for (const char* w : words) {
      auto* node = static_cast<llin_word*>(tmalloc(sizeof(llin_word)));
      node->word = tmalloc_strdup(w);
      list_append(&head, &tail, node);
    }
    return head;
  }
};

TEST_F(XxSentTest, WordsAreEchoedOneMessageEachUnlessSuppressed) {
  kt::AaBuilder b;  // the temporary store
  llin_word* list = list_of({"C$THE", "CAT", "."});
  {
    kt::HostMessages messages;
    EXPECT_GT(xx_echo_words_host(list), 0);
    EXPECT_EQ(messages.text(), "C$THE CAT . \n");
  }
  {
    kt::HostMessages messages;
    // With this bit the host echo sends nothing and returns 0 instead of a positive value.
    debug_options = 0x100;
    EXPECT_EQ(xx_echo_words_host(list), 0);
    EXPECT_EQ(messages.text(), "");
  }
  std::FILE* f = std::tmpfile();
  xx_echo_words(list, f);
  // The stream was just written; it must be repositioned before it may be read.
  std::rewind(f);
  char line[64] = {};
  ASSERT_TRUE(std::fgets(line, sizeof line, f));
  EXPECT_STREQ(line, "C$THE CAT . \n");
  std::fclose(f);
}

TEST_F(XxSentTest, BypassedSentencePrintsItsSourceText) {
  kt::AaBuilder b;
  b.word("THE", 0x3C);
  b.meaning(1, 0x80000000, "EL");
  b.word("IBM", 0x10);
  // Word 2 gets leftover values so that the checks below can see the bypass clear them.
  A(2).B218 = tmalloc_strdup("BEFORE");
  A(2)[B120] = 6;
  A(2)[B101] = 'N';
  A(2)[B91] = 0xFF;
  b.finish();
  xx_bypass_sentence();
  for (unsigned w = 1; w <= 2; ++w) {
    // Word 1 was given the meaning EL, yet B198 must end up equal to B251 for it too.
    EXPECT_STREQ(A(w).B198, A(w).B251) << w;
    EXPECT_TRUE(A(w)[B53] & 0x80) << w;
    EXPECT_TRUE(A(w)[B105] & 0x10) << w;
    // B101 is reset to the character '0', not to a zero byte as B91 and B120 are.
    EXPECT_EQ(A(w)[B101], '0') << w;
    EXPECT_EQ(A(w)[B91], 0) << w;
    EXPECT_STREQ(A(w).B218, "") << w;
    EXPECT_EQ(A(w)[B120], 0) << w;
  }
}

TEST_F(XxSentTest, StageNameIsTracedWithDebugBitFour) {
  kt::TraceFile trace;
  xx_set_stage("dlu_lookup");
  EXPECT_STREQ(stage_name, "dlu_lookup");
  // The name is stored whatever the debug bits are; only the trace line waits for 0x04.
  EXPECT_FALSE(trace.has("Now attempting dlu_lookup"));
  debug_options = 0x04;
  xx_set_stage("mdl_transfer");
  EXPECT_TRUE(trace.has("Now attempting mdl_transfer\n"));
}

}  // namespace
