// Lexical routine selection. The English word initialisation calls
// Lexsetup once for each word of the sentence: the word's text is looked up
// in the exact-word table, then the stem table (whose rest the ending
// analysis must accept), then the prefix table, each filed by the text's
// first character, and the routine found is written into LXNUM of the word
// and of every further reading. The routine names are find_lex's; running
// the routines is the lexical control pass's.
#include "rules/lexsetup.h"

#include <cstring>

#include "messages.h"
#include "rules/kelverb.h"
#include "types.h"

namespace {

// The exact forms of English to Spanish, filed by first letter. Multi-word
// keys are joined by ".".
constexpr LexExact EXACT_A[] = {
    {"A", 6}, {"ADJUST", 21}, {"ALL", 8}, {"ALLOW", 7}, {"ALLOWED", 7}, {"ALLOWING", 7},
    {"ALLOWS", 7}, {"AM", 68}, {"AN", 6}, {"ANOTHER", 64}, {"ANY", 9}, {"APPEAR", 10},
    {"APPEARED", 10}, {"APPEARING", 10}, {"APPEARS", 10}, {"ARE", 68}, {"AS", 12}, {"ASK", 11},
    {"ASKED", 11}, {"ASKING", 11}, {"ASKS", 11}, {"ASSEMBLE", 1}, {"ASSEMBLED", 1},
    {"ASSEMBLES", 1}, {"ASSEMBLING", 1}, {nullptr, 0}};
constexpr LexExact EXACT_B[] = {
    {"BE", 68}, {"BECAME", 13}, {"BECOME", 13}, {"BECOMES", 13}, {"BECOMING", 13}, {"BEEN", 68},
    {"BEING", 68}, {"BOTH", 14}, {"BUT", 15}, {"BY", 16}, {nullptr, 0}};
constexpr LexExact EXACT_C[] = {
    {"CAN", 17}, {"CASE", 18}, {"CASES", 18}, {"CAUSE", 19}, {"CAUSED", 19}, {"CAUSES", 19},
    {"CAUSING", 19}, {"CERTAIN", 20}, {"CHECK", 21}, {"CHECKED", 21}, {"CHECKING", 21},
    {"CHECKS", 21}, {"CONDITION", 22}, {"CONDITIONS", 22}, {"COULD", 23}, {nullptr, 0}};
constexpr LexExact EXACT_D[] = {
    {"DEVELOP", 25}, {"DEVELOPED", 25}, {"DEVELOPING", 25}, {"DEVELOPS", 25}, {nullptr, 0}};
constexpr LexExact EXACT_E[] = {
    {"EITHER", 26}, {"END", 27}, {"ENDS", 27}, {"ENTER", 28}, {"ENTERED", 28}, {"ENTERING", 28},
    {"ENTERS", 28}, {"EXPECT", 29}, {"EXPECTED", 29}, {"EXPECTING", 29}, {"EXPECTS", 29},
    {"EXTEND", 30}, {"EXTENDED", 30}, {"EXTENDING", 30}, {"EXTENDS", 30}, {nullptr, 0}};
constexpr LexExact EXACT_F[] = {
    {"FAIL", 31}, {"FAILED", 31}, {"FAILING", 31}, {"FAILS", 31}, {"FALL", 32}, {"FALLING", 32},
    {"FALLS", 32}, {"FELL", 32}, {"FOLLOWING", 33}, {"FOR", 34}, {"FORMER", 2}, {"FURTHER", 35},
    {nullptr, 0}};
// WENT carries the same number 37 but stands in the W list, because a form is looked for only
// under its own first letter.
constexpr LexExact EXACT_G[] = {
    {"GO", 37}, {"GOES", 37}, {"GOING", 37}, {"GONE", 37}, {"GRADE", 38}, {"GRADES", 38},
    {nullptr, 0}};
constexpr LexExact EXACT_H[] = {
    {"HAD", 39}, {"HAS", 39}, {"HAVE", 39}, {"HAVING", 39}, {nullptr, 0}};
// The dots are part of the key: the comparison covers the whole text, so IN.ORDER.THAT is found
// only when the word's text has the same joined spelling.
constexpr LexExact EXACT_I[] = {
    {"IN.ORDER.THAT", 65}, {"INSPECT", 21}, {"IS", 68}, {"IT", 43}, {"ITSELF", 44}, {nullptr, 0}};
constexpr LexExact EXACT_J[] = {
    {"JUST", 45}, {nullptr, 0}};
constexpr LexExact EXACT_K[] = {
    {"KNEW", 46}, {"KNOW", 46}, {"KNOWING", 46}, {"KNOWN", 46}, {"KNOWS", 46}, {nullptr, 0}};
constexpr LexExact EXACT_L[] = {
    {"LATTER", 2}, {"LEAVE", 47}, {"LEAVES", 47}, {"LEAVING", 47}, {"LEFT", 47}, {"LET", 48},
    {"LET'S", 48}, {"LIKE", 49}, {"LIKED", 49}, {"LIKES", 49}, {"LIKING", 49}, {"LOCATE", 50},
    {"LOCATED", 50}, {"LOCATES", 50}, {"LOCATING", 50}, {nullptr, 0}};
constexpr LexExact EXACT_M[] = {
    {"MADE", 51}, {"MAKE", 51}, {"MAKES", 51}, {"MAKING", 51}, {"MAY", 52}, {"MIGHT", 54},
    {"MORE", 55}, {"MUST", 58}, {nullptr, 0}};
constexpr LexExact EXACT_N[] = {
    {"NEITHER", 59}, {"NEVER", 59}, {"NO", 59}, {"NO.LONGER", 59}, {"NO.MORE", 59}, {"NOBODY", 59},
    {"NONE", 59}, {"NOONE", 59}, {"NOTHING", 59}, {nullptr, 0}};
constexpr LexExact EXACT_O[] = {
    {"O'CLOCK", 60}, {"ONE", 61}, {"ONES", 61}, {"OR", 63}, {"ORDER", 62}, {"ORDERED", 62},
    {"ORDERING", 62}, {"ORDERS", 62}, {"OTHER", 64}, {"OTHERS", 64}, {nullptr, 0}};
constexpr LexExact EXACT_P[] = {
    {"PART", 66}, {"PARTS", 66}, {"PERMIT", 51}, {"PERMITS", 51}, {"PERMITTED", 51},
    {"PERMITTING", 51}, {"PLAY", 67}, {"PLAYED", 67}, {"PLAYING", 67}, {"PLAYS", 67},
    {"PREVENT", 70}, {"PREVENTED", 70}, {"PREVENTING", 70}, {"PREVENTS", 70}, {nullptr, 0}};
// A letter without words still needs the null entry, since the search reads entries until it meets
// a null form.
constexpr LexExact EXACT_Q[] = {
    {nullptr, 0}};
constexpr LexExact EXACT_R[] = {
    {"REQUIRE", 71}, {"REQUIRED", 71}, {"REQUIRES", 71}, {"REQUIRING", 71}, {nullptr, 0}};
constexpr LexExact EXACT_S[] = {
    {"SAME", 72}, {"SHOULD", 74}, {"SINCE", 75}, {"SO", 65}, {"SO.THAT", 65}, {"SOME", 76},
    {"START", 77}, {"STARTED", 77}, {"STARTING", 77}, {"STARTS", 77}, {"STATE", 78}, {"STATES", 78},
    {"STILL", 79}, {"SUCH", 73}, {"SUCH.AS", 73}, {nullptr, 0}};
constexpr LexExact EXACT_T[] = {
    {"THAN", 80}, {"THAT", 81}, {"THE", 84}, {"THEIR", 4}, {"THEM", 85}, {"THEN", 82},
    {"THERE", 83}, {"THESE", 5}, {"THEY", 85}, {"THIS", 81}, {"THOSE", 81}, {"THROUGH", 86},
    {"TIME", 87}, {"TIMES", 87}, {"TO", 88}, {nullptr, 0}};
constexpr LexExact EXACT_U[] = {
    {"USED", 89}, {"USING", 90}, {nullptr, 0}};
constexpr LexExact EXACT_V[] = {
    {"VIEW", 91}, {"VIEWS", 91}, {nullptr, 0}};
constexpr LexExact EXACT_W[] = {
    {"WANT", 92}, {"WANTED", 92}, {"WANTING", 92}, {"WANTS", 92}, {"WAS", 68}, {"WENT", 37},
    {"WERE", 68}, {"WHEN", 93}, {"WHERE", 94}, {"WHILE", 95}, {"WITH", 97}, {"WITHIN", 96},
    {nullptr, 0}};
constexpr LexExact EXACT_X[] = {
    {nullptr, 0}};
constexpr LexExact EXACT_Y[] = {
    {"YOU", 99}, {nullptr, 0}};
constexpr LexExact EXACT_Z[] = {
    {nullptr, 0}};

// The position is the slot number from lex_slot, so the order must stay A to Z. The ten digit
// slots are left null by the initialisation, and the exact search answers -1 for a null list.
constexpr const LexExact* LEX_EXACT_WORDS[LEX_SLOTS] = {
    EXACT_A, EXACT_B, EXACT_C, EXACT_D, EXACT_E, EXACT_F, EXACT_G, EXACT_H, EXACT_I,
    EXACT_J, EXACT_K, EXACT_L, EXACT_M, EXACT_N, EXACT_O, EXACT_P, EXACT_Q, EXACT_R,
    EXACT_S, EXACT_T, EXACT_U, EXACT_V, EXACT_W, EXACT_X, EXACT_Y, EXACT_Z,
    // the digits have no list
};
// English to Spanish has no stems and no prefixes.
constexpr const LexMorph* LEX_MORPH_WORDS[LEX_SLOTS] = {};
constexpr const LexChar* LEX_CHAR_WORDS[LEX_SLOTS] = {};

constexpr unsigned ENDING_CLASS_VERB = 3;

// The slot of key with its trace, or -1.
int traced_slot(char key) {
  // Each of the three searches comes through here, so a text that none of them finds leaves three
  // slot lines in the trace.
  int slot = lex_slot(key);
  dbg_printf("returns %d from index\n", slot);
  return slot;
}

// A text shorter than the prefix fails at its terminating null. An empty prefix would fit every
// text.
bool begins_with(const char* text, const char* prefix) {
  return std::strncmp(text, prefix, std::strlen(prefix)) == 0;
}

}  // namespace

// The range check turns the -1 of lex_slot into a null list, which the searches take as no match,
// so callers need not test the slot first.
const LexExact* lex_exact_list(int slot) { return slot >= 0 && slot < LEX_SLOTS ? LEX_EXACT_WORDS[slot] : nullptr; }
const LexMorph* lex_morph_list(int slot) { return slot >= 0 && slot < LEX_SLOTS ? LEX_MORPH_WORDS[slot] : nullptr; }
const LexChar* lex_char_list(int slot) { return slot >= 0 && slot < LEX_SLOTS ? LEX_CHAR_WORDS[slot] : nullptr; }

// The table look-up runs once, on the text of w. A null B251 becomes the empty text, which has no
// slot and so ends in -1.
int Lexsetup(unsigned w) {
  const char* text = A(w).B251 ? A(w).B251 : "";
  dbg_printf("Lexsetup %x %s", w & 0xFF, text);
  int n = lex_select(text);
  // This return comes before the first write, so LXNUM keeps its earlier value in w and in its
  // readings.
  if (n == -1) return -1;
  // LXNUM is one byte. The routine numbers end at 99, so the cast loses nothing.
  A(w)[LXNUM] = static_cast<uint8_t>(n);
  WalkLimit limit{"reading chain"};
  // B55 links each reading to the next and 0 ends the chain. The readings take the number found
  // for w without a look-up of their own text, and the walk also stops when limit.step() gives
  // false.
  for (unsigned r = A(w)[B55]; r && limit.step(); r = A(r)[B55]) A(r)[LXNUM] = static_cast<uint8_t>(n);
  return n;
}

// The first search that gives something other than -1 decides, so an exact form wins over a stem
// and a stem over a prefix. For example, THESE has key T, slot 19, and the exact list gives 5 at
// once.
int lex_select(const char* text) {
  if (!text || !lex_eligible(text)) return -1;
  char key = lex_key_char(text);
  int n = lex_exact_match(text, key);
  dbg_printf("returns %d from exact\n", n);
  if (n != -1) return n;
  n = lex_morph_match(text, key);
  dbg_printf("returns %d from morph\n", n);
  if (n != -1) return n;
  return lex_char_match(text, key);
}

int lex_eligible(const char* text) {
  if (!text) return 0;
  // These texts pass although '$' and '#' have no slot. Being eligible therefore does not promise
  // a list: the searches get slot -1 for them and find nothing.
  if (std::strcmp(text, "$$ETTITLE") == 0 || text[0] == '#') return 1;
  return lex_slot(text[0]) >= 0;
}

char lex_key_char(const char* text) { return text ? text[0] : '\0'; }

// Both cases share a slot, so 'c' and 'C' give 2, and '7' gives 7 + 26 = 33. The comparisons that
// follow do respect case: "can" reaches the C list but does not equal "CAN".
int lex_slot(char c) {
  if (c >= 'A' && c <= 'Z') return c - 'A';
  if (c >= 'a' && c <= 'z') return c - 'a';
  if (c >= '0' && c <= '9') return c - '0' + 26;
  return -1;
}

int lex_exact_match(const char* text, char key) {
  dbg_printf("Exact match of %s %c\n", text, key);
  const LexExact* list = lex_exact_list(traced_slot(key));
  if (!list) return -1;
  // The list ends at its null form or after 50 entries, whichever comes first. An entry added past
  // the fiftieth would not be found; the longest list here, A, has 25.
  for (int i = 0; i < LEX_LIST_SEARCH && list[i].form; ++i) {
    dbg_printf("%s <-> %s\n", text, list[i].form);
    // The whole text must agree, which is why inflected forms such as ASKED and ASKS have entries
    // of their own.
    if (std::strcmp(text, list[i].form) == 0) return static_cast<int>(list[i].number);
  }
  dbg_printf("loop breakout\n");
  return -1;
}

int lex_morph_match(const char* text, char key) {
  dbg_printf("Entering morph match\n");
  const LexMorph* list = lex_morph_list(traced_slot(key));
  if (!list) return -1;
  for (int i = 0; i < LEX_LIST_SEARCH && list[i].stem; ++i) {
    dbg_printf("morph loop %d\n", i);
    // The ending analysis runs only once the stem fits, and gets the text after it: a stem WALK
    // would pass on "ING" from WALKING, or an empty rest from WALK itself. A refused ending does
    // not end the search; the next stem is tried.
    if (begins_with(text, list[i].stem) &&
        Lex_pst_match(text + std::strlen(list[i].stem), list[i].code, list[i].ending_class))
      return static_cast<int>(list[i].number);
  }
  return -1;
}

int lex_char_match(const char* text, char key) {
  dbg_printf("Char match of %s %c\n", text, key);
  const LexChar* list = lex_char_list(traced_slot(key));
  if (!list) return -1;
  for (int i = 0; i < LEX_LIST_SEARCH && list[i].prefix; ++i) {
    dbg_printf("%s <-> %s\n", text, list[i].prefix);
    // The first prefix that fits wins, so in a list holding both, INTER would have to stand before
    // IN to be reached.
    if (begins_with(text, list[i].prefix)) return static_cast<int>(list[i].number);
  }
  dbg_printf("loop breakout\n");
  return -1;
}

int Lex_pst_match(const char* rest, uint8_t code, uint32_t ending_class) {
  dbg_printf("Lex_pst_match %s %x %x\n", rest, code, ending_class);
  if (ending_class == ENDING_CLASS_VERB) {
    // The analysis needs somewhere to put its code bytes, but only the verdict is used here, so
    // they are dropped on return.
    uint8_t codes[6] = {};
    // Starting at 0 makes refusal the default, as kelverb reports a valid ending by setting this
    // to 1. Its own return value is 0 either way and is ignored.
    int ok = 0;
    kelverb(static_cast<int>(ending_class), code, rest, codes, &ok, 0);
    return ok;
  }
  dbg_printf("!!! Should be calling Kelnoun !!!\n");
  return 0;
}
