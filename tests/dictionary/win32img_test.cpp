// Image dictionaries: loading gives the same record area and key array as
// the record-by-record file of the same source; a damaged image, a bad
// index or an image in the other byte order is refused with its message.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "dict_builder.h"
#include "dictionary/get_drec.h"
#include "dictionary/read_dic.h"
#include "dictionary/win32img.h"
#include "test_paths.h"

namespace {

// Both descriptors start zeroed and are released again in TearDown, so a failed assertion cannot
// leave one loaded. A test that releases them itself therefore releases them twice.
class Image : public ::testing::Test {
 protected:
  void TearDown() override {
    kt::release_dictionary(plain);
    kt::release_dictionary(image);
  }
  kt::DictBuilder b{"image"};
  dict_desc plain{}, image{};
};

// The entries, with keys as offsets, are the same in both forms.
void expect_same(const dict_desc& x, const dict_desc& y) {
  // An ASSERT here leaves this helper and not the calling test. The counts must agree first,
  // because the comparisons below walk both dictionaries with x's sizes.
  ASSERT_EQ(x.num_recs, y.num_recs);
  ASSERT_EQ(x.area_used, y.area_used);
  EXPECT_EQ(std::memcmp(x.area, y.area, x.area_used), 0);
  // The key pointers point into each dictionary's own area, so the addresses differ between the
  // two. Their distance from the start of the area is what must match.
  for (uint32_t i = 0; i < x.num_recs; ++i)
    EXPECT_EQ(reinterpret_cast<uint8_t*>(x.keys[i]) - x.area, reinterpret_cast<uint8_t*>(y.keys[i]) - y.area);
}

TEST_F(Image, LoadsTheSameAreaAndKeysAsTheRecordFile) {
  // Four entries give five records, since BE holds two. This covers neighbouring records with an
  // equal key.
  const char src[] =
      "entry \"A\"\n  - ls=0x000001\n  B pos=0x10\n"
      "entry \"BE\"\nrecord\n  - ls=0x000002\n  B pos=0x40\nrecord\n  - ls=0x000003\n  B pos=0x44\n"
      "entry \"CAT\"\n  - ls=0x000004\n  B pos=0x10\n  F sel=0x01 gloss=0 num=1 text=\"GATO\"\n"
      "entry \"DOGS\"\n  - ls=0x000005\n  B pos=0x10 gn=0x22\n  F sel=0x01 gloss=0 num=1 text=\"PERRO\"\n";
  for (const char* opt : {"", "--compress"}) {
    ASSERT_TRUE(b.build("p", src, opt)) << b.output();
    ASSERT_TRUE(b.build("i", src, std::string("--image ") + opt)) << b.output();
    ASSERT_EQ(kt::load_dictionary(b.path("p"), plain), 0);
    ASSERT_EQ(kt::load_dictionary(b.path("i"), image), 0);
    EXPECT_EQ(image.num_recs, 5u);
    expect_same(plain, image);
    // Both are released before the next round loads the compressed builds into the same
    // descriptors.
    kt::release_dictionary(plain);
    kt::release_dictionary(image);
  }
}

TEST_F(Image, DamagedImagesAreRefused) {
  const char src[] = "entry \"A\"\n  - ls=0x000001\n\nentry \"BE\"\n  - ls=0x000002\n\nentry \"CAT\"\n  - ls=0x000003\n";
  ASSERT_TRUE(b.build("i", src, "--image")) << b.output();
  std::string esd = kt::read_file(b.path("i.esd")), ndx = kt::read_file(b.path("i.ndx"));
  std::string no_order = esd, other_order = esd, far_offset = ndx, unsorted = ndx;
  // Bytes 8 and 9 of the .esd tell the byte order. With both zero no order can be told; with 0
  // then 1 the image counts as the other order. The two cases have different messages.
  no_order[8] = no_order[9] = 0;
  other_order[8] = 0;
  other_order[9] = 1;
  // The index is an array of 4-byte offsets. The file's size is the first offset past its last
  // byte, and bytes 4 to 7 hold the second offset, so the message names entry 2.
  uint32_t beyond = static_cast<uint32_t>(esd.size());
  std::memcpy(&far_offset[4], &beyond, 4);
  std::swap_ranges(unsorted.begin() + 4, unsorted.begin() + 8, unsorted.begin() + 8);  // BE after CAT
  const std::string bad = b.path("bad");
  // An index cut to 8 or to 11 bytes counts as 2 entries, because 11 / 4 leaves a partial entry
  // that is dropped. Cutting one byte off the .esd hits the last record, hence entry 3. Wrong key
  // order returns 603, the other faults 604.
  struct Case {
    std::string esd, ndx;
    bool index_exists;
    int rc;
    std::string message;  // the whole message
  } cases[] = {
      {no_order, ndx, true, 604, "Unable to get dictionary information from dictionary " + bad + "\n"},
      {other_order, ndx, true, 604, "Dictionary image " + bad + " is in the other byte order\n"},
      {esd, "", true, 604, "Index " + bad + ".ndx empty\n"},
      {esd, "", false, 604, "Index " + bad + ".ndx is missing\n"},
      {esd, ndx.substr(0, 8), true, 604, "Index " + bad + ".ndx has 2 entries for the 3 records of dictionary " + bad + "\n"},
      {esd, ndx.substr(0, 11), true, 604, "Index " + bad + ".ndx has 2 entries for the 3 records of dictionary " + bad + "\n"},
      {esd, far_offset, true, 604, "Index " + bad + ".ndx: entry 2 points outside its dictionary\n"},
      {esd.substr(0, esd.size() - 1), ndx, true, 604, "Index " + bad + ".ndx: entry 3 points outside its dictionary\n"},
      {esd, unsorted, true, 603, "Dictionary " + bad + ".esd: record 3 (key BE) is not in key order after CAT\n"},
  };
  for (const Case& c : cases) {
    kt::write_file(b.path("bad.esd"), c.esd);
    // The index of the case before would still be there. It must go, or the missing index could
    // not be told from the empty one.
    std::remove(b.path("bad.ndx").c_str());
    if (c.index_exists) kt::write_file(b.path("bad.ndx"), c.ndx);
    kt::HostMessages log;
    EXPECT_EQ(kt::load_dictionary(bad, image), c.rc) << c.message;
    // The reason alone, on a line of its own, after the store's reports.
    const std::string& text = log.text();
    // The newline in front proves that the message starts its own line; the second test covers a
    // log that holds nothing else.
    EXPECT_TRUE(text.ends_with("\n" + c.message) || text == c.message) << text;
    EXPECT_EQ(image.num_recs, 0u);
    kt::release_dictionary(image);
  }
}

TEST_F(Image, RecordFileIsNotAnImage) {
  ASSERT_TRUE(b.build("p", "entry \"A\"\n  -\n"));
  kt::HostMessages log;
  uint8_t area[64];
  char* keys[2];
  uint32_t count = 0, used = 0;
  // A refusal shows as a return of 0 together with the logged message.
  EXPECT_EQ(win32img_open(b.path("p").c_str(), area, sizeof area, keys, 2, &count, &used), 0);
  EXPECT_TRUE(log.contains("Trying to read a non-image based dictionary " + b.path("p")));
}

TEST(ImageProbe, ReplacesAThreeLetterExtension) {
  kt::DictBuilder b("probe");
  ASSERT_TRUE(b.build("x", "entry \"A\"\n  -\n", "--image"));
  int image = 0, order = 0;
  // The bare name and either file of the pair must lead to the same image, so a caller may pass
  // any of the three.
  for (const char* name : {"x", "x.ndx", "x.esd"}) {
    ASSERT_EQ(img_probe(b.path(name).c_str(), &image, &order), 1) << name;
    EXPECT_EQ(image, 1);
  }
  EXPECT_EQ(img_probe(b.path("none").c_str(), &image, &order), 0);
  EXPECT_EQ(win32img_size(b.path("none").c_str()), 0u);
}

}  // namespace
