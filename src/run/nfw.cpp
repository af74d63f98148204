// This unit handles words that the dictionaries lack. The look-up hands
// such a word to nfw_classify, which decides what kind of token it is (a
// number, a fraction, a measure, an ordinal, a roman numeral, an in-text
// code, a capitalised word, a word with a known English ending, or none of
// these) and builds a look-up record for it from a template, as if the
// dictionary had held it: the class gives the record's ending codes, which
// override its 'B' line when the record is read, and its control byte 4.
// After the look-up of a sentence put_nfw writes its not-found words to the
// ".nfw" list.
#include "run/nfw.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <string>

#include "dictionary/dlu_word.h"
#include "dictionary/get_drec.h"
#include "globals.h"
#include "messages.h"
#include "rules/kelverb.h"
#include "run/rtrprint.h"
#include "run/xx_conv.h"
#include "run/xsup.h"
#include "tmalloc.h"

const uint8_t nfw_class_rows[NFW_CLASSES][NFW_ROW_BYTES] = {
    {0xe0, 0xe0, 0x00, 0x00, 0x00, 0x00},  // 0
    {0xa0, 0x14, 0x00, 0x00, 0x00, 0xfd},  // 1
    {0xa0, 0x18, 0x02, 0x00, 0x00, 0xfa},  // 2
    {0xa0, 0x19, 0x00, 0x00, 0x00, 0x00},  // 3
    {0xa0, 0x82, 0x00, 0x00, 0x00, 0x00},  // 4
    {0xa0, 0xa0, 0x00, 0x00, 0x00, 0x00},  // 5
    {0xa0, 0x1e, 0x00, 0x00, 0x00, 0x00},  // 6
    {0xa0, 0x18, 0x00, 0x00, 0x00, 0x00},  // 7
    {0xa0, 0x1a, 0x00, 0x00, 0x00, 0x00},  // 8
    {0xa0, 0xa1, 0x00, 0x00, 0x00, 0x00},  // 9
    {0xec, 0xec, 0x00, 0x00, 0x00, 0x00},  // 10
    {0x10, 0x13, 0x23, 0x00, 0x00, 0xfe},  // 11
    {0xcc, 0x00, 0x00, 0x00, 0x00, 0x00},  // 12
    {0x10, 0x1f, 0x01, 0x00, 0x00, 0x00},  // 13
    {0x10, 0x13, 0x23, 0x00, 0x00, 0x00},  // 14
    {0x10, 0x11, 0xe1, 0x00, 0x00, 0x00},  // 15
    {0x10, 0xe1, 0xe1, 0xf0, 0xf0, 0x00},  // 16
    {0xe4, 0xe1, 0x23, 0x00, 0x00, 0xfe},  // 17
    {0xe4, 0xe5, 0x03, 0x00, 0x00, 0xfe},  // 18
    {0xe4, 0xe1, 0x23, 0x00, 0x00, 0xfe},  // 19
    {0xe0, 0xe0, 0x00, 0x00, 0x00, 0x00},  // 20
    {0x10, 0x10, 0xe3, 0xf0, 0xf0, 0x00},  // 21
    {0xe0, 0xe0, 0x00, 0x00, 0x00, 0x00},  // 22
    {0x2c, 0x26, 0xe3, 0xfc, 0x00, 0xfd},  // 23
    {0xe0, 0xe0, 0x00, 0x00, 0x00, 0x00},  // 24
    {0xe0, 0xe0, 0x00, 0x00, 0x00, 0x00},  // 25
    {0xe0, 0xe0, 0x00, 0x00, 0x00, 0x00},  // 26
    {0xe0, 0xe0, 0x00, 0x00, 0x00, 0x00},  // 27
    {0xe0, 0xe0, 0x00, 0x00, 0x00, 0x00},  // 28
    {0xe0, 0xe0, 0x00, 0x00, 0x00, 0x00},  // 29
    {0xa0, 0x1c, 0x01, 0x00, 0x00, 0xfa},  // 30
    {0xa0, 0xa1, 0x01, 0x00, 0x00, 0xfa},  // 31
    {0xa0, 0xa0, 0x01, 0x00, 0x00, 0xfa},  // 32
    {0xd8, 0xd8, 0x00, 0x00, 0x00, 0x00},  // 33
    {0xe4, 0xe5, 0x00, 0x00, 0x00, 0x00},  // 34
    {0xc0, 0xc0, 0x00, 0x00, 0x00, 0x00},  // 35
    {0xa0, 0x1e, 0x03, 0x00, 0x00, 0xfa},  // 36
    {0xa0, 0x1e, 0x02, 0x00, 0x00, 0xfa},  // 37
    {0xa0, 0x16, 0x01, 0x00, 0x00, 0xfa},  // 38
    {0xa0, 0x16, 0x02, 0x00, 0x00, 0xfa},  // 39
    {0xa0, 0x18, 0x02, 0x00, 0x00, 0xfa},  // 40
    {0xa0, 0x1a, 0x02, 0x00, 0x00, 0xfa},  // 41
    {0x10, 0x13, 0x23, 0x00, 0x00, 0xfb},  // 42
    {0xa0, 0x1d, 0x03, 0x00, 0x00, 0xfa},  // 43
    {0xa0, 0x1d, 0x02, 0x00, 0x00, 0xfa},  // 44
    {0xa0, 0x1d, 0x03, 0x00, 0x00, 0xfa},  // 45
    {0x2c, 0x2d, 0xe1, 0x00, 0x00, 0xfe},  // 46
    {0xa0, 0x1f, 0x01, 0x00, 0x00, 0xfa},  // 47
    {0xa0, 0x1d, 0x03, 0x00, 0x00, 0xfa},  // 48
    {0x10, 0x13, 0x23, 0x00, 0x00, 0xfe},  // 49
    {0xe0, 0xe0, 0x00, 0x00, 0x00, 0x00},  // 50
    {0xe0, 0xe0, 0x00, 0x00, 0x00, 0x00},  // 51
    {0xe0, 0xe0, 0x00, 0x00, 0x00, 0x00},  // 52
    {0xe0, 0xe0, 0x00, 0x00, 0x00, 0x00},  // 53
    {0xe0, 0xe0, 0x00, 0x00, 0x00, 0x00},  // 54
    {0xe0, 0xe0, 0x00, 0x00, 0x00, 0x00},  // 55
    {0xe0, 0xe0, 0x00, 0x00, 0x00, 0x00},  // 56
    {0xe0, 0xe0, 0x00, 0x00, 0x00, 0x00},  // 57
    {0xe0, 0xe0, 0x00, 0x00, 0x00, 0x00},  // 58
    {0xe0, 0xe0, 0x00, 0x00, 0x00, 0x00},  // 59
    {0xa0, 0x18, 0x00, 0x00, 0x00, 0xfa},  // 60
    {0xa0, 0xa2, 0x00, 0x00, 0x00, 0xfa},  // 61
    {0x1c, 0x13, 0x23, 0x00, 0x00, 0xfe},  // 62
    {0xa0, 0x1a, 0x23, 0x00, 0x00, 0xfe},  // 63
    {0xa0, 0x19, 0x00, 0x00, 0x00, 0xfa},  // 64
    {0xe0, 0xe0, 0x00, 0x00, 0x00, 0x00},  // 65
    {0xe0, 0xe0, 0x00, 0x00, 0x00, 0x00},  // 66
    {0xe0, 0xe0, 0x00, 0x00, 0x00, 0x00},  // 67
    {0xe0, 0xe0, 0x00, 0x00, 0x00, 0x00},  // 68
    {0xe0, 0xe0, 0x00, 0x00, 0x00, 0x00},  // 69
    {0xa0, 0x1c, 0xe1, 0xf0, 0x00, 0xfa},  // 70
    {0xa0, 0xa1, 0x01, 0x00, 0x00, 0xfa},  // 71
    {0xa0, 0xa0, 0xe1, 0xf0, 0x00, 0xfa},  // 72
    {0xd8, 0xd8, 0x00, 0x00, 0x00, 0x00},  // 73
    {0xe4, 0xe5, 0x00, 0x00, 0x00, 0x00},  // 74
    {0xc0, 0xc0, 0x00, 0x00, 0x00, 0x00},  // 75
    {0xa0, 0x1e, 0xe2, 0x00, 0xf0, 0xfa},  // 76
    {0xa0, 0x1e, 0xe2, 0x00, 0xf0, 0xfa},  // 77
    {0xa0, 0x1d, 0x00, 0x00, 0x00, 0xfa},  // 78
    {0xa0, 0x1d, 0x00, 0x00, 0x00, 0xfa},  // 79
    {0xa0, 0x1d, 0x00, 0x00, 0x00, 0xfa},  // 80
    {0xa0, 0x1d, 0x00, 0x00, 0x00, 0xfa},  // 81
    {0x10, 0x13, 0x21, 0xf0, 0x00, 0xfb},  // 82
    {0xa0, 0x1d, 0x23, 0xf0, 0xf0, 0xfa},  // 83
    {0xe0, 0xe0, 0x00, 0x00, 0x00, 0x00},  // 84
    {0xe0, 0xe0, 0x00, 0x00, 0x00, 0x00},  // 85
    {0xe0, 0xe0, 0x00, 0x00, 0x00, 0x00},  // 86
    {0xa0, 0x1f, 0xe1, 0xf0, 0x00, 0xfa},  // 87
    {0xa0, 0x1d, 0x23, 0xf0, 0xf0, 0x00},  // 88
    {0xe0, 0xe0, 0x00, 0x00, 0x00, 0x00},  // 89
    {0xa0, 0x16, 0xe2, 0x00, 0xf0, 0xfa},  // 90
    {0x2c, 0x2d, 0xe1, 0xf0, 0x00, 0xfa},  // 91
    {0xa0, 0x1d, 0x23, 0xf0, 0xf0, 0xfa},  // 92
    {0xe0, 0xe0, 0x00, 0x00, 0x00, 0x00},  // 93
    {0xe0, 0xe0, 0x00, 0x00, 0x00, 0x00},  // 94
    {0xe4, 0xe5, 0x03, 0x00, 0x00, 0xfe},  // 95
    {0xe4, 0xe1, 0x23, 0x00, 0x00, 0xfe},  // 96
    {0x10, 0x10, 0xe3, 0xf0, 0xf0, 0xfe},  // 97
    {0x10, 0x13, 0xe3, 0xf0, 0xf0, 0xfe},  // 98
    {0xe0, 0xe0, 0x00, 0x00, 0x00, 0x00},  // 99
    {0xe0, 0xe0, 0x00, 0x00, 0x00, 0x00},  // 100
    {0xe0, 0xe0, 0x00, 0x00, 0x00, 0x00},  // 101
    {0xe0, 0xe0, 0x00, 0x00, 0x00, 0x00},  // 102
    {0xe0, 0xe0, 0x00, 0x00, 0x00, 0x00},  // 103
    {0xe0, 0xe0, 0x00, 0x00, 0x00, 0x00},  // 104
    {0xe0, 0xe0, 0x00, 0x00, 0x00, 0x00},  // 105
    {0xe0, 0xe0, 0x00, 0x00, 0x00, 0x00},  // 106
    {0xe0, 0xe0, 0x00, 0x00, 0x00, 0x00},  // 107
    {0xe0, 0xe0, 0x00, 0x00, 0x00, 0x00},  // 108
    {0xe0, 0xe0, 0x00, 0x00, 0x00, 0x00},  // 109
    {0xe0, 0xe0, 0x00, 0x00, 0x00, 0x00},  // 110
    {0x10, 0x13, 0x00, 0x00, 0x00, 0x00},  // 111
    {0xa0, 0x18, 0x01, 0x00, 0x00, 0xfa},  // 112
    {0xa0, 0x18, 0x02, 0x00, 0x00, 0xfa},  // 113
    {0xe0, 0xe0, 0x00, 0x00, 0x00, 0x00},  // 114
    {0xe0, 0xe0, 0x00, 0x00, 0x00, 0x00},  // 115
    {0xe0, 0xe0, 0x00, 0x00, 0x00, 0x00},  // 116
    {0xe0, 0xe0, 0x00, 0x00, 0x00, 0x00},  // 117
    {0xe0, 0xe0, 0x00, 0x00, 0x00, 0x00},  // 118
    {0xe0, 0xe0, 0x00, 0x00, 0x00, 0x00},  // 119
    {0xe0, 0x00, 0x00, 0x00, 0x00, 0x00},  // 120
    {0xa0, 0x1a, 0x00, 0x00, 0x00, 0xfa},  // 121
    {0xa0, 0x19, 0x00, 0x00, 0x00, 0xfa},  // 122
    {0x1c, 0x13, 0x00, 0x00, 0x00, 0xfa},  // 123
    {0xa0, 0x18, 0x00, 0x00, 0x00, 0xfa},  // 124
    {0xa0, 0x1e, 0x00, 0x00, 0x00, 0xfa},  // 125
    {0xa0, 0x16, 0x00, 0x00, 0x00, 0xfa},  // 126
    {0xa0, 0x14, 0x00, 0x00, 0x00, 0xfa},  // 127
    {0x2c, 0x26, 0xe3, 0xfc, 0x00, 0xfd},  // 128
    {0xec, 0x0c, 0x00, 0x00, 0x00, 0x00},  // 129
    {0xcc, 0x00, 0x00, 0x00, 0x00, 0x00},  // 130
    {0x1c, 0x13, 0xe3, 0xfc, 0xfc, 0xfb},  // 131
    {0x10, 0x10, 0xe3, 0x90, 0x40, 0xfe},  // 132
};

const uint8_t nfw_record_template[NFW_TEMPLATE_SIZE] = {
    0x07, 0x00, '-', 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,                    // control line
    0x0a, 0x00, 'B', 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,  // grammar line
    0x08, 0x00, 'C', 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff,              // code line
    0x0a, 0x00, 'F', 0x01, 'N',  '0',  'N',  0x00, 0x00, 0x00, 0x00,        // meaning line
};

namespace {

// Classes the tests give (row numbers of nfw_class_rows).
enum : int {
  C_DEFAULT = 0, C_ROMAN = 1, C_CASE_CODE = 4, C_J_COLON = 5, C_J_DOT = 6, C_FRACTION_OTHER = 7, C_J_DASH = 9,
  C_LN = 12, C_PAREN_LETTER = 13, C_LONG_CAPITALS = 14, C_CAPITAL = 15, C_G_SP = 16, C_SP = 17, C_TAB = 18,
  C_CODE = 19, C_RT = 20, C_G_ET = 21, C_GT = 22, C_R_ROMAN = 23, C_FRACTION = 30, C_RANGE = 31, C_TIME = 32,
  C_DOTS = 33, C_LONG_DASHES = 34, C_DASHES = 35, C_DECIMAL_ZERO = 36, C_DECIMAL = 37, C_ONE = 38,
  C_ENDS_ONE = 39, C_ENDS_TWO_TO_FOUR = 40, C_ENDS_OTHER_DIGIT = 41, C_NUMBER = 42, C_PERCENT = 43,
  C_MEASURE = 44, C_MEASURE_ONE = 45, C_ORDINAL = 46, C_PAREN = 47, C_QUOTE = 48, C_VDC = 49,
  C_G_DIGIT = 50, C_G_MARK = 51, C_G_OTHER = 52, C_J_DIGITS = 60, C_J_DIGITS_CAPS = 61, C_J_PERCENT = 64,
  C_C_PLAIN = 111, C_C_ONE = 112, C_C_DIGIT = 113, C_R_OTHER = 120, C_R_DEGREE = 121, C_R_PERCENT = 122,
  C_R_DIGIT = 124, C_R_DECIMAL = 125, C_R_ENDS_ONE = 126, C_R_ONE = 127, C_R_ET_ROMAN = 128, C_R_SP = 129,
  C_R_LN = 130, C_R_CAPITALS = 131, C_R_DEFAULT = 132, C_G_CAPITAL = 97, C_G_CAPITALS = 98,
};
constexpr int G_RAISE = 40;  // source 'G' raises the number classes from 30 on
constexpr uint8_t DEGREE_MARK = 0x01;
constexpr uint8_t R_ADJECTIVE = 0x20;
// B54: the word has further readings of a compound (sources G, S, I, P).
constexpr uint8_t B54_COMPOUND_READINGS = 0x08;
constexpr char NUMBER_ISH_MARKS[] = "%:+$/.,";
constexpr char NUMBER_MARKS[] = "%:-+$/.,";
constexpr char R_NUMBER_MARKS[] = "%:-+$()/.,";

struct Word {
  char* text;
  size_t size;
  char source;
  char decimal;
  uint8_t flags;
  int* possessive;

  size_t len() const { return std::strlen(text); }
  char last() const { return xsup_last_char(text); }
  bool has(char c) const { return std::strchr(text, c) != nullptr; }
  bool has(const char* s) const { return std::strstr(text, s) != nullptr; }
  bool begins(const char* s) const { return std::strncmp(text, s, std::strlen(s)) == 0; }
  bool ends(const char* s) const {
    size_t n = std::strlen(s), l = len();
    return l >= n && std::strcmp(text + l - n, s) == 0;
  }
  bool source_in(const char* letters) const { return source && std::strchr(letters, source); }
};

bool is_digit(char c) { return c >= '0' && c <= '9'; }
bool is_latin(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool in_marks(char c, const char* marks) { return c && std::strchr(marks, c); }

bool has_digit(const Word& w) {
  for (const char* p = w.text; *p; ++p)
    if (is_digit(*p)) return true;
  return false;
}

// A digit that does not begin an accent pair, or one of NUMBER_ISH_MARKS.
bool has_number_ish(const Word& w) {
  for (const char* p = w.text; *p; ++p)
    if ((is_digit(*p) && !xsup_is_accent_pair(p)) || in_marks(*p, NUMBER_ISH_MARKS)) return true;
  return false;
}

bool all_number_chars(const Word& w) {
  for (const char* p = w.text; *p; ++p)
    if (!is_digit(*p) && !in_marks(*p, NUMBER_MARKS)) return false;
  return true;
}

bool all_of(const char* text, const char* letters) {
  if (!*text) return false;  // an empty word is no numeral
  for (const char* p = text; *p; ++p)
    if (!std::strchr(letters, *p)) return false;
  return true;
}

bool roman(const Word& w) { return all_of(w.text, w.source_in("C5") ? "IVX" : "IVXCM"); }

void number_punct(Word& w) {
  if (!w.source_in("GSFC5")) xsup_number_punct(w.text);
}

// Puts the decimal character's '0' in front of a text that begins with it.
void leading_zero(Word& w) {
  if (w.text[0] != w.decimal) return;
  size_t n = w.len();
  if (n + 2 > w.size) return;
  std::memmove(w.text + 1, w.text, n + 1);
  w.text[0] = '0';
}

// In-text codes (nfw_code_class).
int nfw_code_class(const Word& w) {
  // The empty word that carries the codes after a sentence's last word is
  // a code itself: a format marker that the passes step over.
  if (!w.text[0] && w.source == 'E') return C_CODE;
  if (!w.begins("$$")) return NFW_NO_CLASS;
  bool g = w.source == 'G';
  if (w.source == 'R') {
    if (w.begins("$$SP")) return C_R_SP;
    if (w.begins("$$LN")) return C_R_LN;
    return C_R_OTHER;
  }
  if (w.begins("$$LN")) return C_LN;
  if (w.begins("$$RT")) return C_RT;
  if (w.begins("$$GT")) return C_GT;
  if (w.begins("$$ET")) return g ? C_G_ET : C_DEFAULT;
  if (w.begins("$$SP")) return g ? C_G_SP : C_SP;
  if (w.begins("$$TAB")) return C_TAB;
  return C_CODE;
}

// A pure number (every character a number character).
int pure_number_class(Word& w) {
  bool g = w.source == 'G';
  if (g ? !has_digit(w) : (w.text[0] == '.' && !has_digit(w))) return C_DOTS;
  if (w.has(':')) return C_TIME;
  if (g && (w.len() < 3 || !w.has('/'))) {
    char c = w.last();
    if (is_digit(c)) return C_G_DIGIT;
    return (c == '.' || c == '-' || c == '/') ? C_G_MARK : C_G_OTHER;
  }
  // A text of several dots or ill-formed groups (a version, an address, a
  // range "00..23") is no count: it stays as written and is a word of its
  // own, as a token of digits and letters is, not a number of things.
  if (!w.source_in("GSFC5") && !xsup_is_one_number(w.text)) return C_NUMBER;
  if (w.has(w.decimal)) {
    leading_zero(w);
    number_punct(w);
    return (w.text[0] == '0' && w.text[1] == w.decimal) ? C_DECIMAL_ZERO : C_DECIMAL;
  }
  number_punct(w);
  if (w.has('-')) return C_RANGE;
  if (w.has('/')) return w.source_in("EG") ? C_FRACTION : C_FRACTION_OTHER;
  char c = w.last();
  if (c == '1') return w.len() == 1 ? C_ONE : C_ENDS_ONE;
  if (c >= '2' && c <= '4') return C_ENDS_TWO_TO_FOUR;
  if (is_digit(c)) return C_ENDS_OTHER_DIGIT;
  return w.source == 'E' ? C_NUMBER : C_PERCENT;
}

// A number with letters or other characters mixed in.
int mixed_number_class(const Word& w) {
  int code = nfw_code_class(w);
  if (code != NFW_NO_CLASS) return code;
  size_t n = w.len();
  if (w.last() == '%' || w.ends("O/O")) return C_PERCENT;
  if ((n >= 1 && static_cast<uint8_t>(w.text[n - 1]) == DEGREE_MARK) ||
      (n >= 2 && static_cast<uint8_t>(w.text[n - 2]) == DEGREE_MARK && (w.last() == 'K' || w.last() == 'C')))
    return C_PERCENT;
  if (w.source == 'E' && (is_digit(w.text[0]) || w.text[0] == w.decimal)) {
    if (w.ends("IN") || w.ends("FT") || w.ends("M")) return w.text[0] == '1' ? C_MEASURE_ONE : C_MEASURE;
    if (w.ends("RD") || w.ends("TH") || w.ends("ST") || w.ends("ND")) return C_ORDINAL;
  }
  if (w.last() == ')') return C_PAREN;
  if (w.last() == '"') return C_QUOTE;
  if (w.ends("V.D.C.")) return C_VDC;
  if (w.source == 'E' || (w.source == 'G' && has_digit(w))) return C_NUMBER;
  return NFW_NO_CLASS;
}

// nfw_number_class of the default path.
int nfw_number_class(Word& w) {
  int c = NFW_NO_CLASS;
  if (has_number_ish(w)) {
    c = all_number_chars(w) ? pure_number_class(w) : mixed_number_class(w);
  } else if (all_of(w.text, "-")) {
    c = w.len() < 4 ? C_DASHES : C_LONG_DASHES;
  }
  if (w.source == 'G' && c >= C_FRACTION) c += G_RAISE;
  if (w.source_in("C5")) {
    if (c == C_ONE) c = C_C_ONE;
    if (c >= C_ENDS_ONE && c <= C_ENDS_OTHER_DIGIT) c = C_C_DIGIT;
  }
  return c;
}

// Sources 'J' and 'H'.
int number_class_jh(const Word& w) {
  if (!*w.text || !all_number_chars(w)) return NFW_NO_CLASS;
  bool digits_commas = true;
  for (const char* p = w.text; *p; ++p)
    if (!is_digit(*p) && *p != ',') digits_commas = false;
  if (digits_commas) return (w.flags & LLIN_ALL_CAPS_BIT) ? C_J_DIGITS_CAPS : C_J_DIGITS;
  if (w.last() == '%') return C_J_PERCENT;
  if (w.has(':')) return C_J_COLON;
  if (w.has('-')) return C_J_DASH;
  if (w.has('/')) return C_FRACTION_OTHER;
  if (w.has('.')) return C_J_DOT;
  return NFW_NO_CLASS;
}

// Source 'R'.
int number_class_r(const Word& w) {
  if (w.begins("$$")) return NFW_NO_CLASS;
  size_t n = w.len();
  if (n == 1 && is_digit(w.text[0])) return w.text[0] == '1' ? C_R_ONE : C_R_DIGIT;
  if (w.has(static_cast<char>(DEGREE_MARK))) return C_R_DEGREE;
  if (w.has('%') || w.has("0/0") || w.has("o/o") || w.has("O/O")) return C_R_PERCENT;
  for (size_t i = 0; i + 1 < n; ++i) {
    bool digit_ok = is_digit(w.text[i]) && w.text[i + 1] != '$';
    if (!digit_ok && !in_marks(w.text[i], R_NUMBER_MARKS)) return NFW_NO_CLASS;
  }
  if (n > 2 && w.has(w.decimal)) return C_R_DECIMAL;
  if ((w.ends("1") || w.ends("1$")) && !w.ends("11") && !w.ends("1$1$")) return C_R_ENDS_ONE;
  if (has_digit(w)) return C_R_DIGIT;
  return NFW_NO_CLASS;
}

// Cuts an English possessive: before "'S" the text ends at the apostrophe,
// "S'" loses its apostrophe.
void cut_possessive(Word& w) {
  size_t n = w.len();
  if (w.text[n - 1] == '\'') {
    w.text[n - 1] = '\0';
  } else {
    w.text[n - 2] = '\0';
  }
  *w.possessive = 1;
}

// nfw_case_class.
int nfw_case_class(Word& w) {
  int code = nfw_code_class(w);
  if (code != NFW_NO_CLASS) return code;
  if (w.source == 'E') {
    if (w.len() >= 3 && w.text[0] == '(' && w.text[2] == ')') return C_PAREN_LETTER;
    if (Is_possessive(w.text)) cut_possessive(w);
  }
  size_t n = w.len();
  bool standard = w.source_in("ESFIP");
  // In a sentence written all in capitals the capitals tell nothing about
  // the word: it is classed as a word in lower case would be.
  if (sentence_case == 3 && (w.flags & LLIN_CAPITALS)) return w.source == 'R' && n < 3 ? C_R_OTHER : NFW_NO_CLASS;
  if (w.flags & LLIN_ALL_CAPS_BIT) {
    if (standard) return n > 5 ? C_LONG_CAPITALS : C_NUMBER;
    if (w.source == 'G' && n < 8) return C_G_CAPITALS;
    if (w.source == 'R' && n <= 10) return C_R_CAPITALS;
  } else if (w.flags & LLIN_CAPITAL) {
    if (standard) return C_CAPITAL;
    if (w.source == 'G') return C_G_CAPITAL;
    if (w.source == 'R' && n < 3) return C_R_OTHER;
  } else if (w.source == 'R' && n < 3) {
    return C_R_OTHER;
  }
  return NFW_NO_CLASS;
}

bool case_code_word(const Word& w) {
  if (w.len() != 6 || !w.begins("C$")) return false;
  for (int i = 2; i < 6; ++i)
    if (!is_digit(w.text[i])) return false;
  return true;
}

// The class tests of a source, in order; the first that fires decides.
int class_tests(Word& w) {
  int c = NFW_NO_CLASS;
  switch (w.source) {
    case 'J':
    case 'H':
      return number_class_jh(w);
    case 'R':
      if (roman(w)) return C_R_ROMAN;
      if (w.begins("$$ET") && all_of(w.text + 4, "IVXCM")) {
        std::memmove(w.text, w.text + 4, w.len() - 3);
        return C_R_ET_ROMAN;
      }
      if (w.text[0] == '\'') return C_R_OTHER;
      if ((c = number_class_r(w)) != NFW_NO_CLASS) return c;
      if ((c = nfw_case_class(w)) != NFW_NO_CLASS) return c;
      break;
    default:
      if (roman(w)) return C_ROMAN;
      if ((c = nfw_number_class(w)) != NFW_NO_CLASS) return c;
      if ((c = nfw_case_class(w)) != NFW_NO_CLASS) return c;
      break;
  }
  if (case_code_word(w)) return C_CASE_CODE;
  if (w.source_in("C5")) {
    bool plain = true;
    for (const char* p = w.text; *p; ++p)
      if (static_cast<uint8_t>(*p) >= 0x80) plain = false;
    if (plain) return C_C_PLAIN;
  }
  return NFW_NO_CLASS;
}

// The ending codes of a guessed noun (as the noun endings' rows give them),
// of a verb and of an -ING form.
constexpr uint8_t NOUN = 0x10, SINGULAR_NOUN = 0x21, PLURAL_NOUN = 0x22, VERB = 0x04, ING_FORM = 0x4C;

// A class row into the record: its header byte and its ending codes.
void put_row(dic_rec* rec, const uint8_t* row) {
  rec->lines[NFW_TEMPLATE_HEADER] = row[NFW_HEADER];
  rec->endings[0] = row[NFW_POS];
  rec->endings[4] = row[NFW_BPQ];
  rec->endings[3] = row[NFW_GENDER];
  rec->endings[1] = row[NFW_PERSON];
  rec->endings[2] = row[NFW_FORM];
  rec->endings[5] = 0;
}

// The lengths of the English endings' texts, measured once.
const std::array<size_t, ENGLISH_ENDING_COUNT + 1>& ending_lengths() {
  static const auto lengths = [] {
    std::array<size_t, ENGLISH_ENDING_COUNT + 1> l{};
    for (size_t i = 0; i < l.size() && english_endings[i].text[0]; ++i) l[i] = std::strlen(english_endings[i].text);
    return l;
  }();
  return lengths;
}

// The last English ending in table order that ends the word, or null.
const eng_ending* english_ending(const Word& w) {
  const auto& lengths = ending_lengths();
  const size_t n = w.len();
  const size_t before = w.source == 'R' ? 2 : 0;
  const eng_ending* match = nullptr;
  for (size_t i = 0; english_endings[i].text[0]; ++i) {
    if (i > 0 && lengths[i - 1] >= n) break;
    size_t l = lengths[i];
    if (i == 0 && l >= n) break;
    const char* text = english_endings[i].text;
    // The last letters are compared first: most endings differ there.
    if (l + before <= n && w.text[n - 1] == text[l - 1] && std::memcmp(w.text + n - l, text, l) == 0)
      match = &english_endings[i];
  }
  return match;
}

bool has_latin(const Word& w) {
  for (const char* p = w.text; *p; ++p)
    if (is_latin(*p)) return true;
  return false;
}

}  // namespace

int nfw_class_of(char* word, size_t size, uint8_t case_flags, int* possessive) {
  Word w{word, size, source_language, source_language == 'G' ? ',' : '.', case_flags, possessive};
  return class_tests(w);
}

void nfw_make_record(const char* word, dic_rec** out, const uint8_t* tmpl, int tmpl_len, int line_offset,
                     const uint8_t* row) {
  *out = nullptr;
  void* block = nullptr;
  if (ll_rec_alloc(&block, sizeof(dic_rec), 1) || !block) {
    tmalloc_error("nfw", NFW_ALLOC_ERROR);
    return;
  }
  auto* rec = static_cast<dic_rec*>(block);
  // The 'F' line's length byte (the template's length plus the text's)
  // bounds the printed text; the key field holds at most DREC_KEY_MAX
  // characters of it. Only what no length byte can hold is cut.
  const size_t text_max = std::min<size_t>(255 - tmpl[line_offset], DREC_LINES_SIZE - tmpl_len - 2);
  size_t len = strnlen(word, text_max + 1);
  if (len > text_max) {
    dbg_printf("nfw: a word of more than %d characters is cut: %.40s...\n", static_cast<int>(text_max), word);
    len = text_max;
  }
  const size_t key_len = std::min<size_t>(len, DREC_KEY_MAX);
  rec->next = nullptr;
  rec->line_bytes = static_cast<int16_t>(tmpl_len + 1 + static_cast<int>(len));
  std::memcpy(rec->lines, tmpl, static_cast<size_t>(tmpl_len));
  rec->lines[tmpl_len] = static_cast<uint8_t>(len);
  std::memcpy(rec->lines + tmpl_len + 1, word, len);
  rec->lines[tmpl_len + 1 + len] = 0;
  rec->lines[line_offset] = static_cast<uint8_t>(rec->lines[line_offset] + len);
  put_row(rec, row);
  if (source_language == 'R' && row[NFW_POS] == R_ADJECTIVE) {
    // The 'F' line's data bytes 5, 7 and 8 (the meaning code).
    rec->lines[line_offset + 7] = 128;
    rec->lines[line_offset + 9] = 1;
    rec->lines[line_offset + 10] = 14;
  }
  std::memcpy(rec->stem, word, key_len);
  rec->stem[key_len] = '\0';
  *out = rec;
}

void nfw_classify(char* word, size_t size, dic_rec** out, uint8_t case_flags, int* possessive) {
  *possessive = 0;
  Word w{word, size, source_language, source_language == 'G' ? ',' : '.', case_flags, possessive};
  int c = class_tests(w);
  if (c == NFW_NO_CLASS && w.source == 'R' && !has_latin(w)) c = C_R_OTHER;
  if (c == NFW_NO_CLASS) {
    if (const eng_ending* e = english_ending(w)) {
      const uint8_t row[NFW_ROW_BYTES] = {e->code[0], e->code[1], e->code[2], e->code[3], e->code[4],
                                          NFW_ENDING_HEADER};
      nfw_make_record(word, out, nfw_record_template, NFW_TEMPLATE_SIZE, NFW_TEMPLATE_F_LINE, row);
      return;
    }
    c = w.source == 'R' ? C_R_DEFAULT : C_DEFAULT;
  }
  nfw_make_record(word, out, nfw_record_template, NFW_TEMPLATE_SIZE, NFW_TEMPLATE_F_LINE, nfw_class_rows[c]);
}

void nfw_guess_noun(dic_rec* rec, const char* word, uint8_t case_flags, bool word_follows) {
  if (!rec || !word) return;
  std::string text(word);
  text.resize(text.size() + 2, '\0');  // the class tests may lengthen it by one
  int possessive = 0;
  Word w{text.data(), text.size(), source_language, source_language == 'G' ? ',' : '.', case_flags, &possessive};
  if (class_tests(w) != NFW_NO_CLASS) return;
  const eng_ending* e = english_ending(w);
  if (!e) return;
  // -ED guesses a past participle, which modifies a noun as well.
  bool finite_verb = e->code[NFW_POS] == VERB && std::strcmp(e->text, "ED") != 0;
  bool ing_form = e->code[NFW_POS] == ING_FORM;
  if (!finite_verb && !(ing_form && !word_follows)) return;
  size_t n = w.len();
  bool plural = n > 2 && w.text[n - 1] == 'S' && w.text[n - 2] != 'S';
  const uint8_t row[NFW_ROW_BYTES] = {NOUN, NOUN, plural ? PLURAL_NOUN : SINGULAR_NOUN, 0, 0, NFW_ENDING_HEADER};
  put_row(rec, row);
}

int xx_is_number_or_code(const char* text) {
  return text && (xsup_is_number(text) || std::strncmp(text, "$$", 2) == 0);
}

void put_nfw(FILE* nfw) {
  if (!nfw) return;
  std::string line;
  for (CW = 1; CW <= EOS && CW != 0; ++CW) {
    AA& w = A(CW);
    const char* text = w.B251 ? w.B251 : "";
    // A hyphenated compound was not found as a whole; its record now holds
    // the reading of its known part, whose B101 is that part's glossary.
    bool not_found = w[B101] == B101_NOT_FOUND || w[B91] == B91_HYPHENATED;
    if (!not_found || std::strcmp(text, "$$LN") == 0) continue;
    if (xx_is_number_or_code(text)) continue;
    line.clear();
    rtr_append_cased(text, line, w[B105] & B105_AC);
    if (w[B91] == B91_HYPHENATED) {
      line += " /-/ ";
      line += w.B218 ? w.B218 : "";
      if (w.B194) {
        line += " ";
        line += w.B194->text ? w.B194->text : "";
      }
      line += " ";
      line += w.B222 ? w.B222 : "";
    } else if ((source_language == 'G' || source_language == 'S' || source_language == 'I' ||
                source_language == 'P') && (w[B54] & B54_COMPOUND_READINGS)) {
      line += " /C/";
      WalkLimit limit{"put_nfw readings"};
      for (unsigned r = w[B55]; r && limit.step(); r = A(r)[B55]) {
        if (!A(r).B194) continue;
        line += " ";
        line += A(r).B194->text ? A(r).B194->text : "";
      }
    }
    rtr_word_codes(line);
    xx_passed_text(line);
    std::fprintf(nfw, "%s\n", xx_output_charset_text(line).c_str());
  }
}
