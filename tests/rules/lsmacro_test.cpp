// The dot-command compiler: every form of a term against the rows it must
// give, the prefixes and suffixes, macro expansion and the two tables.
#include "rules/lsmacro.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "dictionary/sem_name.h"

namespace {

using Rows = std::vector<std::vector<int>>;

// Compiles one term for language 'E' and returns the first three bytes of each row; the fourth is
// dropped, so no expected row covers it. The call must return 1 even for a term that gives
// nothing, and must leave the string passed in unchanged, also when a suffix is cut.
Rows compile(const std::string& term, uint8_t* m_flag = nullptr) {
  ls_row rows[4] = {};
  unsigned count = 0;
  uint8_t m = 0;
  std::string copy = term;
  EXPECT_EQ(lsmacro_expand_expr(copy, rows, &count, 4, 'E', m_flag ? m_flag : &m), 1);
  EXPECT_EQ(copy, term);
  Rows out;
  for (unsigned i = 0; i < count; ++i) out.push_back({rows[i][0], rows[i][1], rows[i][2]});
  return out;
}

struct Case {
  const char* term;
  Rows rows;
};

TEST(LsMacro, TermsCompileToTheirRows) {
  // A semantic code fills two row bytes, high byte first. Negating or clearing sets bit 0x80 of
  // the high byte, hence hi | 0x80 in the rows below.
  uint16_t hu = sem_code_of("ABIL");
  int hi = hu >> 8, lo = hu & 0xFF;
  // In the byte forms the number after B is decimal and the value hex: .B3,E,10 gives {F2, 0x10,
  // 3}. Negation picks another first byte, so .N-B3,E,10 and .B3,NE,10 both give F4, and
  // .N-B3,Z,04 comes out as the same F3 row as .B3,O,04.
  const Case cases[] = {
      // macros and the three prefixes
      {".ABLCS", {{0xF3, 0x04, 3}}},
      {".N-ABLCS", {{0xF5, 0x04, 3}}},
      {".S-ABLCS", {{0xF8, 0x04, 3}}},
      {".Z-ABLCS", {{0xF7, 0x04, 3}}},
      {".AD", {{0xF4, 0x00, 20}}},
      {".N-AD", {{0xF2, 0x00, 20}}},
      {".SUBJ", {{0xF6, 0xC0, 36}}},
      {".N-SUBJ", {{0xF5, 0xC0, 36}}},
      {".BPQ=4F", {{0xF2, 0x4F, 8}}},
      {".S-BPQ=4F", {{0xF9, 0x4F, 8}}},
      {".Z-POS=10", {{0xF9, 0x10, 1}}},
      {".LXMNG=05", {{0xF2, 0x05, 104}}},
      {".LXMNG", {{0xF4, 0x00, 104}}},
      {".SETTR", {{0xF8, 0x80, 53}}},
      {".S-IMPERF", {{0xF8, 0x42, 8}}},
      {".BAD", {{0xF1, 0, 20}}},
      {".MODNOUN", {{0xF1, 0, 16}}},
      {".ACCOBJ", {{0xF0, 0, 50}}},
      {".N-PL", {{0xF0, 0, 76}}},
      {".S-PL", {{0xF0, 0, 61}}},
      {".NPREP,R", {{0xF0, 0x80, 5}}},
      {".LGOV2", {{0xF0, 0, 22}}},
      // semantic names plain, negated, set, cleared
      {".ABIL", {{0xFA, hi, lo}}},
      {".N-ABIL", {{0xFA, hi | 0x80, lo}}},
      {".S-ABIL", {{0xEA, hi, lo}}},
      {".Z-ABIL", {{0xEA, hi | 0x80, lo}}},
      // keyword, class commands, word-like class commands
      {".2ND", {{0xFB, 0, 2}}},
      {".CLS12", {{0xF0, 0, 12}}},
      {".CLS12,R", {{0xF0, 0x80, 12}}},
      {".SC2", {{0xF0, 0, 32}}},
      {".SC7,R", {{0xF0, 0x80, 37}}},
      {".DE/DU", {{0xF0, 0, 43}}},
      {".$DE/DU", {{0xF0, 0x80, 43}}},
      {".$2A/AU", {{0xF0, 0x80, 44}}},
      // reading choice, TC, language, lexical routine
      {".HMGEN=04", {{0xEF, 2, 0}, {0xF9, 4, 0}}},
      {".HMPOS", {{0xEF, 0, 0}}},
      {".HMBPQ=4B", {{0xEF, 3, 0}, {0xF9, 0x4B, 0}}},
      {".HMSC", {{0xEF, 1, 0}}},
      {".TC=10", {{0xF9, 0x10, 0}}},
      {".MML", {{0xE5, 0, 0}}},
      {".TGTL=S", {{0xE4, 'S', 0}}},
      {".DOPM", {{0xFF, 0, 0}}},
      {".DOPM,3", {{0xFF, 3, 0}}},
      // registers
      {".PW=CW", {{0xFC, 0x01, 0}}},
      {".WA=CW", {{0xFC, 0x21, 0}}},
      {".PW=CW,B16,B26", {{0xFC, 0x01, 1}, {0xE1, 16, 26}}},
      // walk control
      {".BEGNEG", {{0xE2, 0, 0}}},
      {".ENDNEG", {{0xE3, 0, 0}}},
      {".SB", {{0xEE, 0, 0}}},
      {".N-SB", {{0xEE, 2, 0}}},
      {".S-SE", {{0xEE, 5, 0}}},
      {".N-SE", {{0xEE, 3, 0}}},
      {".MID", {{0xFA, 0, 0}}},  // the semantic name MID: patched below
      {".MID=2", {{0xFD, 0, 2}}},
      {".MID=W1=2", {{0xFD, 3, 2}}},
      {".MID=PW=2", {{0xFD, 0, 2}}},
      {".IFNB", {{0xFE, 3, 0}}},
      {".IFX", {{0xFE, 2, 0}}},
      {".IF", {{0xFE, 0, 0}}},
      {".OR", {{0xFE, 1, 0}}},
      {"+", {{0x4E, 0, 0}}},
      {"/", {{0x61, 0, 0}}},
      // byte forms
      {".B3,E,10", {{0xF2, 0x10, 3}}},
      {".N-B3,E,10", {{0xF4, 0x10, 3}}},
      {".B3,NE,10", {{0xF4, 0x10, 3}}},
      {".B3,O,04", {{0xF3, 0x04, 3}}},
      {".N-B3,Z,04", {{0xF3, 0x04, 3}}},
      {".B3,NZ,C0", {{0xF6, 0xC0, 3}}},
      {".N-B3,NZ,C0", {{0xF5, 0xC0, 3}}},
      {".S-B3,Z,04", {{0xF7, 0x04, 3}}},
      {".Z-B3,Z,04", {{0xF8, 0x04, 3}}},
      {".N-B40,BN,02", {{0xF8, 0x02, 40}}},
      {".B40,BF,02", {{0xF7, 0x02, 40}}},
      {".B40,CH,7", {{0xF9, 0x07, 40}}},
      {".S-B40,NE,7", {{0xF9, 0x07, 40}}},
      // moves
      {".B3=10", {{0xF1, 0, 3}}},
      {".B16", {{0xF1, 0, 16}}},
      {".B0,+,3", {{0xF1, 0x4E, 3}}},
      {".B0,-,2", {{0xF1, 0x60, 2}}},
      {".BL", {{0xF1, 0x60, 1}}},
      {".BR,WB", {{0xF1, 0x4E, 1}, {0xFC, 0x13, 0}}},
      {".BL,PW", {{0xF1, 0x60, 1}, {0xFC, 0x10, 0}}},
      // nothing
      {".XYZ", {{0, 0, 0}}},
      {"", {{0, 0, 0}}},
  };
  for (const Case& c : cases) {
    Rows want = c.rows;
    // The semantic code is looked up at run time, so the placeholder row is replaced before
    // comparing. With a value, as in .MID=2, the term gives an 0xFD row instead.
    if (std::strcmp(c.term, ".MID") == 0) want = {{0xFA, sem_code_of("MID") >> 8, sem_code_of("MID") & 0xFF}};
    EXPECT_EQ(compile(c.term), want) << c.term;
  }
}

TEST(LsMacro, SuffixMIsCutAndReported) {
  uint8_t m = 0;
  // The row equals that of plain .ABLCS; the suffix shows only in the flag.
  EXPECT_EQ(compile(".ABLCS,M", &m), (Rows{{0xF3, 0x04, 3}}));
  EXPECT_EQ(m, 1);
}

TEST(LsMacro, LongTermsAreReadWhole) {
  // The value sits in the last two of 307 characters. Cut at a shorter length, the term would give
  // 0x00 instead of 0x4F.
  std::string term = ".BPQ=" + std::string(300, '0') + "4F";
  EXPECT_EQ(compile(term), (Rows{{0xF2, 0x4F, 8}}));
}

TEST(LsMacro, RowsPastTheArrayAreNotWritten) {
  // Rows are appended from count on, and the 2 passed after it is the size of the whole array, not
  // the room left. .HMGEN=04 needs two rows: the first lands in rows[1], the second finds no
  // place, and count stops at 2.
  ls_row rows[2] = {{9, 9, 9, 9}, {9, 9, 9, 9}};
  unsigned count = 1;
  uint8_t m = 0;
  lsmacro_expand_expr(".HMGEN=04", rows, &count, 2, 'E', &m);
  EXPECT_EQ(count, 2u);
  EXPECT_EQ(rows[1][0], 0xEF);
}

TEST(LsMacro, NumbersAndRegisters) {
  unsigned v, n;
  // The value is kept modulo 256, so 300 becomes 44, while n counts the digits read. Reading ends
  // at the first character that is no digit; 0 is returned when there is none at all.
  EXPECT_EQ(lsmacro_number('#', "300X", &v, &n), 1);
  EXPECT_EQ(v, 300u % 256);
  EXPECT_EQ(n, 3u);
  EXPECT_EQ(lsmacro_number('h', "1fG", &v, &n), 1);  // lower case is no hex digit
  EXPECT_EQ(v, 1u);
  EXPECT_EQ(lsmacro_number('h', "G", &v, &n), 0);
  EXPECT_EQ(lsmacro_value('x', "C"), 2u);
  EXPECT_EQ(lsmacro_value('#', ""), 0u);
  // '#' needs at least one digit, so a bare .CLS does not fit. Text left over does not spoil a
  // match: for .CLS7X n is 5, and only n tells a caller that the X was not read.
  EXPECT_EQ(lsmacro_match_template(".CLS", ".CLS#", &v, &n), 0);
  EXPECT_EQ(lsmacro_match_template(".CLS7X", ".CLS#", &v, &n), 1);
  EXPECT_EQ(n, 5u);
  // These codes are the half bytes of an 0xFC row: .WA=CW gives 0x21, target 2 and source 1. WA
  // and W0 share a code.
  EXPECT_EQ(lsmacro_wp_code("CW"), 1u);
  EXPECT_EQ(lsmacro_wp_code("WA"), 2u);
  EXPECT_EQ(lsmacro_wp_code("W0"), 2u);
  EXPECT_EQ(lsmacro_wp_code("WE"), 6u);
  EXPECT_EQ(lsmacro_wp_code("XY"), 0u);
}

TEST(LsMacro, TablesHoldEveryRow) {
  unsigned rows = 0;
  // The table ends with a row named END, which the row count leaves out. A row added to the table
  // needs the constant raised with it.
  for (const syntax_macro* m = syntax_macros; std::strcmp(m->name, "END") != 0; ++m) {
    ++rows;
    EXPECT_EQ(m->name[0], '.');
    EXPECT_LE(std::strlen(m->name), 24u);
    EXPECT_LE(std::strlen(m->expansion), 24u);
  }
  EXPECT_EQ(rows, SYNTAX_MACRO_ROWS);
  unsigned names = 0;
  for (const semcat_macro* m = semcat_macros(); std::strcmp(m->name, "END") != 0; ++m) {
    ++names;
    uint16_t code = 0;
    // The code is worth comparing only after a hit, so a miss ends the test. Table names carry the
    // leading dot, which sem_code_of does not take.
    ASSERT_EQ(lsmacro_semcat_lookup(m->name, &code), 1);
    EXPECT_EQ(code, sem_code_of(m->name + 1)) << m->name;
  }
  EXPECT_EQ(names, SEMCAT_MACRO_ROWS);
  uint16_t code = 0;
  EXPECT_EQ(lsmacro_semcat_lookup(".???", &code), 0);
}

// Every macro compiles to a row that is not all zeros, in the language it
// is for and not in another.
TEST(LsMacro, EveryMacroCompilesForEnglishOnly) {
  for (const syntax_macro* m = syntax_macros; std::strcmp(m->name, "END") != 0; ++m) {
    std::string term = m->name;
    // A name ending in '=' is only half a term; .BPQ= is tried as .BPQ=01.
    if (term.back() == '=') term += "01";
    Rows r = compile(term);
    ASSERT_FALSE(r.empty());
    // An unknown term also yields a row, {0, 0, 0}, so a macro that does not compile shows here
    // and not in the row count.
    EXPECT_NE(r[0], (std::vector<int>{0, 0, 0})) << term;
    ls_row rows[2] = {};
    unsigned count = 0;
    uint8_t mf = 0;
    // The lookup is called directly because compile() is fixed to 'E'; 0 means that language 'G'
    // has no such macro.
    EXPECT_EQ(lsmacro_lookup(term, term, rows, &count, 2, 0, 0, 0, 0, &mf, 'G'), 0) << term;
  }
}

}  // namespace

#include "real_sentence.h"

namespace {

// No word here means ANCIANO, so that text can reach the output only through the rule.
const char kStems[] =
    "entry \"THE\"\n  - ls=0x000010\n  B pos=0x3C class=0x3D\n  F sel=0x01 gloss=0 num=1 code=0x80000010 text=\"EL\"\n"
    "entry \"OLD\"\n  - ls=0x000013\n  B pos=0x20 class=0x20\n  F sel=0x01 gloss=0 num=1 code=0x80000001 text=\"VIEJO\"\n"
    "entry \"MAN\"\n  - ls=0x000011\n  B pos=0x10 class=0x10\n"
    "  F sel=0x01 gloss=0 num=1 code=0x42000001 text=\"HOMBRE\"\n"
    "entry \"SEES\"\n  - ls=0x000014\n  B pos=0x04 class=0x04\n  F sel=0x01 gloss=0 num=1 text=\"VE\"\n"
    "entry \".\"\n  - ls=0x000001\n  B pos=0xCC class=0xCC\n  F sel=0x01 gloss=0 num=1 text=\".\"\n";

// OLD MAN -> ANCIANO, at point C, when the dot-command tests after the
// word entries (made at MAN) hold.
std::string old_man(const std::string& tests) {
  // c4=0x20 is priority 4, held from bit 3 up, and c5=0x02 makes MAN, the second word entry, the
  // own word. Each sel bit stands for one word of the match: 0x01 gives OLD the "$$$", 0x02 gives
  // MAN its new meaning.
  return "entry \"MAN\\x7F\\x7F\"\n  - ls=0x000100 c4=0x20 c5=0x02 c6=0x0C\n  X code=@OLD,@MAN," + tests +
         "\n  F sel=0x01 gloss=0 num=1 text=\"$$$\"\n"
         "  F sel=0x02 gloss=0 num=1 code=0x42000001 text=\"ANCIANO\"\n";
}

TEST(LsMacroRule, ADotCommandRuleCompiledByTheToolMatchesInATranslation) {
  // Moves carry over from one test to the next. The fourth case steps left to OLD (0x20), then to
  // THE, whose 0x3C is not 0x10 and where .SB holds. The last goes two words left to THE, passes
  // on 0x3C and returns to MAN, so only .HU can fail it.
  struct Case {
    const char* tests;
    bool matches;
  } cases[] = {
      {".B1,E,10,.N-SE", true},
      {".NUM", false},  // MAN is no number
      {".SE", false},
      {".BL,.POS=20,.BL,.N-B1,E,10,.SB", true},
      {".B0,-,2,.B1,E,3C,.BR,.BR,.HU", false},
  };
  for (const Case& c : cases) {
    kt::RealSentence s("lsmacro-rule", {.stem = kStems, .ls = old_man(c.tests), .compress = false});
    ASSERT_TRUE(s.ok()) << s.error();
    ASSERT_EQ(s.read("The old man sees."), 1);
    s.run_all();
    std::string spanish = s.printed();
    // Leaving out the first letter finds the word in capitals, in small letters and with a capital
    // first letter.
    EXPECT_EQ(spanish.find("NCIANO") != std::string::npos || spanish.find("nciano") != std::string::npos,
              c.matches)
        << c.tests << ": " << spanish;
  }
}

}  // namespace
