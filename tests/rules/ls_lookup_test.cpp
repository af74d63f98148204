// The LS rule engine on rules built by the dictionary tool, run through the
// look-up and Rget: set phrases and their meanings, the order in which the
// rules of a point are tried, cancellation and the undo log, readings at the
// early points, and the engine's traces.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "aa_builder.h"
#include "dictionary/dlu_lib.h"
#include "dictionary/get_drec.h"
#include "dictionary/rget.h"
#include "globals.h"
#include "lookup_set.h"
#include "rules/ls_lookup.h"
#include "run/nextsent.h"
#include "tmalloc.h"

namespace {

const char kStems[] =
    "entry \"THE\"\n  - ls=0x000010\n  B pos=0x3C class=0x3C\n  F sel=0x01 gloss=0 num=1 text=\"EL\"\n"
    "entry \"OLD\"\n  - ls=0x000013\n  B pos=0x20 class=0x20\n  F sel=0x01 gloss=0 num=1 code=0x80000001 text=\"VIEJO\"\n"
    "entry \"MAN\"\n  - ls=0x000011\n  B pos=0x10 class=0x10\n"
    "  F sel=0x01 gloss=0 num=1 code=0x42000001 text=\"HOMBRE\"\n"
    "entry \"SEES\"\n  - ls=0x000014\n  B pos=0x04 class=0x04\n  F sel=0x01 gloss=0 num=1 text=\"VE\"\n"
    "entry \"DOG\"\n  - ls=0x000015\n  B pos=0x10 class=0x10\n"
    "  F sel=0x01 gloss=0 num=1 code=0x42000001 text=\"PERRO\"\n"
    "entry \"SAW\"\nrecord\n  - ls=0x000030 c6=0x01\n  B pos=0x10 class=0x10 hm=20\n"
    "  F sel=0x01 gloss=0 num=1 code=0x41000001 text=\"SIERRA\"\n"
    "record\n  - ls=0x000031 c6=0x02\n  B pos=0x04 class=0x04 hm=20\n  F sel=0x01 gloss=0 num=1 text=\"VIO\"\n"
    "entry \".\"\n  - ls=0x000001\n  B pos=0xCC class=0xCC\n  F sel=0x01 gloss=0 num=1 text=\".\"\n";

// c4 holds the priority in bits 3-6, c5 the own word's ordinal, c6 the point.
std::string rule(int priority, int own, int point, const std::string& code, const std::string& lines = "") {
  char control[96];
  std::snprintf(control, sizeof control, "  - ls=0x000100 c4=0x%02X c5=0x%02X c6=0x%02X\n", priority << 3, own, point);
  return std::string("record\n") + control + "  X code=" + code + "\n" + lines;
}

const std::string kOldMan = rule(4, 2, 0x0C, "@OLD,@MAN",
                                 "  F sel=0x01 gloss=0 num=1 text=\"$$$\"\n"
                                 "  F sel=0x02 gloss=0 num=1 code=0x42000001 text=\"ANCIANO\"\n");
const std::string kManLater = rule(9, 1, 0x0B, "@MAN", "  F sel=0x01 gloss=0 num=1 code=0x42000001 text=\"VARON\"\n");

class LsEngine : public ::testing::Test {
 protected:
  void SetUp() override { std::strcpy(topical_glossaries, "0"); }
  void TearDown() override {
    verbose_trace = 0;
    debug_options = 0;
    delete set_;
  }

  // Compiles the rules (entries of an LS source) with the stems.
  void rules(const std::string& ls) {
    set_ = new kt::LookupSet("ls-engine", {.stem = kStems, .ls = ls, .compress = false});
    ASSERT_TRUE(set_->ok()) << set_->error();
  }
  // The analysis area of a sentence, its words separated by blanks.
  void sentence(const std::string& text) {
    int verbose = verbose_trace;
    builder_ = std::make_unique<kt::AaBuilder>();
    verbose_trace = verbose;
    ll_free_reset();
    sentence_state_reset();
    llin_word *head = nullptr, **tail = &head;
    uint32_t number = 0;
    for (size_t start = 0; start < text.size();) {
      size_t blank = text.find(' ', start);
      std::string w = text.substr(start, blank == std::string::npos ? std::string::npos : blank - start);
      start = blank == std::string::npos ? text.size() : blank + 1;
      auto* node = static_cast<llin_word*>(tmalloc(sizeof(llin_word)));
      node->number = ++number;
      node->word = tmalloc_strdup(w.c_str());
      node->codes = tmalloc_strdup("");
      node->word2 = tmalloc_strdup("");
      *tail = node;
      tail = &node->next;
    }
    Rget(ll_lookup_list(head, set_->set(), nullptr, 0));
  }
  static std::string meaning(unsigned w) { return A(w).B194 && A(w).B194->text ? A(w).B194->text : "-"; }

  kt::LookupSet* set_ = nullptr;
  std::unique_ptr<kt::AaBuilder> builder_;
};

TEST_F(LsEngine, OldManBecomesOneSetPhraseWithTheRulesMeanings) {
  rules("entry \"MAN\\x7F\\x7F\"\n" + kOldMan + kManLater);
  sentence("THE OLD MAN SEES THE DOG .");
  DM* old_dictionary = A(2).B194;
  DM* man_dictionary = A(3).B194;
  ls_lookup(POE_C);
  for (unsigned w : {2u, 3u}) {
    EXPECT_EQ(A(w)[B135], 3) << w;
    EXPECT_TRUE(A(w)[B152] & B152_RESTORE_DM) << w;
  }
  EXPECT_EQ(meaning(2), "$$$");
  EXPECT_EQ(A(2)[B106] & 0x30, 0x10);
  EXPECT_EQ(A(2).B238, old_dictionary);
  EXPECT_EQ(meaning(3), "ANCIANO");
  EXPECT_EQ(A(3)[B106] & 0x30, 0x20);
  EXPECT_EQ(A(3).B238, man_dictionary);
  EXPECT_EQ(A(1)[B135], 0);
  EXPECT_EQ(A(4)[B135], 0);
  // The priority-9 rule of a later point finds MAN claimed and leaves it.
  ls_lookup(POE_B);
  EXPECT_EQ(meaning(3), "ANCIANO");
  // Without OLD the set phrase is not made, and the later rule fills MAN.
  sentence("THE MAN SEES THE DOG .");
  ls_lookup(POE_C);
  EXPECT_EQ(A(2)[B135], 0);
  EXPECT_EQ(meaning(2), "HOMBRE");
  ls_lookup(POE_B);
  EXPECT_EQ(meaning(2), "VARON");
  EXPECT_EQ(A(2)[B106] & 0x08, 0x08);
  EXPECT_EQ(A(2)[B135], 0);  // priority 8 and above make no set phrase
}

TEST_F(LsEngine, ANoTranslationMatchLeavesWordsWithoutANodeTheirMeaning) {
  // OLD DOG with only position 1 "$$$": DOG keeps PERRO, at a priority
  // that overrides and at one that only fills.
  for (int priority : {4, 9}) {
    rules("entry \"DOG\\x7F\\x7F\"\n" +
          rule(priority, 2, 0x0C, "@OLD,@DOG", "  F sel=0x01 gloss=0 num=1 text=\"$$$\"\n"));
    sentence("THE OLD DOG SEES .");
    ls_lookup(POE_C);
    EXPECT_EQ(meaning(2), "$$$") << priority;
    EXPECT_EQ(meaning(3), "PERRO") << priority;
    EXPECT_FALSE(A(3)[B53] & B53_SETTR) << priority;
    delete set_;
    set_ = nullptr;
  }
}

TEST_F(LsEngine, ConnectorsLeaveAWordsOnlyRuleUncancelled) {
  // THE, then MAN or (one word further on) DOG: no command runs, so the
  // rule is kept whichever alternative matched.
  rules("entry \"THE\\x7F\\x7F\"\n" + rule(4, 1, 0x0C, "@THE,@MAN,/,@DOG"));
  sentence("THE MAN SEES .");
  ls_lookup(POE_C);
  EXPECT_EQ(A(1)[B135], 1);
  EXPECT_EQ(A(2)[B135], 1);
  sentence("THE OLD DOG SEES .");
  ls_lookup(POE_C);
  EXPECT_EQ(A(1)[B135], 1);
  EXPECT_EQ(A(3)[B135], 1);
  EXPECT_EQ(A(2)[B135], 0);
}

TEST_F(LsEngine, AFilledMeaningDoesNotClaimTheWordForAnOverridingRule) {
  // Priority 9 fills OLD first; OLD MAN of priority 4 still matches and
  // overrides.
  rules("entry \"MAN\\x7F\\x7F\"\n" + kOldMan + "entry \"OLD\\x7F\\x7F\"\n" +
        rule(9, 1, 0x0C, "@OLD", "  F sel=0x01 gloss=0 num=1 code=0x80000001 text=\"ANTIGUO\"\n"));
  sentence("THE OLD MAN SEES .");
  DM* old_dictionary = A(2).B194;
  ls_lookup(POE_C);
  EXPECT_EQ(meaning(2), "$$$");
  EXPECT_EQ(meaning(3), "ANCIANO");
  EXPECT_EQ(A(3)[B135], 3);
  EXPECT_EQ(A(2).B238, old_dictionary);  // the dictionary's chain, not the filled one
  // A word of a set phrase stays claimed by it: a second OLD MAN rule of
  // priority 4 at a later point finds it taken.
  sentence("THE OLD MAN SEES .");
  A(2)[B106] |= 0x08;
  A(2)[B135] = 3;
  ls_lookup(POE_C);
  EXPECT_EQ(meaning(3), "HOMBRE");
}

TEST_F(LsEngine, AnAlternativeAfterAMoveOfNoWordsTestsTheSameWord) {
  // THE, then MAN or DOG; DOG is pattern position 3.
  const std::string dog = "  F sel=0x03 gloss=0 num=1 code=0x42000001 text=\"CAN\"\n";
  for (bool move : {true, false}) {
    rules("entry \"THE\\x7F\\x7F\"\n" +
          rule(4, 1, 0x0C, move ? "@THE,@MAN,/,.B0,+,0,+,@DOG" : "@THE,@MAN,/,@DOG", dog));
    sentence("THE DOG SEES .");
    ls_lookup(POE_C);
    // Without the move DOG is tested one word further on, at SEES.
    EXPECT_EQ(meaning(2), move ? "CAN" : "PERRO") << move;
    EXPECT_EQ(A(2)[B135], move ? 1 : 0) << move;
    delete set_;
    set_ = nullptr;
  }
}

TEST_F(LsEngine, RulesRunOnlyAtTheirPointAndOnlyWhereTheirOwnWordFits) {
  rules("entry \"MAN\\x7F\\x7F\"\n" + kOldMan + kManLater + rule(4, 1, 0x0C, "") +
        "record\n  - ls=0x000100 c4=0x20 c5=0x01 c6=0x0C\n");
  // MAN as word 1: the own word of OLD MAN would stand at word 2, so the
  // rule is not tried there.
  sentence("MAN SEES THE DOG .");
  ASSERT_NE(A(1).B214, nullptr);
  kt::TraceFile trace;
  ls_lookup(POE_C);
  EXPECT_TRUE(trace.has("Checking word 1 (lsnum 11) for POE c and pri=4\n  Ls_inner_match\n"
                        "  LS_inner_match finished\n"))
      << trace.text();
  EXPECT_EQ(meaning(1), "HOMBRE");
  EXPECT_EQ(A(1)[B135], 0);
  // The empty rules went with OLD MAN; the rule of point B stays on the word.
  ASSERT_NE(A(1).B214, nullptr);
  EXPECT_EQ(A(1).B214->next_ls, nullptr);
  EXPECT_EQ(A(1).B214->info.hdr->c6, 0x0B);
  ls_lookup(POE_B);
  EXPECT_EQ(A(1).B214, nullptr);
  EXPECT_EQ(meaning(1), "VARON");
}

TEST_F(LsEngine, EqualPrioritiesRunByWeightThenFirstEntry) {
  // All of priority 9 at point C; MAN is word 2 of THE MAN.
  rules("entry \"MAN\\x7F\\x7F\"\n" + rule(9, 1, 0x0C, "@MAN") + rule(9, 1, 0x0C, "@MAN,F21001") +
        rule(9, 2, 0x0C, "@OLD,@MAN") + rule(9, 2, 0x0C, "@THE,@MAN"));
  sentence("THE MAN .");
  kt::TraceFile trace;
  ls_lookup(POE_C);
  std::string t = trace.text();
  std::vector<std::string> firsts;
  for (size_t at = t.find("Checking word 2 "); at != std::string::npos; at = t.find("Checking word 2 ", at + 1)) {
    size_t entry = t.find("      ", at);
    size_t end = t.find("Checking word", at + 1);
    std::string part = t.substr(entry, end == std::string::npos ? std::string::npos : end - entry);
    firsts.push_back(part.substr(6, part.find('\n') - 6) + (part.find("f21001") != std::string::npos ? "+" : ""));
  }
  // Weight 20 (THE before OLD by the first entry), then 11, then 10.
  EXPECT_EQ(firsts, (std::vector<std::string>{"10", "13", "11+", "11"}));
}

TEST_F(LsEngine, OneRuleMatchesAtTwoWords) {
  rules("entry \"MAN\\x7F\\x7F\"\n" + kOldMan);
  sentence("THE OLD MAN SEES THE OLD MAN .");
  kt::TraceFile trace;
  ls_lookup(POE_C);
  EXPECT_EQ(trace.count("Entering ITRANS"), 2u);
  EXPECT_EQ(A(3)[B135], 3);
  EXPECT_EQ(A(7)[B135], 7);
  EXPECT_EQ(A(6)[B135], 7);
  EXPECT_EQ(meaning(7), "ANCIANO");
}

TEST_F(LsEngine, CommandsWithoutMeaningsAreCancelledAndTheirBytesPutBack) {
  // Priority 5: B160 |= 0x01, B160 := 0x07, then bytes 161 to 180 set:
  // 22 byte actions, no meaning: cancelled, every byte as before.
  std::string actions = "@MAN,F801A0,F907A0";
  for (int b = 161; b <= 180; ++b) {
    char e[8];
    std::snprintf(e, sizeof e, ",F840%02X", b);
    actions += e;
  }
  rules("entry \"MAN\\x7F\\x7F\"\n" + rule(5, 1, 0x0C, actions) + rule(5, 1, 0x09, "@MAN") +
        rule(5, 1, 0x08, "@MAN,F91000") + rule(9, 1, 0x07, "@MAN,F80490,F29901"));
  sentence("THE MAN .");
  A(2)[B160] = 0x30;
  ls_lookup(POE_C);
  EXPECT_EQ(A(2)[B160], 0x30);
  for (unsigned b = 161; b <= 180; ++b) EXPECT_EQ(A(2)[b], 0) << b;
  EXPECT_EQ(A(2)[B135], 0);
  // Word entries only: kept, though no word gets a meaning.
  ls_lookup(POE_9);
  EXPECT_EQ(A(2)[B135], 2);
  // A ".TC" move is never cancelled; on a word without further readings it
  // marks the word resolved.
  A(2)[B135] = 0;
  ls_lookup(POE_8);
  EXPECT_EQ(A(2)[B135], 2);
  EXPECT_TRUE(A(2)[B53] & B53_RESOLVED);
  EXPECT_EQ(TC, 0x10);
  // A byte action before a failing entry stays.
  ls_lookup(POE_7);
  EXPECT_EQ(A(2)[B144], 0x04);
}

TEST_F(LsEngine, EarlyPointsMatchThroughFurtherReadings) {
  // SAW: noun (0x30) first, verb (0x31) as its further reading; the rule
  // asks for the verb.
  rules("entry \"SAW\\x7F\\x7F\"\n" + rule(9, 1, 0x0C, "000031", "  F sel=0x01 gloss=0 num=1 text=\"VIO\"\n") +
        rule(9, 1, 0x09, "000031", "  F sel=0x01 gloss=0 num=1 text=\"VIO\"\n"));
  sentence("THE SAW .");
  ASSERT_EQ(A(2).B210, 0x30u);
  unsigned reading = A(2)[B55];
  ASSERT_NE(reading, 0u);
  ASSERT_EQ(A(reading).B214, A(2).B214);  // one LS list for both readings
  ls_lookup(POE_C);
  EXPECT_TRUE(A(2)[B106] & 0x08);
  // The rule that ran is off the word and off its reading.
  ASSERT_NE(A(2).B214, nullptr);
  EXPECT_EQ(A(reading).B214, A(2).B214);
  EXPECT_EQ(A(2).B214->info.hdr->c6, 0x09);
  // Point 9 tests the word itself only.
  A(2)[B106] &= static_cast<uint8_t>(~0x08);
  kt::TraceFile trace;
  ls_lookup(POE_9);
  EXPECT_FALSE(trace.has("Entering ITRANS")) << trace.text();
  EXPECT_EQ(A(reading).B214, nullptr);
}

TEST_F(LsEngine, VerboseTracePrintsEachRuleOfAWord) {
  rules("entry \"MAN\\x7F\\x7F\"\n" + kOldMan + kManLater + rule(9, 1, 0x09, "@MAN,F21001"));
  verbose_trace = 1;
  kt::TraceFile trace;
  sentence("THE MAN .");
  EXPECT_TRUE(trace.has("LS expressions for MAN\n")) << trace.text();
  EXPECT_EQ(trace.count("LS expr "), 3u);
  EXPECT_TRUE(trace.has("LS expr 13 11 \n"));
  EXPECT_TRUE(trace.has("LS expr 11 f21001 \n"));
}

TEST_F(LsEngine, MatchTraceNamesTheWord) {
  rules("entry \"MAN\\x7F\\x7F\"\n" + kOldMan);
  sentence("THE OLD MAN .");
  debug_options = 0x01;
  testing::internal::CaptureStdout();
  ls_lookup(POE_C);
  std::string out = testing::internal::GetCapturedStdout();
  ASSERT_EQ(A(3)[B135], 3);  // the rule matched, so the trace was asked for
  EXPECT_NE(out.find("LS MATCH word 3"), std::string::npos) << out;
  EXPECT_NE(out.find("X code=@OLD,@MAN"), std::string::npos) << out;
}

}  // namespace
