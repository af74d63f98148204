// Pass 2b's six sharing routines on hand-made sentences: the choice of a
// better left conjunct (AD chains, SUCH ... LIKE lists, BETWEEN) and the
// moves of AD links, left modifiers and determiners.
#include <gtest/gtest.h>

#include <string>

#include "aa_builder.h"
#include "dictionary/sget.h"
#include "english/epass2_int.h"
#include "globals.h"
#include "sem_codes.h"
#include "step_path.h"

namespace {

uint8_t word(kt::AaBuilder& b, const char* text, uint8_t pos, uint8_t bpq = 0, uint8_t use = 0) {
  uint8_t w = b.word(text, pos, bpq);
  A(w)[B12] = use;
  return w;
}
uint8_t noun(kt::AaBuilder& b, const char* text, uint8_t b4 = B4_SINGULAR, uint8_t bpq = 0x10) {
  uint8_t w = word(b, text, 0x10, bpq, B12_CN);
  A(w)[B4] = b4;
  return w;
}
void set_pointers(uint8_t cw, uint8_t wa, uint8_t wb, uint8_t wp = 0, uint8_t wc = 0) {
  pass2::reset_state();
  CW = cw;
  WA = wa;
  WB = wb;
  WP = wp;
  WC = wc;
}
void expect_pointers(uint8_t cw, uint8_t wa, uint8_t wb, uint8_t wp, uint8_t wc, const char* what) {
  EXPECT_EQ(CW, cw) << what;
  EXPECT_EQ(WA, wa) << what;
  EXPECT_EQ(WB, wb) << what;
  EXPECT_EQ(WP, wp) << what;
  EXPECT_EQ(WC, wc) << what;
}

// [BREAD ,] THE CAT AND [own] DOG [AND HORSE] . with THE (of either number)
// the left modifier of CAT; own, when given, DOG's.
struct TheCatAndDog {
  uint8_t the, cat, conj, own = 0, dog, horse = 0;
  explicit TheCatAndDog(kt::AaBuilder& b, bool list_before = false, const char* own_text = nullptr,
                        uint8_t own_pos = 0, bool and_horse = false) {
    if (list_before) {
      noun(b, "BREAD");
      word(b, ",", 0x60, 0x60);
    }
    the = word(b, "THE", 0x3C, 0x3C);
    cat = noun(b, "CAT");
    conj = word(b, "AND", 0x64, 0x64);
    if (own_text) own = word(b, own_text, own_pos, own_pos);
    dog = noun(b, "DOG");
    if (and_horse) {
      word(b, "AND", 0x64, 0x64);
      horse = noun(b, "HORSE");
      A(dog)[B47] = horse;
      A(horse)[B48] = dog;
    }
    word(b, ".", 0xCC, 0xCC);
    b.finish();
    A(the)[B4] = B4_NUMBER;
    set_link(the, LMOD, cat);
    if (own) set_link(own, LMOD, dog);
  }
};

// ---- pass2b_between_test ------------------------------------------------------

// BETWEEN THE <x> SIDES OF THE BOX AND ...: the left conjunct BOX is replaced
// by BETWEEN's object, unless the word after BETWEEN's articles is TWO or 2.
TEST(Pass2bBetween, LeftConjunctBecomesTheObjectOfBetweenUnlessTwo) {
  struct Row {
    const char* after_article;
    bool moved;
  } rows[] = {{"GREEN", true}, {"TWO", false}, {"2", false}};
  for (const Row& r : rows) {
    kt::AaBuilder b;
    uint8_t between = word(b, "BETWEEN", 0x50, 0x50);
    word(b, "THE", 0x3C, 0x3C);
    word(b, r.after_article, r.after_article[0] == 'G' ? 0x20 : 0xA0);
    uint8_t sides = noun(b, "SIDES", B4_PLURAL);
    uint8_t of = word(b, "OF", 0x50, 0x50);
    word(b, "THE", 0x3C, 0x3C);
    uint8_t box = noun(b, "BOX");
    uint8_t conj = word(b, "AND", 0x64, 0x64);
    uint8_t lid = noun(b, "LID");
    word(b, ".", 0xCC, 0xCC);
    b.finish();
    set_link(between, OBJ, sides);
    set_link(of, OBJ, box);
    set_pointers(conj, lid, box);
    pass2b_between_test();
    EXPECT_EQ(pass2::BETWSW, r.moved ? 1 : 0) << r.after_article;
    EXPECT_EQ(WB, r.moved ? sides : box) << r.after_article;
  }
}

TEST(Pass2bBetween, NoBetweenUpTheChainChangesNothing) {
  kt::AaBuilder b;
  uint8_t in = word(b, "IN", 0x50, 0x50);
  uint8_t box = noun(b, "BOX");
  uint8_t conj = word(b, "AND", 0x64, 0x64);
  uint8_t lid = noun(b, "LID");
  word(b, ".", 0xCC, 0xCC);
  b.finish();
  set_link(in, OBJ, box);
  set_pointers(conj, lid, box);
  pass2b_between_test();
  EXPECT_EQ(pass2::BETWSW, 0);
  EXPECT_EQ(WB, box);
}

// ---- pass2b_nominalize --------------------------------------------------------------

// FOR THE OLD SHOE CLEANING AND POLISHING: CLEANING becomes the head noun
// and takes over SHOE's governor and left modifiers.
TEST(Pass2bNominalize, IngConjunctBecomesANounAndTakesTheNounsLinks) {
  kt::AaBuilder b;
  uint8_t for_ = word(b, "FOR", 0x50, 0x50);
  uint8_t the = word(b, "THE", 0x3C, 0x3C);
  uint8_t old = word(b, "OLD", 0x20, 0x20, B12_CADJ);
  uint8_t shoe = noun(b, "SHOE");
  uint8_t cleaning = word(b, "CLEANING", 0x4C, 0x4C, B12_CPART);
  uint8_t conj = word(b, "AND", 0x64, 0x64);
  uint8_t polishing = word(b, "POLISHING", 0x4C, 0x4C, B12_CPART);
  word(b, ".", 0xCC, 0xCC);
  b.finish();
  set_link(for_, OBJ, shoe);
  set_link(the, LMOD, shoe);
  set_link(old, LMOD, shoe);
  A(shoe)[MODL] = the;
  set_link(cleaning, RMOD, shoe);
  A(cleaning)[B4] = 0x20;
  set_pointers(conj, polishing, cleaning);
  pass2b_nominalize();
  EXPECT_EQ(A(cleaning)[B12], B12_CN);
  EXPECT_EQ(A(cleaning)[B4], 0x21);
  EXPECT_EQ(A(cleaning)[B11], 0x0A);
  EXPECT_EQ(A(polishing)[B12], B12_CN);  // an -ING right conjunct follows
  EXPECT_EQ(A(cleaning)[RMOD], 0);
  EXPECT_EQ(A(shoe)[MODR], 0);
  EXPECT_EQ(A(cleaning)[AD], shoe);
  EXPECT_EQ(A(shoe)[GGV], cleaning);
  EXPECT_EQ(A(for_)[OBJ], cleaning);
  EXPECT_EQ(A(cleaning)[B28], for_);
  EXPECT_EQ(A(shoe)[B28], 0);
  EXPECT_EQ(A(the)[LMOD], cleaning);
  EXPECT_EQ(A(cleaning)[MODL], the);
  EXPECT_EQ(A(shoe)[MODL], 0);
  EXPECT_EQ(A(old)[LMOD], cleaning);
}

TEST(Pass2bNominalize, VerbLeftConjunctIsLeftAlone) {
  kt::AaBuilder b;
  uint8_t cleaning = word(b, "CLEANING", 0x4C, 0x4C, B12_CVB);
  uint8_t conj = word(b, "AND", 0x64, 0x64);
  uint8_t polishing = word(b, "POLISHING", 0x4C, 0x4C, B12_CVB);
  word(b, ".", 0xCC, 0xCC);
  b.finish();
  set_pointers(conj, polishing, cleaning);
  pass2b_nominalize();
  EXPECT_EQ(A(cleaning)[B12], B12_CVB);
  EXPECT_EQ(A(cleaning)[B11], 0);
}

// ---- pass2b_move_ad -----------------------------------------------------------------

// THE BOXES OF APPLE(S) AND PEARS: the left conjunct climbs to BOXES when
// the nearest noun does not agree in number.
TEST(Pass2bMoveAd, LeftConjunctClimbsTheObjectChainForAgreement) {
  for (bool apples_plural : {false, true}) {
    kt::AaBuilder b;
    word(b, "THE", 0x3C, 0x3C);
    uint8_t boxes = noun(b, "BOXES", B4_PLURAL);
    uint8_t of = word(b, "OF", 0x50, 0x50);
    uint8_t apple = noun(b, apples_plural ? "APPLES" : "APPLE", apples_plural ? B4_PLURAL : B4_SINGULAR);
    uint8_t conj = word(b, "AND", 0x64, 0x64);
    uint8_t pears = noun(b, "PEARS", B4_PLURAL);
    word(b, ".", 0xCC, 0xCC);
    b.finish();
    set_link(of, OBJ, apple);
    set_pointers(conj, pears, apple);
    pass2b_move_ad();
    EXPECT_EQ(WB, apples_plural ? apple : boxes) << apples_plural;
    EXPECT_EQ(pass2::OBJCHSW, 1);
    EXPECT_EQ(WBSAVE, apple);
  }
}

// PARIS AND LONDON OFFICES: the AD of OFFICES moves from LONDON to PARIS.
TEST(Pass2bMoveAd, PlaceNameTakesTheAdLinkOfTheRightPlaceName) {
  kt::AaBuilder b;
  uint8_t paris = noun(b, "PARIS");
  uint8_t conj = word(b, "AND", 0x64, 0x64);
  uint8_t london = noun(b, "LONDON");
  uint8_t offices = noun(b, "OFFICES", B4_PLURAL);
  word(b, ".", 0xCC, 0xCC);
  b.finish();
  Set_cat(paris, cat::GEOLOC);
  Set_cat(london, cat::GEOLOC);
  set_link(offices, AD, london);
  set_pointers(conj, london, paris);
  pass2b_move_ad();
  EXPECT_EQ(A(offices)[AD], paris);
  EXPECT_EQ(A(paris)[GGV], offices);
  EXPECT_EQ(A(london)[GGV], 0);
  EXPECT_EQ(WA, london);
  EXPECT_EQ(WB, paris);
}

// ---- pass2b_such_like_test ------------------------------------------------------

// X , Y AND Z with X and Z of BPQ 0x11 and Y of 0x10: the left conjunct
// becomes X; with X of BPQ 0x10 it stays Y. WP is given back.
TEST(Pass2bSuchLike, NameListAfterACommaTakesTheNameBeforeIt) {
  for (uint8_t x_bpq : {uint8_t{0x11}, uint8_t{0x10}}) {
    kt::AaBuilder b;
    uint8_t x = noun(b, "SMITH", B4_SINGULAR, x_bpq);
    uint8_t comma = word(b, ",", 0x60, 0x60);
    uint8_t y = noun(b, "BAKER", B4_SINGULAR, 0x10);
    uint8_t conj = word(b, "AND", 0x64, 0x64);
    uint8_t z = noun(b, "JONES", B4_SINGULAR, 0x11);
    word(b, ".", 0xCC, 0xCC);
    b.finish();
    A(comma)[B40] = B40_PASS2_PENDING;
    set_pointers(conj, z, y, 7);
    pass2b_such_like_test();
    EXPECT_EQ(WB, x_bpq == 0x11 ? x : y) << int(x_bpq);
    EXPECT_EQ(WP, 7) << int(x_bpq);
  }
}

// BOOKS ON ART AND MUSIC AND FILMS [IS]: the second AND's left conjunct
// moves to BOOKS, the noun before the earlier list's preposition. The look
// to the right of the coordinator ends at a verb or a comma; when it runs
// to the end of the sentence the routine leaves WB alone.
TEST(Pass2bSuchLike, ListUnderAPrepositionTakesTheNounBeforeIt) {
  for (bool verb_after : {true, false}) {
    kt::AaBuilder b;
    uint8_t books = noun(b, "BOOKS", B4_PLURAL);
    uint8_t on = word(b, "ON", 0x50, 0x50);
    uint8_t art = noun(b, "ART");
    uint8_t and1 = word(b, "AND", 0x64, 0x64);
    uint8_t music = noun(b, "MUSIC");
    uint8_t and2 = word(b, "AND", 0x64, 0x64);
    uint8_t films = noun(b, "FILMS", B4_PLURAL);
    if (verb_after) word(b, "SELL", 0x04, 0x04, B12_CVB);
    word(b, ".", 0xCC, 0xCC);
    b.finish();
    set_link(on, OBJ, art);
    A(and1)[B40] = B40_PASS2_PENDING;
    set_pointers(and2, films, music);
    pass2b_such_like_test();
    EXPECT_EQ(WB, verb_after ? books : music) << verb_after;
  }
}

TEST(Pass2bSuchLike, SuchOrLikeBeforeTheEarlierListKeepsTheNearestNoun) {
  kt::AaBuilder b;
  noun(b, "FRUIT");
  uint8_t like = word(b, "LIKE", 0x50, 0x50);
  uint8_t art = noun(b, "APPLES", B4_PLURAL);
  uint8_t and1 = word(b, "AND", 0x64, 0x64);
  uint8_t music = noun(b, "PEARS", B4_PLURAL);
  uint8_t and2 = word(b, "AND", 0x64, 0x64);
  uint8_t films = noun(b, "PLUMS", B4_PLURAL);
  word(b, "GROW", 0x04, 0x04, B12_CVB);
  word(b, ".", 0xCC, 0xCC);
  b.finish();
  set_link(like, OBJ, art);
  A(and1)[B40] = B40_PASS2_PENDING;
  set_pointers(and2, films, music);
  pass2b_such_like_test();
  EXPECT_EQ(WB, music);
}

// ---- pass2b_share_lmod --------------------------------------------------------------

TEST(Pass2bShareLmod, ArticleMovesToTheReceivingConjunctWhenItAgrees) {
  struct Row {
    uint8_t article_b4;
    bool moved;
  } rows[] = {{B4_NUMBER, true}, {B4_PLURAL, false}};
  for (const Row& r : rows) {
    kt::AaBuilder b;
    TheCatAndDog s(b);
    A(s.the)[B4] = r.article_b4;
    A(s.cat)[B34] = B34_MODDEF;
    set_pointers(s.conj, s.dog, s.cat, s.dog, 5);
    pass2b_share_lmod();
    expect_pointers(s.conj, s.dog, s.cat, s.dog, 5, "share_lmod");
    EXPECT_EQ(A(s.the)[LMOD], r.moved ? s.dog : s.cat);
    EXPECT_EQ(A(s.dog)[MODL], r.moved ? s.the : 0);
    EXPECT_EQ(A(s.cat)[MODL], r.moved ? 0 : s.the);
    EXPECT_EQ(A(s.dog)[B34], r.moved ? B34_MODDEF : 0);
    EXPECT_EQ(A(s.cat)[B34], r.moved ? 0 : B34_MODDEF);
  }
}

// ---- pass2b_det_share ---------------------------------------------------------------

// THE CAT AND <x> DOG: the article is shared unless DOG has its own
// article, determiner or number.
TEST(Pass2bDetShare, ArticleBeforeTheFirstNounIsShared) {
  struct Row {
    const char* own;  // DOG's own modifier, or null
    uint8_t own_pos;
    bool shared;
  } rows[] = {
      {nullptr, 0, true},
      {"A", 0x3C, false},
      {"THIS", 0x28, false},
      {"2", 0xA0, false},
  };
  for (const Row& r : rows) {
    kt::AaBuilder b;
    TheCatAndDog s(b, false, r.own, r.own_pos);
    set_pointers(s.conj, s.dog, s.cat, 9, 8);
    kt::StepPath::start("pass2b_det_share", pass2::pass2b_det_label_name);
    pass2b_det_share();
    kt::StepPath::stop();
    const char* what = r.own ? r.own : "none";
    expect_pointers(s.conj, s.dog, s.cat, 9, 8, what);
    EXPECT_EQ(A(s.cat)[MODL], s.the) << what;  // the first noun keeps its article
    EXPECT_EQ(A(s.the)[LMOD], r.shared ? s.dog : s.cat) << what;
    EXPECT_EQ(A(s.dog)[MODL], r.shared ? s.the : s.own) << what;
    if (r.shared) {
      EXPECT_TRUE(kt::StepPath::passes("D0 D1 D2 D4 D5 D6 D7 D7b D7c MOVE NEXT EXIT")) << kt::StepPath::text();
    }
  }
}

// EVERY 2 DAYS AND 3 WEEKS: only EVERY is shared; the number stays with
// DAYS. THE OLD CAT AND DOG: the adjective goes along with the article.
TEST(Pass2bDetShare, EveryWithANumberSharesOnlyDeterminers) {
  {
    kt::AaBuilder b;
    uint8_t every = word(b, "EVERY", 0x28, 0x28);
    uint8_t two = word(b, "2", 0xA0, 0xA0);
    uint8_t days = noun(b, "DAYS", B4_PLURAL);
    uint8_t conj = word(b, "AND", 0x64, 0x64);
    uint8_t three = word(b, "3", 0xA0, 0xA0);
    uint8_t weeks = noun(b, "WEEKS", B4_PLURAL);
    word(b, ".", 0xCC, 0xCC);
    b.finish();
    A(every)[B4] = B4_NUMBER;
    set_link(two, LMOD, days);
    set_link(every, LMOD, days);
    set_link(three, LMOD, weeks);
    set_pointers(conj, weeks, days);
    pass2b_det_share();
    EXPECT_EQ(A(every)[LMOD], weeks);
    EXPECT_EQ(A(weeks)[MODL], every);
    EXPECT_EQ(A(two)[LMOD], days);
    EXPECT_EQ(A(three)[LMOD], weeks);
    EXPECT_EQ(pass2::DETONLYSW, 1);
  }
  {
    kt::AaBuilder b;
    uint8_t the = word(b, "THE", 0x3C, 0x3C);
    uint8_t old = word(b, "OLD", 0x20, 0x20, B12_CADJ);
    uint8_t cat = noun(b, "CAT");
    uint8_t conj = word(b, "AND", 0x64, 0x64);
    uint8_t dog = noun(b, "DOG");
    word(b, ".", 0xCC, 0xCC);
    b.finish();
    A(the)[B4] = B4_NUMBER;
    set_link(old, LMOD, cat);
    set_link(the, LMOD, cat);
    set_pointers(conj, dog, cat);
    pass2b_det_share();
    EXPECT_EQ(A(old)[LMOD], dog);
    EXPECT_EQ(A(the)[LMOD], dog);
    EXPECT_EQ(pass2::DETONLYSW, 0);
  }
}

// THE CAT AND DOG AND HORSE: the article goes along the whole chain.
TEST(Pass2bDetShare, ArticleGoesAlongTheChainOfConjuncts) {
  kt::AaBuilder b;
  TheCatAndDog s(b, false, nullptr, 0, true);
  set_pointers(s.conj, s.dog, s.cat);
  pass2b_det_share();
  EXPECT_EQ(A(s.dog)[MODL], s.the);
  EXPECT_EQ(A(s.horse)[MODL], s.the);
  EXPECT_EQ(A(s.the)[LMOD], s.horse);
}

// A comma list before the modifier: the move waits for epass2 (DEFERSW with
// the coordinator in CWSAVE), and a later call with DEFERSW on makes it.
TEST(Pass2bDetShare, MoveAfterAListWaitsUntilItIsAskedAgain) {
  kt::AaBuilder b;
  TheCatAndDog s(b, true);
  set_pointers(s.conj, s.dog, s.cat);
  pass2b_det_share();
  EXPECT_EQ(pass2::DEFERSW, 1);
  EXPECT_EQ(CWSAVE, s.conj);
  EXPECT_EQ(A(s.dog)[MODL], 0);
  WC = s.the;  // as epass2 asks for the deferred move
  pass2b_det_share();
  EXPECT_EQ(pass2::DEFERSW, 0);
  EXPECT_EQ(A(s.dog)[MODL], s.the);
  EXPECT_EQ(WC, s.the);
}

TEST(Pass2bShareState, SwitchesAreClearedWithTheSentenceState) {
  for (uint8_t* sw : {&pass2::BETWSW, &pass2::SUCHSW, &pass2::SUCHWD, &pass2::OBJCHSW, &pass2::DETONLYSW,
                      &pass2::LISTDSW, &pass2::WBALT, &pass2::SAMEPREPSW, &pass2::SAMEPREPWD, &pass2::INFCANDSW,
                      &pass2::INFCANDWD})
    *sw = 1;
  sentence_state_reset();
  for (uint8_t sw : {pass2::BETWSW, pass2::SUCHSW, pass2::SUCHWD, pass2::OBJCHSW, pass2::DETONLYSW,
                     pass2::LISTDSW, pass2::WBALT, pass2::SAMEPREPSW, pass2::SAMEPREPWD, pass2::INFCANDSW,
                     pass2::INFCANDWD})
    EXPECT_EQ(sw, 0);
}

}  // namespace
