// Korean text in KS C 5601 to romanised Hangul, and back.
//
// Each Hangul syllable of the KS C 5601 block (lead bytes 0xB0 to 0xC8,
// 2350 syllables) is written as its initial, medial and final in a Yale-like
// romanisation; two syllables in a row, or a digit and a syllable, are
// joined by '_'. The output switches between three modes, each switch
// marked in the text: '{' Korean (the start), '}' Latin letters, '|' codes
// ("#b0a1", for Hanja and other double-byte characters). The way back reads
// the longest initial, medial and final at each place and looks the
// syllable up by bisection.
//
// The syllable table is built once from the standard's Hangul block: each
// code is decoded through the C library's EUC-KR converter and its Unicode
// syllable split into its three parts.
#include <algorithm>
#include <array>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <iconv.h>

#include "run/ks2r.h"
#include "run/textfile.h"

namespace {

constexpr int SYLLABLES = 2350;
constexpr int ROW_CELLS = 94;

constexpr std::array<std::string_view, 19> initials = {
    "k", "kk", "n", "t", "tt", "l", "m", "p", "pp", "s", "ss", "", "c", "cc", "ch", "kh", "th", "ph", "h"};
constexpr std::array<std::string_view, 21> medials = {
    "a", "ay", "ya", "yay", "e", "ey", "ye", "yey", "o", "wa", "way",
    "oy", "yo", "wu", "we", "wey", "wi", "yu", "u", "uy", "i"};
constexpr std::array<std::string_view, 28> finals = {
    "",  "k", "kk", "ks", "n", "nc", "nh", "t",  "l",  "lk", "lm", "lp", "lth", "lph",
    "lh", "m", "p",  "ps", "s", "ss", "ng", "c", "ch", "kh", "th", "ph", "h",  "ls"};

// Symbols of rows 0xA1 to 0xAF written as codes between '|' and '{'.
constexpr std::array<uint16_t, 25> symbols = {
    0xa1a4, 0xa1a5, 0xa1a6, 0xa1a8, 0xa1a9, 0xa1aa, 0xa1ad, 0xa1ae, 0xa1af,
    0xa1b0, 0xa1b1, 0xa1b2, 0xa1b3, 0xa1b4, 0xa1b5, 0xa1b6, 0xa1b7, 0xa1b8,
    0xa1b9, 0xa1ba, 0xa1bb, 0xa1bc, 0xa1bd, 0xa1c8, 0xa8cf};

struct Syllable {
  uint8_t initial, medial, final_;
};

struct SyllableTable {
  bool tried = false;
  bool ready = false;
  std::array<Syllable, SYLLABLES> entries{};
};

SyllableTable syllable_table;

// The order of a final in the standard's block ("ls" stands after "lp").
int final_rank(int f) { return f == 27 ? 12 : (f >= 12 ? f + 1 : f); }
int engine_final(int unicode_final) {
  return unicode_final == 12 ? 27 : (unicode_final > 12 ? unicode_final - 1 : unicode_final);
}

bool build_table() {
  SyllableTable& t = syllable_table;
  if (t.tried) return t.ready;
  t.tried = true;
  iconv_t cd = iconv_open("UTF-32BE", "EUC-KR");
  if (cd == reinterpret_cast<iconv_t>(-1)) return false;
  bool ok = true;
  for (int i = 0; i < SYLLABLES && ok; ++i) {
    char in[2] = {static_cast<char>(0xB0 + i / ROW_CELLS), static_cast<char>(0xA1 + i % ROW_CELLS)};
    unsigned char out[4] = {};
    char* ip = in;
    char* op = reinterpret_cast<char*>(out);
    size_t il = 2, ol = 4;
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    if (iconv(cd, &ip, &il, &op, &ol) == static_cast<size_t>(-1) || ol != 0) {
      ok = false;
      break;
    }
    uint32_t cp = (uint32_t{out[0]} << 24) | (uint32_t{out[1]} << 16) | (uint32_t{out[2]} << 8) | out[3];
    if (cp < 0xAC00 || cp > 0xD7A3) {
      ok = false;
      break;
    }
    uint32_t s = cp - 0xAC00;
    t.entries[i] = Syllable{static_cast<uint8_t>(s / 588), static_cast<uint8_t>(s % 588 / 28),
                            static_cast<uint8_t>(engine_final(static_cast<int>(s % 28)))};
  }
  iconv_close(cd);
  t.ready = ok;
  return ok;
}

int compare(const Syllable& a, const Syllable& b) {
  if (a.initial != b.initial) return a.initial < b.initial ? -1 : 1;
  if (a.medial != b.medial) return a.medial < b.medial ? -1 : 1;
  int fa = final_rank(a.final_), fb = final_rank(b.final_);
  return fa == fb ? 0 : (fa < fb ? -1 : 1);
}

// The index of a syllable by bisection, or -1.
int find_syllable(const Syllable& s) {
  int lo = 0, hi = SYLLABLES - 1;
  while (lo <= hi) {
    int mid = (lo + hi) / 2;
    int c = compare(syllable_table.entries[mid], s);
    if (c == 0) return mid;
    if (c < 0)
      lo = mid + 1;
    else
      hi = mid - 1;
  }
  return -1;
}

// The longest entry of list that begins text (the empty one when list has
// it and nothing longer matches); -1 when none.
template <size_t N>
int longest(const std::array<std::string_view, N>& list, std::string_view text) {
  int best = -1;
  for (size_t i = 0; i < N; ++i)
    if (text.starts_with(list[i]) && (best < 0 || list[i].size() > list[best].size()))
      best = static_cast<int>(i);
  return best;
}

void switch_mode(std::string& out, Ks2rState& st, char mode) {
  if (st.mode == mode) return;
  out += mode;
  st.mode = mode;
}

void append_code(std::string& out, unsigned c, unsigned c2) {
  char code[8];
  std::snprintf(code, sizeof code, "#%02x%02x", c & 0xFF, c2 & 0xFF);
  out += code;
}

// An ASCII character (also one made from a full-width character).
void put_ascii(std::string& out, Ks2rState& st, unsigned char c) {
  if (std::isalpha(c)) {
    switch_mode(out, st, '}');
    st.last = 0;
  } else if (std::isdigit(c)) {
    switch_mode(out, st, '{');
    if (st.last == 'S') out += '_';
    st.last = 'D';
  } else {
    switch_mode(out, st, '{');
    st.last = 0;
  }
  out += static_cast<char>(c);
}

bool is_line_end(unsigned c) { return c == '\n' || c == '\r'; }

}  // namespace

std::string ks2r_syllable(int index) {
  if (index < 0 || index >= SYLLABLES || !build_table()) return {};
  const Syllable& s = syllable_table.entries[index];
  std::string text(initials[s.initial]);
  text += medials[s.medial];
  text += finals[s.final_];
  return text;
}

std::string ks2r_to_roman(std::string_view text, Ks2rState& st) {
  std::string out;
  size_t n = text.size();
  for (size_t i = 0; i < n;) {
    auto c = static_cast<unsigned char>(text[i]);
    bool has_second = i + 1 < n && !is_line_end(static_cast<unsigned char>(text[i + 1]));
    unsigned c2 = has_second ? static_cast<unsigned char>(text[i + 1]) : 0;
    if (c >= 0xB0 && c <= 0xC8) {
      // 1: a Hangul syllable.
      switch_mode(out, st, '{');
      if (st.last == 'S' || st.last == 'D') out += '_';
      unsigned cell = c2;
      if (cell < 0xA1 || cell > 0xFE) {
        std::printf("Warning: malformed KSC character %02x%02x\n", c, c2);
        cell = cell < 0xA1 ? 0xA1 : 0xFE;
      }
      out += ks2r_syllable(static_cast<int>((c - 0xB0) * ROW_CELLS + (cell - 0xA1)));
      st.last = 'S';
      i += c2 >= 0x80 ? 2 : 1;
      continue;
    }
    if (c == 0xA3) {
      // 3: full-width ASCII.
      if (c2 == 0xFB || c2 == 0xFC || c2 == 0xFD) {
        out += c2 == 0xFB ? "!(" : (c2 == 0xFC ? "!!" : ")!");
        st.last = 0;
        i += 2;
      } else if (c2 > 0x80) {
        put_ascii(out, st, static_cast<unsigned char>(c2 - 0x80));
        i += 2;
      } else {
        i += 1;
      }
      continue;
    }
    if (c >= 0xA0 && c <= 0xAF &&
        std::find(symbols.begin(), symbols.end(), static_cast<uint16_t>(c << 8 | c2)) != symbols.end()) {
      // 4: a symbol in the symbol table.
      out += '|';
      append_code(out, c, c2);
      out += "{ ";
      st.mode = '{';
      st.last = 0;
      i += 2;
      continue;
    }
    if (c >= 0x80) {
      // 2: Hanja and every other double-byte character as a code.
      if (!has_second) {
        std::printf("Warning: Bad char code %02x%02x\n", c, c2);
        i += 1;
        continue;
      }
      switch_mode(out, st, '|');
      if (c2 == ' ') std::printf("Warning: Bad char code %02x%02x\n", c, c2);
      append_code(out, c, c2);
      st.last = 0;
      i += 2;
      continue;
    }
    if (c == '$' && i + 1 < n && (text[i + 1] == 'L' || text[i + 1] == '$')) {
      // 6: an in-text code, copied up to the next white space.
      switch_mode(out, st, '{');
      while (i < n && !std::isspace(static_cast<unsigned char>(text[i]))) out += text[i++];
      st.last = 0;
      continue;
    }
    put_ascii(out, st, c);  // 5, 6
    ++i;
  }
  return out;
}

std::string ks2r_from_roman(std::string_view text, Ks2rState& st) {
  std::string out;
  bool table = build_table();
  size_t n = text.size();
  for (size_t i = 0; i < n;) {
    char c = text[i];
    if (c == '{' || c == '}' || c == '|') {
      st.mode = c;
      ++i;
      continue;
    }
    if (st.mode == '{') {
      std::string_view rest = text.substr(i);
      int ini = longest(initials, rest);  // the empty initial always fits
      size_t used = initials[ini].size();
      int med = longest(medials, rest.substr(used));
      if (med >= 0) {
        used += medials[med].size();
        int fin = longest(finals, rest.substr(used));
        used += finals[fin].size();
        int index = table ? find_syllable(Syllable{static_cast<uint8_t>(ini), static_cast<uint8_t>(med),
                                                   static_cast<uint8_t>(fin)})
                          : -1;
        if (index < 0) {
          std::printf("Romanized Hangul glyph %.*s was not found in KS Code\n", static_cast<int>(used),
                      rest.data());
          out += "XX";
        } else {
          out += static_cast<char>(0xB0 + index / ROW_CELLS);
          out += static_cast<char>(0xA1 + index % ROW_CELLS);
        }
        i += used;
        continue;
      }
      if (c != '_') out += c;
      ++i;
      continue;
    }
    if (st.mode == '|' && c == '#') {
      unsigned value = 0;
      size_t j = i + 1;
      while (j < n && j < i + 5 && std::isxdigit(static_cast<unsigned char>(text[j]))) {
        char d = static_cast<char>(std::tolower(static_cast<unsigned char>(text[j])));
        value = value * 16 + static_cast<unsigned>(d <= '9' ? d - '0' : d - 'a' + 10);
        ++j;
      }
      out += static_cast<char>(value >> 8);
      out += static_cast<char>(value & 0xFF);
      i = j;
      continue;
    }
    out += c;
    ++i;
  }
  return out;
}

int ks2r_process(const char* in_name, const char* out_name, int direction) {
  if (!build_table()) {
    std::printf("ks2r_process: the KS C 5601 syllable table cannot be built\n");
    return 0;
  }
  FILE* in = nullptr;
  FILE* out = nullptr;
  ConversionOpen opened = open_conversion(in_name, "rb", out_name, "wb", &in, &out);
  if (opened != ConversionOpen::Done) {
    const char* name = opened == ConversionOpen::InputFailed ? in_name : out_name;
    std::printf("ks2r_process: File %s open error\n", name ? name : "");
    return 0;
  }
  Ks2rState state;
  LineReader lines;
  std::string_view line;
  while (lines.next(in, line)) {
    std::string converted = direction ? ks2r_to_roman(line, state) : ks2r_from_roman(line, state);
    std::fwrite(converted.data(), 1, converted.size(), out);
  }
  if (close_conversion(in, out)) return 1;
  std::printf("ks2r_process: File %s write error\n", out_name);
  return 0;
}
