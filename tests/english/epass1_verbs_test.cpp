// Pass 1's verb forms and pass 1a's verb routines: auxiliaries and modals
// folding their participles and infinitives, the use of participles and
// -ING forms, and the complements of verbs, on hand-made sentences and
// through the exports.
#include <gtest/gtest.h>

#include <string>

#include "aa_builder.h"
#include "child_process.h"
#include "dict_builder.h"
#include "dictionary/sget.h"
#include "english/epass1.h"
#include "globals.h"
#include "kelmora.h"
#include "sem_codes.h"
#include "test_paths.h"

namespace {

using pass1::Label;
using pass1::Slot;

// Returns the new word's number, which the tests use both as an index into A() and as the value
// expected in link bytes. B4 is written separately because b.word() is given just the text, POS
// and BPQ.
uint8_t noun(kt::AaBuilder& b, const char* text, uint8_t b4 = B4_SINGULAR, uint8_t bpq = 0x10) {
  uint8_t w = b.word(text, 0x10, bpq);
  A(w)[B4] = b4;
  return w;
}

// ---- auxiliaries ---------------------------------------------------------------

// IT HAS BEEN DONE: the words as the dictionary gives them.
struct HasBeenDone {
  // Word numbers in sentence order: it = 1, has = 2, been = 3, done = 4. The trace text and the
  // dump lines checked below rely on DONE being word 4.
  uint8_t it, has, been, done;
  explicit HasBeenDone(kt::AaBuilder& b) {
    it = b.word("IT", 0x24, 0x24);
    has = b.word("HAS", 0x54, 0x54);
    been = b.word("BEEN", 0x88, 0x88);
    done = b.word("DONE", 0x38, 0x38);
    b.word(".", 0xCC, 0xCC);
    b.finish();
    // Person, tense and number are set here on HAS alone, so that finding 0x20, B3_PR and
    // B4_SINGULAR on DONE after the pass shows they were carried along the chain HAS, BEEN, DONE.
    A(has)[B2] = 0x20;
    A(has)[B3] = B3_PR;
    A(has)[B4] = B4_SINGULAR;
  }
};

TEST(Pass1Auxiliaries, ItHasBeenDone) {
  kt::AaBuilder b;
  HasBeenDone s(b);
  kt::TraceFile trace;
  epass1();
  EXPECT_EQ(A(s.done)[POS], 0x04);
  // Each auxiliary adds its share to B3: BEEN before a participle gives B3_PSV, HAS gives
  // B3_PRFCT, and B3_PR is the tense HAS started with. Equality is tested, not a mask, so a stray
  // form bit would fail too.
  EXPECT_EQ(A(s.done)[B3], B3_PSV | B3_PRFCT | B3_PR);
  EXPECT_EQ(A(s.done)[B2], 0x20);
  EXPECT_EQ(A(s.done)[B4], B4_SINGULAR);
  EXPECT_EQ(A(s.done)[B12], B12_CVB);
  // The two auxiliaries are marked as folded while DONE is not, which leaves one unfolded verb to
  // stand for the whole group.
  EXPECT_EQ(A(s.has)[B50] & B50_FOLDED, B50_FOLDED);
  EXPECT_EQ(A(s.been)[B50] & B50_FOLDED, B50_FOLDED);
  EXPECT_EQ(A(s.done)[B50] & B50_FOLDED, 0);
  EXPECT_EQ(A(s.it)[B12], 0x82);
  EXPECT_EQ(A(s.it)[B4], 3);
  // This trace line is the one pass1a_verb_compl() writes, as the PROVIDE test below shows, so it
  // proves that the complements were looked for with DONE, word 4, as the current word.
  EXPECT_TRUE(trace.has("CW: 04 NSW:")) << trace.text();
}


// The progressive, the perfect and the BE infinitive with their main verb.
TEST(Pass1Auxiliaries, TheAuxiliaryFoldsItsMainVerb) {
  struct Row {
    const char *aux, *main;
    // The POS pair picks the form: 0x40 with 0x4C is progressive, 0x54 with 0x38 perfect, and 0x44
    // with 0x38 passive. In the last row the main verb becomes 0x48, an infinitive, because BE is
    // itself one.
    uint8_t aux_pos, main_pos;
    // expected
    uint8_t main_after, main_b3;
  } rows[] = {
      {"IS", "RUNNING", 0x40, 0x4C, 0x04, B3_PROG | B3_PR},
      {"HAD", "GONE", 0x54, 0x38, 0x04, B3_PRFCT | B3_PA},
      {"BE", "DONE", 0x44, 0x38, 0x48, B3_PSV},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.aux);
    kt::AaBuilder b;
    b.word("HE", 0x78, 0x78);
    uint8_t aux = b.word(r.aux, r.aux_pos, r.aux_pos);
    uint8_t main = b.word(r.main, r.main_pos, r.main_pos);
    b.word(".", 0xCC, 0xCC);
    b.finish();
    // The tense of the auxiliary must agree with the expected main_b3: past for HAD, none for the
    // infinitive BE, present for IS. HAD GONE therefore ends as B3_PRFCT | B3_PA.
    A(aux)[B3] = r.aux_pos == 0x54 ? B3_PA : r.aux_pos == 0x44 ? 0 : B3_PR;
    A(aux)[B2] = 0x24;
    epass1();
    EXPECT_EQ(A(main)[POS], r.main_after);
    EXPECT_EQ(A(main)[B3], r.main_b3);
    EXPECT_EQ(A(aux)[B50] & B50_FOLDED, B50_FOLDED);
    EXPECT_EQ(A(main)[B12] & B12_CPART, 0);
    // Agreement and the B12_CVB class are checked just for a finite result. BE DONE stays an
    // infinitive, so its row makes no claim about B2.
    if (r.main_after == 0x04) {
      EXPECT_EQ(A(main)[B2], 0x24);
      EXPECT_EQ(A(main)[B12] & B12_CVB, B12_CVB);
    }
  }
}

// The POS and class bytes are those HasBeenDone gives its words, and HAS again has 0x20 for person
// and 0x01 for number, so this run feeds pass 1 the same sentence from a real dictionary.
constexpr char HAS_BEEN_DONE[] = R"(
entry "."
  B pos=0xCC class=0xCC
  F sel=0x01 gloss=0 num=1 text="."
entry "BEEN"
  B pos=0x88 class=0x88
  F sel=0x01 gloss=0 num=1 code=0x10000001 text="SIDO"
entry "DONE"
  B pos=0x38 class=0x38
  F sel=0x01 gloss=0 num=1 code=0x10000002 text="HECHO"
entry "HAS"
  B pos=0x54 class=0x54 pn=0x20 form=0x80 gn=0x01
  F sel=0x01 gloss=0 num=1 code=0x10000003 text="HA"
entry "IT"
  B pos=0x24 class=0x24
  F sel=0x01 gloss=0 num=1 code=0x80000004 text="LO"
)";

TEST(Pass1Auxiliaries, ItHasBeenDoneThroughTheExports) {
  kt::DictBuilder dict("pass1-has-been-done");
  ASSERT_TRUE(dict.build("es_st", HAS_BEEN_DONE, "--compress") && dict.build("es_ls", "") &&
              dict.build("es_idr", ""))
      << dict.output();
  std::string dir = kt::make_temp_dir("pass1-has-been-done");
  kt::write_file(dir + "/doc.txt", "It has been done.\n");
  // Checks made inside the lambda are gathered in k and handed back as text. An empty report means
  // that each of them held, which is why the test ends by comparing it with "".
  std::string report = kt::in_child([&] {
    kt::Checks k;
    kt::LoadedLibrary lib{kt::library_path()};
    KT_EXPORT(lib, SetDictionaryPath)(dict.dir().c_str());
    KT_EXPORT(lib, SetDebugOptions)(0x200);
    KT_EXPORT(lib, SetDebugFile)((dir + "/debug.txt").c_str());
    // The checks on doc.ae1 further down read the hex dump for pass 1, so this has to be set
    // before TranslateFile runs.
    KT_EXPORT(lib, SetHexPass)("1");
    k.equal(KT_EXPORT(lib, TranslateFile)((dir + "/doc.txt").c_str(), ""), 1, "result");
    KT_EXPORT(lib, SetDebugFile)("");
    std::string debug = kt::read_file(dir + "/debug.txt");
    k.expect(debug.find("CW: 04 NSW:") != std::string::npos, "the complements of DONE");
    // After pass 1 DONE is the finite verb (POS 4, its BPQ kept).
    std::string s = kt::read_file(dir + "/doc.ae1");
    k.expect(s.find("\n04 0438") != std::string::npos, "DONE is finite\n" + s);
    // HAS is folded into it (B50 bit 0x01).
    size_t has = s.find("\n02 5454"), been = s.find("\n03 8888");
    // Cutting the text from HAS up to BEEN keeps a B50 value of another word from satisfying the
    // check. If either record is absent or they are out of order, the block is empty and the check
    // fails instead of substr() throwing.
    std::string has_block = has < been && been != std::string::npos ? s.substr(has, been - has) : "";
    // The dump row starts at byte 48, so the third value in it is B50.
    k.expect(has_block.find("048-. . 01") != std::string::npos, "HAS is folded\n" + has_block);
    return k.failures;
  });
  EXPECT_EQ(report, "");
}

// IS TIRED AND HAPPY: a participle coordinated with an adjective is no
// passive; BE is the main verb and takes it as its predicate.
TEST(Pass1Auxiliaries, ParticipleCoordinatedWithAnAdjectiveIsNotFolded) {
  for (bool coordinated : {true, false}) {
    kt::AaBuilder b;
    uint8_t is = b.word("IS", 0x40, 0x40);
    uint8_t tired = b.word("TIRED", 0x38, 0x38);
    uint8_t last = tired;
    if (coordinated) {
      b.word("AND", 0x64, 0x64);
      last = b.word("HAPPY", 0x20, 0x20);
      A(last)[B12] = B12_CPART;
    }
    b.word(".", 0xCC, 0xCC);
    b.finish();
    // run_pass1() is entered directly at the BE label, so the walk has not met TIRED and the
    // pending participle has to be put in its slot by hand: sw says the slot is filled, wd names
    // the word.
    pass1::PAP = Slot{1, tired};
    CW = is;
    run_pass1(Label::BE);
    SCOPED_TRACE(coordinated ? "coordinated" : "alone");
    // The two outcomes exclude each other. Alone, IS is folded and TIRED becomes the finite
    // passive verb, POS 0x04. With AND HAPPY, IS stays unfolded, TIRED keeps POS 0x38 and is
    // linked through PRDNADJ.
    EXPECT_EQ(A(is)[B50] & B50_FOLDED, coordinated ? 0 : B50_FOLDED);
    EXPECT_EQ(A(tired)[B3] & B3_PSV, coordinated ? 0 : B3_PSV);
    EXPECT_EQ(A(tired)[POS], coordinated ? 0x38 : 0x04);
    EXPECT_EQ(A(is)[PRDNADJ], coordinated ? tired : 0);
  }
}

// ---- modals ------------------------------------------------------------------------

TEST(Pass1Modals, TheModalFoldsItsInfinitive) {
  struct Row {
    const char* name;
    const char* modal;
    // The modal's BPQ selects the tense given to the infinitive: 0x09 gives B3_FUT, 0x0A gives
    // B3_PA, and 0x0B gives B3_PR with bit 0x02 added unless NOT stands between the two words.
    uint8_t modal_bpq, inf_bpq, clause;
    bool with_inf, with_not, question;
    // expected
    uint8_t inf_pos, inf_b3;
    // The two flags are not opposites. SHOULD with clause byte 0x10 has both false: GO becomes the
    // finite verb, yet SHOULD is not marked as folded.
    bool modal_folded, inf_link;
  } rows[] = {
      {"WILL GO", "WILL", 0x0B, 0x48, 0, true, false, false, 0x04, B3_PR | 0x02, true, false},
      {"WILL NOT GO", "WILL", 0x0B, 0x48, 0, true, true, false, 0x04, B3_PR, true, false},
      {"an infinitive that is itself a modal", "WILL", 0x0B, 0x08, 0, true, false, false, 0x08,
       B3_PR | 0x02, true, false},
      {"future", "WILL", 0x09, 0x48, 0, true, false, false, 0x04, B3_FUT, true, false},
      {"conditional", "WOULD", 0x0A, 0x48, 0, true, false, false, 0x04, B3_PA, true, false},
      {"SHALL in a question", "SHALL", 0x0B, 0x48, 0, true, false, true, 0x48, 0, false, true},
      {"SHOULD in an inverted clause", "SHOULD", 0x08, 0x48, 0x10, true, false, false, 0x04,
       B3_PR, false, false},
      {"SHOULD elsewhere", "SHOULD", 0x08, 0x48, 0, true, false, false, 0x48, 0, false, true},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    kt::AaBuilder b;
    uint8_t modal = b.word(r.modal, 0x08, r.modal_bpq);
    if (r.with_not) b.word("NOT", 0x30, 0x30);
    uint8_t go = b.word("GO", 0x48, r.inf_bpq);
    uint8_t stop = b.word(".", 0xCC, 0xCC);
    b.finish();
    // A question is recognised by the BPQ of the final stop, not by its text. That is what
    // separates the SHALL row from the plain ones.
    if (r.question) A(stop)[BPQ] = BPQ_QUESTION;
    // These bytes go on the modal so that the branch for a finite infinitive can check that
    // person, number and the B12_CVB class have moved to GO.
    A(modal)[B2] = 0x24;
    A(modal)[B3] = B3_PR;
    A(modal)[B4] = B4_PLURAL;
    A(modal)[B12] = B12_CVB;
    A(modal)[B140] = r.clause;
    pass1::INF = Slot{1, go};
    CW = modal;
    run_pass1(Label::MODAL);
    EXPECT_EQ(A(go)[POS], r.inf_pos);
    EXPECT_EQ(A(modal)[B50] & B50_FOLDED, r.modal_folded ? B50_FOLDED : 0);
    // The infinitive is recorded as the pending verb in both outcomes, whether it became finite or
    // was just linked to the modal.
    EXPECT_EQ(pass1::VRB.sw, 1);
    EXPECT_EQ(pass1::VRB.wd, go);
    // With a link, the modal remains the clause's verb and GO hangs from it: B21 points forward to
    // GO and B31 points back. Both directions are checked because later steps may follow either
    // one.
    if (r.inf_link) {
      EXPECT_EQ(A(modal)[B21], go);
      EXPECT_EQ(A(go)[B31], modal);
      EXPECT_EQ(A(go)[B12] & B12_CVB, 0);
      EXPECT_EQ(A(modal)[B12] & B12_CVB, B12_CVB);
    } else {
      EXPECT_EQ(A(go)[B3], r.inf_b3);
      EXPECT_EQ(A(go)[B2], 0x24);
      EXPECT_EQ(A(go)[B4], B4_PLURAL);
      EXPECT_EQ(A(go)[B12] & B12_CVB, B12_CVB);
      // B12_CVB belongs to exactly one word of the pair. Once GO has it the modal must have lost
      // it, and no B21 link may remain between them.
      EXPECT_EQ(A(modal)[B12] & B12_CVB, 0);
      EXPECT_EQ(A(modal)[B21], 0);
    }
  }
}

// The full pass runs here, so the infinitive slot is empty by the time CAN is reached. CAN goes
// from POS 0x08 to 0x04 and is not folded, since there is no verb to take over its role.
TEST(Pass1Modals, AModalWithoutAnInfinitiveIsTheFiniteVerb) {
  kt::AaBuilder b;
  uint8_t can = b.word("CAN", 0x08, 0x0B);
  b.word(".", 0xCC, 0xCC);
  b.finish();
  epass1();
  EXPECT_EQ(A(can)[POS], 0x04);
  EXPECT_EQ(A(can)[B12] & B12_CVB, B12_CVB);
  EXPECT_EQ(A(can)[B50] & B50_FOLDED, 0);
}

// ---- participles and -ING forms ------------------------------------------------

void expect_n1(uint8_t w) {
  EXPECT_EQ(A(w)[B12] & B12_CN, B12_CN);
  EXPECT_EQ(A(w)[B4] & 0x01, 0x01);
  EXPECT_EQ(A(w)[B11] & 0x0A, 0x0A);
  EXPECT_EQ(A(w)[B132] & B132_VNHM, B132_VNHM);
}

TEST(Pass1aVerbUse, AnIngFormAfterAClauseEndBeforeTheFullStopIsANoun) {
  kt::AaBuilder b;
  b.word("HE", 0x78, 0x78);
  uint8_t left = b.word("LEFT", 0x04, 0x04);
  uint8_t swimming = b.word("SWIMMING", 0x4C, 0x4C);
  b.word(".", 0xCC, 0xCC);
  b.finish();
  // The clause-end mark sits on the last word of the clause, LEFT. That leaves SWIMMING between a
  // clause end and the full stop, with nothing for it to govern or modify.
  A(left)[B51] = B51_SSU;
  CW = swimming;
  pass1a_verb_use();
  EXPECT_EQ(CW, swimming);
  expect_n1(swimming);
}

TEST(Pass1aVerbUse, AnIngFormBeforeOfIsANounUnlessItsGovernmentSaysOtherwise) {
  for (bool governs_of : {false, true}) {
    SCOPED_TRACE(governs_of ? "B10 0x04" : "plain");
    kt::AaBuilder b;
    b.word("THE", 0x3C, 0x3D);
    uint8_t reading = b.word("READING", 0x4C, 0x4C);
    b.word("OF", 0x50, 0x50);
    b.word("BOOKS", 0x10, 0x10);
    b.word(".", 0xCC, 0xCC);
    b.finish();
    // This one bit decides the case: with it OF can belong to the -ING form's own government, so
    // READING stays in the participle class instead of becoming a noun.
    if (governs_of) A(reading)[B10] = 0x04;
    CW = reading;
    pass1a_verb_use();
    if (governs_of) {
      EXPECT_EQ(A(reading)[B12] & B12_CN, 0);
      EXPECT_EQ(A(reading)[B12] & B12_CPART, B12_CPART);
    } else {
      expect_n1(reading);
    }
  }
}

// GROWING PLANTS: an -ING form whose subject must be human before a noun.
TEST(Pass1aVerbUse, AnIngFormAsksItsSubjectOfTheNounAfterIt) {
  struct Row {
    const char* name;
    uint8_t noun_b11, set_phrase;
    bool noun_meaning;
    bool noun;  // else the adjective of the noun
  } rows[] = {
      {"a thing", B11_CON, 0, false, true},
      {"a person", B11_HU, 0, false, false},
      {"a thing, in a set phrase without a noun meaning", B11_CON, 1, false, false},
      {"a thing, in a set phrase with a noun meaning", B11_CON, 1, true, true},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    kt::AaBuilder b;
    uint8_t growing = b.word("GROWING", 0x4C, 0x4C);
    uint8_t plants = noun(b, "PLANTS", B4_PLURAL);
    b.word(".", 0xCC, 0xCC);
    // The meaning is added before finish(), unlike the record bytes, which are set afterwards. It
    // matters only together with the set-phrase link: without that link, a thing makes GROWING a
    // noun even with no noun meaning.
    if (r.noun_meaning) b.meaning(growing, 0x41000001, "CULTIVO");  // a noun meaning
    b.finish();
    // The requirement is on the subject of GROWING. A person as the following noun can be that
    // subject, so GROWING modifies it; a thing cannot, so GROWING becomes a noun itself.
    A(growing)[B133] = B133_ANSUB;
    // The link holds the word number of PLANTS, 2, rather than a plain 1; the table value just
    // says whether to set it.
    A(growing)[B135] = r.set_phrase ? plants : 0;
    A(plants)[B11] = r.noun_b11;
    pass1::NSW = 1;
    pass1::NP = plants;
    CW = growing;
    pass1a_verb_use();
    if (r.noun) {
      EXPECT_EQ(A(growing)[B12] & B12_CN, B12_CN);
      // The exact value shows that GROWING gets a singular number of its own, bit 0x01, and does
      // not copy the plural of PLANTS.
      EXPECT_EQ(A(growing)[B4], 0x21);
    } else {
      EXPECT_EQ(A(growing)[B12], B12_CADJ);
      EXPECT_EQ(A(growing)[LMOD], plants);
    }
  }
}

// MAN , SEEN CARS: the subject scan passes a first comma and comes back to
// it, so a participle that governs an object is a verb after a comma; a
// second comma (MAN , OFTEN , SEEN CARS) is passed and forgets the first,
// and the scan stops at the noun.
TEST(Pass1aVerbUse, TheSubjectScanComesBackToASingleComma) {
  for (int commas : {0, 1, 2}) {
    SCOPED_TRACE(commas);
    kt::AaBuilder b;
    noun(b, "MAN");
    if (commas == 2) {
      b.word(",", 0x60, 0x60);
      b.word("OFTEN", 0x30, 0x30);
    }
    if (commas >= 1) b.word(",", 0x60, 0x60);
    uint8_t seen = b.word("SEEN", 0x38, 0x38);
    uint8_t cars = noun(b, "CARS", B4_PLURAL);
    b.word(".", 0xCC, 0xCC);
    b.finish();
    // Without this government bit SEEN would have no claim on CARS as an object, and the case with
    // one comma would not test the choice between verb and adjective.
    A(seen)[B7] = B7_GOO;
    pass1::NSW = 1;
    pass1::NP = cars;
    CW = seen;
    pass1a_verb_use();
    // Zero and two commas give the same result by different routes: with none the scan meets MAN
    // at once, with two it has dropped the remembered comma. COMMASW must be 0 afterwards in each
    // case, so nothing leaks into the next scan.
    bool adjective = commas != 1;
    EXPECT_EQ(A(seen)[LMOD], adjective ? cars : 0);
    EXPECT_EQ(A(seen)[B12] == B12_CADJ, adjective);
    EXPECT_EQ(pass1::COMMASW, 0);
  }
}

TEST(Pass1aVerbUse, AnIngFormAloneInParenthesesIsTheApposition) {
  kt::AaBuilder b;
  uint8_t man = noun(b, "MAN");
  b.word("(", 0xD0, 0xD0);
  uint8_t swimming = b.word("SWIMMING", 0x4C, 0x4C);
  b.word(")", 0xD4, 0xD4);
  b.word(".", 0xCC, 0xCC);
  b.finish();
  CW = swimming;
  pass1a_verb_use();
  // The apposition is a pair of links, APP on MAN and APGV on SWIMMING, reached across the opening
  // parenthesis. B12 is compared whole, so the participle class must be gone.
  EXPECT_EQ(A(man)[APP], swimming);
  EXPECT_EQ(A(swimming)[APGV], man);
  EXPECT_EQ(A(swimming)[B34] & B34_APPOSITION, B34_APPOSITION);
  EXPECT_EQ(A(swimming)[B12], B12_CN);
}

TEST(Pass1aVerbUse, AnOpenParticipleAfterAsIsPassive) {
  kt::AaBuilder b;
  b.word("AS", 0x6C, 0x6C);
  uint8_t seen = b.word("SEEN", 0x38, 0x38);
  b.word(".", 0xCC, 0xCC);
  b.finish();
  CW = seen;
  pass1a_verb_use();
  EXPECT_EQ(A(seen)[B3], B3_PSV);
  EXPECT_EQ(A(seen)[RMOD], 0);
  // SEEN is left in the participle slot, the same slot the BE step reads when it looks for a main
  // verb to fold.
  EXPECT_EQ(pass1::PAP.sw, 1);
  EXPECT_EQ(pass1::PAP.wd, seen);
}

// ---- verb complements ----------------------------------------------------------------

TEST(Pass1aVerbCompl, ProvideKeepsItsIndirectObjectOnlyWithYouNearer) {
  for (bool you : {true, false}) {
    SCOPED_TRACE(you ? "PROVIDE YOU THE BOOK" : "PROVIDE MEN THE BOOK");
    kt::AaBuilder b;
    uint8_t provide = b.word("PROVIDE", 0x04, 0x04);
    uint8_t first = you ? b.word("YOU", 0x74, 0x74) : noun(b, "MEN", B4_PLURAL);
    b.word("THE", 0x3C, 0x3D);
    uint8_t book = noun(b, "BOOK");
    b.word(".", 0xCC, 0xCC);
    b.finish();
    A(provide)[B7] = B7_IOBJ;
    pass1::NSW = 1;
    pass1::NP = first;
    // Two nouns are pending: NP is the nearer one, word 2, and NO2 the farther one, BOOK, word 4.
    // An indirect object needs both, the nearer going to OBJ2 and the farther to OBJ.
    pass1::NO2 = Slot{1, book};
    CW = provide;
    kt::TraceFile trace;
    pass1a_verb_compl();
    EXPECT_TRUE(trace.has("CW: 01 NSW:01  NP:  02\n")) << trace.text();
    // The trace line must appear exactly when the bit is cleared, so the log and the B7 byte are
    // tested against each other.
    EXPECT_EQ(trace.has("Word: 01 PASS1A TURNED OFF IOBJ CODE\n"), !you) << trace.text();
    EXPECT_EQ(A(provide)[B7] & B7_IOBJ, you ? B7_IOBJ : 0);
    if (you) {
      EXPECT_EQ(A(provide)[OBJ2], first);
      EXPECT_EQ(A(provide)[OBJ], book);
      EXPECT_EQ(A(book)[B28], provide);
    }
  }
}

TEST(Pass1aVerbCompl, AParticipleAfterBeOrANounIsPassive) {
  struct Row {
    uint8_t before_pos;
    // POS 0x40 and 0x88 are those of IS and BEEN, 0x10 is a noun. After 0x54, the POS of HAS, the
    // participle is a perfect and not a passive; 0x00 means that no such word is added.
    bool passive;
  } rows[] = {{0x40, true}, {0x88, true}, {0x10, true}, {0x54, false}, {0x00, false}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.before_pos);
    kt::AaBuilder b;
    if (r.before_pos) b.word("X", r.before_pos, r.before_pos);
    // The adverb stands between the deciding word and SEEN in each row, so the look to the left
    // has to pass over it.
    b.word("OFTEN", 0x30, 0x30);
    uint8_t seen = b.word("SEEN", 0x38, 0x38);
    b.word(".", 0xCC, 0xCC);
    b.finish();
    CW = seen;
    pass1a_verb_compl();
    EXPECT_EQ(A(seen)[B3] & B3_PSV, r.passive ? B3_PSV : 0);
  }
}

// BUILDING HOUSES.: the -ING form with its object is the sentence's noun
// phrase; before IS it is not.
TEST(Pass1aVerbCompl, ASentenceInitialIngFormWithItsObjectToTheEndIsANoun) {
  for (bool to_end : {true, false}) {
    SCOPED_TRACE(to_end ? "to the end" : "before a verb");
    kt::AaBuilder b;
    uint8_t building = b.word("BUILDING", 0x4C, 0x4C);
    uint8_t houses = noun(b, "HOUSES", B4_PLURAL);
    if (!to_end) b.word("IS", 0x40, 0x40);
    b.word(".", 0xCC, 0xCC);
    b.finish();
    pass1::NSW = 1;
    pass1::NP = houses;
    CW = building;
    pass1a_verb_compl();
    EXPECT_EQ(A(building)[OBJ], houses);
    EXPECT_EQ(A(houses)[B28], building);
    // The object links are made in both cases; just the class depends on what follows. HOUSES is
    // used up as the object, so NSW must drop to 0 or it could be attached a second time.
    EXPECT_EQ(A(building)[B12] == B12_CN, to_end);
    EXPECT_EQ(pass1::NSW, 0);
  }
}

TEST(Pass1aVerbCompl, BeTakesThePendingQuestionWordAsItsPredicate) {
  kt::AaBuilder b;
  uint8_t what = b.word("WHAT", 0x24, 0x24);
  uint8_t is = b.word("IS", 0x40, 0x40);
  uint8_t big = b.word("BIG", 0x20, 0x20);
  b.word(".", 0xCC, 0xCC);
  b.finish();
  pass1::QSW = 1;
  pass1::QWD = what;
  // BIG is pending as well, so both words could fill PRDNADJ. The expected link to WHAT shows that
  // the question word is preferred.
  pass1::ADJ = Slot{1, big};
  CW = is;
  pass1a_verb_compl();
  EXPECT_EQ(A(is)[PRDNADJ], what);
  EXPECT_EQ(A(what)[LINKGVR], is);
  EXPECT_EQ(A(what)[B34] & 0x80, 0x80);
  // The question word has been used and must not be offered to another verb, so its switch is
  // cleared while LINKSW is set.
  EXPECT_EQ(pass1::QSW, 0);
  EXPECT_EQ(pass1::LINKSW, 1);
}

// ALLOW X TO BE DONE: the passive infinitive belongs to ALLOW.
TEST(Pass1aVerbCompl, AllowTakesThePassiveInfinitiveOfItsObject) {
  for (bool passive : {true, false}) {
    SCOPED_TRACE(passive ? "passive" : "active");
    kt::AaBuilder b;
    uint8_t allow = b.word("ALLOW", 0x04, 0x04);
    uint8_t x = noun(b, "X");
    b.word("TO", 0xA8, 0xA8);
    uint8_t done = b.word("DONE", 0x48, 0x48);
    b.word(".", 0xCC, 0xCC);
    b.finish();
    A(allow)[B6] = B6_GOI;
    // The starting links are ALLOW (1) to X (2) as object and X to DONE (4) as infinitive. In the
    // passive case B21 moves from word 2 to word 1 and the back link B31 of word 4 changes from 2
    // to 1; the active case keeps them.
    set_link(allow, OBJ, x);
    set_link(x, B21, done);
    if (passive) A(done)[B3] = B3_PSV;
    CW = allow;
    pass1a_verb_compl();
    EXPECT_EQ(A(allow)[B21], passive ? done : 0);
    EXPECT_EQ(A(x)[B21], passive ? 0 : done);
    EXPECT_EQ(A(done)[B31], passive ? allow : x);
  }
}

// KNOW IF ...: the clause opener is the object of an NCO verb, the
// predicate of a linking verb.
TEST(Pass1aVerbCompl, AVerbTakesTheClauseAfterIt) {
  for (uint8_t b7 : {B7_NCO, B7_LINK}) {
    SCOPED_TRACE(b7);
    kt::AaBuilder b;
    uint8_t know = b.word("KNOW", 0x04, 0x04);
    uint8_t opener = b.word("IF", 0x5C, 0x5C);
    b.word("IT", 0x24, 0x24);
    b.word("RAINS", 0x04, 0x04);
    b.word(".", 0xCC, 0xCC);
    b.finish();
    A(know)[B7] = b7;
    CW = know;
    pass1a_verb_compl();
    // Exactly one of the two links is made, chosen by B7, and the other must stay 0. The mark 0x08
    // in the opener's B34 is set either way.
    EXPECT_EQ(A(know)[OBJ], b7 == B7_NCO ? opener : 0);
    EXPECT_EQ(A(know)[PRDNADJ], b7 == B7_LINK ? opener : 0);
    EXPECT_EQ(A(opener)[B34] & 0x08, 0x08);
  }
}

// ---- robustness ------------------------------------------------------------------

// Sentences of random verb forms, government bits and link bytes (as a
// faulty rule could leave them): the walk, with its calls of the verb
// routines and their restarts, ends, and nothing past the end pseudo-word
// changes.
TEST(Pass1Verbs, RandomVerbFormsAndLinksNeitherHangNorWritePastTheSentence) {
  // Nouns, participles and -ING forms (0x10, 0x38, 0x4C) are listed twice so that they are drawn
  // twice as often as the other classes.
  const uint8_t classes[] = {0x04, 0x08, 0x10, 0x10, 0x20, 0x24, 0x30, 0x38, 0x38, 0x40, 0x44,
                             0x48, 0x4C, 0x4C, 0x50, 0x54, 0x58, 0x5C, 0x60, 0x64, 0x6C, 0x74,
                             0x84, 0x88, 0x8C, 0xA0, 0xA8, 0xC4, 0xD0, 0xD4};
  const unsigned link_bytes[] = {B16, B17, B18, B19, B20, B21, B23, B26, B27, B28, B29, B30,
                                 B99, B100, B135, B141, B142};
  // A fixed seed and a local generator make a failing round repeatable. The result is taken from
  // the upper half of the state because the low bits of such a generator repeat after short
  // periods.
  uint32_t seed = 4242;
  auto rnd = [&seed](unsigned n) {
    seed = seed * 1103515245u + 12345u;
    return (seed >> 16) % n;
  };
  const char* texts[] = {"X", "WORD", "PROVIDE", "ALLOW", "OF", "AND", "TO", "IF", "BE", "HAD"};
  for (int round = 0; round < 400; ++round) {
    kt::AaBuilder b;
    unsigned words = 2 + rnd(14);
    for (unsigned i = 0; i < words; ++i) {
      uint8_t pos = classes[rnd(sizeof classes)];
      uint8_t w = b.word(texts[rnd(10)], pos, rnd(3) ? pos : static_cast<uint8_t>(rnd(256)));
      for (unsigned n : {B2, B3, B4, B6, B7, B10, B11, B12, B50, B106, B131, B133, B134, B140})
        A(w)[n] = static_cast<uint8_t>(rnd(256));
      // A link can name word zero, the word itself, any other word or the full stop, which is word
      // words + 1. Cycles can therefore arise, and following them must still end.
      for (unsigned n : link_bytes)
        if (rnd(5) == 0) A(w)[n] = static_cast<uint8_t>(rnd(words + 2));
      if (rnd(6) == 0) A(w)[B51] = rnd(2) ? B51_SSU : B51_PART_START;
    }
    b.word(".", 0xCC);
    b.finish();
    pass1::dump_after_count = 0;
    epass1();
    // EOS is the full stop and EOS + 1 the end pseudo-word, which the pass may write. Records from
    // EOS + 2 on must still be zero.
    for (unsigned w = EOS + 2u; w <= AA_WORDS_MAX; ++w)
      for (unsigned n = 0; n < AA_BYTES; ++n)
        ASSERT_EQ(A(w)[n], 0) << "round " << round << " record " << w << " byte " << n;
  }
}

}  // namespace
