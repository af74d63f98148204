// Building the analysis area from readings: the records Initdict fills from
// a reading of a tool-built dictionary, the code pairs, the semantic climb,
// the glossary narrowing, and the area Rget lays out.
#include "dictionary/rget.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "aa_builder.h"
#include "dict_builder.h"
#include "dictionary/dlu_lib.h"
#include "dictionary/get_drec.h"
#include "dictionary/sem_name.h"
#include "dictionary/sget.h"
#include "globals.h"
#include "tmalloc.h"

namespace {

// Makes readings from a two-entry dictionary or from bare words, turns them into analysis records
// and checks the bytes, texts and meaning lists that result. A word node goes into a reading,
// which is either given to Initdict for one record or linked into a chain that Rget lays out as a
// sentence. Other tests call the code, semantic and glossary steps directly. The records are
// global and outlive a call, so tests that fill a single record mostly wipe it first, while the
// Rget tests plant stale values to see them cleared.
const char* const SOURCE = R"(
entry "CAT"
  - ls=0x800012 c4=0x10 c5=0x82
  B pos=0x10 class=0x13 gn=0x21 pn=0x20 form=0x80 hm=7
  C sel=0x01 codes=05:91,0D:40,17:80,07:FF,12:FF,18:FF
  D sel=0x01 codes=08:20
  E sel=0x01 bytes=000000000000 more=30FF
  E sel=0x01 bytes=000000000000 more=34FF
  F sel=0x01 gloss=M num=1 code=0x42000001 text="FELINO"
  F sel=0x01 gloss=0 num=1 code=0x42000001 text="GATO"
  F sel=0x01 gloss=0 num=1 code=0x42000001 text="MININO"

entry "A."
  - ls=0x000013
  B pos=0x10 class=0x10
  F sel=0x01 gloss=0 num=1 code=0x41000000 text="A"
  F sel=0x01 gloss=0 num=1 code=0x41000000 text="AB"
)";

// The dictionary, built once for the program.
dict_desc& dictionary() {
  static dict_desc d;
  static bool loaded = false;
  if (!loaded) {
    // Static like the dictionary itself, so that the builder is not destroyed while later tests
    // still use what was loaded from its files.
    static kt::DictBuilder builder("rget");
    EXPECT_TRUE(builder.build("rget", SOURCE)) << builder.output();
    EXPECT_EQ(kt::load_dictionary(builder.path("rget"), d, false), 0);
    loaded = true;
  }
  return d;
}

llin_word word_node(const char* text, unsigned number, uint8_t flags = 0) {
  llin_word w{};
  w.number = number;
  w.flags = flags;
  w.word = tmalloc_strdup(text);
  w.word2 = tmalloc_strdup("");
  w.codes = tmalloc_strdup("");
  return w;
}

// A reading of text made from the dictionary record of key (empty when key
// is null).
MDL* reading(const char* key, const llin_word& word) {
  // With a null key nothing below sets m->info, so an empty reading relies on tmalloc handing out
  // zeroed memory.
  auto* m = static_cast<MDL*>(tmalloc(sizeof(MDL)));
  m->word = word;
  if (!key) return m;
  dic_rec* chain = nullptr;
  int found = 0;
  EXPECT_EQ(drec_find(key, &dictionary(), 0, 1, &chain, &found), 0);
  EXPECT_TRUE(found && chain) << key;
  // EXPECT does not leave the function, so a failed search needs this check before chain is used.
  if (!chain) return m;
  EXPECT_EQ(ll_dic_info(chain, &m->info), 0);
  if (m->info.hdr) m->info.hdr->stem = tmalloc_strdup(chain->stem);
  return m;
}

// Links readings into a sentence chain.
MDL* chain_of(const std::vector<MDL*>& readings) {
  for (size_t i = 0; i < readings.size(); ++i) {
    readings[i]->next = i + 1 < readings.size() ? readings[i + 1] : nullptr;
    readings[i]->prev = i ? readings[i - 1] : nullptr;
  }
  return readings.empty() ? nullptr : readings[0];
}

std::string names_of(unsigned w) {
  char buffer[400];
  sem_names(A(w).B226, buffer, sizeof buffer);
  return buffer;
}

// Stops after ten texts, so that a list linked back into itself fails a comparison and does not
// loop for ever.
std::vector<std::string> meaning_texts(const DM* list) {
  std::vector<std::string> texts;
  for (; list && texts.size() < 10; list = list->next) texts.push_back(list->text);
  return texts;
}

// The glossary letters and the sentence case are globals that some tests leave changed (the case
// test ends with sentence_case at 3), so they are set again before each test.
struct RgetTest : ::testing::Test {
  kt::AaBuilder builder;
  void SetUp() override {
    dictionary();
    std::strcpy(topical_glossaries, "0");
    sentence_case = 0;
  }
};

// The values trace back to the CAT entry. Its code indexes are hexadecimal: 05:91 gives 0x91 in
// B11, 0D:40 is index 13 and gives 0x40 in B132, and 17:80 is index 23 and gives 0x80 in B171.
// With glossary 0 in force FELINO, filed under M, is dropped, and B101 records the letter that was
// used.
TEST_F(RgetTest, InitdictFillsTheRecordFromTheReading) {
  llin_word w = word_node("CAT", 3, LLIN_CAPITAL);
  w.codes = tmalloc_strdup("$$&TEST00001-3");
  MDL* m = reading("CAT", w);
  wipe_word(3);
  Initdict(m, 3);
  const AA& r = A(3);
  EXPECT_EQ(r[B0], 3);
  EXPECT_EQ(r[B59], 3);
  EXPECT_EQ(r[B192], 3);
  EXPECT_EQ(r[B193], 3);
  EXPECT_STREQ(r.B202, "$$&TEST00001-3");
  EXPECT_STREQ(r.B251, "CAT");
  EXPECT_EQ(r.B250, 3);
  EXPECT_STREQ(r.B255, "");
  EXPECT_STREQ(r.B246, "CAT");
  EXPECT_EQ(r[B105], B105_CAPITAL);
  // The LS number's bit 23 moves into B106.
  EXPECT_EQ(r.B210, 0x12u);
  EXPECT_EQ(r[B106], B106_LS_FLAG | 0x02);
  // The 'B' block.
  EXPECT_EQ(r[POS], 0x10);
  EXPECT_EQ(r[BPQ], 0x13);
  EXPECT_EQ(r[B4], 0x21);
  EXPECT_EQ(r[B2], 0x20);
  EXPECT_EQ(r[B3], 0x80);
  EXPECT_EQ(r[B58], 0x21);
  EXPECT_EQ(r[HMNUM], 7);
  // The 'C' pairs; indexes 7, 18 and 24 are ignored.
  EXPECT_EQ(r[B11], 0x91);
  EXPECT_EQ(r[B132], 0x40);
  EXPECT_EQ(r[B171], 0x80);
  // The 'D' code and its ancestors.
  EXPECT_EQ(names_of(3), "ANIMAL,THING,PHENOM,INDIV,ANIM");
  EXPECT_EQ(r[B148], B148_CAT | B148_BLOCKED);  // the RELA rows were met
  // The clues, and the meanings of glossary '0'.
  ASSERT_NE(r.B206, nullptr);
  EXPECT_EQ(r[B156] & B156_CLUES, B156_CLUES);
  EXPECT_EQ(meaning_texts(r.B194), (std::vector<std::string>{"GATO", "MININO"}));
  EXPECT_EQ(r[B101], '0');
  // Control bytes 4 and 5.
  EXPECT_EQ(r[B91], 0x10 | B91_HEADER);
}

TEST_F(RgetTest, CaseBitsOfTheWordAndOfTheSentence) {
  struct Case {
    const char* text;
    uint8_t flags;
    int sentence;
    // B105 holds the case of the word, B170 that of the sentence, and B169 both: 0x03 and 0xC0
    // give 0xC3. The sentence value is not simply shifted, since 2 gives 0x40 and 3 gives 0xC0.
    uint8_t b105, b169, b170;
  } cases[] = {
      {"CAT", 0, 0, 0, 0, 0},
      {"CAT", LLIN_CAPITAL, 0, 2, 2, 0},
      {"CAT", LLIN_CAPITALS, 0, 3, 3, 0},
      {"CAT", LLIN_ALL_CAPS_BIT, 0, 1, 1, 0},
      {"A", LLIN_CAPITALS, 0, 2, 2, 0},    // one capital letter looks capitalised
      {"3A", LLIN_CAPITALS, 0, 2, 2, 0},   // and so does one accented letter
      {"A1", LLIN_CAPITALS, 0, 2, 2, 0},
      {"AB", LLIN_CAPITALS, 0, 3, 3, 0},
      {"1", LLIN_CAPITALS, 0, 3, 3, 0},
      {"CAT", 0, 2, 0, 0x40, 0x40},
      {"CAT", LLIN_CAPITALS, 3, 3, 0xC3, 0xC0},
  };
  for (const Case& c : cases) {
    sentence_case = c.sentence;
    MDL* m = reading(nullptr, word_node(c.text, 1, c.flags));
    wipe_word(1);
    Initdict(m, 1);
    EXPECT_EQ(A(1)[B105], c.b105) << c.text << " " << int(c.flags);
    EXPECT_EQ(A(1)[B169], c.b169) << c.text << " " << int(c.flags);
    EXPECT_EQ(A(1)[B170], c.b170) << c.text << " " << int(c.flags);
  }
}

// The first word of an idiom carries the meaning: B198 is GATO and B60 its length, 4. A further
// word gets no meanings, even though its reading comes from the same CAT record. For a replacement
// phrase the flags 0x8B are split, 0x88 into B152 and 0x03 into B54, and B230 has blanks for the
// full stops while B251 keeps the text as it was.
TEST_F(RgetTest, IdiomWordsAndReplacementPhrases) {
  llin_word first = word_node("CAT", 1);
  first.idiom_position = 1;
  MDL* m = reading("CAT", first);
  wipe_word(1);
  Initdict(m, 1);
  EXPECT_EQ(A(1)[B53], B53_SETTR);
  EXPECT_EQ(A(1)[B101], B101_IDIOM);
  EXPECT_EQ(A(1)[B106] & B106_IDIOM, B106_IDIOM_FIRST);
  EXPECT_STREQ(A(1).B198, "GATO");
  EXPECT_EQ(A(1)[B60], 4);

  llin_word further = word_node("CAT", 2);
  further.idiom_position = 2;
  m = reading("CAT", further);
  wipe_word(2);
  Initdict(m, 2);
  EXPECT_EQ(A(2)[B106] & B106_IDIOM, B106_IDIOM_FURTHER);
  EXPECT_EQ(A(2).B194, nullptr);
  EXPECT_STREQ(A(2).B198, "");

  llin_word replaced = word_node("U.S.", 3);
  replaced.idiom_flags = 0x8B;
  m = reading(nullptr, replaced);
  wipe_word(3);
  Initdict(m, 3);
  EXPECT_EQ(A(3)[B152], 0x88);
  EXPECT_EQ(A(3)[B54], 0x03);
  EXPECT_STREQ(A(3).B230, "U S ");
  EXPECT_STREQ(A(3).B251, "U.S.");
}

// A hyphen counts just between other characters, so -XY and X- do not get the bit. Markup is
// recognised either by the leading $$ or by the flag 0x04. A final full stop needs something
// before it: ETC. is marked and a lone full stop is not.
TEST_F(RgetTest, WordFlagsFromTheText) {
  struct Case {
    const char* text;
    uint8_t flags;
    uint8_t b132, b54, b58;
  } cases[] = {
      {"X-RAY", 0, B132_HYPHEN, 0, 0},  {"-XY", 0, 0, 0, 0},   {"X-", 0, 0, 0, 0},
      {"$$ETTITLE", 0, 0, B54_MARKUP, 0}, {"CAT", 0x04, 0, B54_MARKUP, 0},
      {"ETC.", 0, 0, 0, B58_FULL_STOP}, {".", 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    MDL* m = reading(nullptr, word_node(c.text, 1, c.flags));
    wipe_word(1);
    Initdict(m, 1);
    EXPECT_EQ(A(1)[B132], c.b132) << c.text;
    EXPECT_EQ(A(1)[B54], c.b54) << c.text;
    EXPECT_EQ(A(1)[B58], c.b58) << c.text;
  }
}

// A gains the full stop because it is one letter long, and its text_len must grow with it to 2. AB
// has two letters and stays as it is.
TEST_F(RgetTest, ALetterAndAFullStopGiveItsOneLetterMeaningsTheFullStop) {
  MDL* m = reading("A.", word_node("A.", 1));
  wipe_word(1);
  Initdict(m, 1);
  EXPECT_EQ(A(1)[B58] & B58_FULL_STOP, B58_FULL_STOP);
  EXPECT_EQ(meaning_texts(A(1).B194), (std::vector<std::string>{"A.", "AB"}));
  EXPECT_EQ(A(1).B194->text_len, 2);
}

// BB_GENDER_LINE is all ones, so that the result shows which bits are let through: 0xE3 is 0xFF
// without 0x1C. BB_ENDING5 arrives in B50 unchanged.
TEST_F(RgetTest, GrammarBlockBytesSevenAndEleven) {
  dic_bblock block{};
  block.b[BB_STRIP] = 0x48;
  block.b[BB_ENDING5] = 0x20;
  block.b[BB_GENDER_LINE] = 0xFF;
  set_b_codes(&block, 1);
  EXPECT_EQ(A(1)[B50], 0x20);
  EXPECT_EQ(A(1)[B58], 0xE3 | B58_FULL_STOP);
  EXPECT_EQ(A(1)[B54], B54_SLASH_REMOVED);
}

TEST_F(RgetTest, EachCodeIndexOrsIntoItsByte) {
  // index -> byte (0: ignored)
  const unsigned bytes[] = {B5,   B6,   B7,   B9,   B10,  B11,  B36,  0,    0,    0,    B129, B130, B131,
                            B132, B133, B134, B138, B136, 0,    B138, B139, B146, B145, B171, 0,    0};
  for (unsigned index = 0; index < sizeof bytes / sizeof bytes[0]; ++index) {
    wipe_word(1);
    // A bit set beforehand shows that codes are added and do not overwrite: indexes 16 and 19 both
    // lead to B138 and must give 0x01 | 0x5A = 0x5B.
    A(1)[B138] = 0x01;
    const uint8_t codes[] = {static_cast<uint8_t>(index), 0x5A, CODES_END};
    set_c_codes(codes, 1);
    // Checks the whole record, so a code that lands in a wrong byte is caught as well. Starting at
    // 1 matters because 0 in the table means an ignored index and must not match a byte.
    for (unsigned b = 1; b < AA_BYTES; ++b) {
      uint8_t expected = b == B138 ? 0x01 : 0;
      if (b == bytes[index]) expected |= 0x5A;
      EXPECT_EQ(A(1)[b], expected) << "index " << index << " byte " << b;
    }
  }
  wipe_word(1);
  const uint8_t starts_empty[] = {0, 0, B11, 0x80, CODES_END};
  set_c_codes(starts_empty, 1);
  EXPECT_EQ(A(1)[B11], 0);
}

TEST_F(RgetTest, SemanticCodesClimbTheHierarchy) {
  auto code = [](const char* name) { return sem_code_of(name); };
  struct Case {
    // The high half of a code names a byte of the bitmap and the low half its bits, so 0x0E06 sets
    // bits 0x04 and 0x02 of byte 0x0E. The result depends on the whole list and is not a sum of
    // single climbs: INCRS alone brings in PRGEN, CHANGE and PROCES, but together with DVERB it
    // does not.
    std::vector<uint16_t> codes;
    std::string names;
    uint8_t b148;
  } cases[] = {
      // one pair with two bits: PHYSEN and ECLNG, each climbing
      {{0x0E06}, "COND,STATE,PHYSEN,ECLNG,EXIST", B148_CAT | B148_BLOCKED},
      {{code("INCRS"), code("DVERB")}, "DVERB,INCRS,CHGST", B148_CAT | B148_BLOCKED},
      {{code("INCRS")}, "PRGEN,CHANGE,INCRS,PROCES,CHGST", B148_CAT | B148_BLOCKED},
      {{code("ZOOL")}, "ZOOL", B148_CAT},
      {{code("THING")}, "THING", B148_CAT},
      {{code("VERBS")}, "VERBS", B148_CAT},
      // a blocking field of 255 marks the word and goes on climbing
      {{code("ETCH")}, "ETCH,PRGEN,ACT,PRPHY,RECORD,PROCES", B148_CAT | B148_BLOCKED},
      {{0x5001}, "", B148_CAT},  // a byte outside the bitmap
  };
  for (const Case& c : cases) {
    std::vector<uint8_t> list;
    for (uint16_t each : c.codes) {
      list.push_back(static_cast<uint8_t>(each >> 8));
      list.push_back(static_cast<uint8_t>(each));
    }
    list.push_back(CODES_END);
    wipe_word(1);
    semantics(list.data(), 1);
    ASSERT_NE(A(1).B226, nullptr) << c.names;
    EXPECT_EQ(names_of(1), c.names);
    EXPECT_EQ(A(1)[B148], c.b148) << c.names;
  }
}

// A first pair of zeros makes the list empty even though a real pair follows it. Unlike the code
// outside the bitmap in the test above, an empty list leaves B226 null and B148 clear.
TEST_F(RgetTest, EmptySemanticListsDoNothing) {
  const uint8_t zero[] = {0, 0, 0x0E, 0x40, CODES_END};
  const uint8_t end[] = {CODES_END};
  for (const uint8_t* list : {zero, end}) {
    wipe_word(1);
    semantics(list, 1);
    EXPECT_EQ(A(1).B226, nullptr);
    EXPECT_EQ(A(1)[B148], 0);
  }
}

TEST_F(RgetTest, ATermCategoryIsTraced) {
  kt::TraceFile trace;
  const uint8_t zool[] = {0x1E, 0x20, CODES_END};
  semantics(zool, 1);
  EXPECT_TRUE(trace.has("Entering semantics WP=01\n"));
  EXPECT_TRUE(trace.has("postsem 1e20 WP=1\n"));
  EXPECT_TRUE(trace.has("1e20  1e20\n"));
  EXPECT_TRUE(trace.has("Added a Term Cat\n"));
  EXPECT_EQ(trace.count("**********\n"), 2u);
}

TEST_F(RgetTest, TheLayoutIsTracedWhileTheDebugFileIsOpen) {
  std::strcpy(topical_glossaries, "0");
  {
    // Lives in a block of its own, so that the trace is closed before the second Rget runs.
    kt::TraceFile trace;
    EXPECT_EQ(Rget(chain_of({reading("A.", word_node("A.", 1))})), 0);
    EXPECT_TRUE(trace.has("Entering Rget\nAnalysis Area Prep for 01\n")) << trace.text();
    // The trace still shows A without its full stop, although the finished list has A. with it:
    // the meanings are trimmed before the full stop is added.
    EXPECT_TRUE(trace.has("Entering Initdict WP=01\nmdl->dic_info.wd_info not null\nwfo->dm not null\n"
                          "Trim DM TG=0\n0 A\n0 AB\nExit Trim DM\n0 A\n0 AB\n"))
        << trace.text();
  }
  // Without the debug file the same layout comes out.
  EXPECT_EQ(Rget(chain_of({reading("A.", word_node("A.", 1))})), 0);
  EXPECT_EQ(meaning_texts(A(1).B194), (std::vector<std::string>{"A.", "AB"}));
}

// The letters of topical_glossaries are tried from left to right, and the first that any node has
// decides. With M0 the list 0GM keeps M3, although 0 stands first in the list. With 0 the list 0G0
// keeps 01 and 03, which were not neighbours. If no letter fits, or there is none, the letter of
// the first node is used, so GGM keeps G1 and G2.
TEST_F(RgetTest, TrimKeepsTheMeaningsOfTheFirstGlossaryThatHasAny) {
  struct Case {
    const char* glossaries;
    const char* letters;
    std::vector<std::string> kept;
  } cases[] = {
      {"0", "GGM", {"G1", "G2"}},       // no glossary of the run: the first node's letter
      {"0", "0G0", {"01", "03"}},
      {"M0", "0GM", {"M3"}},
      {"XG", "0GM", {"G2"}},
      {"", "MG", {"M1"}},
  };
  for (const Case& c : cases) {
    std::strcpy(topical_glossaries, c.glossaries);
    DM* head = nullptr;
    DM* tail = nullptr;
    for (size_t i = 0; c.letters[i]; ++i) {
      std::string text = std::string(1, c.letters[i]) + std::to_string(i + 1);
      DM* n = New_dm(0, text.c_str());
      n->glossary = static_cast<uint8_t>(c.letters[i]);
      n->prev = tail;
      (tail ? tail->next : head) = n;
      tail = n;
    }
    DM* kept = trim_dm(head);
    EXPECT_EQ(meaning_texts(kept), c.kept) << c.glossaries << " " << c.letters;
    // Each kept node must be the prev of its follower, which fails if dropping a node mends the
    // next links alone. The last node is compared with itself.
    for (DM* n = kept; n; n = n->next) EXPECT_EQ(n->next ? n->next->prev : n, n);
    EXPECT_EQ(kept->prev, nullptr);
  }
  EXPECT_EQ(trim_dm(nullptr), nullptr);
}

TEST_F(RgetTest, RgetLaysOutWordsAndFurtherReadings) {
  // Stale records of an earlier sentence, and word zero's header bytes.
  for (unsigned i = 4; i < AA_RECORDS; ++i) A(i)[B1] = 0x77;
  // B45 of word zero must survive the layout with its 0x12, while the output order bytes set below
  // must be reset.
  word_zero()[B45] = 0x12;
  word_zero()[B192] = word_zero()[B193] = 3;  // an earlier sentence's output order
  MDL* chain = chain_of({reading(nullptr, word_node("THE", 1)), reading(nullptr, word_node("DRINK", 2)),
                         reading(nullptr, word_node("DRINK", 2)), reading(nullptr, word_node("DRINK", 2)),
                         reading(nullptr, word_node("LATE", 1)),  // below the last word: ignored
                         reading(nullptr, word_node(".", 3))});
  chain->next->next->word.flags = 0x77;  // marks the first further reading
  EXPECT_EQ(Rget(chain), 0);
  EXPECT_EQ(EOS, 3);
  // The first DRINK stays in record 2 and the other two take 151 and 152, so HMEND is 152. B55
  // links them as 2, 151, 152 and then 0. In a further reading B0 is its own record number, and
  // B59 and B192 name the word it belongs to.
  EXPECT_EQ(HMEND, 152);
  EXPECT_EQ(EOSSAVE, 3);
  EXPECT_EQ(FWSAVE, 1);
  EXPECT_EQ(A(2)[B55], 151);
  EXPECT_EQ(A(151)[B55], 152);
  EXPECT_EQ(A(152)[B55], 0);
  for (unsigned w : {2u, 151u, 152u}) EXPECT_EQ(A(w)[B91] & B91_HAS_READINGS, B91_HAS_READINGS) << w;
  EXPECT_EQ(A(1)[B91], 0);
  EXPECT_EQ(A(151)[B0], 151);
  EXPECT_EQ(A(151)[B59], 2);
  EXPECT_EQ(A(151)[B192], 2);
  EXPECT_EQ(A(151)[B105], 3);  // the reading's own case
  EXPECT_STREQ(A(1).B251, "THE");
  EXPECT_STREQ(A(3).B251, ".");
  EXPECT_EQ(word_zero()[B51], B51_SSU);
  EXPECT_STREQ(word_zero().B251, "");
  EXPECT_EQ(word_zero()[B45], 0x12);
  // The output order starts as the record order, the end pseudo-word too.
  for (unsigned i = 0; i <= 4; ++i) {
    EXPECT_EQ(A(i)[B192], i) << i;
    EXPECT_EQ(A(i)[B193], i) << i;
  }
  EXPECT_EQ(A(3)[B51], B51_SSU);
  EXPECT_EQ(A(2)[B51], 0);
  // Every record the sentence does not use is reset.
  for (unsigned i = 4; i < AA_RECORDS; ++i) {
    if (i == 151 || i == 152) continue;
    EXPECT_EQ(A(i)[B1], 0) << i;
    EXPECT_STREQ(A(i).B251, "") << i;
  }
}

// Unlike B45, which is carried over, B18 of word zero must be cleared for each sentence.
TEST_F(RgetTest, NoSentenceInheritsAnEarlierClauseStart) {
  word_zero()[B18] = 5;
  EXPECT_EQ(Rget(chain_of({reading(nullptr, word_node("GO", 1)), reading(nullptr, word_node(".", 2))})), 0);
  EXPECT_EQ(word_zero()[B18], 0);
}

// Word 1 has 106 readings: the first takes record 1, which leaves 105 further ones. The area from
// 151 has room for 104, up to record 254, so the last is dropped. The full stop must still get
// record 2.
TEST_F(RgetTest, TheHundredFifthFurtherReadingIsDropped) {
  std::vector<MDL*> readings;
  for (int i = 0; i < 106; ++i) readings.push_back(reading(nullptr, word_node(i ? "GO" : "IT", 1)));
  readings.push_back(reading(nullptr, word_node(".", 2)));
  EXPECT_EQ(Rget(chain_of(readings)), 0);
  EXPECT_EQ(HMEND, HMEND_MAX);
  EXPECT_EQ(EOS, 2);
  unsigned n = 0;
  // The bound of 300 ends the count if the links form a ring.
  for (unsigned r = A(1)[B55]; r && n < 300; r = A(r)[B55]) ++n;
  EXPECT_EQ(n, 104u);
  EXPECT_STREQ(A(2).B251, ".");
}

// The end pseudo-word needs the record after the last word, and further readings start at 151. The
// last usable word is therefore 149, with the pseudo-word in 150. Word 150 and those after it are
// dropped, or they would overwrite the second reading of DRINK in 151.
TEST_F(RgetTest, WordsThatWouldReachTheHomographAreaAreDropped) {
  kt::TraceFile trace;
  std::vector<MDL*> readings;
  for (unsigned n = 1; n <= 152; ++n) {
    readings.push_back(reading(nullptr, word_node(n == 2 ? "DRINK" : "GO", n)));
    if (n == 2) readings.push_back(reading(nullptr, word_node("DRINK", 2)));
  }
  readings.push_back(reading(nullptr, word_node(".", 256)));  // would wrap to word zero
  EXPECT_EQ(Rget(chain_of(readings)), 0);
  EXPECT_EQ(EOS, 149);
  EXPECT_EQ(HMEND, 151);
  EXPECT_EQ(A(2)[B55], 151);
  EXPECT_STREQ(A(151).B251, "DRINK");  // the further reading is not overwritten
  EXPECT_EQ(A(151)[B59], 2);
  EXPECT_STREQ(A(150).B251, "");  // the end pseudo-word
  EXPECT_STREQ(word_zero().B251, "");
  EXPECT_TRUE(trace.has("Rget: word 150 does not fit before the homograph area and is dropped\n"));
  EXPECT_TRUE(trace.has("Rget: word 256 does not fit"));
}

// An empty chain is accepted as well and gives a sentence of no words, with EOS at 0.
TEST_F(RgetTest, ASentenceWithoutFurtherReadingsEndsTheHomographAreaAt150) {
  EXPECT_EQ(Rget(chain_of({reading(nullptr, word_node("GO", 1)), reading(nullptr, word_node(".", 2))})), 0);
  EXPECT_EQ(HMEND, HMEND_NONE);
  EXPECT_EQ(EOS, 2);
  EXPECT_EQ(Rget(nullptr), 0);
  EXPECT_EQ(EOS, 0);
  EXPECT_EQ(HMEND, HMEND_NONE);
}

// A word whose look-up gave no reading (the store ran full while it was
// looked up) leaves a hole in the numbers of the chain. Its record must not
// keep what an earlier sentence left there: the meaning chain and texts
// point into the store as it was before the reset, and are read as this
// sentence's (by the record dump, by the passes).
TEST_F(RgetTest, AWordWithoutReadingsLeavesAnEmptiedRecordNotTheLastSentences) {
  // Static because the records are global and could still point at these after the test has
  // returned.
  static DM stale{};
  static char stale_text[] = "STALE";
  for (unsigned w = 1; w <= 3; ++w) {
    A(w).B194 = &stale;
    A(w).B198 = A(w).B251 = stale_text;
    A(w)[POS] = 0x10;
  }
  // The chain has words 1 and 3, so no reading ever reaches record 2. That record must still be
  // emptied and given its own number in B0 and B59, with its texts empty and not null.
  EXPECT_EQ(Rget(chain_of({reading("CAT", word_node("CAT", 1)), reading(nullptr, word_node(".", 3))})), 0);
  EXPECT_EQ(EOS, 3);
  EXPECT_NE(A(1).B194, &stale);
  EXPECT_EQ(A(2).B194, nullptr);
  EXPECT_EQ(A(2)[POS], 0);
  EXPECT_STREQ(A(2).B198, "");
  EXPECT_STREQ(A(2).B251, "");
  EXPECT_EQ(A(2)[B0], 2);
  EXPECT_EQ(A(2)[B59], 2);
  EXPECT_STREQ(A(3).B251, ".");
}

}  // namespace
