// Idiom replacement over word lists, with an idiom dictionary built by the
// dictionary tool: replacement phrases first, then idioms over the
// rewritten list, longest phrase first, positions, flags, joined texts and
// renumbering.
#include "dictionary/idrep.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "aa_builder.h"
#include "dictionary/dlu_lib.h"
#include "dictionary/get_drec.h"
#include "dlu.h"
#include "globals.h"
#include "lookup_set.h"
#include "messages.h"
#include "test_paths.h"
#include "tmalloc.h"

namespace {

const std::string kIdioms =
    "entry \"$RIN ORDER\"\n  data text=\"IN ORDER\"\n"
    "entry \"$IIN ORDER TO\"\n  - ls=0x000200\n  B pos=0x50\n  F sel=0x01 gloss=0 num=1 text=\"PARA\"\n"
    "entry \"$RA LOT OF\"\n  data text=\"MANY\"\n"
    "entry \"$RGONNA\"\n  data text=\"GOING  TO\"\n"
    "entry \"$RUMM\"\n"  // a replacement without text
    "entry \"$IB C\"\n  - ls=0x000201\n  F sel=0x01 gloss=0 num=1 text=\"BC\"\n"
    "entry \"$IB C D E F G H\"\n  - ls=0x000202\n  F sel=0x01 gloss=0 num=1 text=\"SEVEN\"\n";

class Idrep : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    set = new kt::LookupSet("idrep", {.stem = "entry \"IN\"\n  B pos=0x50\n", .idiom = kIdioms});
    ASSERT_TRUE(set->ok()) << set->error();
  }
  static void TearDownTestSuite() { delete set; }
  // bypass is global, so it is cleared both here and after the test; a test that fails while it is
  // set would otherwise switch off replacement for the next one.
  void SetUp() override {
    kt::AaBuilder b;
    ll_free_reset();
    bypass = 0;
  }
  void TearDown() override { bypass = 0; }
  // A list of the words of text (blank-separated), numbered 1, 2, ...
  static llin_word* list(const std::string& text) {
    llin_word* head = nullptr;
    mklist(&head, text.c_str());
    idr_renumber(head);
    return head;
  }
  static std::string words(const llin_word* w) {
    std::string s;
    for (; w; w = w->next) s += std::string(s.empty() ? "" : " ") + w->word;
    return s;
  }
  static kt::LookupSet* set;
};
kt::LookupSet* Idrep::set = nullptr;

// The replacement for IN ORDER has the same two words, so the text cannot show that it took place.
// The flags do: 0x88 on IN, 0x08 on ORDER, and 0 on TO and GO, which come from the input. The
// idiom pass then covers IN ORDER TO, with positions 1, 2, 3 and 0 for GO outside it.
TEST_F(Idrep, AReplacementRewritesTheListBeforeIdiomsAreFound) {
  kt::TraceFile trace;
  llin_word* head = list("IN ORDER TO GO");
  ASSERT_EQ(idrep_match(&head, set->set()), 1);
  EXPECT_EQ(words(head), "IN ORDER TO GO");
  std::vector<uint8_t> flags, positions;
  std::vector<uint32_t> numbers;
  for (llin_word* w = head; w; w = w->next) {
    flags.push_back(w->idiom_flags);
    positions.push_back(w->idiom_position);
    numbers.push_back(w->number);
  }
  EXPECT_EQ(flags, (std::vector<uint8_t>{0x88, 0x08, 0, 0}));
  EXPECT_EQ(positions, (std::vector<uint8_t>{1, 2, 3, 0}));
  EXPECT_EQ(numbers, (std::vector<uint32_t>{1, 2, 3, 4}));
  ASSERT_NE(head->idiom_entry, nullptr);
  auto* entry = static_cast<idr_entry*>(head->idiom_entry);
  EXPECT_NE(std::string(reinterpret_cast<char*>(entry->lines), entry->line_bytes).find("PARA"), std::string::npos);
  EXPECT_EQ(head->next->idiom_entry, nullptr);
  std::string t = trace.text();
  EXPECT_NE(t.find("Enter Idrep match\n"), std::string::npos);
  EXPECT_NE(t.find("M >IN ORDER TO GO <\n"), std::string::npos);
  EXPECT_NE(t.find("before idr_pr 2: IN ORDER TO GO \n"), std::string::npos) << t;
  EXPECT_NE(t.find("before idiom 3: IN ORDER TO GO \n"), std::string::npos) << t;
  EXPECT_NE(t.find("Exit idrep match\n"), std::string::npos);
}

// Seven words become six: A LOT OF shrinks to MANY and GONNA grows to GOING TO. MANY keeps the
// flags set on A. The codes of A and OF are joined with one blank, as LOT between them has none,
// while the second texts x, y and a null join without a blank to xy.
TEST_F(Idrep, AReplacementTakesTheOldWordsCaseCodesAndSecondTexts) {
  llin_word* head = list("SO A LOT OF MEN GONNA GO");
  llin_word* a = head->next;
  a->flags = 0x10;
  a->flags2 = 0x04;
  a->codes = tmalloc_strdup("$$AB");
  a->next->next->codes = tmalloc_strdup("$$SC");
  a->word2 = tmalloc_strdup("x");
  a->next->word2 = tmalloc_strdup("y");
  a->next->next->word2 = nullptr;  // a missing text counts as empty
  ASSERT_EQ(idrep_match(&head, set->set()), 1);
  EXPECT_EQ(words(head), "SO MANY MEN GOING TO GO");
  llin_word* many = head->next;
  EXPECT_EQ(many->flags, 0x10);
  EXPECT_EQ(many->flags2, 0x04);
  EXPECT_STREQ(many->codes, "$$AB $$SC");
  EXPECT_STREQ(many->word2, "xy");
  EXPECT_EQ(many->idiom_flags, IDR_FIRST_NEW_WORD);
  llin_word* going = many->next->next;
  EXPECT_EQ(going->idiom_flags, IDR_FIRST_NEW_WORD);
  EXPECT_EQ(going->next->idiom_flags, IDR_NEW_WORD);
  EXPECT_STREQ(going->next->next->word, "GO");
  uint32_t n = 0;
  for (llin_word* w = head; w; w = w->next) EXPECT_EQ(w->number, ++n);
}

TEST_F(Idrep, PhrasesAreTriedWithAtMostSixWordsLongestFirst) {
  // B C D E F G H is an idiom of seven words: only six are tried, so the
  // two-word idiom B C matches.
  llin_word* head = list("A B C D E F G H");
  ASSERT_EQ(idrep_match(&head, set->set()), 1);
  llin_word* b = head->next;
  EXPECT_EQ(b->idiom_position, 1);
  EXPECT_EQ(b->next->idiom_position, 2);
  EXPECT_EQ(b->next->next->idiom_position, 0);
  auto* entry = static_cast<idr_entry*>(b->idiom_entry);
  ASSERT_NE(entry, nullptr);
  EXPECT_NE(std::string(reinterpret_cast<char*>(entry->lines), entry->line_bytes).find("BC"), std::string::npos);
  void* found = nullptr;
  int len = 0, kind = -1;
  // The length 8 is that of the phrase A LOT OF with its blanks, not of the text MANY.
  EXPECT_EQ(idrep_get(list("A LOT OF"), set->idiom(), &found, &len, &kind), 0);
  EXPECT_EQ(kind, IDR_REPLACEMENT);
  EXPECT_EQ(len, 8);
  EXPECT_STREQ(static_cast<char*>(found), "MANY");
}

TEST_F(Idrep, TheIdiomsWordsKeepTheirNumbersUntilRenumbered) {
  llin_word* head = list("X IN ORDER TO");
  llin_word* in = head->next;
  in->idiom_flags = 0x08;  // a word of a replacement: only idioms are tried
  llin_word* next = nullptr;
  // The result 2 stands for an idiom found. next comes back null because the phrase runs to the
  // last word of the list.
  EXPECT_EQ(idr_match_at(IDR_PASS_IDIOM, &head->next, &next, set->idiom()), 2);
  EXPECT_EQ(next, nullptr);
  EXPECT_EQ(in->number, 2u);
  EXPECT_EQ(in->next->next->number, 4u);
  EXPECT_EQ(in->next->next->idiom_position, 3);
  // The replacement pass passes over an idiom, the idiom pass over a
  // replacement phrase.
  llin_word* lot = list("A LOT OF");
  // Without a match the result is 0 and next moves on by a single word, from A to LOT.
  EXPECT_EQ(idr_match_at(IDR_PASS_IDIOM, &lot, &next, set->idiom()), 0);
  EXPECT_EQ(next, lot->next);
}

// A LOT OF is in the dictionary, so the first 0 is due to bypass alone. bypass must be 0 again
// before the second call, or that call would prove nothing about a set without idioms.
TEST_F(Idrep, NothingIsReplacedWhenBypassedOrWithoutIdioms) {
  llin_word* head = list("A LOT OF");
  bypass = 1;
  EXPECT_EQ(idrep_match(&head, set->set()), 0);
  EXPECT_EQ(words(head), "A LOT OF");
  bypass = 0;
  dict_set none{};
  none.stem_count = 2;
  EXPECT_EQ(idrep_match(&head, &none), 0);
  EXPECT_EQ(words(head), "A LOT OF");
}

// An idiom dictionary in use but without keys finds nothing; the words are
// still renumbered, and a debug file still shows each word's search.
TEST_F(Idrep, ADictionaryWithoutKeysOnlyRenumbers) {
  dict_set keyless = *set->set();
  keyless.slot[idiom_slot(&keyless)].keys = nullptr;
  // The area size stays non-zero, which sets this case apart from a set without idioms: the call
  // returns 1 and not 0.
  ASSERT_NE(keyless.slot[idiom_slot(&keyless)].area_size, 0u);
  for (bool traced : {false, true}) {
    std::string path = kt::make_temp_dir("idrep-keyless") + "/trace.log";
    llin_word* head = list("A LOT OF");
    head->next->number = 7;
    if (traced) {
      ASSERT_TRUE(debug_file_open(path.c_str()));
    }
    EXPECT_EQ(idrep_match(&head, &keyless), 1);
    debug_file_close();
    EXPECT_EQ(words(head), "A LOT OF");
    EXPECT_EQ(head->next->number, 2u);
    if (traced) {
      // Each starting word gives one joined text that runs to the end of the list, so three words
      // give three. The group appears twice, once for the replacement pass and once for the idiom
      // pass.
      std::string one_pass = "sprint\nM >A LOT OF <\nsprint\nM >LOT OF <\nsprint\nM >OF <\n";
      EXPECT_EQ(kt::read_file(path), "Enter Idrep match\n" + one_pass + one_pass + "Exit idrep match\n");
    }
  }
}

// The result 1 says that the passes ran, not that a word changed: the entry for UMM has no text,
// so UMM stays.
TEST_F(Idrep, AnEmptyReplacementLeavesTheWords) {
  llin_word* head = list("UMM YES");
  ASSERT_EQ(idrep_match(&head, set->set()), 1);
  EXPECT_EQ(words(head), "UMM YES");
}

TEST_F(Idrep, WordsAndTextsOfLists) {
  const char* text = "  ONE\tTWO  THREE ";
  size_t len = 0;
  std::vector<std::string> got;
  // The word is cut out by len, since a blank and not a zero may follow it. text moves on with
  // each call until a null ends the loop.
  for (const char* w; (w = idr_getword(&text, &len));) got.emplace_back(w, len);
  EXPECT_EQ(got, (std::vector<std::string>{"ONE", "TWO", "THREE"}));
  EXPECT_EQ(idr_count_words(" A  B C "), 3);
  EXPECT_EQ(idr_count_words(""), 0);
  EXPECT_STREQ(sprint(list("A B")), "A B ");
  kt::TraceFile trace;
  llin_word* l = nullptr;
  mklist(&l, "MANY MEN");
  EXPECT_TRUE(trace.has("mklist MANY\nmklist MEN\n"));
  EXPECT_STREQ(l->codes, "");
}

// The sample dictionaries with the sample customer dictionaries: sentences
// go through idiom replacement and the look-up list as the sentence loop
// runs them.
class SampleSentence : public ::testing::Test {
 protected:
  // The stores are reset after the loads, so the dictionaries must not depend on them. A load can
  // return 0 and still warn, hence the separate check of the messages.
  void SetUp() override {
    kt::AaBuilder b;
    ll_free_reset();
    std::string dir = kt::sample_dict_dir();
    kt::HostMessages messages;
    ASSERT_EQ(dict_set_load_from(dir.c_str()), 0) << messages.text();
    ASSERT_EQ(dict_set_load_customer((dir + "sample.cds").c_str(), (dir + "sample.cdx").c_str()), 0)
        << messages.text();
    EXPECT_FALSE(messages.contains("Warning")) << messages.text();
    tmalloc_reset();
    ll_free_reset();
  }
  void TearDown() override { dict_set_release(); }
  struct Reading {
    std::string word;
    uint32_t number;
    std::string meaning;
    uint8_t strip;
  };
  // flags go to the words by position, and words past their end keep what mklist gave them. They
  // are set before idrep_match because a replacement takes over flags of the words it replaces. A
  // word may give several readings with the same number; a dash stands for a missing meaning.
  static std::vector<Reading> translate(const char* text, const std::vector<uint8_t>& flags = {}) {
    llin_word* head = nullptr;
    mklist(&head, text);
    size_t i = 0;
    for (llin_word* w = head; w && i < flags.size(); w = w->next) w->flags = flags[i++];
    idr_renumber(head);
    idrep_match(&head, dictionary_set);
    std::vector<Reading> v;
    for (MDL* m = ll_lookup_list(head, dictionary_set, nullptr, 0); m; m = m->next) {
      wd_info* wd = find_wd_info(m->info.wd, 1);
      v.push_back({m->word.word, m->word.number, wd && wd->dm ? wd->dm->text : "-",
                   m->info.bblock ? m->info.bblock->b[BB_STRIP] : uint8_t(0)});
    }
    return v;
  }
  static std::string show(const std::vector<Reading>& v) {
    std::string s;
    for (const Reading& r : v) s += r.word + "=" + r.meaning + " ";
    return s;
  }
};

// Thirteen words go in, and A LOT OF becoming MANY leaves eleven. TO gives two readings under one
// number, so there are twelve readings and the last, at index 11, has number 11.
TEST_F(SampleSentence, IdiomsReplacementsPossessivesAndNotFoundWords) {
  // TO has two readings (the preposition, whose A goes into its object's
  // article, and the infinitive marker); THRIVE is not in the dictionary.
  auto v = translate("THE BOYS' DOG EATS A LOT OF BREAD IN ORDER TO THRIVE .");
  EXPECT_EQ(show(v), "THE=EL BOYS'=CHICO DOG=PERRO EATS=COM MANY=MUCHO BREAD=PAN IN=PARA ORDER=ORDEN TO=$$$ "
                     "TO=$$$ THRIVE=THRIVE .=. ");
  ASSERT_EQ(v.size(), 12u);
  EXPECT_EQ(v[1].strip, 0x20);
  EXPECT_EQ(v[11].number, 11u);
}

// CANNOT becomes CAN NOT, so six words give seven readings. The flag 0x10 goes to KELMORA alone.
TEST_F(SampleSentence, ACustomerTermHidesTheMainReadings) {
  auto v = translate("KELMORA CANNOT LIGHT THE HOUSE .", {0x10});
  EXPECT_EQ(show(v), "KELMORA=KELMORA CAN=PODER NOT=NO LIGHT=LA'MPARA THE=EL HOUSE=CASA .=. ");
  // Without the customer dictionary LIGHT has its three readings, noun first.
  dict_set_clear_customer();
  v = translate("LIGHT");
  EXPECT_EQ(show(v), "LIGHT=LUZ LIGHT=LIGERO LIGHT=ENCENDER ");
}

}  // namespace
