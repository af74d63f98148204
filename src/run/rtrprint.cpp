// The printer of the translated sentence.
//
// After the passes, the sentence is built from the analysis area by walking
// the output positions FW..EOS (B193 gives the word at each position): every
// word's before-text, main text and after-text, each marked with the case
// prefix it is to be printed in ("C$" capital first letter, "CC$" all
// capitals). A fixed chain of post-edits then turns the prefixes into
// printed case, tidies blanks and punctuation and expands the in-text layout
// codes ("$$SP", "$$TAB", "$$LN" ...), and a small line printer wraps the
// text at 70 columns. Two printers (output file and console) keep their
// pending line from sentence to sentence, so that sentences follow each
// other on one line, two blanks apart.
//
// Every text written to a printer's stream passes the output conversion
// hook rtr_output_convert (globals.h). The engine form written by
// rtr_print_plain does not.
#include "run/rtrprint.h"
#include "run/gloreps.h"
#include "run/nfw.h"
#include "run/tr_opts.h"
#include "run/xsup.h"
#include "run/xx_conv.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <iterator>
#include <vector>

#include "globals.h"
#include "tmalloc.h"

namespace {

constexpr size_t PIECE_MAX = 79;  // longest blank run handed on at once
constexpr std::string_view SENTENCE_END_BLANKS = "  ";  // what separates printed sentences

// A text passed through untranslated (a not-found word, a gloss's source
// word) stands between these two bytes while the sentence is built and
// edited, when the printer converts (print_conversion): the conversion of
// the Spanish notation leaves it alone ("O'Brien" is no "O'" of the
// notation), gives its accent codes back in Latin-1 when asked, and drops
// the two bytes.
constexpr char PASS_OPEN = '\x0E';
constexpr char PASS_CLOSE = '\x0F';

const char* txt(const char* text) { return text ? text : ""; }

void drop_marks(std::string& text) {
  if (text.find(PASS_OPEN) == std::string::npos) return;
  std::erase_if(text, [](char ch) { return ch == PASS_OPEN || ch == PASS_CLOSE; });
}

bool starts(std::string_view text, std::string_view prefix) { return text.starts_with(prefix); }

// Compares character by character, so that a long text is not measured for
// every test (the word-code walk tests at every character).
bool starts(const char* text, std::string_view prefix) {
  if (!text) return prefix.empty();
  for (char c : prefix)
    if (*text++ != c) return false;
  return true;
}

// Sources whose text holds double-byte characters.
bool double_byte_source() {
  return source_language == 'J' || source_language == 'C' || source_language == '5';
}

// ---- writing to a stream -----------------------------------------------

void put(FILE* stream, std::string_view text) {
  if (!stream || text.empty()) return;
  std::string console;
  if (stream == stdout && (print_conversion & PRINT_SPANISH)) {
    console = xx_output_charset_text(text);
    text = console;
  }
  if (rtr_output_convert == rtr_convert_unchanged) {
    // Nothing to convert: the text is written as far as a copy of it would
    // be, up to its first NUL.
    size_t n = text.size();
    if (const void* nul = std::memchr(text.data(), '\0', n))
      n = static_cast<size_t>(static_cast<const char*>(nul) - text.data());
    std::fwrite(text.data(), 1, n, stream);
    return;
  }
  static std::vector<char> work;
  work.assign(text.begin(), text.end());
  work.resize(text.size() * 2 + 64, '\0');
  char* converted = rtr_output_convert(work.data(), work.size());
  std::fputs(converted ? converted : work.data(), stream);
}

// Writes the pending line without the blanks at its end and a line feed,
// and empties the printer; nothing is owed at a line start.
void end_line(rtr_printer* printer) {
  auto column = static_cast<size_t>(printer->column);
  while (column > 0 && printer->line[column - 1] == ' ') --column;
  if (column + 1 < sizeof printer->line) {
    // The line feed takes the place of the line's NUL.
    printer->line[column] = '\n';
    put(printer->stream, std::string_view(printer->line, column + 1));
  } else {
    std::string line(printer->line, column);
    line += '\n';
    put(printer->stream, line);
  }
  printer->column = 0;
  printer->line[0] = '\0';
  printer->owed = rtr_owed::nothing;
}

// Adds a piece of at most RTR_WRAP_COLUMNS characters and no line feed: a
// piece that does not fit ends the pending line first, and a line that
// reaches the last column is ended.
inline void add_piece(std::string_view text, rtr_printer* printer) {
  printer->long_line = false;
  if (printer->column + text.size() > static_cast<size_t>(RTR_WRAP_COLUMNS)) end_line(printer);
  std::memcpy(printer->line + printer->column, text.data(), text.size());
  printer->column += static_cast<int>(text.size());
  printer->line[printer->column] = '\0';
  if (printer->column >= RTR_WRAP_COLUMNS) end_line(printer);
}

void wrap_print(std::string_view text, rtr_printer* printer) {
  while (!text.empty() && text.front() == '\n') {
    // The line of a word longer than a line is ended already: the first
    // line feed after it ends nothing more (no blank line after a URL).
    if (printer->long_line && printer->column == 0)
      printer->long_line = false;
    else
      end_line(printer);
    text.remove_prefix(1);
  }
  if (text.size() > static_cast<size_t>(RTR_WRAP_COLUMNS)) {
    // A word longer than a line (a URL, a path) stands whole on a line of
    // its own.
    if (printer->column > 0) end_line(printer);
    put(printer->stream, text);
    put(printer->stream, "\n");
    printer->long_line = true;
    return;
  }
  bool line_end_owed = false;
  std::string_view after_last_lf;
  if (size_t lf = text.rfind('\n'); lf != std::string_view::npos) {
    after_last_lf = text.substr(lf + 1);
    text = text.substr(0, lf);
    line_end_owed = true;
  }
  add_piece(text, printer);
  if (line_end_owed) {
    end_line(printer);
    // Text after the last line feed of a piece starts the next line.
    if (!after_last_lf.empty()) wrap_print(after_last_lf, printer);
  }
}

// ---- case classes of the sentence build ----------------------------------

unsigned before_class(const AA& w, unsigned pending) {
  if (unsigned c = (w[B170] >> 4) & 3) return c;
  if (pending) return pending;
  if (source_language == 'J') return 0;
  return (w[B170] & 0x40) ? 2 : 0;
}

unsigned after_class(const AA& w, unsigned pending) {
  if (txt(w.B222)[0] == ',') return 0;
  if (unsigned c = (w[B170] >> 2) & 3) return c;
  if (pending) return pending;
  if (source_language == 'J') return 0;
  return (w[B170] & 0x40) ? 2 : 0;
}

// A text all in capitals (-i5) tells no case: each sentence's first word
// takes its capital, and the words the dictionary marks as names theirs.
bool capitals_text() { return tr_opts_input_mode() == INPUT_MODE_CAPITALS; }

bool dictionary_name(const AA& w) { return w[B101] != 'N' && (w[B8] == 0x11 || w[B8] == 0x13); }

unsigned main_class(const AA& w, unsigned pending) {
  unsigned source_case = w[B105] & 3;
  if (!source_case && capitals_text() && dictionary_name(w)) source_case = 2;
  unsigned requested = (w[B170] & 3) | pending;
  if (!double_byte_source()) {
    if (w[B170] & 0x40) requested |= 2;
    if (w[B170] & 0x80) requested |= 3;
  }
  const char* source = txt(w.B251);
  if (xsup_is_number(source) || source[0] == '(' || source[0] == ')') return 0;
  if (w[B101] != 'N') {
    bool noun_bpq19 = w[B1] == 0x10 && w[B8] == 19;
    if (source_case == 3 && !noun_bpq19) return 3;
    if (requested) return requested;
    if (w[B105] & 0x10) return source_case;
    return 0;
  }
  if (double_byte_source() && static_cast<uint8_t>(txt(w.B198)[0]) >= 0x80) return 0;
  return pending | source_case;
}

bool has_letter(const char* text) {
  for (const char* p = txt(text); *p; ++p)
    if ((*p >= 'A' && *p <= 'Z') || (*p >= 'a' && *p <= 'z') || static_cast<uint8_t>(*p) >= 0x80) return true;
  return false;
}

// The record whose source case decides the sentence's capital: the first
// that holds letters and is no code, so that an opening quotation mark,
// parenthesis or "1)" passes it on; record 1 when there is none.
unsigned first_with_letters() {
  for (unsigned i = 1; i <= EOS && i < AA_RECORDS; ++i)
    if (!starts(A(i).B251, "$$") && has_letter(A(i).B251)) return i;
  return 1;
}

// Quotation marks as the line initialisation codes them (BPQ), by side: an
// opening mark joins the word after it, a closing mark the word before.
bool opening_quote(const AA& w) { return w[B1] == 0xC8 && (w[B8] == 200 || w[B8] == 202); }
bool closing_quote(const AA& w) { return w[B1] == 0xC8 && (w[B8] == 201 || w[B8] == 203); }

// The main text of word w: a blank code ("$$SP3", POS 0xE4) that the
// synthesis left without one prints its source text, so that its blanks
// appear. Other layout codes take effect another way (a "$$TAB" word's tab
// is printed with the codes carried before the next word, "$$PP" starts a
// line of the intermediate text) and print nothing of their own.
const char* main_text(const AA& w) {
  const char* main = txt(w.B198);
  if (!main[0] && w[B1] == 0xE4 && starts(w.B251, "$$SP")) return w.B251;
  return main;
}

// A comma or colon: the clause after it may be a question of its own.
bool clause_separator(const char* main) { return std::strcmp(main, ",") == 0 || std::strcmp(main, ":") == 0; }

// A not-found word whose main text is printed with the not-found marker.
bool marked_not_found(const AA& w) {
  return w[B101] == 'N' && !starts(w.B251, "$$") && !xx_is_number_or_code(txt(w.B198));
}

// A Spanish article, preposition or conjunction, which a title written
// with initial capitals prints in lower case after its first word ("Manual
// de usuario", "El Hombre Ve el Perro").
bool function_word(std::string_view text) {
  static constexpr std::string_view words[] = {"A",   "AL", "CON", "DE", "DEL",  "E",   "EL", "EN",
                                               "LA",  "LAS", "LO", "LOS", "NI",  "O",   "PARA", "POR",
                                               "SIN", "U",   "UN",  "UNA", "UNAS", "UNOS", "Y"};
  for (std::string_view f : words)
    if (text == f) return true;
  return false;
}

// The class of a text in a sentence of class sentence: a function word of
// a title after its first word takes none.
unsigned title_class(const char* text, unsigned c, unsigned sentence, bool words_printed) {
  return sentence == 2 && words_printed && function_word(text) ? 0 : c;
}

// Appends one text of word w, with the blank before it where the join bit
// (0 for none) is clear, and marks that w has printed something.
void append_text(const char* text, const AA& w, unsigned join_bit, bool& printed, unsigned c,
                 std::string& buffer) {
  if (printed && join_bit && (source_language == 'R' || !(w[B53] & join_bit))) buffer += ' ';
  printed = true;
  rtr_append_cased(text, buffer, c);
}

// The line head of the intermediate text ("$$&TEST00002-530") is dropped
// first, so that no punctuation edit joins a mark to it.
void post_edit(std::string& text) {
  if (starts(text, "$$&")) {
    // The line head and the blanks after it: a first word that prints
    // nothing (an idiom left out) leaves no blank before the sentence.
    size_t blank = text.find(' ');
    text.erase(0, blank == std::string::npos ? std::string::npos : text.find_first_not_of(' ', blank));
  }
  rtr_word_codes(text);
  rtr_tidy_blanks(text);
  rtr_tidy_punct(text);
  rtr_expand_codes(text);
}

// How a sentence joins what the printer printed before it.
enum class Join : uint8_t {
  sentence,  // as the printer owes it
  part,      // one blank: the sentence goes on a line cut from the one before
  none,      // no blank: the sentence opens with a closing punctuation mark
};

// A line of the intermediate text that goes on with the sentence of the
// line before it (cut there for its length) has a head ending in '+'.
bool continues_line(std::string_view text) {
  if (!starts(text, "$$&")) return false;
  size_t blank = text.find(' ');
  std::string_view head = text.substr(0, blank);
  return head.ends_with('+');
}

bool opens_with_closing_mark(std::string_view text) {
  return !text.empty() && std::strchr(".,;:!?)", text.front()) != nullptr;
}

Join build_and_edit(std::string& text) {
  text.reserve(256);  // room for a sentence of common length
  rtr_build_sentence(text);
  const bool part = continues_line(text);
  post_edit(text);
  // What follows the sentence is the printer's to write.
  while (!text.empty() && text.back() == ' ') text.pop_back();
  rtr_convert_printed(text);
  xx_drop_accent_escapes(text);
  rtr_open_marks(text);
  target_text = tmalloc_strdup(text.c_str());
  if (opens_with_closing_mark(text)) return Join::none;
  return part ? Join::part : Join::sentence;
}

// Whether the printer's conversion could change a text passed through: it
// holds a mark of the Spanish notation, or an accent code to give back.
bool conversion_would_touch(const char* text) {
  for (const char* p = txt(text); *p; ++p) {
    if (*p == '\'' || *p == ENYE_MARK) return true;
    if (*p == '!' && p != text && (p[-1] == 'U' || p[-1] == 'u')) return true;  // U! is Ü
    if ((print_conversion & PRINT_ACCENTS) && *p >= '0' && *p <= '9') return true;
  }
  return false;
}

// Appends a text passed through untranslated, between the marks when the
// printer's conversion would otherwise change it. Other texts go without
// them, so that the punctuation edits see them as they are.
void append_passed(const char* text, std::string& buffer, uint32_t case_class) {
  const bool mark = print_conversion != 0 && conversion_would_touch(text);
  if (mark) buffer += PASS_OPEN;
  rtr_append_cased(text, buffer, case_class);
  if (mark) buffer += PASS_CLOSE;
}

// The count after "$$SP", "$$TAB" or "$$LN" at i: how many characters the
// code gives. A count of 0 also drops the character after the digits.
size_t code_count(const std::string& text, size_t& i) {
  int digits = 0;
  size_t n = 0;
  while (digits < 2 && i < text.size() && text[i] >= '0' && text[i] <= '9') {
    n = n * 10 + static_cast<size_t>(text[i] - '0');
    ++i;
    ++digits;
  }
  if (digits == 0) return 1;
  // A code that gives no character goes with one of the blanks around it,
  // so that its neighbours stand one blank apart.
  if (n == 0 || n >= 90) {
    if (i < text.size()) ++i;
    return 0;
  }
  return n;
}

}  // namespace

// ---- printers ------------------------------------------------------------

void rtr_printer_init(rtr_printer* printer, FILE* stream) {
  printer->stream = stream;
  printer->column = 0;
  printer->line[0] = '\0';
  printer->owed = rtr_owed::nothing;
  printer->long_line = false;
}

void rtr_wrap_print(const char* text, rtr_printer* printer) {
  if (!text || !printer) return;
  wrap_print(text, printer);
}

namespace {

// Blanks between words or sentences. Blanks that no longer fit on the
// pending line end it and are dropped, so that a wrapped line never starts
// with the blanks that separated it from the line before.
void wrap_blanks(std::string_view blanks, rtr_printer* printer) {
  if (!gloss_output && printer->column + blanks.size() > static_cast<size_t>(RTR_WRAP_COLUMNS)) {
    end_line(printer);
    return;
  }
  if (blanks.size() <= static_cast<size_t>(RTR_WRAP_COLUMNS))
    add_piece(blanks, printer);
  else
    wrap_print(blanks, printer);
}

}  // namespace

namespace {

std::string_view owed_blanks(rtr_owed owed) {
  switch (owed) {
    case rtr_owed::blank: return " ";
    case rtr_owed::blanks: return SENTENCE_END_BLANKS;
    default: return "";
  }
}

// Writes what the printer owes before a sentence.
void pay_owed(rtr_printer* printer) {
  const std::string_view blanks = owed_blanks(printer->owed);
  printer->owed = rtr_owed::nothing;
  if (blanks.empty()) return;
  if (!no_wrap && printer->column == 0 && !gloss_output) return;
  if (no_wrap)
    put(printer->stream, blanks);
  else
    wrap_blanks(blanks, printer);
}

}  // namespace

void rtr_print_words(const char* text, rtr_printer* printer) {
  if (!printer) return;
  std::string_view t(txt(text));
  if (!t.empty()) pay_owed(printer);
  const bool any_line_feed = std::memchr(t.data(), '\n', t.size()) != nullptr;
  size_t i = 0;
  while (i < t.size()) {
    // A word is never cut: one longer than a line (a URL, a path) stands
    // whole on a line of its own.
    size_t j = i;
    while (j < t.size() && t[j] != ' ') ++j;
    // A word without a line feed that is not too long for a line goes
    // straight onto the pending line.
    const bool line_feed = any_line_feed && std::memchr(t.data() + i, '\n', j - i);
    if (j > i && !line_feed && j - i <= static_cast<size_t>(RTR_WRAP_COLUMNS))
      add_piece(t.substr(i, j - i), printer);
    else if (j > i)
      wrap_print(t.substr(i, j - i), printer);
    size_t k = j;
    while (k < t.size() && t[k] == ' ' && k - j < PIECE_MAX) ++k;
    if (k > j && (printer->column > 0 || gloss_output)) wrap_blanks(t.substr(j, k - j), printer);
    i = k;
  }
  if (printer->column > 0 || gloss_output) printer->owed = rtr_owed::blanks;
}

namespace {

// A sentence of nothing but blanks (a line of codes that print nothing).
bool prints_nothing(std::string_view text) { return text.find_first_not_of(' ') == std::string_view::npos; }

// Prints the built and edited sentence text through the printer. A
// sentence that prints nothing changes nothing owed. Unwrapped, a sentence
// owes the blanks that the wrapping printer puts between sentences, so that
// sentences never run together.
void print_edited(const std::string& text, rtr_printer* printer, Join join) {
  if (prints_nothing(text)) return;
  if (join == Join::none) printer->owed = rtr_owed::nothing;
  if (join == Join::part && printer->owed != rtr_owed::nothing) printer->owed = rtr_owed::blank;
  if (!no_wrap) {
    rtr_print_words(text.c_str(), printer);
    return;
  }
  pay_owed(printer);
  put(printer->stream, text);
  if (text.back() != '\n') printer->owed = rtr_owed::blanks;
}

}  // namespace

void rtr_print_output(rtr_printer* printer) {
  if (!printer) return;
  std::string text;
  const Join join = build_and_edit(text);
  print_edited(text, printer, join);
}

void rtr_print_sentence(rtr_printer* printer) {
  if (!printer) return;
  std::string text;
  build_and_edit(text);
  put(printer->stream, std::string_view(printer->line, static_cast<size_t>(printer->column)));
  if (printer->column > 0 && !prints_nothing(text)) put(printer->stream, owed_blanks(printer->owed));
  printer->column = 0;
  printer->line[0] = '\0';
  printer->owed = rtr_owed::nothing;
  std::string_view shown(text);
  if (starts(shown, "$$#S")) shown.remove_prefix(4);
  put(printer->stream, shown);
}

namespace {

// The engine form of the sentence; with keep_marks its passed-through texts
// stay marked for the lexicon run's merge, which converts the text as the
// printer does.
void print_plain(FILE* stream, bool keep_marks) {
  if (!stream) return;
  std::string text;
  rtr_build_sentence(text);
  rtr_drop_et(text);
  rtr_tidy_blanks(text);
  if (!keep_marks) drop_marks(text);
  std::erase(text, RTR_CLAUSE_MARK);
  std::fputs(text.c_str(), stream);
}

}  // namespace

void rtr_print_plain(FILE* stream) { print_plain(stream, false); }

int rtrprint(rtr_printer* output, rtr_printer* console, FILE* top) {
  const char* part_end = sentence_split ? " " : "\n";
  switch (interactive_mode) {
    case 1:
      if (!console) break;
      rtr_print_sentence(console);
      put(console->stream, part_end);
      break;
    case 2:
      if (!output) break;
      rtr_print_sentence(output);
      if (sentence_split) put(output->stream, " ");
      if (output->stream) std::fflush(output->stream);
      break;
    default: {
      // Both printers print the same text: the sentence is built and edited
      // once (printing changes nothing the build reads), and each printer
      // takes its own copy of it as target_text, as a build of its own does.
      std::string text;
      bool built = false;
      Join join = Join::sentence;
      if (output) {
        join = build_and_edit(text);
        built = true;
        print_edited(text, output, join);
        if (interactive_mode == 3)
          rtr_wrap_print("\n\n", output);
        else if (sentence_split && output->owed != rtr_owed::nothing)
          output->owed = rtr_owed::blank;  // the rest of a sentence the passes cut
        if (input_mode == 1) rtr_wrap_print("\n", output);  // one line for each tagged line
        if (output->stream) std::fflush(output->stream);
      }
      // The console shows each sentence on a line of its own at once.
      if (console && !(debug_options & 0x200) && !gloss_output) {
        if (built)
          target_text = tmalloc_strdup(text.c_str());
        else
          join = build_and_edit(text);
        print_edited(text, console, join);
        rtr_wrap_print("\n", console);
      }
      if (top) {
        print_plain(top, lexicon_run != 0);
        std::fputs(part_end, top);
      }
      break;
    }
  }
  return 0;
}

// ---- building the sentence -------------------------------------------------

void rtr_build_sentence(std::string& buffer) {
  // The pending class P waits for the next printed text; S forces a class on
  // every text of the sentence; C is the class of the text being appended.
  unsigned pending = 0;
  if (source_language == 'J' || capitals_text()) {
    pending = 2;
  } else {
    pending = (A(first_with_letters())[B105] & 3) ? 2 : 0;
  }
  unsigned sentence = sentence_case;
  if (source_language == 'J' || (source_language == 'G' && sentence_case == 2)) sentence = 0;
  unsigned c = 0;
  // A comma or colon was printed last; a word after it opens a clause.
  bool after_separator = false, clause_opened = false;
  bool words_printed = false;  // a text with letters was appended (a title's first word)

  for (unsigned i = 1; i <= EOS; ++i) {
    const AA& position = A(i);
    if (txt(position.B202)[0]) {
      rtr_append_cased(position.B202, buffer, 0);
      buffer += ' ';
    }
    if (gloss_output) {
      WP = static_cast<uint8_t>(i);
      append_passed(source_language == 'J' ? position.B255 : position.B251, buffer, 0);
      buffer += position[B135] ? " {#" : " {{";
    } else {
      WP = position[B193];
    }
    const AA& w = A(WP);
    const unsigned pending_before = pending;
    bool printed = false;
    if (sentence) c = sentence;

    const char* before = txt(w.B218);
    const char* main = main_text(w);
    const char* after = txt(w.B222);
    if (closing_quote(w))
      while (!buffer.empty() && buffer.back() == ' ') buffer.pop_back();
    if (w[POTCLO] && after_separator) clause_opened = true;
    const size_t word_at = buffer.size();
    if (before[0]) {
      if (!sentence) c = before_class(w, pending);
      pending = 0;
      append_text(before, w, 0, printed, title_class(before, c, sentence, words_printed), buffer);
    }
    if (main[0]) {
      if (!sentence) c = main_class(w, pending);
      const unsigned mc = title_class(main, c, sentence, words_printed);
      if (!(source_language == 'R' && starts(w.B251, "$$"))) pending = 0;
      if (printed && (source_language == 'R' || !(w[B53] & 0x40))) buffer += ' ';
      printed = true;
      if (source_language != 'J' && marked_not_found(w)) {
        buffer += "$$NT";
        append_passed(main, buffer, mc);
      } else if (opening_quote(w) || closing_quote(w)) {
        append_passed(main, buffer, mc);  // a single quote after a vowel is no accent
      } else {
        rtr_append_cased(main, buffer, mc);
      }
    }
    if (after[0]) {
      if (!sentence) c = after_class(w, pending);
      pending = 0;
      append_text(after, w, 0x20, printed, title_class(after, c, sentence, words_printed), buffer);
    }
    // The first word after the separator that prints more than blanks
    // carries the clause's mark.
    const std::string_view own = std::string_view(buffer).substr(word_at);
    if (after_separator && own.find_first_not_of(' ') != std::string_view::npos) {
      if (clause_opened && !starts(own, "$$")) buffer.insert(word_at, 1, RTR_CLAUSE_MARK);
      after_separator = clause_opened = false;
    }
    // The clause after it opens where the clause segmentation marks it: the
    // separator itself as one between clause units, or a clause that a word
    // after it opens.
    if (printed && clause_separator(main)) {
      after_separator = true;
      clause_opened = (w[B40] & B40_UNIT_SEPARATOR) != 0;
    }
    words_printed |= has_letter(before) || has_letter(main) || has_letter(after);
    if (printed && !opening_quote(w) && (source_language == 'R' || !(w[B53] & 0x04))) buffer += ' ';

    // A word that printed nothing of its own, or no letter (a quotation
    // mark, a parenthesis, "1)"), passes the pending capital on.
    bool nothing_own = !has_letter(before) && !has_letter(after) && (!has_letter(main) || starts(main, "$$"));
    if (nothing_own) {
      if (pending_before)
        pending = pending_before;
      else
        pending = (source_language == 'E' && (w[B105] & 3) && (w[B105] & 0x10)) ? 2 : 0;
    }
    if (gloss_output) buffer += "}}";
  }
}

// ---- appending with a case class -------------------------------------------

void rtr_append_cased(const char* text, std::string& buffer, uint32_t case_class) {
  if (!text) return;
  std::string_view t(text);
  if (t == "$$$") return;
  std::string with_at;
  if (size_t lf = t.find('\n'); lf != std::string_view::npos) {
    with_at.assign(t);
    with_at[lf] = '@';
    t = with_at;
  }
  if (case_class != 3) {
    rtr_format_code(t, buffer, case_class);
    return;
  }
  // All capitals: each word with the blanks after it takes its own prefix.
  size_t i = 0;
  while (i < t.size()) {
    size_t j = i;
    while (j < t.size() && t[j] != ' ') ++j;
    while (j < t.size() && t[j] == ' ' && j - i < PIECE_MAX) ++j;
    rtr_format_code(t.substr(i, j - i), buffer, 3);
    i = j;
  }
}

void rtr_format_code(std::string_view text, std::string& buffer, uint32_t case_class) {
  unsigned own = starts(text, "CC$") ? 3 : starts(text, "C$") ? 2 : 0;
  if (starts(text, "$$") && !starts(text, "$$ET")) case_class = 0;
  if (case_class == 2 && !own) buffer += "C$";
  if (case_class == 3 && own < 3) {
    if (own == 2) text.remove_prefix(2);
    // Inner "C$" marks may stay: all capitals holds to the end of the word.
    buffer += "CC$";
  }
  buffer += text;
}

// ---- post-edits --------------------------------------------------------------

void rtr_convert_printed(std::string& text) {
  if (text.find(PASS_OPEN) == std::string::npos && !(print_conversion & PRINT_SPANISH)) return;
  std::string out;
  out.reserve(text.size());
  size_t i = 0;
  while (i < text.size()) {
    size_t open = text.find(PASS_OPEN, i);
    std::string_view spanish = std::string_view(text).substr(i, open == std::string::npos ? open : open - i);
    out += (print_conversion & PRINT_SPANISH) ? glorep_apply(spanish, glorep_spanish_to_latin1())
                                              : std::string(spanish);
    if (open == std::string::npos) break;
    size_t close = text.find(PASS_CLOSE, open + 1);
    std::string passed = text.substr(open + 1, close == std::string::npos ? close : close - open - 1);
    xx_passed_text(passed);
    out += passed;
    i = close == std::string::npos ? text.size() : close + 1;
  }
  text.swap(out);
}

namespace {
// text.find(from, pos) for a from that is not empty. The edits' texts are
// two or three characters long and most begin with a blank, which every
// sentence is full of: those are sought by their second character, and the
// whole text is compared here, not by a library call.
size_t locate(std::string_view text, std::string_view from, size_t pos) {
  const size_t n = from.size();
  const size_t anchor = n > 1 && from[0] == ' ' ? 1 : 0;
  const char* base = text.data();
  while (pos + n <= text.size()) {
    const void* hit = std::memchr(base + pos + anchor, from[anchor], text.size() - n + 1 - pos);
    if (!hit) break;
    size_t at = static_cast<size_t>(static_cast<const char*>(hit) - base) - anchor;
    size_t k = 0;
    while (k < n && base[at + k] == from[k]) ++k;
    if (k == n) return at;
    pos = at + 1;
  }
  return std::string_view::npos;
}
}  // namespace

void rtr_replace_all(std::string& text, std::string_view from, std::string_view to) {
  if (from.empty()) return;
  size_t found = locate(text, from, 0);
  if (found == std::string::npos) return;
  const auto at = reinterpret_cast<uintptr_t>(to.data());
  const auto begin = reinterpret_cast<uintptr_t>(text.data());
  if (to.size() <= from.size() && (at < begin || at >= begin + text.size())) {
    // A result no longer than the text is written over it: what is written
    // never reaches the part still to be searched.
    char* base = text.data();
    size_t write = found;
    size_t pos = found;
    while (found != std::string::npos) {
      std::memmove(base + write, base + pos, found - pos);
      write += found - pos;
      std::memcpy(base + write, to.data(), to.size());
      write += to.size();
      pos = found + from.size();
      found = locate(text, from, pos);
    }
    std::memmove(base + write, base + pos, text.size() - pos);
    text.resize(write + text.size() - pos);
    return;
  }
  std::string out;
  out.reserve(text.size());
  size_t pos = 0;
  while (found != std::string::npos) {
    out.append(text, pos, found - pos);
    out += to;
    pos = found + from.size();
    found = locate(text, from, pos);
  }
  out.append(text, pos, std::string::npos);
  text.swap(out);
}

namespace {
// Runs an edit of a std::string on a NUL-terminated text in a buffer of size
// bytes; the text is left unchanged when the result does not fit.
template <typename Edit>
bool edit_in_place(char* text, size_t size, Edit edit) {
  if (!text) return true;
  std::string s(text);
  edit(s);
  if (s.size() + 1 > size) return false;
  std::memcpy(text, s.c_str(), s.size() + 1);
  return true;
}
}  // namespace

bool rtr_replace_all(char* text, size_t size, const char* from, const char* to) {
  return edit_in_place(text, size, [&](std::string& s) { rtr_replace_all(s, txt(from), txt(to)); });
}

bool rtr_replace_all(char* text, const char* from, const char* to) {
  if (!text) return true;
  return rtr_replace_all(text, std::strlen(text) + 1, from, to);
}

void rtr_drop_et(std::string& text) { rtr_replace_all(text, "$$ET", ""); }

void rtr_word_codes(std::string& text) {
  rtr_drop_et(text);
  rtr_replace_all(text, "$$NT", txt(nfw_marker));

  // One walk: the state is 0 at the start and after every blank; 2 prints
  // the next letter (or accent pair) as it stands, 3 the rest of the word,
  // 4 (source 'H', between '}' and '{') everything. No step writes more
  // characters than it reads, so the result fits in the text's length.
  std::string out(text.size(), '\0');
  char* o = out.data();
  const char* p = text.c_str();
  int state = 0;
  bool word_start = true;
  const bool braces = source_language == 'H';
  const bool russian = source_language == 'R';
  const bool double_byte = double_byte_source();
  while (*p) {
    // Inside a word in state 0 or 3, every character up to the next blank,
    // 'C' (a prefix may begin there) or brace is printed lower-cased (0) or
    // as it stands (3).
    if (!word_start && (state == 0 || state == 3) && !double_byte) {
      const bool lower = state == 0;
      for (char ch = *p; ch && ch != ' ' && ch != 'C' && !(braces && (ch == '{' || ch == '}')); ch = *++p)
        *o++ = lower && ch >= 'A' && ch <= 'Z' ? static_cast<char>(ch - 'A' + 'a') : ch;
      if (!*p) break;
    }
    if (*p == ' ' && state != 4) {
      *o++ = ' ';
      ++p;
      state = 0;
      word_start = true;
      continue;
    }
    if (braces && *p == '}') {
      ++p;
      state = 4;
      continue;
    }
    if (braces && *p == '{') {
      ++p;
      state = 0;
      continue;
    }
    if (state != 4) {
      if (russian && starts(p, "C$$")) {
        p += 2;
        *o++ = state >= 2 ? 'C' : '$';
        ++p;
        if (state == 2) state = 0;
        word_start = false;
        continue;
      }
      // "C$" marks a capital (inside a word in capitals it changes
      // nothing). "CC$" marks a word in capitals only where a word or a
      // part of one begins: right after a "C$" or a letter or digit, its
      // 'C' is a letter followed by a "C$" mark (McGrath is C$MCC$GRATH,
      // PCIe C$PC$CC$IE).
      bool prefixed = false;
      if (starts(p, "C$")) {
        p += 2;
        if (state != 3) state = 2;
        prefixed = true;
      } else if (starts(p, "CC$") && (word_start || !std::isalnum(static_cast<unsigned char>(o[-1])))) {
        p += 3;
        state = 3;
        prefixed = true;
      }
      if (prefixed && (*p == '\0' || *p == ' ')) continue;
      if (word_start && starts(p, "$$")) state = 3;
    }
    word_start = false;
    switch (state) {
      case 0:
      case 1:
        if (double_byte && static_cast<uint8_t>(*p) > 0x7F && p[1]) {
          *o++ = p[0];
          *o++ = p[1];
          p += 2;
        } else {
          *o++ = (*p >= 'A' && *p <= 'Z') ? static_cast<char>(*p - 'A' + 'a') : *p;
          ++p;
        }
        break;
      case 2:
        *o++ = *p;
        if (xsup_is_accent_pair(p)) *o++ = *++p;
        ++p;
        state = 0;
        break;
      default:
        *o++ = *p++;
        break;
    }
  }
  out.resize(static_cast<size_t>(o - out.data()));
  text.swap(out);
}

bool rtr_word_codes(char* text, size_t size) {
  return edit_in_place(text, size, [](std::string& s) { rtr_word_codes(s); });
}

void rtr_tidy_blanks(std::string& text) {
  if (starts(text, ", ")) text.erase(0, 2);
  if (text.size() > 2 && text.back() == ' ') text.pop_back();
  // Every run of blanks becomes one blank.
  if (text.find("  ") != std::string::npos) {
    auto end = std::unique(text.begin(), text.end(), [](char a, char b) { return a == ' ' && b == ' '; });
    text.erase(end, text.end());
  }
  static constexpr std::string_view edits[][2] = {
      {", ,", ","}, {", .", "."}, {", ?", "?"}, {", )", ")"}, {" $$$", ""}, {"$$$ ", ""},
  };
  for (const auto& e : edits) rtr_replace_all(text, e[0], e[1]);
}

void rtr_tidy_punct(std::string& text) {
  static constexpr std::string_view edits[][2] = {
      {" ,", ","}, {" ?", "?"}, {" !", "!"},   {" :", ":"}, {" ;", ";"},
      {" .", "."}, {" . ", ".  "}, {" )", ")"}, {"( ", "("},
  };
  for (const auto& e : edits) rtr_replace_all(text, e[0], e[1]);
  // A mark passed through untranslated joins the word before it as well.
  for (size_t at = text.find(PASS_OPEN); at != std::string::npos; at = text.find(PASS_OPEN, at + 1)) {
    if (at > 0 && text[at - 1] == ' ' && at + 1 < text.size() && std::strchr(",?!:;.)", text[at + 1]) &&
        text[at + 1] != '\0') {
      text.erase(at - 1, 1);
      --at;
    }
  }
}

void rtr_open_marks(std::string& text) {
  if (text.find(RTR_CLAUSE_MARK) == std::string::npos && text.find_last_of("?!") == std::string::npos) return;
  char opening = 0;
  // A sentence passed through, or printed beside its source words, stays as
  // it was.
  if (target_language == 'S' && !bypass && !gloss_output) {
    // The mark the sentence ends in, behind closing quotation marks and
    // brackets.
    size_t end = text.find_last_not_of(" \t\n\")]'");
    if (end != std::string::npos && text[end] == '?') opening = '\xBF';
    if (end != std::string::npos && text[end] == '!') opening = '\xA1';
  }
  if (opening) {
    size_t clause = text.rfind(RTR_CLAUSE_MARK);
    size_t at = text.find_first_not_of(" \t\n\"([", clause == std::string::npos ? 0 : clause + 1);
    if (at != std::string::npos && std::strchr("?!", text[at]) == nullptr && text[at] != opening)
      text.insert(at, 1, opening);
  }
  std::erase(text, RTR_CLAUSE_MARK);
}

void rtr_expand_codes(std::string& text) {
  if (starts(text, "$$&")) {
    size_t blank = text.find(' ');
    text.erase(0, blank == std::string::npos ? std::string::npos : blank + 1);
  }
  if (text.find('$') == std::string::npos) {
    rtr_replace_all(text, " \n", "\n");
    return;
  }
  std::string out;
  out.reserve(text.size());
  size_t i = 0;
  while (i < text.size()) {
    std::string_view rest = std::string_view(text).substr(i);
    char layout = 0;
    if (starts(rest, "$$SP")) {
      layout = ' ';
      i += 4;
    } else if (starts(rest, "$$TAB")) {
      layout = '\t';
      i += 5;
    } else if (starts(rest, "$$LN")) {
      layout = '\n';
      i += 4;
    }
    if (layout) {
      size_t digits = i;
      size_t n = code_count(text, i);
      // A count of 0 at the end joins nothing: the blank before it goes.
      if (n == 0 && i == text.size() && i > digits && text[digits] == '0' && !out.empty() && out.back() == ' ')
        out.pop_back();
      out.append(n, layout);
      continue;
    }
    if (starts(rest, "$$SC") || starts(rest, "$$AB") || starts(rest, "$$EJ")) {
      while (i < text.size() && text[i] != ' ') ++i;
      // The code goes with one of the blanks around it.
      if (i < text.size() && (out.empty() || out.back() == ' ')) ++i;
      continue;
    }
    out += text[i++];
  }
  rtr_replace_all(out, " \n", "\n");
  text.swap(out);
}
