// The pre-conversion driver: raw text in, intermediate text out.
//
// precvt reads the raw text token by token, splits each token (GetWord,
// prec_str), decides whether a sentence ends after it (steps S1 to S5 below;
// the hard cases of a full stop go to XXIsSE, prec_se), and writes it with
// WriteWord, which starts a new line with a "$$&TEST" header for every
// sentence. Blank lines become "$$LN" codes, a word hyphenated at a line end
// is joined again, and a line is ended before it would hold more than
// PREC_LINE_TOKENS tokens. The lines of a list, the rows of a table and a
// heading before them keep their line ends (a "$$LN" code), each cell of a
// table is a sentence, and a last line without end punctuation (a heading)
// ends with "$$LN0".
//
// The intermediate text ("w" / "r"):
//   line   := "$$&TEST" number(%05d) "-" position(%ld) [ "+" ] { " " token } end
//   end    := "\n" | " $$LN" count "\n"     (after a run of blank lines)
//   file   := { line } "\n"
// The position is the count of input characters consumed when the line was
// started, plus one; the '+' marks a line that goes on with the sentence
// of the line before it, cut there for its length. Every token is separated by one blank except a full
// stop that does not end the sentence, which stays on its word.
#include <algorithm>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <climits>
#include <cstddef>
#include <cstring>

#include "globals.h"
#include "messages.h"
#include "run/nextsent.h"
#include "run/precvt.h"
#include "run/xsup.h"

namespace {

bool is_space(int c) { return c >= 0 && c < 256 && std::isspace(c); }
int at(std::string_view s, size_t i) { return i < s.size() ? static_cast<unsigned char>(s[i]) : 0; }

// Whether s starts with one of the in-text codes heads; every code starts
// with "$$", so other words are passed over at once.
bool starts_with_any(std::string_view s, std::initializer_list<std::string_view> heads) {
  if (!s.starts_with("$$")) return false;
  for (std::string_view h : heads)
    if (s.starts_with(h)) return true;
  return false;
}

// Tokens in text: runs of characters between blanks.
int count_tokens(std::string_view text) {
  int n = 0;
  bool in_token = false;
  for (char c : text) {
    bool blank = c == ' ';
    if (!blank && !in_token) ++n;
    in_token = !blank;
  }
  return n;
}

// The raw input, read whole: characters with push-back and the count of
// characters consumed. A CR LF pair reads as one line feed (counted as two
// characters); any other control byte but the tab reads as a blank, as the
// sentence reader reads it. Holding the whole text lets the converter look
// at the lines ahead (lists and tables keep their lines).
struct PrecInput {
  std::string data;
  size_t pos = 0;
  long consumed = 0;
  size_t lens[4] = {};  // bytes of the last characters read, for unget
  int nlens = 0;

  bool read_all(FILE* f) {
    char buf[1 << 16];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) data.append(buf, n);
    // Control bytes read as blanks (a CR only where it is no CR LF's, in get).
    for (char& c : data)
      if (c != '\r') c = static_cast<char>(xsup_blank_control(static_cast<unsigned char>(c)));
    return !std::ferror(f);
  }
  int get() {
    if (pos >= data.size()) return EOF;
    int c = static_cast<unsigned char>(data[pos]);
    size_t len = 1;
    if (c == '\r' && pos + 1 < data.size() && data[pos + 1] == '\n') {
      c = '\n';
      len = 2;
    } else if (c == '\r') {
      c = ' ';
    }
    pos += len;
    consumed += static_cast<long>(len);
    if (nlens == 4) {
      std::copy(lens + 1, lens + 4, lens);
      --nlens;
    }
    lens[nlens++] = len;
    return c;
  }
  void unget(int c) {
    if (c == EOF || nlens == 0) return;
    size_t len = lens[--nlens];
    pos -= len;
    consumed -= static_cast<long>(len);
  }
};

struct Token {
  std::string text, front, word, back;
  int end = EOF;     // the character that ended it
  size_t start = 0;  // where it begins in the input
  int gap = 0;           // the blanks before it on its line
  bool gap_tab = false;  // and whether they hold a tab
  bool empty() const { return front.empty() && word.empty() && back.empty(); }
};

// Converter state of one run of precvt.
struct PrecRun {
  FILE* out = nullptr;
  PrecInput in;
  int sentences = 0;
  int tokens_on_line = 0;
  int last_se = 1;
  std::string previous_word;
  int written_se = 1;       // se and end character of the last token
  int written_end = '\n';   // written in step S5
  std::string formatted, text, piece;  // WriteWord's texts, kept for their room
  std::string pending;                 // output not yet handed to the stream
  // Where the line being written may be cut when it grows too long: after
  // its last comma or before its last coordinator. line_start is the
  // line's offset in pending; cut_at 0 when the line has no such place.
  size_t line_start = 0;
  size_t cut_at = 0;
  int cut_tokens = 0;
  long cut_consumed = 0;
  bool cut = false;  // the next line goes on with the sentence of this one
  bool keep_line = false;  // the line ends with a line feed of its own
  bool open_end = false;   // the last token written has no end punctuation
  bool quote_open = false;         // a quotation mark opened the words being read
  bool single_quote_open = false;  // a single one did
};

// ---- the shape of the lines ahead ---------------------------------------------
//
// A line that begins with a list marker ("1.", "2)", "a)", "-", "*") starts
// a sentence of its own and keeps its line. So does each line of a table:
// a block of lines that hold one gap of two or more blanks or a tab each,
// the text after the gap beginning in the same column; the text after the
// gap starts a sentence too. Lines longer than PREC_SHAPE_LINE are prose.
constexpr size_t PREC_SHAPE_LINE = 2000;
constexpr int PREC_TAB = 8;

struct LineShape {
  bool blank = true;
  int list_item = 0;  // its list marker (list_marker_at)
  bool row = false;  // exactly one gap inside the line
  int column = 0;    // where the text after the gap begins
};

size_t line_begin_of(const std::string& d, size_t pos) {
  size_t limit = pos > PREC_SHAPE_LINE ? pos - PREC_SHAPE_LINE : 0;
  while (pos > limit && d[pos - 1] != '\n') --pos;
  return pos;
}

size_t next_line_of(const std::string& d, size_t pos) {
  size_t end = std::min(d.size(), pos + PREC_SHAPE_LINE);
  while (pos < end && d[pos] != '\n') ++pos;
  return pos < d.size() && d[pos] == '\n' ? pos + 1 : d.size();
}

bool is_blank(int c) { return c == ' ' || c == '\t' || c == '\r'; }

// The list marker at i: 0 none, 1 one that may only go on a list ("7."),
// 2 one that may also open it ("1.", "a)", "-", "*", a bullet).
int list_marker_at(const std::string& d, size_t i) {
  auto ch = [&](size_t k) { return k < d.size() ? static_cast<unsigned char>(d[k]) : 0; };
  size_t j = i;
  while (j < i + 3 && std::isdigit(ch(j))) ++j;
  if (j > i && (ch(j) == '.' || ch(j) == ')') && is_blank(ch(j + 1))) return j == i + 1 && ch(i) == '1' ? 2 : 1;
  if (std::isalpha(ch(i)) && ch(i + 1) == ')' && is_blank(ch(i + 2)))
    return ch(i) == 'a' || ch(i) == 'A' ? 2 : 1;
  if ((ch(i) == '-' || ch(i) == '*' || ch(i) == '+') && is_blank(ch(i + 1))) return 2;
  return ch(i) == 0xE2 && ch(i + 1) == 0x80 && ch(i + 2) == 0xA2 && is_blank(ch(i + 3)) ? 2 : 0;  // a bullet
}

LineShape line_shape(const std::string& d, size_t begin) {
  LineShape s;
  size_t end = std::min(d.size(), begin + PREC_SHAPE_LINE);
  size_t i = begin;
  int column = 0;
  while (i < end && is_blank(static_cast<unsigned char>(d[i]))) {
    column = d[i] == '\t' ? (column / PREC_TAB + 1) * PREC_TAB : column + 1;
    ++i;
  }
  if (i >= end || d[i] == '\n') return s;
  s.blank = false;
  s.list_item = list_marker_at(d, i);
  int gaps = 0;
  int last = 0;  // the character before the blanks
  while (i < end && d[i] != '\n') {
    if (!is_blank(static_cast<unsigned char>(d[i]))) {
      last = static_cast<unsigned char>(d[i++]);
      ++column;
      continue;
    }
    int blanks = 0;
    bool tab = false;
    while (i < end && is_blank(static_cast<unsigned char>(d[i]))) {
      tab |= d[i] == '\t';
      column = d[i] == '\t' ? (column / PREC_TAB + 1) * PREC_TAB : column + 1;
      ++blanks;
      ++i;
    }
    bool inside = i < end && d[i] != '\n';
    // Two blanks after a full stop are the end of a sentence, not a column.
    if (inside && (tab || blanks >= 2) && !prec_is_final(last)) {
      ++gaps;
      s.column = column;
    }
  }
  if (i == end && end < d.size() && d[end] != '\n') return LineShape{false, s.list_item, false, 0};  // too long
  s.row = gaps == 1;
  return s;
}

bool same_table(const LineShape& a, const LineShape& b) { return a.row && b.row && a.column == b.column; }

// Whether the line that begins at begin is a row of a table.
bool table_row(const std::string& d, size_t begin) {
  LineShape s = line_shape(d, begin);
  if (!s.row) return false;
  if (begin > 0 && same_table(line_shape(d, line_begin_of(d, begin - 1)), s)) return true;
  size_t next = next_line_of(d, begin);
  return next < d.size() && same_table(line_shape(d, next), s);
}

// Whether the line that ends before next ends a sentence with its
// punctuation.
bool ends_punctuated(const std::string& d, size_t next) {
  size_t i = next > 0 ? next - 1 : 0;  // its line feed
  while (i > 0 && is_blank(static_cast<unsigned char>(d[i - 1]))) --i;
  while (i > 0 && prec_is_closing(static_cast<unsigned char>(d[i - 1]))) --i;
  return i > 0 && prec_is_final(static_cast<unsigned char>(d[i - 1]));
}

// Whether a line that ends at a token whose line begins at begin keeps its
// line end, the next line beginning at next: a table row, or a line before
// a list item or a table row. A line that goes on a list ("7.") follows a
// list item or a punctuated line; after any other line it is the rest of
// a sentence ("... section\n7.  This ...").
bool keeps_line(const std::string& d, size_t begin, size_t next) {
  if (table_row(d, begin)) return true;
  if (next >= d.size()) return false;
  int marker = line_shape(d, next).list_item;
  if (marker == 2 || (marker == 1 && (line_shape(d, begin).list_item || ends_punctuated(d, next)))) return true;
  return table_row(d, next);
}

// Reads the next token into t; the character that ended it, or EOF. A
// line feed before any token character is an empty token of its own.
int precvt_read_token(Token& t, PrecInput& in) {
  std::string& token = t.text;
  token.clear();
  t.gap = 0;
  t.gap_tab = false;
  int c;
  for (;;) {
    c = in.get();
    if (c == EOF || c == '\n') {
      t.start = in.pos;
      return c;
    }
    if (!is_space(c)) break;
    ++t.gap;
    t.gap_tab |= c == '\t';
  }
  t.start = in.pos - 1;
  bool joined = false;
  for (;;) {
    if (c == EOF) return EOF;
    if (is_space(c)) {
      // A word hyphenated at a line end goes on on the next line, after
      // the blanks that indent it.
      size_t n = token.size();
      bool hyphen = n >= 2 && token[n - 1] == '-' && std::isalpha(at(token, n - 2));
      if (c == '\n' && hyphen && !joined) {
        joined = true;
        do c = in.get();
        while (c == ' ' || c == '\t');
        continue;
      }
      return c;
    }
    if (token.size() == PREC_TOKEN_MAX) {
      in.unget(c);
      return c;
    }
    token += static_cast<char>(c);
    joined = false;
    c = in.get();
  }
}

void split(Token& t, int prev_end) { GetWord(t.word, t.front, t.back, t.text, prev_end); }

// The output is gathered and handed to the stream in large pieces (and
// always before anything is written to the stream directly).
constexpr size_t PREC_WRITE_PIECE = 1 << 16;

void flush_pending(PrecRun& r) {
  std::fwrite(r.pending.data(), 1, r.pending.size(), r.out);
  r.pending.clear();
  r.line_start = r.cut_at = 0;
}

// The line being written stays in pending, so that it can still be cut at
// a phrase end.
void put(PrecRun& r, std::string_view text) {
  r.pending += text;
  if (r.line_start >= PREC_WRITE_PIECE) {
    std::fwrite(r.pending.data(), 1, r.line_start, r.out);
    r.pending.erase(0, r.line_start);
    if (r.cut_at) r.cut_at -= r.line_start;
    r.line_start = 0;
  }
}

// Writes "$$&TEST" number(%05d) "-" position(%ld), the head of a line, and
// a '+' after it when the line goes on with the sentence of the line
// before, cut for its length.
void put_line_head(PrecRun& r, int number, long position) {
  const bool cut = r.cut;
  r.cut = false;
  if (number < 0) {
    flush_pending(r);
    std::fprintf(r.out, "$$&TEST%05d-%ld%s", number, position, cut ? "+" : "");
    return;
  }
  char head[64] = "$$&TEST";
  char* p = head + 7;
  char digits[16];
  char* end = std::to_chars(digits, digits + sizeof digits, number).ptr;
  for (ptrdiff_t n = end - digits; n < 5; ++n) *p++ = '0';
  p = std::copy(digits, end, p);
  *p++ = '-';
  p = std::to_chars(p, head + sizeof head - 1, position).ptr;
  if (cut) *p++ = '+';
  put(r, std::string_view(head, static_cast<size_t>(p - head)));
}

// Writes one token group; the sentence-end value in force after it.
// Starts the next sentence's line with its head.
void start_line(PrecRun& r, long position) {
  ++r.sentences;
  r.line_start = r.pending.size();
  r.cut_at = 0;
  put_line_head(r, r.sentences, position);
  r.tokens_on_line = 0;
}

bool is_coordinator(const std::string& formatted) {
  return formatted == "AND" || formatted == "OR" || formatted == "BUT" || formatted == "NOR";
}

void note_phrase_end(PrecRun& r, size_t at, int tokens) {
  if (tokens >= PREC_LINE_TOKENS) return;
  r.cut_at = at;
  r.cut_tokens = tokens;
  r.cut_consumed = r.in.consumed;
}

// Ends the line at its last phrase end: what follows it starts the next
// line.
void cut_line_at_phrase_end(PrecRun& r) {
  std::string rest = r.pending.substr(r.cut_at);
  r.pending.resize(r.cut_at);
  const int rest_tokens = r.tokens_on_line - r.cut_tokens;
  put(r, "\n");
  r.cut = true;
  start_line(r, r.cut_consumed + 1);
  put(r, rest);
  r.tokens_on_line = rest_tokens;
}

int WriteWord(PrecRun& r, const std::string& word, const std::string& front, const std::string& back,
              int se) {
  dbg_printf("WriteWord=<%s> Front=<%s> Back=<%s> se=%d\n", word.c_str(), front.c_str(), back.c_str(),
             se);
  std::string& formatted = r.formatted;
  std::string& text = r.text;
  std::string& piece = r.piece;
  text.clear();
  FormatToken(formatted, word);
  if (!front.empty()) {
    TokenFront(piece, front);
    text += ' ';
    text += piece;
  }
  if (!formatted.empty()) {
    text += ' ';
    text += formatted;
  }
  if (!back.empty()) {
    TokenBack(piece, back, se);
    text += piece;
  }
  // The line is ended before it would hold more tokens than the sentence
  // reader takes from one line, so that no word of it is lost there: where
  // a phrase of it ends when it has one, else before this token.
  int group_tokens = count_tokens(text);
  if (r.tokens_on_line > 0 && r.tokens_on_line + group_tokens > PREC_LINE_TOKENS) {
    if (r.cut_at) {
      cut_line_at_phrase_end(r);
    } else {
      r.last_se = 1;
      r.cut = true;
    }
  }
  if (is_coordinator(formatted) && r.tokens_on_line > 0) note_phrase_end(r, r.pending.size(), r.tokens_on_line);
  bool any = !word.empty() || !front.empty() || !back.empty();
  if ((any && r.last_se != 0) || starts_with_any(formatted, {"$$PP", "$$NP", "$$ND", "$$SC"}) ||
      r.last_se >= 2) {
    if (r.sentences > 0) {
      if (r.last_se < 2) {
        put(r, r.keep_line ? " $$LN\n" : "\n");
      } else {
        flush_pending(r);
        std::fprintf(r.out, " $$LN%d\n", r.last_se);
      }
    }
    start_line(r, r.in.consumed + 1);
    r.keep_line = false;
  }
  if (any) r.open_end = !formatted.starts_with("$$") && back.find_first_of(".:?!;,") == std::string::npos;
  put(r, text);
  r.tokens_on_line += group_tokens;
  if (text.ends_with(" ,") || text.ends_with(",")) note_phrase_end(r, r.pending.size(), r.tokens_on_line);
  r.last_se = se;
  if (formatted == "$$ETENDTITLE" ||
      starts_with_any(formatted, {"$$LN", "$$LS", "$$PP", "$$ND", "$$NP", "$$SC"})) {
    r.last_se = 1;
    return 1;
  }
  return se;
}

// S4: a token that ends a line. Further line feeds in the white space after
// it count blank lines; a token that is empty or "$L" becomes their code.
int blank_lines(PrecRun& r, Token& cur) {
  int se = 0;
  bool found = false;
  int d;
  while ((d = r.in.get()) != EOF && is_space(d)) {
    if (d != '\n') continue;
    found = true;
    if (se == 0)
      se = 2;
    else if (se < 89)  // the printer reads a "$$LN" count of two digits, below 90
      ++se;
  }
  if (!found && r.written_se != 0 && r.written_end == '\n' && cur.empty()) se = 2;
  if (cur.front.empty() && cur.back.empty() && se > 0 && (cur.word.empty() || cur.word == "$L"))
    cur.word = se == 1 ? std::string("$$LN") : "$$LN" + std::to_string(se);
  r.in.unget(d);
  return se;
}

// S3.7: a full stop followed directly by the next token.
int look_ahead_se(const PrecRun& r, const Token& cur, const Token& next, int se) {
  if (cur.back.starts_with("...")) return std::isupper(at(next.word, 0)) ? 1 : 0;
  if (at(next.front, 0) == '"' || at(next.front, 0) == '\'') return 1;
  if (next.word.empty()) {
    if (at(next.back, 0) == '/') return 0;
    if (at(next.front, 0) == '-') return 1;
    return se;
  }
  if (prec_is_code_word(next.word)) return 1;
  if (source_language == 'H') return 1;
  if (sentence_end_check == 0) return 0;
  return XXIsSE(cur.word, r.previous_word, next.word);
}

// Whether the next word of the line (or of the next line, when c did not
// end this one) begins with a lower-case letter, after its front
// punctuation.
bool next_word_lower_case(const PrecInput& in, int c) {
  const std::string& d = in.data;
  size_t i = in.pos, end = std::min(d.size(), in.pos + PREC_TOKEN_MAX);
  bool line_feed = c == '\n';
  for (; i < end && is_space(static_cast<unsigned char>(d[i])); ++i) {
    if (d[i] != '\n') continue;
    if (line_feed) return false;  // a blank line
    line_feed = true;
  }
  while (i < end && prec_is_front(static_cast<unsigned char>(d[i]))) ++i;
  return i < end && std::islower(static_cast<unsigned char>(d[i]));
}

// Notes whether a quotation is open after cur: a quotation mark before
// its word opens one, a mark after it closes it. A sentence end closes
// any that was left open.
void note_quotes(PrecRun& r, const Token& cur, int se) {
  if (cur.front.find_first_of("\"'") != std::string::npos) r.quote_open = true;
  if (cur.front.find('\'') != std::string::npos) r.single_quote_open = true;
  if (cur.back.find_first_of("\"'") != std::string::npos || se != 0) r.quote_open = false;
  if (cur.back.find('\'') != std::string::npos || se != 0) r.single_quote_open = false;
}

// After an opening single quote, an apostrophe after a plural's 's' closes
// the quotation ('the letters').
void close_single_quote(const PrecRun& r, Token& cur) {
  size_t n = cur.word.size();
  bool open = r.single_quote_open || cur.front.find('\'') != std::string::npos;
  if (!open || n < 2 || cur.word[n - 1] != '\'' || (cur.word[n - 2] != 's' && cur.word[n - 2] != 'S'))
    return;
  cur.word.pop_back();
  cur.back.insert(0, 1, '\'');
}

// Decides whether a sentence ends after cur and writes it (steps S1 to S5).
// A full stop followed directly by another token is decided with that token,
// which then becomes cur and is decided in turn; on return cur is the last
// token handled.
void convert_token(PrecRun& r, Token& cur) {
  for (;;) {
    close_single_quote(r, cur);
    int se = 0;
    int c = cur.end;
    int b0 = at(cur.back, 0), b1 = at(cur.back, 1), b2 = at(cur.back, 2);
    bool full_stop = false;
    bool quote_mark = b1 == '"' || b1 == '\'';
    if (b0 == ':' || b0 == ';' || b0 == '?' || b0 == '!') {  // S1
      // Inside quotation marks the sentence goes on: after a closing mark
      // when a lower-case word follows ("He says "why?" and sleeps.").
      if (quote_mark)
        se = next_word_lower_case(r.in, c) ? 0 : 1;
      else
        se = (r.quote_open || cur.front.find_first_of("\"'") != std::string::npos) &&
                     cur.back.find_first_of("\"'") == std::string::npos
                 ? 0
                 : 1;
      if (se == 0 && c == '\n') se = blank_lines(r, cur);
    } else if (b0 == ')' || b0 == ']' || b0 == '}' || b0 == '"' || b0 == '\'') {  // S2
      if (prec_is_final(b1) || (prec_is_closing(b1) && prec_is_final(b2))) {
        se = 1;
        full_stop = true;
      } else if (c == '\n') {
        se = blank_lines(r, cur);  // a blank line ends the paragraph all the same
      }
    } else if (b0 == '.') {  // S3
      full_stop = true;
    } else if (c == '\n') {  // S4
      se = blank_lines(r, cur);
    }
    if (full_stop) {
      if (c == '\n') {  // S3.1
        se = 1;
      } else if (prec_is_closing(b1)) {  // S3.2
        se = b2 == ',' ? 0 : 1;
      } else if (b1 == 0 && cur.word.empty() && cur.front.empty()) {  // S3.3
        se = 1;
      } else if (prec_is_final(b1) && b1 != '.') {  // S3.4
        se = 1;
      } else if (b1 == ',') {  // S3.5
        se = 0;
      } else {
        int d = r.in.get();  // S3.6
        r.in.unget(d);
        if (d == EOF || is_space(d)) {
          se = 1;
        } else {  // S3.7
          Token next;
          next.end = precvt_read_token(next, r.in);
          split(next, c);
          se = look_ahead_se(r, cur, next, se);
          int written = WriteWord(r, cur.word, cur.front, cur.back, se);
          note_quotes(r, cur, written);
          bool comma = cur.back.find(',') != std::string::npos;
          r.previous_word = written == 0 && !comma ? cur.word : std::string();
          cur = std::move(next);
          continue;
        }
      }
    }
    // S5; a line before a list item, and a table row, keep their line.
    if (!cur.empty()) {
      const std::string& d = r.in.data;
      bool keep = c == '\n' && se < 2 && keeps_line(d, line_begin_of(d, cur.start), line_begin_of(d, r.in.pos));
      if (keep) se = 1;
      se = WriteWord(r, cur.word, cur.front, cur.back, se);
      r.keep_line |= keep;
      note_quotes(r, cur, se);
      r.written_se = se;
      r.written_end = c;
    }
    r.previous_word = se == 0 ? cur.word : std::string();
    return;
  }
}

bool ends_with_line_feed(const std::string& d) {
  size_t n = d.size();
  while (n > 0 && is_blank(static_cast<unsigned char>(d[n - 1]))) --n;
  return n > 0 && d[n - 1] == '\n';
}

// The gap before cur in a table row: the text before it is a sentence of
// its own, and the gap stays: the two blanks printed between sentences
// (also for a tab), and as many more blanks as the gap holds.
void table_column(PrecRun& r, const Token& cur) {
  std::string code;
  if (!cur.gap_tab && cur.gap > 2)
    code = "$$SP" + std::to_string(std::min(cur.gap - 3, 89));
  WriteWord(r, code, std::string(), std::string(), 1);
  r.written_se = 1;
  r.previous_word.clear();
}

}  // namespace

int precvt(FILE* in, FILE* out) {
  PrecRun r;
  r.out = out;
  r.pending.reserve(2 * PREC_WRITE_PIECE);
  if (!r.in.read_all(in)) {
    host_error("Unable to read the input text\n");
    return 0;
  }
  Token cur;
  int prev_end = '\n';
  for (;;) {
    cur.end = precvt_read_token(cur, r.in);
    if (prev_end == '\t') cur.gap_tab = true;  // (the blank that ended the previous token)
    if (prev_end == ' ' || prev_end == '\t') ++cur.gap;
    if (prev_end != '\n' && r.tokens_on_line > 0 && (cur.gap >= 2 || cur.gap_tab) &&
        table_row(r.in.data, line_begin_of(r.in.data, cur.start)))
      table_column(r, cur);
    if (cur.end == EOF) {
      if (!cur.text.empty()) {
        split(cur, prev_end);
        WriteWord(r, cur.word, cur.front, cur.back, 1);
      }
      break;
    }
    split(cur, prev_end);
    convert_token(r, cur);
    prev_end = cur.end;
    if (cur.end == EOF) break;
  }
  // A last line without end punctuation (a heading) ends as a line does
  // before a blank line, without printing one.
  if (r.sentences > 0 && r.open_end && ends_with_line_feed(r.in.data)) put(r, " $$LN0");
  flush_pending(r);
  std::fputs("\n", out);
  if (std::fflush(out) != 0 || std::ferror(out)) {
    host_error("Unable to write the intermediate text %s: %s\n", work_names.pre, std::strerror(errno));
    return 0;
  }
  return 1;
}

void precvt_reset() {
  sentence_case = sentence_case_preset;
  sentence_text = nullptr;
  llin_head = nullptr;
  nextsent_reset();
}
