// Proper-noun grouping: names after BY with initials, lists of names, ET.AL,
// titles, particles, company names, the context words and what makes no
// group.
#include "english/propnoun.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "aa_builder.h"
#include "dictionary/sget.h"
#include "globals.h"

namespace {

// The defaults describe a plain noun, so {"^SMITH"} alone is a capitalised noun without a BPQ.
struct W {
  const char* text;
  uint8_t pos = 0x10;
  uint8_t bpq = 0;
};

// A sentence whose words carry their case in B105 as the look-up leaves it:
// 0x02 for a capitalised word, 0 for lower case (texts are upper case, so
// the case is given by a leading '^' on the text: "^SMITH").
template <typename Words>
void add_words(kt::AaBuilder& b, const Words& words) {
  for (const W& w : words) {
    // The caret is only a sign to this helper; it is skipped before the text reaches the builder,
    // so the word itself is stored as SMITH.
    bool cap = w.text[0] == '^';
    uint8_t i = b.word(cap ? w.text + 1 : w.text, w.pos, w.bpq);
    A(i)[B105] = cap ? B105_CAPITAL : 0;
    // Every word starts as not found in the dictionary and with B4 0x03. Tests that need a
    // dictionary word overwrite these after the sentence is built.
    A(i)[B101] = B101_NOT_FOUND;
    A(i)[B4] = 0x03;
  }
  b.finish();
}

// Keeps the builder as a member so that a test can go on adding meanings or texts to the finished
// sentence through s.b.
struct Sentence {
  kt::AaBuilder b;
  explicit Sentence(std::initializer_list<W> words) { add_words(b, words); }
};

// Every member of a group: a proper noun without homograph routine.
bool member(unsigned w) { return A(w)[POS] == 0x10 && A(w)[BPQ] == 0x11 && A(w)[HMNUM] == 0; }
// A member of a person's name that is not translated.
bool name_word(unsigned w) { return member(w) && (A(w)[B105] & 0x10) && A(w)[B11] == 0x91; }

// Calls the grouping at one word. CW is shared by all the routines, so the helper also checks that
// it comes back unchanged however many words the group took in.
void run_at(unsigned w) {
  CW = static_cast<uint8_t>(w);
  propnoun();
  EXPECT_EQ(CW, w);
}

// The glossary list is a global string. It is reset before and after each test because one test
// sets it to "28", which would change how company words are treated later.
struct PropnounTest : ::testing::Test {
  void SetUp() override { std::strcpy(topical_glossaries, "0"); }
  void TearDown() override { std::strcpy(topical_glossaries, "0"); }
};

TEST_F(PropnounTest, NameWithInitialsAfterBy) {
  Sentence s{{"WRITTEN", 0x38}, {"BY", 0x50}, {"^J.", 0x10}, {"^R.", 0x10}, {"^SMITH"}, {".", 0xCC}};
  // A homograph routine number and a B55 value that must both be gone once SMITH is part of a
  // name; the first is checked inside name_word().
  A(5)[HMNUM] = 38;
  A(5)[B55] = 151;
  run_at(3);
  for (unsigned w : {3u, 4u, 5u}) {
    EXPECT_TRUE(name_word(w)) << w;
    EXPECT_EQ(A(w)[B4], 0x81) << w;
    EXPECT_EQ(A(w)[B101], 'X') << w;
    // An untranslated name has its own source text as its target text.
    EXPECT_STREQ(A(w).B198, A(w).B251) << w;
  }
  EXPECT_EQ(A(5)[B55], 0);
  // The chain goes 3 to 4 to 5 through APP and back through APGV. The first word has no governor,
  // and only the words after it carry 0x40 in B34.
  EXPECT_EQ(A(3)[APP], 4);
  EXPECT_EQ(A(4)[APGV], 3);
  EXPECT_EQ(A(4)[APP], 5);
  EXPECT_EQ(A(5)[APGV], 4);
  EXPECT_EQ(A(3)[APGV], 0);
  EXPECT_EQ(A(4)[B34], 0x40);
  EXPECT_EQ(A(3)[B34], 0);
  EXPECT_FALSE(name_word(2));
  EXPECT_FALSE(member(6));

  // A later call at a member, or at the word after the group, does nothing.
  A(6)[POS] = 0x10;
  // The period is dressed up as a capitalised noun, which could pass for one more name word.
  // Neither a call at member 4 nor one at word 6 itself may add it to the group.
  A(6)[B105] = 0x02;
  for (unsigned w : {4u, 6u}) run_at(w);
  EXPECT_EQ(A(6)[BPQ], 0);
}

TEST_F(PropnounTest, AListOfNamesAfterBy) {
  Sentence s{{"BY", 0x50},  {"^J.", 0x10},  {"^SMITH"}, {",", 0x60}, {"^K.", 0x10},
             {"^JONES"},    {"AND", 0x64},  {"^L.", 0x10}, {"^BROWN"}, {".", 0xCC}};
  // One call at J. must group all three names: words 2 and 3, 5 and 6, 8 and 9. The comma (4) and
  // AND (7) join nothing but get 0x01 in B40.
  run_at(2);
  for (unsigned w : {2u, 3u, 5u, 6u, 8u, 9u}) EXPECT_TRUE(name_word(w)) << w;
  EXPECT_EQ(A(4)[B40], 0x01);
  EXPECT_EQ(A(7)[B40], 0x01);
  // Each name is chained inside itself; the names are not linked.
  EXPECT_EQ(A(3)[APGV], 2);
  EXPECT_EQ(A(6)[APGV], 5);
  EXPECT_EQ(A(9)[APGV], 8);
  EXPECT_EQ(A(5)[APGV], 0);
  EXPECT_EQ(A(8)[APGV], 0);
  EXPECT_EQ(A(3)[APP], 0);
}

TEST_F(PropnounTest, EtAlMakesTheWholeNamePlural) {
  Sentence s{{"BY", 0x50}, {"^SMITH"}, {"ET.AL", 0x10}, {".", 0xCC}};
  run_at(2);
  EXPECT_TRUE(name_word(2));
  EXPECT_TRUE(member(3));
  EXPECT_EQ(A(3)[B11], 0x91);
  // Both words change to 0xC2, against 0x81 for a single person's name, so ET.AL also reaches back
  // to the word before it.
  EXPECT_EQ(A(2)[B4], 0xC2);
  EXPECT_EQ(A(3)[B4], 0xC2);
  EXPECT_EQ(A(3)[APGV], 2);
}

TEST_F(PropnounTest, ATitleGivesItsGenderAndStaysOutOfTheName) {
  Sentence s{{"SAW", 0x04}, {"^MR.", 0x10, 0x12}, {"^JOHN"}, {"^SMITH"}, {".", 0xCC}};
  A(2)[B4] = 0x83;
  A(2)[B11] = 0x80;
  // The call is made at the title. MR. keeps its own BPQ 0x12 and B11, so it fails member(), yet
  // its APP still points to JOHN at 3 while SMITH is chained to JOHN.
  run_at(2);
  EXPECT_EQ(A(2)[BPQ], 0x12);
  EXPECT_EQ(A(2)[B11], 0x80);
  EXPECT_EQ(A(2)[APP], 3);
  EXPECT_TRUE(name_word(3));
  EXPECT_TRUE(name_word(4));
  EXPECT_EQ(A(3)[B4], 0x81);
  EXPECT_EQ(A(4)[B4], 0x81);
  EXPECT_EQ(A(4)[APGV], 3);
}

TEST_F(PropnounTest, ADictionaryProperNounKeepsItsMeaningAndGender) {
  Sentence s{{"CALLED", 0x38}, {"^MARIA", 0x10, 0x11}, {"^LOPEZ"}, {".", 0xCC}};
  // Marks MARIA as found in the dictionary. Together with BPQ 0x11 and a stored meaning this must
  // keep her translation, so bit 0x10 of B105 stays clear and B198 is unchanged.
  A(2)[B101] = '0';
  A(2)[B4] = 0x41;
  s.b.meaning(2, 0x40100000, "MARIA");
  s.b.main_text(2, "MARIA");
  run_at(2);
  EXPECT_TRUE(member(2));
  EXPECT_FALSE(A(2)[B105] & 0x10);
  EXPECT_STREQ(A(2).B198, "MARIA");
  EXPECT_TRUE(name_word(3));
  EXPECT_EQ(A(2)[B101], '0');
  EXPECT_EQ(A(2)[B4], 0x41);
  EXPECT_EQ(A(3)[B4], 0x41);  // the rest of the name follows its first word
}

TEST_F(PropnounTest, ParticlesMakeANameAndLoseTheirMarkAfterwards) {
  {
    // VAN has no capital and is accepted only as a particle between two capitalised words; it then
    // counts as a full name word.
    Sentence s{{"^LUDWIG"}, {"VAN", 0x10}, {"^BEETHOVEN"}, {"WROTE", 0x04}, {".", 0xCC}};
    run_at(1);
    for (unsigned w : {1u, 2u, 3u}) EXPECT_TRUE(name_word(w)) << w;
    // The marks set on particles during the scan are temporary, so B42 must be 0 on all five words
    // once the group is made.
    for (unsigned w = 1; w <= 5; ++w) EXPECT_EQ(A(w)[B42], 0) << w;
  }
  {
    // No group: the run ends on the particle. Its mark goes, but a mark
    // that another pass set stays.
    Sentence s{{"^JOHN"}, {"DE", 0x10}, {"LA", 0x10}, {".", 0xCC}};
    // A mark on the period, set before the call. The clean-up may clear only DE and LA, the words
    // the scan marked itself.
    A(4)[B42] = 0x01;
    run_at(1);
    EXPECT_FALSE(name_word(1));
    EXPECT_EQ(A(2)[B42], 0);
    EXPECT_EQ(A(3)[B42], 0);
    EXPECT_EQ(A(4)[B42], 0x01);
  }
}

TEST_F(PropnounTest, CompanyNames) {
  Sentence s{{"^ACME"}, {"^WIDGET"}, {",", 0x60}, {"^INC.", 0x10}, {"SAID", 0x04}, {".", 0xCC}};
  // This category marks INC. as the company word; it must afterwards be found on ACME too.
  Set_cat(4, 0x3310);
  run_at(1);
  for (unsigned w : {1u, 2u, 4u}) {
    EXPECT_TRUE(member(w)) << w;
    EXPECT_TRUE(A(w)[B105] & 0x10) << w;
  }
  EXPECT_FALSE(member(3));
  // The comma before INC. gets 0x10 in B40, not the 0x01 of a comma between names, and the chain
  // steps over it: 4 is governed by 2 and 2 by 1.
  EXPECT_EQ(A(3)[B40], 0x10);
  EXPECT_EQ(A(2)[APGV], 1);
  EXPECT_EQ(A(4)[APGV], 2);
  // Compares pointers: the first word shares the category array of the company word, so a later
  // change made through either word shows in both.
  EXPECT_EQ(A(1).B226, A(4).B226);  // one array, not a copy
  EXPECT_TRUE(Tst_cat(1, 0x3310));
}

TEST_F(PropnounTest, CompanyIsNoCompanyWordUnderGlossaryEight) {
  for (const char* glossaries : {"0", "28"}) {
    // Must be set before the call, since the grouping reads the list. COMPANY gets no category in
    // this test, unlike INC. above.
    std::strcpy(topical_glossaries, glossaries);
    Sentence s{{"^ACME"}, {"^COMPANY"}, {"SAID", 0x04}, {".", 0xCC}};
    run_at(1);
    // With "0" the two words form a company name; with "28", which contains an 8, neither word is
    // touched.
    bool company = glossaries[0] == '0';
    EXPECT_EQ(member(1), company) << glossaries;
    EXPECT_EQ(member(2), company) << glossaries;
  }
}

TEST_F(PropnounTest, ContextWords) {
  struct Case {
    std::vector<W> words;
    unsigned cw;
    bool group;
    const char* what;
  };
  const std::vector<Case> cases = {
      {{{"^A.", 0x10}, {"^SMITH"}, {"SAID", 0x04}, {".", 0xCC}}, 1, false, "A. at the start"},
      {{{"^J.", 0x10}, {"^SMITH"}, {"SAID", 0x04}, {".", 0xCC}}, 1, true, "J. at the start"},
      {{{"^JOHN"}, {"^SMITH"}, {"SAID", 0x04}, {".", 0xCC}}, 1, false, "no context"},
      {{{"A", 0x3C}, {"MAN", 0x04}, {"CALLED", 0x38}, {"^JOHN"}, {"^SMITH"}, {".", 0xCC}}, 4, true,
       "CALLED"},
      {{{"AUTHOR", 0x10}, {":", 0xC4}, {"^JOHN"}, {"^SMITH"}, {".", 0xCC}}, 3, true, "AUTHOR:"},
      {{{"^DEAR", 0x20}, {"^JOHN"}, {",", 0x60}, {"HELLO", 0x10}}, 2, true, "DEAR JOHN,"},
      {{{"^DEAR", 0x20}, {"^SIR"}, {":", 0xC0}, {"HELLO", 0x10}}, 2, false, "DEAR SIR:"},
      {{{"^DEAR", 0x20}, {"^JOHN"}, {":", 0xC0}, {"HELLO", 0x10}}, 2, true, "DEAR JOHN:"},
      {{{"^SMITH"}, {",", 0x60}, {"1995", 0xA0}, {".", 0xCC}}, 1, true, "citation year"},
      {{{"^SMITH"}, {",", 0x60}, {"2005", 0xA0}, {".", 0xCC}}, 1, true, "citation year 2005"},
      {{{"^SMITH"}, {",", 0x60}, {"1650", 0xA0}, {".", 0xCC}}, 1, false, "no year"},
      {{{"BY", 0x50}, {"^PARIS", 0x10, 0x11}, {".", 0xCC}}, 2, false, "a place"},
      {{{"BY", 0x50}, {"^JOHN"}, {"^SMITH"}}, 2, true, "a name up to the last word"},
  };
  // Only the word at cw is checked, since a group started there marks that word itself. The pairs
  // differ in one point: A. against J. at the start, SIR against JOHN after DEAR, 1650 against
  // 1995 after a name.
  for (const Case& c : cases) {
    kt::AaBuilder b;
    add_words(b, c.words);
    // The case is picked by its description, so rewording "a place" in the table would silently
    // drop the category that keeps PARIS from being a person.
    if (std::string(c.what) == "a place") Set_cat(2, 0x1E10);
    run_at(c.cw);
    EXPECT_EQ(name_word(c.cw), c.group) << c.what;
  }
}

TEST_F(PropnounTest, DearBeforeAHumanNounMakesNoGroup) {
  Sentence s{{"^DEAR", 0x20}, {"^FRIEND"}, {",", 0x60}, {"HELLO", 0x10}};
  // The sentence has the same shape as the DEAR JOHN, case, which does make a group; here the noun
  // carries a category for humans.
  Set_cat(2, 0x0E40);
  run_at(2);
  EXPECT_FALSE(name_word(2));
}

TEST_F(PropnounTest, ClosedWordsAndWordsAfterAGroupStartNoName) {
  Sentence s{{"BY", 0x50}, {"^JOHN"}, {"^SMITH"}, {".", 0xCC}};
  // Each block is tried alone on the same sentence: first B135 on JOHN, then a governor on BY,
  // which makes BY look like a member of an earlier group. With both removed the last call does
  // group, so nothing else was holding it back.
  A(2)[B135] = 4;
  run_at(2);
  EXPECT_FALSE(name_word(2));
  A(2)[B135] = 0;
  A(1)[APGV] = 7;
  run_at(2);
  EXPECT_FALSE(name_word(2));
  A(1)[APGV] = 0;
  run_at(2);
  EXPECT_TRUE(name_word(2));
}

}  // namespace
