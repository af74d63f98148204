// Writing and reading the binary dictionary files.
//
// Database file ".esd": a 24-byte header ("KELD", the record count BE32,
// for an image the byte-order flag in byte 8 (little-endian) or byte 9
// (big-endian) and 0xEE 0xEE in bytes 10-11), then either the records one
// by one ([0][u16 LE size][key NUL data]) or the record area as the engine
// holds it in memory, whose ".ndx" index lists the entry offsets.
//
// Compression builds a table of the lines that recur ('-' control bytes
// 4-6, whole 'B'-'E' lines, 'F' line prefixes), encodes each record and
// checks the encoding by expanding it with the engine's own tdecompress.
// A stem record that does not fit the compressed form stays plain lines; in
// an LS-style dictionary (no 'B' lines) every record must fit, and all the
// records of a key go into one entry as sub-records.
#include "dict_files.h"

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <map>
#include <tuple>

#include "dictionary/get_drec.h"
#include "dictionary/read_dic.h"
#include "dictionary/sget.h"
#include "dictionary/tcomp1.h"
#include "dictionary/win32img.h"
#include "dlu.h"
#include "messages.h"
#include "run/out_file.h"
#include "tmalloc.h"

namespace kd {
namespace {

// Converts between a Dictionary of lines and the engine's files. compile turns the entries into
// FileRecords, directly or through compress, checks their stored size, lays them out as a record
// file or an image with its index, and commits the files once all are written. compress goes over
// the dictionary twice: first to count recurring lines for the table, then to encode each record
// with that table as the engine loads it. read_binary goes the opposite way with the engine's own
// loader. Static buffers and the message string are shared, so calls must not overlap.
std::string engine_messages;

// Pieces of text are appended as they come. Dropping the carriage returns leaves lines that end in
// a bare newline, which the comparison with "OK\n" in take_engine_messages relies on.
void gather(const char* text) {
  for (const char* p = text; *p; ++p)
    if (*p != '\r') engine_messages += *p;
}

struct FileRecord {
  std::string key;
  Bytes data;
  // Handed to diag.error, so that a message about a stored record points back to where it came
  // from in the source.
  int where;
};

std::string extension_of(const std::string& path) {
  size_t slash = path.find_last_of('/');
  size_t dot = path.find_last_of('.');
  // A dot before the last slash belongs to a directory: "dir.v2/main" has no extension, while
  // "dir.v2/main.esd" has ".esd".
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return {};
  return path.substr(dot);
}

std::string strip_extension(const std::string& path) {
  std::string ext = extension_of(path);
  return path.substr(0, path.size() - ext.size());
}

bool write_file(const std::string& path, const Bytes& bytes) {
  FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return false;
  bool ok = bytes.empty() || std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
  // The file is closed even after a short write, and a failing close counts as a failed write,
  // because buffered bytes may only reach the disk then.
  return std::fclose(f) == 0 && ok;
}

void put16(Bytes& b, unsigned v) {
  b.push_back(static_cast<uint8_t>(v));
  b.push_back(static_cast<uint8_t>(v >> 8));
}

Bytes header(uint32_t count, bool image) {
  Bytes h(DB_HEADER_SIZE, 0);
  std::memcpy(h.data(), "KELD", 4);
  sput_be32(h.data() + DB_NUM_RECS, count);
  if (image) {
    // The offsets in the index are copied in machine order, so the header has to say which order
    // that is.
    h[std::endian::native == std::endian::little ? DB_ORDER_LE : DB_ORDER_BE] = 1;
    h[DB_IMAGE_MARK] = h[DB_IMAGE_MARK + 1] = DB_IMAGE_BYTE;
  }
  return h;
}

Bytes record_file(const std::vector<FileRecord>& recs) {
  Bytes out = header(static_cast<uint32_t>(recs.size()), false);
  for (const FileRecord& r : recs) {
    out.push_back(0);
    // The size covers the key, its NUL and the data, but not the zero byte or the size field
    // itself. Key "CAT" with 10 data bytes gives 3 + 1 + 10 = 14, stored as 0E 00.
    put16(out, static_cast<unsigned>(r.key.size() + 1 + r.data.size()));
    out.insert(out.end(), r.key.begin(), r.key.end());
    out.push_back(0);
    out.insert(out.end(), r.data.begin(), r.data.end());
  }
  return out;
}

// The record area exactly as the engine lays it out, and its index.
void image_files(const std::vector<FileRecord>& recs, Bytes& db, Bytes& index) {
  db = header(static_cast<uint32_t>(recs.size()), true);
  index.clear();
  Bytes area;
  for (const FileRecord& r : recs) {
    // Offsets count from the start of the record area, not of the file, so the header is not
    // included.
    uint32_t off = static_cast<uint32_t>(area.size());
    uint8_t o[4];
    std::memcpy(o, &off, 4);  // machine order
    index.insert(index.end(), o, o + 4);
    area.insert(area.end(), r.key.begin(), r.key.end());
    area.push_back(0);
    // The size field must start at an even offset. A first key "GO" takes 3 bytes with its NUL, so
    // one zero byte is added and the size stands at offset 4. Unlike in record_file, that size
    // counts the data alone.
    if (area.size() & 1) area.push_back(0);
    put16(area, static_cast<unsigned>(r.data.size()));
    area.insert(area.end(), r.data.begin(), r.data.end());
  }
  db.insert(db.end(), area.begin(), area.end());
}

// ---- compression -----------------------------------------------------------

constexpr int L_CONTROL = 0, L_B = 1, L_F = 5;

bool is(const Line& l, uint8_t letter) { return !l.bytes.empty() && l.bytes[0] == letter; }

// Where each line of a record goes in the compressed form.
struct Shape {
  int a = -1, b = -1, c = -1, d = -1, e = -1, x = -1;
  // fixed_f takes the first four F lines at most, which can use the table. Further F lines and all
  // M lines go to literal and are stored whole.
  std::vector<int> fixed_f, literal;
};

bool shape_of(const Record& r, bool ls_style, Shape& s, std::string& why) {
  const auto& L = r.lines;
  size_t n = L.size(), i = 1;
  if (r.raw || n == 0 || !is(L[0], '-')) {
    why = "it does not begin with a control line";
    return false;
  }
  const Bytes& c = L[0].bytes;
  // encode stores only bytes 4-6 of an LS control line, so all the others must have these fixed
  // values to be restored.
  if (ls_style) {
    if (c.size() != 8 || c[1] != 0xAA || c[2] != 0xAA || c[3] != 0xAA || c[7] != 0) {
      why = "its control line is not of the LS form (ls=0xAAAAAA text=\"\")";
      return false;
    }
  } else if (c.size() != CTL_LENGTH || c[1] > 0xEF) {
    why = "its control line has a text or an LS number above 0xEFFFFF";
    return false;
  }
  if (i < n && is(L[i], 'A')) s.a = static_cast<int>(i++);
  if (!ls_style) {
    if (i >= n || !is(L[i], 'B')) {
      why = "no B line follows the control line";
      return false;
    }
    s.b = static_cast<int>(i++);
  }
  if (i < n && is(L[i], 'C')) s.c = static_cast<int>(i++);
  if (i < n && is(L[i], 'D')) s.d = static_cast<int>(i++);
  if (i < n && is(L[i], 'E')) s.e = static_cast<int>(i++);
  while (i < n && is(L[i], 'F') && s.fixed_f.size() < 4) s.fixed_f.push_back(static_cast<int>(i++));
  while (i < n && (is(L[i], 'F') || is(L[i], 'M'))) s.literal.push_back(static_cast<int>(i++));
  // encode writes the length of an X line in one byte, hence the limit of 255.
  if (i + 1 == n && is(L[i], 'X') && L[i].bytes.size() <= 255) s.x = static_cast<int>(i++);
  if (i != n) {
    why = "its lines are not in the order - A B C D E F M X";
    return false;
  }
  return true;
}

// An 'F' line whose text can be packed: bytes 0-9, the text, NUL.
bool packable(const Bytes& f) {
  // Ten bytes come before the text and one NUL after it, so byte 9 must equal the size minus 11:
  // with the text "CAT" the line has 14 bytes and byte 9 is 3.
  return f.size() >= 11 && f[9] == f.size() - 11 && f.back() == 0 && !std::memchr(&f[10], 0, f.size() - 11);
}

// Writes half-bytes: a packed letter is its position counted from 1, any other byte is 15 followed
// by its two halves, and 0 ends the text. A lone byte 0x42 that is not a packed letter gives 15,
// 4, 2, 0, stored as F4 20. The letter list can therefore hold 14 letters at most.
Bytes pack_text(const uint8_t* t, size_t n) {
  std::vector<uint8_t> nib;
  for (size_t i = 0; i < n; ++i) {
    // strchr would find the list's own terminator for a zero byte, so zero is kept out of the
    // search and escaped.
    const char* p = t[i] ? std::strchr(TCOMP_PACKED_LETTERS, t[i]) : nullptr;
    if (p) {
      nib.push_back(static_cast<uint8_t>(p - TCOMP_PACKED_LETTERS + 1));
    } else {
      nib.push_back(15);
      nib.push_back(t[i] >> 4);
      nib.push_back(t[i] & 0x0F);
    }
  }
  nib.push_back(0);
  if (nib.size() % 2) nib.push_back(0);
  Bytes out;
  for (size_t i = 0; i < nib.size(); i += 2) out.push_back(static_cast<uint8_t>(nib[i] << 4 | nib[i + 1]));
  return out;
}

// The table line a line of a record would use, per list.
struct Usage {
  int list;
  Bytes line;
};

// Must name the same lines that encode later looks up, otherwise the counts would favour table
// lines that no record uses. Lines over 255 bytes are left out because table_file writes the
// length in one byte.
void usages_of(const Record& r, const Shape& s, std::vector<Usage>& out) {
  const Bytes& c = r.lines[0].bytes;
  out.push_back({L_CONTROL, Bytes{'-', c[4], c[5], c[6]}});
  const int whole[] = {s.b, s.c, s.d, s.e};
  const int lists[] = {1, 2, 3, 4};
  for (int k = 0; k < 4; ++k)
    if (whole[k] >= 0 && r.lines[static_cast<size_t>(whole[k])].bytes.size() <= 255)
      out.push_back({lists[k], r.lines[static_cast<size_t>(whole[k])].bytes});
  for (int f : s.fixed_f) {
    const Bytes& b = r.lines[static_cast<size_t>(f)].bytes;
    // Byte 9, the text length, is part of the prefix. Two F lines can thus share a table line only
    // if their texts are equally long, as CAT and DOG are.
    if (packable(b)) out.push_back({L_F, Bytes(b.begin(), b.begin() + 10)});
  }
}

// Chooses the table's lines: those used at least twice, the most bytes
// saved first, within the table's limits.
std::vector<Bytes> choose_table(const std::map<std::pair<int, Bytes>, long>& counts, bool ls_style,
                                std::vector<Bytes> lists[TCOMP_LISTS]) {
  std::vector<std::tuple<long, int, Bytes>> ranked;
  for (const auto& [k, n] : counts)
    if (n >= 2) ranked.emplace_back(n * static_cast<long>(k.second.size() + 2), k.first, k.second);
  // Ties are settled by list and then by the bytes, so the same dictionary gives the same table
  // each time.
  std::sort(ranked.begin(), ranked.end(), [](const auto& a, const auto& b) {
    if (std::get<0>(a) != std::get<0>(b)) return std::get<0>(a) > std::get<0>(b);
    if (std::get<1>(a) != std::get<1>(b)) return std::get<1>(a) < std::get<1>(b);
    return std::get<2>(a) < std::get<2>(b);
  });
  size_t space = 0;
  for (const auto& [saving, l, line] : ranked) {
    // A line that does not fit is passed over without ending the loop, since a shorter one or one
    // of another list may still fit.
    if (lists[l].size() >= TCOMP_LIST_LINES || space + line.size() + 2 > TCOMP_LINE_SPACE) continue;
    lists[l].push_back(line);
    space += line.size() + 2;
  }
  // A stem-style table must hold a 'B' line: that is how the engine tells
  // it from an LS-style one.
  if (!ls_style && lists[L_B].empty()) {
    // Falls back to the most frequent B line, even one used a single time, or to a bare "B" if
    // none was counted.
    Bytes best{'B'};
    long most = 0;
    for (const auto& [k, n] : counts)
      if (k.first == L_B && n > most) {
        most = n;
        best = k.second;
      }
    lists[L_B].push_back(best);
  }
  std::vector<Bytes> all;
  for (int l = 0; l < TCOMP_LISTS; ++l) all.insert(all.end(), lists[l].begin(), lists[l].end());
  return all;
}

void literal(Bytes& out, const Bytes& line) {
  out.push_back(TCOMP_LITERAL);
  put16(out, static_cast<unsigned>(line.size()));
  out.insert(out.end(), line.begin(), line.end());
}

void indexed_or_literal(Bytes& out, const tcomp_table* t, int l, const Bytes& line) {
  // The search leaves out the first byte, because the list already fixes the letter.
  int idx = line.size() <= 255 ? tcomp_find(t->list[l], line.data() + 1, static_cast<int>(line.size() - 1))
                               : TCOMP_LITERAL;
  if (idx == TCOMP_LITERAL) {
    literal(out, line);
  } else {
    out.push_back(static_cast<uint8_t>(idx));
  }
}

// The order of the parts is the format: flag, LS number, control bytes, A to E, the packed F
// lines, the literal lines, X. The flag has no bit for B, whose presence follows from the
// dictionary's style.
Bytes encode(const Record& r, const Shape& s, const tcomp_table* t, bool ls_style) {
  const auto& L = r.lines;
  const Bytes& c = L[0].bytes;
  uint8_t flag = 0;
  if (s.a >= 0) flag |= TCF_A;
  if (s.c >= 0) flag |= TCF_C;
  if (s.d >= 0) flag |= TCF_D;
  if (s.e >= 0) flag |= TCF_E;
  // The number of F lines is shown as a run of bits from 0x08 downwards, so two lines give 0x0C.
  // shape_of stops at four, which keeps the index inside this array.
  static const uint8_t f_flags[] = {0, 0x08, 0x0C, 0x0E, 0x0F};
  flag |= f_flags[s.fixed_f.size()];
  Bytes out{flag};
  if (!ls_style) {
    // shape_of admits values up to 0xEF, so the complement is at least 0x10: 0xEF becomes 0x10 and
    // 0x01 becomes 0xFE.
    out.push_back(static_cast<uint8_t>(~c[1]));
    out.push_back(c[2]);
    out.push_back(c[3]);
  }
  int idx = tcomp_find(t->list[L_CONTROL], c.data() + 4, 3);
  if (idx == TCOMP_LITERAL) {
    // No size is written here, as there are exactly three bytes.
    out.push_back(TCOMP_LITERAL);
    out.insert(out.end(), c.begin() + 4, c.begin() + 7);
  } else {
    out.push_back(static_cast<uint8_t>(idx));
  }
  if (s.a >= 0) literal(out, L[static_cast<size_t>(s.a)].bytes);
  if (s.b >= 0) indexed_or_literal(out, t, 1, L[static_cast<size_t>(s.b)].bytes);
  if (s.c >= 0) indexed_or_literal(out, t, 2, L[static_cast<size_t>(s.c)].bytes);
  if (s.d >= 0) indexed_or_literal(out, t, 3, L[static_cast<size_t>(s.d)].bytes);
  if (s.e >= 0) indexed_or_literal(out, t, 4, L[static_cast<size_t>(s.e)].bytes);
  for (int f : s.fixed_f) {
    const Bytes& b = L[static_cast<size_t>(f)].bytes;
    int p = packable(b) ? tcomp_find(t->list[L_F], b.data() + 1, 9) : TCOMP_LITERAL;
    if (p == TCOMP_LITERAL) {
      literal(out, b);
    } else {
      out.push_back(static_cast<uint8_t>(p));
      Bytes packed = pack_text(b.data() + 10, b.size() - 11);
      out.insert(out.end(), packed.begin(), packed.end());
    }
  }
  for (int m : s.literal) {
    const Bytes& b = L[static_cast<size_t>(m)].bytes;
    put16(out, static_cast<unsigned>(b.size()));
    out.insert(out.end(), b.begin(), b.end());
  }
  if (s.x >= 0) {
    const Bytes& b = L[static_cast<size_t>(s.x)].bytes;
    // The count includes the letter X although the letter itself is not written: a line of 5 bytes
    // gives 05 and four bytes.
    out.push_back(static_cast<uint8_t>(b.size()));
    out.insert(out.end(), b.begin() + 1, b.end());
  }
  return out;
}

bool expands_to(const tcomp_table* t, const Bytes& enc, const Bytes& data) {
  static uint8_t out[0x10000];
  int n = 0;
  int rc = tdecompress(t, enc.data(), static_cast<int>(enc.size()), out, sizeof out, &n);
  return rc == TDEC_OK && static_cast<size_t>(n) == data.size() &&
         (data.empty() || std::memcmp(out, data.data(), data.size()) == 0);
}

Bytes table_file(const std::vector<Bytes>& lines) {
  Bytes out;
  for (const Bytes& l : lines) {
    out.push_back(static_cast<uint8_t>(l.size()));
    out.push_back(0);
    out.insert(out.end(), l.begin(), l.end());
  }
  return out;
}

// The length counts its own header. 253 encoded bytes give the single byte 254; with 254 the sum
// would be 255, the mark of the long form, so FF is followed by 257 as 01 01.
Bytes with_sub_header(const Bytes& enc) {
  Bytes out;
  if (enc.size() + 1 < 255) {
    out.push_back(static_cast<uint8_t>(enc.size() + 1));
  } else {
    out.push_back(255);
    put16(out, static_cast<unsigned>(enc.size() + 3));
  }
  out.insert(out.end(), enc.begin(), enc.end());
  return out;
}

// bytes into the temporary file of f, which is to take path's place.
bool write_out(OutFile& f, const std::string& path, const Bytes& bytes, Diagnostics& diag) {
  std::string error;
  if (!out_open(f, path.c_str(), error)) {
    diag.errors.push_back(error);
    return false;
  }
  if (write_file(out_path(f), bytes)) return true;
  diag.errors.push_back("cannot write " + path + ": " + std::strerror(errno));
  return false;
}

// Compressed file records of dict, and the table file (written into tab,
// to take tab_path's place).
bool compress(const Dictionary& dict, OutFile& tab, const std::string& tab_path, std::vector<FileRecord>& recs,
              Diagnostics& diag) {
  // The style belongs to the whole dictionary: a single B line in one record makes every record a
  // stem record.
  bool ls_style = true;
  for (const Entry& e : dict.entries)
    for (const Record& r : e.records)
      if (has_line(r, 'B')) ls_style = false;
  std::map<std::pair<int, Bytes>, long> counts;
  for (const Entry& e : dict.entries)
    for (const Record& r : e.records) {
      Shape s;
      std::string why;
      if (!shape_of(r, ls_style, s, why)) continue;
      std::vector<Usage> u;
      usages_of(r, s, u);
      for (const Usage& x : u) ++counts[{x.list, x.line}];
    }
  std::vector<Bytes> lists[TCOMP_LISTS];
  if (!write_out(tab, tab_path, table_file(choose_table(counts, ls_style, lists)), diag)) return false;
  int bad = 0;
  // The table is loaded back from the temporary file, so encode uses the line numbers that the
  // engine itself will assign.
  tcomp_table* t = tcomp_load(out_path(tab).c_str(), &bad);
  if (!t) {
    diag.errors.push_back("cannot read back " + tab_path);
    return false;
  }
  for (const Entry& e : dict.entries) {
    Bytes joined;
    for (const Record& r : e.records) {
      Bytes data = record_data(r);
      Shape s;
      std::string why;
      Bytes enc;
      if (shape_of(r, ls_style, s, why)) {
        enc = encode(r, s, t, ls_style);
        if (!expands_to(t, enc, data)) {
          why = "its lines do not come back the same from the compressed form";
          enc.clear();
        }
      }
      if (ls_style) {
        if (enc.empty()) {
          diag.error(r.where, "this LS record cannot be compressed: " + why);
          // Going on with the next record lets one run report all the records that fail; diag.ok()
          // at the end still makes the result false.
          continue;
        }
        Bytes sub = with_sub_header(enc);
        joined.insert(joined.end(), sub.begin(), sub.end());
        continue;
      }
      if (enc.empty()) {
        // A plain record is accepted only if its second byte is below TCOMP_PLAIN_BELOW. In an
        // encoded stem record that byte is the complemented LS byte, so its value tells the two
        // forms apart.
        if (data.size() >= 2 && data[1] >= TCOMP_PLAIN_BELOW) {
          diag.error(r.where, "this record's data cannot be stored in a compressed dictionary");
          continue;
        }
        enc = data;
      }
      recs.push_back({e.key, enc, r.where});
    }
    if (ls_style) recs.push_back({e.key, joined, e.where});
  }
  tcomp_free(t);
  return diag.ok();
}

// Runs on the records as they will be stored, so compression can bring an entry under the limit,
// while an LS entry counts with all its sub-records together.
bool check_sizes(const std::vector<FileRecord>& recs, Diagnostics& diag) {
  for (const FileRecord& r : recs)
    if (r.key.size() + 1 + r.data.size() > static_cast<size_t>(READ_DIC_BUFFER))
      diag.error(r.where, "the entry of key \"" + r.key + "\" is larger than " + std::to_string(READ_DIC_BUFFER) +
                              " bytes");
  return diag.ok();
}

}  // namespace

void capture_engine_messages() { host_interface().message_function = gather; }

// The engine's messages without the permanent store's reports of each
// allocation ("Allocating ... bytes...OK"): what is left is the reason.
std::string take_engine_messages() {
  // The swap empties the shared string, so the next call returns only messages that arrived after
  // this one.
  std::string s;
  s.swap(engine_messages);
  std::string out;
  size_t at = 0;
  while (at < s.size()) {
    size_t end = s.find('\n', at);
    end = end == std::string::npos ? s.size() : end + 1;
    std::string_view line(s.data() + at, end - at);
    at = end;
    if (line.starts_with("Allocating ")) {
      size_t report_end = line.find("bytes...");
      // Removes the report up to and including "bytes...", which is 8 characters long. "Allocating
      // 100 bytes...OK" then leaves OK and is dropped; any other rest is kept as the reason.
      if (report_end != std::string_view::npos) line.remove_prefix(report_end + 8);
      if (line == "OK\n" || line == "OK") continue;
    }
    out += line;
  }
  return out;
}

// "main" and "main.esd" both give main.esd, main.ndx and main.tab. Another extension stays part of
// the base: "words.dat" gives words.dat, words.dat.ndx and words.dat.tab.
CompileFiles compile_files(const std::string& output) {
  std::string ext = extension_of(output);
  std::string base = ext == ".esd" ? strip_extension(output) : output;
  return {ext.empty() ? output + ".esd" : output, base + ".ndx", base + ".tab"};
}

bool compile(const Dictionary& dict, const std::string& output, const CompileOptions& opt, Diagnostics& diag) {
  std::string ext = extension_of(output);
  if ((opt.image || opt.compress) && ext != ".esd") {
    diag.errors.push_back(output + ": an image or a compressed dictionary must be named *.esd");
    return false;
  }
  const CompileFiles names = compile_files(output);
  // Each file is written into a temporary file of its own beside it; the
  // files take their places together, once all are written.
  OutFile db_file, ndx_file, tab_file;
  auto discard = [&] {
    out_discard(db_file);
    out_discard(ndx_file);
    out_discard(tab_file);
  };
  std::vector<FileRecord> recs;
  if (opt.compress) {
    if (!compress(dict, tab_file, names.tab, recs, diag)) {
      discard();
      return false;
    }
  } else {
    for (const Entry& e : dict.entries)
      for (const Record& r : e.records) recs.push_back({e.key, record_data(r), r.where});
  }
  if (!check_sizes(recs, diag)) {
    discard();
    return false;
  }
  if (opt.image && recs.empty()) {
    // The engine refuses an image whose index is empty.
    diag.errors.push_back(output + ": an image needs at least one record");
    discard();
    return false;
  }
  Bytes db, index;
  if (opt.image) {
    image_files(recs, db, index);
  } else {
    db = record_file(recs);
  }
  // Both writes come before the first commit, so a failed write leaves the files already in place
  // as they were.
  bool ok = write_out(db_file, names.db, db, diag) && (!opt.image || write_out(ndx_file, names.ndx, index, diag));
  std::string error;
  ok = ok && out_commit(db_file, error) && (!opt.image || out_commit(ndx_file, error)) &&
       (!opt.compress || out_commit(tab_file, error));
  if (!error.empty()) diag.errors.push_back(error);
  discard();
  // The engine takes any table beside a main dictionary: a table left from
  // an earlier compressed build would garble these records.
  if (ok && !opt.compress && ext == ".esd") std::remove(names.tab.c_str());
  return ok;
}

// The list may name a file twice: "main.ndx" gives itself, then main.esd, main.ndx and main.tab.
std::vector<std::string> dictionary_files(const std::string& path) {
  std::string ext = extension_of(path);
  if (ext != ".esd" && ext != ".ndx" && ext != ".tab") {
    char db_name[DICT_NAME_SIZE + 4];
    if (!kel_db_file_name(path.c_str(), db_name, sizeof db_name)) return {path};
    return {path, db_name, path + ".ndx"};
  }
  std::string slot = strip_extension(path);
  return {path, slot + ".esd", slot + ".ndx", slot + ".tab"};
}

bool read_binary(const std::string& path, Dictionary& dict, std::string& error) {
  std::string ext = extension_of(path);
  bool main_name = ext == ".esd" || ext == ".ndx" || ext == ".tab";
  std::string slot_path = main_name ? strip_extension(path) : path;
  dict_desc d;
  std::memset(&d, 0, sizeof d);
  // The comparison leaves room for the NUL that strcpy adds below.
  if (slot_path.size() >= sizeof d.path) {
    error = path + ": the name is longer than " + std::to_string(sizeof d.path - 1) + " characters";
    return false;
  }
  std::strcpy(d.path, slot_path.c_str());
  char db_name[DICT_NAME_SIZE + 4];
  kel_db_file_name(d.path, db_name, sizeof db_name);
  d.in_memory = 1;
  d.area_size = win32img_size(db_name) + DICT_AREA_SLACK;
  bool ok = kel_db_open(&d.db, d.path, 1, &d.rec_estimate) == 0;
  int bad = 0;
  // A null table is an error only if bad is set as well; otherwise the records are read without
  // one.
  if (ok && main_name) d.table = tcomp_load((slot_path + ".tab").c_str(), &bad);
  ok = ok && !bad && read_dic(&d) == 0;
  kel_db_close(&d.db, d.path);
  static uint8_t out[0x10000];
  for (uint32_t i = 0; ok && i < d.num_recs; ++i) {
    std::string key = d.keys[i];
    int len = 0;
    const uint8_t* data = drec_data(&d, i, &len);
    std::vector<Bytes> stored;
    // Undoes the joining done by compress for LS entries. sub is the length with the header and
    // head the header alone, so the encoded bytes lie between the two.
    if (d.table && d.table->no_b_lines) {
      for (int pos = 0; pos < len;) {
        int head = 0;
        int sub = drec_sublen(data + pos, len - pos, &head);
        if (sub < 0) {
          error = "entry " + key + ": its sub-records are cut";
          ok = false;
          break;
        }
        stored.emplace_back(data + pos + head, data + pos + sub);
        pos += sub;
      }
    } else {
      stored.emplace_back(data, data + len);
    }
    // compile writes a stem entry's records one by one under the same key, and neighbours with
    // equal keys are gathered into one entry again here. Only the last entry is compared.
    if (dict.entries.empty() || dict.entries.back().key != key) dict.entries.push_back(Entry{key, {}, 0});
    for (const Bytes& s : stored) {
      int n = 0;
      if (tdecompress(d.table, s.data(), static_cast<int>(s.size()), out, sizeof out, &n) != TDEC_OK) {
        error = "entry " + key + ": a record cannot be expanded";
        ok = false;
        break;
      }
      dict.entries.back().records.push_back(record_from_data(out, static_cast<size_t>(n)));
    }
  }
  // A failure inside the loop has already set its own text; this one covers opening, loading the
  // table and reading.
  if (!ok && error.empty()) {
    error = path + ": cannot be read\n" + take_engine_messages();
    if (error.ends_with('\n')) error.pop_back();  // the line is ended where the error is printed
  }
  // Reached on success and failure alike once the files have been opened. After a failure dict may
  // still hold the entries read up to that point.
  read_dic_release(&d);
  tcomp_free(d.table);
  return ok;
}

}  // namespace kd
