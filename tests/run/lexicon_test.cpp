// Lexicon runs: the line reader's cuts; the merge of sides of unequal
// length and of a missing side; the lexicon handler on hand-made
// areas (the next reading moved in on each read of the same term, the
// forms it settles, a sentence that is no term forgetting the term); and
// whole runs through the exports in a child process (the intermediate
// text, the lexicon file, a term read once per reading, an empty
// translation, a .pre or a lexicon file that cannot be written, term lists
// named like the run's lexicon files, another output name, RunRegular).
#include "run/lexicon.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "aa_builder.h"
#include "child_process.h"
#include "dict_builder.h"
#include "globals.h"
#include "interface/attach.h"
#include "kelmora.h"
#include "run/xx_tran.h"
#include "test_paths.h"

namespace fs = std::filesystem;

namespace {

// ---- the line reader ------------------------------------------------------------

TEST(LexReadLineTest, CutsAtLineEndsAndTheTermEnd) {
  std::string dir = kt::make_temp_dir("lexread");
  const std::string long_term(3000, 'W');
  kt::write_file(dir + "/in", "DOG $$LN \nBIG HOUSE\r\n$$LN\n" + long_term + " $$LN\nLAST");
  FILE* f = std::fopen((dir + "/in").c_str(), "r");
  ASSERT_NE(f, nullptr);
  std::string line;
  for (const std::string& expected : {std::string("DOG"), std::string("BIG HOUSE"), std::string("$$LN"), long_term,
                                      std::string("LAST")}) {
    ASSERT_TRUE(lex_read_line(line, f));
    EXPECT_EQ(line, expected);
  }
  EXPECT_FALSE(lex_read_line(line, f));
  std::fclose(f);
}

// The lexicon is printed as the output is: the Spanish notation converted
// (text passed through kept as it is), a blank line of the list left out,
// no blank at the end of a translation.
TEST(LexMergeTest, LexiconIsConvertedAsTheOutputIs) {
  kelmora_attach();
  std::string dir = kt::make_temp_dir("lexconv");
  std::snprintf(work_names.tip, FILE_NAME_SIZE, "%s/t.tip", dir.c_str());
  std::snprintf(work_names.top, FILE_NAME_SIZE, "%s/t.top", dir.c_str());
  kt::write_file(work_names.tip, "SMALL TABLE $$LN \n$$LN \nOLD MAN $$LN \nO'BRIEN $$LN \n");
  kt::write_file(work_names.top, "$$NTTABLE PEQUEN~O $$LN\n$$LN\nANCIANO  $$LN\n$$NT\x0E" "C$O'BRIEN\x0F $$LN\n");
  print_conversion = PRINT_SPANISH;
  EXPECT_TRUE(lex_merge((dir + "/t").c_str()));
  EXPECT_TRUE(xx_place_written(true));
  print_conversion = 0;
  EXPECT_EQ(kt::read_file(dir + "/t.lex"), "small table\ttable peque\xf1o\nold man\tanciano\no'brien\tO'brien\n");
  kelmora_attach();
}

TEST(LexMergeTest, SidesOfUnequalLengthKeepTheirLeftoverLines) {
  kelmora_attach();
  struct Case {
    const char* tip;
    const char* top;
    const char* lex;
  } cases[] = {
      {"A $$LN \nB $$LN \nC $$LN \n", "X $$LN\n", "a\tx\nb\nc\n"},
      {"A $$LN \n", "X $$LN\nY $$LN\n", "a\tx\n\ty\n"},
  };
  for (const Case& c : cases) {
    std::string dir = kt::make_temp_dir("lexmerge");
    std::snprintf(work_names.tip, FILE_NAME_SIZE, "%s/t.tip", dir.c_str());
    std::snprintf(work_names.top, FILE_NAME_SIZE, "%s/t.top", dir.c_str());
    kt::write_file(work_names.tip, c.tip);
    kt::write_file(work_names.top, c.top);
    EXPECT_TRUE(lex_merge((dir + "/t").c_str()));
    EXPECT_TRUE(xx_place_written(true));
    EXPECT_EQ(kt::read_file(dir + "/t.lex"), c.lex) << c.tip;
  }
  // A side that is missing: no lexicon file.
  kt::HostMessages messages;
  std::string dir = kt::make_temp_dir("lexmerge");
  std::snprintf(work_names.tip, FILE_NAME_SIZE, "%s/t.tip", dir.c_str());
  std::snprintf(work_names.top, FILE_NAME_SIZE, "%s/t.top", dir.c_str());
  kt::write_file(work_names.top, "X $$LN\n");
  EXPECT_FALSE(lex_merge((dir + "/t").c_str()));
  EXPECT_EQ(messages.text(), "File <" + dir + "/t.tip> open error\n");
  EXPECT_FALSE(fs::exists(dir + "/t.lex"));
  kelmora_attach();
}

// ---- the handler ------------------------------------------------------------------

class LexLingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    kelmora_attach();
    lexicon_run = 1;
  }
  void TearDown() override { kelmora_attach(); }
};

// The area of one read of a term: the word, its further readings (part of
// speech and second class both pos, B2 telling them apart) and the line end.
void term_area(const char* text, uint8_t pos, std::initializer_list<uint8_t> further, uint8_t hmnum) {
  kt::AaBuilder b;
  uint8_t f = b.word(text, pos, pos);
  A(f)[HMNUM] = hmnum;
  A(f)[B2] = 1;
  uint8_t mark = 2;
  for (uint8_t p : further) {
    uint8_t r = b.reading(f, p);
    A(r)[BPQ] = p;
    A(r)[HMNUM] = hmnum;
    A(r)[B2] = mark++;
  }
  b.word("$$LN", 0xCC, 0xCC);
  b.finish();
}

TEST_F(LexLingTest, EachReadOfTheSameTermMovesTheNextReadingIn) {
  // B57 0x10 marks the word of a term read again; a reading moved in takes
  // the word's place without the mark.
  struct Read {
    uint8_t pos, b2;
    bool marked;
  } reads[] = {{0x10, 1, false}, {0x20, 2, false}, {0x30, 3, false}, {0x10, 1, true}};
  for (const Read& r : reads) {
    term_area("FIRE", 0x10, {0x20, 0x30}, 5);
    EXPECT_EQ(lex_ling(), 1);
    EXPECT_EQ(A(1)[POS], r.pos);
    EXPECT_EQ(A(1)[B2], r.b2);
    EXPECT_EQ((A(1)[B57] & 0x10) != 0, r.marked) << int(r.pos);
  }
  // A sentence that is no one-word term forgets the term: FIRE is new again.
  kt::AaBuilder b;
  b.words("BIG HOUSE");
  b.finish();
  lex_ling();
  EXPECT_EQ(lex_next_reading, 0);
  term_area("FIRE", 0x10, {0x20, 0x30}, 5);
  lex_ling();
  EXPECT_EQ(A(1)[B57] & 0x10, 0);
  EXPECT_EQ(A(1)[B2], 1);
}

TEST_F(LexLingTest, TermWithoutHomographNumberKeepsItsFirstReading) {
  for (int read = 0; read < 3; ++read) {
    term_area("FIRE", 0x10, {0x20, 0x30}, 0);
    lex_ling();
    EXPECT_EQ(A(1)[B2], 1) << read;
    EXPECT_EQ(A(1)[B57] & 0x10, 0);
  }
}

TEST_F(LexLingTest, TheFormOfTheReadingIsSettled) {
  struct Case {
    const char* text;
    uint8_t pos, bpq, b12;
    uint8_t new_pos, b42, b43, b46;
  } cases[] = {
      {"WALKED", 0x04, 0x04, 0, 0x38, 0, 0, 0x20},  // a past participle
      {"WALKS", 0x04, 0x04, 0, 0x04, 0x20, 0, 0},
      {"PASS", 0x04, 0x04, 0, 0x04, 0, 0, 0x80},
      {"GO", 0x04, 0x04, 0, 0x04, 0, 0, 0x80},
      {"RUNNING", 0x4C, 0x4C, 0, 0x4C, 0, 1, 0x40},
      {"TAKEN", 0x38, 0x38, 0, 0x38, 0, 1, 0x20},
      {"DOG", 0x10, 0x10, 0x80, 0x10, 0, 1, 0},
      {"DOG", 0x10, 0x10, 0x81, 0x10, 0, 0, 0},
      {"WALKED", 0x04, 0x10, 0, 0x04, 0, 0, 0},  // the two codes differ
  };
  for (const Case& c : cases) {
    kt::AaBuilder b;
    b.word(c.text, c.pos, c.bpq);
    A(1)[B12] = c.b12;
    b.finish();
    lex_ling();
    EXPECT_EQ(A(1)[POS], c.new_pos) << c.text;
    EXPECT_EQ(A(1)[BPQ], c.new_pos == c.pos ? c.bpq : c.new_pos) << c.text;
    EXPECT_EQ(A(1)[B42], c.b42) << c.text;
    EXPECT_EQ(A(1)[B43], c.b43) << c.text;
    EXPECT_EQ(A(1)[B46], c.b46) << c.text;
  }
}

TEST_F(LexLingTest, HomographNumberThreeMovesInEveryReadingOfTheForm) {
  // -ING forms: every further -ING reading in turn, the last one stays.
  term_area("RUNNING", 0x4C, {0x10, 0x4C, 0x4C}, '3');
  lex_ling();
  EXPECT_EQ(A(1)[POS], 0x4C);
  EXPECT_EQ(A(1)[B2], 4);
  EXPECT_EQ(A(1)[B46], 0x40);
  // Past participles: the finite-verb readings, set back to participles.
  term_area("WALKED", 0x38, {0x04, 0x10}, '3');
  lex_ling();
  EXPECT_EQ(A(1)[B2], 2);
  EXPECT_EQ(A(1)[POS], 0x38);
  EXPECT_EQ(A(1)[BPQ], 0x38);
  EXPECT_EQ(A(1)[B46], 0x20);
}

// ---- whole runs through the exports ---------------------------------------------------

std::string child_messages;
void collect(const char* text) {
  for (; *text; ++text)
    if (*text != '\r') child_messages += *text;
}

// Every entry prints its one meaning; FIRE has three readings, NIL a
// meaning that prints nothing.
const char LEXICON_WORDS[] = R"(
entry "."
  - ls=0x000001
  B pos=0xCC class=0xCC
  F sel=0x01 gloss=0 num=1 text="."
entry "BIG"
  - ls=0x000002
  B pos=0x20 class=0x20
  F sel=0x01 gloss=0 num=1 text="GRANDE"
entry "DOG"
  - ls=0x000003
  B pos=0x10 class=0x10
  F sel=0x01 gloss=0 num=1 text="PERRO"
entry "FIRE"
record
  - ls=0x000004
  B pos=0x10 class=0x10 hm=5
  F sel=0x01 gloss=0 num=1 text="FUEGO"
record
  - ls=0x000005
  B pos=0x20 class=0x20 hm=5
  F sel=0x01 gloss=0 num=1 text="ARDIENTE"
record
  - ls=0x000006
  B pos=0x30 class=0x30 hm=5
  F sel=0x01 gloss=0 num=1 text="VIVAMENTE"
entry "HOUSE"
  - ls=0x000007
  B pos=0x10 class=0x10
  F sel=0x01 gloss=0 num=1 text="CASA"
entry "NIL"
  - ls=0x000008
  B pos=0x10 class=0x10
  F sel=0x01 gloss=0 num=1 text="$$$"
entry "THE"
  - ls=0x000009
  B pos=0x3C class=0x3D
  F sel=0x01 gloss=0 num=1 code=0x80000010 text="EL"
)";

class LexiconRunTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    dict = new kt::DictBuilder("lexicon");
    ASSERT_TRUE(dict->build("es_st", LEXICON_WORDS)) << dict->output();
    ASSERT_TRUE(dict->build("es_ls", "")) << dict->output();
    ASSERT_TRUE(dict->build("es_idr", "")) << dict->output();
  }
  static void TearDownTestSuite() {
    delete dict;
    dict = nullptr;
  }
  static kt::DictBuilder* dict;
};
kt::DictBuilder* LexiconRunTest::dict = nullptr;

// The library in a child, set for a lexicon run with RunLexicon.
struct LexiconEngine {
  kt::LoadedLibrary lib{kt::library_path()};
  explicit LexiconEngine(const std::string& dictionaries) {
    child_messages.clear();
    KT_EXPORT(lib, SetMessageFunction)(collect);
    KT_EXPORT(lib, SetDictionaryPath)(dictionaries.c_str());
    KT_EXPORT(lib, RunLexicon)();
  }
  int translate(const std::string& in, const std::string& out = "") {
    return KT_EXPORT(lib, TranslateFile)(in.c_str(), out.c_str());
  }
};

int open_descriptors() {
  int n = 0;
  for ([[maybe_unused]] const auto& e : fs::directory_iterator("/proc/self/fd")) ++n;
  return n;
}

TEST_F(LexiconRunTest, TermListBecomesTheIntermediateTextAndTheLexicon) {
  std::string dir = kt::make_temp_dir("lexrun");
  kt::write_file(dir + "/terms.txt", "HOUSE\r\nTHE BIG DOG\r\nDOG\r\n");
  std::string report = kt::in_child([&] {
    kt::Checks k;
    LexiconEngine e(dict->dir());
    k.equal(e.translate(dir + "/terms.txt"), 1, "result: " + child_messages);
    k.equal(kt::read_file(dir + "/terms.pre"), std::string("HOUSE $$LN\nTHE BIG DOG $$LN\nDOG $$LN\n"),
            "intermediate text: " + kt::read_file(dir + "/terms.pre"));
    k.equal(kt::read_file(dir + "/terms.lex"), std::string("house\tcasa\nthe big dog\tel perro grande\ndog\tperro\n"),
            "lexicon: " + kt::read_file(dir + "/terms.lex"));
    return k.failures;
  });
  EXPECT_EQ(report, "");
}

TEST_F(LexiconRunTest, OneWordTermIsTranslatedOncePerReading) {
  std::string dir = kt::make_temp_dir("lexreadings");
  kt::write_file(dir + "/terms.txt", "FIRE\nHOUSE\nFIRE\n");
  std::string report = kt::in_child([&] {
    kt::Checks k;
    LexiconEngine e(dict->dir());
    k.equal(e.translate(dir + "/terms.txt"), 1, "result: " + child_messages);
    k.equal(kt::read_file(dir + "/terms.lex"),
            std::string("fire\tfuego\nfire\tardiente\nfire\tvivamente\nhouse\tcasa\n"
                        "fire\tfuego\nfire\tardiente\nfire\tvivamente\n"),
            "lexicon: " + kt::read_file(dir + "/terms.lex"));
    return k.failures;
  });
  EXPECT_EQ(report, "");
}

TEST_F(LexiconRunTest, PreparationThatCannotWriteFailsTheRunAndTheHostGoesOn) {
  std::string dir = kt::make_temp_dir("lexunwritable");
  kt::write_file(dir + "/terms.txt", "HOUSE\n");
  kt::write_file(dir + "/other.txt", "DOG\n");
  fs::create_directory(dir + "/terms.pre");  // cannot be opened for writing
  kt::write_file(dir + "/terms.pre/keep", "");
  std::string report = kt::in_child([&] {
    kt::Checks k;
    LexiconEngine e(dict->dir());
    int before = open_descriptors();
    k.equal(e.translate(dir + "/terms.txt"), 0, "result");
    k.equal(open_descriptors(), before, "open files after the run");
    k.expect(child_messages.find("Unable to open " + dir + "/terms.pre for output: Is a directory\n") !=
                 std::string::npos,
             "messages: " + child_messages);
    k.expect(!fs::exists(dir + "/terms.lex"), "a lexicon file was written");
    k.equal(e.translate(dir + "/other.txt"), 1, "the next run");
    k.equal(kt::read_file(dir + "/other.lex"), std::string("dog\tperro\n"), "the next lexicon");
    return k.failures;
  });
  EXPECT_EQ(report, "");
}

// The run fails after its other files were written: the old ones stay as
// they were, and no temporary file is left beside them.
TEST_F(LexiconRunTest, LexiconFileThatCannotBeWrittenFailsTheRunAndKeepsTheOldFiles) {
  std::string dir = kt::make_temp_dir("lexnolex");
  kt::write_file(dir + "/terms.txt", "HOUSE\n");
  fs::create_directory(dir + "/terms.lex");
  const char* olds[] = {"terms.out", "terms.pre", "terms.tip", "terms.top"};
  for (const char* old : olds) kt::write_file(dir + "/" + old, std::string("old ") + old + "\n");
  std::string report = kt::in_child([&] {
    kt::Checks k;
    LexiconEngine e(dict->dir());
    k.equal(e.translate(dir + "/terms.txt"), 0, "result");
    k.expect(child_messages.find("Unable to open " + dir + "/terms.lex for output: Is a directory\n") !=
                 std::string::npos,
             "messages: " + child_messages);
    k.expect(child_messages.find("Translation Time") == std::string::npos, "reported as done");
    return k.failures;
  });
  EXPECT_EQ(report, "");
  for (const char* old : olds) EXPECT_EQ(kt::read_file(dir + "/" + old), std::string("old ") + old + "\n");
  size_t files = 0;
  for ([[maybe_unused]] const auto& e : fs::directory_iterator(dir)) ++files;
  EXPECT_EQ(files, 6u);
}

TEST_F(LexiconRunTest, RunRegularEndsTheLexiconRuns) {
  std::string dir = kt::make_temp_dir("lexregular");
  kt::write_file(dir + "/terms.txt", "HOUSE\n");
  kt::write_file(dir + "/text.txt", "THE BIG DOG\n");
  std::string report = kt::in_child([&] {
    kt::Checks k;
    LexiconEngine e(dict->dir());
    k.equal(e.translate(dir + "/terms.txt"), 1, "the lexicon run");
    KT_EXPORT(e.lib, RunRegular)();
    k.equal(e.translate(dir + "/text.txt"), 1, "the regular run");
    k.expect(fs::exists(dir + "/terms.lex") && !fs::exists(dir + "/text.lex"), "lexicon files");
    k.expect(kt::read_file(dir + "/text.out").find("el perro grande") != std::string::npos,
             "output: " + kt::read_file(dir + "/text.out"));
    return k.failures;
  });
  EXPECT_EQ(report, "");
}

TEST_F(LexiconRunTest, TermListNamedLikeItsLexiconFilesIsRefused) {
  struct Case {
    const char* input;
    const char* output;
    const char* what;  // the file that would replace the input
  } cases[] = {
      {"terms.lex", "", "the lexicon"},
      {"terms.pre", "other.txt", "the lexicon run's intermediate text"},
  };
  for (const Case& c : cases) {
    std::string dir = kt::make_temp_dir("lexspare");
    kt::write_file(dir + "/" + c.input, "HOUSE\n");
    std::string report = kt::in_child([&] {
      kt::Checks k;
      LexiconEngine e(dict->dir());
      std::string out = *c.output ? dir + "/" + c.output : "";
      k.equal(e.translate(dir + "/" + c.input, out), 0, "result");
      k.equal(child_messages,
              "Unable to open " + dir + "/" + c.input + " for output: " + c.what + " is the input file " + dir + "/" +
                  c.input + "\n",
              "messages");
      return k.failures;
    });
    EXPECT_EQ(report, "") << c.input;
    EXPECT_EQ(kt::read_file(dir + "/" + c.input), "HOUSE\n") << c.input;
  }
}

TEST_F(LexiconRunTest, AnotherOutputNameStillGivesTheLexicon) {
  std::string dir = kt::make_temp_dir("lexoutput");
  kt::write_file(dir + "/terms.txt", "DOG\nNIL\n");
  std::string report = kt::in_child([&] {
    kt::Checks k;
    LexiconEngine e(dict->dir());
    k.equal(e.translate(dir + "/terms.txt", dir + "/res.txt"), 1, "result: " + child_messages);
    // NIL translates into nothing but the line end.
    k.equal(kt::read_file(dir + "/terms.lex"), std::string("dog\tperro\nnil\t\n"),
            "lexicon: " + kt::read_file(dir + "/terms.lex"));
    k.expect(fs::exists(dir + "/res.tip") && fs::exists(dir + "/res.top"), "the sides of the run");
    return k.failures;
  });
  EXPECT_EQ(report, "");
}

}  // namespace
