// String and number support: emptiness and number tests, the accent pairs
// of the engine's text form, in-place removal and replacement, and the
// English-to-Spanish exchange of decimal and thousands separators.
#include "run/xsup.h"

#include <cstring>
#include <string_view>

namespace {

// Accented letters are written as a digit followed by the capital letter.
constexpr std::string_view ACCENT_PAIRS = "1C2A2E2I2O2U3A3E3I3O3U4A4E4I4O4U5A5E5I5O5U5Y6N";
constexpr std::string_view NUMBER_MARKS = ".,-%$#~";

bool is_digit(char c) { return c >= '0' && c <= '9'; }
bool is_upper(char c) { return c >= 'A' && c <= 'Z'; }
bool is_letter(char c) { return is_upper(c) || (c >= 'a' && c <= 'z'); }

}  // namespace

int xsup_is_empty(const char* text) { return !text || !*text; }

int xsup_is_number(const char* text) {
  if (!text) return 0;
  bool digit = false;
  for (const char* p = text; *p; ++p) {
    if (is_digit(*p))
      digit = true;
    else if (NUMBER_MARKS.find(*p) == std::string_view::npos)
      return 0;
  }
  return digit;
}

int xsup_is_accent_pair(const char* text) {
  if (!text || !is_digit(text[0]) || !is_upper(text[1])) return 0;
  for (size_t i = 0; i < ACCENT_PAIRS.size(); i += 2)
    if (ACCENT_PAIRS[i] == text[0] && ACCENT_PAIRS[i + 1] == text[1]) return 1;
  return 0;
}

namespace {

// One run of digits, ',' and '.' that reads as a number: plain digits, or
// groups of three after a first group of one to three digits, then at most
// one decimal mark and digits, then at most a closing full stop or comma
// ("7", "1,000", "1,234.5", "3.", ".5"). n is the run's length.
bool run_is_number(const char* run, size_t n) {
  if (n > 1 && (run[n - 1] == '.' || run[n - 1] == ',') && is_digit(run[n - 2])) --n;
  size_t i = 0;
  while (i < n && is_digit(run[i])) ++i;
  if (i >= 1 && i <= 3) {
    while (i + 4 <= n && run[i] == ',' && is_digit(run[i + 1]) && is_digit(run[i + 2]) &&
           is_digit(run[i + 3]) && (i + 4 == n || !is_digit(run[i + 4])))
      i += 4;
  }
  if (i < n && run[i] == '.') {
    size_t start = ++i;
    while (i < n && is_digit(run[i])) ++i;
    if (i == start) return false;
  }
  return i == n;
}

}  // namespace

int xsup_is_one_number(const char* text) {
  if (!text) return 0;
  for (const char* p = text; *p;) {
    if (!is_digit(*p) && *p != ',' && *p != '.') {
      ++p;
      continue;
    }
    const char* run = p;
    while (is_digit(*p) || *p == ',' || *p == '.') ++p;
    if (!run_is_number(run, static_cast<size_t>(p - run))) return 0;
  }
  return 1;
}

char* xsup_number_punct(char* text) {
  if (!text || !xsup_is_one_number(text)) return text;
  size_t len = std::strlen(text);
  for (size_t i = 0; i + 1 < len; ++i) {
    if (text[i] == ',')
      text[i] = '.';
    else if (text[i] == '.')
      text[i] = ',';
  }
  return text;
}

char* xsup_replace_char(char* text, char from, char to) {
  if (!text) return text;
  for (char* p = text; *p; ++p)
    if (*p == from) *p = to;
  return text;
}

int xsup_remove_char(char* text, char c) {
  if (!text || c == '\0') return 0;
  char* out = text;
  bool found = false;
  for (const char* p = text; *p; ++p) {
    if (*p == c)
      found = true;
    else
      *out++ = *p;
  }
  *out = '\0';
  return found;
}

int xsup_remove_str(char* text, const char* sub) {
  if (!text || !sub || !*sub) return 0;
  size_t n = std::strlen(sub);
  char* out = text;
  bool found = false;
  for (const char* p = text; *p;) {
    if (std::strncmp(p, sub, n) == 0) {
      p += n;
      found = true;
    } else {
      *out++ = *p++;
    }
  }
  *out = '\0';
  return found;
}

char xsup_last_char(const char* text) {
  if (!text || !*text) return 0;
  return text[std::strlen(text) - 1];
}

int xsup_copy_n(char* dst, const char* src, size_t n) {
  size_t len = strnlen(src, n);
  std::memcpy(dst, src, len);
  dst[len] = '\0';
  return 0;
}

int xsup_count_letters(const char* text) {
  int n = 0;
  for (const char* p = text; p && *p; ++p)
    if (is_letter(*p)) ++n;
  return n;
}

uint8_t xsup_and3(uint8_t a, uint8_t b, uint8_t c) { return a & b & c; }

int xsup_is_hex(char c) {
  return c == '\0' || is_digit(c) || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f');
}

char* xsup_cut_end(char* text, int n) {
  if (!text || n <= 0) return text;
  size_t len = std::strlen(text);
  text[static_cast<size_t>(n) >= len ? 0 : len - static_cast<size_t>(n)] = '\0';
  return text;
}
