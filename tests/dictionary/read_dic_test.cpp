// Reading a record-by-record dictionary file: exact record counts, keys cut
// at 100 characters, progress and abort, and every kind of damaged file
// giving its error with a message that names the file.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "dict_builder.h"
#include "dictionary/get_drec.h"
#include "dictionary/read_dic.h"
#include "dictionary/sget.h"
#include "globals.h"
#include "messages.h"
#include "test_paths.h"

namespace {

const char kSource[] =
    "entry \"ARE\"\n  - ls=0x000001\n  B pos=0x40 class=0x40\n"
    "entry \"BOOK\"\n"
    "record\n  - ls=0x000002\n  B pos=0x10 class=0x10 gn=0x21\n  F sel=0x01 gloss=0 num=1 text=\"LIBRO\"\n"
    "record\n  - ls=0x000003\n  B pos=0x04 class=0x04\n  F sel=0x01 gloss=0 num=1 text=\"RESERV\"\n"
    "entry \"C\"\n  - ls=0x000004\n"
    "entry \"DOG\"\n  - ls=0x000005\n  B pos=0x10 class=0x10\n  F sel=0x01 gloss=0 num=1 text=\"PERRO\"\n";

std::string key_at(const dict_desc& d, uint32_t i) { return d.keys[i]; }

// A record file written byte by byte, for what the tool refuses to write.
std::string record_file(const std::vector<std::pair<std::string, std::string>>& recs) {
  std::string f(24, '\0');
  uint8_t n[4];
  sput_be32(n, static_cast<uint32_t>(recs.size()));
  f.replace(4, 4, reinterpret_cast<char*>(n), 4);
  for (const auto& [key, data] : recs) {
    size_t size = key.size() + 1 + data.size();
    f += '\0';
    f += static_cast<char>(size & 0xFF);
    f += static_cast<char>(size >> 8);
    f += key;
    f += '\0';
    f += data;
  }
  return f;
}

class ReadDic : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(b.build("d", kSource)) << b.output();
    file = kt::read_file(b.path("d.esd"));
  }
  void TearDown() override {
    kt::release_dictionary(d);
    host_interface() = HostInterface{};
  }
  int load_damaged(const std::string& bytes) {
    kt::write_file(b.path("bad.esd"), bytes);
    kt::release_dictionary(d);
    return kt::load_dictionary(b.path("bad"), d);
  }
  kt::DictBuilder b{"read-dic"};
  std::string file;
  dict_desc d{};
};

TEST_F(ReadDic, LoadsEveryRecordWithTheExactCount) {
  ASSERT_EQ(kt::load_dictionary(b.path("d"), d), 0);
  ASSERT_EQ(d.num_recs, 5u);
  const char* keys[] = {"ARE", "BOOK", "BOOK", "C", "DOG"};
  for (uint32_t i = 0; i < 5; ++i) EXPECT_EQ(key_at(d, i), keys[i]);
  int len = 0;
  const uint8_t* data = drec_data(&d, 4, &len);
  ASSERT_EQ(len, 2 + 7 + 2 + 10 + 2 + 16);  // control, B and F lines
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(data) + len - 6, 5), "PERRO");
  EXPECT_EQ(d.area_used, static_cast<uint32_t>(drec_data(&d, 4, &len) - d.area) + static_cast<uint32_t>(len));
  // Every data length stands at an even offset from the start of the area.
  for (uint32_t i = 0; i < d.num_recs; ++i) EXPECT_EQ((drec_at(&d, i) - d.area) % 2, 0);
}

// The messages without the store's allocation reports.
std::string reasons(const kt::HostMessages& messages) {
  std::string out, line;
  for (char c : messages.text()) {
    line += c;
    if (c != '\n') continue;
    if (line.rfind("Allocating ", 0) != 0) out += line;
    line.clear();
  }
  return out + line;
}

// Records out of key order would be searched past: the file is refused,
// naming it and the first misplaced record. Equal keys side by side are
// in order.
TEST_F(ReadDic, RecordsOutOfKeyOrderAreRefused) {
  kt::HostMessages messages;
  EXPECT_EQ(load_damaged(record_file({{"A", "x"}, {"DOG", "y"}, {"CAT", "z"}})), 603);
  EXPECT_EQ(reasons(messages),
            "Dictionary " + b.path("bad") + ".esd: record 3 (key CAT) is not in key order after DOG\n");
  EXPECT_EQ(d.area, nullptr);
  messages.clear();
  EXPECT_EQ(load_damaged(record_file({{"A", "x"}, {"A", "y"}, {"\xC1", "z"}})), 0);
  EXPECT_EQ(reasons(messages), "");
}

TEST_F(ReadDic, KeyLongerThanAHundredIsCutAndItsDataKept) {
  std::string key(120, 'K');
  ASSERT_EQ(load_damaged(record_file({{"A", "xy"}, {key, "DATA"}})), 0);
  ASSERT_EQ(d.num_recs, 2u);
  EXPECT_EQ(key_at(d, 1), std::string(100, 'K'));
  int len = 0;
  const uint8_t* data = drec_data(&d, 1, &len);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(data), static_cast<size_t>(len)), "DATA");
}

std::vector<int32_t> percents;
int32_t abort_flag = 0;
void note_percent(int32_t p) {
  percents.push_back(p);
  if (p >= 60) abort_flag = 1;
}

TEST_F(ReadDic, ReportsProgressPerRecordAndStopsWhenTheHostAsks) {
  percents.clear();
  abort_flag = 0;
  host_interface().dict_function = note_percent;
  host_interface().abort_variable = &abort_flag;
  host_interface().dict_total = 5;
  dict_progress_records = 0;
  kt::HostMessages messages;
  // A load the host stopped is a failed one: nothing of it is kept, so
  // that the next load reads the whole dictionary.
  ASSERT_EQ(kt::load_dictionary(b.path("d"), d), READ_DIC_STOPPED);
  EXPECT_EQ(percents, (std::vector<int32_t>{20, 40, 60}));
  EXPECT_EQ(d.num_recs, 0u);
  EXPECT_EQ(d.area, nullptr);
  EXPECT_EQ(reasons(messages), "Loading of dictionary " + b.path("d") + ".esd stopped at the host's request\n");
  // Asked before the first record, too.
  percents.clear();
  kt::release_dictionary(d);
  EXPECT_EQ(kt::load_dictionary(b.path("d"), d), READ_DIC_STOPPED);
  EXPECT_TRUE(percents.empty());
  abort_flag = 0;
  host_interface().dict_function = nullptr;
  kt::release_dictionary(d);
  ASSERT_EQ(kt::load_dictionary(b.path("d"), d), 0);
  EXPECT_EQ(d.num_recs, 5u);
}

TEST_F(ReadDic, DamagedFilesGiveTheirErrors) {
  std::string more = file, fewer = file, huge = file, too_long = file;
  more[7] = static_cast<char>(more[7] + 1);
  fewer[7] = static_cast<char>(fewer[7] - 1);
  huge.replace(4, 4, "\xFF\xFF\xFF\xFF", 4);
  too_long[24 + 1] = '\xFF';  // the first record's size
  too_long[24 + 2] = '\xFF';
  struct Case {
    std::string bytes;
    int code;
    const char* message;
  } cases[] = {
      {file.substr(0, file.size() - 3), 603, "is cut short"},
      {file.substr(0, file.find("DOG") - 3 + 2), 602, "record 5 is cut short"},
      {more, 603, "holds 5 records, its header says 6"},
      {fewer, 603, "holds more records than its header's 4"},
      {huge, 815, "more than the file holds"},
      {too_long, 603, "is larger than 40100 bytes"},
      {file.substr(0, 10), 815, "has no header"},
  };
  for (const Case& c : cases) {
    kt::HostMessages log;
    EXPECT_EQ(load_damaged(c.bytes), c.code) << c.message;
    EXPECT_TRUE(log.contains(c.message)) << log.text();
    EXPECT_TRUE(log.contains(b.path("bad"))) << log.text();
    EXPECT_EQ(d.num_recs, 0u);
  }
  // The short read is told on the message channel, never on standard
  // output, where the translation is printed.
  kt::HostMessages log;
  ::testing::internal::CaptureStdout();
  EXPECT_EQ(load_damaged(file.substr(0, file.size() - 3)), 603);
  std::fflush(stdout);
  EXPECT_EQ(::testing::internal::GetCapturedStdout(), "");
  EXPECT_TRUE(log.contains("Size short ")) << log.text();
}

TEST_F(ReadDic, RecordAreaTooSmallIsRefused) {
  kt::HostMessages log;
  std::memset(&d, 0, sizeof d);
  std::strcpy(d.path, b.path("d").c_str());
  d.in_memory = 1;
  d.area_size = 40;
  ASSERT_EQ(kel_db_open(&d.db, d.path, 1, &d.rec_estimate), 0);
  EXPECT_EQ(read_dic(&d), 603);
  EXPECT_TRUE(log.contains("does not fit its record area of 40 bytes")) << log.text();
  EXPECT_EQ(d.area, nullptr);
}

TEST_F(ReadDic, MissingFileCannotBeOpened) {
  kt::HostMessages log;
  EXPECT_EQ(kt::load_dictionary(b.path("none"), d), 814);
  EXPECT_TRUE(log.contains("Unable to open dictionary " + b.path("none.esd"))) << log.text();
}

TEST(KelDb, NameWithoutExtensionGetsEsd) {
  char out[64];
  struct Case {
    const char* name;
    const char* file;
  } cases[] = {{"dir/es_st", "dir/es_st.esd"}, {"x.cds", "x.cds"}, {"a.b/es", "a.b/es.esd"}, {"ab.c", "ab.c"}};
  for (const auto& c : cases) {
    ASSERT_TRUE(kel_db_file_name(c.name, out, sizeof out));
    EXPECT_STREQ(out, c.file);
  }
}

TEST(KelDb, OverLongNameIsRefused) {
  kt::HostMessages log;
  kel_db db{};
  uint32_t n = 0;
  EXPECT_EQ(kel_db_open(&db, std::string(130, 'n').c_str(), 1, &n), 814);
  EXPECT_TRUE(log.contains("is too long"));
}

}  // namespace
