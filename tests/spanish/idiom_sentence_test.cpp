// Idioms in whole sentences: an idiom's words after its first take no part
// in the analysis, a phrase that only starts like an idiom keeps its own
// words, and an idiom's DE contracts with the article after it.
#include <gtest/gtest.h>

#include <string>

#include "real_sentence.h"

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

std::string translate(const std::string& text) {
  kt::RealSentence s("idiom-sentence", {.stem = kStems, .idiom = kIdioms});
  EXPECT_TRUE(s.ok()) << s.error();
  return s.ok() ? s.translate(text) : "";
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

}  // namespace
