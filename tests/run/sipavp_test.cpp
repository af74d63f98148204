// Source verb and clitic splitting: the Spanish and Portuguese splitters on
// one table of words, and sipavp on a word list (the pronoun nodes after
// the verb with their flags, the list renumbered, the walk going on after
// the new nodes, the traces).
#include "run/sipavp.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "aa_builder.h"
#include "globals.h"
#include "interface/attach.h"
#include "run/nextsent.h"
#include "run/xx_tran.h"
#include "dict_builder.h"
#include "test_paths.h"
#include "tmalloc.h"

namespace {

class SipavpTest : public ::testing::Test {
 protected:
  void SetUp() override {
    kelmora_attach();
    kt::AaBuilder b;  // the temporary store
  }
  void TearDown() override { kelmora_attach(); }
};

TEST_F(SipavpTest, SplittersCutVerbsAndPronouns) {
  struct Case {
    char source;
    const char* word;
    const char* verb;  // null: not split
    const char* pron1;
    const char* pron2;
  } cases[] = {
      {'S', "DA'MELO", "DA", "ME", "LO"},
      {'S', "DARLO", "DAR", "LO", ""},
      {'S', "HACIE'NDOLO", "HACIENDO", "LO", ""},
      {'S', "DARSELA", "DAR", "SE", "LA"},
      {'S', "DECIRNOS", "DECIR", "NOS", ""},
      {'S', "PONIE'NDOSE", "PONIENDO", "SE", ""},
      {'S', "CARLOS", nullptr, nullptr, nullptr},     // never split
      {'S', "COMPRAME", nullptr, nullptr, nullptr},   // ME after no infinitive or gerund
      {'S', "DA'LO", nullptr, nullptr, nullptr},      // DA' only before a second pronoun
      {'S', "SR.LO", nullptr, nullptr, nullptr},      // a full stop
      {'S', "CASA", nullptr, nullptr, nullptr},
      {'S', "XA'UALO", "XAUA", "LO", ""},             // an imperative: the accent mark dropped
      {'S', "XAUALO", nullptr, nullptr, nullptr},     // an imperative needs its accent mark
      {'P', "FAZ4E-LO", "FAZER", "O", ""},
      {'P', "DAR-TE-EI", "DAREI", "TE", ""},
      {'P', "DAR-SE-LHE", "DAR", "SE", "LHE"},        // the inner table
      {'P', "DEU-MO", "DEU", "ME", "O"},
      {'P', "AMAMO-LO", "AMAMOS", "O", ""},           // the lost S
      {'P', "FAZ4EMO-LO", "FAZEMOS", "O", ""},
      {'P', "FI-LO", "FIZ", "O", ""},                 // the lost Z
      {'P', "F3A-LO-EI", "FAREI", "O", ""},
      {'P', "PARTE", nullptr, nullptr, nullptr},
      {'P', "GUARDA-CHUVA", nullptr, nullptr, nullptr},  // no row applies
      {'P', "FAZER", nullptr, nullptr, nullptr},         // no hyphen
  };
  for (const Case& c : cases) {
    source_language = c.source;
    char *verb = nullptr, *pron1 = nullptr, *pron2 = nullptr;
    int split = c.source == 'P' ? sip_split_portuguese(c.word, &verb, &pron1, &pron2)
                                : sip_split_spanish(c.word, &verb, &pron1, &pron2);
    EXPECT_EQ(split, c.verb ? 1 : 0) << c.word;
    if (!split || !c.verb) continue;
    EXPECT_STREQ(verb, c.verb) << c.word;
    EXPECT_STREQ(pron1, c.pron1) << c.word;
    EXPECT_STREQ(pron2, c.pron2) << c.word;
  }
}

TEST_F(SipavpTest, LongWordsAreSplitWhole) {
  std::string word = std::string(300, 'B') + "AR-LO";
  char *verb = nullptr, *pron1 = nullptr, *pron2 = nullptr;
  ASSERT_EQ(sip_split_portuguese(word.c_str(), &verb, &pron1, &pron2), 1);
  EXPECT_EQ(std::string(verb), std::string(300, 'B') + "AR");
  word = std::string(300, 'B') + "ARLO";
  ASSERT_EQ(sip_split_spanish(word.c_str(), &verb, &pron1, &pron2), 1);
  EXPECT_EQ(std::string(verb), std::string(300, 'B') + "AR");
}

// A word list as the reader leaves it.
llin_word* make_list(const std::vector<std::pair<const char*, uint8_t>>& words) {
  llin_word* head = nullptr;
  llin_word** tail = &head;
  uint32_t n = 0;
  for (const auto& [text, flags] : words) {
    auto* node = static_cast<llin_word*>(tmalloc(sizeof(llin_word)));
    node->word = tmalloc_strdup(text);
    node->word2 = node->codes = tmalloc_strdup("");
    node->flags = flags;
    node->flags2 = 0x05;
    node->number = ++n;
    *tail = node;
    tail = &node->next;
  }
  return head;
}

TEST_F(SipavpTest, PronounNodesFollowTheVerbAndTheListIsRenumbered) {
  struct Expected {
    const char* word;
    uint8_t flags, idiom_flags;
  };
  // The pronouns take the verb's case flags, an initial capital only when
  // the verb was all capitals.
  struct Case {
    uint8_t flags;  // of DA'MELO
    Expected list[5];
  } cases[] = {
      {0x10, {{"QUIERO", 0x10, 0}, {"DA", 0x10, 137}, {"ME", 0, 10}, {"LO", 0, 11}, {"CASA", 0, 0}}},
      {0x30, {{"QUIERO", 0x10, 0}, {"DA", 0x30, 137}, {"ME", 0x30, 10}, {"LO", 0x30, 11}, {"CASA", 0, 0}}},
  };
  for (const Case& c : cases) {
    kt::TraceFile trace;
    source_language = 'S';
    llin_word* list = make_list({{"QUIERO", 0x10}, {"DA'MELO", c.flags}, {"CASA", 0}});
    sipavp(list);
    uint32_t n = 0;
    llin_word* p = list;
    for (const Expected& e : c.list) {
      ASSERT_NE(p, nullptr);
      EXPECT_EQ(p->number, ++n);
      EXPECT_STREQ(p->word, e.word);
      EXPECT_EQ(p->flags, e.flags) << p->word;
      EXPECT_EQ(p->idiom_flags, e.idiom_flags) << p->word;
      EXPECT_EQ(p->flags2, 0x05) << p->word;
      EXPECT_STREQ(p->codes, "") << p->word;
      p = p->next;
    }
    EXPECT_EQ(p, nullptr);
    EXPECT_TRUE(trace.has("sip.verb = DA\nsip.pron1 = ME\nsip.pron2 = LO\n")) << trace.text();
    EXPECT_TRUE(trace.has("word = ME 3\nword = LO 4\nword = CASA 5\n")) << trace.text();
  }
}

TEST_F(SipavpTest, EveryWordOfTheListIsSplit) {
  source_language = 'P';
  llin_word* list = make_list({{"FAZ4E-LO", 0}, {"DAR-TE-EI", 0}});
  sipavp(list);
  std::string words;
  for (llin_word* p = list; p; p = p->next) words += std::string(p->word) + std::to_string(p->number) + " ";
  EXPECT_EQ(words, "FAZER1 O2 DAREI3 TE4 ");
}

}  // namespace

namespace {

// The sentence loop splits the words of a Spanish source before they are
// looked up: the split parts are found in the dictionary.
TEST(SipavpRunTest, SpanishSourceIsSplitBeforeTheLookUp) {
  kelmora_attach();
  kt::DictBuilder dict("sipavp");
  const char words[] = R"(
entry "DAR"
  - ls=0x000001
  B pos=0x48 class=0x48
  F sel=0x01 gloss=0 num=1 text="GIVE"
entry "LO"
  - ls=0x000002
  B pos=0x74 class=0x74
  F sel=0x01 gloss=0 num=1 text="IT"
)";
  ASSERT_TRUE(dict.build("ss_st", words)) << dict.output();
  ASSERT_TRUE(dict.build("ss_ls", "")) << dict.output();
  ASSERT_TRUE(dict.build("ss_idr", "")) << dict.output();
  std::string dir = kt::make_temp_dir("sipavprun");
  kt::write_file(dir + "/in.txt", "DARLO\n");
  source_language = 'S';
  input_mode = 2;
  debug_options = 0x02;  // the passes on this thread
  std::snprintf(dictionary_path, DICT_PATH_SIZE, "%s", dict.dir().c_str());
  kt::HostMessages messages;
  EXPECT_EQ(xx_translate_file((dir + "/in.txt").c_str()), 1) << messages.text();
  std::string out = kt::read_file(dir + "/in.out");
  // The word was split and its verb found: the verb has its meaning, and
  // the unsplit word is nowhere (the pronoun is written by the Spanish
  // pronoun forms).
  EXPECT_NE(out.find("give "), std::string::npos) << out;
  EXPECT_EQ(out.find("darlo"), std::string::npos) << out;
  EXPECT_EQ(out.find("DARLO"), std::string::npos) << out;
  kelmora_attach();
}

}  // namespace
