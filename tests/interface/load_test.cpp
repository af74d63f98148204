// The dictionary exports: the directory and customer dictionary names,
// and Load's check of the dictionary files with their record counts.
#include "interface/load.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "dict_builder.h"
#include "dlu.h"
#include "globals.h"
#include "interface/attach.h"
#include "kelmora.h"
#include "messages.h"
#include "run/xx_load.h"
#include "test_paths.h"

namespace {

// Texts are appended, not replaced, so a test that compares the whole string also shows that no
// other message came with it.
std::string messages;
void collect(const char* text) { messages += text; }

// A records file header: four bytes, then the record count high byte first.
std::string records_header(uint32_t count) {
  std::string h = "KDIC";
  // The count 0x00000102 becomes the bytes 00 00 01 02. Each byte is appended as a char, because a
  // C string would end at the first zero byte.
  for (int shift = 24; shift >= 0; shift -= 8) h += static_cast<char>((count >> shift) & 0xFF);
  return h + "rest of the file";
}

// The four names for the pair E to S, the same ones write_dictionaries creates. A test for another
// pair swaps the first two letters and keeps the rest.
const char* const DICTIONARY_FILES[] = {"es_st.esd", "es_st.tab", "es_idr.esd", "es_ls.esd"};

class LoadTest : public ::testing::Test {
 protected:
  // These tests are about the check of the files before loading; the
  // files they write are no real dictionaries, so nothing is read.
  void SetUp() override {
    kelmora_attach();
    saved_loader = xx_load_dictionaries;
    xx_load_dictionaries = nullptr;
    messages.clear();
    SetMessageFunction(collect);
    // The closing slash lets a test write dir + name. It also makes dir equal to the stored path,
    // since SetDictionaryPath adds no second slash.
    dir = kt::make_temp_dir("load") + "/";
  }
  void TearDown() override {
    // The loader pointer is a global shared by the whole test program. LoadSampleTest needs the
    // real one back to read its dictionaries.
    xx_load_dictionaries = saved_loader;
    kelmora_attach();
  }

  // The expected total is 0x00000102 + 0x01000000 + 0 = 0x01000102. The large count in es_st.tab
  // is there to show up in the total if that file were ever counted.
  void write_dictionaries() {
    kt::write_file(dir + "es_st.esd", records_header(0x00000102));
    kt::write_file(dir + "es_st.tab", records_header(0x7F000000));  // not a records file
    kt::write_file(dir + "es_idr.esd", records_header(0x01000000));
    kt::write_file(dir + "es_ls.esd", "KDI");  // header too short: counts 0
  }

  std::string dir;
  XxLoadDictionariesFn saved_loader = nullptr;
};

TEST_F(LoadTest, DictionaryPathGainsOneSlash) {
  // An empty path stays empty, which later means the current directory. A backslash does not count
  // as a closing separator, so "d\" still gains a slash.
  struct Case {
    const char* given;
    const char* stored;
  } cases[] = {{"/dict", "/dict/"}, {"/dict/", "/dict/"}, {"", ""}, {"d\\", "d\\/"}};
  char buf[DICT_PATH_SIZE];
  for (const auto& c : cases) {
    EXPECT_EQ(SetDictionaryPath(c.given), 1) << c.given;
    EXPECT_STREQ(GetDictionaryPath(buf, sizeof buf), c.stored) << c.given;
  }
  // The last case left "d\/" stored. A buffer of 3 takes two characters and the terminator, so the
  // slash is cut off.
  EXPECT_STREQ(GetDictionaryPath(buf, 3), "d\\");
}

// A path of DICT_PATH_SIZE - 2 characters plus slash and terminator fills the field. One character
// more is refused with 0 and a message, and the path stored before stays in use.
TEST_F(LoadTest, OverlongDictionaryPathIsRefused) {
  SetDictionaryPath("/kept");
  std::string longest(DICT_PATH_SIZE - 2, 'd');  // with its '/' exactly fills the field
  EXPECT_EQ(SetDictionaryPath(longest.c_str()), 1);
  EXPECT_EQ(std::string(dictionary_path), longest + "/");
  // Puts a short path back, so that the check after the refusal can't be met by the long path
  // accepted just above.
  SetDictionaryPath("/kept");
  std::string too_long(DICT_PATH_SIZE - 1, 'd');
  EXPECT_EQ(SetDictionaryPath(too_long.c_str()), 0);
  EXPECT_STREQ(dictionary_path, "/kept/");
  EXPECT_NE(messages.find("too long"), std::string::npos) << messages;
}

TEST_F(LoadTest, CustomerNamesCutOnlyTheLastExtension) {
  // A dot counts as the start of an extension only after the last slash, so "dir.v2/cust" stays
  // whole while "dir.v2/c.x.y" loses just ".y". A closing dot is dropped as an empty extension.
  struct Case {
    const char* name;
    const char* base;  // null: the names are cleared and SetCsd returns 0
  } cases[] = {{"cust.dat", "cust"},         {"cust", "cust"},         {"dir.v2/cust", "dir.v2/cust"},
               {"dir.v2/c.x.y", "dir.v2/c.x"}, {"cust.", "cust"},       {"", nullptr},
               {nullptr, nullptr}};
  char buf[FILE_NAME_SIZE];
  for (const auto& c : cases) {
    // Sets known names first, so the empty and null cases prove that the old names are cleared and
    // not merely never set.
    SetCsd("old.x", 0);
    EXPECT_EQ(SetCsd(c.name, 0), c.base ? 1 : 0) << (c.name ? c.name : "null");
    std::string base = c.base ? c.base : "";
    // A refused name must leave an empty string, not a bare extension such as ".cds".
    auto expected = [&](const char* ext) { return c.base ? base + ext : std::string(); };
    EXPECT_EQ(std::string(GetStemCSD(buf, sizeof buf)), expected(".cds"));
    EXPECT_EQ(std::string(GetIdlsCSD(buf, sizeof buf)), expected(".cdx"));
    EXPECT_EQ(std::string(GetCSD(buf, sizeof buf)), expected(".cds"));
    EXPECT_EQ(std::string(csd_cdw_name), expected(".cdw"));
  }
}

TEST_F(LoadTest, OverlongCustomerNameIsRefused) {
  SetCsd("kept", 0);
  // With the four characters of ".cds" the name takes FILE_NAME_SIZE characters, which leaves no
  // room for the terminator. The names set before are kept.
  std::string name(FILE_NAME_SIZE - 4, 'c');  // no room left for ".cds"
  EXPECT_EQ(SetCsd(name.c_str(), 0), 0);
  EXPECT_STREQ(csd_stem_name, "kept.cds");
  EXPECT_NE(messages.find("too long"), std::string::npos) << messages;
}

TEST_F(LoadTest, FileCountsByLanguagePair) {
  // The target alone does not decide the count: C to E and H to E use two files, but X to E uses
  // four. Nor does the source alone, since C to S uses four.
  struct Case {
    char source, target;
    int files;
  } cases[] = {{'X', 'X', 0}, {'C', 'E', 2}, {'H', 'E', 2}, {'E', 'S', 4}, {'C', 'S', 4}, {'X', 'E', 4}};
  for (const auto& c : cases)
    EXPECT_EQ(dictionary_file_count(c.source, c.target), c.files) << c.source << c.target;
}

// The first Load returns 0 and stores the total for the host. The second returns 1 and adds
// nothing, and KelmoraInit turns that 1 into a failure result of 0.
TEST_F(LoadTest, PresentFilesTotalTheirRecordCounts) {
  write_dictionaries();
  SetDictionaryPath(dir.c_str());
  EXPECT_EQ(Load(), 0);
  EXPECT_EQ(host_interface().dict_total, 0x01000102u);
  EXPECT_EQ(dict_loaded, 1);
  EXPECT_EQ(messages, "");
  EXPECT_EQ(Load(), 1);
  EXPECT_EQ(KelmoraInit(), 0);  // Load reports with 1 that they were loaded before
}

TEST_F(LoadTest, OtherPairsUseTheirOwnLetters) {
  source_language = 'Q';
  target_language = 'R';
  write_dictionaries();
  for (const char* f : DICTIONARY_FILES) {
    // f + 2 skips the letters "es", so "es_st.esd" becomes "qr_st.esd". The file names use lower
    // case although the language codes are capitals.
    std::string name = std::string("qr") + (f + 2);
    std::rename((dir + f).c_str(), (dir + name).c_str());
  }
  SetDictionaryPath(dir.c_str());
  uint32_t total = 0;
  ASSERT_TRUE(dictionary_check(&total));
  EXPECT_EQ(total, 0x01000102u);
}

TEST_F(LoadTest, OnlyTheFileNameMakesARecordsFile) {
  // The directory name holds ".esd" too. A search of the whole path would take es_st.tab for a
  // records file and add its 0x7F000000 to the total.
  dir += "set.esd/";
  ASSERT_EQ(mkdir(dir.c_str(), 0700), 0);
  write_dictionaries();
  SetDictionaryPath(dir.c_str());
  uint32_t total = 0;
  ASSERT_TRUE(dictionary_check(&total));
  EXPECT_EQ(total, 0x01000102u);  // es_st.tab's header is not read
}

TEST_F(LoadTest, FirstMissingFileIsReported) {
  for (const char* missing : DICTIONARY_FILES) {
    kelmora_attach();
    messages.clear();
    SetMessageFunction(collect);
    // Writes all four files again, so the one removed in the pass before is back and exactly one
    // is missing each time.
    write_dictionaries();
    std::remove((dir + missing).c_str());
    SetDictionaryPath(dir.c_str());
    EXPECT_EQ(Load(), 2) << missing;
    // Compared before KelmoraInit runs, so that the text comes from the single Load above. The
    // total of UINT32_MAX marks a failed check, apart from a true count of 0.
    EXPECT_EQ(messages, "Dictionary " + dir + missing + " doesn't exist");
    EXPECT_EQ(host_interface().dict_total, UINT32_MAX);
    EXPECT_EQ(dict_loaded, 0);
    EXPECT_EQ(KelmoraInit(), 0);
  }
}

TEST_F(LoadTest, EmptyPathLooksInTheCurrentDirectory) {
  write_dictionaries();
  char* here = getcwd(nullptr, 0);
  ASSERT_EQ(chdir(dir.c_str()), 0);
  // The result is held until the old directory is restored, so a failed check can't leave later
  // tests running in the temporary one.
  int result = Load();
  ASSERT_EQ(chdir(here), 0);
  free(here);
  EXPECT_EQ(result, 0) << messages;
  EXPECT_EQ(host_interface().dict_total, 0x01000102u);
}

// KelmoraInit returns 1 here because its Load is the first and gives 0. It must not put a default
// path over the one the host chose.
TEST_F(LoadTest, KelmoraInitKeepsAPathAlreadySet) {
  write_dictionaries();
  SetDictionaryPath(dir.c_str());
  EXPECT_EQ(KelmoraInit(), 1);
  EXPECT_EQ(std::string(dictionary_path), dir);
}

int reads = 0;
int failing_read() {
  ++reads;
  return 1;
}
int good_read() {
  ++reads;
  return 0;
}

// A failed read leaves dict_loaded at 0, so the next call reads again: Load and KelmoraInit fail
// as reads 1 and 2, and KelmoraInit succeeds as read 3. The last Load returns 1 without reading,
// so the count stays 3.
TEST_F(LoadTest, FailedReadIsReportedAndTriedAgain) {
  write_dictionaries();
  SetDictionaryPath(dir.c_str());
  XxLoadDictionariesFn saved = xx_load_dictionaries;
  reads = 0;
  xx_load_dictionaries = failing_read;
  EXPECT_EQ(Load(), XX_LOAD_FAILED);
  EXPECT_EQ(messages, "Fatal Error: Unable to read dictionary file\r\n");
  EXPECT_EQ(dict_loaded, 0);
  EXPECT_EQ(KelmoraInit(), 0);
  xx_load_dictionaries = good_read;
  EXPECT_EQ(KelmoraInit(), 1);
  EXPECT_EQ(reads, 3);
  EXPECT_EQ(Load(), 1);
  EXPECT_EQ(reads, 3);
  xx_load_dictionaries = saved;
}

}  // namespace

namespace {

std::vector<int32_t> percents;
void collect_percent(int32_t p) { percents.push_back(p); }

// Load reads the sample dictionary set through the real path, reporting
// each percentage once, and a second Load finds it loaded.
TEST(LoadSampleTest, LoadsTheSampleSetWithProgress) {
  // This test has no fixture, so it calls kelmora_attach itself before and after, and leaves no
  // loaded dictionaries to the tests that follow.
  kelmora_attach();
  percents.clear();
  SetDictFunction(collect_percent);
  ASSERT_EQ(SetDictionaryPath(kt::sample_dict_dir().c_str()), 1);
  EXPECT_EQ(Load(), 0);
  EXPECT_EQ(dict_loaded, 1);
  // Stops the test here on null, since the next line reads through the pointer.
  ASSERT_NE(dictionary_set, nullptr);
  EXPECT_GT(dictionary_set->slot[SLOT_STEM].num_recs, 20u);
  ASSERT_FALSE(percents.empty());
  EXPECT_EQ(percents.back(), 100);
  // Strictly rising values rule out both a repeated percentage and a step backwards.
  for (size_t i = 1; i < percents.size(); ++i) EXPECT_GT(percents[i], percents[i - 1]);
  EXPECT_EQ(Load(), 1);
  kelmora_attach();
}

}  // namespace
