// HMRTN051: the reading swap of set-phrase words, resolved words and words
// whose first reading gives way to the next.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "aa_builder.h"
#include "globals.h"
#include "homograph/hmrtn.h"

namespace {

// The parts of speech along CW's chain, CW first.
std::vector<uint8_t> chain(uint8_t cw) {
  std::vector<uint8_t> pos;
  unsigned r = cw;
  // A B55 of 0 ends the chain. The limit of eight stops a chain that links back to itself, which
  // then shows up as a wrong length instead of a hang.
  for (int n = 0; n < 8; ++n) {
    pos.push_back(A(r)[POS]);
    r = A(r)[B55];
    if (!r) break;
  }
  return pos;
}

struct PhraseCase {
  const char* what;
  std::vector<uint8_t> further;
  bool head;           // CW is the phrase's head word
  bool next_in_phrase;  // the word after CW belongs to the phrase
  uint8_t pos_after;
};

TEST(Hmrtn051, SetPhraseWordTakesTheReadingThePhraseAsksFor) {
  const PhraseCase cases[] = {
      {"inside the phrase: the adjective", {0x10, 0x20, 0x30}, false, true, 0x20},
      {"inside, no adjective: the last reading", {0x10, 0x30}, false, true, 0x30},
      {"the head word: the noun", {0x20, 0x10}, true, true, 0x10},
      {"the phrase's last word: the noun", {0x20, 0x10}, false, false, 0x10},
      {"one alternative", {0x30}, false, true, 0x30},
      {"a finite verb brought in becomes a participle", {0x10, 0x04}, false, true, 0x38},
  };
  for (const PhraseCase& c : cases) {
    kt::TraceFile trace;
    kt::AaBuilder b;
    uint8_t head = b.word("HEAD", 0x10);
    // In the head-word row CW is HEAD itself, so the sentence has no separate word before NEXT.
    uint8_t cw = c.head ? head : b.word("CW", 0x24);
    for (uint8_t p : c.further) {
      uint8_t r = b.reading(cw, p);
      // The non-zero filler makes the participle row meaningful: without clearing, 0x11 would come
      // along with the verb reading.
      A(r)[B2] = A(r)[B3] = A(r)[B4] = 0x11;
    }
    uint8_t next = b.word("NEXT", 0x10);
    b.word(".", 0xCC);
    b.finish();
    // B135 holds the index of the phrase's head word. CW counts as the last word of the phrase
    // when NEXT does not carry that index.
    A(head)[B135] = A(cw)[B135] = head;
    if (c.next_in_phrase) A(next)[B135] = head;
    CW = cw;
    HMRTN051();
    EXPECT_EQ(A(cw)[POS], c.pos_after) << c.what;
    EXPECT_TRUE(A(cw)[B53] & B53_RESOLVED) << c.what;
    EXPECT_EQ(chain(cw).size(), c.further.size() + 1) << c.what << ": no reading is lost";
    EXPECT_TRUE(trace.has("B55 at HM51P before ")) << c.what;
    EXPECT_TRUE(trace.has("B55 at HM51P after ")) << c.what;
    // The further reading 0x04 must arrive as 0x38 in both POS and BPQ, with nothing left of the
    // finite verb's grammar bytes.
    if (c.pos_after == 0x38) {
      EXPECT_EQ(A(cw)[BPQ], 0x38);
      EXPECT_EQ(A(cw)[B2] | A(cw)[B3] | A(cw)[B4], 0);
    }
  }
}

// An open word drops its first reading from the chain: CW takes 0x20 over from r1 and its link
// moves on to r2, so 04, 20, 30 becomes 20, 30.
TEST(Hmrtn051, OpenWordGivesItsReadingUpToTheNextAndStaysOpen) {
  kt::TraceFile trace;
  kt::AaBuilder b;
  uint8_t cw = b.word("LEFT", 0x04);
  uint8_t r1 = b.reading(cw, 0x20);
  uint8_t r2 = b.reading(cw, 0x30);
  b.word(".", 0xCC);
  b.finish();
  CW = cw;
  HMRTN051();
  EXPECT_EQ(A(cw)[POS], 0x20);
  EXPECT_FALSE(A(cw)[B53] & B53_RESOLVED);
  EXPECT_EQ(A(cw)[B55], r2);
  EXPECT_EQ(chain(cw), (std::vector<uint8_t>{0x20, 0x30}));
  EXPECT_EQ(A(r1)[POS], 0x04);  // the old reading, off the chain
  EXPECT_TRUE(trace.has("B55 before 97\n"));
  EXPECT_TRUE(trace.has("B55 after 98\n"));
}

// With the resolved bit set before the call, the two readings change places instead: 04, 20, 30
// becomes 20, 04, 30. The link has the same value before and after, and TC holds the old part of
// speech.
TEST(Hmrtn051, ResolvedWordTakesItsFirstFurtherReading) {
  kt::TraceFile trace;
  kt::AaBuilder b;
  uint8_t cw = b.word("LEFT", 0x04);
  b.reading(cw, 0x20);
  b.reading(cw, 0x30);
  b.word(".", 0xCC);
  b.finish();
  A(cw)[B53] = B53_RESOLVED;
  CW = cw;
  HMRTN051();
  EXPECT_EQ(TC, 0x04);
  EXPECT_EQ(chain(cw), (std::vector<uint8_t>{0x20, 0x04, 0x30}));
  EXPECT_TRUE(trace.has("B55 at HM51S before 97\n"));
  EXPECT_TRUE(trace.has("B55 at HM51S after 97\n"));
}

TEST(Hmrtn051, WordWithoutFurtherReadingsIsLeftAlone) {
  kt::AaBuilder b;
  uint8_t cw = b.word("LEFT", 0x04);
  b.word(".", 0xCC);
  b.finish();
  // A copy of the whole record, so a change in any of its AA_BYTES bytes fails the test and not
  // only one in POS.
  AA before = A(cw);
  CW = cw;
  HMRTN051();
  EXPECT_EQ(std::memcmp(before.b, A(cw).b, AA_BYTES), 0);
}

}  // namespace
