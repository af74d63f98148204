// The engine's text form of a word of the pre-conversion.
//
// A word that is exactly one of the in-text codes written with one '$' in
// the raw text (FormatCode): "$L" becomes "$$LN", "$S" "$$SP1", "$T"
// "$$TAB", "$P" "$$PP", each with the count of blanks, tabs or lines that
// may follow it ("$L2", "$S3"). Any other word, a shell variable such as
// "$HOME" among them, is written in upper case with its
// capitals marked: "CC$" before a word in capitals, "C$" before each capital
// of any other word (FormatCase), and a dotted name such as ".Net" as a
// "$$ET" code (FormatWord). With the case state 3 (input already in capitals)
// words are written unchanged.
#include <cctype>

#include "globals.h"
#include "run/precvt.h"

namespace {

int at(std::string_view s, size_t i) { return i < s.size() ? static_cast<unsigned char>(s[i]) : 0; }
bool is_alpha(int c) { return c > 0 && c < 256 && std::isalpha(c); }
bool is_upper(int c) { return c > 0 && c < 256 && std::isupper(c); }
bool is_lower(int c) { return c > 0 && c < 256 && std::islower(c); }
char upper(char c) { return static_cast<char>(std::toupper(static_cast<unsigned char>(c))); }

// An accent pair of the engine's text form: a digit naming the accent and
// the capital letter it stands on ("3A" is an A with acute accent).
bool is_accent_pair(std::string_view s) {
  static constexpr std::string_view pairs = "1C2A2E2I2O2U3A3E3I3O3U4A4E4I4O4U5A5E5I5O5U5Y6N";
  if (s.size() < 2 || !std::isdigit(static_cast<unsigned char>(s[0])) || !is_upper(at(s, 1)))
    return false;
  for (size_t i = 0; i + 1 < pairs.size(); i += 2)
    if (pairs[i] == s[0] && pairs[i + 1] == s[1]) return true;
  return false;
}

bool has_letter(std::string_view s) {
  for (char c : s)
    if (is_alpha(static_cast<unsigned char>(c))) return true;
  return false;
}

bool no_lower_case(std::string_view s) {
  for (char c : s)
    if (is_lower(static_cast<unsigned char>(c))) return false;
  return true;
}

bool letters_all_capitals(std::string_view s) { return no_lower_case(s) && has_letter(s); }

}  // namespace

bool prec_is_code_word(std::string_view word) {
  static constexpr std::string_view names[] = {"LS", "ls", "L", "l", "S", "T", "P", "NP", "ND"};
  if (at(word, 0) != '$') return false;
  std::string_view rest = word.substr(1);
  for (std::string_view name : names) {
    if (!rest.starts_with(name)) continue;
    std::string_view count = rest.substr(name.size());
    if (count.size() > 2) return false;
    for (char c : count)
      if (!std::isdigit(static_cast<unsigned char>(c))) return false;
    return true;
  }
  return false;
}

namespace {

// A code word (prec_is_code_word) in the engine's form.
void FormatCode(std::string& out, std::string_view word) {
  std::string_view r = word.size() > 2 ? word.substr(2) : std::string_view();
  int c1 = at(word, 1);
  if (word.starts_with("$LS") || word.starts_with("$ls")) {
    out = "$";
    out += word;
  } else if ((c1 == 'L' || c1 == 'l') && !is_alpha(at(word, 2))) {
    out = "$$LN";
    out += r;
  } else if (c1 == 'S') {
    out = "$$SP";
    out += r;
    if (r.empty()) out += '1';
  } else if (c1 == 'T') {
    out = "$$TAB";
    out += r;
  } else if (c1 == 'P') {
    out = "$$PP";
    out += r;
  } else {  // "$NP", "$ND"
    out = "$$";
    out += word.substr(1);
  }
}

// A word beginning with '.' and another character: a dotted name.
void FormatWord(std::string& out, std::string_view word) {
  if (at(word, 0) == '.' && word.size() > 1 && word[1] != '.') {
    std::string_view rest = word.substr(1);
    std::string cased;
    if (letters_all_capitals(rest)) {
      out = "CC$$$ET";
      out += rest;
    } else if (!is_upper(at(rest, 0))) {
      FormatCase(cased, rest);
      out = "$$ET" + cased;
    } else {
      FormatCase(cased, rest.substr(1));
      out = "C$$$ET";
      out += rest[0];
      out += cased;
    }
    return;
  }
  FormatCase(out, word);
}

}  // namespace

void FormatCase(std::string& out, std::string_view word) {
  out.clear();
  if (!has_letter(word)) {
    out = word;
    return;
  }
  if (no_lower_case(word)) {  // (it has a letter)
    out = "CC$";
    out += word;
    return;
  }
  for (size_t i = 0; i < word.size(); ++i) {
    if (is_accent_pair(word.substr(i))) {
      out += "C$";
      out += word[i];
      out += word[++i];
    } else if (is_upper(at(word, i))) {
      out += "C$";
      out += word[i];
    } else {
      out += upper(word[i]);
    }
  }
}

void FormatToken(std::string& out, std::string_view word) {
  out.clear();
  if (prec_is_code_word(word))
    FormatCode(out, word);
  else if (word.starts_with("$$"))
    out = word;  // already in the engine's form
  else if (sentence_case == 3)
    out = word;
  else
    FormatWord(out, word);
}
