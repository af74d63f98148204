// The choice operations of the homograph routines and their two shared
// tests: semantic overlap and the sentence-start test.
#include <gtest/gtest.h>

#include <vector>

#include "aa_builder.h"
#include "real_sentence.h"
#include "dictionary/sget.h"
#include "globals.h"
#include "homograph/hmrtn.h"
#include "sem_codes.h"

namespace {

// One row is a word with its current reading, its further readings and the state wanted after the
// operation under test.
struct ChoiceCase {
  const char* what;
  int (*op)();
  uint8_t pos;                   // CW's current reading
  // Added in this order, so a row can put unwanted readings ahead of the wanted one: HMINF with
  // {0x10, 0x48} has to pass over the noun to reach 0x48.
  std::vector<uint8_t> further;  // its further readings
  uint8_t pos_after;
  // False where the operation finds nothing to work with and has to leave the word open, as HMPART
  // does on a noun whose only further reading is 0x20.
  bool resolved;
};

// Covers both ways to the wanted POS. With 0x48 among the further readings HMINF can choose it;
// with only 0x10 there the result is still 0x48, so the current reading must have been rewritten.
TEST(ChoiceOperations, ChooseOrRewriteTheWantedReading) {
  const ChoiceCase cases[] = {
      {"HMVERB, finite verb reading", HMVERB, 0x10, {0x04}, 0x04, true},
      {"HMVERB on HAVE", HMVERB, 0x58, {0x54}, 0x54, true},
      {"HMVERB on BE", HMVERB, 0x44, {0x40}, 0x40, true},
      {"HMINF, infinitive reading", HMINF, 0x04, {0x10, 0x48}, 0x48, true},
      {"HMINF on HAVE", HMINF, 0x54, {0x58}, 0x58, true},
      {"HMINF on BE", HMINF, 0x40, {0x44}, 0x44, true},
      {"HMINF without infinitive: in place", HMINF, 0x04, {0x10}, 0x48, true},
      {"HMADJ, second adjective class further", HMADJ, 0x10, {0x2C, 0x20}, 0x2C, true},
      {"HMADJ, adjective further", HMADJ, 0x10, {0x04, 0x20}, 0x20, true},
      {"HMADJ on a finite verb: participle in place", HMADJ, 0x04, {0x38}, 0x38, true},
      {"HMPART, participle reading", HMPART, 0x04, {0x38}, 0x38, true},
      {"HMPART on a noun without verb readings", HMPART, 0x10, {0x20}, 0x10, false},
  };
  for (const ChoiceCase& c : cases) {
    kt::AaBuilder b;
    uint8_t cw = b.word("CW", c.pos, c.pos);
    AA& w = A(cw);
    // Non-zero grammar bytes let the operations run on a filled entry. Only POS and the resolved
    // bit are checked here; what a rewrite does to these bytes is the subject of the next test.
    w[B2] = 0x24;
    w[B3] = 0x81;
    w[B4] = 0x01;
    for (uint8_t p : c.further) b.reading(cw, p);
    b.word(".", 0xCC);
    b.finish();
    // The operations take no argument and find their word through the global CW, so it has to be
    // set before the call.
    CW = cw;
    c.op();
    EXPECT_EQ(A(cw)[POS], c.pos_after) << c.what;
    // The mask is compared with 0 first because the expected value is a bool, while the masked
    // byte would be the bit's own value.
    EXPECT_EQ((A(cw)[B53] & B53_RESOLVED) != 0, c.resolved) << c.what;
  }
}

// GO has no further reading, so HMINF can only rewrite the entry itself. Of B3 = 0x81 just bit
// 0x01 survives, B2 and B4 are cleared, and BPQ moves to 0x48 along with POS.
TEST(ChoiceOperations, InfinitiveInPlaceKeepsOnlyThePassiveMark) {
  kt::AaBuilder b;
  uint8_t cw = b.word("GO", 0x04, 0x04);
  A(cw)[B2] = 0x24;
  A(cw)[B3] = 0x81;
  A(cw)[B4] = 0x03;
  b.word(".", 0xCC);
  b.finish();
  CW = cw;
  HMINF();
  EXPECT_EQ(A(cw)[BPQ], 0x48);
  EXPECT_EQ(A(cw)[B2], 0);
  EXPECT_EQ(A(cw)[B3], 0x01);
  EXPECT_EQ(A(cw)[B4], 0);
}

// A participle reading is on the chain, yet HMADJ doesn't take it when the current reading is a
// finite verb. POS alone can't show this, since both ways end in 0x38, so the test marks the
// reading and looks where the mark ends up.
TEST(ChoiceOperations, AdjectiveOnAFiniteVerbRewritesItInPlace) {
  kt::AaBuilder b;
  uint8_t cw = b.word("USED", 0x04, 0x04);
  uint8_t part = b.reading(cw, 0x38);
  A(part)[B2] = 0x77;  // marks the participle reading
  b.word(".", 0xCC);
  b.finish();
  CW = cw;
  HMADJ();
  EXPECT_EQ(A(cw)[POS], 0x38);
  EXPECT_EQ(A(cw)[BPQ], 0x38);
  EXPECT_EQ(A(cw)[B2], 0);        // the finite verb rewritten, not the reading moved in
  EXPECT_EQ(A(part)[B2], 0x77);   // which stays on the chain
  // B55 links a word to its first further reading; an unchanged link shows that the chain was left
  // as it was.
  EXPECT_EQ(A(cw)[B55], part);
}

// HMADJ also has a result in WP that callers can see. When a reading is chosen, the two entries
// exchange contents: LIGHT's own slot gets 0x20 and the slot that held the adjective gets the
// noun.
TEST(ChoiceOperations, AdjectiveChoiceLeavesWpOnTheFirstFurtherReading) {
  kt::AaBuilder b;
  uint8_t cw = b.word("LIGHT", 0x10);
  uint8_t adj = b.reading(cw, 0x20);
  b.reading(cw, 0x04);
  // A noun with no further readings, for the second call below.
  uint8_t bare = b.word("RED", 0x10);
  b.word(".", 0xCC);
  b.finish();
  CW = cw;
  HMADJ();
  EXPECT_EQ(A(cw)[POS], 0x20);
  EXPECT_EQ(WP, adj);  // the slot that now holds the noun
  EXPECT_EQ(A(WP)[POS], 0x10);
  // Same sentence, with no reset of WP in between: it still holds the slot from the first call, so
  // the check below also proves that HMADJ overwrites it when there is no chain.
  CW = bare;
  HMADJ();
  EXPECT_EQ(WP, NO_WORD);  // none, never word zero
  EXPECT_EQ(A(bare)[POS], 0x10);
}

// The test compares the semantic codes of CW and WC and answers in TESTSW. A shared HUMANS counts
// even if CW has VERBS besides, but sharing both VERBS and THING still gives 0, as does a word
// without codes.
TEST(SharedTests, SemanticOverlapLeavesOutVerbsAndThings) {
  struct Case {
    std::vector<unsigned> cw, wc;
    uint8_t overlap;
  };
  const Case cases[] = {
      {{cat::HUMANS, cat::VERBS}, {cat::HUMANS}, 1},
      {{cat::VERBS, cat::THING}, {cat::VERBS, cat::THING}, 0},
      {{cat::HUMANS}, {cat::ANIM}, 0},
      {{cat::HUMANS}, {}, 0},
  };
  for (const Case& c : cases) {
    kt::AaBuilder b;
    uint8_t cw = b.word("A", 0x10), wc = b.word("B", 0x10);
    b.word(".", 0xCC);
    b.finish();
    for (unsigned code : c.cw) Set_cat(cw, code);
    for (unsigned code : c.wc) Set_cat(wc, code);
    CW = cw;
    WC = wc;
    // Neither 0 nor 1, so a call that fails to write its answer can't pass by luck.
    TESTSW = 7;
    hm_sem_overlap();
    EXPECT_EQ(TESTSW, c.overlap);
  }
}

// ---- hm_sentence_start_test ------------------------------------------------

struct StartWord {
  const char* text;
  // The class is given apart from the POS because they can differ: the A of "(A)" has POS 0x10 but
  // class 0x13, and numbers have class 0.
  uint8_t pos, bpq, b105;
};

struct StartCase {
  const char* what;
  std::vector<StartWord> words;  // the end punctuation is added
  // Position in the sentence counted from 1, as entry zero is word zero: 6 in "THE DOG RUNS IF IT
  // RUNS" is the second RUNS.
  uint8_t cw;
  // Flag bytes for word zero, which holds what applies to the whole sentence.
  uint8_t wz_b50, wz_b45;
  char document_type;
  uint8_t testsw, swb;
};

// The routine gives two answers, TESTSW and SWB, and each row fixes both.
TEST(SharedTests, SentenceStartTest) {
  const StartWord the{"THE", 0x3C, 0x3C, 0}, dog{"DOG", 0x10, 0x10, 0},
      runs{"RUNS", 0x04, 0x04, 0}, if_{"IF", 0x5C, 0x5C, 0}, it{"IT", 0x70, 0x70, 0};
  // Several rows differ from a neighbour in one input. Document type M turns the first row's 1, 1
  // into 0, 0; in a figure, CW = 3 ahead of IF gives SWB 1, but CW = 6 behind it gives 0; under a
  // heading mark, opening with a number instead of an article turns SWB from 1 to 0.
  const StartCase cases[] = {
      {"1. and a capitalised word", {{"1.", 0xA0, 0, 0}, {"PRESS", 0x04, 0x04, 2}, runs}, 2, 0, 0, 'X', 1, 1},
      {"the same in document type M", {{"1.", 0xA0, 0, 0}, {"PRESS", 0x04, 0x04, 2}, runs}, 2, 0, 0, 'M', 0, 0},
      {"plain sentence in a figure", {the, dog, runs, if_, it, runs}, 3, WZ_B50_FIGURE, 0, 'X', 0, 1},
      {"CW after a subordinating conjunction", {the, dog, runs, if_, it, runs}, 6, WZ_B50_FIGURE, 0, 'X', 0, 0},
      {"CW after a WH-word", {the, dog, runs, {"WHO", 0x7C, 0x7C, 0}, runs}, 5, WZ_B50_FIGURE, 0, 'X', 0, 0},
      {"a date first, no verb form left", {{"MAY", 0xC0, 0, 0}, dog, runs}, 3, 0, 0, 'X', 0, 1},
      {"heading mark, a number first", {{"5", 0xA0, 0, 0}, dog, runs}, 3, WZ_B50_HEADING_MARK, 0x08, 'X', 0, 0},
      {"heading mark, an article first", {the, dog, runs}, 3, WZ_B50_HEADING_MARK, 0x08, 'X', 0, 1},
      {"INTO among the first words", {the, dog, runs, {"INTO", 0x50, 0x50, 0}, the, dog}, 3, 0, 0, 'X', 0, 0},
      {"a short sentence", {the, dog, runs}, 3, 0, 0, 'X', 0, 1},
      {"(A) before a word", {{"(", 0xD0, 0, 0}, {"A", 0x10, 0x13, 0}, {")", 0xD4, 0, 0}, runs}, 4, 0, 0, 'X', 1, 1},
  };
  // A global that other tests share. The EXPECT checks below don't leave the function on failure,
  // so the restoring line at the end is still reached.
  char saved = document_type;
  for (const StartCase& c : cases) {
    kt::AaBuilder b;
    for (const StartWord& w : c.words) A(b.word(w.text, w.pos, w.bpq))[B105] = w.b105;
    b.word(".", 0xCC, 0xCC);
    b.finish();
    // Written for each row, zeros included, so that no flag carries over from the row before.
    word_zero()[B50] = c.wz_b50;
    word_zero()[B45] = c.wz_b45;
    document_type = c.document_type;
    CW = c.cw;
    WP = 2;  // a word that is no number: the test looks at the first word
    // 9 is no valid answer for either switch, so one left unwritten shows up as a failure.
    SWB = TESTSW = 9;
    hm_sentence_start_test();
    EXPECT_EQ(TESTSW, c.testsw) << c.what;
    EXPECT_EQ(SWB, c.swb) << c.what;
  }
  document_type = saved;
}


// A short line that ends in a full stop or an exclamation mark and opens
// with a subject followed by a word that can be a verb agreeing with it is
// a sentence: the test leaves SWB clear. Anything else short, and a line in
// title case, is still taken as a heading.
TEST(SharedTests, SentenceStartTestShortSentences) {
  struct Word {
    const char* text;
    uint8_t pos;
    // b4 carries the number of the noun reading, b2 the person bits of the word's own reading.
    uint8_t b4 = 0, b2 = 0;
    uint8_t verb_b2 = 0;  // a further finite-verb reading with this B2 (0: none)
    uint8_t b105 = 0;
  };
  const Word the{"THE", 0x3C}, man{"MAN", 0x10, B4_SINGULAR}, men{"MEN", 0x10, B4_PLURAL},
      and_{"AND", 0x64}, big{"BIG", 0x20};
  // Number runs crosswise in these two: WORKS is a plural noun but its verb reading (0x20) goes
  // with a singular subject, and WORK is a singular noun whose verb (0xDC) goes with a plural one.
  // Agreement therefore has to come from the verb reading's B2, not from the noun's B4. The two
  // masks share no bit.
  const Word works{"WORKS", 0x10, B4_PLURAL, 0, 0x20}, work{"WORK", 0x10, B4_SINGULAR, 0, 0xDC},
      in{"IN", 0x50}, city{"CITY", 0x10, B4_SINGULAR};
  // SHEEP is of open number; a caption in title case has the title mark.
  const Word sheep{"SHEEP", 0x10, B4_NUMBER}, title_the{"THE", 0x3C, 0, 0, 0, B105_CAPITAL | B105_NOPREP};
  struct Case {
    const char* what;
    std::vector<Word> words;
    const char* end;
    uint8_t swb;
  };
  // THE MAN WORKS agrees and gives 0, THE MEN WORKS doesn't and gives 1. AND makes two singular
  // nouns a plural subject, and SHEEP fits either verb. Length decides the last two rows, which
  // have no verb reading: seven words and the stop give 0, six and the stop give 1.
  const Case cases[] = {
      {"a singular subject and its verb", {the, man, works}, ".", 0},
      {"a plural subject and its verb", {the, men, work}, ".", 0},
      {"subjects joined by AND and a plural verb", {the, man, and_, the, man, work}, ".", 0},
      {"a subject with an adjective", {the, big, man, works}, ".", 0},
      {"the verb does not agree", {the, men, works}, ".", 1},
      {"no verb reading", {the, big, man}, ".", 1},
      {"no full stop", {the, man, works}, "?", 1},
      {"an exclamation mark", {the, men, work}, "!", 0},
      {"a subject of open number and a plural verb", {the, sheep, work}, ".", 0},
      {"a subject of open number and a singular verb", {the, sheep, works}, ".", 0},
      {"a line in title case", {title_the, men, work}, ".", 1},
      {"six words and the stop in seventh place", {the, man, in, the, big, big, city}, ".", 0},
      {"five words and the stop in sixth place", {the, man, in, the, big, city}, ".", 1},
  };
  for (const Case& c : cases) {
    kt::AaBuilder b;
    // Slots of the words, parallel to c.words, because the verb readings are added only after the
    // whole sentence is in place.
    std::vector<uint8_t> at;
    for (const Word& w : c.words) {
      uint8_t i = b.word(w.text, w.pos, w.pos);
      A(i)[B4] = w.b4;
      A(i)[B2] = w.b2;
      A(i)[B105] = w.b105;
      at.push_back(i);
    }
    b.word(c.end, 0xCC, 0xCC);
    for (size_t k = 0; k < c.words.size(); ++k)
      if (c.words[k].verb_b2) A(b.reading(at[k], 0x04))[B2] = c.words[k].verb_b2;
    b.finish();
    // With no figure or heading flag set, the outcome rests on the words and the end mark.
    word_zero()[B50] = 0;
    word_zero()[B45] = 0;
    // The last word before the end mark, which is the possible verb in the rows that have one.
    CW = at.back();
    WP = 2;
    SWB = TESTSW = 9;
    hm_sentence_start_test();
    EXPECT_EQ(SWB, c.swb) << c.what;
  }
}

// The commonest short sentence, a noun subject and a present verb that is
// also a noun, comes out as a sentence; the same words without a full stop
// stay a heading.
constexpr const char* SHORT_SENTENCE_STEMS = R"(
entry "."
  B pos=0xCC class=0xCC
  F sel=0x01 gloss=0 num=1 text="."
entry "!"
  B pos=0xCC class=0xCC
  F sel=0x01 gloss=0 num=1 text="!"
entry "SHEEP"
  B pos=0x10 class=0x10 gn=0x23
  F sel=0x01 gloss=0 num=1 code=0x41000001 text="OVEJA"
entry "THE"
  B pos=0x3C class=0x3D gn=0x03
  F sel=0x01 gloss=0 num=1 code=0x80000010 text="EL"
entry "AND"
  B pos=0x64 class=0x64
  F sel=0x01 gloss=0 num=1 text="Y"
entry "MAN"
  B pos=0x10 class=0x10 gn=0x21
  F sel=0x01 gloss=0 num=1 code=0x42000001 text="HOMBRE"
entry "WOMAN"
  B pos=0x10 class=0x10 gn=0x21
  F sel=0x01 gloss=0 num=1 code=0x41000002 text="MUJER"
entry "WOMEN"
  B pos=0x10 class=0x10 gn=0x22
  F sel=0x01 gloss=0 num=1 code=0x41000002 text="MUJER"
entry "DOG"
  B pos=0x10 class=0x10 gn=0x21
  F sel=0x01 gloss=0 num=1 code=0x42000001 text="PERRO"
entry "WORKS"
record   # noun, plural
  - ls=0x000010 c6=0x01
  B pos=0x10 class=0x10 gn=0x22 hm=25
  F sel=0x01 gloss=0 num=1 code=0x41000001 text="OBRA"
record   # verb, third person singular
  - ls=0x000011 c6=0x02
  B pos=0x04 class=0x04 gn=0x01 pn=0x20 form=0x80 hm=25
  F sel=0x01 gloss=0 num=1 code=0xC0000001 text="TRABAJ"
entry "WORK"
record   # verb, present, not third person singular
  - ls=0x000012 c6=0x02
  B pos=0x04 class=0x04 gn=0x03 pn=0xDC form=0x80 hm=3
  F sel=0x01 gloss=0 num=1 code=0xC0000001 text="TRABAJ"
record   # noun, singular
  - ls=0x000013 c6=0x01
  B pos=0x10 class=0x10 gn=0x21 hm=3
  F sel=0x01 gloss=0 num=1 code=0x42000001 text="TRABAJO"
entry "RUNS"
record   # noun, plural
  - ls=0x000014 c6=0x01
  B pos=0x10 class=0x10 gn=0x22 hm=25
  F sel=0x01 gloss=0 num=1 code=0x41000001 text="CARRERA"
record   # verb, third person singular
  - ls=0x000015 c6=0x02
  B pos=0x04 class=0x04 gn=0x01 pn=0x20 form=0x80 hm=25
  F sel=0x01 gloss=0 num=1 code=0xC0000002 text="CORR"
)";

// Runs whole sentences through translation with the small dictionary above. WORKS and RUNS list
// their noun first, so a line taken for a heading could come out with OBRA or CARRERA in place of
// the verb.
TEST(SharedTests, ShortSentencesAreNoHeadings) {
  kt::RealSentence s("homograph-short-sentences", {.stem = SHORT_SENTENCE_STEMS});
  // Stops here if the dictionary or sentence set-up failed, since each translation below depends
  // on it.
  ASSERT_TRUE(s.ok()) << s.error();
  struct Row {
    const char* english;
    const char* spanish;
  };
  // SHEEP is open in number, so the plural "Las ovejas" has to follow from WORK. \xA1 is the
  // inverted exclamation mark as a single Latin-1 byte; the escape ends there only because L is no
  // hex digit, so a text starting with A to F would need a split literal.
  for (Row r : {Row{"The man works.", "El hombre trabaja."}, Row{"The women work.", "Las mujeres trabajan."},
                Row{"The dog runs.", "El perro corre."},
                Row{"The man and the woman work.", "El hombre y la mujer trabajan."},
                Row{"The women work!", "\xA1Las mujeres trabajan!"}, Row{"The sheep work.", "Las ovejas trabajan."}})
    EXPECT_EQ(s.translate(r.english), r.spanish) << r.english;
}

}  // namespace
