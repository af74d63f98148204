// The sentence reader: one sentence of the run's input into a list of
// llin_word nodes.
//
// How a sentence is delimited depends on the input mode: in modes 2 and 3
// one line of the intermediate text (precvt) is one sentence; mode 1 reads
// raw lines with markup, the first word being a tag; modes 0 and 4 read a
// stream of blank-separated words up to a full stop or a line-end code.
// Every token is sorted (nextsent_code, steps N1 to N8): words become nodes,
// "$$" codes are carried on the next word's node, and a few codes switch
// settings (bypass, topical glossaries). The case state of the sentence is
// computed last. Lines, tokens and code runs have no length limit; only the
// word caps of a sentence cut.
//
// The readers run outside the linguistic passes but allocate from the
// temporary store, which may end the run on overflow; their own buffers are
// therefore plain growing blocks that live for the whole process, and
// nothing here holds an object with a destructor.
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <sys/types.h>

#include "globals.h"
#include "messages.h"
#include "run/nextsent.h"
#include "run/xsup.h"
#include "tmalloc.h"

namespace {

// ---- growing texts -----------------------------------------------------------

bool text_reserve(llin_text& t, size_t n) {
  if (n <= t.capacity) return true;
  size_t want = t.capacity ? t.capacity : 256;
  while (want < n) want *= 2;
  auto* grown = static_cast<char*>(std::realloc(t.data, want));
  if (!grown) return false;
  t.data = grown;
  t.capacity = want;
  return true;
}

bool text_append(llin_text& t, const char* s, size_t n) {
  if (!text_reserve(t, t.length + n + 1)) return false;
  std::memcpy(t.data + t.length, s, n);
  t.length += n;
  t.data[t.length] = '\0';
  return true;
}

void text_clear(llin_text& t) {
  t.length = 0;
  if (t.data) t.data[0] = '\0';
}

const char* text_of(const llin_text& t) { return t.data ? t.data : ""; }

// A copy in the temporary store of the n bytes of text, which hold no NUL
// (as tmalloc_strndup makes it, without measuring the text again: the
// store's memory comes zero-filled, so the copy is already terminated).
char* text_copy(const char* text, size_t n) {
  auto* copy = static_cast<char*>(tmalloc(n + 1));
  if (copy && n) std::memcpy(copy, text, n);
  return copy;
}

llin_text line_buffer, prepared_line, token_buffer, sentence_codes, stream_sentence;
// A character that read_input_word cut off a token, with its stream.
int pending_char = EOF;
FILE* pending_stream = nullptr;
// The number of the line last read, and whether line_buffer still holds the
// rest of a line that was cut after its first LLIN_LINE_WORDS words.
long line_number = 0;
bool line_continues = false;

// ---- characters --------------------------------------------------------------

int blank_control(int c) { return xsup_blank_control(c); }

bool is_blank(int c) { return c == 0 || (c > 0 && c < 256 && std::isspace(c)); }
bool in_set(int c, const char* set) { return c > 0 && c < 256 && std::strchr(set, c) != nullptr; }
// Whether s begins with head (the test of strncmp over head's length).
bool starts(const char* s, const char* head) {
  for (; *head; ++s, ++head)
    if (*s != *head) return false;
  return true;
}

bool gloss_mode() { return source_language == 'J' && gloss_output; }

// ---- lines -------------------------------------------------------------------

// Reads one whole line into line_buffer without its line end (LF or CR LF);
// control bytes other than the tab become blanks. False at the end of the
// input.
bool read_line(FILE* in) {
  ssize_t n = getline(&line_buffer.data, &line_buffer.capacity, in);
  if (n < 0) {
    text_clear(line_buffer);
    return false;
  }
  ++line_number;
  size_t len = static_cast<size_t>(n);
  char* data = line_buffer.data;
  if (len > 0 && data[len - 1] == '\n') --len;
  if (len > 0 && data[len - 1] == '\r') --len;
  data[len] = '\0';
  for (size_t i = 0; i < len; ++i) data[i] = static_cast<char>(blank_control(static_cast<unsigned char>(data[i])));
  line_buffer.length = len;
  return true;
}

// The next blank-delimited token of a line, NUL-terminated in place; null
// when the line has no more.
char* next_line_token(char*& cursor) {
  while (*cursor && is_blank(static_cast<unsigned char>(*cursor))) ++cursor;
  if (!*cursor) return nullptr;
  char* token = cursor;
  while (*cursor && !is_blank(static_cast<unsigned char>(*cursor))) ++cursor;
  if (*cursor) *cursor++ = '\0';
  return token;
}

// Mode 1: markup between '<' and '>' removed, the characters ".,:;()[]" set
// apart by blanks (a run of them as one group), white space made blanks.
bool prepare_markup(const char* line) {
  text_clear(prepared_line);
  if (!text_reserve(prepared_line, 1)) return false;
  bool in_tag = false, in_run = false, saved_run = false;
  for (const char* p = line; *p; ++p) {
    char c = *p;
    if (in_tag) {
      if (c == '>') {
        in_tag = false;
        in_run = saved_run;
      }
      continue;
    }
    if (c == '<') {
      in_tag = true;
      saved_run = in_run;
      continue;
    }
    bool punct = in_set(static_cast<unsigned char>(c), ".,:;()[]");
    if (punct != in_run) text_append(prepared_line, " ", 1);
    in_run = punct;
    if (is_blank(static_cast<unsigned char>(c))) c = ' ';
    text_append(prepared_line, &c, 1);
  }
  return true;
}

// ---- nodes -------------------------------------------------------------------

// A sentence being built.
struct Builder {
  llin_word* head;
  llin_word* tail;
  int words;
  uint32_t number;  // of the next word
  bool raw;         // raw-text filling (modes 1 and 4)
  bool failed;      // the temporary store gave no memory
};

Builder new_builder(uint32_t first_number, bool raw) {
  return Builder{nullptr, nullptr, 0, first_number, raw, false};
}

// Modes 1 and 4: case from the first two characters, then upper case.
void fill_raw(llin_word* node, const char* token) {
  auto c0 = static_cast<unsigned char>(token[0]);
  auto c1 = c0 ? static_cast<unsigned char>(token[1]) : 0;
  if (std::isupper(c0)) node->flags = std::isupper(c1) ? LLIN_CAPITALS : LLIN_CAPITAL;
  node->word = tmalloc_strdup(token);
  if (node->word)
    for (char* p = node->word; *p; ++p) *p = static_cast<char>(std::toupper(static_cast<unsigned char>(*p)));
}

// Appends a node for the word token with the codes read before it.
void add_word(Builder& b, const char* token) {
  auto* node = static_cast<llin_word*>(tmalloc(sizeof(llin_word)));
  if (!node) {
    b.failed = true;
    return;
  }
  if (b.raw)
    fill_raw(node, token);
  else
    nextsent_word(node, token);
  node->number = b.number & 0xFF;
  node->codes = text_copy(text_of(sentence_codes), sentence_codes.length);
  text_clear(sentence_codes);
  if (!node->word || !node->codes || (!b.raw && !node->word2)) {
    b.failed = true;
    return;
  }
  ++b.number;
  ++b.words;
  list_append(&b.head, &b.tail, node);
}

// Sorts token and makes a node when it is a word; true when it was one.
// *token is left as sorted.
bool take_token(Builder& b, const char** token) {
  if (nextsent_code(token, &sentence_codes) != 0) return false;
  add_word(b, *token);
  return true;
}

// Sorts the blank-separated tokens of line (cut in place) into b. When a
// word past the cap would begin, the rest of the line from that token on is
// left whole in place and returned; else null.
char* take_line_tokens(Builder& b, char* line) {
  char* end = line + std::strlen(line);
  char* cursor = line;
  while (char* token = next_line_token(cursor)) {
    if (b.words == LLIN_LINE_WORDS) {
      size_t n = std::strlen(token);
      if (token + n < end) token[n] = ' ';  // the blank that next_line_token cut
      return token;
    }
    const char* sorted = token;
    take_token(b, &sorted);
    if (b.failed) break;
  }
  return nullptr;
}

// A line cut after LLIN_LINE_WORDS words where the form of the input cannot
// carry its rest on (a tag word per line, a term per line): reported, and
// the run is not a whole translation.
void report_cut_line() {
  host_error("line %ld cut after %d words\n", line_number, LLIN_LINE_WORDS);
  xx_run_failed = 1;
}

// A word token that ends a stream sentence.
bool ends_stream_sentence(const char* t, bool mode0) {
  if (starts(t, "$$LN") || std::strcmp(t, ".") == 0 || std::strcmp(t, "C$.") == 0) return true;
  return mode0 && gloss_mode() && std::strcmp(t, ".|.") == 0;
}

// Modes 0 and 4: blank-separated tokens up to max_words words or a word that
// ends the sentence.
int read_stream_sentence(llin_word** head, FILE* in, int max_words, bool raw, bool mode0) {
  Builder b = new_builder(1, raw);
  text_clear(stream_sentence);
  while (b.words < max_words && !b.failed) {
    const char* token = read_input_word(in);
    if (!token) break;
    if (stream_sentence.length) text_append(stream_sentence, " ", 1);
    text_append(stream_sentence, token, std::strlen(token));
    if (take_token(b, &token) && ends_stream_sentence(token, mode0)) break;
  }
  sentence_text = tmalloc_strndup(text_of(stream_sentence), stream_sentence.length);
  *head = b.head;
  return b.head ? 1 : 0;
}

}  // namespace

// ---- tokens ------------------------------------------------------------------

int nextsent_code(const char** token, llin_text* codes) {
  const char* t = *token;
  // N1 (a word, not starting with '$' or '\\', is passed at once)
  if ((t[0] == '$' && std::strcmp(t, "$L") == 0) || (t[0] == '\\' && std::strcmp(t, "\\\\LN") == 0))
    *token = t = "$$LN";
  // N2
  if (!starts(t, "$$") || starts(t, "$$ET")) return 0;
  // N3
  if (starts(t, "$$NT")) {
    auto after = static_cast<unsigned char>(t[4]);
    if (after && (std::ispunct(after) || std::isdigit(after))) *token = t + 4;
    return 0;
  }
  // N4
  if (source_language == 'R' && starts(t, "$$TAB")) return 0;
  // N5
  if (starts(t, "$$LN") || starts(t, "$$SP") || starts(t, "$$NP") || starts(t, "$$PP")) return 0;
  // N6, N7: plain text (pre-converted in mode 3) never switches the
  // glossaries or the bypass; those belong to the host's options.
  const bool plain_text = input_mode == 3;
  if (starts(t, "$$SC")) {
    if (!plain_text) {
      std::strncpy(topical_glossaries, t + 4, GLOSSARIES_SIZE - 1);
      topical_glossaries[GLOSSARIES_SIZE - 1] = '\0';
    }
    return 0;
  }
  if (starts(t, "$$AB") && !plain_text) bypass = t[4] == 'X' ? 0 : 1;
  // N8
  if (codes->length) text_append(*codes, " ", 1);
  if (!text_append(*codes, t, std::strlen(t))) dbg_printf("nextsent: code %s lost (no memory)\n", t);
  return starts(t, "$$TAB") ? 0 : 1;
}

void nextsent_word(llin_word* node, const char* token) {
  dbg_printf("BEF-word=%s ", token);
  if (starts(token, "C$")) {
    // A capital C before a marked capital keeps its mark: "CC$" at the
    // start of the word would read as all capitals (CDs is C$CC$DS).
    if (!starts(token + 2, "CC$")) token += 2;
    node->flags = LLIN_CAPITAL;
  } else if (starts(token, "CC$")) {
    token += 3;
    node->flags = LLIN_CAPITALS;
  }
  const char* word = token;
  size_t gloss_length = 0;
  if (gloss_mode()) {
    // The gloss part before a '|'; two-byte characters are stepped over.
    for (const char* p = token; *p; ++p) {
      if (*p == '|') {
        gloss_length = static_cast<size_t>(p - token);
        word = p + 1;
        break;
      }
      if (static_cast<unsigned char>(*p) >= 0x80 && p[1]) ++p;
    }
  }
  node->word2 = text_copy(token, gloss_length);
  node->word = text_copy(word, std::strlen(word));
  dbg_printf("JY word=%s word2=%s\n", node->word ? node->word : "", node->word2 ? node->word2 : "");
}

const char* read_input_word(FILE* in) {
  text_clear(token_buffer);
  if (pending_char != EOF && pending_stream == in) {
    char c = static_cast<char>(pending_char);
    pending_char = EOF;
    text_append(token_buffer, &c, 1);
    return token_buffer.data;
  }
  int c;
  do c = blank_control(std::getc(in));
  while (c != EOF && is_blank(c));
  if (c == EOF) return nullptr;
  while (c != EOF && !is_blank(c)) {
    char ch = static_cast<char>(c);
    text_append(token_buffer, &ch, 1);
    c = blank_control(std::getc(in));
  }
  // A final punctuation character becomes the next token (the blank after
  // it has been read, so it is kept here rather than on the stream).
  size_t n = token_buffer.length;
  if (n >= 2 && !gloss_mode()) {
    auto last = static_cast<unsigned char>(token_buffer.data[n - 1]);
    auto before = static_cast<unsigned char>(token_buffer.data[n - 2]);
    const char* finals = ".,:;)!?\"";
    if (in_set(last, finals) && !in_set(before, finals) && !in_set(before, "><#$%^&*@")) {
      pending_char = last;
      pending_stream = in;
      token_buffer.data[--token_buffer.length] = '\0';
    }
  }
  return token_buffer.data;
}

void list_append(llin_word** head, llin_word** tail, llin_word* node) {
  if (!*head) *head = node;
  if (*tail) (*tail)->next = node;
  *tail = node;
}

int sentence_case_check(const llin_word* list) {
  int words = 0;
  bool all_capitals = true, any_plain = false, any_capitalised = false;
  for (const llin_word* w = list; w; w = w->next) {
    const char* text = w->word ? w->word : "";
    // An empty word (the codes after the last word) is no word of the text.
    if (!text[0] || xsup_is_number(text) || std::ispunct(static_cast<unsigned char>(text[0]))) continue;
    ++words;
    if (!(w->flags & LLIN_ALL_CAPS_BIT)) all_capitals = false;
    if (!(w->flags & LLIN_CAPITALS)) any_plain = true;
    if ((w->flags & LLIN_CAPITAL) && !(w->flags & LLIN_ALL_CAPS_BIT)) any_capitalised = true;
  }
  if (words < 2) return 0;
  if (all_capitals) return 3;
  if (any_plain) return 0;
  return any_capitalised ? 2 : 0;
}

void nextsent_reset() {
  pending_char = EOF;
  pending_stream = nullptr;
  line_number = 0;
  line_continues = false;
  text_clear(sentence_codes);
}

// ---- the readers -------------------------------------------------------------

int next_sent_stream(llin_word** head, FILE* in) {
  text_clear(sentence_codes);
  return read_stream_sentence(head, in, LLIN_STREAM_WORDS, false, true);
}

int next_sent_mode4(llin_word** head, FILE* in) {
  text_clear(sentence_codes);
  return read_stream_sentence(head, in, LLIN_LINE_WORDS, true, false);
}

int next_sent_line(llin_word** head, FILE* in) {
  *head = nullptr;
  // A line without any token (a blank line) is passed over. A line of more
  // words than a sentence takes goes on as the next sentence, except in a
  // lexicon run, whose lines are one term each.
  for (;;) {
    if (!line_continues) {
      text_clear(sentence_codes);
      if (!read_line(in)) return 0;
    }
    line_continues = false;
    sentence_text = tmalloc_strndup(text_of(line_buffer), line_buffer.length);
    Builder b = new_builder(1, false);
    char* rest = take_line_tokens(b, line_buffer.data);
    if (rest && !b.failed) {
      if (lexicon_run) {
        report_cut_line();
      } else {
        size_t at = static_cast<size_t>(rest - line_buffer.data);
        if (sentence_text && at < line_buffer.length) sentence_text[at] = '\0';
        line_buffer.length -= at;
        std::memmove(line_buffer.data, rest, line_buffer.length + 1);
        line_continues = true;
      }
    }
    // Codes after the last word are one more node with an empty word.
    if (sentence_codes.length && !b.failed && !line_continues) add_word(b, "");
    *head = b.head;
    if (b.head) return 1;
    if (b.failed) return 0;
  }
}

int next_sent_line_mode1(llin_word** head, FILE* in) {
  *head = nullptr;
  // A line without any token (a blank line) is passed over, as in the
  // line modes: only the end of the input ends the reading.
  for (;;) {
    text_clear(sentence_codes);
    if (!read_line(in)) return 0;
    sentence_text = tmalloc_strndup(text_of(line_buffer), line_buffer.length);
    if (!prepare_markup(text_of(line_buffer))) return 0;
    Builder b = new_builder(0, true);
    if (take_line_tokens(b, prepared_line.data) && !b.failed) report_cut_line();
    *head = b.head;
    if (b.head) return 1;
    if (b.failed) return 0;
  }
}

int llin_next_sent(llin_word** head, FILE* in, int mode) {
  int result;
  switch (mode) {
    case 1:
      result = next_sent_line_mode1(head, in);
      break;
    case 2:
    case 3:
      result = next_sent_line(head, in);
      break;
    case 4:
      result = next_sent_mode4(head, in);
      break;
    default:
      result = next_sent_stream(head, in);
      break;
  }
  sentence_case = sentence_case_check(*head);
  return result;
}
