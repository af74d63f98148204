// The dictionary tool: source to binary to source is the identity in every
// form, sources are checked with file and line in each error, and a failed
// compile leaves the files it would have replaced alone, and an output that
// is what the command reads is refused.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "dict_builder.h"
#include "test_paths.h"

namespace {

// Raw data (an idiom dictionary's replacement text) is kept by the plain
// forms; a compressed dictionary holds record lines only.
const char kRawEntry[] =
    "entry \"$RA LOT OF\"\n"
    "  data text=\"MANY\"\n"
    "\n";
// A canonical source using every kind of record line.
const char kEveryLine[] =
    "entry \"GO\"\n"
    "record\n"
    "  - ls=0x000101 c4=0x40 c6=0x21\n"
    "  A code=0x40 stem=\"GO\"\n"
    "  B pos=0x04 class=0x04 gn=0x03 pn=0xDC form=0x80 hm=51 more=0102\n"
    "  C sel=0x01 codes=0A:80,0B:01\n"
    "  D sel=0x01 codes=1E:10\n"
    "  E sel=0x01 bytes=010203040506 more=0708\n"
    "  F sel=0x01 gloss=0 num=1 code=0xC0000101 text=\"IR\"\n"
    "  F sel=0x01 gloss=G num=B type=S code=0x00000001 more=04010203FF\n"
    "  F sel=0x02 gloss=0 num=2 code=0xC0000001 text=\"AND\"\n"
    "  M text=\"A NOTE\"\n"
    "  X code=000101,7FFF00\n"
    "record\n"
    "  - ls=0x000102 text=\"GO\"\n"
    "  B pos=0x48 class=0x48\n"
    "  F sel=0x01 gloss=0 num=1 code=0xC0000101 text=\"IR\"\n"
    "  Z item=01:\"GO\\x7F\\x7F\" item=02:\"HOME\"\n"
    "  line hex=2301\n"
    "\n"
    "entry \"Q\\\"\\\\\\x7F\"\n"
    "  - ls=0x000103\n"
    "  B pos=0x10 class=0x10 gn=0x21\n"
    "\n"
    "entry \"WENT\"\n"
    "  - ls=0x000104\n"
    "  A stem=\"GO\"\n"
    "  B pos=0x04 class=0x04 gn=0x03 pn=0xFC form=0x40\n"
    "  F sel=0x01 gloss=0 num=1 code=0xC0000101 text=\"IR\"\n";

// The parameter is the option string handed to the compile, so one test body serves each form. The
// plain TESTs named ToolRoundTrip further down do not use this fixture: TEST derives from
// testing::Test, and the parameterized tests are registered under the prefix AllForms.
class ToolRoundTrip : public ::testing::TestWithParam<const char*> {};

TEST_P(ToolRoundTrip, DumpGivesBackTheSource) {
  kt::DictBuilder b("tool-rt");
  std::string options = GetParam();
  // Looking for "compress" catches both "--compress" and "--image --compress", and only the forms
  // without it get the raw entry. It goes in front because dump writes entries in key order and $
  // sorts before G; placed last, it would come back in another place and the comparison would
  // fail.
  std::string src = options.find("compress") == std::string::npos ? std::string(kRawEntry) + kEveryLine : kEveryLine;
  ASSERT_TRUE(b.build("d", src, options)) << b.output();
  ASSERT_EQ(b.run("dump '" + b.path("d.esd") + "'"), 0) << b.output();
  // The whole text is compared, so the constants must already be in the form dump writes: keys
  // sorted, hex digits in capitals, one blank line between entries and none after the last. Each
  // run replaces the output, so only the dump's text is compared here.
  EXPECT_EQ(b.output(), src);
}

TEST(ToolCompile, RawDataCannotBeCompressed) {
  kt::DictBuilder b("tool-raw");
  EXPECT_FALSE(b.build("d", std::string(kRawEntry) + kEveryLine, "--compress"));
  EXPECT_NE(b.output().find("d.dict:2: this record's data cannot be stored in a compressed dictionary"),
            std::string::npos)
      << b.output();
}

// The empty string is the plain form without options. gtest numbers the instances in this order,
// so a failure in /2 is the one for --compress.
INSTANTIATE_TEST_SUITE_P(AllForms, ToolRoundTrip,
                         ::testing::Values("", "--image", "--compress", "--image --compress"));

TEST(ToolRoundTrip, LsStyleCompressionKeepsEveryRecordOfAKey) {
  // The two MAN records have the same ls, c4 and c6 and differ in c5 and their lines, so a table
  // that kept one record for each key or each ls would lose one of them. ZOO repeats that ls under
  // another key. The empty text="" must come back too, and not be dropped as if it had not been
  // given.
  const char src[] =
      "entry \"MAN\\x7F\\x7F\"\n"
      "record\n"
      "  - ls=0xAAAAAA c4=0x20 c5=0x02 c6=0x0C text=\"\"\n"
      "  F sel=0x01 gloss=0 num=1 text=\"$$$\"\n"
      "  F sel=0x02 gloss=0 num=1 code=0x42000001 text=\"ANCIANO\"\n"
      "  X code=000013,000011\n"
      "record\n"
      "  - ls=0xAAAAAA c4=0x20 c5=0x01 c6=0x0C text=\"\"\n"
      "  F sel=0x01 gloss=0 num=1 text=\"$$$\"\n"
      "  X code=000011,000013\n"
      "\n"
      "entry \"ZOO\\x7F\\x7F\"\n"
      "  - ls=0xAAAAAA c4=0x20 c5=0x01 c6=0x0C text=\"\"\n"
      "  X code=000011\n";
  kt::DictBuilder b("tool-ls");
  ASSERT_TRUE(b.build("es_ls", src, "--compress")) << b.output();
  // This dump is given the .tab file of the pair, where the other tests name the .esd; either name
  // must lead to the whole dictionary.
  ASSERT_EQ(b.run("dump '" + b.path("es_ls.tab") + "'"), 0) << b.output();
  EXPECT_EQ(b.output(), src);
}

TEST(ToolRoundTrip, CustomerDictionaryKeepsItsName) {
  kt::DictBuilder b("tool-cds");
  const char src[] = "entry \"WIDGET\"\n  - ls=0x000900\n  B pos=0x10 class=0x10\n";
  // A name that already has the extension .cds is kept as it is, while "d" in the other tests
  // becomes d.esd. The dump below opens mine.cds, so it also proves under which name the file was
  // written.
  ASSERT_TRUE(b.build("mine.cds", src)) << b.output();
  ASSERT_EQ(b.run("dump '" + b.path("mine.cds") + "'"), 0) << b.output();
  EXPECT_EQ(b.output(), src);
}

TEST(ToolSource, EntriesAreSortedAndCommentsDropped) {
  kt::DictBuilder b("tool-sort");
  // The source has a comment on a line of its own and one after an entry, and gives B before A, so
  // one build covers both the dropping of comments and the sorting.
  ASSERT_TRUE(b.build("d", "# words\nentry \"B\"  # second\n  - c6=0x01\nentry \"A\"\n  - c6=0x02\n"))
      << b.output();
  ASSERT_EQ(b.run("dump '" + b.path("d.esd") + "'"), 0);
  // Each record moves with its key: c6=0x02 stays with A although it was written second.
  EXPECT_EQ(b.output(), "entry \"A\"\n  - c6=0x02\n\nentry \"B\"\n  - c6=0x01\n");
}

TEST(ToolSource, CategoryNamesOnADLineCompileToTheirRawPairs) {
  kt::DictBuilder b("tool-names");
  // Each pair is an index and a mask in hex. The source below replaces three of the four by names:
  // HUMANS for 0E:40, ECCAFF for 33:20 and MONTH for 41:08. The pair 08:20 stays between them, to
  // show that names and pairs may be mixed on one line and keep their order.
  const std::string raw = "entry \"MAN\"\n  D sel=0x01 codes=0E:40,08:20,33:20,41:08\n";
  ASSERT_TRUE(b.build("raw", raw)) << b.output();
  ASSERT_TRUE(b.build("named", "entry \"MAN\"\n  D sel=0x01 codes=HUMANS,08:20,ECCAFF,MONTH\n")) << b.output();
  // The binaries must agree byte for byte, so nothing of the names may reach the compiled file.
  // That is also why the dump below can only give the pairs.
  EXPECT_EQ(kt::read_file(b.path("named.esd")), kt::read_file(b.path("raw.esd")));
  ASSERT_EQ(b.run("dump '" + b.path("named.esd") + "'"), 0);
  EXPECT_EQ(b.output(), raw);  // written back in the raw form
  // A 'C' line holds no categories: a name there is no hex.
  ASSERT_TRUE(kt::write_file(b.path("c.dict"), "entry \"A\"\n  C sel=0x01 codes=HUMANS\n"));
  EXPECT_EQ(b.run("check '" + b.path("c.dict") + "'"), 1);
  // HUMAN is one letter short of the real name HUMANS: a name has to match in full, and a
  // beginning of one is an error and not an abbreviation.
  ASSERT_TRUE(kt::write_file(b.path("d.dict"), "entry \"A\"\n  D sel=0x01 codes=HUMAN\n"));
  EXPECT_EQ(b.run("check '" + b.path("d.dict") + "'"), 1);
  EXPECT_NE(b.output().find("2: field codes: 'HUMAN' is neither an index:mask pair nor a category name"),
            std::string::npos)
      << b.output();
}

TEST(ToolSource, DotCommandTermsOnAnXLineCompileToTheirRows) {
  kt::DictBuilder b("tool-dot");
  // Thirteen rows of three bytes, which the source below writes as terms. A term may take several
  // parts between commas: .B11,O,80 is the one row F3800B, with 11 decimal turned into 0B and 80
  // taken as hex. B16,B26 gives E1101A (16 is 10, 26 is 1A) and .CLS12 gives F0000C. A + alone is
  // the row 4E0000, but within .B0,+,3 it is the middle byte of F14E03. The row 000013 is written
  // as plain hex in both.
  const std::string raw =
      "entry \"A\"\n  X code=000013,F3800B,F50403,F08002,F0000C,F00020,FD0002,FF0000,F14E03,FC0101,E1101A,4E0000,"
      "F30403\n";
  ASSERT_TRUE(b.build("raw", raw)) << b.output();
  ASSERT_TRUE(b.build("dot", "entry \"A\"\n  X code=000013,.B11,O,80,.N-ABLCS,.MODNOUN2,R,.CLS12,.SC2,.MID=2,"
                             ".DOPM,.B0,+,3,.PW=CW,B16,B26,+,.ABLCS\n"))
      << b.output();
  // Equal files prove that the parts were grouped rightly: a comma taken as the end of a term too
  // early would add a row or shift the ones after it.
  EXPECT_EQ(kt::read_file(b.path("dot.esd")), kt::read_file(b.path("raw.esd")));
  ASSERT_EQ(b.run("dump '" + b.path("dot.esd") + "'"), 0);
  EXPECT_EQ(b.output(), raw);  // written back as the rows
  // The leading dot marks a term, so an unknown one gets a message about LS terms and not the one
  // about groups of 3 bytes that plain hex such as 0102 gets.
  ASSERT_TRUE(kt::write_file(b.path("x.dict"), "entry \"A\"\n  X code=.XYZ\n"));
  EXPECT_EQ(b.run("check '" + b.path("x.dict") + "'"), 1);
  EXPECT_NE(b.output().find("2: field code: '.XYZ' is no LS term"), std::string::npos) << b.output();
}

TEST(ToolSource, ErrorsNameTheFileAndLine) {
  struct Case {
    const char* source;
    const char* error;  // expected after "<file>:"
  } cases[] = {
      {"entry \"A\"\n  -\nentry \"A\"\n  -\n", "3: key \"A\" is given again (first at line 1)"},
      {"entry \"A\"\n  F sel=0x01 text=\"X\"\n  B pos=0x10\n", "3: the B line must come before the first F line"},
      {"entry \"A\"\n  B pos=0x100\n", "2: field pos: 0x100 is larger than 255"},
      {"entry \"A\"\n  B colour=1\n", "2: a B line has no field colour"},
      {"  B pos=0x10\n", "1: a record line before the first entry"},
      {"entry \"A\"\n  F text=\"OPEN\n", "2: a quoted text has no closing quote"},
      {"entry \"A\"\n  M text=\"\\q\"\n", "2: field text: unknown escape \\q"},
      {"entry \"A\"\n  data text=\"X\"\n  - c6=1\n", "3: data must be the only content of its record"},
      {"entry \"A\"\n  K hex=00\n", "2: unknown line 'K'"},
      {"entry \"\"\n", "1: an entry needs a key"},
      {"entry \"A\"\n  X code=0102\n", "2: field code: each group needs 3 bytes"},
      {"entry \"A\"\n  C codes=FF:01\n", "2: a code pair cannot have the index FF"},
      {"entry \"A\"\n  line hex=\n", "2: a line needs at least its letter"},
      // No form of the dictionary could tell empty data from no lines.
      {"entry \"$RA LOT\"\n  data text=\"\"\n", "2: a data line needs a text that is not empty"},
  };
  // Every case has a builder of its own and goes through check, which needs no output name. Status
  // 1 means a source was read and found wrong; status 2 is kept for a wrong command line.
  for (const auto& c : cases) {
    kt::DictBuilder b("tool-err");
    ASSERT_TRUE(kt::write_file(b.path("x.dict"), c.source));
    EXPECT_EQ(b.run("check '" + b.path("x.dict") + "'"), 1) << c.source;
    // The file name, a colon and the line number are searched as one piece, so the right message
    // at a wrong line fails as well. The source is printed on failure because the loop gives no
    // other hint which case it was.
    EXPECT_NE(b.output().find(b.path("x.dict") + ":" + c.error), std::string::npos)
        << c.source << "\ngave: " << b.output();
  }
}

// Valid sources that cannot work as meant are warned about; the check still
// passes.
TEST(ToolSource, WhatTheEngineCannotUseIsWarnedAbout) {
  // The source has one faulty entry for each warning, and GOOD, which must give none. JOS has the
  // single Latin-1 byte C9 and CAF the two UTF-8 bytes C3 A9, so that both ways of writing an
  // accented letter are recognised.
  kt::DictBuilder b("tool-warnings");
  ASSERT_TRUE(kt::write_file(b.path("w.dict"),
                             "entry \"abc\"\n  - ls=0x000001\n"
                             "entry \"EMPTY\"\n"
                             "entry \"TWO\"\n  - ls=0x000002\n  - ls=0x000003\n  B pos=0x10\n"
                             "entry \"GOOD\"\n  - ls=0x000004\n  B pos=0x10\n"
                             "entry \"JOS\xC9\"\n  - ls=0x000005\n  B pos=0x10\n"
                             "entry \"CAF\xC3\xA9\"\n  - ls=0x000006\n  B pos=0x10\n"));
  // Warnings alone leave the status at 0, so a script that checks sources does not stop on them.
  EXPECT_EQ(b.run("check '" + b.path("w.dict") + "'"), 0);
  const std::string f = b.path("w.dict");
  const std::string accents = " holds Latin-1 or UTF-8 letters; words are looked up with each accented letter "
                              "written as its accent code (JOS3E)\n";
  EXPECT_EQ(b.output(), f + ":14: warning: key \"CAF\\xC3\\xA9\"" + accents + f +
                            ":3: warning: entry \"EMPTY\" has no lines: it is found and gives nothing (in a "
                            "customer dictionary it hides the main dictionary's entry)\n" +
                            f + ":11: warning: key \"JOS\\xC9\"" + accents + f +
                            ":5: warning: the record has 2 - lines; it takes one\n" + f +
                            ":1: warning: key \"abc\" holds lower-case letters; words are looked up in capitals\n");
}

// A word takes the LS rules of its LS number: a number given to a second
// key, or a glossary letter that -g can never choose, is warned about by
// check and compile alike; the readings of one key may share a number.
TEST(ToolSource, SharedLsNumbersAndLowerCaseGlossaryLettersAreWarnedAbout) {
  kt::DictBuilder b("tool-lsnumbers");
  // Only RUSTY and the small l of PAGE are at fault. LIGHT repeats 0x000025 within one key, which
  // is allowed. NONE has no number and ZERO has the number 0, and the two must not count as
  // sharing one. The capital L on the last line shows that the letter itself is accepted.
  const std::string source =
      "entry \"OLD\"\n  - ls=0x00000E\n  B pos=0x20\n"
      "entry \"RUSTY\"\n  - ls=0x00000E\n  B pos=0x20\n"
      "entry \"LIGHT\"\nrecord\n  - ls=0x000025\nrecord\n  - ls=0x000025\n"
      "entry \"NONE\"\n  B pos=0x10\nentry \"ZERO\"\n  - ls=0\n  B pos=0x10\n"
      "entry \"PAGE\"\n  - ls=0x000030\n  F sel=0x01 gloss=l num=1 text=\"HOJA\"\n"
      "  F sel=0x01 gloss=L num=1 text=\"PA'GINA\"\n";
  const std::string f = b.path("s.dict");
  ASSERT_TRUE(kt::write_file(f, source));
  const std::string expected =
      f + ":19: warning: the topical glossary letter l is lower case; -g takes its letters in capitals, so this "
          "meaning is never chosen\n" +
      f + ":5: warning: LS number 0x00000E of key \"RUSTY\" is also that of key \"OLD\" (line 1): the two words "
          "share their LS rules; give each word a number of its own\n";
  EXPECT_EQ(b.run("check '" + f + "'"), 0);
  EXPECT_EQ(b.output(), expected);
  ASSERT_TRUE(b.build("s", source)) << b.output();
  // The compile may print more than the warnings, so they are searched for here instead of
  // compared. The build writes its source as s.dict, the same path as f, and so the expected text
  // fits both commands.
  EXPECT_NE(b.output().find(expected), std::string::npos) << b.output();
}

// check resolves the keys an LS source names as compile does, with the
// stems of --stems; without them it says that they were not checked.
TEST(ToolSource, CheckResolvesKeysWithTheStems) {
  kt::DictBuilder b("tool-checkstems");
  const std::string st = b.path("st.dict"), ls = b.path("ls.dict");
  ASSERT_TRUE(kt::write_file(st, "entry \"OLD\"\n  - ls=0x000013\nentry \"MAN\"\n  - ls=0x000011\n"));
  ASSERT_TRUE(kt::write_file(ls, "entry \"MAN\\x7F\\x7F\"\n  - ls=0x000100 c5=0x02 c6=0x0C\n"
                                 "  X code=@OLD,@MAN\n  X code=@RUSTY,@MAN\n"));
  EXPECT_EQ(b.run("check --stems '" + st + "' '" + ls + "'"), 1);
  EXPECT_EQ(b.output(), ls + ":4: unknown key \"RUSTY\": no record of the stems has it with an LS number\n");
  EXPECT_EQ(b.run("check '" + ls + "'"), 0);
  EXPECT_EQ(b.output(), ls + ":3: warning: the word entries that name keys (@OLD) were not checked: give the stem "
                             "source with --stems STEMS\n");
  // An option without its value is a wrong command line and gives 2; a stem file that is named but
  // cannot be read gives 1, as a bad source does.
  EXPECT_EQ(b.run("check --stems"), 2);
  EXPECT_EQ(b.run("check --stems '" + b.path("missing.dict") + "' '" + ls + "'"), 1);
  EXPECT_NE(b.output().find("missing.dict: cannot be read"), std::string::npos) << b.output();
}

TEST(ToolSource, LimitsOfTheEngineAreChecked) {
  kt::DictBuilder b("tool-limits");
  // 101 letters is one more than the longest key allowed. The record line below keeps the entry
  // from also being one without lines.
  std::string long_key = "entry \"" + std::string(101, 'K') + "\"\n  -\n";
  ASSERT_TRUE(kt::write_file(b.path("k.dict"), long_key));
  EXPECT_EQ(b.run("check '" + b.path("k.dict") + "'"), 1);
  EXPECT_NE(b.output().find("k.dict:1: key"), std::string::npos) << b.output();
  EXPECT_NE(b.output().find("longer than 100"), std::string::npos);

  std::string big = "entry \"BIG\"\n  -\n";
  // The texts alone come to 80 times 12, or 960 bytes, which is below 1400. The limit is only
  // passed because the other stored parts of each line count too, so the loop count cannot be
  // lowered much.
  for (int i = 0; i < 80; ++i) big += "  F sel=0x01 gloss=0 num=1 text=\"ABCDEFGHIJKL\"\n";
  ASSERT_TRUE(kt::write_file(b.path("r.dict"), big));
  EXPECT_EQ(b.run("check '" + b.path("r.dict") + "'"), 1);
  // The size belongs to the record as a whole, so the message gives the line where the record
  // starts, 2, and not the F line that went over the limit.
  EXPECT_NE(b.output().find("r.dict:2: the record holds"), std::string::npos) << b.output();
  EXPECT_NE(b.output().find("more than 1400"), std::string::npos);
}

TEST(ToolCompile, LsRecordOutOfFormIsReportedWhenCompressing) {
  kt::DictBuilder b("tool-lsbad");
  // Compare the ZOO record of the LS round trip above, which does compress: this one has a
  // different ls and gives no c4, c6 or text. The compile has to fail at the record's first line
  // and not store something that would dump differently.
  EXPECT_FALSE(b.build("es_ls", "entry \"MAN\\x7F\\x7F\"\n  - ls=0x000100 c5=0x01\n  X code=000011\n", "--compress"));
  EXPECT_NE(b.output().find("es_ls.dict:2: this LS record cannot be compressed"), std::string::npos) << b.output();
}

// LS rules may name their words by key; the stems given with --stems give
// the LS numbers, and the rule keeps its X line as its control-line text.
TEST(ToolCompile, LsWordEntriesNamedByKey) {
  kt::DictBuilder b("tool-keys");
  // MAN has two records, so the test shows which number is taken: the first, 0x800011, and not
  // 0x000099. HUGE is there for the error cases below, as its number is too large for a word
  // entry.
  ASSERT_TRUE(kt::write_file(b.path("st.dict"),
                             "entry \"OLD\"\n  - ls=0x000013\nentry \"MAN\"\nrecord\n  - ls=0x800011\nrecord\n"
                             "  - ls=0x000099\nentry \"HUGE\"\n  - ls=0x400000\n"));
  // The three entries go three ways: @OLD is looked up and becomes 000013, @*MAN is looked up and
  // marked by its star, giving 000011 plus 800000, or 800011, and F20010 is hex already and passes
  // through. The comment at the end must not get into the text that is kept.
  const std::string rule = "entry \"MAN\\x7F\\x7F\"\n  - ls=0x000100 c5=0x02 c6=0x0C\n  X code=@OLD,@*MAN,F20010  # OLD MAN\n";
  ASSERT_TRUE(b.build("ls", rule, "--stems '" + b.path("st.dict") + "'")) << b.output();
  // The dump is not given the stems, so it can only write numbers on the X line; the text on the
  // control line is where the keys survive.
  ASSERT_EQ(b.run("dump '" + b.path("ls.esd") + "'"), 0);
  // The first record's number, without its bit 23; a marked entry has it.
  EXPECT_EQ(b.output(),
            "entry \"MAN\\x7F\\x7F\"\n  - ls=0x000100 c5=0x02 c6=0x0C text=\"X code=@OLD,@*MAN,F20010\"\n"
            "  X code=000013,800011,F20010\n");
  // A control line with a text of its own keeps it.
  ASSERT_TRUE(b.build("own", "entry \"K\"\n  - ls=0x000100 text=\"MINE\"\n  X code=@OLD\n",
                      "--stems '" + b.path("st.dict") + "'"));
  ASSERT_EQ(b.run("dump '" + b.path("own.esd") + "'"), 0);
  EXPECT_NE(b.output().find("text=\"MINE\"\n  X code=000013\n"), std::string::npos) << b.output();

  // In options, "stems" is only a mark for the loop, since the path of the stem file is not known
  // until the builder exists. The X line is the third line of each source, hence x.dict:3
  // throughout.
  struct {
    const char* source;
    const char* options;
    const char* error;
  } bad[] = {
      {"entry \"K\"\n  -\n  X code=000013,@BOY\n", "stems", "x.dict:3: unknown key \"BOY\""},
      {"entry \"K\"\n  -\n  X code=@HUGE\n", "stems", "x.dict:3: key \"HUGE\" has LS number 0x400000, too large"},
      {"entry \"K\"\n  -\n  X code=@OLD\n", "", "x.dict:3: the word entry @OLD names a key: give the stem dictionary"},
      {"entry \"K\"\n  -\n  X code=@\n", "stems", "x.dict:3: field code: '@' names no key"},
  };
  for (const auto& c : bad) {
    // An empty mark means a compile without --stems, which must ask for the stem dictionary and
    // not report OLD as an unknown key.
    std::string options = *c.options ? "--stems '" + b.path("st.dict") + "'" : "";
    EXPECT_FALSE(b.build("x", c.source, options)) << c.source;
    EXPECT_NE(b.output().find(c.error), std::string::npos) << c.source << "\ngave: " << b.output();
  }
}

TEST(ToolCompile, FailedCompileKeepsTheEarlierFiles) {
  kt::DictBuilder b("tool-keep");
  ASSERT_TRUE(b.build("d", "entry \"A\"\n  - c6=0x01\n", "--image"));
  // The image form is a pair of files that belong together, so both are read before the second
  // build. If only one of them were replaced, the index would no longer fit its data.
  std::string esd = kt::read_file(b.path("d.esd")), ndx = kt::read_file(b.path("d.ndx"));
  // The value 0x1FF is 511, above the limit of 255, so this source fails while it is parsed. The
  // output name is the same as before, which puts the earlier pair at risk.
  EXPECT_FALSE(b.build("d", "entry \"A\"\n  B pos=0x1FF\n", "--image"));
  EXPECT_EQ(kt::read_file(b.path("d.esd")), esd);
  EXPECT_EQ(kt::read_file(b.path("d.ndx")), ndx);
}

// compile and dump refuse, before they write anything, an output that is
// their source, the stem source or the dictionary they read (by another
// name too), and leave no temporary file when they succeed.
TEST(ToolCommands, OutputThatIsWhatTheCommandReadsIsRefused) {
  kt::DictBuilder b("tool-refuse");
  const std::string source = "entry \"A\"\n  - ls=0x000001\n  B pos=0x10\n";
  ASSERT_TRUE(kt::write_file(b.path("words.dict"), source));
  // The file holds source text in spite of its extension .tab. As the source of a compile to w.esd
  // it has the very name of the table that belongs to that output.
  ASSERT_TRUE(kt::write_file(b.path("w.tab"), source));
  ASSERT_TRUE(b.build("d", source, "--compress")) << b.output();
  // A hard link is a second name for the same file, so comparing paths would miss it: the tool has
  // to find out whether both names lead to one file.
  std::filesystem::create_hard_link(b.path("words.dict"), b.path("other.esd"));
  const std::string esd = kt::read_file(b.path("d.esd")), tab = kt::read_file(b.path("d.tab"));
  // In a compile the source comes first and the output second. The last case writes to d.tab while
  // d.esd is dumped: the compressed dictionary is read from both files, so its table is refused as
  // well.
  struct Case {
    std::string args;
    std::string refused;  // the output named in the message
  } cases[] = {
      {"compile '" + b.path("words.dict") + "' '" + b.path("words.dict") + "'", "words.dict"},
      {"compile '" + b.path("words.dict") + "' '" + b.path("other.esd") + "'", "other.esd"},
      {"compile '" + b.path("w.tab") + "' '" + b.path("w.esd") + "'", "w.tab"},  // its stale table would go
      {"compile --stems '" + b.path("words.dict") + "' '" + b.path("w.tab") + "' '" + b.path("words.dict") + "'",
       "words.dict"},
      {"dump --output '" + b.path("d.esd") + "' '" + b.path("d.esd") + "'", "d.esd"},
      {"dump --output '" + b.path("d.tab") + "' '" + b.path("d.esd") + "'", "d.tab"},
  };
  for (const Case& c : cases) {
    // A refusal counts as a wrong command line, status 2. The contents of all four files are then
    // compared after every case, because a check made too late would have emptied or removed one
    // of them by then.
    EXPECT_EQ(b.run(c.args), 2) << c.args << "\n" << b.output();
    EXPECT_NE(b.output().find("kelmora-dict: the output " + b.path(c.refused) + " is "), std::string::npos)
        << b.output();
    EXPECT_EQ(kt::read_file(b.path("words.dict")), source);
    EXPECT_EQ(kt::read_file(b.path("w.tab")), source);
    EXPECT_EQ(kt::read_file(b.path("d.esd")), esd);
    EXPECT_EQ(kt::read_file(b.path("d.tab")), tab);
  }
  ASSERT_EQ(b.run("dump --output '" + b.path("again.dict") + "' '" + b.path("d.esd") + "'"), 0) << b.output();
  EXPECT_EQ(kt::read_file(b.path("again.dict")), source);
  // A directory is listed in no fixed order, so the names are put in a set. The exact comparison
  // shows that no temporary file is left and that w.esd was never created by the refused compile;
  // d.dict is the source the builder wrote.
  std::set<std::string> files;
  for (const auto& e : std::filesystem::directory_iterator(b.path(""))) files.insert(e.path().filename().string());
  EXPECT_EQ(files, (std::set<std::string>{"again.dict", "d.dict", "d.esd", "d.tab", "other.esd", "w.tab", "words.dict"}));
}

TEST(ToolCompile, PlainBuildRemovesAStaleTable) {
  kt::DictBuilder b("tool-stale");
  const char src[] = "entry \"A\"\n  - ls=0x000001\n  B pos=0x10\n\nentry \"B\"\n  - ls=0x000002\n  B pos=0x10\n";
  ASSERT_TRUE(b.build("d", src, "--compress"));
  // The table has to hold something at this point, or the empty read after the second build would
  // prove nothing.
  ASSERT_FALSE(kt::read_file(b.path("d.tab")).empty());
  ASSERT_TRUE(b.build("d", src));
  EXPECT_TRUE(kt::read_file(b.path("d.tab")).empty());
  // The plain dictionary must be complete without its former table, so the dump has to give both
  // entries again.
  ASSERT_EQ(b.run("dump '" + b.path("d.esd") + "'"), 0);
  EXPECT_EQ(b.output(), src);
}

TEST(ToolCompile, SampleSourcesCompileInEveryForm) {
  // These sources are written by hand and need not be in the form dump writes, so the text is not
  // compared. Instead the dump is compiled again and the two binaries must be equal.
  for (const char* name : {"es_st", "es_ls", "es_idr"}) {
    kt::DictBuilder b("tool-sample");
    std::string src = kt::source_dir() + "/data/dict/" + name + ".dict";
    // The LS rules name their words by the stem source's keys.
    std::string stems = std::string(name) == "es_ls" ? " --stems '" + kt::source_dir() + "/data/dict/es_st.dict'" : "";
    for (const char* opt : {"", "--image"}) {
      ASSERT_EQ(b.run(std::string("compile ") + opt + stems + " '" + src + "' '" + b.path("s.esd") + "'"), 0)
          << b.output();
      ASSERT_EQ(b.run("dump '" + b.path("s.esd") + "'"), 0);
      std::string once = b.output();
      ASSERT_TRUE(kt::write_file(b.path("again.dict"), once));
      // No stems are given here, not even for es_ls: the first compile turned the keys into
      // numbers, so the dumped source can be compiled by itself.
      ASSERT_EQ(b.run(std::string("compile ") + opt + " '" + b.path("again.dict") + "' '" + b.path("t.esd") + "'"), 0);
      EXPECT_EQ(kt::read_file(b.path("t.esd")), kt::read_file(b.path("s.esd"))) << name << " " << opt;
    }
  }
}

TEST(ToolCompile, EmptySourceCompilesInEveryFormTheEngineReads) {
  kt::DictBuilder b("tool-empty");
  // A comment is the only content, so the file can be read and parsed but gives no entry at all.
  ASSERT_TRUE(kt::write_file(b.path("empty.dict"), "# no entries\n"));
  for (const char* opt : {"", "--compress"}) {
    ASSERT_EQ(b.run(std::string("compile ") + opt + " '" + b.path("empty.dict") + "' '" + b.path("e.esd") + "'"), 0)
        << opt << b.output();
    EXPECT_EQ(b.run("dump '" + b.path("e.esd") + "'"), 0) << opt << b.output();
  }
  // An image with an empty index is refused by the engine, so the tool
  // does not write one.
  for (const char* opt : {"--image", "--image --compress"}) {
    // The loop above has already left an e.esd in the builder's directory. A new directory makes
    // sure that a file found below could only come from this compile.
    std::string dir = kt::make_temp_dir("tool-empty-image");
    EXPECT_EQ(b.run(std::string("compile ") + opt + " '" + b.path("empty.dict") + "' '" + dir + "/e.esd'"), 1) << opt;
    EXPECT_NE(b.output().find("an image needs at least one record"), std::string::npos) << b.output();
    // Neither file of the pair may be there after the refusal, since one without the other would
    // look like a damaged image.
    EXPECT_FALSE(std::filesystem::exists(dir + "/e.esd")) << opt;
    EXPECT_FALSE(std::filesystem::exists(dir + "/e.ndx")) << opt;
  }
}

TEST(ToolCommands, UsageErrorsGiveStatusTwo) {
  kt::DictBuilder b("tool-usage");
  // No command, too few names and an unknown command all give 2. Asking for help is no error and
  // gives 0, and a well-formed command whose file is missing gives 1.
  EXPECT_EQ(b.run(""), 2);
  EXPECT_EQ(b.run("compile only-one"), 2);
  EXPECT_EQ(b.run("frobnicate"), 2);
  EXPECT_EQ(b.run("--help"), 0);
  EXPECT_NE(b.output().find("kelmora-dict compile"), std::string::npos);
  EXPECT_EQ(b.run("dump '" + b.path("missing.esd") + "'"), 1);
  EXPECT_NE(b.output().find("missing.esd"), std::string::npos);
}

// A damaged file is dumped as its reason alone, without the engine's store
// reports.
TEST(ToolCommands, DumpOfADamagedFileGivesTheReason) {
  kt::DictBuilder b("tool-damaged");
  ASSERT_TRUE(b.build("d", "entry \"A\"\n  - ls=0x000001\nentry \"B\"\n  - ls=0x000002\n", "--image")) << b.output();
  // An image keeps its index in a file of its own, so removing d.ndx damages the dictionary while
  // d.esd itself stays whole.
  std::remove(b.path("d.ndx").c_str());
  EXPECT_EQ(b.run("dump '" + b.path("d.esd") + "'"), 1);
  // The comparison is exact, so any further line printed while the dictionary is opened makes the
  // test fail. The first line names the file asked for, the second the part that is missing.
  EXPECT_EQ(b.output(), "kelmora-dict: " + b.path("d.esd") + ": cannot be read\nIndex " + b.path("d") + ".ndx is missing\n");
}

}  // namespace
