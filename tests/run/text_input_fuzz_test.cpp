// Random bytes and extreme tokens through the pre-conversion, the sentence
// reader in every input mode and the text conversions: no crash, no
// sanitizer report, and an intermediate text that its reader takes whole.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "globals.h"
#include "run/ej_post.h"
#include "run/gloreps.h"
#include "run/ks2r.h"
#include "run/nextsent.h"
#include "run/precvt.h"
#include "text_streams.h"
#include "tmalloc.h"

namespace {

// Builds hostile texts and hands them to exercise(), where most calls have no expectation: a crash
// or a sanitizer report is the failure. The strict check is that the pre-converted text, read back
// in mode 3, gives as many sentences as it has lines that are not empty. The fixture opens the
// temporary store that the readers draw on, and read_all empties it before every sentence. The
// random generators have fixed seeds, so a failing round comes back on the next run.
class TextInputFuzz : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(tmalloc_init(1 << 20), 0);
    precvt_reset();
  }
  void TearDown() override { tmalloc_reset(); }
};

struct ReadCounts {
  size_t sentences = 0;
  size_t words = 0;
};

// Reads every sentence of text in mode, checking each node.
ReadCounts read_all(const std::string& text, int mode) {
  ReadCounts counts;
  FILE* in = kt::stream_of(text);
  for (;;) {
    // One sentence at a time lives in the store, so the length of the text cannot fill it. The
    // list of the previous sentence must not be used after this.
    tmalloc_reset();
    llin_word* head = nullptr;
    if (!llin_next_sent(&head, in, mode)) break;
    ++counts.sentences;
    size_t words = 0;
    for (const llin_word* w = head; w; w = w->next) {
      ++words;
      EXPECT_NE(w->word, nullptr);
      EXPECT_NE(w->codes, nullptr);
    }
    EXPECT_LE(words, 122u);
    counts.words += words;
  }
  std::fclose(in);
  return counts;
}

size_t lines_of(const std::string& pre) {
  size_t n = 0;
  for (size_t start = 0; start < pre.size();) {
    size_t end = pre.find('\n', start);
    if (end == std::string::npos) end = pre.size();
    // Empty lines are passed over; any other must open with the sentence mark, or the reader's
    // count could not match.
    if (end > start) {
      EXPECT_EQ(pre.compare(start, 7, "$$&TEST"), 0) << pre.substr(start, 40);
      ++n;
    }
    start = end + 1;
  }
  return n;
}

// Pre-converts raw, reads it back, and runs raw through the other readers
// and the conversions.
void exercise(const std::string& raw) {
  std::string pre = kt::precvt_text(raw);
  ASSERT_FALSE(pre.empty());
  EXPECT_EQ(pre.back(), '\n');
  EXPECT_EQ(pre.find('\0'), std::string::npos);
  EXPECT_EQ(read_all(pre, 3).sentences, lines_of(pre));
  for (int mode : {0, 1, 2, 4}) read_all(raw, mode);
  glorep_apply(raw, glorep_accent_to_latin1());
  glorep_apply(raw, glorep_latin1_to_accent());
  Ks2rState st;
  std::string roman = ks2r_to_roman(raw, st);
  Ks2rState back;
  ks2r_from_roman(roman, back);
  ej_convert(raw);
  ej_post_text(raw);
}

TEST_F(TextInputFuzz, RandomBytes) {
  std::mt19937 rng(20240501);
  for (int round = 0; round < 200; ++round) {
    // The length runs from 0 to 2999, so empty input can occur, and even that must pre-convert to
    // a text ending in a newline.
    std::string raw(rng() % 3000, '\0');
    for (char& c : raw) c = static_cast<char>(rng() & 0xFF);
    exercise(raw);
  }
}

TEST_F(TextInputFuzz, RandomTextLikeBytes) {
  static constexpr std::string_view alphabet =
      "aaaeeeiioouuttnnssrrhhlldd  AEIOUTNSRMcC....,,;;::!?()[]{}\"\"''--$$$LSPT01239\n\n\r\t\x80\xC1\xFF";
  std::mt19937 rng(7);
  for (int round = 0; round < 200; ++round) {
    std::string raw(rng() % 4000, ' ');
    // A character that stands several times in the alphabet is drawn more often, so blanks, dots
    // and "$" meet often enough to form codes and sentence ends.
    for (char& c : raw) c = alphabet[rng() % alphabet.size()];
    exercise(raw);
  }
}

TEST_F(TextInputFuzz, ExtremeTokensAndLines) {
  std::string alternating;
  for (int i = 0; i < 50000; ++i) alternating += "aB";
  std::string words;
  for (int i = 0; i < 10000; ++i) words += "word ";
  // The text with NULs is given its length, 25, because the plain literal would end after "nul".
  const std::string cases[] = {
      std::string(100000, 'x'),
      alternating,
      std::string(40000, '-') + "a--b--" + std::string(3000, '-'),
      "a" + std::string(30000, '.') + "b...c...d",
      std::string(10000, '(') + "a" + std::string(10000, ')') + ".",
      words,
      std::string(100000, '\n') + "end",
      std::string("nul\0in\0the\0middle. Next\0", 25),
      "well--\"said\"--[--]--" + std::string(500, '"') + "x--y",
      std::string(5000, '$') + "L $L $S $P $SC12345678901234567890 $T $ls",
  };
  for (const std::string& raw : cases) exercise(raw);
}

TEST_F(TextInputFuzz, NoWordOfALongPunctuatedSentenceIsLost) {
  std::string raw;
  // Each "a, " counts as two words, the letter and the comma, so 300 of them make 600. With at
  // most 122 words a sentence, the reader has to split them into five sentences or more.
  for (int i = 0; i < 300; ++i) raw += "a, ";
  ReadCounts counts = read_all(kt::precvt_text(raw), 3);
  EXPECT_EQ(counts.words, 600u);
}

}  // namespace
