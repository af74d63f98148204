// Splitting raw tokens for the pre-conversion, and the written form of their
// punctuation.
//
// GetWord cuts a token into front punctuation, word and back punctuation,
// keeps list markers, command options and URLs and a few other forms
// whole, and sets dashes and ellipses inside a word apart. TokenFront and TokenBack give the
// punctuation as it is written into the intermediate text. The sentence-end
// decision that uses the back is in precvt1; the word's text form in
// prec_for.
#include <algorithm>
#include <cctype>

#include "globals.h"
#include "messages.h"
#include "run/precvt.h"

namespace {

bool in_set(int c, std::string_view set) {
  return c > 0 && c < 256 && set.find(static_cast<char>(c)) != std::string_view::npos;
}

// The byte at i, or 0 past the end.
int at(std::string_view s, size_t i) { return i < s.size() ? static_cast<unsigned char>(s[i]) : 0; }

bool is_alpha(int c) { return c > 0 && c < 256 && std::isalpha(c); }
bool is_digit(int c) { return c > 0 && c < 256 && std::isdigit(c); }
bool is_alnum(int c) { return is_alpha(c) || is_digit(c); }

bool has_alnum(std::string_view s) {
  for (char ch : s)
    if (is_alnum(static_cast<unsigned char>(ch))) return true;
  return false;
}

// Replaces every from by to, going on right after each inserted text.
void replace_all(std::string& s, std::string_view from, std::string_view to) {
  for (size_t pos = s.find(from); pos != std::string::npos; pos = s.find(from, pos + to.size()))
    s.replace(pos, from.size(), to);
}

// A list marker at the start of a line: "1.)", "1.2.", "a)", "1)", "1.".
bool is_list_marker(std::string_view t) {
  int c0 = at(t, 0), c1 = at(t, 1), c2 = at(t, 2), c3 = at(t, 3);
  if (t.size() == 3 && is_digit(c0) && c1 == '.' && c2 == ')') return true;
  if (t.size() == 4 && is_digit(c0) && c1 == '.' && is_digit(c2) && c3 == '.') return true;
  if (t.size() == 2 && is_alnum(c0) && c1 == ')') return true;
  return t.size() == 2 && is_digit(c0) && c1 == '.';
}

// A token that keeps its leading punctuation: "-5", and "'90s" in English.
bool keeps_front(std::string_view t) {
  if (at(t, 0) == '-' && is_digit(at(t, 1))) return true;
  return source_language == 'E' && at(t, 0) == '\'' && is_digit(at(t, 1)) && is_digit(at(t, 2)) &&
         (at(t, 3) == 's' || at(t, 3) == 'S');
}

bool is_word_char(int c) { return is_alnum(c) || c == '-' || c == '_'; }

// A command option: "-" or "--", a letter, word characters, and optionally
// "=" and a value ("-D", "--verbose", "--width=80", "--color[=WHEN]"), then
// at most its back punctuation.
bool is_option(std::string_view t) {
  size_t i = t.starts_with("--") ? 2 : t.starts_with("-") ? 1 : 0;
  if (i == 0 || !is_alpha(at(t, i))) return false;
  while (i < t.size() && is_word_char(at(t, i))) ++i;
  return i == t.size() || t[i] == '=' || t.substr(i).starts_with("[=") || prec_is_back(at(t, i));
}

// A URL: a token that holds "://" ("http://", "file://" ...).
bool is_url(std::string_view t) { return t.find("://") != std::string_view::npos; }

// The back punctuation of an option or a URL: only what ends a sentence or
// a phrase, or closes a bracket or a quote; a '/' or '-' stays in the word.
size_t name_end(std::string_view rest) {
  size_t end = rest.size();
  while (end > 0 && in_set(at(rest, end - 1), ".,;:?!)]}\"'")) {
    char c = rest[end - 1];
    char opener = c == ')' ? '(' : c == ']' ? '[' : c == '}' ? '{' : 0;
    if (opener) {  // a bracket that closes one of the name's own stays
      std::string_view name = rest.substr(0, end);
      if (std::count(name.begin(), name.end(), opener) >= std::count(name.begin(), name.end(), c)) break;
    }
    --end;
  }
  return end;
}

// Step 8: dashes and ellipses inside a word get blanks around them.
void set_apart(std::string& word) {
  bool dashes = word.find("--") != std::string::npos && word.find("---") == std::string::npos;
  if (word.size() > 4 && dashes) {
    if (word.find("--\"") != std::string::npos)
      replace_all(word, "--\"", " -- \" ");
    else if (word.find("\"--") != std::string::npos)
      replace_all(word, "\"--", " \" -- ");
    else if (word.find("[--") != std::string::npos)
      replace_all(word, "[--", " [ -- ");
    else if (word.find("--]") != std::string::npos)
      replace_all(word, "--]", " -- ] ");
    else
      replace_all(word, "--", " -- ");
  } else if (word.find("...") != std::string::npos) {
    replace_all(word, "...", " ... ");
  }
}

// Each character of text preceded by a blank, the first one too unless
// first_bare.
void spaced(std::string& out, std::string_view text, bool first_bare) {
  for (size_t i = 0; i < text.size(); ++i) {
    if (i > 0 || !first_bare) out += ' ';
    out += text[i];
  }
}

}  // namespace

bool prec_is_front(int c) { return in_set(c, "\"([{/'-"); }
bool prec_is_back(int c) { return in_set(c, ",.;:\\\")?!]}/'-"); }
bool prec_is_closing(int c) { return in_set(c, ")}]\"'"); }
bool prec_is_final(int c) { return in_set(c, ".:?!;"); }
bool prec_is_printable_back(int c) { return in_set(c, ",.;:\\\"()?![]{}/'"); }

void GetWord(std::string& word, std::string& front, std::string& back, std::string_view token,
             int prev_end) {
  word.clear();
  front.clear();
  back.clear();
  dbg_printf("GetWord: Str=<%.*s>\n", static_cast<int>(token.size()), token.data());
  // 1-4: tokens that are not split.
  if (token.empty()) return;
  if (token.starts_with("::")) {
    word = token;
    return;
  }
  if (!has_alnum(token)) {
    back = token;
    return;
  }
  if (token.size() == 3 && token[0] == '(' && token[2] == ')') {
    word = token;
    return;
  }
  if (prev_end == '\n' && is_list_marker(token)) {
    word = token;
    return;
  }
  // 5: the front; an option keeps its dashes.
  size_t start = 0;
  if (!keeps_front(token))
    while (start < token.size() && prec_is_front(at(token, start)) && !is_option(token.substr(start))) ++start;
  bool option = is_option(token.substr(start));
  // (front and back stay as cleared when empty, as they mostly are)
  if (start) front = token.substr(0, start);
  std::string_view rest = token.substr(start);
  // 6: the back; a hyphen after a letter or digit stays with the word, and
  // an option or a URL is one word up to its closing punctuation.
  bool name = option || is_url(rest);
  size_t end = rest.size();
  int last = at(rest, end - 1);
  bool hyphen_kept = last == '-' && end >= 2 && is_alnum(at(rest, end - 2));
  if (name)
    end = name_end(rest);
  else if (prec_is_back(last) && !hyphen_kept)
    while (end > 0 && prec_is_back(at(rest, end - 1))) --end;
  word = rest.substr(0, end);
  if (end < rest.size()) back = rest.substr(end);
  // 7: an apostrophe of a plural possessive, a bracket closing one in the word.
  if (!back.empty()) {
    char w_last = word.empty() ? '\0' : word.back();
    bool plural = source_language == 'E' && (w_last == 's' || w_last == 'S');
    if ((back[0] == '\'' && plural) ||
        (back[0] == ')' && front.empty() && !name && word.find('(') != std::string::npos)) {
      word += back[0];
      back.erase(0, 1);
    }
  }
  // 8
  if (!name) set_apart(word);
  dbg_printf("GetWord: Front=%s Word=%s Back=%s\n", front.c_str(), word.c_str(), back.c_str());
}

void TokenFront(std::string& out, std::string_view front) {
  out.clear();
  if (front.starts_with("--"))
    out = front;
  else
    spaced(out, front, true);
  dbg_printf("TokenFront: Front=<%.*s> After=<%s>\n", static_cast<int>(front.size()), front.data(),
             out.c_str());
}

void TokenBack(std::string& out, std::string_view back, int se) {
  out.clear();
  size_t n = back.size();
  if (n == 0) {
  } else if (back.starts_with("---") || back == "..." || back == "....") {
    out = " ";
    out += back;
  } else if (back == ".).") {
    out = ". ) .";
  } else if (back.starts_with("...") && (n == 4 || n == 5)) {
    out = " ... ";
    out += back[3];
    if (n == 5) {
      out += ' ';
      out += back[4];
    }
  } else if (back.starts_with("...")) {
    // A longer run after an ellipsis is kept as one token rather than lost.
    out = " ";
    out += back;
  } else if (back == "--") {
    out = " --";
  } else if (n == 4 && prec_is_printable_back(at(back, 0)) && back.substr(1) == "...") {
    out = " ";
    out += back[0];
    out += " ...";
  } else if (back == "." && se != 0) {
    out = " .";
  } else if (back[0] == '.' && (se == 0 || in_set(at(back, 1), ";:?!."))) {
    spaced(out, back, true);
  } else if (n <= 4) {
    spaced(out, back, false);
  } else {
    out = " ";
    out += back;
  }
  dbg_printf("TokenBack: Back=<%.*s> After=<%s>\n", static_cast<int>(back.size()), back.data(),
             out.c_str());
}
