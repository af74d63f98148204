// The word look-up against dictionaries built by the dictionary tool: the
// retries with cleaned spellings, customer dictionaries hiding the main
// readings of a key, LS records and their sharing, in-text codes, and words
// and records that do not fit the look-up record.
#include "dictionary/dlu_word.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "aa_builder.h"
#include "dictionary/get_drec.h"
#include "globals.h"
#include "lookup_set.h"
#include "messages.h"
#include "test_paths.h"
#include "tmalloc.h"

namespace {

std::string rec(const char* key, int ls, const char* pos, const char* text, const char* control = "") {
  return std::string("entry \"") + key + "\"\n  - ls=" + std::to_string(ls) + " " + control + "\n  B pos=" + pos +
         "\n  F sel=0x01 gloss=0 num=1 text=\"" + text + "\"\n";
}

const std::string kStem = rec("BOY", 1, "0x10", "CHICO") + rec("EMAIL", 2, "0x10", "CORREO") +
                          rec("ETC", 3, "0x30", "ETC") + rec("AND", 4, "0x64", "Y") + rec("1215", 5, "0xA0", "X") +
                          rec("$$LN", 6, "0x10", "X") + rec("BOOK", 7, "0x10", "LIBRO") +
                          "entry \"LIGHT\"\nrecord\n  - ls=8\n  B pos=0x10\n  F sel=1 gloss=0 num=1 text=\"LUZ\"\n"
                          "record\n  - ls=9\n  B pos=0x20\n  F sel=1 gloss=0 num=1 text=\"LIGERO\"\n"
                          "record\n  - ls=10\n  B pos=0x04\n  F sel=1 gloss=0 num=1 text=\"ENCIEND\"\n" +
                          // Two records with one LS key: control byte 4 below 64.
                          "entry \"MAN\"\nrecord\n  - ls=11\n  B pos=0x10\n  F sel=1 gloss=0 num=1 text=\"HOMBRE\"\n"
                          "record\n  - ls=12\n  B pos=0x04\n  F sel=1 gloss=0 num=1 text=\"TRIPUL\"\n" +
                          // An ending class with a code byte of 100 or more: no empty ending is valid.
                          rec("RUN", 13, "0x04 pn=0xDC", "CORR", "c4=0x40") +
                          rec("WALK", 14, "0x04 pn=0x20", "CAMIN", "c4=0x40");
const std::string kCustomer = "entry \"LIGHT\"\nrecord\n  - ls=20\n  B pos=0x10\n  F sel=1 gloss=0 num=1 text=\"LAMPARA\"\n"
                              "record\n  - ls=21\n  B pos=0x20\n  F sel=1 gloss=0 num=1 text=\"CLARO\"\n";
const std::string kLs = "entry \"MAN\\x7F\\x7F\"\n  - ls=0x000100 c4=0x20 c5=0x02 c6=0x0C\n  X code=000013,000011\n"
                        "entry \"BOY\\x7F\\x7F\"\n  - ls=0x000101 c4=0x20 c5=0x01 c6=0x0C\n  X code=000001\n";

struct Found {
  int rc = -1;
  int found_len = -1;
  std::vector<dic_rec*> recs;
};

class Dlu : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    set = new kt::LookupSet("dlu", {.stem = kStem, .csd_stem = kCustomer, .ls = kLs});
    ASSERT_TRUE(set->ok()) << set->error();
  }
  static void TearDownTestSuite() { delete set; }
  void SetUp() override {
    kt::AaBuilder b;  // a fresh temporary store and the English source
    tmalloc_reset();
    ll_free_reset();
    dictionary_set = set->set();
  }
  Found look(const char* word, uint8_t flags = 0, int ls = 1) {
    Found f;
    dic_rec* chain = nullptr;
    dict_set* s = set->set();
    f.rc = dlu(word, s->stem_count, set->stem_slots(), s->ls_count, set->ls_slots(), ls, &f.found_len, &chain, flags);
    for (; chain; chain = chain->next) f.recs.push_back(chain);
    return f;
  }
  static kt::LookupSet* set;
};
kt::LookupSet* Dlu::set = nullptr;

TEST_F(Dlu, RetriesWithCleanedSpellings) {
  struct Case {
    const char* word;
    const char* stem;
    uint8_t strip;
    bool possessive;
  } cases[] = {
      {"BOY", "BOY", 0, false},
      {"BOYS'", "BOY", STRIP_POSSESSIVE, true},
      {"BOY'S", "BOY", STRIP_POSSESSIVE, true},
      {"ETC.", "ETC", STRIP_FULL_STOP, false},
      {"AND-", "AND", STRIP_HYPHEN, false},
      {"AND-/", "AND", STRIP_SLASH, false},
      {"AND/", "AND", STRIP_SLASH, false},
      {"E-MAIL-", "EMAIL", STRIP_HYPHEN, false},
      {"E-C$MAIL", "EMAIL", STRIP_HYPHEN, false},
      {"BOYS'.", "BOY", STRIP_POSSESSIVE | STRIP_FULL_STOP, true},
  };
  for (const Case& c : cases) {
    Found f = look(c.word);
    ASSERT_EQ(f.rc, 0) << c.word;
    ASSERT_EQ(f.recs.size(), 1u) << c.word;
    EXPECT_STREQ(f.recs[0]->stem, c.stem) << c.word;
    EXPECT_STREQ(f.recs[0]->word, c.word) << c.word;
    EXPECT_EQ(f.recs[0]->strip, c.strip) << c.word;
    EXPECT_EQ(f.recs[0]->endings[2], c.possessive ? ENDING2_POSSESSIVE : 0) << c.word;
    EXPECT_EQ(f.found_len, static_cast<int>(std::strlen(c.stem))) << c.word;
  }
}

TEST_F(Dlu, InnerHyphensAreRemovedLastWithATrace) {
  kt::TraceFile trace;
  Found f = look("E-MAIL-");
  ASSERT_EQ(f.recs.size(), 1u);
  EXPECT_STREQ(f.recs[0]->stem, "EMAIL");
  EXPECT_TRUE(trace.has("finding word without hyphen EMAIL\n")) << trace.text();
}

TEST_F(Dlu, ANumberWithoutItsHyphensIsNotLookedUp) {
  // 1215 is in the dictionary, but 12-15 stays a not-found word.
  Found f = look("12-15");
  ASSERT_EQ(f.rc, 0);
  EXPECT_EQ(f.found_len, 0);
  ASSERT_EQ(f.recs.size(), 1u);
  EXPECT_STREQ(f.recs[0]->stem, "12-15");
  EXPECT_EQ(f.recs[0]->endings[0], 0xA0);  // the not-found classifier's range row
  EXPECT_EQ(f.recs[0]->endings[4], 0xA1);
}

TEST_F(Dlu, InTextCodesAreNeverLookedUp) {
  Found f = look("$$LN");
  EXPECT_EQ(f.found_len, 0);
  ASSERT_EQ(f.recs.size(), 1u);
  EXPECT_EQ(f.recs[0]->endings[0], 0xCC);  // the classifier's line-end row
}

TEST_F(Dlu, ARestIsValidOnlyWhereTheEndingTablesAllowIt) {
  EXPECT_EQ(look("BOOKS").found_len, 0);  // BOOK + S: no English ending row
  EXPECT_EQ(look("WALK").found_len, 4);   // ending class, code byte below 100
  EXPECT_EQ(look("RUN").found_len, 0);    // ending class, code byte 0xDC
}

TEST_F(Dlu, ACustomerKeyHidesTheMainReadings) {
  Found f = look("LIGHT");
  ASSERT_EQ(f.recs.size(), 2u);
  EXPECT_NE(std::string(reinterpret_cast<char*>(f.recs[0]->lines), f.recs[0]->line_bytes).find("LAMPARA"),
            std::string::npos);
  EXPECT_NE(std::string(reinterpret_cast<char*>(f.recs[1]->lines), f.recs[1]->line_bytes).find("CLARO"),
            std::string::npos);
  // Keys the customer dictionary lacks still come from the main one.
  EXPECT_EQ(look("BOY").recs.size(), 1u);
}

TEST_F(Dlu, RecordsWithOneLsKeyShareTheirLsChain) {
  Found f = look("MAN");
  ASSERT_EQ(f.recs.size(), 2u);
  // The records come back in stored order; the one looked at second (the
  // first stored) takes the other's chain.
  EXPECT_EQ(std::string(f.recs[0]->ls_key), "MAN\x7F\x7F");
  ASSERT_NE(f.recs[1]->ls_chain, nullptr);
  EXPECT_EQ(f.recs[1]->ls_chain->next, nullptr);
  EXPECT_EQ(f.recs[1]->ls_shared, 0);
  EXPECT_EQ(f.recs[0]->ls_chain, f.recs[1]->ls_chain);
  EXPECT_EQ(f.recs[0]->ls_shared, 1);
  EXPECT_EQ(look("MAN", 0, 0).recs[0]->ls_chain, nullptr);  // LS flag clear
}

TEST_F(Dlu, PossessiveTest) {
  for (const char* yes : {"JOHN'S", "BOYS'", "it's", "dogs'"}) EXPECT_EQ(Is_possessive(yes), 1) << yes;
  for (const char* no : {"S'A", "'", "S", "", "JOHNS"}) EXPECT_EQ(Is_possessive(no), 0) << no;
}

TEST_F(Dlu, AWordLongerThanTheRecordFieldsIsKeptWithinThem) {
  std::string word(300, 'Q');
  word += "'S";
  Found f = look(word.c_str());
  ASSERT_EQ(f.rc, 0);
  ASSERT_EQ(f.recs.size(), 1u);
  EXPECT_EQ(std::string(f.recs[0]->word), word.substr(0, DREC_KEY_MAX));
  EXPECT_EQ(std::string(f.recs[0]->stem), std::string(DREC_KEY_MAX, 'Q'));
  EXPECT_EQ(f.recs[0]->strip, STRIP_POSSESSIVE);
}

// A record whose lines do not fit the look-up record is refused with its
// error code; the key's other records still come back. The dictionary tool
// keeps records within the limit, so the file is written by hand.
TEST(DluRecordLimit, ARecordTooLongForTheLookUpRecordIsRefused) {
  std::string dir = kt::make_temp_dir("dlu-long");
  std::string big(1500, '\0'), small = std::string("\x07\x00-\x00\x00\x01\x00\x00\x00", 9);
  big[0] = static_cast<char>(1498 & 0xFF);
  big[1] = static_cast<char>(1498 >> 8);
  big[2] = 'M';
  std::string file(24, '\0');
  file[7] = 2;  // two records
  for (const std::string* data : {&big, &small}) {
    std::string body = std::string("LONG") + '\0' + *data;
    file += '\0';
    file += static_cast<char>(body.size() & 0xFF);
    file += static_cast<char>(body.size() >> 8);
    file += body;
  }
  ASSERT_TRUE(kt::write_file(dir + "/long.esd", file));
  dict_desc d{};
  ASSERT_EQ(kt::load_dictionary(dir + "/long", d, false), 0);
  kt::AaBuilder b;
  ll_free_reset();
  kt::HostMessages messages;
  kt::TraceFile trace;
  dic_rec* chain = nullptr;
  int found = 0;
  EXPECT_EQ(drec_find("LONG", &d, 0, 0, &chain, &found), 0);
  EXPECT_EQ(found, 1);
  ASSERT_NE(chain, nullptr);
  EXPECT_EQ(chain->next, nullptr);
  EXPECT_EQ(chain->line_bytes, 9);
  EXPECT_TRUE(messages.contains("Bad record for LONG")) << messages.text();
  EXPECT_TRUE(trace.has("copying record (200)")) << trace.text();
  kt::release_dictionary(d);
}

}  // namespace
