// The source checking file: the file of a run and its sentence numbers, the
// "$$EJ" mark (as a word or as a code in front of the first word), words
// not in the dictionary, long noun phrases, and one hand-traced path each
// through the homograph and the -ing tests; a real run through the exports.
#include "run/mceanal.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "aa_builder.h"
#include "child_process.h"
#include "dict_builder.h"
#include "globals.h"
#include "interface/attach.h"
#include "kelmora.h"
#include "steps.h"
#include "test_paths.h"
#include "text_streams.h"
#include "tmalloc.h"

namespace {

// Steps recorded through step_hook, in the order taken. The list is global because record_label
// gets no context argument. It keeps growing until cleared, so a test that runs the checks more
// than once clears it before each run whose path it examines.
std::vector<std::pair<std::string, int>> labels;
void record_label(const char* procedure, int label) { labels.emplace_back(procedure, label); }

// Gives mce_sentence a temporary stream to write to, so most tests need neither mce_write nor a
// named file. Each sentence is built in the global word table with AaBuilder, and its fields are
// then set by hand.
class MceTest : public ::testing::Test {
 protected:
  // mce_count is the number printed after "Sent:". Calling mce_sentence directly does not advance
  // it, so looped cases all print "Sent:1" unless a test sets another value.
  void SetUp() override {
    kelmora_attach();
    labels.clear();
    mce_stream = std::tmpfile();
    mce_count = 1;
  }
  // The hook is cleared so that later tests do not record into labels. The null check matters
  // because a test may have closed the stream itself.
  void TearDown() override {
    step_hook = nullptr;
    if (mce_stream) std::fclose(mce_stream);
    mce_stream = nullptr;
    kelmora_attach();
  }

  // Returns all text written since SetUp, not just the last sentence's; callers keep the earlier
  // text and compare or cut it off. The seek puts the position back at the end so that the next
  // write appends, and C requires such a positioning call between reading and writing one stream.
  static std::string written() {
    std::string s = kt::contents_of(mce_stream);
    std::fseek(mce_stream, 0, SEEK_END);
    return s;
  }

  // The first word carries the mark as a code in front of it.
  static void mark() { A(FW).B202 = tmalloc_strdup("$$SC $$EJ"); }

  // The labels run_steps went to for one procedure.
  template <typename Label>
  static std::vector<Label> path(const std::string& procedure) {
    std::vector<Label> p;
    // The hook records the steps of every procedure in one list, with labels as plain ints.
    // Filtering by name separates them, and the cast restores the procedure's own enum.
    for (auto& [name, label] : labels)
      if (name == procedure) p.push_back(static_cast<Label>(label));
    return p;
  }
};

// Whether a sentence was checked is seen from two effects: new output, and 0x90 in B45 of word
// zero. Unmarked cases also follow marked ones, so a value left over from the previous case would
// fail the test.
TEST_F(MceTest, OnlyMarkedSentencesAreChecked) {
  struct Case {
    const char* codes;  // in front of the first word
    const char* first;  // the first word's text
    bool checked;
  } cases[] = {
      {nullptr, "XYZZY", false},
      {"$$SC", "XYZZY", false},
      {"$$EJECT", "XYZZY", true},  // a code that begins with the mark
      {"$$SC $$EJ", "XYZZY", true},
      {"A$$EJ", "XYZZY", false},
      {nullptr, "$$EJ", true},  // the mark read as the first word
  };
  for (const Case& c : cases) {
    kt::AaBuilder b;
    b.word(c.first, 0x10);
    b.word("XYZZY", 0x10);
    b.word(".", 0xCC);
    b.finish();
    A(1).B202 = c.codes ? tmalloc_strdup(c.codes) : nullptr;
    // Both words count as not found, so a checked sentence has something to write. The second is
    // needed when the first is "$$EJ" itself, since words beginning with "$$" are not listed.
    A(1)[B101] = A(2)[B101] = 'N';
    std::string before = written();
    mce_sentence();
    EXPECT_EQ(written() != before, c.checked) << c.first << " " << (c.codes ? c.codes : "");
    EXPECT_EQ(word_zero()[B45], c.checked ? 0x90 : 0) << c.first;
  }
}

TEST_F(MceTest, WordsNotInTheDictionaryAreListed) {
  kt::AaBuilder b;
  b.word("THE", 0x3C);
  uint8_t xyzzy = b.word("XYZZY", 0x30);
  uint8_t counted = b.word("ABBA", 0x30);
  uint8_t code = b.word("$$FOO", 0x30);
  uint8_t no_report = b.word("QUUX", 0x30);
  uint8_t accent = b.word("3ECOLE~", 0x30, 19);  // BPQ 19 ending after 'Z'
  uint8_t plain19 = b.word("ZED", 0x30, 19);
  uint8_t caps = b.word("NASA", 0x30);
  uint8_t stop = b.word(".", 0xCC);
  b.finish();
  mark();
  // All but THE get 'N', so the words absent from the expected text are kept out by something
  // else: FOO by its "$$", QUUX by the 250 in B91, and 3ECOLE~ by BPQ 19 with a last character
  // above 'Z' ('~' is 0x7E, 'Z' 0x5A). ZED has the same BPQ but ends in 'D', so it is listed.
  for (uint8_t w : {xyzzy, counted, code, no_report, accent, plain19, caps, stop}) A(w)[B101] = 'N';
  A(no_report)[B91] = 250;
  // B105 decides the case of the printed word: 2 gives "Abba", 3 gives "NASA", and words left
  // unset print in lower case.
  A(counted)[B105] = 2;
  A(caps)[B105] = 3;
  mce_count = 2;
  mce_sentence();
  EXPECT_EQ(written(),
            "Sent:2 MCE00 < xyzzy > - Words not in the dictionary\n"
            "Sent:2 MCE00 < Abba > - Words not in the dictionary\n"
            "Sent:2 MCE00 < zed > - Words not in the dictionary\n"
            "Sent:2 MCE00 < NASA > - Words not in the dictionary\n"
            "Sent:2 MCE00 < . > - Words not in the dictionary\n");
}

TEST_F(MceTest, FivePhraseWordsEndingInANounAreALongNounPhrase) {
  struct Case {
    const char* words;  // after THE
    std::vector<uint8_t> classes;
    const char* line;
  } cases[] = {
      {"BIG OLD WHITE GARDEN HOUSE", {0x20, 0x20, 0x20, 0x10, 0x10},
       "Sent:1 MCE02 < big old white garden house > - Long noun phrase\n"},
      {"OLD WHITE GARDEN HOUSE", {0x20, 0x20, 0x10, 0x10}, ""},
      {"VERY BIG OLD WHITE GARDEN HOUSE", {0x20, 0x20, 0x20, 0x20, 0x10, 0x10},
       "Sent:1 MCE02 < very big old white garden house > - Long noun phrase\n"},
      {"BIG OLD / WHITE GARDEN HOUSE", {0x20, 0x20, 0xF4, 0x20, 0x10, 0x10},
       "Sent:1 MCE02 < big old / white garden house > - Long noun phrase\n"},
      {"BIG OLD WHITE GARDEN HOUSES ROOF", {0x20, 0x20, 0x20, 0x10, 0x10, 0x10},
       "Sent:1 MCE02 < big old white garden houses roof > - Long noun phrase\n"},
  };
  for (const Case& c : cases) {
    kt::AaBuilder b;
    b.word("THE", 0x3C);
    uint8_t first = b.words(c.words);
    // The words of one call get consecutive indexes, so classes[i] belongs to the word at first +
    // i. Each case needs exactly one class per word, the "/" included.
    for (size_t i = 0; i < c.classes.size(); ++i) A(first + i)[POS] = c.classes[i];
    b.word(".", 0xCC);
    b.finish();
    mark();
    std::string before = written();
    mce_sentence();
    EXPECT_EQ(written().substr(before.size()), c.line) << c.words;
  }
  // A clause end inside the four words ends the test.
  kt::AaBuilder b;
  b.words("BIG OLD WHITE GARDEN HOUSE", 0x20);
  A(4)[POS] = A(5)[POS] = 0x10;
  // The clause end is on OLD, the second of the five words. The phrase and classes are otherwise
  // those of the first case above, which is reported.
  A(2)[B51] = B51_SSU;
  b.word(".", 0xCC);
  b.finish();
  mark();
  std::string before = written();
  mce_sentence();
  EXPECT_EQ(written(), before);
}

TEST_F(MceTest, HomographWithoutAnotherVerbIsReported) {
  // IN SPRING THE MAN PLANTS TREES .  (PLANTS: homograph 2, a verb reading)
  kt::AaBuilder b;
  b.word("IN", 0x50);
  b.word("SPRING", 0x10);
  b.word("THE", 0x3C);
  uint8_t man = b.word("MAN", 0x10);
  uint8_t plants = b.word("PLANTS", 0x10);
  b.word("TREES", 0x10);
  b.word(".", 0xCC);
  b.reading(plants, 0x04);
  b.finish();
  mark();
  A(man)[B4] = B4_SINGULAR;
  // PLANTS has its noun class in the table and a second reading of class 0x04; HMNUM 2 makes it
  // the homograph under test.
  A(plants)[HMNUM] = 2;
  step_hook = record_label;
  mce_sentence();
  using H = MceHg;
  // The whole route is compared, so adding, dropping or reordering a step fails here even if the
  // reported line stays the same.
  EXPECT_EQ(path<H>("homograph test"), (std::vector<H>{H::HG1, H::HG2, H::HG3, H::HG4, H::HG5, H::HG6, H::HG7, H::HG8,
                                                      H::HG9_BACK, H::HG9, H::REPORT}));
  EXPECT_EQ(written(), "Sent:1 MCE01 < plants > - Ambiguous homograph\n");
  // A finite verb after it that is no homograph decides.
  labels.clear();
  // Word 6 is TREES, changed in place to a verb while HMNUM stays unset. The same sentence then
  // runs again, and only its last step is checked, leaving the route there open.
  A(6)[BPQ] = 4;
  A(6)[POS] = 0x04;
  std::string before = written();
  mce_sentence();
  EXPECT_EQ(written(), before);
  EXPECT_EQ(path<H>("homograph test").back(), H::NOTHING);
}

TEST_F(MceTest, IngFormAfterAVerbOfThatKindIsReported) {
  // SHE LIKES OFTEN VISITING RELATIVES .
  struct Case {
    uint8_t likes_b6;
    const char* line;
    MceIng end;
  } cases[] = {
      {0x20, "Sent:1 MCE03 < visiting > - Ambiguous -ing form\n", MceIng::REPORT},
      {0x00, "", MceIng::NOTHING},
  };
  for (const Case& c : cases) {
    kt::AaBuilder b;
    b.word("SHE", 0x24);
    uint8_t likes = b.word("LIKES", 0x04, 4);
    b.word("OFTEN", 0x30);
    b.word("VISITING", 0x4C);
    b.word("RELATIVES", 0x10);
    b.word(".", 0xCC);
    b.finish();
    mark();
    // This value on LIKES is the only difference between the cases: both take the same four steps,
    // and 0x20 alone turns the end from NOTHING to REPORT. OFTEN stands between, so the verb must
    // be found beyond the adjacent word.
    A(likes)[B6] = c.likes_b6;
    labels.clear();
    step_hook = record_label;
    std::string before = written();
    mce_sentence();
    step_hook = nullptr;
    using I = MceIng;
    EXPECT_EQ(path<I>("-ing test"), (std::vector<I>{I::ING1, I::ING2, I::ING3, I::ING4, c.end}));
    EXPECT_EQ(written().substr(before.size()), c.line);
  }
}

TEST_F(MceTest, EachRunHasItsOwnFileAndCountsEverySentence) {
  // mce_write opens a file of its own here, so the fixture's stream is closed first and set to
  // null.
  std::fclose(mce_stream);
  mce_stream = nullptr;
  std::string dir = kt::make_temp_dir("mce");
  for (const char* base : {"one", "two"}) {
    std::string name = dir + "/" + base;
    kt::AaBuilder b;
    b.word("XYZZY", 0x10);
    b.word(".", 0xCC);
    b.finish();
    A(1)[B101] = 'N';
    // Three calls make one run. The first only counts, the second is marked and prints as sentence
    // 2, and the third, with 1, closes the file without adding a line although the mark is still
    // there. "Sent:2" for the second base name shows that the count starts again with each run.
    EXPECT_EQ(mce_write(name.c_str(), 0), 1);  // not marked: counted only
    mark();
    EXPECT_EQ(mce_write(name.c_str(), 0), 1);
    EXPECT_EQ(mce_write(name.c_str(), 1), 1);
    EXPECT_EQ(mce_stream, nullptr);
    EXPECT_EQ(kt::read_file(name + ".mce"), "Sent:2 MCE00 < xyzzy > - Words not in the dictionary\n") << base;
  }
  kt::HostMessages messages;
  std::string missing = dir + "/no/such/dir/doc";
  // Only the call that fails to open the file returns 0.
  EXPECT_EQ(mce_write(missing.c_str(), 0), 0);
  EXPECT_TRUE(messages.contains("Unable to open <" + missing + ".mce> for output\n")) << messages.text();
  EXPECT_EQ(mce_write(missing.c_str(), 0), 1);  // the run goes on without the file
  EXPECT_EQ(mce_write(missing.c_str(), 1), 1);
}

TEST(MceRunTest, MarkedSentenceOfARunListsItsUnknownWord) {
  std::string dir = kt::make_temp_dir("mcerun");
  kt::write_file(dir + "/doc.txt", "The man sees the house. $$EJ The man sees the xyzzy.\n");
  // The library is loaded and run in a child process, which keeps its global state out of this
  // one. Checks collects failures as text, so an empty report means that all passed.
  std::string report = kt::in_child([&] {
    kt::Checks k;
    kt::LoadedLibrary lib{kt::library_path()};
    KT_EXPORT(lib, SetDictionaryPath)(kt::sample_dict_dir().c_str());
    std::vector<char*> argv{const_cast<char*>("kelmora"), const_cast<char*>("-Pm"), nullptr};
    KT_EXPORT(lib, TrOpts)(2, argv.data());
    k.equal(KT_EXPORT(lib, TranslateFile)((dir + "/doc.txt").c_str(), ""), 1, "result");
    // The list's name replaces the extension of the input, doc.txt giving doc.mce. The unmarked
    // first sentence is still counted, hence "Sent:2".
    std::string mce = kt::read_file(dir + "/doc.mce");
    k.equal(mce, std::string("Sent:2 MCE00 < xyzzy > - Words not in the dictionary\n"), "mce: " + mce);
    return k.failures;
  });
  EXPECT_EQ(report, "");
}

}  // namespace
