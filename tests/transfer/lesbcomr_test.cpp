// LESBCOMR, LESBOTHR and LESBUTRT with their decision routines: BECOME,
// BOTH, and BUT with NOT ONLY ... BUT.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "aa_builder.h"
#include "dictionary/sget.h"
#include "globals.h"
#include "hm_real_sentence.h"
#include "homograph/hm046.h"
#include "transfer/eslextbl.h"

namespace {

std::string main_text(unsigned w) { return A(w).B198 ? A(w).B198 : ""; }
std::string meaning(unsigned w) { return A(w).B194 && A(w).B194->text ? A(w).B194->text : "-"; }

// HE BECAME TIRED AND BORED .
TEST(Lesbcomr, AParticipleTakesTheVerbsPlaceAsAReflexiveVerb) {
  kt::AaBuilder b;
  uint8_t he = b.word("HE", 0x70), became = b.word("BECAME", 0x44), tired = b.word("TIRED", 0x38);
  b.word("AND", 0x68);
  uint8_t bored = b.word("BORED", 0x38);
  b.word(".", 0xCC);
  b.finish();
  AA& v = A(became);
  v[B2] = 0x20;
  v[B3] = B3_PA;
  v[B12] = B12_CVB;
  v[B31] = 0;
  v[B50] = B50_NEG;
  v[PRDNADJ] = tired;
  v[PSUBJ] = he;
  A(tired)[B12] = B12_CPART;
  A(tired)[B48] = bored;
  CW = became;
  LESBCOMR();
  EXPECT_EQ(v[LXMNG], 1);
  EXPECT_EQ(v[B41], 0x20);  // the preterite
  EXPECT_EQ(v[B53], B53_SETTR);
  for (uint8_t w : {tired, bored}) {
    EXPECT_EQ(A(w)[POS], 0x44);
    EXPECT_EQ(A(w)[B2], 0x20);
    EXPECT_EQ(A(w)[B3], B3_PA);
    EXPECT_EQ(A(w)[B12], B12_CVB);
    EXPECT_EQ(A(w)[B50], B50_NEG);
    EXPECT_EQ(A(w)[B46], 0x01);
  }
}

TEST(Lesbcomr, TheOtherReadingsOfBecome) {
  struct Case {
    uint8_t predicate_b11, subject_b11;
    bool state;
    uint8_t value;
    const char* text;
  } cases[] = {
      {0, 0, false, 2, "CONVERTIR EN"},
      {0, B11_HU, false, 2, "HACER"},
      {B11_HU, 0, false, 3, "SENTIR BIEN"},
  };
  for (const Case& c : cases) {
    kt::AaBuilder b;
    uint8_t subject = b.word("IT", 0x70), become = b.word("BECOMES", 0x48), pred = b.word("X", 0x10);
    b.word(".", 0xCC);
    b.finish();
    A(become)[PRDNADJ] = pred;
    A(become)[PSUBJ] = subject;
    A(pred)[LINKGVR] = become;
    A(pred)[B11] = c.predicate_b11;
    A(subject)[B11] = c.subject_b11;
    CW = become;
    kt::TraceFile trace;
    LESBCOMR();
    EXPECT_EQ(A(become)[LXMNG], c.value);
    EXPECT_EQ(meaning(become), c.text);
    bool object = c.value == 3;
    EXPECT_EQ(A(become)[OBJ], object ? pred : 0);
    EXPECT_EQ(A(become)[PRDNADJ], object ? 0 : pred);
    EXPECT_EQ(A(pred)[B28], object ? become : 0);
    EXPECT_EQ(trace.has("LEXBCOMR CANCELS 9697 AND SETS 1828"), object);
  }
}

// WHAT BECAME OF HIM ?
TEST(Lesbcomr, BecomeOfIsPasarCon) {
  kt::AaBuilder b;
  uint8_t became = b.word("BECAME", 0x44), of = b.word("OF", 0x50);
  b.word("HIM", 0x74);
  b.word("?", 0xCC);
  b.finish();
  A(became)[B7] = B7_LINK;
  CW = became;
  LESBCOMR();
  EXPECT_EQ(meaning(became), "PAS");
  EXPECT_EQ(main_text(of), "CON");
  EXPECT_EQ(A(became)[B7], 0);
}

TEST(Lesbothr, BothOfUsThemAndWhich) {
  struct Case {
    const char* object;
    uint8_t pos;
    const char* text;
  } cases[] = {{"US", 0x74, "NOSOTROS DOS"}, {"THEM", 0x74, "LOS DOS"}, {"WHICH", 0x7C, ""}};
  for (const Case& c : cases) {
    kt::AaBuilder b;
    uint8_t both = b.word("BOTH", 0x24), of = b.word("OF", 0x50), object = b.word(c.object, c.pos);
    b.word(".", 0xCC);
    b.finish();
    A(both)[PCOMP] = of;
    A(of)[OBJ] = object;
    A(object)[B32] = 9;
    CW = both;
    kt::TraceFile trace;
    LESBOTHR();
    EXPECT_EQ(A(of)[B53], B53_SETTR);
    EXPECT_EQ(A(object)[B53], B53_SETTR);
    EXPECT_EQ(A(object)[B43], B43_NO_ARTICLE);
    EXPECT_EQ(main_text(both), c.text);
    bool which = c.pos == 0x7C;
    EXPECT_EQ(A(both)[B32], which ? 9 : object);
    EXPECT_EQ(A(both)[POS], which ? 0x7C : 0x24);
    EXPECT_EQ(meaning(both), which ? "QUE" : "-");
    EXPECT_EQ(trace.has("LESBOTHR CHANGES POS TO 7C"), which);
  }
}

// THEY ARE BOTH THE BEST: BOTH moves before its antecedent; a BPQ 0x27
// modifier gets DE on the BE that the decision took.
TEST(Lesbothr, AFloatingBothMovesBeforeItsAntecedent) {
  kt::AaBuilder b;
  uint8_t they = b.word("THEY", 0x70), are = b.word("ARE", 0x40), both = b.word("BOTH", 0x24);
  uint8_t stop = b.word(".", 0xCC);
  b.finish();
  A(both)[LINKGVR] = are;
  A(are)[PSUBJ] = they;
  CW = both;
  LESBOTHR();
  EXPECT_EQ(A(both)[B32], they);
  EXPECT_EQ(kt::output_order(), (std::vector<uint8_t>{both, they, are, stop}));
  EXPECT_EQ(A(they)[B43], B43_NO_ARTICLE);
}

// An antecedent found before: the decision takes no word into WP, so the
// DE of a BPQ 0x27 modifier has no word to go to.
TEST(Lesbothr, DeGoesNowhereWithoutAWordInWp) {
  kt::AaBuilder b;
  uint8_t my = b.word("MY", 0x2C, 0x27), friends = b.word("FRIENDS", 0x10), are = b.word("ARE", 0x40),
          both = b.word("BOTH", 0x24);
  b.word(".", 0xCC);
  b.finish();
  A(both)[LINKGVR] = are;
  A(both)[B32] = friends;
  A(friends)[MODL] = my;
  A(NO_WORD).B198 = nullptr;
  CW = both;
  LESBOTHR();
  EXPECT_EQ(A(NO_WORD).B198, nullptr);
  EXPECT_EQ(main_text(are), "");
  EXPECT_EQ(A(friends)[B43], B43_NO_ARTICLE);
}

// BOTH THE MEN: the determiner BOTH takes the article off its plural noun
// (AMBOS HOMBRES); a noun without THE, a singular one or one joined to
// another by AND (BOTH THE MAN AND THE WOMAN) keeps what it has.
TEST(Lesbothr, TheDeterminerBeforeTheTakesTheArticleOff) {
  struct Case {
    uint8_t number;
    uint8_t b34;
    bool joined;
    uint8_t b43;
  } cases[] = {{B4_PLURAL, B34_MODDEF, false, B43_NO_ARTICLE},
               {B4_PLURAL, 0, false, 0},
               {B4_SINGULAR, B34_MODDEF, false, 0},
               {B4_PLURAL, B34_MODDEF, true, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "B4 " << int(c.number) << " B34 " << int(c.b34) << " joined "
                                    << c.joined);
    kt::AaBuilder b;
    uint8_t both = b.word("BOTH", 0x28), the = b.word("THE", 0x3C, 0x3D), men = b.word("MEN", 0x10);
    uint8_t stop = b.word(".", 0xCC);
    b.finish();
    A(both)[LMOD] = men;
    A(men)[MODL] = both;
    A(men)[B4] = c.number;
    A(men)[B34] = c.b34;
    if (c.joined) A(men)[B48] = stop;
    CW = both;
    LESBOTHR();
    EXPECT_EQ(A(men)[B43], c.b43);
    EXPECT_EQ(A(the)[B43], 0);
    EXPECT_EQ(kt::output_order(), (std::vector<uint8_t>{both, the, men, stop}));
  }
}

// The same with the sample dictionary, whichever reading BOTH lists first:
// routine 48 takes the determiner before THE, and AMBOS stands alone before
// the noun, as in BOTH MEN and BOTH OF THE MEN.
TEST(LesbothrSample, BothTheMen) {
  kt::check_sample_rows("lesbothr-sample", {"BOTH"}, "HMRTN048", hmrtn048_label,
                        {
                            {"Both the men sleep.", 1, "BOTH", 0x28, "Z3 DETERMINER", nullptr,
                             "Ambos hombres duermen."},
                            {"Both the dogs drink water.", 1, "BOTH", 0x28, "Z3 DETERMINER", nullptr,
                             "Ambos perros beben agua."},
                            {"He sees both the men.", 3, "BOTH", 0x28, "", nullptr,
                             "E'l ve a ambos hombres."},
                            {"Both men sleep.", 1, "BOTH", 0x28, "DETERMINER", nullptr,
                             "Ambos hombres duermen."},
                        });
}

// IT IS NOT ONLY CHEAP BUT FAST .
TEST(Lesbutrt, NotOnlyXButYIsSinoWithOnlyBeforeItsVerb) {
  kt::AaBuilder b;
  b.word("IT", 0x70);
  uint8_t is = b.word("IS", 0x40), no = b.word("NOT", 0x30, 0x31), only = b.word("ONLY", 0x30),
          cheap = b.word("CHEAP", 0x20), but = b.word("BUT", 0x68), fast = b.word("FAST", 0x20),
          stop = b.word(".", 0xCC);
  b.finish();
  A(but)[B40] = 0x80;
  A(cheap)[B47] = fast;
  A(fast)[B48] = cheap;
  A(cheap)[MODL] = only;
  A(only)[LMOD] = cheap;
  A(cheap)[LINKGVR] = is;
  A(is)[PRDNADJ] = cheap;
  CW = but;
  LESBUTRT();
  EXPECT_EQ(A(but)[LXMNG], 3);
  EXPECT_EQ(meaning(but), "SINO");
  EXPECT_EQ(meaning(only), "SO'LO");
  EXPECT_EQ(kt::output_order(), (std::vector<uint8_t>{1, no, only, is, cheap, but, fast, stop}));
}

// HE NOT CAME, WROTE BUT CALLED: NOT moves from the predicate to the
// conjunct before BUT, and the earlier conjuncts after NOT take it as their
// modifier; the predicate loses the negation.
TEST(Lesbutrt, NotXButYMovesTheNegationToTheConjuncts) {
  kt::AaBuilder b;
  b.word("HE", 0x70);
  uint8_t no = b.word("NOT", 0x30, 0x31), come = b.word("CAME", 0x10), write = b.word("WROTE", 0x10),
          but = b.word("BUT", 0x68), call = b.word("CALLED", 0x10);
  b.word(".", 0xCC);
  b.finish();
  uint8_t pred = come;
  A(but)[B40] = 0x80;
  A(but)[SPRED] = pred;
  A(come)[B47] = write;
  A(write)[B47] = call;
  A(write)[B48] = come;
  A(call)[B48] = write;
  A(no)[ADVVERB] = pred;
  A(pred)[VERBADV] = no;
  A(pred)[B50] = B50_NEG;
  CW = but;
  kt::TraceFile trace;
  LESBUTRT();
  EXPECT_EQ(A(but)[LXMNG], 4);
  EXPECT_EQ(meaning(but), "SINO");
  EXPECT_EQ(A(no)[ADVVERB], 0);
  EXPECT_EQ(A(pred)[VERBADV], 0);
  EXPECT_EQ(A(no)[LMOD], write);
  EXPECT_EQ(A(write)[MODL], no);
  EXPECT_EQ(A(come)[MODL], no);
  EXPECT_EQ(A(call)[MODL], 0);
  EXPECT_EQ(A(pred)[B50], 0);
  EXPECT_TRUE(trace.has("Word: 02 LEXBUTRT UNDOES 2333 , SETS 1626\n")) << trace.text();
  EXPECT_TRUE(trace.has("Word: 03 LEXBUTRT SETS OFF B50 X20\n"));
  EXPECT_TRUE(trace.has("Word: 03 LEXBUTRT SETS B26\n"));
}

TEST(Lesbutrt, ButAfterAllIsMenosAndBetweenClausesPeroOrSinoQue) {
  kt::AaBuilder b;
  uint8_t all = b.word("ALL", 0x24);
  b.word("CAME", 0x44);
  uint8_t but = b.word("BUT", 0x68);
  b.word("HIM", 0x74);
  b.word(".", 0xCC);
  b.finish();
  A(but)[B40] = 0x80;
  CW = but;
  LESBUTRT();
  EXPECT_EQ(meaning(but), "MENOS");
  (void)all;

  struct Case {
    const char* second_subject;
    const char* text;
  } cases[] = {{"HE", "SINO QUE"}, {"SHE", "PERO"}};
  for (const Case& c : cases) {
    kt::AaBuilder s;
    uint8_t he = s.word("HE", 0x70), did = s.word("DID", 0x44), comma = s.word(",", 0x60),
            conj = s.word("BUT", 0x68), he2 = s.word(c.second_subject, 0x70), w = s.word("WORKED", 0x44);
    s.word(".", 0xCC);
    s.finish();
    A(conj)[B40] = 0x40;
    A(comma)[SPRED] = did;
    A(did)[B50] = B50_NEG;
    A(conj)[PSUBJ] = he2;
    A(conj)[B99] = w;
    A(did)[PSUBJ] = he;
    A(he)[PSUBJ] = he;
    A(he)[B51] = 0;
    A(comma)[B51] = B51_SSU;
    A(comma)[PSUBJ] = he;
    CW = conj;
    LESBUTRT();
    EXPECT_EQ(A(conj)[LXMNG], 20);
    EXPECT_EQ(meaning(conj), c.text) << c.second_subject;
  }
}

}  // namespace
