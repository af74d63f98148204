// This unit reads a decompression table (".tab") and expands compressed
// dictionary records into record lines. Loading dictionaries is read_dic
// and win32img; what the lines mean is dlu_lib.
//
// ".tab" file: lines [length byte][one byte, ignored][length bytes], letter
// first. In memory they are kept as [length][0][bytes] in 16,000 bytes and
// listed by letter ('-', 'B', 'C', 'D', 'E', 'F'); entry i of a list is
// table line i of that letter. A table without 'B' lines serves an
// LS-style dictionary.
//
// Compressed record, stem style (table with 'B' lines):
//   0     flag: 0x80 'A', 0x40 'C', 0x20 'D', 0x10 'E'; low nibble 0x08,
//         0x0C, 0x0E, 0x0F: one to four 'F' lines
//   1-3   control bytes 1-3, byte 1 complemented
//   4     '-' table index (bytes 4-6), or 255 and three literal bytes
//   then  'A' (255 and a literal line), 'B', 'C', 'D', 'E': each a table
//         index or 255 and a literal line [u16 LE length][bytes];
//         'F' lines: 255 and a literal line, or an index of a line prefix
//         followed by packed text; then literal 'F' and 'M' lines as they
//         are; then the rest [length][bytes], which becomes an 'X' line.
//   A record whose byte 1 is below 16 is plain record lines.
// LS style (table without 'B' lines): byte 0 flag, byte 1 the '-' index or
// 255 and three bytes, then as above without the 'B' line.
#include "dictionary/tcomp1.h"

#include <cstdio>
#include <cstring>

#include "dictionary/sget.h"
#include "messages.h"
#include "typesdlu.h"
#include "tmalloc.h"

namespace {

constexpr int TAB_FILE_LINE_HEADER = 2;

// Reading position in a compressed record.
struct Input {
  const uint8_t* data;
  int len;
  int pos;
  bool have(int n) const { return pos + n <= len; }
};

// Record lines being written.
struct Output {
  uint8_t* data;
  int cap;
  int len;
  bool room(int n) const { return len + n <= cap; }
};

bool put_line(Output& out, const uint8_t* bytes, int n) {
  if (n > 0xFFFF || !out.room(n + 2)) return false;
  sput_le16(out.data + out.len, static_cast<uint16_t>(n));
  std::memcpy(out.data + out.len + 2, bytes, static_cast<size_t>(n));
  out.len += n + 2;
  return true;
}

// Table line idx of list l, or null when the list has no such line.
const uint8_t* table_line(const tcomp_table* t, int l, int idx) {
  if (idx < 0 || idx >= t->count[l]) return nullptr;
  return t->list[l][idx];
}

// A literal line: 255, then [u16 LE length][bytes].
bool copy_literal(Input& in, Output& out) {
  if (!in.have(3)) return false;
  int n = sget_le16(in.data + in.pos + 1);
  if (!in.have(3 + n)) return false;
  if (!put_line(out, in.data + in.pos + 3, n)) return false;
  in.pos += 3 + n;
  return true;
}

// A table index or a literal line of list l.
bool expand_line(const tcomp_table* t, int l, Input& in, Output& out) {
  if (!in.have(1)) return false;
  uint8_t b = in.data[in.pos];
  if (b == TCOMP_LITERAL) return copy_literal(in, out);
  const uint8_t* p = table_line(t, l, b);
  if (!p) return false;
  ++in.pos;
  return put_line(out, p + 2, p[0]);
}

// The control line, stem style or LS style.
bool expand_control(const tcomp_table* t, Input& in, Output& out) {
  uint8_t line[8];
  int n;
  line[0] = '-';
  if (t->no_b_lines) {
    line[1] = line[2] = line[3] = 0xAA;
    line[7] = 0;
    n = 8;
    in.pos = 1;
  } else {
    if (!in.have(4)) return false;
    line[1] = static_cast<uint8_t>(~in.data[1]);
    line[2] = in.data[2];
    line[3] = in.data[3];
    n = CTL_LENGTH;
    in.pos = 4;
  }
  if (!in.have(1)) return false;
  if (in.data[in.pos] == TCOMP_LITERAL) {
    if (!in.have(4)) return false;
    std::memcpy(line + 4, in.data + in.pos + 1, 3);
    in.pos += 4;
  } else {
    const uint8_t* p = table_line(t, 0, in.data[in.pos]);
    if (!p || p[0] < 4) return false;
    std::memcpy(line + 4, p + 3, 3);
    ++in.pos;
  }
  return put_line(out, line, n);
}

// One of the fixed 'F' lines: a literal, or a prefix and packed text.
bool expand_f_line(const tcomp_table* t, Input& in, Output& out) {
  if (!in.have(1)) return false;
  uint8_t b = in.data[in.pos];
  if (b == TCOMP_LITERAL) return copy_literal(in, out);
  const uint8_t* p = table_line(t, 5, b);
  if (!p) return false;
  ++in.pos;
  int plen = p[0];
  if (!out.room(plen + 2)) return false;
  char* text = reinterpret_cast<char*>(out.data + out.len + 2 + plen);
  int used = 0;
  int tlen = unpack_text(in.data + in.pos, in.len - in.pos, text, out.cap - out.len - 2 - plen, &used);
  if (tlen < 0) return false;
  in.pos += used;
  int n = plen + tlen + 1;
  if (n > 0xFFFF) return false;
  std::memcpy(out.data + out.len + 2, p + 2, static_cast<size_t>(plen));
  sput_le16(out.data + out.len, static_cast<uint16_t>(n));
  out.len += n + 2;
  return true;
}

int f_line_count(uint8_t flag) {
  int n = 0;
  for (uint8_t bit = 0x08; bit && (flag & bit); bit >>= 1) ++n;
  return n;
}

void report_bad_a_line(const uint8_t* in, int in_len) {
  host_message("Bad A-line!\n");
  for (int i = 0; i < in_len; ++i) host_message("%02x ", in[i]);
  host_message("\n");
}

// The literal 'F' and 'M' lines after the fixed ones, then the rest as an
// 'X' line.
bool expand_rest(Input& in, Output& out) {
  while (in.pos < in.len) {
    if (out.len > TCOMP_COPY_LIMIT) return true;
    if (in.have(3)) {
      int n = sget_le16(in.data + in.pos);
      uint8_t letter = in.data[in.pos + 2];
      if (n >= 1 && in.have(2 + n) && (letter == 'F' || letter == 'M')) {
        if (!put_line(out, in.data + in.pos + 2, n)) return false;
        in.pos += 2 + n;
        continue;
      }
    }
    // The rest of the record: its first byte is the length of the 'X' line.
    int n = in.data[in.pos];
    int rest = in.len - in.pos - 1;
    if (n != rest + 1 || !out.room(n + 2)) return false;
    sput_le16(out.data + out.len, static_cast<uint16_t>(n));
    out.data[out.len + 2] = 'X';
    std::memcpy(out.data + out.len + 3, in.data + in.pos + 1, static_cast<size_t>(rest));
    out.len += n + 2;
    in.pos = in.len;
  }
  return true;
}

}  // namespace

int tcomp_list_of(uint8_t letter) {
  if (!letter) return -1;
  const char* p = std::strchr(TCOMP_LETTERS, letter);
  return p ? static_cast<int>(p - TCOMP_LETTERS) : -1;
}

tcomp_table* tcomp_load(const char* path, int* bad) {
  if (bad) *bad = 0;
  FILE* f = std::fopen(path, "rb");
  if (!f) return nullptr;
  auto* t = static_cast<tcomp_table*>(pmalloc(sizeof(tcomp_table)));
  if (!t) {
    std::fclose(f);
    host_error("Unable to allocate the decompression table %s\n", path);
    if (bad) *bad = 1;
    return nullptr;
  }
  std::memset(t, 0, sizeof(tcomp_table));
  int used = 0;
  bool seen_b = false;
  const char* fault = nullptr;
  for (;;) {
    int len = std::fgetc(f);
    if (len == EOF) break;
    uint8_t bytes[256];
    if (std::fgetc(f) == EOF ||
        (len > 0 && std::fread(bytes, 1, static_cast<size_t>(len), f) != static_cast<size_t>(len))) {
      fault = "Decompression table %s ends inside a line: the file is cut short\n";
      break;
    }
    if (used + len + TAB_FILE_LINE_HEADER > TCOMP_LINE_SPACE) {
      fault = "Decompression table %s holds more than 16000 bytes of lines\n";
      break;
    }
    uint8_t* line = t->lines + used;
    line[0] = static_cast<uint8_t>(len);
    line[1] = 0;
    std::memcpy(line + 2, bytes, static_cast<size_t>(len));
    used += len + TAB_FILE_LINE_HEADER;
    for (int i = 0; i < len; ++i) dbg_printf("%02x", bytes[i]);
    dbg_printf("\n");
    int l = len ? tcomp_list_of(bytes[0]) : -1;
    if (l < 0) continue;  // kept, but listed nowhere
    if (t->count[l] >= TCOMP_LIST_LINES) {
      fault = "Decompression table %s holds more than 255 lines of one letter\n";
      break;
    }
    t->list[l][t->count[l]++] = line;
    if (bytes[0] == 'B') seen_b = true;
  }
  std::fclose(f);
  if (fault) {
    host_error(fault, path);
    pfree(t);
    if (bad) *bad = 1;
    return nullptr;
  }
  t->no_b_lines = seen_b ? 0 : 1;
  return t;
}

void tcomp_free(tcomp_table* table) {
  if (table) pfree(table);
}

int tdecompress(const tcomp_table* t, const uint8_t* in_data, int in_len, uint8_t* out_data, int out_cap,
                int* out_len) {
  Output out{out_data, out_cap, 0};
  *out_len = 0;
  if (!t || (!t->no_b_lines && (in_len < 2 || in_data[1] < TCOMP_PLAIN_BELOW))) {
    if (in_len > out_cap) return TDEC_MALFORMED;
    if (in_len > 0) std::memcpy(out_data, in_data, static_cast<size_t>(in_len));
    *out_len = in_len;
    return TDEC_OK;
  }
  Input in{in_data, in_len, 0};
  int result = TDEC_OK;
  bool ok = in.have(2) && expand_control(t, in, out);
  uint8_t flag = in_data[0];
  if (ok && (flag & TCF_A)) {
    if (in.have(1) && in.data[in.pos] == TCOMP_LITERAL) {
      ok = copy_literal(in, out);
    } else {
      report_bad_a_line(in_data, in_len);
      result = TDEC_BAD_A_LINE;
    }
  }
  if (ok && !t->no_b_lines) ok = expand_line(t, 1, in, out);
  if (ok && (flag & TCF_C)) ok = expand_line(t, 2, in, out);
  if (ok && (flag & TCF_D)) ok = expand_line(t, 3, in, out);
  if (ok && (flag & TCF_E)) ok = expand_line(t, 4, in, out);
  for (int i = f_line_count(flag); ok && i > 0; --i) ok = expand_f_line(t, in, out);
  if (ok) ok = expand_rest(in, out);
  *out_len = out.len;
  return ok ? result : TDEC_MALFORMED;
}

int unpack_text(const uint8_t* in, int in_len, char* out, int out_cap, int* used) {
  const unsigned nibbles = in_len > 0 ? 2u * static_cast<unsigned>(in_len) : 0u;
  unsigned at = 0;
  auto next = [&](int* v) {
    if (at >= nibbles) return false;
    uint8_t b = in[at >> 1];
    *v = (at & 1) ? b & 0x0F : b >> 4;
    ++at;
    return true;
  };
  int len = 0;
  for (;;) {
    int code = 0;
    if (!next(&code)) return -1;
    if (code == 0) break;
    int c;
    if (code < 15) {
      c = TCOMP_PACKED_LETTERS[code - 1];
    } else {
      int hi = 0, lo = 0;
      if (!next(&hi) || !next(&lo)) return -1;
      c = hi << 4 | lo;
    }
    if (len + 1 >= out_cap) return -1;
    out[len++] = static_cast<char>(c);
  }
  if (out_cap < 1) return -1;
  out[len] = '\0';
  *used = static_cast<int>((at + 1) / 2);
  return len;
}

int tcomp_find(uint8_t* const* list, const uint8_t* bytes, int length) {
  for (int i = 0; i < TCOMP_LIST_LINES && list[i]; ++i) {
    const uint8_t* p = list[i];
    if (p[0] == length + 1 && std::memcmp(p + 3, bytes, static_cast<size_t>(length)) == 0) return i;
  }
  return TCOMP_LITERAL;
}
