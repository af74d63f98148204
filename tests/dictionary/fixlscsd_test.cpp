// Re-keying the customer LS dictionary: expression components become LS
// keys of their words, unknown ones keep their text with the pair and are
// reported, the 'Z' line is converted, and the re-keyed entries are sorted
// again so that every one is found.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "dict_builder.h"
#include "dictionary/fixlscsd.h"
#include "dictionary/get_drec.h"
#include "dlu.h"
#include "globals.h"
#include "messages.h"
#include "tmalloc.h"

namespace {

class FixLsCsd : public ::testing::Test {
 protected:
  // Builds c.cds but does not load it, because the customer pair is loaded in one call and c.cdx
  // differs from test to test.
  void SetUp() override {
    ASSERT_EQ(tmalloc_init(1 << 20), 0);
    ASSERT_TRUE(b.build("es_st", "entry \"HOUSE\"\n  - ls=0x000001\n  B pos=0x10\n", "--compress"));
    ASSERT_TRUE(b.build("es_ls", "entry \"HOUSE\\x7F\\x7F\"\n  - c5=0x01\n  X code=000001\n"));
    ASSERT_TRUE(b.build("es_idr", ""));
    ASSERT_EQ(dict_set_load_from(b.dir().c_str()), 0);
    // WIDGET's LS key is its stem, its B code byte 0x20 and control byte 6.
    ASSERT_TRUE(b.build("c.cds", "entry \"WIDGET\"\n  - ls=0x000100 c4=0x40 c6=0x05\n  B pos=0x10 pn=0x20\n"));
  }
  // csd_word_lookup is a global that one test points at its own function. Without clearing it
  // here, later tests in the same process would look words up through that function.
  void TearDown() override {
    dict_set_release();
    tmalloc_release();
    csd_word_lookup = nullptr;
  }
  dict_desc& csd_ls() { return dictionary_set->slot[ls_csd_slot(dictionary_set)]; }
  // Gives the keys in stored order, so comparing them with a list checks the sorting as well as
  // the spelling.
  std::vector<std::string> keys() {
    std::vector<std::string> k;
    for (uint32_t i = 0; i < csd_ls().num_recs; ++i) k.emplace_back(csd_ls().keys[i]);
    return k;
  }
  // Looks the key up by binary search, so a key that is present but out of order can also come
  // back as "(absent)". The length is passed on because the data holds zero bytes.
  std::string data_of(const std::string& key) {
    dict_desc& d = csd_ls();
    int i = drec_search(key.c_str(), 0, static_cast<int>(d.num_recs) - 1, d.keys);
    if (i < 0) return "(absent)";
    int len = 0;
    const uint8_t* p = drec_data(&d, static_cast<uint32_t>(i), &len);
    return std::string(reinterpret_cast<const char*>(p), static_cast<size_t>(len));
  }
  kt::DictBuilder b{"fixlscsd"};
};

TEST_F(FixLsCsd, KeysBecomeLsKeysAndStaySearchable) {
  // One entry for each form of key: a pair after an unknown word, text after the pair, which is
  // dropped, no pair at all, and two words where one begins the other.
  ASSERT_TRUE(b.build("c.cdx",
                      "entry \"AAA\\x7F\\x7F\"\n  - c5=0x01\n"
                      "entry \"HOUSE\\x7F\\x7Fjunk\"\n  - c5=0x02\n"
                      "entry \"PLAIN\"\n  - c5=0x03\n"
                      "entry \"WIDGET0\"\n  - c5=0x04\n"
                      "entry \"WIDGET\\x7F\\x7F\"\n  - c5=0x05\n"));
  kt::HostMessages log;
  ASSERT_EQ(dict_set_load_customer(b.path("c.cds").c_str(), b.path("c.cdx").c_str()), 0);
  // The order of the last two turns round: WIDGET\x7F\x7F sorts after WIDGET0 because 0x7F is
  // above '0' (0x30), but WIDGET\x20\x05 sorts before it.
  std::vector<std::string> want = {std::string("AAA\x7F\x7F"), std::string("HOUSE\x7F\x7F"),
                                   std::string("PLAIN\x7F\x7F"), std::string("WIDGET\x20\x05"),
                                   std::string("WIDGET0\x7F\x7F")};
  EXPECT_EQ(keys(), want);  // WIDGET's new key sorts before WIDGET0's
  for (const std::string& k : want) EXPECT_NE(data_of(k), "(absent)") << k;
  // Byte 7 follows two length bytes, the '-', three LS number bytes and control byte 4. Each entry
  // has its own control byte 5, so the value shows that the data moved along with its key.
  EXPECT_EQ(data_of(std::string("WIDGET\x20\x05"))[7], 0x05);  // its own record (control byte 5)
  const char* warned[] = {"AAA", "PLAIN", "WIDGET0"};
  for (const char* w : warned) {
    std::string text = std::string("Warning: Expression component [") + w + "] not found in stem dictionary\n";
    size_t at = log.text().find(text);
    EXPECT_NE(at, std::string::npos) << w;
    EXPECT_EQ(log.text().find(text, at + 1), std::string::npos) << w;  // once
  }
  // HOUSE also ends in the pair, but because its stem record has control byte 4 below 64, not
  // because the word is unknown, so no warning is due.
  EXPECT_EQ(log.text().find("[HOUSE]"), std::string::npos);
}

// The pair of marks is found where it stands: a single mark before it is
// part of the component.
TEST_F(FixLsCsd, PairAfterASingleMarkEndsTheComponent) {
  // Stopping at the first 0x7F would leave only OLD as the component.
  ASSERT_TRUE(b.build("c.cdx", "entry \"OLD\x7FX\x7F\x7F\"\n  - c5=0x01\n"));
  kt::HostMessages log;
  ASSERT_EQ(dict_set_load_customer(b.path("c.cds").c_str(), b.path("c.cdx").c_str()), 0);
  EXPECT_EQ(keys(), std::vector<std::string>{std::string("OLD\x7FX\x7F\x7F")});
  EXPECT_NE(log.text().find("Warning: Expression component [OLD\x7FX] not found in stem dictionary\n"),
            std::string::npos)
      << log.text();
}

TEST_F(FixLsCsd, ZLineIsConvertedAndNoLineIsLost) {
  ASSERT_TRUE(b.build("c.cdx",
                      "entry \"WIDGET\\x7F\\x7F\"\n  - c5=0x01\n"
                      "  Z item=01:\"WIDGET\\x7F\\x7F\" item=02:\"NOSUCH\\x7F\\x7F\"\n  M text=\"AFTER\"\n"
                      "entry \"ZZZ\\x7F\\x7F\"\n  - c5=0x01\n"));
  ASSERT_EQ(dict_set_load_customer(b.path("c.cds").c_str(), b.path("c.cdx").c_str()), 0);
  // The 'Z' line is expected last, behind the 'M' line that follows it in the source.
  std::string lines = data_of(std::string("WIDGET\x20\x05"));
  // Each item is a byte of 8, matching the eight characters of its key, then the key and a zero
  // byte. NOSUCH is in no stem dictionary and keeps the pair.
  std::string z = std::string("Z") + "\x08" + "WIDGET\x20\x05" + '\0' + "\x08" + "NOSUCH\x7F\x7F" + '\0';
  // A line's length does not count its own two bytes: 7 for the nine bytes of the '-' line, 6 for
  // MAFTER and 1 + 10 + 10 = 21 for the 'Z' line.
  std::string want = std::string("\x07\x00-\x00\x00\x00\x00\x01\x00", 9) + std::string("\x06\x00" "MAFTER", 8) +
                     static_cast<char>(z.size()) + '\0' + z;
  EXPECT_EQ(lines, want);
  // ZZZ has no 'Z' line in its source and still gets one; substr(9) steps over its '-' line.
  EXPECT_EQ(data_of(std::string("ZZZ\x7F\x7F")).substr(9), std::string("\x01\x00Z", 3));  // an empty 'Z' line
}

TEST_F(FixLsCsd, TheWordLookUpCanBeGiven) {
  // Must be set before the customer load, which calls it. ANY is in no stem dictionary, so the
  // bytes 0x10 and 0x11 in the key can only come from this function.
  csd_word_lookup = [](const char* word, char* ls_key, int size) {
    std::snprintf(ls_key, static_cast<size_t>(size), "%s%c%c", word, 0x10, 0x11);
    return 1;
  };
  ASSERT_TRUE(b.build("c.cdx", "entry \"ANY\\x7F\\x7F\"\n  - c5=0x01\n"));
  ASSERT_EQ(dict_set_load_customer(b.path("c.cds").c_str(), b.path("c.cdx").c_str()), 0);
  EXPECT_EQ(keys(), std::vector<std::string>{std::string("ANY\x10\x11")});
}

}  // namespace
