// LEXTENSR: present or past of a verb form that stands for both.
#include <gtest/gtest.h>

#include "aa_builder.h"
#include "dictionary/sget.h"
#include "english/lexpass4.h"
#include "globals.h"

namespace {

enum Outcome { UNCHANGED, PRESENT, PAST };

struct Case {
  const char* name;
  const char* verb;
  uint8_t subj_pos, subj_b2, subj_b44;
  const char* adverb;  // the verb's B33 adverb, "" for none
  uint8_t adverb_b138;
  uint8_t conjunct_b3;  // B3 of a next conjunct verb without STEM, 0 for none
  uint8_t next_clause_b3;  // B3 of a later clause's predicate, 0 for none
  Outcome expect;
};

// [ADVERB] SUBJ VERB IT [AND CONJ] , [THEN PRED] .
Outcome run(const Case& c) {
  kt::AaBuilder b;
  // 0 means no such word. The adverb moves the words after it by one place, so positions are taken
  // from word() and not written as numbers.
  uint8_t adv = *c.adverb ? b.word(c.adverb, 0x30) : 0;
  uint8_t subj = b.word("THEY", c.subj_pos);
  uint8_t verb = b.word(c.verb, 0x04, 0x04);
  b.word("IT", 0x74);
  uint8_t conj = 0, pred = 0;
  if (c.conjunct_b3) {
    b.word("AND", 0x64);
    conj = b.word("WROTE", 0x04, 0x04);
  }
  uint8_t comma = b.word(",", 0x60);
  if (c.next_clause_b3) {
    b.word("SHE", 0x70);
    pred = b.word("SAYS", 0x04, 0x04);
  }
  b.word(".", 0xCC);
  b.finish();
  A(subj)[B2] = c.subj_b2;
  A(subj)[B44] = c.subj_b44;
  A(verb)[B7] = B7_NPRD;
  A(verb)[B12] = B12_CVB;
  A(verb)[PSUBJ] = subj;
  // B2 starts with a value that is neither 0xDC nor 0xFC, so the check below sees whether it was
  // rewritten.
  A(verb)[B2] = 0x24;
  if (adv) {
    A(adv)[B138] = c.adverb_b138;
    set_link(adv, ADVVERB, verb);
  }
  if (conj) {
    A(verb)[B47] = conj;
    A(conj)[B48] = verb;
    A(conj)[B3] = c.conjunct_b3;
  }
  if (pred) {
    A(comma)[B51] = B51_SSU;
    A(pred)[B3] = c.next_clause_b3;
    // The clause of the verb under test gets no SPRED here, so a predicate found through SPRED is
    // that of the later clause.
    for (unsigned w = comma + 1u; w <= EOS; ++w) A(w)[SPRED] = pred;
  }
  CW = verb;
  LEXTENSR();
  uint8_t f = A(verb)[B3];
  if (f == B3_PR && A(verb)[B2] == 0xDC) return PRESENT;
  if (f == B3_PA && A(verb)[B2] == 0xFC) return PAST;
  // A tense in B3 with the wrong B2 gives -1, which equals no expected outcome and fails the row.
  // A B3 of 0 counts as unchanged whatever B2 holds.
  return f ? static_cast<Outcome>(-1) : UNCHANGED;
}

TEST(Lextensr, Outcomes) {
  // PUT with a singular subject must be past, as the present would be PUTS. With a plural subject
  // the past is the default and the present needs evidence. NOW and YESTERDAY both have B138_TI,
  // so the adverb's text decides between them. A perfect, B3_PR with B3_PRFCT, counts as past. In
  // the last row NOW has B138 0 and the past clause decides.
  const Case cases[] = {
      {"he put it down", "PUT", 0x70, 0x20, 0, "", 0, 0, 0, PAST},
      {"singular noun subject", "PUT", 0x10, 0, 0x01, "", 0, 0, 0, PAST},
      {"plural, nothing else", "PUT", 0x70, 0x04, 0x02, "", 0, 0, 0, PAST},
      {"plural, frequency adverb", "PUT", 0x70, 0x04, 0x02, "OFTEN", B138_FRQ, 0, 0, PRESENT},
      {"now", "PUT", 0x70, 0x04, 0x02, "NOW", B138_TI, 0, 0, PRESENT},
      {"yesterday", "PUT", 0x70, 0x04, 0x02, "YESTERDAY", B138_TI, 0, 0, PAST},
      {"long ago", "PUT", 0x70, 0x04, 0x02, "LONG.AGO", B138_TI, 0, 0, PAST},
      {"ends in S", "PUTS", 0x70, 0x20, 0, "", 0, 0, 0, UNCHANGED},
      {"read it and wrote", "READ", 0x70, 0x04, 0x02, "", 0, B3_PA, 0, PAST},
      {"read it and writes", "READ", 0x70, 0x04, 0x02, "", 0, B3_PR, 0, PRESENT},
      {"read it and has written", "READ", 0x70, 0x04, 0x02, "", 0, B3_PR | B3_PRFCT, 0, PAST},
      {"a later clause in the present", "PUT", 0x70, 0x04, 0x02, "", 0, 0, B3_PR, PRESENT},
      {"a later clause in the past", "PUT", 0x70, 0x04, 0x02, "NOW", 0, 0, B3_PA, PAST},
  };
  for (const Case& c : cases) EXPECT_EQ(run(c), c.expect) << c.name;
}

TEST(Lextensr, ImperativeNoVerbFunctionNoSubject) {
  kt::TraceFile trace;
  kt::AaBuilder b;
  uint8_t put = b.word("PUT", 0x04, 0x04);
  b.word("IT", 0x74);
  b.word(".", 0xCC);
  b.finish();
  A(put)[B7] = B7_NPRD;
  CW = put;
  LEXTENSR();  // no verb function
  EXPECT_EQ(A(put)[B3], 0);
  EXPECT_FALSE(trace.has("LEXTENSR"));
  A(put)[B12] = B12_CVB;
  LEXTENSR();  // no subject
  EXPECT_EQ(A(put)[B3], B3_PR);
  EXPECT_EQ(A(put)[B2], 0xDC);
  EXPECT_TRUE(trace.has("Word: 01 LEXTENSR ADJUSTS B2 AND B3\n"));
  // B3 is cleared so that the last check sees the third call. B12 is back to 0, which stopped the
  // first call, and B50_IMPRT must win over it.
  A(put)[B3] = 0;
  A(put)[B12] = 0;
  A(put)[B50] = B50_IMPRT;
  LEXTENSR();  // imperative, before the other tests
  EXPECT_EQ(A(put)[B3], B3_PR);
}

TEST(Lextensr, EarlierClauseDecidesWhenNoLaterOneHasAPredicate) {
  // SHE SAID , THEY PUT IT .
  kt::AaBuilder b;
  uint8_t she = b.word("SHE", 0x70);
  uint8_t said = b.word("SAID", 0x04, 0x04);
  uint8_t comma = b.word(",", 0x60);
  uint8_t they = b.word("THEY", 0x70);
  uint8_t put = b.word("PUT", 0x04, 0x04);
  b.word("IT", 0x74);
  b.word(".", 0xCC);
  b.finish();
  A(comma)[B51] = B51_SSU;
  for (uint8_t w : {she, said, comma}) A(w)[SPRED] = said;
  A(said)[B3] = B3_PA;
  // The subject has to be plural: a singular one would decide for the past by itself.
  A(they)[B44] = B4_PLURAL;
  A(put)[B7] = B7_NPRD;
  A(put)[B12] = B12_CVB;
  A(put)[PSUBJ] = they;
  CW = put;
  LEXTENSR();
  EXPECT_EQ(A(put)[B3], B3_PA);
  // Past is also the default for a plural subject; the present after this one change shows that
  // the earlier clause is what decides.
  A(said)[B3] = B3_PR;
  A(put)[B3] = 0;
  LEXTENSR();
  EXPECT_EQ(A(put)[B3], B3_PR);
}

}  // namespace
