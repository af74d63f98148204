// LESENTER and LEXENTER: ENTRAR, COMENZAR, INCORPORAR and INSCRIBIR.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "aa_builder.h"
#include "dictionary/sget.h"
#include "globals.h"
#include "transfer/eslextbl.h"

namespace {

// Checks how LESENTER picks the verb for ENTER from its object, its preposition and the quotation
// marks around the object, and what it does to the preposition. Words holds the shared sentence
// with ENTER as METER; a case then sets links, texts or mark codes and calls the routine through
// CW. The last test builds its own sentence, because there the object stands before the verb.
// Words without meaning text read as "-".
std::string meaning(unsigned w) { return A(w).B194 && A(w).B194->text ? A(w).B194->text : "-"; }
// A null B198 reads as empty text, since a std::string may not be built from a null pointer.
std::string main_text(unsigned w) { return A(w).B198 ? A(w).B198 : ""; }

// ENTER " VALUE " IN THE TABLE .
struct Words {
  kt::AaBuilder b;
  uint8_t enter = b.word("ENTER", 0x04), open = b.word("\"", 0xCC), value = b.word("VALUE", 0x10),
          close = b.word("\"", 0xCC), in = b.word("IN", 0x50), the = b.word("THE", 0x3C),
          table = b.word("TABLE", 0x10), stop = b.word(".", 0xCC);
  Words() {
    b.finish();
    b.meaning(enter, 0xC0000009, "METER");
    CW = enter;
  }
  // Attaches IN to ENTER and replaces its text and length, so that one sentence covers UPON, INTO
  // and IN. It sets no object for the preposition; tests that need one link it themselves.
  void prep(const char* text) {
    A(enter)[PCOMP] = in;
    A(in).B251 = const_cast<char*>(text);
    A(in).B250 = static_cast<uint8_t>(std::string(text).size());
  }
};

TEST(Lesenter, TheObjectChoosesTheVerb) {
  struct Case {
    const char* what;
    std::function<void(Words&)> set;
    uint8_t value;
    const char* text;
  };
  // The value does not fix the text: 4 is ENTR, but ENTRAR EN for category 0x1540 with an OBJ
  // link. An unclassed TABLE gives 4, and the same TABLE with IN attached gives 6. A noun ENTER
  // keeps 0 and METER.
  const std::vector<Case> cases = {
      {"they enter", [](Words&) {}, 1, "ENTR"},
      {"enter upon", [](Words& s) { s.prep("UPON"); }, 3, "COMENZAR"},
      {"a quoted object", [](Words& s) { A(s.enter)[SEMOBJ] = s.value, A(s.open)[BPQ] = 0xC8; }, 5, "INCORPOR"},
      {"a closing mark before the object",
       [](Words& s) { A(s.enter)[SEMOBJ] = s.value, A(s.open)[BPQ] = 0xCB; }, 4, "ENTR"},
      {"the code", [](Words& s) { A(s.enter)[SEMOBJ] = s.table, A(s.table).B251 = const_cast<char*>("CODES"), A(s.table).B250 = 5; }, 5, "INCORPOR"},
      {"the area", [](Words& s) { A(s.enter)[SEMOBJ] = s.table, A(s.table).B251 = const_cast<char*>("AREA"), A(s.table).B250 = 4; }, 4, "ENTR"},
      {"a place with an object link", [](Words& s) { A(s.enter)[SEMOBJ] = s.table, Set_cat(s.table, 0x1540), A(s.enter)[OBJ] = s.table; }, 4, "ENTRAR EN"},
      {"a person", [](Words& s) { A(s.enter)[SEMOBJ] = s.table, A(s.table)[B11] = B11_HU; }, 6, "INSCRIBIR"},
      {"the project", [](Words& s) { A(s.enter)[SEMOBJ] = s.table, A(s.table).B251 = const_cast<char*>("PROJECTS"), A(s.table).B250 = 8; }, 6, "INSCRIBIR"},
      {"a number", [](Words& s) { A(s.enter)[SEMOBJ] = s.table, A(s.table)[POS] = POS_NUM; }, 5, "INCORPOR"},
      {"a thing in", [](Words& s) { A(s.enter)[SEMOBJ] = s.table, s.prep("IN"); }, 6, "INSCRIBIR"},
      {"a thing", [](Words& s) { A(s.enter)[SEMOBJ] = s.table; }, 4, "ENTR"},
      {"a noun ENTER", [](Words& s) { A(s.enter)[POS] = 0x10; }, 0, "METER"},
  };
  for (const Case& c : cases) {
    Words s;
    c.set(s);
    LESENTER();
    EXPECT_EQ(A(s.enter)[LXMNG], c.value) << c.what;
    EXPECT_EQ(meaning(s.enter), c.text) << c.what;
  }
}

TEST(Lesenter, EnterIntoAndIn) {
  {
    Words s;
    s.prep("INTO");
    LESENTER();
    EXPECT_EQ(A(s.enter)[LXMNG], 2);
    // The verb's choice also reaches the preposition: INTO gets EN as its main text.
    EXPECT_EQ(main_text(s.in), "EN");
  }
  {
    // ENTER "VALUE" IN THE TABLE: IN is the bare A mark
    Words s;
    A(s.enter)[SEMOBJ] = s.value;
    // The opening mark counts as a quotation with 0xCA here, just as with 0xC8 in the cases above,
    // and gives value 5.
    A(s.open)[BPQ] = 0xCA;
    s.prep("IN");
    // The object of IN matters as well as IN itself: TABLE has no class here, and the next block
    // differs only in its B11.
    set_link(s.in, OBJ, s.table);
    LESENTER();
    EXPECT_EQ(A(s.enter)[LXMNG], 5);
    EXPECT_EQ(meaning(s.in), "$$$");
    EXPECT_EQ(Tst_smc(s.in, 0x0401), 1);
    EXPECT_EQ(A(s.in)[B43] & B43_COMPLETED_BY_A, B43_COMPLETED_BY_A);
  }
  {
    // an abstract thing after IN keeps IN
    Words s;
    A(s.enter)[SEMOBJ] = s.value;
    A(s.open)[BPQ] = 0xCA;
    s.prep("IN");
    set_link(s.in, OBJ, s.table);
    // The one difference from the block before. ENTER still gets 5, but IN does not get the 0x0401
    // mark.
    A(s.table)[B11] = B11_ABS;
    LESENTER();
    EXPECT_EQ(A(s.enter)[LXMNG], 5);
    EXPECT_EQ(Tst_smc(s.in, 0x0401), 0);
  }
}

}  // namespace

namespace {

// " VALUE " YOU ENTER : the object before ENTER, a quotation mark between.
TEST(Lesenter, AQuotedObjectBeforeEnter) {
  // The search runs backwards here, so the marks change roles: 0xCB quotes the object and 0xC8
  // does not, the reverse of an object that follows ENTER.
  for (uint8_t mark : {0xC9, 0xCB, 0xC8}) {
    kt::AaBuilder b;
    uint8_t value = b.word("VALUE", 0x10), quote = b.word("\"", 0xCC, mark);
    b.word("YOU", 0x70);
    uint8_t enter = b.word("ENTER", 0x04);
    b.word(".", 0xCC);
    b.finish();
    b.meaning(enter, 0xC0000009, "METER");
    A(enter)[SEMOBJ] = value;
    CW = enter;
    LESENTER();
    // a closing mark (0xC9, 0xCB) on the way back quotes the object
    EXPECT_EQ(A(enter)[LXMNG], mark == 0xC8 ? 4 : 5) << int(mark);
    (void)quote;
  }
}

}  // namespace
