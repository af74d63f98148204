// Parsing and writing the dictionary source text. Each record line has a
// form with named fields; a line that does not fit its form is written as
// `line hex=...`. Writing gives the canonical text: entries in key order,
// fields in a fixed order, fields that are 0 left out. The codes of a 'D'
// line may be given by the names of their semantic categories; they are
// written back as index:mask pairs.
#include "dict_source.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <map>
#include <set>

#include "dictionary/sem_name.h"
#include "rules/lsmacro.h"

namespace kd {
namespace {

// A source line goes from text to tokens, from tokens to named fields, and from fields to the
// bytes of one stored line, whose first byte is its letter. A parse function that meets bad input
// throws Bad, which parse_source catches and reports with the line number. The write functions go
// the other way and return an empty string when the bytes do not fit their form, upon which
// write_line falls back to hex. A key named in an X line stays as three zero bytes with a KeyRef
// until resolve_keys fills in its number; no_keys reports such keys as errors instead. validate
// also sorts the entries, while write_source keeps the order it finds.
struct Bad {
  std::string what;
};

// ---- text of values --------------------------------------------------------

int hex_digit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

unsigned long number(const std::string& v, unsigned long max, const std::string& name) {
  unsigned long n = 0;
  // A bare "0x" is not taken as hex and then fails on its 'x'. A leading 0 does not mean octal:
  // "010" is ten.
  bool is_hex = v.size() > 2 && v[0] == '0' && (v[1] == 'x' || v[1] == 'X');
  size_t i = is_hex ? 2 : 0;
  // Reached only by an empty value, as in `c4=`; a field that is left out altogether never gets
  // here and reads as 0.
  if (i >= v.size()) throw Bad{"field " + name + " needs a number"};
  for (; i < v.size(); ++i) {
    int d = is_hex ? hex_digit(v[i]) : (std::isdigit(static_cast<unsigned char>(v[i])) ? v[i] - '0' : -1);
    if (d < 0) throw Bad{"field " + name + ": '" + v + "' is not a number"};
    n = n * (is_hex ? 16 : 10) + static_cast<unsigned long>(d);
    // Testing after each digit stops a long number at the first digit that takes it past max: with
    // max 255, "0x1FF" goes 1, 31, 511 and is refused there.
    if (n > max) throw Bad{"field " + name + ": " + v + " is larger than " + std::to_string(max)};
  }
  return n;
}

// The characters that may stand bare as a field value; the ones left out have a meaning in the
// source syntax. isgraph comes first, which also keeps a zero byte away from strchr, where it
// would match the end of the list.
bool plain_char(uint8_t c) { return std::isgraph(c) && !std::strchr("\"#=\\", c); }

uint8_t char_value(const std::string& v, const std::string& name) {
  // One character stands for itself, even a digit: "5" is the byte 0x35, and the byte 5 must be
  // written 0x05.
  if (v.size() == 1 && plain_char(static_cast<uint8_t>(v[0]))) return static_cast<uint8_t>(v[0]);
  if (v.size() > 2 && v[0] == '0' && (v[1] == 'x' || v[1] == 'X')) return static_cast<uint8_t>(number(v, 255, name));
  throw Bad{"field " + name + " needs one character or a byte written 0xHH"};
}

// A quoted text starting at v[pos]; pos ends after the closing quote.
Bytes quoted_at(const std::string& v, size_t& pos, const std::string& name) {
  // The quotes and escapes are still in the value here, because tokenize only finds where a token
  // ends and leaves the decoding to this function.
  if (pos >= v.size() || v[pos] != '"') throw Bad{"field " + name + " needs a quoted text"};
  Bytes out;
  for (++pos; pos < v.size(); ++pos) {
    char c = v[pos];
    if (c == '"') {
      ++pos;
      return out;
    }
    if (c != '\\') {
      out.push_back(static_cast<uint8_t>(c));
      continue;
    }
    // A backslash as the last character leaves the loop and is reported as a missing closing
    // quote.
    if (++pos >= v.size()) break;
    c = v[pos];
    if (c == '"' || c == '\\') {
      out.push_back(static_cast<uint8_t>(c));
    } else if (c == 'x' && pos + 2 < v.size() && hex_digit(v[pos + 1]) >= 0 && hex_digit(v[pos + 2]) >= 0) {
      // Exactly two digits belong to the escape, so "\x412" is the byte 0x41 followed by the
      // character 2.
      out.push_back(static_cast<uint8_t>(hex_digit(v[pos + 1]) * 16 + hex_digit(v[pos + 2])));
      // pos stands on the 'x'; two steps bring it to the second digit, and the loop's own step
      // goes past that.
      pos += 2;
    } else {
      throw Bad{"field " + name + ": unknown escape \\" + std::string(1, c)};
    }
  }
  throw Bad{"field " + name + ": the text has no closing quote"};
}

Bytes quoted(const std::string& v, const std::string& name) {
  size_t pos = 0;
  Bytes b = quoted_at(v, pos, name);
  // quoted_at stops after the closing quote, so a value such as "AB"C would otherwise lose its C
  // without a message.
  if (pos != v.size()) throw Bad{"field " + name + ": something follows the closing quote"};
  return b;
}

// Two digits make one byte, in either case of letter; an empty value gives no bytes and is no
// error.
Bytes hex_bytes(const std::string& v, const std::string& name) {
  if (v.size() % 2) throw Bad{"field " + name + " needs an even number of hex digits"};
  Bytes out;
  for (size_t i = 0; i < v.size(); i += 2) {
    int hi = hex_digit(v[i]), lo = hex_digit(v[i + 1]);
    if (hi < 0 || lo < 0) throw Bad{"field " + name + ": '" + v + "' is not hex"};
    out.push_back(static_cast<uint8_t>(hi * 16 + lo));
  }
  return out;
}

// The two bytes (index, mask) of a semantic category name, or nothing.
Bytes category_bytes(const std::string& g) {
  // A group with a ':' is never looked up as a name. A code of 0 counts as no name; otherwise the
  // high byte is the index and the low byte the mask, so 0x1234 gives 12 34.
  uint16_t code = g.find(':') == std::string::npos ? sem_code_of(g.c_str()) : 0;
  if (!code) return {};
  return {static_cast<uint8_t>(code >> 8), static_cast<uint8_t>(code & 0xFF)};
}

// Comma-separated groups of hex bytes, each group of the given size, split by
// ':' inside. With category_names a group may instead be the name of a
// semantic category, which stands for its two bytes.
std::vector<Bytes> hex_groups(const std::string& v, size_t size, const std::string& name,
                              bool category_names = false) {
  std::vector<Bytes> out;
  // Without this test an empty value would count as one empty group and fail the size check; this
  // way a missing `codes` field means an empty list.
  if (v.empty()) return out;
  size_t start = 0;
  for (;;) {
    size_t comma = v.find(',', start);
    std::string g = v.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
    // The name is tried first, so a category whose name consists of hex digits only is taken as
    // the category and not as bytes.
    Bytes b = category_names ? category_bytes(g) : Bytes{};
    if (b.empty()) {
      // A group of hex digits without a ':' may still be a pair ("0A1F"), so only one with some
      // other character gets the message about names.
      if (category_names && g.find(':') == std::string::npos && std::any_of(g.begin(), g.end(), [](char c) {
            return hex_digit(c) < 0;
          }))
        throw Bad{"field " + name + ": '" + g + "' is neither an index:mask pair nor a category name"};
      // The ':' is only for the reader: "0A:1F" and "0A1F" give the same bytes, and the size check
      // below decides whether the group is whole.
      g.erase(std::remove(g.begin(), g.end(), ':'), g.end());
      b = hex_bytes(g, name);
    }
    if (b.size() != size) throw Bad{"field " + name + ": each group needs " + std::to_string(size) + " bytes"};
    out.push_back(b);
    // A comma at the very end leaves one more empty group, which the size check refuses.
    if (comma == std::string::npos) break;
    start = comma + 1;
  }
  return out;
}

std::string hex2(unsigned v) {
  char b[8];
  std::snprintf(b, sizeof b, "0x%02X", v & 0xFF);
  return b;
}

std::string hex_text(const uint8_t* p, size_t n) {
  std::string s;
  char b[4];
  for (size_t i = 0; i < n; ++i) {
    std::snprintf(b, sizeof b, "%02X", p[i]);
    s += b;
  }
  return s;
}

std::string quote(const uint8_t* p, size_t n) {
  std::string s = "\"";
  char b[8];
  for (size_t i = 0; i < n; ++i) {
    uint8_t c = p[i];
    if (c == '"' || c == '\\') {
      s += '\\';
      s += static_cast<char>(c);
    } else if (c >= 0x20 && c < 0x7F) {
      s += static_cast<char>(c);
    } else {
      // Always two digits, as quoted_at expects; a hex digit that follows as plain text is then
      // not drawn into the escape.
      std::snprintf(b, sizeof b, "\\x%02X", c);
      s += b;
    }
  }
  return s + "\"";
}

std::string char_text(uint8_t c) { return plain_char(c) ? std::string(1, static_cast<char>(c)) : hex2(c); }

// ---- tokens and fields -----------------------------------------------------

std::vector<std::string> tokenize(const std::string& s) {
  std::vector<std::string> toks;
  std::string cur;
  bool in_quote = false, have = false;
  for (size_t i = 0; i < s.size(); ++i) {
    char c = s[i];
    if (in_quote) {
      // The token keeps its quotes and backslashes as written, so that quoted_at can decode them
      // later.
      cur += c;
      // The character after a backslash is taken along with it; otherwise \" would end the quoted
      // text.
      if (c == '\\' && i + 1 < s.size()) {
        cur += s[++i];
      } else if (c == '"') {
        in_quote = false;
      }
      continue;
    }
    // Reached only outside quotes, so a '#' inside a quoted text is kept. It needs no blank before
    // it: `c4=1#x` gives the token `c4=1`.
    if (c == '#') break;
    // Counting '\r' as a blank lets sources with CRLF line ends parse like the others.
    if (c == ' ' || c == '\t' || c == '\r') {
      if (have) toks.push_back(cur);
      cur.clear();
      have = false;
      continue;
    }
    if (c == '"') in_quote = true;
    cur += c;
    have = true;
  }
  if (in_quote) throw Bad{"a quoted text has no closing quote"};
  if (have) toks.push_back(cur);
  return toks;
}

struct Fields {
  // The fields stay in the order given, and a repeatable name may occur more than once;
  // parse_expression depends on both.
  std::vector<std::pair<std::string, std::string>> list;
  bool has(const std::string& n) const {
    return std::any_of(list.begin(), list.end(), [&](const auto& f) { return f.first == n; });
  }
  std::string get(const std::string& n) const {
    for (const auto& f : list)
      if (f.first == n) return f.second;
    return {};
  }
  // A field that is left out reads as 0. This is the counterpart of the writers, which leave out
  // fields that are 0.
  unsigned long num(const std::string& n, unsigned long max) const { return has(n) ? number(get(n), max, n) : 0; }
  uint8_t byte(const std::string& n) const { return static_cast<uint8_t>(num(n, 255)); }
  uint8_t chr(const std::string& n) const { return has(n) ? char_value(get(n), n) : 0; }
};

Fields fields_of(const std::vector<std::string>& toks, size_t from, const std::set<std::string>& allowed,
                 const std::string& what, const std::string& repeatable = "") {
  Fields f;
  for (size_t i = from; i < toks.size(); ++i) {
    // The split is at the first '=', so the value may hold others, as in text="a=b".
    size_t eq = toks[i].find('=');
    if (eq == std::string::npos || eq == 0) throw Bad{"'" + toks[i] + "' is not a field (name=value)"};
    std::string name = toks[i].substr(0, eq);
    if (!allowed.count(name)) throw Bad{what + " has no field " + name};
    // get returns only the first field of a name, so a second one would be lost without notice;
    // the repeatable name is read by walking the list.
    if (name != repeatable && f.has(name)) throw Bad{"field " + name + " is given twice"};
    f.list.emplace_back(name, toks[i].substr(eq + 1));
  }
  return f;
}

// ---- the forms of the record lines -------------------------------------------

void put16(Bytes& b, unsigned v) {
  // Low byte first, as record_from_data reads it: 300 (0x012C) is stored as 2C 01. The LS numbers
  // and meaning codes inside the lines are stored high byte first instead.
  b.push_back(static_cast<uint8_t>(v));
  b.push_back(static_cast<uint8_t>(v >> 8));
}

void append(Bytes& b, const Bytes& more) { b.insert(b.end(), more.begin(), more.end()); }

// The test of n comes first because the data pointer of an empty vector may be null, which memchr
// does not allow.
bool has_nul(const uint8_t* p, size_t n) { return n > 0 && std::memchr(p, 0, n) != nullptr; }

void add_field(std::string& s, const char* name, const std::string& value) {
  s += ' ';
  s += name;
  s += '=';
  s += value;
}

void add_byte(std::string& s, const char* name, uint8_t v) {
  if (v) add_field(s, name, hex2(v));
}

void add_more(std::string& s, const Bytes& b, size_t from) {
  if (from < b.size()) add_field(s, "more", hex_text(b.data() + from, b.size() - from));
}

// A quoted text without NUL.
Bytes nul_free_text(const std::string& value, const std::string& name) {
  Bytes t = quoted(value, name);
  // The control, meaning and Z lines end their text with a NUL, so one inside would cut it short
  // when the line is read back; write_text_line likewise has no text form for such bytes.
  if (has_nul(t.data(), t.size())) throw Bad{"field " + name + " may not hold a NUL"};
  return t;
}

// The variable end of a line: text="..." (NUL-terminated, after its length
// byte when with_length is set) or more=HEX.
void text_or_more(Bytes& b, const Fields& f, const std::string& what, bool with_length) {
  if (f.has("text") && f.has("more")) throw Bad{what + " takes text or more, not both"};
  if (f.has("text")) {
    Bytes t = nul_free_text(f.get("text"), "text");
    if (with_length) {
      if (t.size() > 255) throw Bad{"the text of " + what + " is longer than 255 bytes"};
      // The length leaves out the closing NUL: with with_length, "CAT" becomes 03 43 41 54 00.
      b.push_back(static_cast<uint8_t>(t.size()));
    }
    append(b, t);
    b.push_back(0);
  }
  // These bytes are appended as given, with no length and no NUL. With neither field, the line
  // ends after its fixed bytes.
  if (f.has("more")) append(b, hex_bytes(f.get("more"), "more"));
}

Bytes parse_control(const Fields& f) {
  // Seven fixed bytes: the letter, the LS number with its high byte first (0x012345 gives 01 23
  // 45), then c4, c5 and c6. ls_number and resolve_keys rely on these positions.
  Bytes b{'-'};
  unsigned long ls = f.num("ls", 0xFFFFFF);
  b.push_back(static_cast<uint8_t>(ls >> 16));
  b.push_back(static_cast<uint8_t>(ls >> 8));
  b.push_back(static_cast<uint8_t>(ls));
  b.push_back(f.byte("c4"));
  b.push_back(f.byte("c5"));
  b.push_back(f.byte("c6"));
  text_or_more(b, f, "a control line", false);
  return b;
}

std::string write_control(const Bytes& b) {
  if (b.size() < 7) return {};
  std::string s = "-";
  unsigned ls = static_cast<unsigned>(b[1]) << 16 | static_cast<unsigned>(b[2]) << 8 | b[3];
  if (ls) {
    char t[16];
    std::snprintf(t, sizeof t, "0x%06X", ls);
    add_field(s, "ls", t);
  }
  add_byte(s, "c4", b[4]);
  add_byte(s, "c5", b[5]);
  add_byte(s, "c6", b[6]);
  // The text form is used only if the NUL at the end is the only one after the seven fixed bytes,
  // since text_or_more builds nothing else from text. A line of 11 bytes then holds 3 characters;
  // any other tail goes out as hex so that no byte is lost.
  if (b.size() > 7 && b.back() == 0 && !has_nul(b.data() + 7, b.size() - 8)) {
    add_field(s, "text", quote(b.data() + 7, b.size() - 8));
  } else {
    add_more(s, b, 7);
  }
  return s;
}

Bytes parse_stem_ref(const Fields& f) {
  if (!f.has("stem")) throw Bad{"an A line needs its stem"};
  Bytes stem = quoted(f.get("stem"), "stem");
  if (stem.size() > 255) throw Bad{"the stem of an A line is longer than 255 bytes"};
  // The second byte is always 1 and the fourth is the length of the stem, which has no NUL after
  // it: "RUN" with code 0 is stored as 41 01 00 03 52 55 4E.
  Bytes b{'A', 1, f.byte("code"), static_cast<uint8_t>(stem.size())};
  append(b, stem);
  return b;
}

std::string write_stem_ref(const Bytes& b) {
  // Only what parse_stem_ref can build gets the A form: a 1 in the second byte and a length that
  // covers the rest exactly.
  if (b.size() < 4 || b[1] != 1 || b[3] != b.size() - 4) return {};
  std::string s = "A";
  add_byte(s, "code", b[2]);
  add_field(s, "stem", quote(b.data() + 4, b.size() - 4));
  return s;
}

// The order here is the order of bytes 1 to 8 of a B line, for reading and writing alike, so
// moving a name changes the stored format. The names must also be among those parse_line allows
// for a B line, and write_grammar counts on eight of them.
const char* const GRAMMAR_FIELDS[] = {"pos", "class", "gn", "pn", "form", "pn2", "b7", "b8"};

Bytes parse_grammar(const Fields& f) {
  Bytes b{'B'};
  for (const char* n : GRAMMAR_FIELDS) b.push_back(f.byte(n));
  b.push_back(static_cast<uint8_t>(f.num("hm", 255)));
  if (f.has("more")) append(b, hex_bytes(f.get("more"), "more"));
  return b;
}

std::string write_grammar(const Bytes& b) {
  if (b.size() < 10) return {};
  std::string s = "B";
  for (int i = 0; i < 8; ++i) add_byte(s, GRAMMAR_FIELDS[i], b[1 + i]);
  // Written in decimal, unlike the bytes before it; number() reads both forms.
  if (b[9]) add_field(s, "hm", std::to_string(b[9]));
  add_more(s, b, 10);
  return s;
}

Bytes parse_codes(uint8_t letter, const Fields& f) {
  Bytes b{letter, f.byte("sel")};
  // Category names are accepted for a D line only; a C line takes nothing but hex pairs. Without
  // any codes the line is just its letter, sel and the closing FF.
  for (const Bytes& pair : hex_groups(f.get("codes"), 2, "codes", letter == 'D')) {
    // Only the index is barred from being FF; a mask of FF is valid, because the end mark stands
    // where an index would.
    if (pair[0] == 255) throw Bad{"a code pair cannot have the index FF, which ends the list"};
    append(b, pair);
  }
  b.push_back(255);
  return b;
}

std::string write_codes(const Bytes& b) {
  // Letter, sel and closing FF make three bytes, and what lies between must be whole pairs: a line
  // of 5 bytes holds one pair, one of 6 bytes does not fit.
  if (b.size() < 3 || b.back() != 255 || (b.size() - 3) % 2) return {};
  std::string s(1, static_cast<char>(b[0]));
  add_byte(s, "sel", b[1]);
  std::string codes;
  for (size_t i = 2; i + 1 < b.size(); i += 2) {
    // parse_codes would refuse this pair, so the line has to go out as hex to be readable again.
    if (b[i] == 255) return {};
    if (!codes.empty()) codes += ',';
    codes += hex_text(&b[i], 1) + ":" + hex_text(&b[i + 1], 1);
  }
  if (!codes.empty()) add_field(s, "codes", codes);
  return s;
}

Bytes parse_clue(const Fields& f) {
  Bytes b{'E', f.byte("sel")};
  // Leaving out the field means six zero bytes, which is why write_clue leaves it out when all six
  // are zero.
  Bytes six = f.has("bytes") ? hex_bytes(f.get("bytes"), "bytes") : Bytes(6, 0);
  if (six.size() != 6) throw Bad{"field bytes needs six bytes (12 hex digits)"};
  append(b, six);
  if (f.has("more")) append(b, hex_bytes(f.get("more"), "more"));
  return b;
}

std::string write_clue(const Bytes& b) {
  if (b.size() < 8) return {};
  std::string s = "E";
  add_byte(s, "sel", b[1]);
  if (std::any_of(b.begin() + 2, b.begin() + 8, [](uint8_t c) { return c != 0; }))
    add_field(s, "bytes", hex_text(b.data() + 2, 6));
  add_more(s, b, 8);
  return s;
}

Bytes parse_meaning(const Fields& f) {
  Bytes b{'F', f.byte("sel"), f.chr("gloss"), f.chr("num"), f.chr("type")};
  unsigned long code = f.num("code", 0xFFFFFFFFul);
  // The code is stored high byte first: 0x01020304 gives 01 02 03 04 in bytes 5 to 8. The length
  // byte of a text then falls on byte 9 and the text begins at byte 10.
  for (int i = 3; i >= 0; --i) b.push_back(static_cast<uint8_t>(code >> (8 * i)));
  text_or_more(b, f, "a meaning line", true);
  return b;
}

std::string write_meaning(const Bytes& b) {
  if (b.size() < 9) return {};
  std::string s = "F";
  add_byte(s, "sel", b[1]);
  if (b[2]) add_field(s, "gloss", char_text(b[2]));
  if (b[3]) add_field(s, "num", char_text(b[3]));
  if (b[4]) add_field(s, "type", char_text(b[4]));
  unsigned long code = static_cast<unsigned long>(b[5]) << 24 | static_cast<unsigned long>(b[6]) << 16 |
                       static_cast<unsigned long>(b[7]) << 8 | b[8];
  if (code) {
    char t[16];
    std::snprintf(t, sizeof t, "0x%08lX", code);
    add_field(s, "code", t);
  }
  // Nine fixed bytes, the length and the closing NUL make 11, so a line of 14 bytes has the text
  // form only if byte 9 is 3. Otherwise everything from byte 9 on, the length included, is written
  // as more.
  if (b.size() >= 11 && b[9] == b.size() - 11 && b.back() == 0 && !has_nul(b.data() + 10, b.size() - 11)) {
    add_field(s, "text", quote(b.data() + 10, b.size() - 11));
  } else {
    add_more(s, b, 9);
  }
  return s;
}

Bytes parse_text_line(const Fields& f) {
  // Without the field, an empty quoted text is decoded in its place and the line is the letter
  // alone. The text of an M line is stored with neither length nor NUL.
  Bytes t = nul_free_text(f.has("text") ? f.get("text") : "\"\"", "text");
  Bytes b{'M'};
  append(b, t);
  return b;
}

std::string write_text_line(const Bytes& b) {
  if (has_nul(b.data() + 1, b.size() - 1)) return {};
  return "M text=" + quote(b.data() + 1, b.size() - 1);
}

bool is_six_hex_digits(const std::string& g) {
  return g.size() == 6 && std::all_of(g.begin(), g.end(), [](char c) { return std::isxdigit(static_cast<unsigned char>(c)); });
}

// The comma pieces of an X line's code, with the pieces of a dot-command
// term joined again: a term (".B3,O,04", ".PW=CW,B16,B26") runs up to the
// next piece that begins with '.' or '@', is six hex digits, or is "+" or
// "/" (except in ".B0,+,n" and ".B0,-,n").
std::vector<std::string> code_items(const std::string& v) {
  std::vector<std::string> pieces, items;
  for (size_t start = 0;;) {
    size_t comma = v.find(',', start);
    pieces.push_back(v.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
    if (comma == std::string::npos) break;
    start = comma + 1;
  }
  for (const std::string& g : pieces) {
    // Whether a term is open is judged from the last item each time. In ".B3,O,04,.HU" the O and
    // the 04 join ".B3", and ".HU" begins a second item.
    bool in_term = !items.empty() && !items.back().empty() && items.back()[0] == '.';
    bool own = g.empty() || g[0] == '.' || g[0] == '@' || is_six_hex_digits(g);
    // The comparison is with ".B0" exactly, so only a sign directly after it is joined; once the
    // item has grown to ".B0,+", a further "+" stands alone. "-" needs no such case, as it never
    // begins an item of its own.
    if ((g == "+" || g == "/") && !(in_term && items.back() == ".B0")) own = true;
    if (in_term && !own) {
      items.back() += "," + g;
    } else {
      items.push_back(g);
    }
  }
  return items;
}

// The rows of a dot-command term, compiled as the engine compiles them.
void append_term(Bytes& b, const std::string& term) {
  // The rows start as zeros, so a first row that is still zero after the call shows that the term
  // gave nothing.
  ls_row rows[LSMACRO_MAX_ROWS] = {};
  unsigned count = 0;
  uint8_t m_flag = 0;
  lsmacro_expand_expr(term, rows, &count, LSMACRO_MAX_ROWS, 'E', &m_flag);
  if (rows[0][0] == 0 && rows[0][1] == 0 && rows[0][2] == 0) throw Bad{"field code: '" + term + "' is no LS term"};
  for (unsigned i = 0; i < count; ++i) b.insert(b.end(), rows[i], rows[i] + 3);
}

// The entries of an X line: six hex digits each, a key (`@KEY`, marked
// `@*KEY`) that resolve_keys fills in, or a dot-command term (".HU",
// ".CLS12", ".B3,O,04") with its one or two rows.
Bytes parse_ls_code(const Fields& f, std::vector<KeyRef>& refs) {
  Bytes b{'X'};
  const std::string& v = f.get("code");
  // The test for an empty value is needed because code_items returns one empty piece for it, not
  // an empty list.
  for (const std::string& g : v.empty() ? std::vector<std::string>{} : code_items(v)) {
    if (!g.empty() && (g[0] == '.' || g == "+" || g == "/")) {
      append_term(b, g);
    } else if (!g.empty() && g[0] == '@') {
      KeyRef ref;
      ref.marked = g.size() > 1 && g[1] == '*';
      ref.key = g.substr(ref.marked ? 2 : 1);
      if (ref.key.empty()) throw Bad{"field code: '" + g + "' names no key"};
      // The offset counts from the letter of the line, so the first entry is at 1. In
      // code=010203,@*CAT the key CAT gets offset 4 and is marked.
      ref.offset = b.size();
      refs.push_back(ref);
      // Three zero bytes hold the place, so the entries after it and the size of the line are
      // already final before the keys are resolved.
      b.insert(b.end(), 3, 0);
    } else {
      for (const Bytes& e : hex_groups(g, 3, "code")) append(b, e);
    }
  }
  if ((b.size() - 1) / 3 > 255) throw Bad{"an X line holds more than 255 entries"};
  return b;
}

std::string write_ls_code(const Bytes& b) {
  // Entries must be whole groups of three bytes. Terms and resolved keys come back as plain hex
  // digits, since the stored bytes do not tell how they were written.
  if ((b.size() - 1) % 3) return {};
  std::string s = "X", code;
  for (size_t i = 1; i < b.size(); i += 3) {
    if (!code.empty()) code += ',';
    code += hex_text(&b[i], 3);
  }
  if (!code.empty()) add_field(s, "code", code);
  return s;
}

Bytes parse_expression(const Fields& f) {
  Bytes b{'Z'};
  for (const auto& [name, v] : f.list) {
    // The first ':' ends the leading byte; later ones belong to the text, as in 01:"a:b".
    size_t colon = v.find(':');
    if (colon == std::string::npos) throw Bad{"field item needs HH:\"text\""};
    Bytes lead = hex_bytes(v.substr(0, colon), "item");
    if (lead.size() != 1) throw Bad{"field item needs one byte before its text"};
    size_t pos = colon + 1;
    Bytes t = quoted_at(v, pos, "item");
    if (pos != v.size()) throw Bad{"field item: something follows the closing quote"};
    if (has_nul(t.data(), t.size())) throw Bad{"field item may not hold a NUL"};
    append(b, lead);
    append(b, t);
    b.push_back(0);
  }
  return b;
}

std::string write_expression(const Bytes& b) {
  std::string s = "Z";
  size_t pos = 1;
  while (pos < b.size()) {
    if (pos + 1 >= b.size()) return {};
    // The search starts after the leading byte, because that byte may itself be 0.
    const void* nul = std::memchr(&b[pos + 1], 0, b.size() - pos - 1);
    if (!nul) return {};
    size_t n = static_cast<size_t>(static_cast<const uint8_t*>(nul) - &b[pos + 1]);
    add_field(s, "item", hex_text(&b[pos], 1) + ":" + quote(&b[pos + 1], n));
    // Steps over the leading byte, the n characters and the NUL. For 5A 01 41 42 00, pos goes from
    // 1 with n = 2 to 5, the end of the line.
    pos += n + 2;
  }
  return s;
}

std::string write_generic(const Bytes& b) { return "line hex=" + hex_text(b.data(), b.size()); }

std::string write_line(const Bytes& b) {
  std::string s;
  if (!b.empty()) {
    switch (b[0]) {
      case '-': s = write_control(b); break;
      case 'A': s = write_stem_ref(b); break;
      case 'B': s = write_grammar(b); break;
      case 'C':
      case 'D': s = write_codes(b); break;
      case 'E': s = write_clue(b); break;
      case 'F': s = write_meaning(b); break;
      case 'M': s = write_text_line(b); break;
      case 'X': s = write_ls_code(b); break;
      case 'Z': s = write_expression(b); break;
      default: break;
    }
  }
  // Each form that fits begins with its letter, so an empty string can only mean that the bytes do
  // not fit or that the letter has no form.
  return s.empty() ? write_generic(b) : s;
}

Bytes parse_line(const std::vector<std::string>& t) {
  // The caller must pass at least one token; parse_source skips blank and comment lines before it
  // comes here.
  const std::string& head = t[0];
  if (head == "line") {
    // A stored line of no bytes would end the record's lines and read back
    // as raw data.
    Bytes bytes = hex_bytes(fields_of(t, 1, {"hex"}, "line").get("hex"), "hex");
    if (bytes.empty()) throw Bad{"a line needs at least its letter"};
    return bytes;
  }
  if (head.size() != 1) throw Bad{"unknown line '" + head + "'"};
  switch (head[0]) {
    case '-': return parse_control(fields_of(t, 1, {"ls", "c4", "c5", "c6", "text", "more"}, "a control line"));
    case 'A': return parse_stem_ref(fields_of(t, 1, {"code", "stem"}, "an A line"));
    case 'B':
      return parse_grammar(fields_of(t, 1, {"pos", "class", "gn", "pn", "form", "pn2", "b7", "b8", "hm", "more"},
                                     "a B line"));
    case 'C':
    case 'D': return parse_codes(static_cast<uint8_t>(head[0]), fields_of(t, 1, {"sel", "codes"}, "a code line"));
    case 'E': return parse_clue(fields_of(t, 1, {"sel", "bytes", "more"}, "an E line"));
    case 'F':
      return parse_meaning(
          fields_of(t, 1, {"sel", "gloss", "num", "type", "code", "text", "more"}, "a meaning line"));
    case 'M': return parse_text_line(fields_of(t, 1, {"text"}, "an M line"));
    case 'X': {
      std::vector<KeyRef> refs;
      return parse_ls_code(fields_of(t, 1, {"code"}, "an X line"), refs);
    }
    case 'Z': return parse_expression(fields_of(t, 1, {"item"}, "a Z line", "item"));
    default: throw Bad{"unknown line '" + head + "' (write other lines as line hex=...)"};
  }
}

}  // namespace

void Diagnostics::error(int line, const std::string& text) {
  errors.push_back(file + ":" + std::to_string(line) + ": " + text);
}

void Diagnostics::warning(int line, const std::string& text) {
  warnings.push_back(file + ":" + std::to_string(line) + ": warning: " + text);
}

bool has_line(const Record& rec, uint8_t letter) {
  return std::any_of(rec.lines.begin(), rec.lines.end(),
                     [&](const Line& l) { return !l.bytes.empty() && l.bytes[0] == letter; });
}

Bytes record_data(const Record& rec) {
  // A raw record is given back byte for byte. Otherwise each line is preceded by its length in two
  // bytes: an M line with the text AB becomes 03 00 4D 41 42.
  if (rec.raw) return rec.data;
  Bytes out;
  for (const Line& l : rec.lines) {
    put16(out, static_cast<unsigned>(l.bytes.size()));
    append(out, l.bytes);
  }
  return out;
}

Record record_from_data(const uint8_t* data, size_t n) {
  Record rec;
  size_t pos = 0;
  while (pos + 2 <= n) {
    size_t len = static_cast<size_t>(data[pos] | data[pos + 1] << 8);
    // A length of 0, or one that reaches beyond the data, shows that this is not a list of lines.
    if (len == 0 || pos + 2 + len > n) break;
    rec.lines.push_back(Line{Bytes(data + pos + 2, data + pos + 2 + len), 0, {}, {}});
    pos += 2 + len;
  }
  // The lines must use up the data exactly. If even one byte is left over, the lines found so far
  // are dropped and the whole is kept as raw data, so that record_data returns the same bytes.
  if (pos != n) {
    rec.lines.clear();
    rec.raw = true;
    rec.data.assign(data, data + n);
  }
  return rec;
}

bool parse_source(const std::string& text, Dictionary& out, Diagnostics& diag) {
  Entry* entry = nullptr;
  int line_no = 0;
  size_t start = 0;
  while (start <= text.size()) {
    size_t nl = text.find('\n', start);
    std::string line = text.substr(start, nl == std::string::npos ? std::string::npos : nl - start);
    // After the last line start is set beyond the end, which ends the loop. A text that ends in a
    // newline gives one more empty line, which is skipped.
    start = nl == std::string::npos ? text.size() + 1 : nl + 1;
    ++line_no;
    try {
      std::vector<std::string> t = tokenize(line);
      if (t.empty()) continue;
      if (t[0] == "entry") {
        if (t.size() != 2) throw Bad{"an entry line is: entry \"KEY\""};
        Bytes key = quoted(t[1], "entry");
        out.entries.push_back(Entry{std::string(key.begin(), key.end()), {}, line_no});
        // The pointer is taken afresh after each push, because growing the list can move the
        // entries.
        entry = &out.entries.back();
        continue;
      }
      if (!entry) throw Bad{"a record line before the first entry"};
      if (t[0] == "record") {
        if (t.size() != 1) throw Bad{"a record line takes nothing after it"};
        entry->records.push_back(Record{{}, false, {}, line_no});
        continue;
      }
      // Lines before the first `record` line form a record of their own.
      if (entry->records.empty()) entry->records.push_back(Record{{}, false, {}, line_no});
      Record& rec = entry->records.back();
      if (t[0] == "data") {
        if (rec.raw || !rec.lines.empty()) throw Bad{"data must be the only content of its record"};
        Fields f = fields_of(t, 1, {"text"}, "a data line");
        rec.raw = true;
        rec.data = quoted(f.get("text"), "text");
        // Empty data is a record without lines, which no form of the
        // dictionary could tell from one: it is refused here.
        if (rec.data.empty()) throw Bad{"a data line needs a text that is not empty"};
        continue;
      }
      if (rec.raw) throw Bad{"data must be the only content of its record"};
      if (t[0] == "X") {
        // X lines are handled here and not through parse_line, because their key references and
        // source text have to be kept with the line.
        Line x{{}, line_no, {}, {}};
        x.bytes = parse_ls_code(fields_of(t, 1, {"code"}, "an X line"), x.refs);
        // The source is kept only if there are keys to resolve, since resolve_keys is what uses
        // it. Joining the tokens with single blanks drops comments and extra spacing.
        if (!x.refs.empty())
          for (const std::string& tok : t) x.source += (x.source.empty() ? "" : " ") + tok;
        rec.lines.push_back(x);
        continue;
      }
      rec.lines.push_back(Line{parse_line(t), line_no, {}, {}});
    } catch (const Bad& b) {
      // The faulty line is left out and parsing goes on with the next, so one run can report
      // several errors.
      diag.error(line_no, b.what);
    }
  }
  // Gives every entry at least one record, even an entry line with nothing after it.
  for (Entry& e : out.entries)
    if (e.records.empty()) e.records.push_back(Record{{}, false, {}, e.where});
  return diag.ok();
}

// What is valid but does not work as meant: the engine looks words up in
// capitals, finds an entry without lines (and in a customer dictionary
// takes it in place of the main dictionary's), and reads one control line
// of a record.
void warn_about(const Entry& e, Diagnostics& diag) {
  const std::string key = quote(reinterpret_cast<const uint8_t*>(e.key.data()), e.key.size());
  if (std::any_of(e.key.begin(), e.key.end(), [](char c) { return c >= 'a' && c <= 'z'; }))
    diag.warning(e.where, "key " + key + " holds lower-case letters; words are looked up in capitals");
  // The cast matters where char is signed: there a byte such as 0xE9 is negative and would never
  // compare as 0x80 or more.
  if (std::any_of(e.key.begin(), e.key.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; }))
    diag.warning(e.where, "key " + key +
                              " holds Latin-1 or UTF-8 letters; words are looked up with each accented letter "
                              "written as its accent code (JOS3E)");
  bool any_line = std::any_of(e.records.begin(), e.records.end(),
                              [](const Record& r) { return r.raw ? !r.data.empty() : !r.lines.empty(); });
  if (!any_line)
    diag.warning(e.where, "entry " + key +
                              " has no lines: it is found and gives nothing (in a customer dictionary it hides "
                              "the main dictionary's entry)");
  for (const Record& r : e.records) {
    long controls = std::count_if(r.lines.begin(), r.lines.end(),
                                  [](const Line& l) { return !l.bytes.empty() && l.bytes[0] == '-'; });
    if (controls > 1) diag.warning(r.where, "the record has " + std::to_string(controls) + " - lines; it takes one");
    // Byte 2 of an F line is its gloss field, as parse_meaning lays it out.
    for (const Line& l : r.lines)
      if (l.bytes.size() > 2 && l.bytes[0] == 'F' && l.bytes[2] >= 'a' && l.bytes[2] <= 'z')
        diag.warning(l.where, std::string("the topical glossary letter ") + static_cast<char>(l.bytes[2]) +
                                  " is lower case; -g takes its letters in capitals, so this meaning is never "
                                  "chosen");
  }
}

// The LS number of a record, its control line's bytes 1-3; false without
// a control line that holds one.
bool ls_number(const Record& r, uint32_t& n) {
  // The first control line with at least four bytes decides; a shorter one, possible through `line
  // hex=`, is passed over. n is left alone when the result is false.
  for (const Line& l : r.lines)
    if (l.bytes.size() >= 4 && l.bytes[0] == '-') {
      n = static_cast<uint32_t>(l.bytes[1]) << 16 | static_cast<uint32_t>(l.bytes[2]) << 8 | l.bytes[3];
      return true;
    }
  return false;
}

// A word's LS number says which LS rules are its own and which word entries
// of a rule match it: two keys with one number share their rules, so a
// number given to a second key is warned about. The records of one key may
// share theirs, and 0 (no control line) is no number.
void warn_shared_ls_numbers(const Dictionary& dict, Diagnostics& diag) {
  std::map<uint32_t, const Entry*> owner;
  for (const Entry& e : dict.entries)
    for (const Record& r : e.records) {
      uint32_t n = 0;
      if (!ls_number(r, n) || n == 0) continue;
      // emplace keeps the owner already there, so a third key with the same number is also
      // compared with the first. When called from validate the entries are sorted, so the first is
      // the first in key order and not in the source.
      auto [it, fresh] = owner.emplace(n, &e);
      if (fresh || it->second == &e) continue;
      char t[16];
      std::snprintf(t, sizeof t, "0x%06X", static_cast<unsigned>(n));
      const Entry& first = *it->second;
      diag.warning(r.where, std::string("LS number ") + t + " of key " +
                                quote(reinterpret_cast<const uint8_t*>(e.key.data()), e.key.size()) +
                                " is also that of key " +
                                quote(reinterpret_cast<const uint8_t*>(first.key.data()), first.key.size()) +
                                " (line " + std::to_string(first.where) +
                                "): the two words share their LS rules; give each word a number of its own");
    }
}

bool validate(Dictionary& dict, Diagnostics& diag) {
  // std::string orders its characters as unsigned bytes, as the engine does.
  std::stable_sort(dict.entries.begin(), dict.entries.end(),
                   [](const Entry& a, const Entry& b) { return a.key < b.key; });
  // The sort is stable, so entries with the same key are still in source order and the line
  // remembered here is the earlier one.
  std::map<std::string, int> seen;
  for (const Entry& e : dict.entries) {
    if (e.key.empty()) diag.error(e.where, "an entry needs a key");
    if (e.key.find('\0') != std::string::npos) diag.error(e.where, "a key may not hold a NUL");
    if (e.key.size() > KEY_MAX)
      diag.error(e.where, "key \"" + e.key.substr(0, 20) + "...\" is longer than " + std::to_string(KEY_MAX));
    auto [it, fresh] = seen.emplace(e.key, e.where);
    if (!fresh)
      diag.error(e.where, "key " + quote(reinterpret_cast<const uint8_t*>(e.key.data()), e.key.size()) +
                              " is given again (first at line " + std::to_string(it->second) +
                              "); put all its records in one entry");
    warn_about(e, diag);
    for (const Record& r : e.records) {
      // The size as stored, with the two length bytes of each line counted in.
      size_t n = record_data(r).size();
      if (n > RECORD_MAX)
        diag.error(r.where, "the record holds " + std::to_string(n) + " bytes, more than " +
                                std::to_string(RECORD_MAX));
      // Set anew for each record, so an F line in one record does not bar a B line in the next.
      bool seen_f = false;
      for (const Line& l : r.lines) {
        if (l.bytes.empty()) continue;
        if (l.bytes[0] == 'F') seen_f = true;
        if (l.bytes[0] == 'B' && seen_f) diag.error(l.where, "the B line must come before the first F line");
      }
    }
  }
  warn_shared_ls_numbers(dict, diag);
  return diag.ok();
}

bool resolve_keys(Dictionary& ls, const Dictionary& stems, Diagnostics& diag) {
  // The LS number of each key's first record.
  std::map<std::string, uint32_t> numbers;
  // Only the first record of a key counts. If that has no LS number the key stays out of the map
  // and is reported as unknown, even if a later record has one.
  for (const Entry& e : stems.entries) {
    uint32_t n = 0;
    if (!e.records.empty() && ls_number(e.records.front(), n)) numbers.emplace(e.key, n);
  }
  for (Entry& e : ls.entries)
    for (Record& r : e.records) {
      std::string source;
      for (Line& l : r.lines) {
        for (const KeyRef& ref : l.refs) {
          auto it = numbers.find(ref.key);
          if (it == numbers.end()) {
            diag.error(l.where, "unknown key \"" + ref.key + "\": no record of the stems has it with an LS number");
            continue;
          }
          // The top bit is where a word entry keeps its mark, so it is cleared from the number
          // first. What is left must be below 0x400000.
          uint32_t n = it->second & 0x7FFFFF;
          if (n >= 0x400000) {
            char t[16];
            std::snprintf(t, sizeof t, "0x%06X", static_cast<unsigned>(n));
            diag.error(l.where, "key \"" + ref.key + "\" has LS number " + t + ", too large for a word entry");
            continue;
          }
          // The mark is the top bit: 0x012345 becomes 0x812345 and is stored as 81 23 45.
          if (ref.marked) n |= 0x800000;
          l.bytes[ref.offset] = static_cast<uint8_t>(n >> 16);
          l.bytes[ref.offset + 1] = static_cast<uint8_t>(n >> 8);
          l.bytes[ref.offset + 2] = static_cast<uint8_t>(n);
        }
        // With several X lines that name keys, the first one supplies the text for the control
        // line.
        if (!l.refs.empty() && source.empty()) source = l.source;
        // With the references gone, no_keys has nothing to report for this line and a second call
        // leaves its bytes alone.
        l.refs.clear();
      }
      if (source.empty()) continue;
      // The rule's control line, when it has no text, takes the X line as
      // written: the match trace prints it.
      for (Line& l : r.lines)
        if (l.bytes.size() == 7 && l.bytes[0] == '-') {
          // Seven bytes is a control line without text or more. The source and a NUL are added
          // just as text="..." would have stored them, and only the first such line of the record
          // gets them.
          l.bytes.insert(l.bytes.end(), source.begin(), source.end());
          l.bytes.push_back(0);
          break;
        }
      // The record may have grown by the rule text, so its size is tested here even if it passed
      // validate before.
      size_t n = record_data(r).size();
      if (n > RECORD_MAX)
        diag.error(r.where, "the record holds " + std::to_string(n) + " bytes with its rule text, more than " +
                                std::to_string(RECORD_MAX));
    }
  return diag.ok();
}

bool no_keys(const Dictionary& ls, Diagnostics& diag) {
  for (const Entry& e : ls.entries)
    for (const Record& r : e.records)
      for (const Line& l : r.lines)
        for (const KeyRef& ref : l.refs)
          diag.error(l.where, "the word entry @" + std::string(ref.marked ? "*" : "") + ref.key +
                                  " names a key: give the stem dictionary with --stems SOURCE");
  return diag.ok();
}

std::string write_source(const Dictionary& dict) {
  std::string s;
  for (const Entry& e : dict.entries) {
    // A blank line goes between entries, not before the first.
    if (!s.empty()) s += '\n';
    s += "entry " + quote(reinterpret_cast<const uint8_t*>(e.key.data()), e.key.size()) + "\n";
    // A single record needs no `record` line, because parse_source opens one by itself. With
    // several, each gets one, so that a record without lines is kept too.
    bool many = e.records.size() > 1;
    for (const Record& r : e.records) {
      if (many) s += "record\n";
      if (r.raw) {
        s += "  data text=" + quote(r.data.data(), r.data.size()) + "\n";
        continue;
      }
      for (const Line& l : r.lines) s += "  " + write_line(l.bytes) + "\n";
    }
  }
  return s;
}

}  // namespace kd
