// The list of compiled-in tables: every table prints every row once, one row
// a line, in table order; the table tool prints the same and refuses an
// unknown name.
#include "interface/table_list.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "child_process.h"
#include "dictionary/sem_name.h"

namespace {

// The stream's buffer and size are final only once it is closed, so the string is built after
// fclose. The buffer belongs to the caller and is released with free.
std::string printed(const EngineTable& t) {
  char* text = nullptr;
  size_t size = 0;
  FILE* stream = open_memstream(&text, &size);
  t.print(stream);
  std::fclose(stream);
  std::string out(text, size);
  std::free(text);
  return out;
}

std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  // A closing newline yields no extra empty line, so the number of lines equals the number of
  // printed rows.
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

TEST(TableListTest, EachTablePrintsItsRowsInOrder) {
  // A row count of 0 or a null first or last line means that point is not checked. For
  // kelverb_table_1 the test asks just that the table is found and can be printed.
  struct Case {
    const char* name;
    size_t rows;
    const char* first;
    const char* last;
  } cases[] = {
      {"es_ling", 21, "i elinit", "r esrearr"},
      {"exprptbl", 24, "1 ABOUT 10 0x10", nullptr},
      {"sem_name_tab", 66, "0x04 ACROSS CHSOL BOUND BOT ABSORB BIO AVIA ABSQL",
       "0x45 METALR CHEM AUTO THERMD TECHNO MAGNET RADIAT ANIM"},
      {"lexical_routine_names", 99, "1 LEXASMBL", "99 LESYOURT"},
      {"lex_exact", 0, "A A 6", nullptr},
      {"english_endings", 129, "A 0x10 0x10 0x21 0x00 0x00", nullptr},
      {"kelverb_table_1", 0, nullptr, nullptr},
      {"syntax_macros", 289, "E .ABLCS .B3,O,04", "E .VBPREP .CLS4"},
      {"semcat_macros", 518, nullptr, nullptr},
      {"kelverb_results_1", 1, "0x00 0x00 0x00 0x00 0x00 0x00 null", nullptr},
      {"verb_endings", 80, "0 ", "79 pres - ES E EMOS E'IS EN; impf I'A I'AS I'A I'AMOS I'AIS I'AN; pret I' ISTE IO' IMOS "
       "ISTEIS IERON; isubj IERA IERAS IERA IE'RAMOS IERAIS IERAN; inf ER; ger IENDO; part IDO"},
      {"verb_stem_table", 953, "H 101 CARBONIZAR", "77 YEND"},
      {"noun_plural_table", 11, "0 0 -", "10 1 'IS"},
      {"adjective_form_table", 20, "0 0 - 0 - 0 - 0 -", "19 0 A 1 CES 0 AS 0 -"},
      {"short_form_classes", 6, "7", "17"},
      {"xsprptbl", 69, "0  ", "68 BAD-CODE"},
  };
  for (const Case& c : cases) {
    const EngineTable* t = engine_table(c.name);
    // Ends the test on a missing table, since t is dereferenced next.
    ASSERT_NE(t, nullptr) << c.name;
    std::vector<std::string> lines = lines_of(printed(*t));
    if (c.rows) {
      EXPECT_EQ(lines.size(), c.rows) << c.name;
    }
    if (c.first) {
      // front on an empty vector is undefined, so an empty print must stop the test first.
      ASSERT_FALSE(lines.empty()) << c.name;
      EXPECT_EQ(lines.front(), c.first) << c.name;
    }
    if (c.last) {
      EXPECT_EQ(lines.back(), c.last) << c.name;
    }
  }
  EXPECT_EQ(engine_table("no such table"), nullptr);
}

// Each line holds a parent followed by its children, so the words after the first are counted. A
// child written with a slash, such as PRMENT/DVERB, is one word and counts once.
TEST(TableListTest, TheHierarchyPrintsEachOfItsRowsUnderItsParent) {
  std::vector<std::string> lines = lines_of(printed(*engine_table("sem_hier")));
  ASSERT_GE(lines.size(), 4u);
  EXPECT_EQ(lines[1], "254 ABIL CHAR DVERB RELA SRELA VBCHAR");
  size_t children = 0;
  for (const std::string& line : lines) {
    std::istringstream in(line);
    std::string word;
    in >> word;  // the parent
    while (in >> word) ++children;
  }
  EXPECT_EQ(children, static_cast<size_t>(SEM_ROWS));  // every row, one per named category
  EXPECT_NE(std::find(lines.begin(), lines.end(), "ACT PRMENT/DVERB PRPHY/DVERB"), lines.end());
}

TEST(TableListTest, TheToolPrintsTheNamedTablesAndRefusesAnUnknownOne) {
  std::set<std::string> names;
  // insert reports false for a name already in the set, so this also proves that no two tables
  // share a name.
  for (const EngineTable& t : engine_tables()) EXPECT_TRUE(names.insert(t.name).second) << t.name;
  kt::ProgramResult r = kt::run_program({KELMORA_TABLES_TOOL, "exprptbl", "es_ling"});
  EXPECT_EQ(r.status, 0) << r.err;
  // Tables named on the command line come out in the order asked for, with no heading between
  // them.
  EXPECT_EQ(r.out, printed(*engine_table("exprptbl")) + printed(*engine_table("es_ling")));
  r = kt::run_program({KELMORA_TABLES_TOOL, "--all"});
  EXPECT_EQ(r.status, 0);
  // With --all each table has a heading line of "# " and its name, which tells the joined tables
  // apart.
  for (const std::string& name : names) EXPECT_NE(r.out.find("# " + name + "\n"), std::string::npos) << name;
  // Without arguments the tool lists the names of the tables, one on each line.
  r = kt::run_program({KELMORA_TABLES_TOOL});
  EXPECT_EQ(lines_of(r.out).size(), names.size());
  // The known table comes first on purpose: output must stay empty even so, which means one
  // unknown name stops the whole request before anything is printed.
  r = kt::run_program({KELMORA_TABLES_TOOL, "exprptbl", "nothing"});
  EXPECT_EQ(r.status, 2);
  EXPECT_EQ(r.out, "");
  EXPECT_NE(r.err.find("no table is named nothing"), std::string::npos) << r.err;
}

}  // namespace
