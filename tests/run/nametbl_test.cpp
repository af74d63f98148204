// The name table: the lines a file gives (counting ends at a short line or
// one without a line feed; CR LF ends), look-ups of the class letter and
// the rest after ',', a missing file (silent for English), and the one-time
// load reading the table from the dictionary directory.
#include "run/nametbl.h"

#include <gtest/gtest.h>

#include <string>

#include "dict_builder.h"
#include "globals.h"
#include "interface/attach.h"
#include "run/xx_load.h"
#include "test_paths.h"

namespace {

class NameTableTest : public ::testing::Test {
 protected:
  void SetUp() override { kelmora_attach(); }
  void TearDown() override { kelmora_attach(); }
};

TEST_F(NameTableTest, LinesAreCountedUpToTheFirstShortLine) {
  struct Case {
    const char* text;
    uint32_t count;
  } cases[] = {
      {"M ADAM,ADAMS\nF EVE\n\nM ZED\n", 2},  // the third line is empty
      {"M ADAM\r\nF EVE\r\nX\r\nM ZED\r\n", 2},
      {"M ADAM\nF EVE", 1},  // the last line has no line feed
      {"", 0},
  };
  for (const Case& c : cases) {
    std::string dir = kt::make_temp_dir("names");
    kt::write_file(dir + "/qx_names.txt", c.text);
    NameTable table;
    EXPECT_EQ(nametbl_load(&table, (dir + "/qx_names.txt").c_str()), 1) << c.text;
    EXPECT_EQ(table.count, c.count) << c.text;
  }
}

TEST_F(NameTableTest, LookUpGivesTheClassLetterAndTheRest) {
  std::string dir = kt::make_temp_dir("names");
  kt::write_file(dir + "/qx_names.txt", "M ADAM,ADAMS FAMILY\r\nF ANN\r\nX ANN,SECOND\r\nF EVE\nM ZED,\n");
  NameTable table;
  ASSERT_EQ(nametbl_load(&table, (dir + "/qx_names.txt").c_str()), 1);
  ASSERT_EQ(table.count, 5u);
  struct Case {
    const char* name;
    int letter;
    const char* rest;
  } cases[] = {
      {"ADAM", 'M', "ADAMS FAMILY"}, {"ANN", 'F', ""},  // the first of equal lines
      {"EVE", 'F', ""},              {"ZED", 'M', ""},
      {"ADA", 0, nullptr},           {"ZZZ", 0, nullptr},
  };
  for (const Case& c : cases) {
    const char* rest = nullptr;
    EXPECT_EQ(nametbl_class_rest(&table, c.name, &rest), c.letter) << c.name;
    EXPECT_EQ(nametbl_class(&table, c.name), c.letter) << c.name;
    if (c.rest)
      EXPECT_STREQ(rest, c.rest) << c.name;
    else
      EXPECT_EQ(rest, nullptr) << c.name;
  }
}

TEST_F(NameTableTest, MissingFileLeavesAnEmptyTableAndIsSilentForEnglish) {
  for (char source : {'E', 'S'}) {
    kt::HostMessages messages;
    source_language = source;
    NameTable table;
    EXPECT_EQ(nametbl_load(&table, "/nonexistent/qx_names.txt"), 0);
    EXPECT_EQ(table.count, 0u);
    EXPECT_EQ(nametbl_class(&table, "ADAM"), 0);
    EXPECT_EQ(messages.text(), source == 'E' ? "" : "Cannot open name table file /nonexistent/qx_names.txt\n.")
        << source;
  }
}

TEST_F(NameTableTest, OneTimeLoadReadsTheTableOfTheDictionaryDirectory) {
  std::string dir = kt::make_temp_dir("namesload");
  kt::write_file(dir + "/qx_names.txt", "M ADAM\nF EVE\n");
  XxLoadDictionariesFn saved = xx_load_dictionaries;
  xx_load_dictionaries = [] { return 0; };
  std::snprintf(dictionary_path, DICT_PATH_SIZE, "%s", dir.c_str());  // no closing '/'
  EXPECT_EQ(xx_load(), XX_LOAD_DONE);
  xx_load_dictionaries = saved;
  EXPECT_EQ(name_table.count, 2u);
  EXPECT_EQ(nametbl_class(&name_table, "EVE"), 'F');
}

}  // namespace
