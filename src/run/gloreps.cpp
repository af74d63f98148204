// Text conversions by replacement tables.
//
// Before a run the driver may convert the input file into the engine's
// notation (Latin-1 accented letters into accent codes such as "3A", the
// Spanish and German input tables, the Cyrillic transliteration), and after
// it the output file back (the accent codes, or the Spanish output notation
// "A'", "N~", "U!" into Latin-1). A table is an ordered list of pairs; at
// every position the first pair that matches wins, and replaced text is
// never scanned again. Lines are converted whole, whatever their length.
// The Korean and Japanese conversions are in ks2r and ej_post.
#include <array>
#include <cctype>
#include <cstdint>
#include <cstring>
#include <string>

#include "messages.h"
#include "run/gloreps.h"
#include "run/textfile.h"

namespace {

// clang-format off
constexpr glorep_pair accent_to_latin1[] = {
    {"s$$#", "\xDF $$#"}, {"S$$#", "SS $$#"}, {"2A", "\xC0"}, {"3A", "\xC1"}, {"4A", "\xC2"},
    {"6A", "\xC3"}, {"5A", "\xC4"}, {"8A", "\xC5"}, {"1C", "\xC7"}, {"2E", "\xC8"}, {"3E", "\xC9"},
    {"4E", "\xCA"}, {"5E", "\xCB"}, {"2I", "\xCC"}, {"3I", "\xCD"}, {"4I", "\xCE"}, {"5I", "\xCF"},
    {"6N", "\xD1"}, {"2O", "\xD2"}, {"3O", "\xD3"}, {"4O", "\xD4"}, {"6O", "\xD5"}, {"5O", "\xD6"},
    {"2U", "\xD9"}, {"3U", "\xDA"}, {"4U", "\xDB"}, {"5U", "\xDC"}, {"3Y", "\xDD"}, {"S$", "SS"},
    {"s$", "\xDF"}, {"2a", "\xE0"}, {"3a", "\xE1"}, {"4a", "\xE2"}, {"6a", "\xE3"}, {"5a", "\xE4"},
    {"8a", "\xE5"}, {"1c", "\xE7"}, {"2e", "\xE8"}, {"3e", "\xE9"}, {"4e", "\xEA"}, {"5e", "\xEB"},
    {"2i", "\xEC"}, {"3i", "\xED"}, {"4i", "\xEE"}, {"5i", "\xEF"}, {"6n", "\xF1"}, {"2o", "\xF2"},
    {"3o", "\xF3"}, {"4o", "\xF4"}, {"6o", "\xF5"}, {"5o", "\xF6"}, {"2u", "\xF9"}, {"3u", "\xFA"},
    {"4u", "\xFB"}, {"5u", "\xFC"}, {"3y", "\xFD"}, {"5y", "\xFF"},
};
constexpr glorep_pair latin1_to_accent[] = {
    {"\xB4", "'"}, {"\xC0", "2A"}, {"\xC1", "3A"}, {"\xC2", "4A"}, {"\xC3", "6A"}, {"\xC4", "5A"},
    {"\xC5", "8A"}, {"\xC7", "1C"}, {"\xC8", "2E"}, {"\xC9", "3E"}, {"\xCA", "4E"}, {"\xCB", "5E"},
    {"\xCC", "2I"}, {"\xCD", "3I"}, {"\xCE", "4I"}, {"\xCF", "5I"}, {"\xD1", "6N"}, {"\xD2", "2O"},
    {"\xD3", "3O"}, {"\xD4", "4O"}, {"\xD5", "6O"}, {"\xD6", "5O"}, {"\xD9", "2U"}, {"\xDA", "3U"},
    {"\xDB", "4U"}, {"\xDC", "5U"}, {"\xDD", "3Y"}, {"\xDF", "ss"}, {"\xE0", "2a"}, {"\xE1", "3a"},
    {"\xE2", "4a"}, {"\xE3", "6a"}, {"\xE4", "5a"}, {"\xE5", "8a"}, {"\xE7", "1c"}, {"\xE8", "2e"},
    {"\xE9", "3e"}, {"\xEA", "4e"}, {"\xEB", "5e"}, {"\xEC", "2i"}, {"\xED", "3i"}, {"\xEE", "4i"},
    {"\xEF", "5i"}, {"\xF1", "6n"}, {"\xF2", "2o"}, {"\xF3", "3o"}, {"\xF4", "4o"}, {"\xF5", "6o"},
    {"\xF6", "5o"}, {"\xF9", "2u"}, {"\xFA", "3u"}, {"\xFB", "4u"}, {"\xFC", "5u"}, {"\xFD", "3y"},
    {"\xFF", "5y"},
};
constexpr glorep_pair spanish_to_latin1[] = {
    {"A'", "\xC1"}, {"E'", "\xC9"}, {"I'", "\xCD"}, {ENYE_UPPER, "\xD1"}, {"O'", "\xD3"}, {"U'", "\xDA"},
    {"U!", "\xDC"}, {"a'", "\xE1"}, {"e'", "\xE9"}, {"i'", "\xED"}, {ENYE_LOWER, "\xF1"}, {"o'", "\xF3"},
    {"u'", "\xFA"}, {"u!", "\xFC"},
};
constexpr glorep_pair latin1_to_spanish[] = {
    {"\xC1", "A'"}, {"\xC9", "E'"}, {"\xCD", "I'"}, {"\xD1", ENYE_UPPER}, {"\xD3", "O'"}, {"\xDA", "U'"},
    {"\xDC", "U!"}, {"\xE1", "a'"}, {"\xE9", "e'"}, {"\xED", "i'"}, {"\xF1", ENYE_LOWER}, {"\xF3", "o'"},
    {"\xFA", "u'"}, {"\xFC", "u!"},
};
constexpr glorep_pair spanish_input[] = {
    {"\xC1", "A'"}, {"\xC9", "E'"}, {"\xCD", "I'"}, {"\xD1", "6N"}, {"\xD3", "O'"}, {"\xDA", "U'"},
    {"\xDC", "5U"}, {"\xE1", "a'"}, {"\xE9", "e'"}, {"\xED", "i'"}, {"\xF1", "6n"}, {"\xF3", "o'"},
    {"\xFA", "u'"}, {"\xFC", "5u"}, {"\xBF", " "}, {"\xA1", " "},
};
constexpr glorep_pair german_input[] = {
    {"\xB4", "'"}, {"\xC4", "Ae"}, {"\xCB", "Ee"}, {"\xCF", "Ie"}, {"\xD6", "Oe"}, {"\xDC", "Ue"},
    {"\xDF", "ss"}, {"\xE4", "ae"}, {"\xEB", "ee"}, {"\xEF", "ie"}, {"\xF6", "oe"}, {"\xFC", "ue"},
};
constexpr glorep_pair cyrillic[] = {
    {"\xA3", "e"}, {"\xB3", "E"}, {"\xC0", "h"}, {"\xC1", "a"}, {"\xC2", "b"}, {"\xC3", "q"},
    {"\xC4", "d"}, {"\xC5", "e"}, {"\xC6", "f"}, {"\xC7", "g"}, {"\xC8", "x"}, {"\xC9", "i"},
    {"\xCA", "1"}, {"\xCB", "k"}, {"\xCC", "l"}, {"\xCD", "m"}, {"\xCE", "n"}, {"\xCF", "o"},
    {"\xD0", "p"}, {"\xD1", "4"}, {"\xD2", "r"}, {"\xD3", "s"}, {"\xD4", "t"}, {"\xD5", "u"},
    {"\xD6", "j"}, {"\xD7", "v"}, {"\xD8", "6"}, {"\xD9", "y"}, {"\xDA", "z"}, {"\xDB", "w"},
    {"\xDC", "3"}, {"\xDD", "5"}, {"\xDE", "c"}, {"\xDF", "7"}, {"\xE0", "H"}, {"\xE1", "A"},
    {"\xE2", "B"}, {"\xE3", "Q"}, {"\xE4", "D"}, {"\xE5", "E"}, {"\xE6", "F"}, {"\xE7", "G"},
    {"\xE8", "X"}, {"\xE9", "I"}, {"\xEA", "1"}, {"\xEB", "K"}, {"\xEC", "L"}, {"\xED", "M"},
    {"\xEE", "N"}, {"\xEF", "O"}, {"\xF0", "P"}, {"\xF1", "4"}, {"\xF2", "R"}, {"\xF3", "S"},
    {"\xF4", "T"}, {"\xF5", "U"}, {"\xF6", "J"}, {"\xF7", "V"}, {"\xF8", "6"}, {"\xF9", "Y"},
    {"\xFA", "Z"}, {"\xFB", "W"}, {"\xFC", "3"}, {"\xFD", "5"}, {"\xFE", "C"}, {"\xFF", "7"},
};
// clang-format on

// The pairs of a table by their first character, so that a position is
// tried only against the pairs that can begin there, in table order. A
// table of more pairs than an index byte can number is tried whole.
class PairIndex {
 public:
  explicit PairIndex(glorep_table table) : table_(table), whole_(table.size() >= NONE) {
    first_.fill(NONE);
    if (whole_) return;
    for (size_t i = table.size(); i-- > 0;) {
      if (table[i].from.empty()) continue;
      auto c = static_cast<unsigned char>(table[i].from[0]);
      next_[i] = first_[c];
      first_[c] = static_cast<uint8_t>(i);
    }
  }
  bool may_begin(char c) const { return whole_ || first_[static_cast<unsigned char>(c)] != NONE; }
  // The first pair whose from begins rest (not empty), or null.
  const glorep_pair* match(std::string_view rest) const {
    if (whole_) {
      for (const glorep_pair& p : table_)
        if (!p.from.empty() && rest.starts_with(p.from)) return &p;
      return nullptr;
    }
    for (uint8_t i = first_[static_cast<unsigned char>(rest[0])]; i != NONE; i = next_[i])
      if (rest.starts_with(table_[i].from)) return &table_[i];
    return nullptr;
  }

 private:
  static constexpr uint8_t NONE = 0xFF;
  glorep_table table_;
  bool whole_;
  std::array<uint8_t, 256> first_;  // the first pair that begins with the character
  std::array<uint8_t, NONE> next_;  // the next pair that begins with the same one
};

// Replaces along line into out; false when the result would reach limit
// bytes, out then holding the line with the replacements made so far.
bool replace_pairs(std::string_view line, glorep_table table, size_t limit, std::string& out) {
  out.clear();
  out.reserve(line.size());
  const PairIndex index(table);
  // Characters where no pair matches are copied a run at a time.
  size_t run = 0;
  size_t pos = 0;
  while (pos < line.size()) {
    const glorep_pair* hit = index.may_begin(line[pos]) ? index.match(line.substr(pos)) : nullptr;
    if (!hit) {
      ++pos;
      continue;
    }
    out.append(line, run, pos - run);
    size_t rest = line.size() - pos - hit->from.size();
    if (out.size() + hit->to.size() + rest >= limit) {
      out.append(line.substr(pos));
      return false;
    }
    out += hit->to;
    pos += hit->from.size();
    run = pos;
  }
  out.append(line, run, pos - run);
  return true;
}

// "Ae", "Oe", "Ue" before a capital letter take a capital E ("AERGER").
void capital_fix(std::string& s) {
  for (size_t i = 0; i + 2 < s.size(); ++i)
    if ((s[i] == 'A' || s[i] == 'O' || s[i] == 'U') && s[i + 1] == 'e' &&
        std::isupper(static_cast<unsigned char>(s[i + 2])))
      s[i + 1] = 'E';
}

void trim_line_end(std::string& s) {
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.pop_back();
  s += '\n';
}

}  // namespace

glorep_table glorep_accent_to_latin1() { return accent_to_latin1; }
glorep_table glorep_latin1_to_accent() { return latin1_to_accent; }
glorep_table glorep_spanish_to_latin1() { return spanish_to_latin1; }
glorep_table glorep_latin1_to_spanish() { return latin1_to_spanish; }
glorep_table glorep_spanish_input() { return spanish_input; }
glorep_table glorep_german_input() { return german_input; }
glorep_table glorep_cyrillic() { return cyrillic; }

std::string glorep_apply(std::string_view line, glorep_table table) {
  std::string out;
  replace_pairs(line, table, std::string::npos, out);
  return out;
}

char* GlorepString(char* line, size_t size, glorep_table table) {
  if (!line || size == 0) return nullptr;
  size_t length = strnlen(line, size);
  if (length == 0) return line;
  std::string out;
  bool fits = length < size && replace_pairs(std::string_view(line, length), table, size, out);
  if (length < size) {
    std::memcpy(line, out.data(), out.size());
    line[out.size()] = '\0';
  }
  if (fits) return line;
  std::fprintf(stderr, "%s\n", "GlorepString: Internal Error: Line exceeded maximum length");
  return nullptr;
}

int glorep_accent_string(char* text, size_t size) {
  return GlorepString(text, size, accent_to_latin1) ? 1 : 0;
}

int glorep_file(const char* in_name, const char* out_name, glorep_table table, int, int fix) {
  FILE* in = nullptr;
  FILE* out = nullptr;
  switch (open_conversion(in_name, "r", out_name, "w", &in, &out)) {
    case ConversionOpen::InputFailed:
      host_message("Unable to open %s for input\n", in_name ? in_name : "");
      return 0;
    case ConversionOpen::OutputFailed:
      host_message("Unable to open %s for output\n", out_name ? out_name : "");
      return 0;
    case ConversionOpen::Done:
      break;
  }
  LineReader lines;
  std::string_view line;
  std::string converted;
  while (lines.next(in, line)) {
    replace_pairs(line, table, std::string::npos, converted);
    if (fix) capital_fix(converted);
    trim_line_end(converted);
    std::fwrite(converted.data(), 1, converted.size(), out);
  }
  if (close_conversion(in, out)) return 1;
  host_message("Unable to write %s\n", out_name);
  return 0;
}

int glorep_output_file(const char* in_name, const char* out_name, char target) {
  bool spanish = target == 'S' || target == 's';
  return glorep_file(in_name, out_name, spanish ? glorep_table(spanish_to_latin1) : accent_to_latin1, 0, 0);
}

int glorep_input_file(const char* in_name, const char* out_name, char source) {
  if (source == 'S') return glorep_file(in_name, out_name, spanish_input, 0, 0);
  if (source == 'G') return glorep_file(in_name, out_name, german_input, 0, 1);
  return glorep_file(in_name, out_name, latin1_to_accent, 0, 0);
}

int glorep_cyrillic_file(const char* in_name, const char* out_name) {
  return glorep_file(in_name, out_name, cyrillic, 0, 0);
}
