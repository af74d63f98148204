// The walk over a rule's entries and the command interpreter, on
// hand-made sentences: alternatives, ".IF" parts, marked entries,
// negation, moves of CW, byte tests and actions, registers, Z strings,
// the reading-move switches and the default meaning of ".MID".
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "aa_builder.h"
#include "dictionary/dlu_lib.h"
#include "globals.h"
#include "dict_builder.h"
#include "rules/ls_check.h"
#include "rules/ls_lookup.h"
#include "rules/ls_util.h"
#include "tmalloc.h"

namespace {

// Word entry for word i of the fixture (its lsnum is 0x100 + i).
constexpr uint32_t W(unsigned i) { return 0x100 + i; }
constexpr uint32_t MARKED = 0x800000;
constexpr uint32_t SLASH = 0x610000, PLUS = 0x4E0000;
constexpr uint32_t IF = 0xFE0000, OR = 0xFE0100, IFX = 0xFE0200;
constexpr uint32_t BEGNEG = 0xE20000, ENDNEG = 0xE30000, DOPM = 0xFF0000;

class LsWalk : public ::testing::Test {
 protected:
  // Five nouns W1 ... W5 and the end punctuation.
  void SetUp() override {
    b_.words("W1 W2 W3 W4 W5");
    b_.word(".", 0xCC);
    b_.finish();
    for (unsigned i = 1; i <= 5; ++i) A(i).B210 = W(i);
    ls_poe = 0x9;
    ls_wp_first = ls_wp_second = nullptr;
  }

  // A rule of the entries whose own word is the ordinal-th word entry, with
  // a pattern entry for every position 1 to 6 (an optional Z block).
  ls_node* node(std::vector<uint32_t> entries, unsigned ordinal, const std::vector<uint8_t>& z = {}) {
    auto* n = static_cast<ls_node*>(tmalloc(sizeof(ls_node)));
    n->info.hdr = static_cast<dic_hdr*>(tmalloc(sizeof(dic_hdr)));
    n->info.hdr->c4 = 9 << 3;
    n->info.hdr->c5 = static_cast<uint8_t>(ordinal);
    n->info.ls = static_cast<ls_code*>(tmalloc(sizeof(ls_code)));
    ls_code* c = n->info.ls;
    c->count = static_cast<uint8_t>(entries.size());
    c->entries = static_cast<uint32_t*>(tmalloc(sizeof(uint32_t) * (entries.size() + 1)));
    for (size_t i = 0; i < entries.size(); ++i) c->entries[i] = entries[i];
    if (!z.empty()) {
      c->z_data = static_cast<uint8_t*>(tmalloc(z.size()));
      std::copy(z.begin(), z.end(), c->z_data);
    }
    ls_code_finish(c, static_cast<uint8_t>(ordinal));
    for (uint8_t p = 6; p >= 1; --p) {
      auto* wd = static_cast<wd_info*>(tmalloc(sizeof(wd_info)));
      wd->number = p;
      wd->next = n->info.wd;
      n->info.wd = wd;
    }
    return n;
  }
  // Tries the rule at word w: the match, with each involved word's pattern
  // position in positions.
  int attempt(const ls_node* n, unsigned w, unsigned priority = 9) {
    ls_clear_scratch();
    const ls_code* c = n->info.ls;
    uint8_t outcome = 0, changed = 0;
    int m = Ls_inner_match(c->entries, c->z_data, n->info.hdr->c5, c->own_word, c->right_to_left, c->count, n, w,
                           &outcome, &changed, priority);
    positions.clear();
    for (unsigned v = FW; v <= EOS; ++v)
      if (ls_word_state[v].selector != LS_NOT_INVOLVED)
        positions[v] = ls_word_state[v].wd ? ls_word_state[v].wd->number : 0;
    return m;
  }

  kt::AaBuilder b_;
  std::map<unsigned, unsigned> positions;
};

TEST_F(LsWalk, WalksOfAlternativesPartsAndMarks) {
  struct Case {
    const char* what;
    std::vector<uint32_t> entries;
    unsigned ordinal, w;
    int match;
    std::map<unsigned, unsigned> positions;  // word -> pattern position
  } cases[] = {
      {"two words, own word second", {W(2), W(3)}, 2, 3, 1, {{2, 1}, {3, 2}}},
      {"A / B / C: A fails, B holds, C skipped", {W(1), W(9), SLASH, W(3), SLASH, W(8), W(4)}, 1, 1, 1,
       {{1, 1}, {3, 3}, {4, 5}}},
      {"A / B: both fail", {W(1), W(8), SLASH, W(9)}, 1, 1, 0, {}},
      {"A holds, the + group of B is skipped", {W(1), W(2), SLASH, W(8), PLUS, W(9), W(3)}, 1, 1, 1,
       {{1, 1}, {2, 2}, {3, 5}}},
      {"A fails: B + C", {W(1), W(9), SLASH, W(3), PLUS, W(4)}, 1, 1, 1, {{1, 1}, {3, 3}, {4, 4}}},
      {"a failure inside a + group fails the rule", {W(1), W(9), SLASH, W(3), PLUS, W(9)}, 1, 1, 0, {}},
      {".IF part fails: CW back, the .OR part tried", {W(1), IF, W(9), OR, W(2)}, 1, 1, 1, {{1, 1}, {2, 3}}},
      {".IF part holds: the .OR part never looked at", {W(1), IF, W(2), OR, W(9)}, 1, 1, 1, {{1, 1}, {2, 2}}},
      {".IFX part fails the rule", {W(1), IFX, W(9), OR, W(2)}, 1, 1, 0, {}},
      {"a marked entry tests the word before it again", {W(1), W(2), W(2) | MARKED, W(3)}, 1, 1, 1,
       {{1, 1}, {2, 2}, {3, 3}}},
      {"negation: a failing test passes", {W(1), BEGNEG, 0xF29901, ENDNEG}, 1, 1, 1, {{1, 1}}},
      {"negation: a passing test fails", {W(1), BEGNEG, 0xF21001, ENDNEG}, 1, 1, 0, {}},
      {"negation: .DOPM fails", {W(1), BEGNEG, DOPM, ENDNEG}, 1, 1, 0, {}},
      {"entry 0 ends the rule", {W(1), 0, W(2)}, 1, 1, 0, {}},
      {"an undefined op fails", {W(1), 0xE60000}, 1, 1, 0, {}},
      {".BL before the own word steps left", {W(2), 0xF16001, W(3)}, 2, 3, 1, {{2, 1}, {3, 2}}},
      {".B0 before the own word steps left", {W(2), 0xF10000, W(3)}, 2, 3, 1, {{2, 1}, {3, 2}}},
      // Before the own word, word entries do not step: a test there is made
      // on the word a move has reached.
      {"a test before the own word without a move tests the own word", {W(1), 0xEE0000, W(2)}, 2, 2, 0, {}},
      {"a test before the own word after .BL", {W(1), 0xEE0000, 0xF16001, W(2)}, 2, 2, 1, {{1, 1}, {2, 2}}},
      {".BL from word 1 fails", {0xF10000, W(1)}, 1, 1, 0, {}},
      {"three words right from EOS - 1 fails", {W(5), 0xF14E03}, 1, 5, 0, {}},
      {".B+2 then a word entry in place", {W(1), 0xF14E02, W(3)}, 1, 1, 1, {{1, 1}, {3, 2}}},
      {".B16 with B16 0 fails", {W(1), 0xF10010}, 1, 1, 0, {}},
      {".B#,E on byte 255 does nothing", {W(1), 0xF299FF}, 1, 1, 1, {{1, 1}}},
      {".SB / .SE", {W(1), 0xEE0000, 0xEE0300}, 1, 1, 1, {{1, 1}}},
      {".SE fails away from the end", {W(1), 0xEE0100}, 1, 1, 0, {}},
      {"an own-word ordinal above the word", {W(1), W(2)}, 2, 1, 0, {}},
  };
  for (const Case& c : cases) {
    CW = PW = 0;
    ls_node* n = node(c.entries, c.ordinal);
    EXPECT_EQ(attempt(n, c.w), c.match) << c.what;
    if (c.match) {
      EXPECT_EQ(positions, c.positions) << c.what;
    }
    EXPECT_EQ(CW, 0) << c.what;  // the walk gives CW back
    EXPECT_EQ(PW, c.w >= c.ordinal ? c.w : 0u) << c.what;
  }
}

TEST_F(LsWalk, ClaimedWordsMatchOnlyFromPriorityEight) {
  A(2)[B106] = 0x20;
  ls_node* n = node({W(1), W(2)}, 1);
  EXPECT_EQ(attempt(n, 1, 7), 0);
  EXPECT_EQ(attempt(n, 1, 8), 1);
  A(2)[B106] = 0;
  A(2)[B53] = B53_SETTR;
  EXPECT_EQ(attempt(n, 1, 3), 0);
  // A marked entry does not claim its word.
  EXPECT_EQ(attempt(node({W(1), W(2) | MARKED}, 1), 1, 3), 0);
  EXPECT_EQ(attempt(node({W(1), W(1) | MARKED}, 1), 1, 3), 1);
}

TEST_F(LsWalk, ByteTestsAndActions) {
  A(1)[B5] = 0x41;
  struct {
    uint32_t entry;
    int match;
  } tests[] = {
      {0xF24105, 1}, {0xF24005, 0},  // .B5,E
      {0xF34105, 1}, {0xF34305, 0},  // .B5,O
      {0xF44105, 0}, {0xF44005, 1},  // .B5,NE
      {0xF50205, 1}, {0xF50105, 0},  // .B5,Z
      {0xF60105, 1}, {0xF60205, 0},  // .B5,NZ
      {0xE45300, 1}, {0xE44500, 0},  // .TGTL=S
      {0xE50000, 1}, {0xFB0000, 0},  // .MML; a keyword
  };
  for (const auto& t : tests) EXPECT_EQ(attempt(node({W(1), t.entry}, 1), 1), t.match) << std::hex << t.entry;

  // Actions: bits off, bits on, a new value; a byte from 194 on is refused.
  kt::TraceFile trace;
  ASSERT_EQ(attempt(node({W(1), 0xF80205, 0xF70105, 0xF97706, 0xF955C8}, 1), 1), 1);
  EXPECT_EQ(A(1)[B5], 0x42);
  EXPECT_EQ(A(1)[B6], 0x77);
  EXPECT_EQ(ls_match_state.undo_count, 3u);
  EXPECT_TRUE(trace.has("      set byte 5 to 43\n")) << trace.text();
  EXPECT_TRUE(trace.has("B200 is no byte field")) << trace.text();
}

TEST_F(LsWalk, SemanticCategoriesAreSetAndTested) {
  // CAT byte 0x1E, bit 0x10 (GEOLOC): set, tested, cleared, tested absent.
  EXPECT_EQ(attempt(node({W(1), 0xFA1E10}, 1), 1), 0);
  EXPECT_EQ(attempt(node({W(1), 0xEA1E10, 0xFA1E10}, 1), 1), 1);
  EXPECT_EQ(attempt(node({W(1), 0xEA9E10, 0xFA9E10}, 1), 1), 1);
}

TEST_F(LsWalk, RegistersWriteALinkAndItsReverse) {
  // WA := CW (word 1); CW two words right; WB := CW (word 3); then the pair
  // WA, WB writes B16 of word 1 and B26 of word 3.
  ASSERT_EQ(attempt(node({W(1), 0xFC1200, 0xF14E02, 0xFC1300, 0xFC2301, 0xE1101A}, 1), 1), 1);
  EXPECT_EQ(WA, 1);
  EXPECT_EQ(WB, 3);
  EXPECT_EQ(A(1)[B16], 3);
  EXPECT_EQ(A(3)[B26], 1);
  // A register holding 255 names no word: nothing is written.
  A(1)[B16] = 0;
  WA = NO_WORD;
  EXPECT_EQ(attempt(node({W(1), 0xE1101A}, 1), 1), 1);
  EXPECT_EQ(A(1)[B16], 0);
  // Without an assignment the host is told.
  kt::HostMessages messages;
  ls_wp_first = ls_wp_second = nullptr;
  EXPECT_EQ(attempt(node({W(1), 0xE1101A}, 1), 1), 1);
  EXPECT_TRUE(messages.contains("LS error: doing wp byte set \n")) << messages.text();
  // A code past WE is taken as WE.
  kt::TraceFile trace;
  ls_wp_assign(0x17, 0);
  EXPECT_EQ(WE, CW);
  EXPECT_TRUE(trace.has("trying to assign a nonexistent word pointer\n"));
}

TEST_F(LsWalk, ZStringsMatchKeysAndTexts) {
  // Block: its line length, then "OLD" and "MAN" as length, text, NUL.
  std::vector<uint8_t> z = {11, 3, 'O', 'L', 'D', 0, 3, 'M', 'A', 'N', 0};
  A(2).B246 = tmalloc_strdup("MAN");
  EXPECT_EQ(attempt(node({W(1), 0x7FFF01}, 1, z), 1), 1);
  EXPECT_EQ(attempt(node({W(1), 0x7FFF00}, 1, z), 1), 0);
  // A string number past the block fails the entry.
  EXPECT_EQ(attempt(node({W(1), 0x7FFF05}, 1, z), 1), 0);
  EXPECT_EQ(ls_zline_string(z.data(), 2), nullptr);
  EXPECT_STREQ(ls_zline_string(z.data(), 1), "MAN");
  // The text test: W1 holds "W"; without a Z block it passes.
  std::vector<uint8_t> w = {5, 1, 'W', 0};
  EXPECT_EQ(attempt(node({W(1), 0xE00000}, 1, w), 1), 1);
  EXPECT_EQ(attempt(node({W(1), 0xE00000}, 1, z), 1), 0);
  EXPECT_EQ(attempt(node({W(1), 0xE00000}, 1), 1), 1);
}

TEST_F(LsWalk, ReadingMoveAndItsSwitches) {
  // .HMBPQ-style switch: one set, the others cleared; 0 clears all.
  TCB2SW = TCB4SW = TCB5SW = 1;
  ASSERT_EQ(attempt(node({W(1), 0xEF0300}, 1), 1), 1);
  EXPECT_EQ(std::vector<int>({TCB2SW, TCB4SW, TCB8SW, TCB5SW}), std::vector<int>({0, 0, 1, 0}));
  ASSERT_EQ(attempt(node({W(1), 0xEF0000}, 1), 1), 1);
  EXPECT_EQ(std::vector<int>({TCB2SW, TCB4SW, TCB8SW, TCB5SW}), std::vector<int>({0, 0, 0, 0}));
  // ".TC=h" on a word without readings marks it resolved and holds; the
  // switches then fail on it.
  ASSERT_EQ(attempt(node({W(1), 0xF91000}, 1), 1), 1);
  EXPECT_TRUE(A(1)[B53] & B53_RESOLVED);
  EXPECT_EQ(ls_match_state.outcome, LS_TC_MOVE);
  EXPECT_EQ(attempt(node({W(1), 0xEF0100}, 1), 1), 0);
}

TEST_F(LsWalk, UnknownClassCommandsFailTheRule) {
  kt::TraceFile trace;
  EXPECT_EQ(attempt(node({W(1), 0xF0800F}, 1), 1), 0);
  EXPECT_EQ(attempt(node({W(1), 0xF00016}, 1), 1), 0);
  EXPECT_EQ(trace.count("unknown cls command\n"), 2u);
}

TEST_F(LsWalk, MidChoosesTheMeaningOfItsNumber) {
  // ".MID" without register: a detached copy of meaning 2, B145 0x32.
  ls_node* n = node({W(1), 0xFD0002}, 1);
  wd_info* first = find_wd_info(n->info.wd, 1);
  b_.meaning(1, 0x42100000, "UNO", '0', 1);
  DM* one = A(1).B194;
  DM* two = b_.meaning(1, 0x42200000, "DOS", '0', 2);
  first->dm = one;
  ASSERT_EQ(attempt(n, 1, 4), 1);
  DM* chosen = ls_word_state[1].dm;
  ASSERT_NE(chosen, nullptr);
  EXPECT_NE(chosen, two);
  EXPECT_STREQ(chosen->text, "DOS");
  EXPECT_EQ(chosen->next, nullptr);
  uint8_t outcome = 0, changed = 0;
  ITRANS(1, n, ls_word_state, outcome = ls_match_state.outcome, changed);
  EXPECT_EQ(A(1)[B145], 0x32);
  EXPECT_EQ(A(1).B194, chosen);
  EXPECT_EQ(A(1).B238, one);
  // ".MID" with a register: the word in WA gets selector 1.
  WA = 2;
  ASSERT_EQ(attempt(node({W(1), 0xFD0201}, 1), 1), 1);
  EXPECT_EQ(ls_word_state[2].selector, 1);
}

TEST_F(LsWalk, RunGroupsSplitsAChainByPriority) {
  // A chain ordered by priority: 9, 9, 4 -> two runs.
  ls_node* a = node({W(1)}, 1);
  ls_node* b = node({W(2)}, 1);
  ls_node* c = node({W(3)}, 1);
  c->info.hdr->c4 = 4 << 3;
  a->next = b;
  b->next = c;
  kt::TraceFile trace;
  ls_run_groups(a, 0x9);
  EXPECT_TRUE(trace.has("checking LSs with priority = 9 9 2 \n")) << trace.text();
  EXPECT_TRUE(trace.has("checking LSs with priority = 4 9 1 \n"));
  EXPECT_EQ(trace.count("Entering ITRANS"), 3u);
}

}  // namespace
