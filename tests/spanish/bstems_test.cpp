// The verb stems: the table's size and order, the expansion of a meaning
// into its stem chain, the splitting around the inflectable word, the
// target languages, and one real verb of every verb type conjugated through
// its stems.
#include "spanish/bstems.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "aa_builder.h"
#include "globals.h"
#include "spanish/tf.h"
#include "spanish/verbsyn.h"
#include "tmalloc.h"
#include "typesdlu.h"

namespace {

// The tests OR two more fields into these top bits: the number of the word to inflect, shifted up
// by eight (0x0100 is the first word, 0x0200 the second), and the verb type in the low byte.
// Bstems keeps everything above the low byte and replaces the type with a stem class, so VERB |
// 0x0100 | 134 becomes VERB | 0x0100 | 18 in the first stem.
constexpr uint32_t VERB = 0xC0000000u;

// Gives each test its own print area, a newly begun sentence and Spanish as target language. The
// builder member is constructed before SetUp runs.
class BstemsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A fatal assertion, so a failed allocation ends the setup before a sentence is begun.
    ASSERT_EQ(tf_alloc_print_area(), 0);
    tf_begin_sentence();
    target_language = 'S';
  }
  void TearDown() override {
    tf_release_print_area();
    // target_language is a global that outlives the fixture, and a test may leave it on another
    // language.
    target_language = 'S';
  }
  kt::AaBuilder s{kt::print_defaults};
};

// One pass over the flat table, in which a header entry is followed by its stem entries up to the
// next header or the end marker. The entry count takes in headers and stems but not the end
// marker.
TEST_F(BstemsTest, TableHoldsEveryHeaderWithItsTypesClassSequence) {
  size_t headers = 0, entries = 0;
  std::set<unsigned> types;
  std::vector<unsigned> sequence;
  // Indexed directly by the type number, so the size must stay above the highest type in the
  // table.
  std::vector<std::vector<unsigned>> by_type(200);
  const VerbStemEntry* e = verb_stem_table;
  for (; e->code != VERB_STEM_END; ++e, ++entries) {
    if (!(e->code & VERB_STEM_HEADER)) continue;
    ++headers;
    unsigned type = e->code & 0x0FFF;
    types.insert(type);
    sequence.clear();
    // The end marker has to stop this scan too, because no further header follows the last group.
    for (const VerbStemEntry* st = e + 1; st->code != VERB_STEM_END && !(st->code & VERB_STEM_HEADER); ++st)
      sequence.push_back(st->code);
    // The first header seen of a type sets the sequence that later headers of that type are
    // compared with.
    if (by_type[type].empty()) by_type[type] = sequence;
    EXPECT_EQ(sequence, by_type[type]) << e->text;  // every header of a type has the same classes
    EXPECT_EQ(e->text == nullptr, false);
  }
  // The loop has left e on the end marker, which is what lets the last group be addressed
  // backwards from it below.
  EXPECT_EQ(headers, VERB_STEM_HEADERS);
  EXPECT_EQ(entries, VERB_STEM_ENTRIES);
  EXPECT_EQ(types.size(), 51u);
  EXPECT_EQ(by_type[155], (std::vector<unsigned>{18, 47}));
  EXPECT_EQ(std::string(verb_stem_table[0].text), "CARBONIZAR");
  EXPECT_EQ(std::string((e - 6)->text), "IR");  // the last header, with its five stems
  EXPECT_EQ(verb_stem_table_g[0].code, VERB_STEM_END);
}

// TENER is replaced by each stem in turn while " EN CUENTA" is carried along, giving five new
// nodes. The last one links to the meaning that followed the original, so the rest of the list
// stays reachable.
TEST_F(BstemsTest, MeaningBecomesItsStemChainFollowedByTheFurtherMeanings) {
  s.text_word("KEEPS");
  DM* m = s.meaning(EOS, VERB | 0x0100 | 134, "TENER EN CUENTA");
  DM* further = s.meaning(EOS, VERB | 1, "CONSIDER");
  // Bstems redirects the pointer it is given, so a copy is passed and m still reaches the original
  // node.
  DM* chain = m;
  ASSERT_EQ(Bstems(&chain), 1);
  const char* texts[] = {"TENG EN CUENTA", "TIEN EN CUENTA", "TEN EN CUENTA", "TUV EN CUENTA", "TEND EN CUENTA"};
  // The chain order is checked as well, and it is not numeric.
  const unsigned classes[] = {18, 26, 28, 25, 27};
  DM* n = chain;
  for (int i = 0; i < 5; ++i, n = n->next) {
    ASSERT_NE(n, nullptr);
    EXPECT_STREQ(n->text, texts[i]);
    EXPECT_EQ(n->meaning_code, VERB | 0x0100 | classes[i]) << i;
    EXPECT_NE(n, m);
  }
  // After five steps n must have arrived at the old successor, which also rules out a sixth stem.
  EXPECT_EQ(n, further);
  EXPECT_STREQ(m->text, "TENER EN CUENTA");  // the dictionary's node is unchanged
  EXPECT_EQ(m->next, further);
}

// Word number 2 selects IR, whose first stem is V with class 57; NO and LEJOS keep their places
// around it.
TEST_F(BstemsTest, WordsAfterAndBeforeTheInflectedWordStayInEveryStem) {
  s.text_word("X");
  DM* m = s.meaning(EOS, VERB | 0x0200 | 170, "NO IR LEJOS");
  DM* chain = m;
  ASSERT_EQ(Bstems(&chain), 1);
  EXPECT_STREQ(chain->text, "NO V LEJOS");
  EXPECT_EQ(chain->meaning_code & 0xFF, 57u);
}

// The lookup goes by spelling alone. DAR gets its own type 102, while ACUDAR, although it ends in
// DAR, gets the regular 101.
TEST_F(BstemsTest, ExactInfinitivesTakeTheirOwnHeaders) {
  struct Case {
    const char* word;
    unsigned type;
  } cases[] = {{"DAR", 102}, {"ESTAR", 103}, {"IR", 170}, {"SER", 117}, {"VER", 130},
               {"ACUDAR", 101}, {"COMPRAR", 101}, {"BEBER", 115}, {"VIVIR", 150}, {"PAGAR", 104}};
  for (const Case& c : cases) {
    const VerbStemEntry* h = bstems_find(c.word, verb_stem_table);
    ASSERT_NE(h, nullptr) << c.word;
    EXPECT_EQ(h->code, VERB_STEM_HEADER | c.type) << c.word;
  }
  EXPECT_EQ(bstems_find("AR", verb_stem_table), nullptr);  // "@AR" wants a letter before
  // The @ stands for at least one preceding letter, so DAR itself does not match but MANDAR does.
  // It is not counted in the length.
  EXPECT_EQ(bstems_match("DAR", "@DAR"), 0);
  EXPECT_EQ(bstems_match("MANDAR", "@DAR"), 1);
  EXPECT_EQ(bstems_len("@DAR"), 3u);
}

// Words count from 1, and 0 is taken as 1. Separators stay with the outer parts, so before, word
// and after joined together give the text again. A slash divides words but a hyphen between
// letters does not: word 2 of "A/B-C D" is "B-C". An empty word or a number past the end fails.
TEST_F(BstemsTest, SplittingAroundTheInflectableWord) {
  struct Case {
    const char* text;
    unsigned n;
    int ok;
    const char *before, *word, *after;
  } cases[] = {
      {"TENER EN CUENTA", 0, 1, "", "TENER", " EN CUENTA"},
      {"TENER EN CUENTA", 1, 1, "", "TENER", " EN CUENTA"},
      {"DAR A LUZ", 3, 1, "DAR A ", "LUZ", ""},
      {"A/B-C D", 2, 1, "A/", "B-C", " D"},
      {"A- B", 2, 1, "A- ", "B", ""},
      {"A  B", 2, 0, nullptr, nullptr, nullptr},
      {"A B", 3, 0, nullptr, nullptr, nullptr},
      {"A ", 2, 0, nullptr, nullptr, nullptr},
  };
  for (const Case& c : cases) {
    char *before = nullptr, *word = nullptr, *after = nullptr;
    ASSERT_EQ(locwdi(c.text, c.n, &before, &word, &after), c.ok) << c.text << " " << c.n;
    // On failure just the return value is checked; the three pointers carry no expectation.
    if (!c.ok) continue;
    EXPECT_STREQ(before, c.before);
    EXPECT_STREQ(word, c.word);
    EXPECT_STREQ(after, c.after);
  }
}

// XYZ fails in the stem lookup, while the double blank in "A  TENER" makes word 2 empty and fails
// earlier, in the splitting. Either way the caller's pointer must stay on its node.
TEST_F(BstemsTest, FailuresLeaveTheNodeAndSayWhy) {
  s.text_word("X");
  DM* good = s.meaning(EOS, VERB | 134, "TENER");
  DM* none = s.meaning(EOS, VERB | 134, "XYZ");
  DM* gap = s.meaning(EOS, VERB | 0x0200 | 134, "A  TENER");
  kt::TraceFile trace;
  for (DM* m : {none, gap}) {
    DM* p = m;
    EXPECT_EQ(Bstems(&p), 0);
    EXPECT_EQ(p, m);
  }
  EXPECT_TRUE(trace.has("Bstems: Infinitive not found\n"));
  EXPECT_TRUE(trace.has("Bstems: Inflected word not found\n"));
  // These languages are refused even for a meaning that expands under the accepted ones.
  for (char lang : {'X', 'E', '\0'}) {
    target_language = lang;
    DM* p = good;
    EXPECT_EQ(Bstems(&p), 0) << lang;
    EXPECT_EQ(p, good);
  }
  // The same node can be expanded repeatedly because each expansion leaves it unchanged.
  for (char lang : {'G', 'F', 'P', 'I'}) {
    target_language = lang;
    DM* p = good;
    EXPECT_EQ(Bstems(&p), 1) << lang;
  }
  EXPECT_TRUE(trace.has("Found ending >TENER<\n"));
  EXPECT_TRUE(trace.has("locwdi bef >< wd >TENER< aft ><\n"));
}

// What VERBSYN prints for a verb of that meaning and these form bytes,
// without the blank after the form.
std::string form(const char* infinitive, unsigned type, uint8_t b41, uint8_t b42, uint8_t b46) {
  // A new builder and sentence for every call keep one conjugation from affecting the next.
  kt::AaBuilder fresh{kt::print_defaults};
  tf_begin_sentence();
  AA& w = fresh.text_word("VERB");
  w[POS] = 0x04;
  w[B41] = b41;
  w[B42] = b42;
  w[B46] = b46;
  fresh.meaning(EOS, VERB | type, infinitive);
  // The current word must be the position that holds the meaning before the word is begun and
  // VERBSYN runs.
  CW = EOS;
  tf_begin_word();
  VERBSYN();
  std::string out(print_word_start, print_ptr);
  // back() is undefined on an empty string, hence the check first.
  if (!out.empty() && out.back() == ' ') out.pop_back();
  return out;
}

// The first 51 rows cover the 51 types counted in the table test, one each, so a new type needs a
// row here. Finite forms set b41 and b42; infinitive, gerund and participle set b46 and leave
// those two zero. An accent is written as an apostrophe after its vowel, and the tilde follows its
// N.
TEST_F(BstemsTest, OneVerbOfEveryTypeAndItsForms) {
  constexpr uint8_t PRES = 0x80, IMPF = 0x40, PRET = 0x20, FUT = 0x10, SUBJ = 0x82;
  constexpr uint8_t S1 = 0x80, S3 = 0x20, P1 = 0x10, P3 = 0x04, INF = 0x80, GER = 0x40, PART = 0x20;
  // A type fixes the stem classes, not the spelling: PENSAR, ENVIAR and MOSTRAR all have type 105
  // yet give PIENSO, ENVI'O and MUESTRE, since the stem texts come from each verb's own header.
  struct Case {
    const char* infinitive;
    unsigned type;
    uint8_t b41, b42, b46;
    const char* expected;
  } cases[] = {
      {"CANTAR", 101, PRET, S3, 0, "CANTO'"},         {"DAR", 102, PRES, S1, 0, "DOY"},
      {"ESTAR", 103, PRES, S1, 0, "ESTOY"},           {"PAGAR", 104, PRET, S1, 0, "PAGUE'"},
      {"PENSAR", 105, PRES, S1, 0, "PIENSO"},         {"ANDAR", 106, PRET, S3, 0, "ANDUVO"},
      {"JUGAR", 107, SUBJ, S3, 0, "JUEGUE"},          {"COMER", 115, IMPF, P1, 0, "COMI'AMOS"},
      {"HABER", 116, PRES, P3, 0, "HAN"},             {"SER", 117, PRET, S3, 0, "FUE"},
      {"TAN~ER", 118, PRET, S3, 0, "TAN~O'"},         {"MOVER", 119, PRES, S3, 0, "MUEVE"},
      {"CONOCER", 120, PRES, S1, 0, "CONOZCO"},       {"CREER", 121, PRET, S3, 0, "CREYO'"},
      {"ROMPER", 122, 0, 0, PART, "ROTO"},            {"VOLVER", 123, 0, 0, PART, "VUELTO"},
      {"QUERER", 124, PRET, S1, 0, "QUISE"},          {"PODER", 125, PRES, S1, 0, "PUEDO"},
      {"TRAER", 126, PRES, S1, 0, "TRAIGO"},          {"CABER", 127, PRES, S1, 0, "QUEPO"},
      {"CAER", 128, 0, 0, GER, "CAYENDO"},            {"VALER", 129, FUT, S1, 0, "VALDRE'"},
      {"VER", 130, PRES, S1, 0, "VEO"},               {"COCER", 131, PRES, S1, 0, "CUEZO"},
      {"TORCER", 132, PRES, S3, 0, "TUERCE"},         {"SABER", 133, PRES, S1, 0, "SE'"},
      {"TENER", 134, PRES, S3, 0, "TIENE"},           {"PONER", 135, 0, 0, PART, "PUESTO"},
      {"SATISFACER", 136, PRET, S3, 0, "SATISFIZO"},  {"VIVIR", 150, PRES, P1, 0, "VIVIMOS"},
      {"GARANTIR", 151, PRES, P1, 0, "GARANTIMOS"},   {"BULLIR", 152, PRET, S3, 0, "BULLO'"},
      {"ESCRIBIR", 153, 0, 0, PART, "ESCRITO"},       {"ADQUIRIR", 154, PRES, S1, 0, "ADQUIERO"},
      {"LUCIR", 155, PRES, S3, 0, "LUCE"},            {"DIRIGIR", 156, PRES, S1, 0, "DIRIJO"},
      {"CONSTRUIR", 157, PRES, S3, 0, "CONSTRUYE"},   {"PEDIR", 158, PRES, S3, 0, "PIDE"},
      {"PUDRIR", 159, 0, 0, PART, "PODRIDO"},         {"DORMIR", 160, PRET, S3, 0, "DURMIO'"},
      {"REI'R", 161, PRES, S3, 0, "RI'E"},            {"SEGUIR", 162, PRES, S1, 0, "SIGO"},
      {"CONDUCIR", 163, PRET, S1, 0, "CONDUJE"},      {"OI'R", 164, PRES, S1, 0, "OIGO"},
      {"SALIR", 165, FUT, S1, 0, "SALDRE'"},          {"FREI'R", 166, 0, 0, PART, "FRITO"},
      {"MORIR", 167, 0, 0, PART, "MUERTO"},           {"BENDECIR", 168, PRES, S1, 0, "BENDIGO"},
      {"VENIR", 169, PRES, S3, 0, "VIENE"},           {"IR", 170, PRES, S1, 0, "VOY"},
      {"DECIR", 171, 0, 0, PART, "DICHO"},
      // the other forms of the stems of a few types
      {"LUCIR", 155, PRES, S1, 0, "LUZCO"},           {"LUCIR", 155, 0, 0, INF, "LUCIR"},
      {"APRETAR", 105, PRES, P1, 0, "APRETAMOS"},     {"AHUCHAR", 105, PRES, S3, 0, "AHU'CHA"},
      {"ENVIAR", 105, PRES, S1, 0, "ENVI'O"},         {"TROCAR", 107, SUBJ, P1, 0, "TROQUEMOS"},
      {"OLER", 119, PRES, S1, 0, "HUELO"},            {"COGER", 120, PRES, S1, 0, "COJO"},
      {"ABRIR", 153, 0, 0, PART, "ABIERTO"},          {"DISTINGUIR", 156, PRES, S1, 0, "DISTINGO"},
      {"SENTIR", 160, PRES, S3, 0, "SIENTE"},         {"SENTIR", 160, 0, 0, GER, "SINTIENDO"},
      {"PREFERIR", 160, PRES, P3, 0, "PREFIEREN"},    {"ELEGIR", 162, PRES, S1, 0, "ELIJO"},
      {"HACER", 136, FUT, S3, 0, "HARA'"},            {"MOSTRAR", 105, SUBJ, S3, 0, "MUESTRE"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(form(c.infinitive, c.type, c.b41, c.b42, c.b46), c.expected) << c.infinitive << " " << c.type;
}

// The bytes ask for the present, third person singular. VIST plays no part in VE, so its trace
// line shows that the whole chain is built before a form is chosen.
TEST_F(BstemsTest, ConjugationTracesTheExpansion) {
  kt::TraceFile trace;
  EXPECT_EQ(form("VER", 130, 0x80, 0x20, 0), "VE");
  EXPECT_TRUE(trace.has("about to execute bstems\n"));
  EXPECT_TRUE(trace.has("Dict mean >VE<\n"));
  EXPECT_TRUE(trace.has("Dict mean >VIST<\n"));
  EXPECT_TRUE(trace.has("Syn_newdm exit Mean="));
}

}  // namespace
