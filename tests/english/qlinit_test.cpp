// Line initialisation: format markers and the marks they leave in word zero
// across sentences, the heading cut, title detection and short capital
// tokens, quotation marks, years, the gender copy and the semantic flags.
#include "english/qlinit.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "aa_builder.h"
#include "dictionary/sget.h"
#include "globals.h"

namespace {

// The line-initialisation steps in the order the word initialisation runs
// them, for every word from FW to EOS.
void run_line_init() {
  // EOS is read again on each pass because qheading may lower it; the loop then stops at the cut
  // and the words behind it are left for the next sentence. CW is the loop counter as well as the
  // input of every step, so no step may leave it changed.
  for (CW = FW; CW <= EOS; ++CW) {
    // Has to come first: it turns code words into format markers with their own POS and BPQ, and
    // the heading test at the first word reads such a marker.
    qmarkup();
    qtitlecase();
    qheading();
    qquote();
    qyear();
    qgender();
    qsemflags();
  }
}

// A new sentence of the same file: the builder starts from a fresh area, but
// word zero keeps what the earlier sentences stored in it.
struct NextSentence {
  // Members are initialised in the order they are declared: B50 is saved, then the builder clears
  // the area, then the constructor body puts B50 back. With b declared first, the saved value
  // would already be lost.
  uint8_t b50 = word_zero()[B50];
  kt::AaBuilder b;
  NextSentence() { word_zero()[B50] = b50; }
};

struct QlinitTest : ::testing::Test {
  void SetUp() override {
    // Both are globals. The split flag is also cleared in TearDown, as a cut heading leaves it at
    // 1, and 'X' is a type that the $$DTM test can see change to 'M'.
    sentence_split = 0;
    document_type = 'X';
  }
  void TearDown() override { sentence_split = 0; }
};

// ---- markup ------------------------------------------------------------------

TEST_F(QlinitTest, CodeWordsBecomeFormatMarkers) {
  struct Case {
    const char* text;
    uint8_t bpq;
  };
  // Each marker has a plain and an ET spelling that must give the same BPQ, for example 0xE3 for
  // both $$FIG and $$ETFIG.
  for (Case c : {Case{"$$TITLE", 0xE2}, {"$$ETTITLE", 0xE2}, {"$$FIG", 0xE3}, {"$$ETFIG", 0xE3},
                 {"$$ENDFIG", 0xE4}, {"$$ETENDFIG", 0xE4}, {"$$TAB", 0xE5}, {"$$ETTAB", 0xE5},
                 {"$$ENDTITLE", 0xE6}, {"$$ETENDTITLE", 0xE6}}) {
    kt::AaBuilder b;
    uint8_t m = b.word(c.text, 0xE0);
    b.word(".", 0xCC);
    b.finish();
    CW = m;
    qmarkup();
    EXPECT_EQ(A(m)[POS], 0xE4) << c.text;
    EXPECT_EQ(A(m)[BPQ], c.bpq) << c.text;
  }
  kt::AaBuilder b;
  // Begins like $$FIG but is a longer word. The code word must match as a whole, so POS and BPQ
  // stay as they were.
  uint8_t w = b.word("$$FIGURE", 0x10);
  b.finish();
  CW = w;
  qmarkup();
  EXPECT_EQ(A(w)[POS], 0x10);
  EXPECT_EQ(A(w)[BPQ], 0);
}

TEST_F(QlinitTest, FigureAndTitleMarksLastFromStartToEndMarker) {
  struct Step {
    std::vector<const char*> words;
    bool inside_after;
  };
  // The start and end markers of a figure, then of a title, each sentence
  // of one file.
  const std::vector<Step> file = {
      {{"SEE", "BELOW", "."}, false},       {{"$$FIG", "A", "PLAN", "."}, true},
      {{"THE", "ROOF", "."}, true},         {{"$$ENDFIG", "."}, false},
      {{"AFTER", "."}, false},              {{"$$ETTITLE", "MY", "HOUSE", "."}, true},
      {{"$$ETENDTITLE", "."}, false},
  };
  { kt::AaBuilder fresh; }
  // The sentences depend on one another through B50. THE ROOF has no marker of its own and is
  // inside the figure only because $$FIG set bit 0x80 one sentence earlier and $$ENDFIG has not
  // yet cleared it.
  for (const Step& s : file) {
    NextSentence n;
    std::vector<uint8_t> idx;
    for (const char* t : s.words) idx.push_back(n.b.word(t, t[0] == '$' ? 0xE0 : 0x10));
    n.b.finish();
    // Gives the first word a text, so that the empty B198 expected of a marker shows that the
    // routine cleared it.
    n.b.main_text(idx[0], "X");
    run_line_init();
    EXPECT_EQ((word_zero()[B50] & 0x80) != 0, s.inside_after) << s.words[0];
    if (s.words[0][0] == '$') {
      EXPECT_TRUE(A(idx[0])[B53] & B53_SETTR) << s.words[0];
      EXPECT_EQ(A(idx[0])[B60], 0) << s.words[0];
      EXPECT_STREQ(A(idx[0]).B198, "") << s.words[0];
    }
  }
}

TEST_F(QlinitTest, DtmAtTheFirstWordSetsTheDocumentType) {
  // The type changes from the fixture's 'X' only when the code word is met, here as word 1.
  kt::AaBuilder b;
  b.word("$$DTM", 0xE0);
  b.word(".", 0xCC);
  b.finish();
  run_line_init();
  EXPECT_EQ(document_type, 'M');
}

// ---- headings ------------------------------------------------------------------

struct HeadingCase {
  std::vector<const char*> words;  // "1." / ")" / "$$TAB" ... by text
  // The index of the last word kept in the heading. "1. Introduction ..." is cut after word 1, "1
  // ) Scope ..." after word 2, so that the bracket stays with its number.
  unsigned new_eos;                // 0: not cut
  uint8_t b50;                     // word zero's heading marks
};

// Exact texts are tested before first characters: "." and ")" get their own values, and "1." falls
// through to the digit test and counts as a number.
uint8_t heading_pos(const std::string& t) {
  if (t == ")") return 0xD4;
  if (t == ".") return 0xCC;
  if (t == "MAY") return 0xC0;
  if (t[0] >= '0' && t[0] <= '9') return 0xA0;
  if (t[0] == '$') return 0xE0;
  return 0x10;
}

TEST_F(QlinitTest, HeadingsAreCutIntoSentencesOfTheirOwn) {
  const std::vector<HeadingCase> cases = {
      {{"1.", "Introduction", "of", "it", "."}, 1, 0x48},
      {{"1", ")", "Scope", "of", "it", "."}, 2, 0x48},
      {{"1.", "introduction", "of", "it", "."}, 0, 0},       // next word not capitalised
      {{"Part", "one", "$$TAB", "Rules", "."}, 3, 0x48},      // a tab as the third word
      {{"1", "MAY", "5", "Rules", "."}, 0, 0},                // a date after a number
      {{"$$ETM.:", "Scope", "of", "it", "."}, 1, 0x08},       // a heading code word
      {{"The", "House", "is", "big", "."}, 0, 0},
  };
  for (const HeadingCase& c : cases) {
    kt::AaBuilder b;
    uint8_t last = 0;
    for (const char* t : c.words) {
      // A tab marker further on already carries its BPQ when the first
      // word's heading test runs.
      last = b.word(t, heading_pos(t), std::string(t) == "$$TAB" ? BPQ_TAB : 0);
      // Marks words such as Introduction, a capital followed by a lower-case letter. MAY is left
      // unmarked. For a text of one character, t[1] is the closing zero, so the test fails without
      // reading past the end.
      if (t[0] >= 'A' && t[0] <= 'Z' && t[1] >= 'a') A(last)[B105] = B105_CAPITAL;
    }
    b.finish();
    // A cut in the case before leaves this at 1, so it is cleared before each sentence as well as
    // after it.
    sentence_split = 0;
    run_line_init();
    std::string name = c.words[0] + std::string(" ") + c.words[1];
    if (c.new_eos) {
      EXPECT_EQ(EOS, c.new_eos) << name;
      EXPECT_EQ(sentence_split, 1) << name;
      // The former end is kept so that the rest can be taken up later: for "1. Introduction of it
      // ." EOS drops from 5 to 1 and split_saved_eos holds 5.
      EXPECT_EQ(split_saved_eos, last) << name;
    } else {
      EXPECT_EQ(EOS, last) << name;
      EXPECT_EQ(sentence_split, 0) << name;
    }
    // Numbered headings and the tab case leave 0x48, the heading code word only 0x08, and a
    // sentence that is not cut leaves word zero at 0.
    EXPECT_EQ(word_zero()[B50], c.b50) << name;
    sentence_split = 0;
  }
}

TEST_F(QlinitTest, HeadingRunsOnlyAtTheFirstWord) {
  kt::AaBuilder b;
  b.word("SEE", 0x10);
  // The same number and capitalised word that are cut in the first heading case, but here as words
  // 2 and 3, so the routine must do nothing.
  uint8_t n = b.word("1.", 0xA0);
  A(b.word("Introduction", 0x10))[B105] = B105_CAPITAL;
  b.word(".", 0xCC);
  b.finish();
  CW = n;
  qheading();
  EXPECT_EQ(sentence_split, 0);
  EXPECT_EQ(EOS, 4);
}

// ---- titles ------------------------------------------------------------------

uint8_t build_cased(kt::AaBuilder& b, const std::vector<std::pair<const char*, uint8_t>>& words) {
  uint8_t first = 0;
  for (auto [t, pos] : words) {
    std::string s = t;
    uint8_t w = b.word(t, pos);
    if (!first) first = w;
    bool upper = s[0] >= 'A' && s[0] <= 'Z';
    // The first two characters decide: THE gives 0x03, The 0x02, the 0. A single capital letter
    // counts as all capitals, and a number gets 0.
    bool all = upper && (s.size() == 1 || (s[1] >= 'A' && s[1] <= 'Z'));
    A(w)[B105] = all ? 0x03 : upper ? 0x02 : 0;
  }
  b.finish();
  return first;
}

TEST_F(QlinitTest, TitleWithInitialCapitalsMarksEveryWordButTheEnd) {
  kt::TraceFile trace;
  kt::AaBuilder b;
  build_cased(b, {{"The", 0x3C}, {"Man", 0x10}, {"Sees", 0x04}, {"the", 0x3C}, {"Big", 0x20},
                  {"House", 0x10}, {".", 0xCC}});
  // A second reading of Man with its own B105, which shows that the title mark is put on readings
  // too and not only on the words of the sentence.
  uint8_t r = b.reading(2, 0x04);
  A(r)[B105] = 0x02;
  CW = FW;
  qtitlecase();
  EXPECT_EQ(CW, FW);
  // Word 4, the, is marked although it has no capital; only the period at 7 is left out.
  for (unsigned w = 1; w <= 6; ++w) EXPECT_TRUE(A(w)[B105] & 0x04) << w;
  EXPECT_TRUE(A(r)[B105] & 0x04);
  EXPECT_FALSE(A(7)[B105] & 0x0C);
  EXPECT_EQ(TC, 0x04);
  EXPECT_TRUE(trace.has("Entering qtitle\n"));
  EXPECT_TRUE(trace.has("TC SET TO 04 AT T60, QTITLE\n"));
  // Counts the writes: words 1 to 6 and the one reading make 7. A word marked twice would show up
  // here even though its final value is right.
  EXPECT_EQ(trace.count("B105 SET TO TC AT T80, QTITLE\n"), 7u);  // six words and a reading
  EXPECT_TRUE(trace.has("Exiting qtitle\n"));
}

TEST_F(QlinitTest, TitleKinds) {
  struct Case {
    std::vector<std::pair<const char*, uint8_t>> words;
    uint8_t mark;  // on the first word; 0: no title
  };
  // A sentence all in capitals gives 0x08, and the number in it does no harm. A lower-case
  // preposition lowers that to 0x04. A lower-case verb or noun, as in the last two, means no title
  // at all.
  const std::vector<Case> cases = {
      {{{"THE", 0x3C}, {"MAN", 0x10}, {"SEES", 0x04}, {"2", 0xA0}, {".", 0xCC}}, 0x08},
      {{{"THE", 0x3C}, {"MAN", 0x10}, {"of", 0x50}, {"ROME", 0x10}, {".", 0xCC}}, 0x04},
      {{{"The", 0x3C}, {"Man", 0x10}, {"sees", 0x04}, {"Rome", 0x10}, {".", 0xCC}}, 0},
      {{{"The", 0x3C}, {"house", 0x10}, {".", 0xCC}}, 0},
  };
  for (const Case& c : cases) {
    kt::TraceFile trace;
    kt::AaBuilder b;
    build_cased(b, c.words);
    CW = FW;
    qtitlecase();
    EXPECT_EQ(A(1)[B105] & 0x0C, c.mark) << c.words[1].first;
    if (c.mark == 0x08) {
      EXPECT_TRUE(trace.has(" TC IS SET TO X08 AT T65, QTITLE\n"));
    }
    // A rejected sentence must leave no QTITLE line in the trace, not even one for a mark tried
    // and taken back.
    if (!c.mark) {
      EXPECT_EQ(trace.count("QTITLE"), 0u);
    }
  }
}

TEST_F(QlinitTest, ShortAllCapitalTokensLoseTheirAllCapitalsBit) {
  struct Case {
    const char* token;
    const char* next;
    uint8_t next_b105;
    uint8_t expect;
  };
  // Losing bit 0x01 turns 0x03 into 0x02. That happens to A, 2D and O' before a word with only an
  // initial capital. A before MAN keeps it, as the next word is all capitals too, and so does AB,
  // which has two letters.
  for (Case c : {Case{"A", "Man", 0x02, 0x02}, {"A", "MAN", 0x03, 0x03}, {"2D", "Plan", 0x02, 0x02},
                 {"AB", "Plan", 0x02, 0x03}, {"O'", "Plan", 0x02, 0x02}}) {
    kt::AaBuilder b;
    // Puts the token at word 2, so it is handled as a word within the sentence and not at FW,
    // where the title test starts.
    b.word("SEE", 0x04);
    uint8_t t = b.word(c.token, 0x10);
    A(t)[B105] = 0x03;
    A(b.word(c.next, 0x10))[B105] = c.next_b105;
    b.word("and", 0x64);
    b.finish();
    CW = t;
    qtitlecase();
    EXPECT_EQ(A(t)[B105], c.expect) << c.token << " " << c.next;
  }
}

// ---- quotation marks ---------------------------------------------------------

TEST_F(QlinitTest, QuotationMarksPairAndLinkEverythingBetween) {
  kt::AaBuilder b;
  b.word("SAID", 0x04);
  // Both marks start out with the same BPQ, 0xC8. Which one opens and which one closes follows
  // only from their order, and the closing one is changed to 0xC9.
  uint8_t open = b.word("'", 0xC8, 0xC8);
  uint8_t hello = b.word("HELLO", 0x10);
  uint8_t close = b.word("'", 0xC8, 0xC8);
  A(close)[B105] = 0x02;
  b.word(".", 0xCC);
  // Another reading of the quoted word. It lies outside the run of sentence words, so it gets the
  // two links only if the routine follows readings as well.
  uint8_t r = b.reading(hello, 0x04);
  b.finish();
  run_line_init();
  EXPECT_EQ(A(open)[BPQ], 0xC8);
  EXPECT_EQ(A(close)[BPQ], 0xC9);
  EXPECT_EQ(A(close)[B105], 0);
  // The marks themselves are linked too: each entry from open to close holds the closing mark in
  // B109 and the opening one in B110. The words outside, 1 and 5, stay at 0.
  for (unsigned w : {unsigned{open}, unsigned{hello}, unsigned{close}, unsigned{r}}) {
    EXPECT_EQ(A(w)[B109], close) << w;
    EXPECT_EQ(A(w)[B110], open) << w;
  }
  EXPECT_EQ(A(1)[B109], 0);
  EXPECT_EQ(A(5)[B109], 0);
}

TEST_F(QlinitTest, AngleMarks) {
  {
    // Double angle marks come in as POS 0xE0 and become quotation marks with a BPQ pair of their
    // own, 0xCA and 0xCB.
    kt::AaBuilder b;
    uint8_t o = b.word("<<", 0xE0);
    uint8_t x = b.word("YES", 0x10);
    uint8_t c = b.word(">>", 0xE0);
    b.finish();
    run_line_init();
    EXPECT_EQ(A(o)[POS], 0xC8);
    EXPECT_EQ(A(o)[BPQ], 0xCA);
    EXPECT_EQ(A(c)[POS], 0xC8);
    EXPECT_EQ(A(c)[BPQ], 0xCB);
    EXPECT_EQ(A(x)[B109], c);
    EXPECT_EQ(A(x)[B110], o);
  }
  {
    // With no closing mark in the sentence, << is not a quotation mark and gets 0xEC for both POS
    // and BPQ, so the decision depends on words further on.
    kt::AaBuilder b;
    uint8_t o = b.word("<<", 0xE0);
    b.word("YES", 0x10);
    b.finish();
    run_line_init();
    EXPECT_EQ(A(o)[POS], 0xEC);
    EXPECT_EQ(A(o)[BPQ], 0xEC);
  }
  {
    // Single angle marks come in as 0xEC and, when paired, take the ordinary pair 0xC8 and 0xC9,
    // not that of the double marks.
    kt::AaBuilder b;
    uint8_t o = b.word("<", 0xEC);
    b.word("A", 0x10);
    uint8_t c = b.word(">", 0xEC);
    b.finish();
    run_line_init();
    EXPECT_EQ(A(o)[BPQ], 0xC8);
    EXPECT_EQ(A(c)[BPQ], 0xC9);
  }
}

TEST_F(QlinitTest, AClosingMarkWithoutOpeningLinksNothing) {
  kt::AaBuilder b;
  b.word("YES", 0x10);
  // Marked as closing from the start, with nothing open before it. Neither it nor the word in
  // front may get a link, since there is no opening index to store.
  uint8_t c = b.word("\"", 0xC8, 0xC7);
  b.finish();
  run_line_init();
  EXPECT_EQ(A(1)[B109], 0);
  EXPECT_EQ(A(c)[B109], 0);
}

// ---- years, gender, semantic flags -------------------------------------------

TEST_F(QlinitTest, Years) {
  struct Case {
    const char* number;
    uint8_t next_b11;  // the next word, a noun
    bool year;
  };
  // Bit 0x04 in the next noun's B11 means that the number counts something, so 1995 and 2005 are
  // then no years. 1650 is out of range and 199 has too few digits, while 1880S' is accepted in
  // spite of its ending.
  for (Case c : {Case{"1995", 0, true}, {"1995", 0x04, false}, {"2005", 0, true},
                 {"2005", 0x04, false}, {"1650", 0, false}, {"199", 0, false},
                 {"1880S'", 0, true}}) {
    kt::TraceFile trace;
    kt::AaBuilder b;
    // Starts with another BPQ, so 0xA2 can only come from qyear; the rejected numbers must not get
    // it.
    uint8_t y = b.word(c.number, 0xA0, 0x16);
    A(b.word("TONS", 0x10))[B11] = c.next_b11;
    b.finish();
    CW = y;
    qyear();
    EXPECT_EQ(A(y)[BPQ] == 0xA2, c.year) << c.number;
    if (c.year) {
      EXPECT_EQ(A(y)[B4], 0x81);
      EXPECT_EQ(A(y)[B12], 0x80);
      EXPECT_TRUE(A(y)[B132] & 0x80);
      EXPECT_TRUE(Tst_cat(y, 0x0C40));
      EXPECT_TRUE(trace.has("Word: 01 NOUN FUNCTION (B12) SET IN LINIT,YEAR RTN\n"));
    }
  }
}

TEST_F(QlinitTest, AMeasureReadingAfterTheNumberExcludesTheYear) {
  kt::AaBuilder b;
  uint8_t y = b.word("1995", 0xA0);
  uint8_t feet = b.word("FEET", 0x10);
  uint8_t r = b.reading(feet, 0x10);
  // The category is on the second reading only and FEET itself has none, so the year test has to
  // look through all readings of the next word.
  Set_cat(r, 0x3780);
  b.finish();
  CW = y;
  qyear();
  EXPECT_NE(A(y)[BPQ], 0xA2);
}

TEST_F(QlinitTest, GenderCopy) {
  struct Case {
    uint8_t article_b4;
    uint8_t noun_b4;
    uint8_t b39;
  };
  // When the noun has both gender bits and the article just one, the article decides: 0x83 with
  // 0x01 gives 0x01. An article with both bits settles nothing and 0x83 is copied whole. Other
  // bits of the noun are dropped: 0x9D gives 0x81.
  for (Case c : {Case{0x01, 0x83, 0x01}, {0x02, 0x83, 0x02}, {0x03, 0x83, 0x83}, {0x01, 0x9D, 0x81},
                 {0x01, 0x81, 0x81}}) {
    kt::AaBuilder b;
    A(b.word("THE", 0x3C))[B4] = c.article_b4;
    uint8_t n = b.word("SHEEP", 0x10);
    A(n)[B4] = c.noun_b4;
    b.finish();
    // The call is made at the noun, and the article is the word in front of it.
    CW = n;
    qgender();
    EXPECT_EQ(A(n)[B39], c.b39) << int(c.article_b4) << " " << int(c.noun_b4);
  }
}

TEST_F(QlinitTest, SemanticFlags) {
  struct Case {
    uint8_t pos, bpq;
    unsigned cat;  // 0: no category array
    uint8_t b11, b132, b133;
    uint8_t want_b11, want_b136;
    unsigned want_cat;
    const char* trace;
  };
  // The table goes both ways. The first four rows start from a category and expect bits in B11;
  // the next three start from a bit in B11 or B133 and expect a category. The last two get their
  // POTCLO value from the part of speech and have no category.
  const std::vector<Case> cases = {
      {0x10, 0, 0x0E40, 0, 0, 0, 0x80, 0, 0, nullptr},
      {0x10, 0, 0x1302, 0, 0, 0, 0x02, 0, 0, "Word: 01 B11x02 set at RED10\n"},
      {0x10, 0, 0x4580, 0, 0, 0, 0x41, 0, 0, "Word: 01 B11x40 set at RED30\n"},
      {0x10, 0, 0x0820, 0, 0, 0, 0x40, 0, 0, "Word: 01 B11x40 set at RED30\n"},
      {0x20, 0, 0, 0x80, 0, 0, 0x80, 0, 0x0E40, nullptr},
      {0x10, 0, 0, 0x04, 0, 0, 0x04, 0, 0x3780, nullptr},
      {0x04, 0, 0, 0, 0, 0x80, 0, 0, 0x0802, nullptr},
      {0x7C, 0, 0, 0, 0, 0, 0, 0x01, 0, nullptr},
      {0x5C, 0x5C, 0, 0, 0, 0, 0, 0x06, 0, nullptr},
  };
  for (const Case& c : cases) {
    kt::TraceFile trace;
    kt::AaBuilder b;
    uint8_t w = b.word("WORD", c.pos, c.bpq);
    b.finish();
    A(w)[B11] = c.b11;
    A(w)[B132] = c.b132;
    A(w)[B133] = c.b133;
    // A row with 0 leaves the word without a category array, so the rows that expect a category
    // also show that the routine can add one to a word that had none.
    if (c.cat) Set_cat(w, c.cat);
    CW = w;
    qsemflags();
    EXPECT_EQ(A(w)[B11], c.want_b11) << int(c.pos) << " " << c.cat;
    EXPECT_EQ(A(w)[POTCLO], c.want_b136) << int(c.pos);
    // Checked only where a category is expected; a 0 in the table does not prove that none was
    // set. The trace column works the same way.
    if (c.want_cat) {
      EXPECT_TRUE(Tst_cat(w, c.want_cat)) << int(c.pos);
    }
    if (c.trace) {
      EXPECT_TRUE(trace.has(c.trace)) << c.trace;
    }
  }
}

TEST_F(QlinitTest, SemanticFlagsActOnEveryReadingUnlessARequestIsSet) {
  kt::AaBuilder b;
  uint8_t w = b.word("MAN", 0x10);
  // Both readings carry the same B11 bit, so both must get the category from a single call at the
  // word itself.
  uint8_t r = b.reading(w, 0x20);
  b.finish();
  A(w)[B11] = 0x80;
  A(r)[B11] = 0x80;
  CW = w;
  qsemflags();
  EXPECT_TRUE(Tst_cat(w, 0x0E40));
  EXPECT_TRUE(Tst_cat(r, 0x0E40));

  kt::AaBuilder b2;
  uint8_t v = b2.word("RUN", 0x04);
  b2.finish();
  // The request bit changes the outcome: B143 must come back as 8, and bit 0x80 of B148 must stay
  // clear.
  A(v)[B54] = 0x01;
  A(v)[B11] = 0x80;
  CW = v;
  qsemflags();
  EXPECT_EQ(A(v)[B143], 8);
  EXPECT_FALSE(A(v)[B148] & 0x80);
}

}  // namespace
