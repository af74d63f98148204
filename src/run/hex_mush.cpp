// The compressed snapshots (debug bit 0x40): after each printed part of a
// sentence, one record of the whole sentence (its test numbers, its texts
// and every record from word zero to EOS) is appended to a work file of the
// run's own (in its private work directory); when the run ends the work
// file is compressed with LZSS into "<base>.mes" and removed.
//
// Sentence record (records follow each other without separators):
//   u16 LE  record length, these two bytes included
//   u16 LE  test number: the first number of the "$$&TEST%d-%d" header
//   u32 LE  the second number (the sentence's character offset)
//   source text without its leading "$$&" token, NUL
//   target text (accent codes written as Latin-1), NUL
//   u16 BE  word block length, these two bytes included; then per record:
//     u16 BE  entry length, these two bytes included
//     word text (B251), NUL; dictionary key (B246), NUL; main text, NUL
//     packed B0-B191: length byte (itself included), presence map (u16 BE,
//       0x8000 >> k for frequent position k), the present frequent bytes in
//       table order, then (byte number, value) for every other nonzero byte
//     category bits: length byte (itself included), then the distance of
//       each set bit of the 560 from the one before (the first from 0), a
//       distance of 255 or more as bytes 255 of 255 positions each and the
//       rest; the byte 1 alone without a bitmap or without B148 0x80
// A record with a part too long for its length field is left out, traced.
// Reading the records back is not done here.
#include "run/hex_mush.h"

#include <cctype>
#include <cstring>
#include <string>

#include "messages.h"
#include "run/gloreps.h"
#include "run/lzss.h"
#include "run/snapshot.h"
#include "run/xx_tran.h"

mush_handle mush_file = {nullptr, ""};

namespace {

constexpr unsigned PACKED_BYTES = 192;  // B0-B191
constexpr unsigned CAT_BITS = CAT_BYTES * 8;
constexpr uint8_t FREQUENT_POSITIONS[16] = {0, 1, 4, 8, 12, 44, 53, 58, 59, 60, 91, 101, 106, 108, 111, 140};
constexpr unsigned LENGTH_BYTE_MAX = 255;
constexpr size_t LENGTH_FIELD_MAX = 0xFFFF;

const char* txt(const char* t) { return t ? t : ""; }

// The records before their compression: a work file of the run.
std::string work_name() { return xx_work_file("snapshots.mes"); }

void put_text(std::vector<uint8_t>& out, const char* t) {
  t = txt(t);
  out.insert(out.end(), t, t + std::strlen(t) + 1);
}

void put_u16_be(std::vector<uint8_t>& out, size_t at, size_t v) {
  out[at] = static_cast<uint8_t>(v >> 8);
  out[at + 1] = static_cast<uint8_t>(v);
}

void put_le(std::vector<uint8_t>& out, uint32_t v, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

int frequent_index(unsigned n) {
  for (int k = 0; k < 16; ++k)
    if (FREQUENT_POSITIONS[k] == n) return k;
  return -1;
}

// Closes a part that began at start with its length byte; false (and the
// part removed) when it is longer than the byte can say.
bool close_length_byte(std::vector<uint8_t>& out, size_t start) {
  size_t n = out.size() - start;
  if (n > LENGTH_BYTE_MAX) {
    out.resize(start);
    return false;
  }
  out[start] = static_cast<uint8_t>(n);
  return true;
}

bool word_entry(unsigned w, std::vector<uint8_t>& out) {
  size_t start = out.size();
  out.resize(start + 2);
  const AA& r = A(w);
  put_text(out, r.B251);
  put_text(out, r.B246);
  put_text(out, r.B198);
  if (!mush_pack_bytes(w, out) || !mush_pack_categories(w, out)) {
    dbg_printf("Compressed snapshot: word %02x %s does not fit its entry\n", w, txt(r.B251));
    return false;
  }
  size_t n = out.size() - start;
  if (n > LENGTH_FIELD_MAX) {
    dbg_printf("Compressed snapshot: word %02x %s does not fit its entry\n", w, txt(r.B251));
    return false;
  }
  put_u16_be(out, start, n);
  return true;
}

// The source text without a leading token beginning "$$&".
const char* without_header(const char* text) {
  text = txt(text);
  if (std::strncmp(text, "$$&", 3) != 0) return text;
  const char* blank = std::strchr(text, ' ');
  return blank ? blank + 1 : "";
}

bool accent_language(char letter) { return letter && std::strchr("SIPFG", letter); }

}  // namespace

bool mush_pack_bytes(unsigned w, std::vector<uint8_t>& out) {
  size_t start = out.size();
  uint16_t map = 0;
  for (int k = 0; k < 16; ++k)
    if (aa_get_byte(w, FREQUENT_POSITIONS[k])) map = static_cast<uint16_t>(map | (0x8000u >> k));
  out.push_back(0);
  out.push_back(static_cast<uint8_t>(map >> 8));
  out.push_back(static_cast<uint8_t>(map));
  for (int k = 0; k < 16; ++k)
    if (uint8_t v = aa_get_byte(w, FREQUENT_POSITIONS[k])) out.push_back(v);
  for (unsigned n = 0; n < PACKED_BYTES; ++n) {
    uint8_t v = aa_get_byte(w, n);
    if (!v || frequent_index(n) >= 0) continue;
    out.push_back(static_cast<uint8_t>(n));
    out.push_back(v);
  }
  return close_length_byte(out, start);
}

bool mush_pack_categories(unsigned w, std::vector<uint8_t>& out) {
  size_t start = out.size();
  out.push_back(0);
  const AA& r = A(w);
  if (r.B226 && (r[B148] & B148_CAT)) {
    unsigned previous = 0;
    for (unsigned p = 0; p < CAT_BITS; ++p) {
      if (!(r.B226[p / 8] & (1u << (p % 8)))) continue;
      unsigned gap = p - previous;
      for (int i = 0; i < 2 && gap >= 255; ++i, gap -= 255) out.push_back(255);
      out.push_back(static_cast<uint8_t>(gap));
      previous = p;
    }
  }
  return close_length_byte(out, start);
}

bool mush_write_rec(FILE* stream, const mush_sentence& s) {
  std::vector<uint8_t> rec(2);
  put_le(rec, s.test_number, 2);
  put_le(rec, s.offset, 4);
  put_text(rec, s.source);
  put_text(rec, s.target);
  size_t block = rec.size();
  rec.resize(block + 2);
  for (unsigned w = 0; w < s.words; ++w)
    if (!word_entry(w, rec)) return false;
  if (rec.size() - block > LENGTH_FIELD_MAX || rec.size() > LENGTH_FIELD_MAX) {
    dbg_printf("Compressed snapshot: the sentence does not fit its record\n");
    return false;
  }
  put_u16_be(rec, block, rec.size() - block);
  rec[0] = static_cast<uint8_t>(rec.size());
  rec[1] = static_cast<uint8_t>(rec.size() >> 8);
  return std::fwrite(rec.data(), 1, rec.size(), stream) == rec.size();
}

bool mush_open(const char* name, mush_handle* h, int mode) {
  if (mode != MUSH_WRITE || diag_name_is_input(name)) return false;
  const std::string work = work_name();
  if (work.empty()) return false;
  std::snprintf(h->name, sizeof h->name, "%s", name);
  h->stream = diag_open_output(work.c_str(), "wb");
  return h->stream != nullptr;
}

void mush_close(mush_handle* h, int mode) {
  if (mode != MUSH_WRITE || !h->stream) return;
  std::fclose(h->stream);
  h->stream = nullptr;
  const std::string work = work_name();
  FILE* plain = std::fopen(work.c_str(), "rb");
  if (!plain) {
    host_error("Unable to open %s for input\n", work.c_str());
    return;
  }
  BitFile* packed = OpenOutputBitFile(h->name, "wb");
  if (!packed) {
    host_error("Unable to open %s for output\n", h->name);
    std::fclose(plain);
    return;
  }
  lzss_compress(plain, packed);
  CloseOutputBitFile(packed);
  std::fclose(plain);
  std::remove(work.c_str());
}

void snapshot_mush(const char* base, const char* ext) {
  dbg_printf("Taking a snapshot at %s\n", ext);
  if (!mush_file.stream) {
    char name[MUSH_NAME_SIZE];
    if (!diag_file_name(name, sizeof name, base, ext) || !mush_open(name, &mush_file, MUSH_WRITE)) {
      dbg_printf("problem opening mush file\n");
      return;
    }
  }
  mush_sentence s{EOS + 1u, 0, 0, "", ""};
  int number = 0, offset = 0;
  if (sentence_text && std::sscanf(sentence_text, "$$&TEST%d-%d", &number, &offset) >= 1) {
    s.test_number = static_cast<uint32_t>(number);
    s.offset = static_cast<uint32_t>(offset);
  }
  std::string source = without_header(sentence_text);
  std::string target = txt(target_text);
  if (accent_language(source_language) && input_conversion == 1)
    source = glorep_apply(source, glorep_accent_to_latin1());
  if (accent_language(target_language) && output_conversion == 1)
    target = glorep_apply(target, glorep_accent_to_latin1());
  s.source = source.c_str();
  s.target = target.c_str();
  mush_write_rec(mush_file.stream, s);
}

void mush_file_close() {
  if (mush_file.stream) mush_close(&mush_file, MUSH_WRITE);
  mush_file = {nullptr, ""};
}
