// The dictionary set: the one-time load of the sample set through the real
// path with its progress, the directory fallbacks, stem-only and
// not-in-memory loads, failures that leave nothing loaded, and the
// customer dictionaries of a run.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "dict_builder.h"
#include "dictionary/get_drec.h"
#include "dictionary/read_dic.h"
#include "dlu.h"
#include "globals.h"
#include "messages.h"
#include "test_paths.h"
#include "tmalloc.h"

namespace {

// The progress callback receives nothing but a percentage, so the values gather here at namespace
// level. SetUp empties the vector, otherwise the rising check would also see the values of an
// earlier test.
std::vector<int32_t> percents;
void note_percent(int32_t p) { percents.push_back(p); }

// Reads the record count from bytes 4 to 7 of a dictionary file, highest byte first: 00 00 01 02
// gives 258. Content shorter than eight bytes gives 0.
uint32_t header_count(const std::string& file) {
  std::string h = kt::read_file(file);
  if (h.size() < 8) return 0;
  auto* p = reinterpret_cast<const uint8_t*>(h.data());
  // Each byte is widened before its shift. A plain uint8_t would be promoted to signed int, and
  // 0x80 or more shifted by 24 would not fit there.
  return static_cast<uint32_t>(p[4]) << 24 | static_cast<uint32_t>(p[5]) << 16 | static_cast<uint32_t>(p[6]) << 8 | p[7];
}

class DictSet : public ::testing::Test {
 protected:
  // A failed ASSERT here skips the test body, but TearDown still runs. The free list is reset only
  // once the new store stands.
  void SetUp() override {
    ASSERT_EQ(tmalloc_init(1 << 20), 0);
    ll_free_reset();  // records freed by earlier tests lay in an earlier store
    percents.clear();
  }
  // The load settings are process-wide, so they are put back here for the next test, even when an
  // ASSERT has left the test body early.
  void TearDown() override {
    dict_set_release();
    tmalloc_release();
    host_interface() = HostInterface{};
    dictionary_path[0] = '\0';
    stem_only = 0;
    dict_in_memory = 1;
    unsetenv("KELDICT");
  }
  // A directory holding the three main dictionaries built from small sources.
  std::string small_set(kt::DictBuilder& b) {
    // The EXPECT form is needed because the ASSERT macros cannot be used in a function that
    // returns a value. The --compress build is the one that supplies the es_st.tab which later
    // tests read and replace.
    EXPECT_TRUE(b.build("es_st", "entry \"HOUSE\"\n  - ls=0x000001\n  B pos=0x10\n", "--compress"));
    EXPECT_TRUE(b.build("es_ls", "entry \"HOUSE\\x7F\\x7F\"\n  - c5=0x01\n  X code=000001\n"));
    EXPECT_TRUE(b.build("es_idr", "entry \"$RA LOT OF\"\n  data text=\"MANY\"\n"));
    return b.dir();
  }
  // Works only after a successful load, since the pointer is not checked. Slots 0, 2 and 4 hold
  // the main stem, LS and idiom dictionaries; slot 3 is the customer LS one and SLOT_CSD_STEM the
  // customer stem one.
  dict_desc& slot(int i) { return dictionary_set->slot[i]; }
};

TEST_F(DictSet, LoadsTheSampleSetWithProgress) {
  std::string dir = kt::sample_dict_dir();
  uint32_t st = header_count(dir + "es_st.esd"), ls = header_count(dir + "es_ls.esd"),
           idr = header_count(dir + "es_idr.esd");
  // Also guards the comparisons below: a count of 0 from a file that is too short would make the
  // equality check on slot 0 meaningless.
  ASSERT_GT(st, 25u);
  host_interface().dict_function = note_percent;
  // The total covers all three files, so the percentages run once up to 100 over the whole load
  // and do not start again for each dictionary.
  host_interface().dict_total = st + ls + idr;
  kt::HostMessages log;
  std::snprintf(dictionary_path, DICT_PATH_SIZE, "%s", dir.c_str());
  ASSERT_EQ(dict_set_load(), 0) << log.text();
  ASSERT_NE(dictionary_set, nullptr);
  // These counts are of slots, not of loaded dictionaries: there are two stem and two LS slots
  // although the customer ones, 1 and 3, are still empty.
  EXPECT_EQ(dictionary_set->stem_count, 2u);
  EXPECT_EQ(dictionary_set->ls_count, 2u);
  EXPECT_EQ(dictionary_set->idiom_count, 1u);
  EXPECT_EQ(slot(0).num_recs, st);
  EXPECT_EQ(slot(2).num_recs, ls);
  EXPECT_EQ(slot(4).num_recs, idr);
  EXPECT_EQ(std::string(slot(0).path), dir + "es_st");
  // Only a dictionary with a decompression table gets a pointer here. The sample's stem dictionary
  // has one, its LS dictionary has none.
  EXPECT_NE(slot(0).table, nullptr);
  EXPECT_EQ(slot(2).table, nullptr);
  EXPECT_EQ(slot(1).area_size, 0u);
  EXPECT_EQ(slot(3).area_size, 0u);
  for (int i : {0, 2, 4}) EXPECT_EQ(slot(i).db.stream, nullptr);  // closed after the load
  EXPECT_TRUE(log.contains("\nLoading Dictionaries into memory ... \n\n"));
  EXPECT_TRUE(log.contains("Dictionary path is " + dir + "\n"));
  // Each percentage once, rising, ending at 100.
  ASSERT_FALSE(percents.empty());
  for (size_t i = 1; i < percents.size(); ++i) EXPECT_GT(percents[i], percents[i - 1]);
  EXPECT_EQ(percents.back(), 100);
  // A second load keeps the set that is there.
  dict_set* first = dictionary_set;
  EXPECT_EQ(dict_set_load(), 0);
  EXPECT_EQ(dictionary_set, first);
}

// The return value and found answer different questions: 0 means that the search ran without
// error, found tells whether the word is there. Punctuation marks are looked up as words of their
// own.
TEST_F(DictSet, SampleWordsAreFoundWithTheirMeanings) {
  ASSERT_EQ(dict_set_load_from(kt::sample_dict_dir().c_str()), 0);
  for (const char* w : {"THE", "MAN", "BUYS", "A", "BIG", "HOUSE", ".", ","}) {
    dic_rec* chain = nullptr;
    int found = 0;
    ASSERT_EQ(drec_find(w, &slot(0), 1, 1, &chain, &found), 0);
    EXPECT_EQ(found, 1) << w;
  }
}

// The order of choice is dictionary_path, then KELDICT when that is empty, then ../dict/ when
// neither is set. A missing closing slash is added, and one that is already there is not doubled.
TEST_F(DictSet, DirectoryFallbacks) {
  char out[DICT_NAME_SIZE];
  std::strcpy(dictionary_path, "/set/dir");
  ASSERT_TRUE(dict_set_directory(out));
  EXPECT_STREQ(out, "/set/dir/");
  dictionary_path[0] = '\0';
  setenv("KELDICT", "/from/env/", 1);
  ASSERT_TRUE(dict_set_directory(out));
  EXPECT_STREQ(out, "/from/env/");
  unsetenv("KELDICT");
  ASSERT_TRUE(dict_set_directory(out));
  EXPECT_STREQ(out, "../dict/");
  // A name of 130 characters is refused with a message instead of being cut, as a cut name could
  // point to another directory.
  std::string long_dir(130, 'd');
  setenv("KELDICT", long_dir.c_str(), 1);
  kt::HostMessages log;
  EXPECT_FALSE(dict_set_directory(out));
  EXPECT_TRUE(log.contains("is too long"));
}

// The flag has to be set before the load. The LS and idiom counts then stay 0, where a full load
// gives 2 and 1.
TEST_F(DictSet, StemOnlyLoadsOnlyTheStemDictionary) {
  stem_only = 1;
  ASSERT_EQ(dict_set_load_from(kt::sample_dict_dir().c_str()), 0);
  EXPECT_EQ(dictionary_set->ls_count, 0u);
  EXPECT_EQ(dictionary_set->idiom_count, 0u);
  EXPECT_GT(slot(0).num_recs, 0u);
  for (int i = 1; i < DICT_SLOTS; ++i) EXPECT_EQ(slot(i).area_size, 0u) << i;
}

// The load still reports success, so a caller cannot take a result of 0 as proof that records are
// in memory; in_memory and num_recs tell that.
TEST_F(DictSet, NotInMemoryOpensButLoadsNothing) {
  dict_in_memory = 0;
  ASSERT_EQ(dict_set_load_from(kt::sample_dict_dir().c_str()), 0);
  for (int i : {0, 2, 4}) {
    EXPECT_EQ(slot(i).num_recs, 0u);
    EXPECT_EQ(slot(i).in_memory, 0u);
  }
}

// The directory first holds a stem dictionary alone, so the load fails at the second file, after
// the stem file has been opened. The stem part must be dropped too, leaving the set pointer null.
TEST_F(DictSet, FailedLoadLeavesNothingAndMayBeTriedAgain) {
  kt::DictBuilder b("set-fail");
  ASSERT_TRUE(b.build("es_st", "entry \"A\"\n  - ls=0x000001\n"));
  kt::HostMessages log;
  EXPECT_EQ(dict_set_load_from(b.dir().c_str()), DSET_OPEN_MAIN);
  EXPECT_EQ(dictionary_set, nullptr);
  EXPECT_TRUE(log.contains("Unable to open dictionary " + b.path("es_ls.esd")));
  small_set(b);
  // A damaged dictionary fails the reading.
  std::string ls = kt::read_file(b.path("es_ls.esd"));
  // Two missing bytes at the end let the file open but not be read through, which gives the read
  // error in place of the open error. Writing the full content back makes the next load succeed
  // with no release in between.
  kt::write_file(b.path("es_ls.esd"), ls.substr(0, ls.size() - 2));
  EXPECT_EQ(dict_set_load_from(b.dir().c_str()), DSET_READ_MAIN);
  EXPECT_EQ(dictionary_set, nullptr);
  kt::write_file(b.path("es_ls.esd"), ls);
  EXPECT_EQ(dict_set_load_from(b.dir().c_str()), 0);
  EXPECT_NE(dictionary_set, nullptr);
}

TEST_F(DictSet, BadTableFailsTheLoad) {
  kt::DictBuilder b("set-tab");
  small_set(b);
  std::string many;
  // The explicit length 2 keeps the zero byte, at which a plain literal would end. The last byte
  // wraps after 255, so i = 256 writes 0 again and the values 0 to 43 occur twice in the 300
  // lines.
  for (int i = 0; i < 300; ++i) many += std::string("\x02\x00", 2) + "B" + static_cast<char>(i);
  kt::write_file(b.path("es_st.tab"), many);
  kt::HostMessages log;
  EXPECT_EQ(dict_set_load_from(b.dir().c_str()), DSET_OPEN_MAIN);
  EXPECT_TRUE(log.contains(b.path("es_st.tab")));
  // A table without 'B' lines (an LS dictionary's) beside the stem
  // dictionary would have its records read as LS records.
  kt::write_file(b.path("es_st.tab"), std::string("\x02\x00", 2) + "F" + "x");
  // Without clearing, the log would still hold the first load's message, which names the same
  // table.
  log.clear();
  EXPECT_EQ(dict_set_load_from(b.dir().c_str()), DSET_OPEN_MAIN);
  EXPECT_TRUE(log.contains("Decompression table " + b.path("es_st.tab") +
                           " holds no 'B' lines: it is no stem dictionary's table\n"))
      << log.text();
  EXPECT_EQ(dictionary_set, nullptr);
}

// Files in each other's place, or compressed stem records without their
// table, are refused at load with the file named: read as they are they
// would give every word garbage or no reading.
TEST_F(DictSet, DictionariesInTheWrongPlaceAreRefused) {
  kt::DictBuilder b("set-kind");
  small_set(b);
  // The same stem entry without compression. Its B line can be read without a table, which the
  // case of stems in the LS place needs.
  ASSERT_TRUE(b.build("plain_st", "entry \"HOUSE\"\n  - ls=0x000001\n  B pos=0x10\n"));
  // The contents are kept in memory because the loop overwrites the files, and both the cases and
  // the final restore need the originals.
  const std::string st = kt::read_file(b.path("es_st.esd")), ls = kt::read_file(b.path("es_ls.esd")),
                    tab = kt::read_file(b.path("es_st.tab")), plain = kt::read_file(b.path("plain_st.esd"));
  struct Case {
    const char* what;
    std::string st, ls;
    bool table;
    std::string message;
  } cases[] = {
      {"no table", st, ls, false,
       "Dictionary " + b.path("es_st.esd") +
           " holds no stem records (no B line in its first 1): it is no stem dictionary, or its records are "
           "compressed and its .tab is missing\n"},
      {"swapped", ls, st, true,
       "Dictionary " + b.path("es_st.esd") + " holds no stem records (no B line in its first 1): it is no stem "
                                             "dictionary\n"},
      {"stems as LS", st, plain, true,
       "Dictionary " + b.path("es_ls.esd") + " holds stem records (B lines): it is no LS dictionary\n"},
  };
  // Each round writes or removes all three files, so no case depends on what the one before it
  // left behind.
  for (const Case& c : cases) {
    kt::write_file(b.path("es_st.esd"), c.st);
    kt::write_file(b.path("es_ls.esd"), c.ls);
    if (c.table)
      kt::write_file(b.path("es_st.tab"), tab);
    else
      std::remove(b.path("es_st.tab").c_str());
    kt::HostMessages log;
    EXPECT_EQ(dict_set_load_from(b.dir().c_str()), DSET_READ_MAIN) << c.what;
    EXPECT_EQ(dictionary_set, nullptr) << c.what;
    EXPECT_TRUE(log.contains(c.message)) << c.what << ": " << log.text();
  }
  // With the same contents back in their own places the load succeeds, which ties the refusals
  // above to the placement and the missing table.
  kt::write_file(b.path("es_st.esd"), st);
  kt::write_file(b.path("es_ls.esd"), ls);
  kt::write_file(b.path("es_st.tab"), tab);
  EXPECT_EQ(dict_set_load_from(b.dir().c_str()), 0);
}

// Follows the customer slots through load, replacement, clearing, a failed open and a refused
// pair, while the main dictionaries stay loaded in the same set.
TEST_F(DictSet, CustomerDictionariesAreLoadedPerRunAndCleared) {
  kt::DictBuilder b("set-csd");
  ASSERT_EQ(dict_set_load_from(small_set(b).c_str()), 0);
  ASSERT_TRUE(b.build("mine.cds", "entry \"HOUSE\"\n  - ls=0x000100\n  B pos=0x10\n"));
  ASSERT_TRUE(b.build("mine.cdx", "entry \"HOUSE\\x7F\\x7F\"\n  - c5=0x01\n  X code=000100\n"));
  kt::HostMessages log;
  dict_set_load_customer(b.path("mine.cds").c_str(), b.path("mine.cdx").c_str());
  EXPECT_TRUE(log.contains("\nLoading Customer Dictionaries\n"));
  EXPECT_EQ(slot(SLOT_CSD_STEM).num_recs, 1u);
  EXPECT_EQ(slot(3).num_recs, 1u);
  EXPECT_EQ(slot(SLOT_CSD_STEM).db.stream, nullptr);
  dic_rec* chain = nullptr;
  int found = 0;
  ASSERT_EQ(drec_find("HOUSE", &slot(SLOT_CSD_STEM), 0, 0, &chain, &found), 0);
  EXPECT_EQ(found, 1);

  log.clear();
  dict_set_load_customer(b.path("mine.cds").c_str(), b.path("mine.cdx").c_str());  // the next run
  EXPECT_TRUE(log.contains("Unloading previous customer dictionary\n"));
  // Still 1 and not 2: a second load replaces the customer records instead of adding to them.
  EXPECT_EQ(slot(SLOT_CSD_STEM).num_recs, 1u);

  dict_set_clear_customer();  // a run without customer dictionaries
  EXPECT_EQ(slot(SLOT_CSD_STEM).area_size, 0u);
  EXPECT_EQ(slot(3).area_size, 0u);

  log.clear();
  EXPECT_EQ(dict_set_load_customer(b.path("none.cds").c_str(), b.path("none.cdx").c_str()), DSET_OPEN_CSD);
  EXPECT_EQ(slot(SLOT_CSD_STEM).area_size, 0u);
  EXPECT_EQ(slot(3).area_size, 0u);
  EXPECT_TRUE(log.contains("Unable to open dictionary " + b.path("none.cds") + ": No such file or directory\n"));
  EXPECT_EQ(slot(0).num_recs, 1u);  // the main dictionaries stay

  // The stem and LS customer dictionaries given in each other's place.
  log.clear();
  // Both messages are expected from one call, so refusing the stem file must not stop the check of
  // the LS file. Neither slot keeps anything afterwards.
  EXPECT_EQ(dict_set_load_customer(b.path("mine.cdx").c_str(), b.path("mine.cds").c_str()), DSET_READ_CSD);
  EXPECT_TRUE(log.contains("Dictionary " + b.path("mine.cdx") + " holds no stem records")) << log.text();
  EXPECT_TRUE(log.contains("Dictionary " + b.path("mine.cds") + " holds stem records")) << log.text();
  EXPECT_EQ(slot(SLOT_CSD_STEM).area_size, 0u);
  EXPECT_EQ(slot(3).area_size, 0u);
}

}  // namespace
