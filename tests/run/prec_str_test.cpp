// Splitting raw tokens and writing their punctuation.
#include <gtest/gtest.h>

#include "run/precvt.h"

namespace {

// prev_end is the character before the token. A line end there lets "1." stay whole as a list
// marker, while after a blank the stop goes to the back.
struct Split {
  const char* token;
  int prev_end;
  const char* front;
  const char* word;
  const char* back;
};

// Closing marks go to the back unless they belong to the word: f(x) keeps its bracket, but in
// "(f(x)." the opening bracket goes to the front and the last one to the back. A dash inside a
// word is set apart by blanks within the word itself, as in "well -- known".
TEST(GetWordTest, SplitsFrontWordAndBack) {
  const Split cases[] = {
      {"", ' ', "", "", ""},
      {"::x.", ' ', "", "::x.", ""},
      {"?!", ' ', "", "", "?!"},
      {"(a)", ' ', "", "(a)", ""},
      {"1.)", '\n', "", "1.)", ""},   // list markers at a line start
      {"1.2.", '\n', "", "1.2.", ""},
      {"b)", '\n', "", "b)", ""},
      {"1.", '\n', "", "1.", ""},
      {"1.", ' ', "", "1", "."},      // not at a line start
      {"(\"word\").", ' ', "(\"", "word", "\")."},
      {"-5", ' ', "", "-5", ""},
      {"'90s", ' ', "", "'90s", ""},
      {"'tis", ' ', "'", "tis", ""},
      {"half-", ' ', "", "half-", ""},  // a hyphen after a letter stays
      {"end.-", ' ', "", "end", ".-"},
      {"boys'.", ' ', "", "boys'", "."},
      {"f(x).", ' ', "", "f(x)", "."},
      {"(f(x).", ' ', "(", "f(x", ")."},
      {"well--known", ' ', "", "well -- known", ""},
      {"a---b", ' ', "", "a---b", ""},
      {"said--\"Go", ' ', "", "said -- \" Go", ""},
      {"he\"--no", ' ', "", "he \" -- no", ""},
      {"x[--y", ' ', "", "x [ -- y", ""},
      {"x--]y", ' ', "", "x -- ] y", ""},
      {"a--b", ' ', "", "a--b", ""},   // four characters: no change
      {"so...then", ' ', "", "so ... then", ""},
      // Options and URLs are one word, less their closing punctuation.
      {"-D", ' ', "", "-D", ""},
      {"--verbose,", ' ', "", "--verbose", ","},
      {"--x=value.", ' ', "", "--x=value", "."},
      {"--no-color)", ' ', "", "--no-color", ")"},
      {"--color[=WHEN]", ' ', "", "--color[=WHEN]", ""},
      {"(-v)", ' ', "(", "-v", ")"},
      {"-", ' ', "", "", "-"},
      {"http://www.example.org/docs/", ' ', "", "http://www.example.org/docs/", ""},
      {"file:///etc/a--b...", ' ', "", "file:///etc/a--b", "..."},
      {"(https://x.org/a_(b)).", ' ', "(", "https://x.org/a_(b)", ")."},
  };
  for (const Split& c : cases) {
    std::string word, front, back;
    // The word comes first in the call, before the front, unlike the order of the fields in Split.
    GetWord(word, front, back, c.token, c.prev_end);
    EXPECT_EQ(front, c.front) << c.token;
    EXPECT_EQ(word, c.word) << c.token;
    EXPECT_EQ(back, c.back) << c.token;
  }
}

// A front of brackets becomes one token per character, but one that starts with a dash stays in
// one piece. The second call also shows that the old content of out is replaced.
TEST(TokenFrontTest, SeparatesCharactersUnlessADash) {
  std::string out;
  TokenFront(out, "((");
  EXPECT_EQ(out, "( (");
  TokenFront(out, "--\"");
  EXPECT_EQ(out, "--\"");
}

// se is 1 where the full stop ends the sentence and 0 where it belongs to the word.
struct Back {
  const char* back;
  int se;
  const char* out;
};

// The result is appended to the word, so a leading blank decides what stays attached. With se 0
// the first stop has none and joins the word: ".)." gives ". ) .", where only the first stop is
// attached. With se 1 a lone stop becomes a token, but in ".?" it stays attached and the question
// mark stands apart.
TEST(TokenBackTest, WritesTheBackAsTokens) {
  const Back cases[] = {
      {"", 1, ""},
      {"----", 0, " ----"},
      {".).", 0, ". ) ."},
      {"...", 0, " ..."},
      {"....", 1, " ...."},
      {"...?", 1, " ... ?"},
      {"...?!", 1, " ... ? !"},
      {"...???", 1, " ...???"},  // longer runs are kept as one token
      {"--", 0, " --"},
      {",...", 0, " , ..."},
      {".", 1, " ."},
      {".", 0, "."},
      {".,", 0, ". ,"},
      {".?", 1, ". ?"},
      {".\"", 1, " . \""},
      {",", 0, " ,"},
      {"\")", 0, " \" )"},
      {"?!?!?", 1, " ?!?!?"},
  };
  for (const Back& c : cases) {
    std::string out;
    TokenBack(out, c.back, c.se);
    EXPECT_EQ(out, c.out) << c.back << " se " << c.se;
  }
}

}  // namespace
