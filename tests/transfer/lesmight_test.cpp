// LESMIGHT, LESMORER and LESMUSTR (with LEXMUSTR): MIGHT as PUEDE SER QUE,
// MORE between a number and its noun, MUST as DEBER.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "aa_builder.h"
#include "dictionary/sget.h"
#include "globals.h"
#include "transfer/eslextbl.h"

namespace {

// The dash tells a word without a meaning record or text apart from one whose text is empty.
std::string meaning(unsigned w) { return A(w).B194 && A(w).B194->text ? A(w).B194->text : "-"; }

// SUBJECT MODAL GO AND COME .
struct Modal {
  kt::AaBuilder b;
  uint8_t subject, modal, go, conj, come;
  Modal(const char* m, uint8_t subject_pos) {
    subject = b.word("HE", subject_pos);
    modal = b.word(m, 0x08);
    go = b.word("GO", 0x48);
    conj = b.word("AND", 0x68);
    come = b.word("COME", 0x48);
    b.word(".", 0xCC);
    b.finish();
    // DICT is a marker. A test that still reads it afterwards knows that the routine left the
    // meaning alone.
    b.meaning(modal, 0xC0000099, "DICT");
    // INF names the last conjunct, COME, and B48 leads from there back to GO. A routine that looks
    // at INF alone would miss the first infinitive.
    A(modal)[INF] = come;
    A(modal)[PSUBJ] = subject;
    A(come)[B48] = go;
    CW = modal;
  }
};

// Both infinitives become present subjunctive, 0x82. GO also carries the perfect in B3, which adds
// 0x04 and gives 0x86. The negation leaves MIGHT, because it belongs inside the QUE clause.
TEST(Lesmight, APronounSubjectMakesTheInfinitivesSubjunctive) {
  Modal s("MIGHT", 0x70);
  A(s.modal)[B50] = B50_NEG;
  A(s.go)[B3] = B3_PRFCT;
  kt::TraceFile trace;
  LESMIGHT();
  EXPECT_EQ(meaning(s.modal), "PUEDE SER QUE");
  EXPECT_EQ(A(s.modal).B194->meaning_code, 0xC0000000u);
  EXPECT_EQ(A(s.come)[B41], 0x82);
  EXPECT_EQ(A(s.go)[B41], 0x86);
  EXPECT_EQ(A(s.go)[B12] & B12_CVB, B12_CVB);
  EXPECT_EQ(A(s.modal)[B50], 0);
  EXPECT_EQ(A(s.go)[B50], B50_NEG);  // the first conjunct
  EXPECT_TRUE(trace.has("Word: 03 INF TAKES NEGATIVE INDICATION FROM MIGHT\n")) << trace.text();
  // The subject follows PUEDE SER QUE: MIGHT HE GO AND COME .
  EXPECT_EQ(kt::output_order(), (std::vector<uint8_t>{s.modal, s.subject, s.go, s.conj, s.come, 6}));

  // The same sentence with a noun subject is left alone: meaning, tense and word order must all
  // stay as built.
  Modal door("MIGHT", 0x10);
  LESMIGHT();
  EXPECT_EQ(meaning(door.modal), "DICT");
  EXPECT_EQ(A(door.come)[B41], 0);
  EXPECT_EQ(kt::output_order(), (std::vector<uint8_t>{1, 2, 3, 4, 5, 6}));
}

// A plain infinitive gives value 1, a perfect or progressive one gives 2, and the meaning is DEBER
// either way. Without an infinitive the dictionary meaning stays.
TEST(Lesmustr, MustWithAnInfinitiveIsDeber) {
  for (uint8_t b3 : {uint8_t{0}, B3_PRFCT, B3_PROG}) {
    Modal s("MUST", 0x70);
    A(s.come)[B3] = b3;
    LESMUSTR();
    EXPECT_EQ(A(s.modal)[LXMNG], b3 ? 2 : 1);
    EXPECT_EQ(meaning(s.modal), "DEBER");
    EXPECT_EQ(A(s.modal).B194->meaning_code, 0xC0000073u);
  }
  Modal alone("MUST", 0x70);
  A(alone.modal)[INF] = 0;
  LESMUSTR();
  EXPECT_EQ(A(alone.modal)[LXMNG], 0);
  EXPECT_EQ(meaning(alone.modal), "DICT");
}

// MORE has no direct link to THREE. The number is found through the noun: LMOD leads from MORE to
// DAYS and MODL from DAYS to THREE. The result is a mark in B45.
TEST(Lesmorer, MoreAfterANumberIsPlacedAfterTheNoun) {
  kt::AaBuilder b;
  uint8_t three = b.word("THREE", 0xA0), more = b.word("MORE", 0x20), days = b.word("DAYS", 0x10);
  b.word(".", 0xCC);
  b.finish();
  A(more)[LMOD] = days;
  A(days)[MODL] = three;
  CW = more;
  LESMORER();
  EXPECT_EQ(A(more)[B45], 0x40);

  // The first call set this mark, so it has to be cleared or the second check would fail whatever
  // the routine did.
  A(more)[B45] = 0;
  A(three)[POS] = 0x20;  // not a number
  LESMORER();
  EXPECT_EQ(A(more)[B45], 0);
}

}  // namespace
