// Idioms and written prepositions in whole sentences: an idiom's words
// after its first take no part in the analysis, a phrase that only starts
// like an idiom keeps its own words, an idiom that prints nothing leaves
// the infinitive its PARA, and a preposition written DE or A (an idiom's
// ADEMA'S DE or JUNTO A, TO's meaning "A") contracts with the article after
// it, with the inline dictionaries below and with the sample's written
// either way.
#include <gtest/gtest.h>

#include <string>

#include "real_sentence.h"
#include "test_paths.h"

namespace {

const char kStems[] =
    "entry \",\"\n  - ls=0x000001\n  B pos=0x60 class=0x60\n  D sel=0x01 codes=2D:40\n"
    "  F sel=0x01 gloss=0 num=1 text=\",\"\n"
    "entry \".\"\n  - ls=0x000002\n  B pos=0xCC class=0xCC\n  D sel=0x01 codes=2D:40\n"
    "  F sel=0x01 gloss=0 num=1 text=\".\"\n"
    "entry \"AS\"\n  - ls=0x000020\n  B pos=0x6C class=0x6C\n  F sel=0x01 gloss=0 num=1 text=\"COMO\"\n"
    "entry \"BOOK\"\n  - ls=0x000032\n  B pos=0x10 class=0x10 gn=0x21\n"
    "  F sel=0x01 gloss=0 num=1 code=0x42000001 text=\"LIBRO\"\n"
    "entry \"HE\"\n  - ls=0x00000D\n  B pos=0x70 class=0x70 gn=0x81 pn=0x20\n  C sel=0x01 codes=05:81\n"
    "  D sel=0x01 codes=0E:40\n  F sel=0x01 gloss=0 num=1 code=0x42000000 text=\"E'L\"\n"
    "entry \"HIM\"\n  - ls=0x000037\n  B pos=0x74 class=0x74 gn=0x81 pn=0x20\n  C sel=0x01 codes=05:81\n"
    "  D sel=0x01 codes=0E:40\n  F sel=0x01 gloss=0 num=1 code=0x42000000 text=\"E'L\"\n"
    "entry \"IN\"\n  - ls=0x00000F\n  B pos=0x50 class=0x50\n  D sel=0x01 codes=27:10\n"
    "  F sel=0x01 gloss=0 num=1 text=\"EN\"\n"
    "entry \"MAN\"\n  - ls=0x000011\n  B pos=0x10 class=0x10 gn=0x21\n  C sel=0x01 codes=05:91\n"
    "  D sel=0x01 codes=0E:40\n  F sel=0x01 gloss=0 num=1 code=0x42000001 text=\"HOMBRE\"\n"
    "entry \"OF\"\n  - ls=0x000036\n  B pos=0x50 class=0x50\n  F sel=0x01 gloss=0 num=1 text=\"DE\"\n"
    "entry \"ORDER\"\n  - ls=0x00002A\n  B pos=0x10 class=0x10 gn=0x21\n"
    "  F sel=0x01 gloss=0 num=1 code=0x42000002 text=\"ORDEN\"\n"
    "entry \"READS\"\n  - ls=0x000033\n  B pos=0x04 class=0x04 gn=0x01 pn=0x20 form=0x80\n"
    "  C sel=0x01 codes=02:80\n  F sel=0x01 gloss=0 num=1 code=0xC0000002 text=\"LE\"\n"
    "entry \"SEES\"\n  - ls=0x000016\n  B pos=0x04 class=0x04 gn=0x01 pn=0x20 form=0x80\n"
    "  C sel=0x01 codes=02:80\n  D sel=0x01 codes=3E:10\n  F sel=0x01 gloss=0 num=1 code=0xC0000082 text=\"VER\"\n"
    "entry \"SLEEP\"\nrecord\n  - ls=0x000034\n  B pos=0x04 class=0x04 gn=0x03 pn=0xDC form=0x80 hm=3\n"
    "  C sel=0x01 codes=01:01,04:40\n  D sel=0x01 codes=14:80\n"
    "  F sel=0x01 gloss=0 num=1 code=0xC00000A0 text=\"DORMIR\"\n"
    "record\n  - ls=0x000035 c6=0x02\n  B pos=0x48 class=0x48 hm=3\n"
    "  C sel=0x01 codes=01:01,04:40\n  D sel=0x01 codes=14:80\n"
    "  F sel=0x01 gloss=0 num=1 code=0xC00000A0 text=\"DORMIR\"\n"
    "entry \"THE\"\n  - ls=0x000017\n  B pos=0x3C class=0x3D gn=0x03\n  D sel=0x01 codes=3A:40\n"
    "  F sel=0x01 gloss=0 num=1 code=0x80000010 text=\"EL\"\n"
    "entry \"TO\"\n  - ls=0x000019\n  B pos=0xA8 class=0xA8\n  F sel=0x01 gloss=0 num=1 text=\"$$$\"\n"
    "entry \"WELL\"\n  - ls=0x00002B\n  B pos=0x30 class=0x30\n  F sel=0x01 gloss=0 num=1 text=\"BIEN\"\n";

const char kIdioms[] =
    "entry \"$IIN ORDER TO\"\n  - ls=0x000200\n  B pos=0x50 class=0x50\n"
    "  F sel=0x01 gloss=0 num=1 text=\"PARA\"\n"
    "entry \"$IAS WELL AS\"\n  - ls=0x000201\n  B pos=0x50 class=0x50\n"
    "  F sel=0x01 gloss=0 num=1 text=\"ADEMA'S DE\"\n";

// IN ORDER TO left without a meaning of its own, and SO AS TO put in its
// place.
const char kSilentIdioms[] =
    "entry \"$IIN ORDER TO\"\n  - ls=0x000200\n  B pos=0x50 class=0x50\n"
    "  F sel=0x01 gloss=0 num=1 text=\"$$$\"\n"
    "entry \"$RSO AS TO\"\n  data text=\"IN ORDER TO\"\n";

// IN ORDER, an adverb, beside the longer IN ORDER TO.
const char kInOrderAdverb[] =
    "entry \"$IIN ORDER\"\n  - ls=0x000202\n  B pos=0x30 class=0x30\n"
    "  F sel=0x01 gloss=0 num=1 text=\"EN ORDEN\"\n";

std::string translate(const std::string& text, const std::string& stems = kStems,
                      const std::string& idioms = kIdioms) {
  kt::RealSentence s("idiom-sentence", {.stem = stems, .idiom = idioms});
  EXPECT_TRUE(s.ok()) << s.error();
  return s.ok() ? s.translate(text) : "";
}

// The stems without the entry of key (the last entry of a source is ended
// by its end).
std::string without_entry(const std::string& source, const std::string& key) {
  const std::string head = "entry \"" + key + "\"";
  const size_t at = source.find(head);
  if (at == std::string::npos) return source;
  const size_t next = source.find("entry \"", at + head.size());
  return source.substr(0, at) + (next == std::string::npos ? "" : source.substr(next));
}

struct Case {
  const char* english;
  const char* spanish;
};

TEST(IdiomSentence, AnIdiomPrepositionIsTheInfinitivesOnlyPreposition) {
  const Case cases[] = {
      {"He reads the book in order to sleep.", "E'l lee el libro para dormir."},
      {"In order to sleep, he reads.", "Para dormir, e'l lee."},
      {"The man reads in order to sleep.", "El hombre lee para dormir."},
      // Only the start of the idiom: the words are their own.
      {"He reads the book in order.", "E'l lee el libro en orden."},
  };
  for (const Case& c : cases) EXPECT_EQ(translate(c.english), c.spanish) << c.english;
}

TEST(IdiomSentence, AWrittenDeContractsWithTheArticle) {
  const Case cases[] = {
      {"He sees the book as well as the man.", "E'l ve el libro adema's del hombre."},
      {"As well as the man, he reads the book.", "Adema's del hombre, e'l lee el libro."},
      {"He sees the man as well as him.", "E'l ve al hombre adema's de e'l."},
      // A meaning DE of a plain preposition.
      {"He sees the book of the man.", "E'l ve el libro del hombre."},
      {"He sees the book of him.", "E'l ve el libro de e'l."},
  };
  for (const Case& c : cases) EXPECT_EQ(translate(c.english), c.spanish) << c.english;
}

// An idiom meaning "$$$" prints no preposition: the infinitive after it
// takes the PARA that TO gives it elsewhere.
TEST(IdiomSentence, AnIdiomThatPrintsNothingLeavesTheInfinitiveItsPara) {
  const Case cases[] = {
      {"He reads the book in order to sleep.", "E'l lee el libro para dormir."},
      {"In order to sleep, he reads.", "Para dormir, e'l lee."},
      {"He reads so as to sleep.", "E'l lee para dormir."},
      {"So as to sleep, he reads.", "Para dormir, e'l lee."},
  };
  for (const Case& c : cases) EXPECT_EQ(translate(c.english, kStems, kSilentIdioms), c.spanish) << c.english;
}

// The adverb idiom IN ORDER: its ORDER is no noun that BOOK could modify,
// with or without the longer IN ORDER TO beside it.
TEST(IdiomSentence, AShorterIdiomBesideALongerOneLeavesTheWordsBeforeIt) {
  for (const std::string& idioms : {std::string(kIdioms) + kInOrderAdverb, std::string(kInOrderAdverb)}) {
    const Case cases[] = {
        {"He reads the book in order.", "E'l lee el libro en orden."},
        {"He sees the man in order.", "E'l ve al hombre en orden."},
    };
    for (const Case& c : cases) EXPECT_EQ(translate(c.english, kStems, idioms), c.spanish) << c.english;
  }
  EXPECT_EQ(translate("He reads the book in order to sleep.", kStems, std::string(kIdioms) + kInOrderAdverb),
            "E'l lee el libro para dormir.");
}

// AS WELL AS with AS missing from the stem dictionary: the analysis reads
// the idiom's words as it likes, and the idiom still governs the phrase
// after it.
TEST(IdiomSentence, AWrittenDeContractsWhateverTheIdiomsWordsAreInTheStems) {
  const std::string stems = without_entry(kStems, "AS");
  ASSERT_EQ(stems.find("entry \"AS\""), std::string::npos);
  const Case cases[] = {
      {"He sees the book as well as the man.", "E'l ve el libro adema's del hombre."},
      {"As well as the man, he reads the book.", "Adema's del hombre, e'l lee el libro."},
      {"He sees the man as well as him.", "E'l ve al hombre adema's de e'l."},
  };
  for (const Case& c : cases) EXPECT_EQ(translate(c.english, stems), c.spanish) << c.english;
}

// The sample dictionaries as the build has them, or with one source changed.
std::string sample_source(const char* name) { return kt::read_file(kt::source_dir() + "/data/dict/" + name); }

std::string replaced(std::string text, const std::string& from, const std::string& to) {
  const size_t at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  return at == std::string::npos ? text : text.replace(at, from.size(), to);
}

// TO's preposition as the sample codes it (no text, SMC 0x0401) and as a
// dictionary writer may (the meaning "A"); NEXT TO as an idiom JUNTO A.
TEST(IdiomSentence, APrepositionWrittenAContractsAsTheSamplesCodingDoes) {
  const std::string stems = sample_source("es_st.dict");
  const std::string written_a =
      replaced(stems, "  F sel=0x01 gloss=0 num=0 text=\"$$$\"\n  F sel=0x01 gloss=0 num=0 type=S text=\"\\x04\\x01\\xFF\"\n"
                      "record   # infinitive marker",
               "  F sel=0x01 gloss=0 num=1 text=\"A\"\nrecord   # infinitive marker");
  const std::string idioms = sample_source("es_idr.dict") +
                             "entry \"$INEXT TO\"\n  - ls=0x000203\n  B pos=0x50 class=0x50\n"
                             "  F sel=0x01 gloss=0 num=1 text=\"JUNTO A\"\n";
  const Case cases[] = {
      {"He goes to the garden.", "E'l va al jardi'n."},
      {"He gives the book to the boy.", "E'l da el libro al chico."},
      {"She walks to the house.", "Ella camina a la casa."},
      {"He gives the books to the children.", "E'l da los libros a los nin~os."},
      {"He wants to sleep.", "E'l quiere dormir."},
      {"He sleeps next to the car.", "E'l duerme junto al coche."},
      {"He sleeps next to the house.", "E'l duerme junto a la casa."},
  };
  for (const std::string& source : {stems, written_a}) {
    kt::RealSentence s("written-a", {.stem = source, .ls = sample_source("es_ls.dict"), .idiom = idioms});
    ASSERT_TRUE(s.ok()) << s.error();
    for (const Case& c : cases) EXPECT_EQ(s.translate(c.english), c.spanish) << c.english << (source == stems);
  }
}

// The sample's own idioms, and the variants above beside them: "$$$" for IN
// ORDER TO, the adverb IN ORDER, AS taken out of the stems.
TEST(IdiomSentence, TheSamplesIdiomsAndTheirVariants) {
  const std::string stems = sample_source("es_st.dict");
  const std::string ls = sample_source("es_ls.dict");
  const std::string idioms = sample_source("es_idr.dict");
  struct Variant {
    const char* what;
    std::string stems, idioms;
    Case cases[3];
  };
  const Variant variants[] = {
      {"the sample",
       stems,
       idioms,
       {{"He reads the book in order to sleep.", "E'l lee el libro para dormir."},
        {"He reads the letter as well as the book.", "E'l lee la carta adema's del libro."},
        {"As well as the man, the woman sleeps.", "Adema's del hombre, la mujer duerme."}}},
      {"IN ORDER TO without a meaning",
       stems,
       replaced(idioms, "text=\"PARA\"", "text=\"$$$\"") + "entry \"$RSO AS TO\"\n  data text=\"IN ORDER TO\"\n",
       {{"He reads the book in order to sleep.", "E'l lee el libro para dormir."},
        {"In order to sleep, he reads.", "Para dormir, e'l lee."},
        {"He reads so as to sleep.", "E'l lee para dormir."}}},
      {"IN ORDER an adverb",
       stems,
       idioms + kInOrderAdverb,
       {{"He reads the book in order.", "E'l lee el libro en orden."},
        {"He reads the book in order to sleep.", "E'l lee el libro para dormir."},
        {"In order to sleep, he reads.", "Para dormir, e'l lee."}}},
      {"AS not in the stems",
       without_entry(stems, "AS"),
       idioms,
       {{"He reads the letter as well as the book.", "E'l lee la carta adema's del libro."},
        {"As well as the man, the woman sleeps.", "Adema's del hombre, la mujer duerme."},
        {"He reads the book in order to sleep.", "E'l lee el libro para dormir."}}},
  };
  for (const Variant& v : variants) {
    kt::RealSentence s("sample-idioms", {.stem = v.stems, .ls = ls, .idiom = v.idioms});
    ASSERT_TRUE(s.ok()) << v.what << ": " << s.error();
    for (const Case& c : v.cases) EXPECT_EQ(s.translate(c.english), c.spanish) << v.what << ": " << c.english;
  }
}

}  // namespace
