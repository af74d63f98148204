// The record dump of the snapshots (dig_word_write) and the LS match trace
// in the dot-command form of the rule language (ls_print_dot_form).
//
// A dumped record, line by line (only the lines whose part exists):
//   "%02x %02x%02x %s"   B0, POS, BPQ, the word text
//   "   MB-" "   MN-" "   MA-"   before-, main and after-text
//   "   DM-" code(8 hex) text ... | "   MD-"   the meaning chain
//   "  CAT-" 35 + 35 bytes, "  SEM-" names   the category bitmap
//   "  CP%c-" entries, "  CPR-" 8 bytes       the first clue node
//   "  SMC-" 10 bytes                          the SMC set of B145
//   "  Misc:" NFW / TG= / HM= / LEX=
// then the raw bytes 2-63 and 84-191 in eight rows of groups "%03d-" with
// ". " for a zero byte. Reading dumps back is not done here.
#include "run/dig_word.h"

#include <cctype>

#include "dictionary/sem_name.h"
#include "globals.h"
#include "rules/find_lex.h"
#include "typesdlu.h"

namespace {

const char* text_or_empty(const char* t) { return t ? t : ""; }

void put_byte(FILE* f, uint8_t b) {
  if (b)
    std::fprintf(f, "%02x", b);
  else
    std::fputs(". ", f);
}

// A group of 8 bytes (a blank after each half) or of 6 (three blanks after
// each half): both are 22 characters wide, so the rows line up.
void put_group(FILE* f, unsigned w, unsigned first, unsigned size) {
  const char* gap = size == 6 ? "   " : " ";
  std::fprintf(f, "%03u-", first);
  for (unsigned i = 0; i < size; ++i) {
    put_byte(f, aa_get_byte(w, first + i));
    if (i + 1 == size / 2 || i + 1 == size) std::fputs(gap, f);
  }
}

void put_bytes(FILE* f, unsigned w, unsigned first, unsigned count) {
  for (unsigned i = 0; i < count; ++i) put_byte(f, aa_get_byte(w, first + i));
}

void put_raw_rows(FILE* f, unsigned w) {
  std::fputs("   ", f);
  put_group(f, w, 2, 6), put_group(f, w, 8, 8), put_group(f, w, 16, 8);
  std::fputs("\n   ", f);
  put_group(f, w, 24, 8), put_group(f, w, 32, 8);
  std::fprintf(f, "%03d-", 40), put_bytes(f, w, 40, 2);
  std::fputs("\n   ", f);
  put_group(f, w, 42, 6), put_group(f, w, 48, 8), put_group(f, w, 56, 8);
  std::fputs("\n   ", f);
  put_group(f, w, 84, 8), put_group(f, w, 92, 8), put_group(f, w, 100, 8);
  std::fputs("\n   ", f);
  put_group(f, w, 108, 6), put_group(f, w, 114, 8), put_group(f, w, 122, 8);
  std::fputs("\n   ", f);
  put_group(f, w, 130, 8), put_group(f, w, 138, 8);
  std::fprintf(f, "%03d-", 146), put_bytes(f, w, 146, 2);
  std::fputs("     ", f);
  put_bytes(f, w, 148, 4);
  std::fprintf(f, "\n%25s", "");
  put_group(f, w, 152, 8), put_group(f, w, 160, 8);
  std::fputs("\n   ", f);
  put_group(f, w, 168, 8), put_group(f, w, 176, 8), put_group(f, w, 184, 8);
  std::fputs("\n", f);
}

void put_meanings(FILE* f, const AA& r) {
  if (!r.B194) {
    std::fputs("   MD-\n", f);
    return;
  }
  std::fputs("   DM-", f);
  WalkLimit limit{"meaning chain of the record dump"};
  for (const DM* d = r.B194; d && limit.step(); d = d->next)
    std::fprintf(f, "%02x%02x%02x%02x %s ", (d->meaning_code >> 24) & 0xFF, (d->meaning_code >> 16) & 0xFF,
                 (d->meaning_code >> 8) & 0xFF, d->meaning_code & 0xFF, text_or_empty(d->text));
  std::fputs("\n", f);
}

void put_categories(FILE* f, const AA& r) {
  if (!r.B226) return;
  std::fputs("  CAT-", f);
  for (unsigned i = 0; i < CAT_BYTES; ++i) {
    if (i == CAT_BYTES / 2) std::fputs("\n      ", f);
    std::fprintf(f, "%02x", r.B226[i]);
  }
  std::fputs("\n  SEM-", f);
  sem_names_print(r.B226, f);
  std::fputs("\n", f);
}

// The first clue node: its selector's low nibble as the digit, its entries
// up to the end byte 255 (or the end of the node's copy of the line), each
// "%02d " (byte >> 2) + 1 followed by (byte & 3) pairs "G%02d O%02d "; then
// bytes 1-8 of the node (the line length high byte first, then the six line
// bytes) when any of them is nonzero.
void put_clue(FILE* f, const AA& r) {
  const ClueNode* c = r.B206;
  if (!c) return;
  std::fprintf(f, "  CP%c-", '0' + (c->selector & 0x0F));
  unsigned size = c->rest && c->line_length > ELN_REST ? c->line_length - ELN_REST : 0;
  for (unsigned i = 0; i < size && c->rest[i] != CODES_END;) {
    uint8_t entry = c->rest[i++];
    std::fprintf(f, "%02d ", (entry >> 2) + 1);
    if (i + 2 * (entry & 3u) > size) break;  // pairs cut off by the line's end
    for (unsigned k = 0; k < (entry & 3u); ++k, i += 2)
      std::fprintf(f, "G%02d O%02d ", c->rest[i], c->rest[i + 1]);
  }
  std::fputs("\n", f);
  uint8_t block[8] = {static_cast<uint8_t>(c->line_length >> 8), static_cast<uint8_t>(c->line_length & 0xFF)};
  for (unsigned i = 0; i < 6; ++i) block[2 + i] = c->bytes[i];
  bool any = false;
  for (uint8_t b : block) any = any || b;
  if (!any) return;
  std::fputs("  CPR-", f);
  for (uint8_t b : block) std::fprintf(f, "%02x", b);
  std::fputs("\n", f);
}

void put_smc(FILE* f, const AA& r) {
  if (!r.B242) return;
  const uint8_t* set = r.B242 + (r[B145] & B145_MEANING) * SMC_SET_BYTES;
  std::fputs("  SMC-", f);
  for (unsigned i = 0; i < SMC_SET_BYTES; ++i) std::fprintf(f, "%02x", set[i]);
  std::fputs("\n", f);
}

void put_misc(FILE* f, const AA& r) {
  std::fputs("  Misc:", f);
  uint8_t mark = r[B101];
  if (mark == B101_NOT_FOUND)
    std::fputs("NFW ", f);
  else if (std::isalnum(mark))
    std::fprintf(f, "TG=%c ", mark);
  if (r[HMNUM]) std::fprintf(f, "HM=%d ", r[HMNUM]);
  if (r[LXNUM]) std::fprintf(f, "LEX=%s ", lex_name(r[LXNUM]));
  std::fputs("\n", f);
}

}  // namespace

void dig_word_write(FILE* f, unsigned w) {
  AA& r = A(w);
  r[B88] = static_cast<uint8_t>(r.B210 >> 16);
  r[B89] = static_cast<uint8_t>(r.B210 >> 8);
  r[B90] = static_cast<uint8_t>(r.B210);
  std::fprintf(f, "%02x %02x%02x %s\n", aa_get_byte(w, B0), aa_get_byte(w, POS), aa_get_byte(w, BPQ),
               text_or_empty(r.B251));
  if (r.B218 && r.B218[0]) std::fprintf(f, "   MB-%s\n", r.B218);
  if (r.B198 && r.B198[0]) std::fprintf(f, "   MN-%s\n", r.B198);
  if (r.B222 && r.B222[0]) std::fprintf(f, "   MA-%s\n", r.B222);
  put_meanings(f, r);
  put_categories(f, r);
  put_clue(f, r);
  put_smc(f, r);
  put_misc(f, r);
  put_raw_rows(f, w);
}

namespace {

constexpr uint32_t LS_OPERATION = 0x800000;  // bit 23: an operation, else an LS number

// One operation code of a rule: byte 2 the operation, byte 1 its value v,
// byte 0 its byte number n.
void put_operation(uint32_t code) {
  unsigned op = (code >> 16) & 0xFF, v = (code >> 8) & 0xFF, n = code & 0xFF;
  unsigned long c = code;
  switch (op) {
    case 0xE1: std::printf(".SETBYTE(%lx) ", c); return;
    case 0xE2: std::printf(".BEG_NEG(%lx) ", c); return;
    case 0xE3: std::printf(".END_NEG(%lx) ", c); return;
    case 0xE4: std::printf(".TGTL(%lx) ", c); return;
    case 0xEA: std::printf(".SETCN(%lx) ", c); return;
    case 0xEE: std::printf(".SB(%lx) ", c); return;
    case 0xEF: std::printf(".HM(%lx) ", c); return;
    case 0xF0: std::printf(".CLS%2d-%02x ", n, v); return;
    case 0xF1:
      if (v == 0x4E)
        std::printf(".BR%d ", n);
      else if (v == 0x60)
        std::printf(".BL%d ", n);
      else if (v == 0)
        std::printf(".B%d ", n);
      else
        std::printf("%lx ", c);
      return;
    case 0xF2: std::printf(".B%d=%02x ", n, v); return;
    case 0xF3: std::printf(".B%dx%02x ", n, v); return;
    case 0xF4: std::printf(".B%d!=%02x ", n, v); return;
    case 0xF5: std::printf(".B%d,FF,%02x ", n, v); return;
    case 0xF6: std::printf(".B%d,NZ,%02x ", n, v); return;
    case 0xF7: std::printf(".B%d,BF,%02x ", n, v); return;
    case 0xF8: std::printf(".B%d,BN,%02x ", n, v); return;
    case 0xF9: std::printf(".B%d,CH,%02x ", n, v); return;
    case 0xFA: std::printf(".SEMCAT(%lx) ", c); return;
    case 0xFB: std::printf(".KEYWD(%lx) ", c); return;
    case 0xFC: std::printf(".WPOP(%lx) ", c); return;
    case 0xFD: std::printf(".MID(%lx) ", c); return;
    case 0xFE:
      if (code == 0xFE0000)
        std::printf(".IF ");
      else if (code == 0xFE0100)
        std::printf(".OR ");
      else
        std::printf("%lx ", c);
      return;
    case 0xFF: std::printf(".DOPM(%lx) ", c); return;
    default: std::printf("%lx ", c); return;
  }
}

}  // namespace

void ls_print_dot_form(unsigned word, unsigned poe, unsigned count, const uint32_t* codes, const char* rule_text) {
  if (debug_options != 0xFFFF && !(debug_options & 0x01)) return;
  const AA& r = A(word);
  std::printf("LS MATCH word %x (lsnum %lx) for POE %x\n", word, static_cast<unsigned long>(r.B210), poe);
  if (rule_text && rule_text[0]) {
    std::printf("%s\n", rule_text);
    return;
  }
  for (unsigned i = 0; codes && i < count; ++i) {
    uint32_t code = codes[i];
    if (code & LS_OPERATION)
      put_operation(code);
    else if (code == r.B210)
      std::printf("[%s]%lx ", text_or_empty(r.B251), static_cast<unsigned long>(code));
    else
      std::printf("(lsnum)%lx ", static_cast<unsigned long>(code));
  }
  std::printf(" ~\n");
}
