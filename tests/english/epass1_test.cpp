// Pass 1: the walk with its pending-word slots and the return to embedded
// parts, the slot line and the dump, and the noun-phrase cases (nouns,
// noun-to-noun links, reduced relative clauses, adjectives, articles,
// determiners, pronouns) on hand-made sentences and one real sentence.
#include "english/epass1.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "aa_builder.h"
#include "child_process.h"
#include "dict_builder.h"
#include "dictionary/sget.h"
#include "globals.h"
#include "kelmora.h"
#include "real_sentence.h"
#include "run/snapshot.h"
#include "sem_codes.h"
#include "test_paths.h"

namespace {

using pass1::Label;
using pass1::Slot;

// A finite verb: POS and BPQ 4, third person.
uint8_t verb(kt::AaBuilder& b, const char* text) {
  uint8_t w = b.word(text, 0x04, 0x04);
  A(w)[B2] = 0x24;
  A(w)[B3] = B3_PR;
  return w;
}

uint8_t noun(kt::AaBuilder& b, const char* text, uint8_t b4 = B4_SINGULAR, uint8_t bpq = 0x10) {
  uint8_t w = b.word(text, 0x10, bpq);
  A(w)[B4] = b4;
  return w;
}

// The hex snapshot stream as a temporary file for the life of the object:
// the slot lines of the walk go there.
class HexStream {
 public:
  HexStream() : saved_(hex_stream) { hex_stream = file_ = std::tmpfile(); }
  ~HexStream() {
    hex_stream = saved_;
    if (file_) std::fclose(file_);
  }
  HexStream(const HexStream&) = delete;
  HexStream& operator=(const HexStream&) = delete;
  std::string text() const {
    std::fflush(file_);
    std::rewind(file_);
    std::string s;
    for (int c; (c = std::fgetc(file_)) != EOF;) s += static_cast<char>(c);
    return s;
  }
  // The words the walk dispatched, in order (the WD= of each slot line).
  std::vector<unsigned> processed() const {
    std::vector<unsigned> words;
    std::string s = text();
    for (size_t at = s.find(" WD="); at != std::string::npos; at = s.find(" WD=", at + 1))
      words.push_back(static_cast<unsigned>(std::stoul(s.substr(at + 4, 2), nullptr, 16)));
    return words;
  }

 private:
  FILE* saved_;
  FILE* file_;
};

// Marks the part first..last as embedded after antecedent, as pass 0 does.
void embed(uint8_t antecedent, uint8_t first, uint8_t last) {
  uint8_t after = static_cast<uint8_t>(last + 1);
  A(antecedent)[B141] = after;
  A(antecedent)[B99] = last;
  A(after)[B142] = antecedent;
  A(after)[B100] = first;
  A(first)[B51] = B51_PART_START;
  A(last)[B51] = B51_SSU;
}

// ---- the walk --------------------------------------------------------------

TEST(Pass1Walk, MainClauseFirstThenTheRightPartThenTheLeftPartAndOneAfterDump) {
  kt::AaBuilder b;
  for (const char* t : {"W1", "W2", "W3", "W4", "W5", "W6", "W7", "W8", "W9"}) b.word(t, 0x0C);
  b.word(".", 0xCC);
  b.finish();
  embed(2, 3, 4);
  embed(6, 7, 8);
  pass1::dump_after_count = 0;
  kt::TraceFile trace;
  HexStream hex;
  epass1();
  EXPECT_EQ(hex.processed(), (std::vector<unsigned>{10, 9, 6, 5, 2, 1, 8, 7, 4, 3}));
  std::string t = trace.text();
  // The bump traces: the main clause, then the right part, then the left.
  std::vector<std::string> order = {"Word: 09 Just", "Word: 05 Just", "Word: 01 Just",
                                    "Word: 07 Just", "Word: 06 Just", "Word: 03 Just",
                                    "Word: 02 Just"};
  size_t at = 0;
  for (const std::string& piece : order) {
    at = t.find(piece, at);
    ASSERT_NE(at, std::string::npos) << piece << "\n" << t;
  }
  EXPECT_EQ(trace.count(
                "PASS1-AFTER001=                   B12 B51 B40 B16 B17 B18 B19 B20 B21 B23 B96 B118 \n"),
            1u);
  EXPECT_EQ(trace.count("PASS1-AFTER\n"), 1u);
  EXPECT_TRUE(trace.has("PASS1-AFTER001=03         W3 0c00 @00 @f0 @00 @00 @00 @00 @00 @00 @00 "
                        "@00 @00  @00 \n"))
      << t;
  EXPECT_TRUE(trace.has("After lexpverb\n"));
}

TEST(Pass1Walk, EndRecordIsDispatchedFoldedAndNonClassWordsAreNotAndNoDumpWithoutParts) {
  kt::AaBuilder b;
  b.word("W1", 0x0C);
  b.word("W2", 0x0D);  // low bits set: no part of speech
  b.word("W3", 0x0C);
  b.word(".", 0xCC);
  b.finish();
  A(3)[B50] = B50_FOLDED;
  A(4)[B50] = B50_FOLDED;  // the end record is dispatched all the same
  A(2)[B116] = 0x55;
  kt::TraceFile trace;
  HexStream hex;
  epass1();
  EXPECT_EQ(hex.processed(), (std::vector<unsigned>{4, 2, 1}));
  EXPECT_EQ(A(2)[B116], 0);
  EXPECT_FALSE(trace.has("PASS1-AFTER"));
}

TEST(Pass1Walk, AnAreaWithoutWordsLeavesWordZeroAlone) {
  kt::AaBuilder b;
  b.finish();
  ASSERT_EQ(EOS, 0);
  word_zero()[POS] = 0x10;
  HexStream hex;
  epass1();
  EXPECT_EQ(word_zero()[B12], 0);
  EXPECT_EQ(hex.text(), "");
}

TEST(Pass1Walk, ClauseEndResetsTheSlotsUnlessTheWordIsSteppedOver) {
  for (bool folded : {false, true}) {
    kt::AaBuilder b;
    b.word("W1", 0x0C);
    b.word("W2", 0x0C);
    noun(b, "HOUSE");
    b.word(".", 0xCC);
    b.finish();
    A(2)[B51] = B51_SSU;
    if (folded) A(2)[B50] = B50_FOLDED;
    HexStream hex;
    epass1();
    std::string t = hex.text();
    if (folded) {
      EXPECT_EQ(t.find(" WD=02"), std::string::npos) << t;
      EXPECT_NE(t.find(" WD=01  NOU-03\n"), std::string::npos) << t;
    } else {
      EXPECT_NE(t.find(" WD=02\n"), std::string::npos) << t;
      EXPECT_NE(t.find(" WD=01\n"), std::string::npos) << t;
    }
  }
}

TEST(Pass1Walk, SkipLinksThatDoNotPointLeftAreNotFollowed) {
  kt::AaBuilder b;
  for (const char* t : {"W1", "W2", "W3"}) b.word(t, 0x0C);
  b.word(".", 0xCC);
  b.finish();
  A(3)[B142] = 3;   // to itself
  A(2)[B142] = 4;   // to the right
  HexStream hex;
  epass1();
  EXPECT_EQ(hex.processed(), (std::vector<unsigned>{4, 3, 2, 1}));
}

TEST(Pass1Walk, SkippingAPartFindsItsRelativeWord) {
  kt::AaBuilder b;
  noun(b, "MAN");
  b.word("WHO", 0x7C, 0x7C);
  verb(b, "LEFT");
  verb(b, "SLEPT");
  b.word(".", 0xCC);
  b.finish();
  embed(1, 2, 3);
  HexStream hex;
  epass1();
  // MAN is dispatched with WHO in the RPR slot (and SLEPT as the clause
  // verb); closing MAN's phrase takes it as the relative's antecedent.
  EXPECT_NE(hex.text().find(" WD=01  RPR-02  VRB-04\n"), std::string::npos) << hex.text();
  EXPECT_EQ(A(1)[ANTEC], 2);
  EXPECT_EQ(A(2)[B32], 1);
  EXPECT_EQ(RPROSW, 0);
}

TEST(Pass1Trace, SlotLineListsTheSlotsThatAreOnInTraceOrder) {
  kt::AaBuilder b;
  b.finish();
  CW = 3;
  pass1::NSW = 1;
  pass1::NP = 4;
  HexStream hex;
  pass1_print_state(hex_stream);
  EXPECT_EQ(hex.text(), " WD=03  NOU-04\n");
  pass1::ADJ = Slot{1, 5};
  pass1::PON = Slot{1, 6};
  pass1::VRB = Slot{0, 7};  // off: not listed
  RPROSW = 1;
  RPROWP = 8;
  HexStream hex2;
  pass1_print_state(hex_stream);
  EXPECT_EQ(hex2.text(), " WD=03  ADJ-05  NOU-04  RPR-08  PON-06\n");
}

TEST(Pass1Trace, HexDumpListsTheNonzeroLinkBytes) {
  kt::AaBuilder b;
  b.word("BIG", 0x20);
  noun(b, "HOUSE");
  b.finish();
  A(1)[B16] = 2;
  A(2)[B26] = 1;
  pass1::dump_hex_count = 0;
  HexStream hex;
  pass1_dump_hex();
  EXPECT_EQ(hex.text(),
            " WD=00\nPASS1-ABBREVIATED HEX\n"
            "PASS1-001=01        BIG 2000 B16=02,\n"
            "PASS1-001=02      HOUSE 1010 B26=01,\n"
            "PASS1-\n");
}

// ---- small tests ---------------------------------------------------------------

TEST(Pass1Tests, DigitEdge) {
  EXPECT_EQ(pass1_digit_edge(""), 0);
  EXPECT_EQ(pass1_digit_edge("A4"), 1);
  EXPECT_EQ(pass1_digit_edge("4A"), 1);
  EXPECT_EQ(pass1_digit_edge("A4B"), 0);
}

TEST(Pass1Tests, SetPhraseAdjectiveAttachesToTheNounOfItsOwnPhrase) {
  kt::AaBuilder b;
  uint8_t adj = b.word("HOT", 0x20);
  uint8_t dog = noun(b, "DOG");
  uint8_t stand = noun(b, "STAND");
  b.finish();
  A(adj)[B135] = dog;
  A(dog)[B135] = dog;
  A(dog)[B12] = B12_CN;
  CW = adj;
  WA = stand;
  pass1_sls_check();
  EXPECT_EQ(pass1::SLSSW, 1);
  EXPECT_EQ(WA, dog);
  A(adj)[B135] = 0;
  WA = stand;
  pass1_sls_check();
  EXPECT_EQ(pass1::SLSSW, 0);
  EXPECT_EQ(WA, stand);
}

TEST(Pass1Tests, BeTest) {
  struct Row {
    const char* verb;
    uint8_t b2, b3, wa_b4, bemod, wp_b6;
    uint8_t expected;
  } rows[] = {
      {"BE", 0x20, 0x80, 0x02, 1, 0x00, 0},
      {"IS", 0x20, 0x80, 0x01, 0, 0x00, 1},   // third person singular
      {"WERE", 0x04, 0x40, 0x01, 0, 0x00, 1},  // not present
      {"ARE", 0x04, 0x80, 0x01, 0, 0x00, 0},  // a singular noun
      {"ARE", 0x04, 0x80, 0x02, 1, 0x00, 1},
      {"ARE", 0x04, 0x80, 0x02, 0, B6_ATRAN, 0},
      {"ARE", 0x04, 0x80, 0x02, 0, 0x00, 1},
      {"ARE", 0x04, 0x80, 0x02, 0, 0x04, 1},
  };
  for (const Row& r : rows) {
    kt::AaBuilder b;
    uint8_t wp = b.word("OF", 0x50);
    uint8_t wa = noun(b, "MEN", r.wa_b4);
    uint8_t wb = verb(b, r.verb);
    b.finish();
    A(wb)[B2] = r.b2;
    A(wb)[B3] = r.b3;
    A(wp)[B6] = r.wp_b6;
    WA = wa;
    WB = wb;
    WP = wp;
    pass1::BEMODSW = r.bemod;
    pass1_be_test();
    EXPECT_EQ(pass1::BETSW, r.expected) << r.verb << " " << int(r.wa_b4) << " " << int(r.wp_b6);
    EXPECT_EQ(WA, wa);
    EXPECT_EQ(WB, wb);
  }
}

// ---- the noun phrase -----------------------------------------------------------

// THE BIG HOUSE: both modifiers are linked to the noun, the article last.
void expect_the_big_house(uint8_t the, uint8_t big, uint8_t house) {
  EXPECT_EQ(A(the)[LMOD], house);
  EXPECT_EQ(A(big)[LMOD], house);
  EXPECT_EQ(A(house)[MODL], the);
  EXPECT_EQ(A(the)[B12], B12_CADJ);
  EXPECT_EQ(A(big)[B12], B12_CADJ);
  EXPECT_EQ(A(house)[B12], B12_CN);
  EXPECT_EQ(A(house)[B34], B34_MODDEF | B34_MODADJ);
}

TEST(Pass1NounPhrase, TheBigHouse) {
  kt::AaBuilder b;
  uint8_t the = b.word("THE", 0x3C, 0x3D);
  uint8_t big = b.word("BIG", 0x20, 0x20);
  uint8_t house = noun(b, "HOUSE", 0x21);
  b.word(".", 0xCC);
  b.finish();
  A(the)[B4] = 3;
  A(big)[B4] = 3;
  epass1();
  expect_the_big_house(the, big, house);
}

constexpr char STEMS[] = R"(
entry "."
  B pos=0xCC class=0xCC
  F sel=0x01 gloss=0 num=1 text="."
entry "BIG"
  B pos=0x20 class=0x20 gn=0x03
  F sel=0x01 gloss=0 num=1 code=0x80000002 text="GRANDE"
entry "HOUSE"
  B pos=0x10 class=0x10 gn=0x21
  F sel=0x01 gloss=0 num=1 code=0x41000001 text="CASA"
entry "THE"
  B pos=0x3C class=0x3D gn=0x03
  F sel=0x01 gloss=0 num=1 code=0x80000010 text="EL"
)";

TEST(Pass1NounPhrase, TheBigHouseAsARealSentence) {
  kt::RealSentence s("pass1-house", {.stem = STEMS});
  ASSERT_TRUE(s.ok()) << s.error();
  ASSERT_EQ(s.read("The big house."), 1);
  s.run_to('1');
  ASSERT_EQ(EOS, 4);
  expect_the_big_house(1, 2, 3);
}

// The record block of word w in a snapshot: from its header line ("01 3c3d
// THE") to the next record's.
std::string record_block(const std::string& snapshot, const std::string& header) {
  size_t at = snapshot.find("\n" + header);
  if (at == std::string::npos) return "";
  size_t end = snapshot.find("\n0", at + 1);
  while (end != std::string::npos && snapshot.compare(end + 3, 1, " ") != 0)
    end = snapshot.find("\n0", end + 1);
  return snapshot.substr(at, end == std::string::npos ? std::string::npos : end - at);
}

TEST(Pass1NounPhrase, TheBigHouseThroughTheExports) {
  kt::DictBuilder dict("pass1-exports");
  ASSERT_TRUE(dict.build("es_st", STEMS, "--compress") && dict.build("es_ls", "") &&
              dict.build("es_idr", ""))
      << dict.output();
  std::string dir = kt::make_temp_dir("pass1-exports");
  kt::write_file(dir + "/doc.txt", "The big house.\n");
  std::string report = kt::in_child([&] {
    kt::Checks k;
    kt::LoadedLibrary lib{kt::library_path()};
    KT_EXPORT(lib, SetDictionaryPath)(dict.dir().c_str());
    KT_EXPORT(lib, SetDebugOptions)(0x200);
    KT_EXPORT(lib, SetHexPass)("1");
    k.equal(KT_EXPORT(lib, TranslateFile)((dir + "/doc.txt").c_str(), ""), 1, "result");
    // The snapshot after pass 1: the link rows of the three words.
    std::string s = kt::read_file(dir + "/doc.ae1");
    std::string the = record_block(s, "01 3c3d"), big = record_block(s, "02 2020"),
                house = record_block(s, "03 1010");
    k.expect(the.find("016-03. . .  ") != std::string::npos, "THE: LMOD HOUSE\n" + the);
    k.expect(big.find("016-03. . .  ") != std::string::npos, "BIG: LMOD HOUSE\n" + big);
    k.expect(house.find("024-. . 01. ") != std::string::npos, "HOUSE: MODL THE\n" + house);
    k.expect(house.find("032-. . 24") != std::string::npos, "HOUSE: B34\n" + house);
    return k.failures;
  });
  EXPECT_EQ(report, "");
}

TEST(Pass1NounPhrase, ReducedRelativeClauseIsMarkedAsAnEmbeddedPart) {
  kt::AaBuilder b;
  uint8_t the1 = b.word("THE", 0x3C, 0x3D);
  uint8_t man = noun(b, "MAN");
  uint8_t the2 = b.word("THE", 0x3C, 0x3D);
  uint8_t boy = noun(b, "BOY");
  uint8_t saw = verb(b, "SAW");
  uint8_t left = verb(b, "LEFT");
  b.word(".", 0xCC);
  b.finish();
  for (uint8_t w : {the1, the2}) A(w)[B4] = 3;
  // As pass 1 has left the words right of MAN: BOY pending with its
  // article, SAW the clause's verb.
  set_link(the2, LMOD, boy);
  pass1::NSW = 1;
  pass1::NP = boy;
  pass1::VRB = Slot{1, saw};
  CW = man;
  kt::TraceFile trace;
  run_pass1(Label::N1);
  EXPECT_TRUE(trace.has("Word: 02 at NOUN15M setting B141/2 and 99/100\n")) << trace.text();
  EXPECT_EQ(A(the2)[B51], B51_PART_START);
  EXPECT_EQ(A(saw)[B51], B51_SSU);
  EXPECT_EQ(A(man)[B141], left);
  EXPECT_EQ(A(man)[B99], saw);
  EXPECT_EQ(A(left)[B142], man);
  EXPECT_EQ(A(left)[B100], the2);
  for (uint8_t w : {the2, boy, saw}) EXPECT_EQ(A(w)[B140], 1) << int(w);
  EXPECT_EQ(A(man)[B140], 0);
  EXPECT_EQ(A(left)[B140], 0);
  EXPECT_EQ(word_zero()[B22], the2);
  // The walk went on left of MAN: its article joined it.
  EXPECT_EQ(A(the1)[LMOD], man);
}

// THE MAN THE BOY WANTED AND SEE(inf) HIS DOG LEFT: the part after MAN runs
// into AND followed by an infinitive after the part's verb, so the walk of
// the part stops there for the cut (NOUN15SN); AND before a noun does not.
TEST(Pass1NounPhrase, APartRunningIntoAndWithAnInfinitiveIsCutThere) {
  for (bool infinitive : {true, false}) {
    kt::AaBuilder b;
    b.word("THE", 0x3C, 0x3D);
    uint8_t man = noun(b, "MAN");
    uint8_t the2 = b.word("THE", 0x3C, 0x3D);
    uint8_t boy = noun(b, "BOY");
    uint8_t wanted = verb(b, "WANTED");
    b.word("AND", 0x64, 0x64);
    if (infinitive)
      b.word("SEE", 0x48, 0x48);
    else
      b.word("ALL", 0x28, 0x28);
    b.word("HIS", 0x28, 0x28);
    uint8_t dog = noun(b, "DOG");
    uint8_t left = verb(b, "LEFT");
    A(left)[B2] = 0x24;
    b.word(".", 0xCC);
    b.finish();
    A(1)[B4] = A(the2)[B4] = 3;
    set_link(the2, LMOD, boy);
    pass1::NSW = 1;
    pass1::NP = boy;
    pass1::VRB = Slot{1, wanted};
    CW = man;
    kt::TraceFile trace;
    run_pass1(Label::N1);
    EXPECT_TRUE(trace.has("Word: 02 at NOUN15M setting B141/2 and 99/100\n")) << trace.text();
    EXPECT_EQ(trace.has("Word: 02 at NOUN15SN\n"), infinitive) << trace.text();
    EXPECT_EQ(A(the2)[B51], B51_PART_START);
    EXPECT_EQ(A(man)[B141], left);
    EXPECT_EQ(A(dog)[B51], B51_SSU);
  }
}

TEST(Pass1NounPhrase, AnEmptyPartIsCancelled) {
  kt::AaBuilder b;
  uint8_t man = noun(b, "MAN");
  uint8_t after = verb(b, "LEFT");
  b.word(".", 0xCC);
  b.finish();
  A(man)[B141] = after;
  A(after)[B142] = man;
  A(after)[B51] = B51_SSU;
  CW = man;
  WC = after;
  kt::TraceFile trace;
  run_pass1(Label::NOUN15R);
  EXPECT_TRUE(trace.has("Word: 01 at NOUN15R: should cancel 141-142\n")) << trace.text();
  EXPECT_EQ(A(man)[B141], 0);
  EXPECT_EQ(A(after)[B142], 0);
  EXPECT_EQ(word_zero()[B22], after);
}

TEST(Pass1NounPhrase, MultiplicationSign) {
  struct Row {
    const char* name;
    uint8_t left_pos, left_bpq, right_pos, right_bpq;
    bool sign;
  } rows[] = {
      {"3 X 4", 0xA0, 0x13, 0xA0, 0x13, true},
      {"A X B", 0x10, 0x13, 0x10, 0x13, true},
      {"3 X B", 0xA0, 0x13, 0x10, 0x13, false},
      {"A X OF", 0x10, 0x13, 0x50, 0x00, false},
  };
  for (const Row& r : rows) {
    kt::AaBuilder b;
    b.word("L", r.left_pos, r.left_bpq);
    uint8_t x = noun(b, "X", B4_SINGULAR, 0x13);
    b.word("R", r.right_pos, r.right_bpq);
    b.word(".", 0xCC);
    b.finish();
    epass1();
    if (r.sign) {
      EXPECT_EQ(A(x)[POS], 0xEC) << r.name;
      EXPECT_EQ(A(x)[BPQ], 0xEC) << r.name;
      EXPECT_EQ(A(x)[B40] & B40_PASS2_PENDING, B40_PASS2_PENDING) << r.name;
    } else {
      EXPECT_EQ(A(x)[POS], 0x10) << r.name;
      EXPECT_EQ(A(x)[B40], 0) << r.name;
    }
  }
}

TEST(Pass1NounPhrase, SentenceInitialLetterWithFullStopBeforeACapitalisedWordIsNoNoun) {
  struct Row {
    uint8_t next_b105, next_bpq;
    bool noun;
  } rows[] = {
      {2, 0x10, false},
      {2, 0x13, true},  // another letter or code
      {0, 0x10, true},  // not capitalised
  };
  for (const Row& r : rows) {
    kt::AaBuilder b;
    uint8_t a = noun(b, "A.", B4_SINGULAR, 0x13);
    uint8_t scope = noun(b, "SCOPE", B4_SINGULAR, r.next_bpq);
    A(scope)[B105] = r.next_b105;
    b.word(".", 0xCC);
    b.finish();
    A(a).B250 = 2;
    kt::TraceFile trace;
    epass1();
    EXPECT_TRUE(trace.has("Word: 01 srclen test successful\n")) << trace.text();
    EXPECT_EQ(A(a)[B12] & B12_CN, r.noun ? B12_CN : 0) << int(r.next_bpq) << " " << int(r.next_b105);
  }
}

TEST(Pass1NounPhrase, PossessiveBeforeAWordThatIsNoNounBecomesAPlural) {
  for (bool before_noun : {false, true}) {
    kt::AaBuilder b;
    uint8_t as = noun(b, "AS", B4_SINGULAR, 0x13);
    A(as)[B3] = 0x40;
    uint8_t next = before_noun ? noun(b, "BOOK") : verb(b, "RUN");
    b.word(".", 0xCC);
    b.finish();
    (void)next;
    epass1();
    if (before_noun) {
      EXPECT_EQ(A(as)[B3], 0x40);  // a possessive: it waits in PON
      EXPECT_EQ(A(as)[B4], B4_SINGULAR);
    } else {
      EXPECT_EQ(A(as)[B3], 0);
      EXPECT_EQ(A(as)[B4], B4_PLURAL);
    }
  }
}

// THE MAN'S OWN HOUSE: THE goes to the possessive MAN'S, not to HOUSE,
// whose left modifier is OWN.
TEST(Pass1NounPhrase, AnArticleBeforeAPossessiveAndOwnModifiesThePossessive) {
  kt::AaBuilder b;
  uint8_t the = b.word("THE", 0x3C, 0x3D);
  A(the)[B4] = B4_NUMBER;
  uint8_t man = noun(b, "MAN", B4_SINGULAR, 0x13);
  A(man)[B3] = 0x40;
  uint8_t own = b.word("OWN", 0x20, 0x20);
  A(own)[B4] = B4_NUMBER;
  uint8_t house = noun(b, "HOUSE");
  b.word(".", 0xCC);
  b.finish();
  epass1();
  EXPECT_EQ(A(house)[MODL], own);
  EXPECT_EQ(A(man)[MODL], the);
  EXPECT_EQ(A(the)[LMOD], man);
}

TEST(Pass1NounPhrase, NounBeforeANoun) {
  struct Row {
    const char* name;
    std::vector<const char*> words;
    uint8_t cw_b4;
    // the noun on the left: its AD (B20) and that of the noun on the right
    uint8_t cw_ad, wa_ad;
  } rows[] = {
      // HALF AN HOUR: HALF is the compound modifier of HOUR.
      {"HALF AN HOUR", {"HALF", "AN", "HOUR"}, B4_SINGULAR, 3, 0},
      // A plural-only noun before a singular one is no compound modifier:
      // it joins the phrase's AD chain instead.
      {"SALES MANAGER", {"SALES", "MANAGER"}, B4_PLURAL, 0, 1},
  };
  for (const Row& r : rows) {
    kt::AaBuilder b;
    uint8_t first = noun(b, r.words[0], r.cw_b4);
    for (size_t i = 1; i < r.words.size(); ++i) {
      bool article = std::string(r.words[i]) == "AN";
      uint8_t w = article ? b.word(r.words[i], 0x3C, 0x3E) : noun(b, r.words[i]);
      A(w)[B4] = B4_SINGULAR;
    }
    b.word(".", 0xCC);
    b.finish();
    uint8_t last = static_cast<uint8_t>(first + r.words.size() - 1);
    epass1();
    EXPECT_EQ(A(first)[AD], r.cw_ad) << r.name;
    EXPECT_EQ(A(last)[AD], r.wa_ad) << r.name;
    if (r.cw_ad) {
      EXPECT_EQ(A(last)[GGV], first) << r.name;
    }
  }
}

// THE BOOK IN ORDER with IN ORDER an adverb idiom: ORDER, a later word of
// the idiom, takes BOOK as no compound modifier; BOOK keeps its article.
TEST(Pass1NounPhrase, ALaterWordOfAnIdiomTakesNoModifier) {
  for (bool idiom : {false, true}) {
    kt::AaBuilder b;
    uint8_t the = b.word("THE", 0x3C, 0x3D);
    uint8_t book = noun(b, "BOOK");
    uint8_t in = b.word("IN", 0x30, 0x30);
    uint8_t order = noun(b, "ORDER");
    b.word(".", 0xCC);
    b.finish();
    if (idiom) {
      A(in)[B106] |= B106_IDIOM_FIRST;
      A(order)[B106] |= B106_IDIOM_FURTHER;
    }
    epass1();
    EXPECT_EQ(A(book)[GGV] == order, !idiom) << idiom;
    EXPECT_EQ(A(book)[MODL] == the, idiom) << idiom;
  }
}

TEST(Pass1NounPhrase, EveryAfterADeterminerSetsThePluralBit) {
  kt::AaBuilder b;
  uint8_t every = b.word("EVERY", 0x28);
  uint8_t his = b.word("HIS", 0x28);
  uint8_t wish = noun(b, "WISH");
  b.word(".", 0xCC);
  b.finish();
  A(every)[B4] = B4_SINGULAR;
  kt::TraceFile trace;
  epass1();
  EXPECT_EQ(A(his)[LMOD], wish);
  EXPECT_TRUE(A(every)[B4] & B4_PLURAL);
  EXPECT_TRUE(trace.has("Word: 01 PASS1 SET ON PLURAL BIT\n")) << trace.text();
}

TEST(Pass1NounPhrase, AllAfterBeIsAnAppositionOfTheNoun) {
  kt::AaBuilder b;
  uint8_t men = noun(b, "MEN", B4_PLURAL);
  b.word("ARE", 0x40, 0x40);
  uint8_t all = b.word("ALL", 0x24);
  b.word("READY", 0x20);
  b.word(".", 0xCC);
  b.finish();
  epass1();
  EXPECT_EQ(A(men)[APP], all);
  EXPECT_EQ(A(all)[APGV], men);
  EXPECT_EQ(A(all)[B12], 0x82);
}

TEST(Pass1NounPhrase, SelfWordFindsTheWordItRefersTo) {
  struct Row {
    const char* self;
    uint8_t b4;
    uint8_t expected;
  } rows[] = {
      {"HIMSELF", 0x81, 3},     // the nearest singular word of its gender
      {"THEMSELVES", 0x82, 1},  // passes the singular word for the plural one
      {"MYSELF", 0x81, 3},      // no I: the nearest word with gender bits
  };
  for (const Row& r : rows) {
    kt::AaBuilder b;
    noun(b, "MEN", 0x82);
    verb(b, "SAW");
    noun(b, "JOHN", 0x81);
    uint8_t self = b.word(r.self, 0x24, 0x2A);
    b.word(".", 0xCC);
    b.finish();
    A(self)[B4] = r.b4;
    epass1();
    uint8_t head = r.expected;
    EXPECT_EQ(A(self)[APGV], head) << r.self;
    EXPECT_EQ(A(head)[APP], self) << r.self;
    EXPECT_EQ(A(self)[B12] & 0x82, 0x82) << r.self;
  }
}

TEST(Pass1NounPhrase, ReflexiveAfterAVerbIsFoldedIntoIt) {
  for (bool after_preposition : {false, true}) {
    kt::AaBuilder b;
    uint8_t before = after_preposition ? b.word("FOR", 0x50) : verb(b, "WASHED");
    uint8_t self = b.word("HIMSELF", 0x70, 0x75);
    b.word(".", 0xCC);
    b.finish();
    epass1();
    EXPECT_EQ(A(self)[B12] & B12_CSF, B12_CSF);
    if (after_preposition) {
      EXPECT_EQ(A(before)[B50], 0);
      EXPECT_EQ(A(self)[B50], 0);
    } else {
      EXPECT_EQ(A(before)[B50], B50_REFLX);
      EXPECT_EQ(A(self)[B50], B50_FOLDED);
    }
  }
}

TEST(Pass1NounPhrase, PendingObjectOrQuestionWordIsNotJoined) {
  for (int kind : {0, 1, 2}) {
    kt::AaBuilder b;
    uint8_t cat = noun(b, "CAT");
    uint8_t food = noun(b, "FOOD");
    b.word(".", 0xCC);
    b.finish();
    if (kind == 0) A(food)[B28] = 5;  // already an object
    if (kind == 1) A(food)[B50] = B50_QUEST;
    epass1();
    EXPECT_EQ(A(food)[AD], kind == 2 ? cat : 0) << kind;  // 2: an ordinary noun joins
    EXPECT_EQ(A(cat)[AD], 0) << kind;
    EXPECT_EQ(A(cat)[B12] & B12_CN, B12_CN);
  }
}

}  // namespace

// ---- robustness ------------------------------------------------------------------

// Sentences of random classes and random link bytes inside the sentence (as
// a faulty rule could leave them): the walk ends, and nothing past the end
// pseudo-word changes.
TEST(Pass1Walk, RandomLinksNeitherHangTheWalkNorWritePastTheSentence) {
  const uint8_t classes[] = {0x10, 0x10, 0x10, 0x20, 0x24, 0x28, 0x3C, 0x70, 0x75, 0x04, 0x38,
                             0x4C, 0x50, 0x60, 0x64, 0xA0, 0xC8, 0xD0, 0xD4, 0x30};
  const unsigned link_bytes[] = {B16, B17, B18, B19, B20, B21, B22, B23, B26, B27, B28, B30,
                                 B99, B100, B118, B119, B135, B141, B142};
  uint32_t seed = 12345;
  auto rnd = [&seed](unsigned n) {
    seed = seed * 1103515245u + 12345u;
    return (seed >> 16) % n;
  };
  for (int round = 0; round < 300; ++round) {
    kt::AaBuilder b;
    unsigned words = 2 + rnd(12);
    for (unsigned i = 0; i < words; ++i) {
      uint8_t w = b.word(rnd(4) == 0 ? "X" : "WORD", classes[rnd(sizeof classes)],
                         static_cast<uint8_t>(rnd(4) == 0 ? 0x13 : rnd(0x80)));
      for (unsigned n : {B2, B3, B4, B11, B12, B133}) A(w)[n] = static_cast<uint8_t>(rnd(256));
      for (unsigned n : link_bytes)
        if (rnd(5) == 0) A(w)[n] = static_cast<uint8_t>(rnd(words + 2));
      if (rnd(6) == 0) A(w)[B51] = rnd(2) ? B51_SSU : B51_PART_START;
    }
    b.word(".", 0xCC);
    b.finish();
    pass1::dump_after_count = 0;
    epass1();
    for (unsigned w = EOS + 2u; w <= AA_WORDS_MAX; ++w)
      for (unsigned n = 0; n < AA_BYTES; ++n)
        ASSERT_EQ(A(w)[n], 0) << "round " << round << " record " << w << " byte " << n;
  }
}
