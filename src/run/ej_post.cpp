// Romanised Japanese output into Shift_JIS (the post-processor of a
// Japanese run).
//
// In the romanised text "#" and four digits is a JIS X 0208 row-and-cell
// number; "Q#" starts hiragana and "L#" katakana, in which romaji syllables
// ("ka", "lya" for a small ya; '@' stands for 'l') become kana and '-' the
// long vowel mark; a blank ends the kana and is dropped. The converted
// lines are then refilled into output lines of less than 80 bytes, never
// splitting a double-byte character.
#include <array>
#include <cctype>
#include <cstdio>

#include "messages.h"
#include "run/ej_post.h"
#include "run/textfile.h"

namespace {

// The kana of rows 4 (hiragana) and 5 (katakana) in cell order.
constexpr std::array<std::string_view, 86> romaji = {
    "la", "a",  "li", "i",  "lu", "u",  "le", "e",   "lo", "o",  "ka", "ga", "ki", "gi",  "ku",
    "gu", "ke", "ge", "ko", "go", "sa", "za", "si",  "zi", "su", "zu", "se", "ze", "so",  "zo",
    "ta", "da", "ti", "di", "ltu", "tu", "du", "te", "de", "to", "do", "na", "ni", "nu",  "ne",
    "no", "ha", "ba", "pa", "hi", "bi", "pi", "hu",  "bu", "pu", "he", "be", "pe", "ho",  "bo",
    "po", "ma", "mi", "mu", "me", "mo", "lya", "ya", "lyu", "yu", "lyo", "yo", "ra", "ri", "ru",
    "re", "ro", "lwa", "wa", "xx", "xx", "wo", "n",  "vu", "lka", "lke"};

constexpr int LONG_VOWEL_MARK = 0x815B;
constexpr int UNKNOWN_CODE = 356;
constexpr size_t LINE_BYTES = 80;

// The cells of JIS X 0208 that hold characters, rows 1 to 7 and 16 to 83.
struct CellRange {
  int row, first, last;
};
constexpr CellRange cell_ranges[] = {
    {1, 1, 94},  {2, 1, 14},  {2, 26, 33}, {2, 42, 48}, {2, 60, 74}, {2, 82, 89}, {2, 94, 94},
    {3, 16, 25}, {3, 33, 58}, {3, 65, 90}, {4, 1, 83},  {5, 1, 86},  {6, 1, 24},  {6, 33, 56},
    {7, 1, 33},  {7, 49, 81}, {47, 1, 51}};

bool assigned(int row, int cell) {
  if (cell < 1 || cell > 94) return false;
  if (row >= 16 && row <= 83 && row != 47) return true;
  for (const CellRange& r : cell_ranges)
    if (r.row == row && cell >= r.first && cell <= r.last) return true;
  return false;
}

char folded(char c) {
  return c == '@' ? 'l' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
}

// The romaji entry that begins text (ignoring case, '@' as 'l'), or -1.
int match_romaji(std::string_view text) {
  for (size_t k = 0; k < romaji.size(); ++k) {
    std::string_view r = romaji[k];
    if (text.size() < r.size()) continue;
    size_t i = 0;
    while (i < r.size() && folded(text[i]) == r[i]) ++i;
    if (i == r.size()) return static_cast<int>(k);
  }
  return -1;
}

void put_code(std::string& out, int code) {
  out += static_cast<char>((code >> 8) & 0xFF);
  out += static_cast<char>(code & 0xFF);
}

bool four_digits(std::string_view s) {
  if (s.size() < 4) return false;
  for (size_t i = 0; i < 4; ++i)
    if (!std::isdigit(static_cast<unsigned char>(s[i]))) return false;
  return true;
}

// Collects converted pieces into output lines of less than LINE_BYTES bytes.
struct Refill {
  std::string line;
  std::string out;

  void end_line() {
    if (line.empty()) return;
    out += line;
    out += '\n';
    line.clear();
  }

  void piece(std::string p) {
    if (p.empty()) {
      end_line();
      out += '\n';
      return;
    }
    bool double_end = p.size() >= 2 && static_cast<unsigned char>(p[p.size() - 2]) >= 0x80;
    if (p.size() == 1 || !double_end) p += ' ';
    for (size_t i = 0; i < p.size();) {
      size_t j = i;
      if (static_cast<unsigned char>(p[i]) >= 0x80)
        j = std::min(p.size(), i + 2);
      else
        while (j < p.size() && static_cast<unsigned char>(p[j]) < 0x80) ++j;
      std::string_view chunk(p.data() + i, j - i);
      if (line.size() + chunk.size() >= LINE_BYTES) end_line();
      line += chunk;
      i = j;
    }
  }
};

}  // namespace

int jis_to_sjis(int row_cell) {
  int row = row_cell / 100, cell = row_cell % 100;
  if (row_cell < 0 || !assigned(row, cell)) return UNKNOWN_CODE;
  int s1 = ((row + 0x21) >> 1) + (row <= 62 ? 0x70 : 0xB0);
  int j2 = cell + 0x20;
  int s2 = (row & 1) ? j2 + (j2 <= 0x5F ? 0x1F : 0x20) : j2 + 0x7E;
  return s1 << 8 | s2;
}

std::string ej_convert(std::string_view text) {
  std::string out;
  int kana = 0;  // 0 none, 1 hiragana, 2 katakana
  for (size_t i = 0; i < text.size();) {
    char c = text[i];
    char next = i + 1 < text.size() ? text[i + 1] : '\0';
    if (c == '#' && four_digits(text.substr(i + 1))) {
      int number = 0;
      for (size_t k = 1; k <= 4; ++k) number = number * 10 + (text[i + k] - '0');
      put_code(out, jis_to_sjis(number));
      kana = 1;
      i += 5;
    } else if (next == '#' && (folded(c) == 'l' || folded(c) == 'q')) {
      kana = folded(c) == 'l' ? 2 : 1;
      i += 2;
    } else if (c == '-') {
      if (kana == 2)
        put_code(out, LONG_VOWEL_MARK);
      else
        out += '-';
      ++i;
    } else if (c == ' ') {
      kana = 0;
      ++i;
    } else if (int k = kana ? match_romaji(text.substr(i)) : -1; k >= 0) {
      put_code(out, jis_to_sjis((kana == 1 ? 400 : 500) + k + 1));
      i += romaji[static_cast<size_t>(k)].size();
    } else {
      out += c;
      ++i;
    }
  }
  return out;
}

std::string ej_post_text(std::string_view text) {
  Refill refill;
  while (!text.empty()) {
    size_t end = text.find('\n');
    std::string_view line = text.substr(0, end == std::string_view::npos ? text.size() : end + 1);
    text.remove_prefix(line.size());
    refill.piece(ej_convert(without_line_end(line)));
  }
  refill.end_line();
  return refill.out;
}

int ej_post(const char* in_name, const char* out_name) {
  FILE* in = nullptr;
  FILE* out = nullptr;
  ConversionOpen opened = open_conversion(in_name, "r", out_name, "w", &in, &out);
  if (opened != ConversionOpen::Done) {
    const char* name = opened == ConversionOpen::InputFailed ? in_name : out_name;
    host_error("File <%s> open error\n", name ? name : "");
    return 0;
  }
  Refill refill;
  LineReader lines;
  std::string_view line;
  while (lines.next(in, line)) {
    refill.piece(ej_convert(without_line_end(line)));
    std::fwrite(refill.out.data(), 1, refill.out.size(), out);
    refill.out.clear();
  }
  refill.end_line();
  std::fwrite(refill.out.data(), 1, refill.out.size(), out);
  if (close_conversion(in, out)) return 1;
  host_error("File <%s> write error\n", out_name);
  return 0;
}
