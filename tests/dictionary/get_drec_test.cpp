// Finding keys and copying their records: binary search to the first of
// equal keys, every record of a key in every stored form, LS keys, 'A'-line
// following, and the free list of look-up records.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "dict_builder.h"
#include "dictionary/get_drec.h"
#include "globals.h"
#include "tmalloc.h"

namespace {

const char kSource[] =
    "entry \"A\"\nrecord\n  - ls=0x000001\n  B pos=0x3C\nrecord\n  - ls=0x000002\n  B pos=0x10\n"
    "entry \"CODE0\"\n  - c4=0x40\n  B pos=0x10\n"
    "entry \"CODEX\"\n  - c4=0x40 c6=0x07\n  B pos=0x10 pn=0x20\n"
    "entry \"GO\"\n"
    "record\n  - ls=0x000010 c4=0x40 c6=0x21\n  A code=0x40 stem=\"GO\"\n  B pos=0x48 pn=0x11\n"
    "record\n  - ls=0x000011 c4=0x40 c6=0x21\n  A code=0x40 stem=\"GO\"\n  B pos=0x04 pn=0x22\n"
    "record\n  - ls=0x000012 c4=0x40 c6=0x33\n  A code=0x40 stem=\"GO\"\n  B pos=0x04 pn=0x44\n"
    "entry \"LOWC4\"\n  - c4=0x3F c6=0x07\n  B pos=0x10 pn=0x20\n"
    "entry \"NOB\"\n  - c6=0x05\n"
    "entry \"WENT\"\n  - c4=0x40 c6=0x05\n  A code=0x21 stem=\"GO\"\n  B pos=0x04 pn=0x55\n"
    "  F sel=0x01 gloss=0 num=1 code=0xC0000001 text=\"FU\"\n";

std::vector<dic_rec*> records(dic_rec* chain) {
  std::vector<dic_rec*> v;
  for (; chain; chain = chain->next) v.push_back(chain);
  return v;
}

class Drec : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    b = new kt::DictBuilder("drec");
    ASSERT_TRUE(b->build("st", kSource, "--compress")) << b->output();
    ASSERT_TRUE(b->build("plain", kSource)) << b->output();
  }
  static void TearDownTestSuite() { delete b; }
  void SetUp() override {
    ASSERT_EQ(tmalloc_init(1 << 20), 0);
    ll_free_reset();
    ASSERT_EQ(kt::load_dictionary(b->path("st"), st), 0);
    ASSERT_EQ(kt::load_dictionary(b->path("plain"), plain), 0);
  }
  void TearDown() override {
    kt::release_dictionary(st);
    kt::release_dictionary(plain);
    tmalloc_release();
  }
  dic_rec* find(dict_desc& d, const char* key, int follow = 0, int keys = 0) {
    dic_rec* chain = nullptr;
    int found = -1;
    EXPECT_EQ(drec_find(key, &d, follow, keys, &chain, &found), 0);
    EXPECT_EQ(found, chain ? 1 : 0);
    return chain;
  }
  static kt::DictBuilder* b;
  dict_desc st{}, plain{};
};
kt::DictBuilder* Drec::b = nullptr;

TEST_F(Drec, SearchFindsTheFirstOfEqualKeys) {
  int n = static_cast<int>(plain.num_recs);
  EXPECT_EQ(drec_search("A", 0, n - 1, plain.keys), 0);
  EXPECT_EQ(drec_search("GO", 0, n - 1, plain.keys), 4);
  EXPECT_EQ(drec_search("WENT", 0, n - 1, plain.keys), n - 1);
  for (const char* absent : {"", "B", "GOX", "ZZZ", "\x7F"}) {
    EXPECT_EQ(drec_search(absent, 0, n - 1, plain.keys), -1);
    EXPECT_EQ(drec_search_keys(&plain, absent), -1);
  }
  // Loading made the key prefixes that the look-up searches through.
  ASSERT_NE(plain.key_prefix, nullptr);
  EXPECT_EQ(drec_search_keys(&plain, "GO"), 4);
}

// A key array made by hand over texts (which must outlive it), with its
// prefixes.
struct HandKeys {
  explicit HandKeys(std::vector<std::string>& texts) {
    for (std::string& t : texts) keys.push_back(t.data());
    d.keys = keys.data();
    d.num_recs = static_cast<uint32_t>(keys.size());
    drec_prefix_build(&d);
  }
  ~HandKeys() { drec_prefix_free(&d); }
  std::vector<char*> keys;
  dict_desc d{};
};

// The search through the key prefixes made at load time gives what the plain
// binary search gives: keys shorter than, exactly and longer than the eight
// bytes of a prefix, long keys that share them, equal keys, high bytes.
TEST(DrecPrefix, SearchMatchesThePlainSearch) {
  std::vector<std::string> texts = {"",        "A",         "AB",        "ABCDEFG",   "ABCDEFGH",  "ABCDEFGH",
                                    "ABCDEFGHA", "ABCDEFGHAB", "ABCDEFGHB", "ABCDEFGHB", "ABCDEFGI",  "B\x7F",
                                    "B\x7F\x7F", "INTERNATIONAL", "INTERNATIONALLY", "INTERNATIONALS", "\xC1",
                                    "\xC1\xC1\xC1\xC1\xC1\xC1\xC1\xC1\xC1"};
  HandKeys hand(texts);
  std::vector<char*>& keys = hand.keys;
  dict_desc& d = hand.d;
  ASSERT_NE(d.key_prefix, nullptr);
  std::vector<std::string> probes = texts;
  for (const char* absent : {"AA", "ABCDEFGG", "ABCDEFGHAA", "ABCDEFGHC", "ABCDEFGHBB", "INTERNATIONALLZ",
                             "INTERNATIONALZ", "Z", "\xC1\xC1", "\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF"})
    probes.push_back(absent);
  int last = static_cast<int>(keys.size()) - 1;
  for (const std::string& p : probes)
    EXPECT_EQ(drec_search_keys(&d, p.c_str()), drec_search(p.c_str(), 0, last, keys.data())) << p;
  EXPECT_EQ(drec_search_keys(&d, "ABCDEFGH"), 4);  // the first of equal keys
  EXPECT_EQ(drec_search_keys(&d, "ABCDEFGHB"), 8);

  // Keys changed after the prefixes were made: the plain search serves.
  std::swap(keys[1], keys[2]);
  d.num_recs -= 1;
  EXPECT_EQ(drec_search_keys(&d, "AB"), drec_search("AB", 0, last - 1, keys.data()));
  drec_prefix_free(&d);
  EXPECT_EQ(d.key_prefix, nullptr);

  // Keys out of order get no prefixes, and so are searched as before.
  d.num_recs = static_cast<uint32_t>(keys.size());
  drec_prefix_build(&d);
  EXPECT_EQ(d.key_prefix, nullptr);
  for (const std::string& p : probes)
    EXPECT_EQ(drec_search_keys(&d, p.c_str()), drec_search(p.c_str(), 0, last, keys.data())) << p;
}

// Enough keys for the search to start in the keys of their first two bytes
// (after the bytes all keys share): every key and keys around them are
// found, or missed, as by the plain search.
TEST(DrecPrefix, ManyKeysSearchedFromTheirBucket) {
  for (const char* lead : {"", "$I", "SAMEWORD"}) {
    std::vector<std::string> texts;
    for (int i = 0; i < 6000; ++i) {
      std::string t = lead;
      for (int n = i * 7919 % 6007; n; n /= 26) t += static_cast<char>('A' + n % 26);
      if (i % 5 == 0) t += " X";
      if (i % 7 == 0) t += "\xC3";
      texts.push_back(t);
    }
    std::sort(texts.begin(), texts.end(), [](const std::string& a, const std::string& b) {
      return key_cmp(a.c_str(), b.c_str()) < 0;
    });
    HandKeys hand(texts);
    ASSERT_NE(hand.d.key_bucket, nullptr) << lead;
    int last = static_cast<int>(hand.keys.size()) - 1;
    std::vector<std::string> probes = {"", "!", "$", "$H", "$IZZZZZZZZZ", "SAMEWORC", "SAMEWORE", "\xFF"};
    for (int i = 0; i < 6000; i += 3) {
      probes.push_back(texts[static_cast<size_t>(i)]);
      probes.push_back(texts[static_cast<size_t>(i)] + "A");
      probes.push_back(texts[static_cast<size_t>(i)].substr(0, texts[static_cast<size_t>(i)].size() / 2));
    }
    for (const std::string& p : probes)
      ASSERT_EQ(drec_search_keys(&hand.d, p.c_str()), drec_search(p.c_str(), 0, last, hand.keys.data()))
          << lead << " " << p;
  }
}

// How long a start of a key can be and still be a key: phrases of words
// separated by blanks, as the idiom search cuts them.
TEST(DrecPrefix, ReachOfAKeyBoundsTheKeysThatBeginIt) {
  std::vector<std::string> texts = {"$IA B", "$IA B C D", "$IAB", "$IB", "$ILONGWORDS X", "$ILONGWORDS X Y Z"};
  HandKeys hand(texts);
  dict_desc& d = hand.d;
  struct Case {
    const char* key;
    size_t reach;
  } cases[] = {
      {"$IA B", 5},                 // a key itself
      {"$IA B C X", 8},             // "$IA B C " is shared with "$IA B C D"
      {"$IA B C", 5},               // so only "$IA B" can begin it
      {"$IA X", 4},                 // no key begins it beyond "$IA "
      {"$IA", 0},                   // below every key
      {"$IB X", 3},                 // "$IB" begins it
      {"$ILONGWORDS X Y Q", 13},    // "$ILONGWORDS X", past the eight bytes of a prefix
      {"$IZZ", 2},
  };
  for (const Case& c : cases) EXPECT_EQ(drec_key_reach(&d, c.key, std::strlen(c.key)), c.reach) << c.key;
  // Keys not known to be in order give the whole length: every phrase is
  // looked for.
  drec_prefix_free(&d);
  EXPECT_EQ(drec_key_reach(&d, "$IA X", 5), 5u);
}

// Whether a phrase can start with a word: its key alone or with a blank
// after it begins some key.
TEST(DrecPrefix, APhraseCanStartOnlyWithAWordThatBeginsAKey) {
  std::vector<std::string> texts = {"$IA B", "$IAB", "$IC", "$ID\x01" "E", "$IE"};
  HandKeys hand(texts);
  struct Case {
    const char* word_blank;
    bool may;
  } cases[] = {
      {"$IA ", true},   // "$IA B"
      {"$IC ", true},   // the word's key alone
      {"$ID ", true},   // a character below the blank after it: not ruled out
      {"$IE ", true},   {"$IB ", false}, {"$IF ", false}, {"$I ", false}, {"$IAB C ", false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(drec_may_begin_phrase(&hand.d, c.word_blank, std::strlen(c.word_blank)), c.may) << c.word_blank;
  drec_prefix_free(&hand.d);
  EXPECT_TRUE(drec_may_begin_phrase(&hand.d, "$IB ", 4));  // order not known
}

TEST_F(Drec, EveryRecordOfTheKeyComesBackAsWritten) {
  for (const char* key : {"A", "CODE0", "GO", "NOB", "WENT"}) {
    std::vector<dic_rec*> c = records(find(st, key)), p = records(find(plain, key));
    ASSERT_EQ(c.size(), p.size()) << key;
    for (size_t i = 0; i < c.size(); ++i) {
      EXPECT_STREQ(c[i]->stem, key);
      ASSERT_EQ(c[i]->line_bytes, p[i]->line_bytes) << key;
      EXPECT_EQ(std::memcmp(c[i]->lines, p[i]->lines, static_cast<size_t>(c[i]->line_bytes)), 0) << key;
    }
  }
  // The chain holds the records last-stored first.
  std::vector<dic_rec*> go = records(find(plain, "GO"));
  ASSERT_EQ(go.size(), 3u);
  EXPECT_EQ(go[0]->lines[5], 0x12);  // LS number of the third record
  EXPECT_EQ(find(st, "MISSING"), nullptr);
}

TEST_F(Drec, LsStyleEntryGivesOneRecordPerSubRecord) {
  kt::DictBuilder ls("drec-ls");
  std::string src = "entry \"MAN\\x7F\\x7F\"\n";
  for (int i = 1; i <= 3; ++i)
    src += "record\n  - ls=0xAAAAAA c4=0x20 c5=0x0" + std::to_string(i) + " c6=0x0C text=\"\"\n  X code=000013\n";
  ASSERT_TRUE(ls.build("es_ls", src, "--compress")) << ls.output();
  dict_desc d{};
  ASSERT_EQ(kt::load_dictionary(ls.path("es_ls"), d), 0);
  EXPECT_EQ(d.num_recs, 1u);
  std::vector<dic_rec*> r = records(find(d, "MAN\x7F\x7F"));
  ASSERT_EQ(r.size(), 3u);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(r[static_cast<size_t>(i)]->lines[7], 3 - i);  // control byte 5
  kt::release_dictionary(d);
}

TEST_F(Drec, LsKeysFromCodeByteAndControlByteSix) {
  struct Case {
    const char* key;
    std::string ls_key;
  } cases[] = {
      {"NOB", std::string("NOB\x7F\x7F")},        // no B line, control byte 4 below 64
      {"LOWC4", std::string("LOWC4\x7F\x7F")},    // control byte 4 below 64
      {"CODE0", std::string("CODE0\x7F\x7F")},    // both bytes 0
      {"CODEX", std::string("CODEX\x20\x07")},
  };
  for (const Case& c : cases) EXPECT_EQ(find(st, c.key, 0, 1)->ls_key, c.ls_key) << c.key;
}

TEST_F(Drec, ALineGivesTheKeyOfTheStemStoredFirst) {
  dic_rec* went = find(st, "WENT", 1, 1);
  ASSERT_NE(went, nullptr);
  EXPECT_EQ(std::string(went->ls_key), std::string("GO\x11\x21"));
  // A stem record keeps its own key.
  std::vector<dic_rec*> go = records(find(st, "GO", 1, 1));
  EXPECT_EQ(std::string(go[0]->ls_key), std::string("GO\x44\x33"));
}

TEST_F(Drec, SlotNotLoadedFindsNothing) {
  st.in_memory = 0;
  EXPECT_EQ(find(st, "A"), nullptr);
}

TEST_F(Drec, ReleasedRecordsAreReusedZeroed) {
  void* a = nullptr;
  ASSERT_EQ(ll_rec_alloc(&a, sizeof(dic_rec), 1), 0);
  static_cast<dic_rec*>(a)->stem[0] = 'X';
  ll_rec_free(static_cast<dic_rec*>(a));
  void* again = nullptr;
  ASSERT_EQ(ll_rec_alloc(&again, sizeof(dic_rec), 1), 0);
  EXPECT_EQ(again, a);
  EXPECT_EQ(static_cast<dic_rec*>(again)->stem[0], 0);
  ll_free_reset();
  void* fresh = nullptr;
  ASSERT_EQ(ll_rec_alloc(&fresh, sizeof(dic_rec), 1), 0);
  EXPECT_NE(fresh, a);
}

// A store reset hands the released records' bytes out again: the free list
// filled before it must not hand them out a second time, whoever reset the
// store (the sentence start, a host's next run, a test's fixture).
TEST_F(Drec, ReleasedRecordsDoNotOutliveAStoreReset) {
  for (bool release : {false, true}) {
    void* a = nullptr;
    ASSERT_EQ(ll_rec_alloc(&a, sizeof(dic_rec), 1), 0);
    ll_rec_free(static_cast<dic_rec*>(a));
    if (release) {
      tmalloc_release();
      ASSERT_EQ(tmalloc_init(1 << 20), 0);
    } else {
      tmalloc_reset();
    }
    void* other = tmalloc(sizeof(dic_rec));  // now owns the released bytes
    void* rec = nullptr;
    ASSERT_EQ(ll_rec_alloc(&rec, sizeof(dic_rec), 1), 0);
    EXPECT_NE(rec, other) << (release ? "after a release" : "after a reset");
    EXPECT_NE(rec, a);
  }
}

TEST_F(Drec, CopyIntoAReusedRecordReadsAsAFreshCopy) {
  dic_rec* chain = find(st, "A", 0, 1);
  ASSERT_NE(chain, nullptr);
  dic_rec* fresh = chain->next;  // the record of "A" stored first
  ASSERT_NE(fresh, nullptr);
  const std::string stem = fresh->stem, ls_key = fresh->ls_key;
  const std::vector<uint8_t> lines(fresh->lines, fresh->lines + fresh->line_bytes);
  // A used record full of other bytes goes back to the free list.
  void* used = nullptr;
  ASSERT_EQ(ll_rec_alloc(&used, sizeof(dic_rec), 1), 0);
  std::memset(used, 0x5A, sizeof(dic_rec));
  static_cast<dic_rec*>(used)->next = nullptr;
  ll_rec_free(static_cast<dic_rec*>(used));
  dic_rec* again = nullptr;
  int found = 0;
  ASSERT_EQ(drec_find("A", &st, 0, 1, &again, &found), 0);
  ASSERT_EQ(found, 1);
  // The record stored first is copied first, into the reused record.
  dic_rec* reused = again->next;
  ASSERT_EQ(static_cast<void*>(reused), used);
  EXPECT_EQ(reused->stem, stem);
  EXPECT_EQ(std::string(reused->ls_key), ls_key);
  EXPECT_EQ(std::vector<uint8_t>(reused->lines, reused->lines + reused->line_bytes), lines);
  for (char c : reused->word) EXPECT_EQ(c, 0);
  for (size_t i = stem.size(); i < sizeof reused->stem; ++i) EXPECT_EQ(reused->stem[i], 0);
  for (uint8_t e : reused->endings) EXPECT_EQ(e, 0);
  EXPECT_EQ(reused->strip, 0);
  EXPECT_EQ(reused->ls_chain, nullptr);
  EXPECT_EQ(reused->ls_shared, 0);
  EXPECT_EQ(reused->compound[0], 0);
}

}  // namespace
