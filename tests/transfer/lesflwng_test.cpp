// LESFLWNG and LEXFLWNG: THE FOLLOWING as LO QUE SIGUE, LOS/LAS SIGUIENTES,
// EL/LA SIGUIENTE.
#include <gtest/gtest.h>

#include "aa_builder.h"
#include "dictionary/sget.h"
#include "globals.h"
#include "lex_fixture.h"

namespace {

// Runs lexical routine 33 on THE FOLLOWING before a verb and checks the phrase written as its main
// text. The verb's B2 separates singular from plural, and the link by which FOLLOWING reaches the
// verb separates the subject from the other readings. The article is suppressed in each case.
TEST(Lesflwng, TheNumberOfTheVerbChoosesTheText) {
  struct Case {
    const char* what;
    bool subject;      // FOLLOWING is the subject of the verb
    uint8_t verb_b2;
    uint8_t value;
    const char* text;
    uint8_t b44;
  };
  // Values 2 and 3 write the same text and the same B44, so only the value shows which link was
  // used. Value 4 leaves B44 at 0.
  const Case cases[] = {
      {"the following is", true, 0x20, 1, "LO QUE SIGUE", 0x81},
      {"the following are", true, 0x04, 2, "LOS SIGUIENTES", 0x82},
      {"is the following, no subject link", false, 0x20, 4, "LA SIGUIENTE", 0},
      {"are the following", false, 0x04, 3, "LOS SIGUIENTES", 0x82},
  };
  for (const Case& c : cases) {
    kt::AaBuilder b;
    uint8_t the = b.word("THE", 0x3C);
    uint8_t following = b.word("FOLLOWING", 0x10);
    uint8_t verb = b.word("IS", 0x40);
    b.word(".", 0xCC);
    b.finish();
    set_link(the, LMOD, following);
    A(following)[B12] = B12_CN;
    A(verb)[B2] = c.verb_b2;
    // A subject reaches its verb through SPRED, any other FOLLOWING through LINKGVR. With B2 at
    // 0x20 the first gives LO QUE SIGUE and the second LA SIGUIENTE.
    if (c.subject) {
      A(following)[B34] = B34_CLSBJ;
      A(following)[SPRED] = verb;
    } else {
      A(following)[LINKGVR] = verb;
    }
    kt::run_lexical(following, 33);
    EXPECT_EQ(A(following)[LXMNG], c.value) << c.what;
    EXPECT_STREQ(A(following).B198, c.text) << c.what;
    EXPECT_EQ(A(following)[B44], c.b44) << c.what;
    EXPECT_EQ(A(following)[B43] & B43_NO_ARTICLE, B43_NO_ARTICLE) << c.what;
  }
}

}  // namespace
