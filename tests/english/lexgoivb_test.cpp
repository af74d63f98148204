// LEXGOIVB (object-and-infinitive verbs) and LEXNCOVB (passive NCO verbs).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "aa_builder.h"
#include "dictionary/sget.h"
#include "english/lexpass4.h"
#include "globals.h"
#include "lex_fixture.h"
#include "sem_codes.h"

namespace {

// A sentence of words "TEXT/pos" (pos in hex, 10 without one); returns the
// index of the verb word (the first of POS 04).
struct Sentence {
  std::vector<uint8_t> w;  // w[i] is word i + 1
  // Takes the one-based word number of the sentence, so s[2] is the second listed word. Zero must
  // not be passed: the subtraction would wrap and index far outside the vector.
  uint8_t operator[](size_t i) const { return w[i - 1]; }
};

// Hands the words to the builder in list order and keeps the index it returns for each. The
// closing full stop goes in after the list and is not recorded in w, so s reaches the listed words
// and not the stop.
Sentence build(kt::AaBuilder& b, const std::vector<std::pair<const char*, uint8_t>>& words) {
  Sentence s;
  for (auto [t, pos] : words) s.w.push_back(b.word(t, pos));
  b.word(".", 0xCC);
  b.finish();
  return s;
}

// The GOI bit is switched on before the call, so a false result can only mean that LEXGOIVB
// switched it off. As the bit is set afresh each time, the helper can be called again on the same
// sentence after more links have been added.
bool goi_after(uint8_t verb) {
  A(verb)[B6] |= B6_GOI;
  CW = verb;
  LEXGOIVB();
  return A(verb)[B6] & B6_GOI;
}

TEST(Lexgoivb, BareInfinitiveVerbs) {
  for (bool to : {false, true}) {
    kt::TraceFile trace;
    kt::AaBuilder b;
    Sentence s = to ? build(b, {{"I", 0x70}, {"SAW", 0x04}, {"HIM", 0x74}, {"TO", 0xA8}, {"LEAVE", 0x48}})
                    : build(b, {{"I", 0x70}, {"SAW", 0x04}, {"HIM", 0x74}, {"LEAVE", 0x48}});
    // TO shifts LEAVE from word 4 to word 5, so the link target has to follow the variant.
    uint8_t inf = to ? s[5] : s[4];
    set_link(s[2], OBJ, s[3]);
    set_link(s[2], INF, inf);
    EXPECT_EQ(goi_after(s[2]), !to);
    // Word 02 is SAW. The message is expected in the TO variant alone, which ties the trace line
    // to an actual change of the bit.
    EXPECT_EQ(trace.has("Word: 02 LEXGOIVB SETS OFF B6 X40 (GOI)\n"), to);
  }
}

TEST(Lexgoivb, CommaBetweenObjectAndInfinitive) {
  kt::AaBuilder b;
  Sentence s = build(b, {{"THEY", 0x70}, {"WANT", 0x04}, {"US", 0x74}, {",", 0x60}, {"TO", 0xA8},
                         {"BE", 0x44}, {"SURE", 0x20}, {",", 0x60}, {"TO", 0xA8}, {"STAY", 0x48}});
  set_link(s[2], OBJ, s[3]);
  // The infinitive linked to WANT is STAY, word 10, past the inserted TO BE SURE. BE stays
  // unlinked, so the commas around it are what lies between US and the infinitive.
  set_link(s[2], INF, s[10]);
  EXPECT_FALSE(goi_after(s[2]));
}

TEST(Lexgoivb, AllowEnoughTimeWithObjectOfTheInfinitive) {
  for (bool inf_object : {true, false}) {
    kt::AaBuilder b;
    Sentence s = build(b, {{"THIS", 0x24}, {"ALLOWS", 0x04}, {"ENOUGH", 0x20}, {"TIME", 0x10},
                           {"TO", 0xA8}, {"FINISH", 0x48}, {"IT", 0x74}});
    set_link(s[3], LMOD, s[4]);
    set_link(s[2], OBJ, s[4]);
    set_link(s[2], INF, s[6]);
    // The link from FINISH to IT is the one difference between the two runs. With it ALLOWS loses
    // GOI; without it the bit stays.
    if (inf_object) set_link(s[6], OBJ, s[7]);
    EXPECT_EQ(goi_after(s[2]), !inf_object);
  }
}

struct GoiCase {
  const char* name;
  const char* verb;
  bool inf_before;      // the infinitive stands before the verb
  bool block;           // a BPQ 0x6A word between
  // These bytes are written to the object word whole, so zero means that the object carries none
  // of those codes.
  uint8_t obj_b11, obj_b132;
  unsigned obj_cat;
  uint8_t inf_b133;
  // verb_b31 goes into the verb's INFGV byte and is therefore a word number: 1 in the "told as
  // infinitive" row makes MEN the word that governs TOLD as an infinitive.
  uint8_t verb_b50, verb_b31;
  bool agent_human;
  bool keeps;
};

TEST(Lexgoivb, VerbFamiliesAndTheGeneralTest) {
  // The EXPECT rows share one verb that loses GOI when nothing else is set ("other verb"), so a
  // kept bit there comes from the feature the row adds. LET, TOLD, REQUIRES and the forms after it
  // keep the bit with no feature set.
  const GoiCase cases[] = {
      {"let", "LET", false, false, 0, 0, 0, 0, 0, 0, false, true},
      {"infinitive first", "LET", true, false, 0, 0, 0, 0, 0, 0, false, false},
      {"blocking word", "LET", false, true, 0, 0, 0, 0, 0, 0, false, false},
      {"told", "TOLD", false, false, 0, 0, 0, 0, 0, 0, false, true},
      {"told as infinitive", "TOLD", false, false, 0, 0, 0, 0, 0, 1, false, false},
      {"human object", "EXPECT", false, false, B11_HU, 0, 0, 0, 0, 0, false, true},
      {"enterprise object", "EXPECT", false, false, 0, 0, cat::ENPRIS, 0, 0, 0, false, true},
      {"time object", "EXPECT", false, false, 0, B132_TP, 0, 0, 0, 0, false, false},
      {"animate subject, imperative", "EXPECT", false, false, 0, 0, 0, B133_ANSUB, B50_IMPRT, 0,
       false, false},
      {"animate subject, no agent", "EXPECT", false, false, 0, 0, 0, B133_ANSUB, 0, 0, false, true},
      {"animate subject, human agent", "EXPECT", false, false, 0, 0, 0, B133_ANSUB, 0, 0, true,
       false},
      {"other verb", "EXPECT", false, false, 0, 0, 0, 0, 0, 0, false, false},
      {"require", "REQUIRES", false, false, 0, 0, 0, 0, 0, 0, false, true},
      {"want", "WANT", false, false, 0, 0, 0, 0, 0, 0, false, true},
      {"wants", "WANTS", false, false, 0, 0, 0, 0, 0, 0, false, true},
      {"wanted", "WANTED", false, false, 0, 0, 0, 0, 0, 0, false, true},
      {"needs", "NEEDS", false, false, 0, 0, 0, 0, 0, 0, false, true},
      {"permitted", "PERMITTED", false, false, 0, 0, 0, 0, 0, 0, false, true},
      {"causes", "CAUSES", false, false, 0, 0, 0, 0, 0, 0, false, true},
  };
  for (const GoiCase& c : cases) {
    kt::AaBuilder b;
    // The two word orders need different numbers. Infinitive first gives GO 2, MEN 3, verb 4, IT
    // 5; the usual order gives MEN 1, verb 2, IT 3, X 4, GO 5. X exists to hold the blocking code
    // between object and infinitive.
    Sentence s = c.inf_before
                     ? build(b, {{"TO", 0xA8}, {"GO", 0x48}, {"MEN", 0x10}, {c.verb, 0x04}, {"IT", 0x74}})
                     : build(b, {{"MEN", 0x10}, {c.verb, 0x04}, {"IT", 0x74}, {"X", 0x30}, {"GO", 0x48}});
    uint8_t verb = c.inf_before ? s[4] : s[2];
    uint8_t obj = c.inf_before ? s[5] : s[3];
    uint8_t inf = c.inf_before ? s[2] : s[5];
    uint8_t subj = c.inf_before ? s[3] : s[1];
    // Word 4 is X in the usual order but the verb itself when the infinitive comes first, so block
    // must not be combined with inf_before.
    if (c.block) A(s[4])[BPQ] = 0x6A;
    set_link(verb, OBJ, obj);
    set_link(verb, INF, inf);
    A(obj)[B11] = c.obj_b11;
    A(obj)[B132] = c.obj_b132;
    if (c.obj_cat) Set_cat(obj, c.obj_cat);
    A(inf)[B133] = c.inf_b133;
    A(verb)[B50] = c.verb_b50;
    A(verb)[INFGV] = c.verb_b31;
    if (c.agent_human) {
      // Being the grammatical subject is not enough for the human agent row: MEN must be linked as
      // the semantic agent and carry the human class as well.
      kt::link_pair(verb, SEMAGNT, SEMPRED, subj);
      A(subj)[B11] = B11_HU;
    }
    EXPECT_EQ(goi_after(verb), c.keeps) << c.name;
  }
}

TEST(Lexgoivb, VerbWithoutInfinitiveOrObjectKeepsGoi) {
  kt::AaBuilder b;
  Sentence s = build(b, {{"I", 0x70}, {"SAW", 0x04}, {"HIM", 0x74}, {"TO", 0xA8}, {"LEAVE", 0x48}});
  EXPECT_TRUE(goi_after(s[2]));  // no infinitive
  set_link(s[2], INF, s[5]);
  EXPECT_TRUE(goi_after(s[2]));  // no object
  // OBJ is still unset here, so HIM can be found only through the semantic link. INF already
  // points at LEAVE from the step before.
  kt::link_pair(s[2], SEMOBJ, SEMGVR, s[3]);
  EXPECT_FALSE(goi_after(s[2]));  // the semantic object serves, and TO stands between
}

// ---- LEXNCOVB ---------------------------------------------------------------

TEST(Lexncovb, PassiveSubjectBecomesTheAgentOfTheInfinitive) {
  struct Case {
    const char* name;
    // The two bytes are varied apart: "active" has the verb function without the passive bit, and
    // "after a modal" has the passive bit without the verb function. Both bytes are assigned whole
    // to SAID.
    uint8_t verb_b3, verb_b12;
    uint8_t modal_pos;  // POS of the verb's INFGV word, 0 for none
    bool block;
    bool links;
  };
  const Case cases[] = {
      {"passive", B3_PSV, B12_CVB, 0, false, true},
      {"active", 0, B12_CVB, 0, false, false},
      {"after a modal", B3_PSV, 0, 0x08, false, true},
      {"no verb function, no modal", B3_PSV, 0, 0x04, false, false},
      {"blocking word", B3_PSV, B12_CVB, 0, true, false},
  };
  for (const Case& c : cases) {
    kt::AaBuilder b;
    Sentence s = build(b, {{"HE", 0x70}, {"MAY", 0x08}, {"SAID", 0x38}, {"TO", 0xA8}, {"BE", 0x44},
                           {"RICH", 0x20}});
    uint8_t he = s[1], said = s[3], be = s[5];
    A(said)[B3] = c.verb_b3;
    A(said)[B12] = c.verb_b12;
    A(said)[PSUBJ] = he;
    if (c.modal_pos) {
      // The case replaces the POS that MAY was built with. In the "no verb function, no modal" row
      // it becomes 0x04, so SAID still has a word linked to it through INF, but not one that lets
      // the rule apply.
      A(s[2])[POS] = c.modal_pos;
      set_link(s[2], INF, said);
    }
    set_link(said, INF, be);
    // Word 4 is TO, which stands between SAID and BE, so the blocking code lies on the path to the
    // infinitive.
    if (c.block) A(s[4])[BPQ] = 0x6A;
    CW = said;
    LEXNCOVB();
    // The link has two ends and both are checked: BE must name HE as its agent and HE must name BE
    // as its predicate. When the rule does not apply, both bytes must still be zero.
    EXPECT_EQ(A(be)[SEMAGNT], c.links ? he : 0) << c.name;
    EXPECT_EQ(A(he)[SEMPRED], c.links ? be : 0) << c.name;
  }
}

}  // namespace
