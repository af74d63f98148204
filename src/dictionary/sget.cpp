// The word and meaning operations on the records of the analysis area:
// resetting records, word pointers, list and mask tests, meaning texts, the
// meaning chain and the semantic bit sets. Filling records from the
// dictionary is the area builder's (rget); the reading swap and the output
// reordering are mvehm and rmve.
//
// The byte-order getters and setters at the end serve every reader of the
// dictionary files, and the dictionary tool that writes them.
//
// These run in the inner loops of every pass: they allocate only on the
// first use of a bitmap, an array, a node or a text copy, always from the
// temporary store, and hold nothing that needs destroying.
#include "dictionary/sget.h"

#include <cstring>

#include "globals.h"
#include "messages.h"
#include "run/safeling.h"
#include "tmalloc.h"

namespace {

// The one empty text that every empty text field points to.
char empty_text[1] = {'\0'};

// A length byte for a text of n characters; longer texts keep their whole
// text and a length of 255.
uint8_t length_byte(size_t n) { return n > 255 ? 255 : static_cast<uint8_t>(n); }

// A copy of n characters of text in the temporary store; the empty text
// when n is 0 or the store gave nothing.
char* text_copy(const char* text, size_t n) {
  if (!text || n == 0) return empty_text;
  char* copy = tmalloc_strndup(text, n);
  return copy ? copy : empty_text;
}

char* text_copy(const char* text) { return text ? text_copy(text, std::strlen(text)) : empty_text; }

bool is_null_meaning(const char* text) { return text && std::strcmp(text, "$$$") == 0; }

void clear_record(unsigned w) {
  AA& r = A(w);
  r = AA{};
  r.B198 = r.B218 = r.B222 = r.B251 = r.B255 = empty_text;
}

// Sets a main text of the word and its length byte.
void put_main_text(AA& r, char* text) {
  r.B198 = text;
  r[B60] = length_byte(std::strlen(text));
}

// The bit set byte that a code names, or null when the set is absent or the
// code's byte lies outside it.
uint8_t* code_byte(uint8_t* set, unsigned size, unsigned code) {
  unsigned byte = code >> 8;
  return set && byte < size ? set + byte : nullptr;
}

uint8_t code_mask(unsigned code) { return static_cast<uint8_t>(code & 0xFF); }

bool dm_class_fits(const DM* node, unsigned cls) {
  uint8_t kind = dm_kind(node);
  switch (cls) {
    case 0x00: return true;
    case 0x10: return (kind & 0xC0) == 0x40;
    case 0x20: return (kind & 0xC0) == 0x80;
    case 0x30: return (kind & 0xC0) == 0xC0;
    case 0x40: return kind < 0x40;
    default: return false;
  }
}

}  // namespace

// ---- the record ----------------------------------------------------------

size_t wipe_word(unsigned w) {
  w &= 0xFF;
  dbg_printf("Wipe word %02x\n", w);
  clear_record(w);
  return w * sizeof(AA);
}

namespace {
bool touched(unsigned i) { return aa_touched[i >> 6] >> (i & 63) & 1; }

// clear_record for those of the records first..end-1 of the area that were
// handed out since they were last cleared (the rest are clear): one fill
// for each run of them costs less than a fill per record.
void clear_records(unsigned first, unsigned end) {
  for (unsigned i = first; i < end;) {
    if (!touched(i)) {
      ++i;
      continue;
    }
    unsigned run = i;
    while (i < end && touched(i)) {
      aa_touched[i >> 6] &= ~(uint64_t{1} << (i & 63));
      ++i;
    }
    std::memset(static_cast<void*>(&aa_table[run]), 0, (i - run) * sizeof(AA));
    for (unsigned k = run; k < i; ++k) {
      AA& r = aa_table[k];
      r.B198 = r.B218 = r.B222 = r.B251 = r.B255 = empty_text;
    }
  }
}
}  // namespace

void aa_wipe_unused() {
  clear_records(EOS + 1u > 1 ? EOS + 1u : 1, AA_WORDS_MAX + 1);
  clear_records(HMEND + 1u > HM_FIRST ? HMEND + 1u : HM_FIRST, AA_RECORDS);
}

void aa_order_init() {
  // The end pseudo-word too: the word after the last position is the end
  // pseudo-word, which RMVE takes as the end of the sentence.
  for (unsigned i = WORD_ZERO; i <= end_pseudo_word(); ++i) A(i)[B192] = A(i)[B193] = static_cast<uint8_t>(i);
}

namespace {
void refuse_write(unsigned w, unsigned n, uint8_t value) {
  dbg_printf("Word %02x: B%u is no byte field, write of %02x refused\n", w & 0xFF, n, value);
}

// The spare byte of the subscript, and the record and number it last stood
// for (none when refused_number is 0).
uint8_t refused_spare;
unsigned refused_word, refused_number;
}  // namespace

void aa_set_byte(unsigned w, unsigned n, uint8_t value) {
  if (n < AA_BYTES) {
    A(w).b[n] = value;
    return;
  }
  refuse_write(w, n, value);
}

void aa_refused_flush() {
  if (refused_number && refused_spare) refuse_write(refused_word, refused_number, refused_spare);
  refused_number = 0;
  refused_spare = 0;
}

uint8_t& aa_refused_byte(const AA* record, unsigned n) {
  aa_refused_flush();
  bool in_area = aa_table && record >= aa_table && record < aa_table + AA_RECORDS;
  refused_word = in_area ? static_cast<unsigned>(record - aa_table) : NO_WORD;
  refused_number = n;
  return refused_spare;
}

bool WalkLimit::walk_limit_reached(const char* what, unsigned steps) {
  if (steps == WALK_LIMIT + 1) dbg_printf("%s: walk stopped after %u steps\n", what, WALK_LIMIT);
  return false;
}

// ---- word pointers and tests ---------------------------------------------

int Setwp(unsigned w, int delta) {
  // ---- time-out poll ----
  // The linguistics guard's cancel flag is polled here: every word walk of
  // every pass moves its pointers through Setwp.
  ling_poll_cancel();
  int to = static_cast<int>(w) + delta;
  if (delta >= 0) {
    if (to > HMEND) {
      dbg_printf("Setwp to after end of Homograph area\n");
      return HMEND + 1;
    }
  } else if (to < 0) {
    dbg_printf("Setwp to before Word zero\n");
    return 0;
  }
  return to;
}

int In_list(uint8_t c, const uint8_t* list) {
  if (!list || c == 0) return 0;
  for (; *list; ++list)
    if (*list == c) return 1;
  return 0;
}

int In_list(uint8_t c, std::initializer_list<uint8_t> list) {
  if (c == 0) return 0;
  for (uint8_t x : list) {
    if (x == 0) break;
    if (x == c) return 1;
  }
  return 0;
}

// ---- links and word texts -------------------------------------------------

unsigned link_back(unsigned n) {
  if (n >= B16 && n <= B23) return n + 10;
  static constexpr struct {
    uint8_t forward, back;
  } pairs[] = {{PCOMP, PGV}, {B47, B48},   {PRDNADJ, LINKGVR}, {B99, B100}, {SEMOBJ, SEMGVR},
               {SEMHDN, SEMMOD}, {SEMPRED, SEMAGNT}, {APP, APGV}, {B141, B142}};
  for (const auto& p : pairs)
    if (p.forward == n) return p.back;
  return 0;
}

void set_link(unsigned w, unsigned n, unsigned target) {
  w &= 0xFF;
  target &= 0xFF;
  const unsigned back = link_back(n);
  if (!back) {
    dbg_printf("set_link: B%u is no link byte\n", n);
    return;
  }
  if (target == 0 || target == NO_WORD) {
    A(w)[n] = 0;
    return;
  }
  A(w)[n] = static_cast<uint8_t>(target);
  A(target)[back] = static_cast<uint8_t>(w);
}

void clear_link(unsigned w, unsigned n) {
  w &= 0xFF;
  const unsigned back = link_back(n);
  if (!back) {
    dbg_printf("clear_link: B%u is no link byte\n", n);
    return;
  }
  unsigned target = A(w)[n];
  A(w)[n] = 0;
  if (target != 0 && target != NO_WORD && A(target)[back] == w) A(target)[back] = 0;
}

std::string_view word_text(unsigned w) {
  const char* t = A(w).B251;
  return t ? std::string_view{t} : std::string_view{};
}

bool word_is(unsigned w, std::string_view t) { return word_text(w) == t; }
bool word_begins(unsigned w, std::string_view t) { return word_text(w).starts_with(t); }
bool word_ends(unsigned w, std::string_view t) { return word_text(w).ends_with(t); }

void trace_word(unsigned w, const char* what) { dbg_printf("Word: %02x %s\n", w & 0xFF, what); }

int Tm_mixed(uint8_t value, uint8_t mask) {
  uint8_t set = value & mask;
  return set != 0 && set != mask;
}

uint8_t Or_bytes(const uint8_t* bytes, size_t n) {
  uint8_t all = 0;
  for (size_t i = 0; bytes && i < n; ++i) all |= bytes[i];
  return all;
}

int Cmp_wkey(unsigned a, unsigned b) {
  const char* ka = A(a).B246;
  const char* kb = A(b).B246;
  return std::strcmp(ka ? ka : "", kb ? kb : "");
}

int Is_c_code(const char* text) { return text && std::strncmp(text, "C$", 2) == 0; }

int Is_cc_code(const char* text) { return text && std::strncmp(text, "CC$", 3) == 0; }

// ---- meaning texts -------------------------------------------------------

void Set_mn(unsigned w, const char* text) {
  AA& r = A(w);
  put_main_text(r, is_null_meaning(text) ? empty_text : text_copy(text));
  r[B101] = B101_MN_SET;
  r[B53] |= B53_SETTR;
}

void Set_mn_src(unsigned w) {
  AA& r = A(w);
  put_main_text(r, is_null_meaning(r.B251) ? empty_text : text_copy(r.B251));
  r[B53] |= B53_SETTR;
}

void Set_mn_dm(unsigned w, const DM* node) {
  AA& r = A(w);
  if (!node || (is_null_meaning(node->text) && (node->meaning_code & 0xFF) == 0 && !node->smc))
    put_main_text(r, empty_text);
  else
    put_main_text(r, text_copy(node->text));
}

void Clr_mn(unsigned w) {
  A(w).B198 = empty_text;
  A(w)[B60] = 0;
}

void Clr_mb(unsigned w) {
  A(w).B218 = empty_text;
  A(w)[B120] = 0;
}

void Clr_ma(unsigned w) {
  A(w).B222 = empty_text;
  A(w)[B124] = 0;
}

int Repl_mn_end(unsigned w, const char* e, const char* r) {
  AA& rec = A(w);
  const char* text = rec.B198 ? rec.B198 : "";
  if (!e) e = "";
  if (!r) r = "";
  size_t len = std::strlen(text), elen = std::strlen(e), rlen = std::strlen(r);
  if (elen > len || std::strcmp(text + len - elen, e) != 0) return 0;
  size_t keep = len - elen;
  auto* joined = static_cast<char*>(tmalloc(keep + rlen + 1));
  if (!joined) return 0;
  std::memcpy(joined, text, keep);
  std::memcpy(joined + keep, r, rlen + 1);
  put_main_text(rec, joined);
  return 1;
}

char* Join_str(char** held, const char* text, int mode) {
  if (!held) return nullptr;
  if (!text) text = "";
  const char* old = *held;
  if (!old || !*old) {
    *held = text_copy(text);
    return nullptr;
  }
  bool text_first = mode == 0 || mode == 1;
  bool blank = mode == 0 || mode == 2;
  const char* first = text_first ? text : old;
  const char* second = text_first ? old : text;
  size_t n1 = std::strlen(first), n2 = std::strlen(second);
  auto* joined = static_cast<char*>(tmalloc(n1 + blank + n2 + 1));
  if (!joined) return nullptr;
  std::memcpy(joined, first, n1);
  if (blank) joined[n1] = ' ';
  std::memcpy(joined + n1 + blank, second, n2 + 1);
  *held = joined;
  return joined;
}

// ---- the meaning chain ---------------------------------------------------

DM* New_dm(uint32_t code, const char* text) {
  auto* node = static_cast<DM*>(tmalloc(sizeof(DM)));
  if (!node) return nullptr;
  node->meaning_code = code;
  node->text = text_copy(text);
  node->text_len = length_byte(std::strlen(node->text));
  return node;
}

void Set_dm(unsigned w, uint32_t code, const char* text) {
  A(w).B194 = New_dm(code, text);
  A(w)[B101] = B101_DM_SET;
  Drop_smc(w);
}

void Set_dm2(unsigned w, uint32_t code1, const char* text1, uint32_t code2, const char* text2) {
  DM* first = New_dm(code1, text1);
  DM* second = New_dm(code2, text2);
  if (first) first->next = second;
  if (second) second->prev = first;
  A(w).B194 = first ? first : second;
  A(w)[B101] = B101_DM_SET;
  Drop_smc(w);
}

void Set_hmdm(unsigned w, const DM* node) {
  if (node && (A(w)[B145] & B145_MEANING) == 0) A(w)[B145] = dm_meaning_number(node);
}

int Find_dm_type(DM** out, DM* chain, unsigned number, unsigned cls) {
  WalkLimit limit{"meaning chain"};
  for (DM* node = chain; node && limit.step(); node = node->next) {
    if (number != 0 && number != dm_meaning_number(node)) continue;
    if (!dm_class_fits(node, cls)) continue;
    if (out) *out = node;
    return 1;
  }
  return 0;
}

int Find_dm(DM** out, DM* chain, unsigned test) {
  return Find_dm_type(out, chain, test & 0x0F, test & 0xF0);
}

int Setwpdm(DM** out, unsigned w, unsigned test) {
  DM* chain = A(w).B194;
  int found = test == 255 ? Find_dm_type(out, chain, A(w)[B145], 0x00) : Find_dm(out, chain, test);
  if (chain)
    dbg_printf("Setwpdm %lx %s WP=%x  tst=%x  ret=%x\n",
               static_cast<unsigned long>(reinterpret_cast<uintptr_t>(chain)),
               chain->text ? chain->text : "", w & 0xFF, test, found);
  else
    dbg_printf("Setwpdm NULL WP=%x  tst=%x  ret=%x\n", w & 0xFF, test, found);
  return found;
}

// ---- semantic bit sets ---------------------------------------------------

int Tst_cat(unsigned w, unsigned code) {
  const uint8_t* byte = code_byte(A(w).B226, CAT_BYTES, code);
  return byte && (*byte & code_mask(code)) != 0;
}

int Set_cat(unsigned w, unsigned code) {
  AA& r = A(w);
  if ((code >> 8) >= CAT_BYTES) {
    dbg_printf("Set_cat %04x: no such category byte\n", code);
    return 0;
  }
  if (!r.B226) {
    r.B226 = static_cast<uint8_t*>(tmalloc(CAT_BYTES));
    if (!r.B226) return 0;
    r[B148] |= B148_CAT;
  }
  *code_byte(r.B226, CAT_BYTES, code) |= code_mask(code);
  return 1;
}

int Clr_cat(unsigned w, unsigned code) {
  if (!A(w).B226) return 0;
  uint8_t* byte = code_byte(A(w).B226, CAT_BYTES, code);
  if (!byte) {
    dbg_printf("Clr_cat %04x: no such category byte\n", code);
    return 0;
  }
  *byte &= static_cast<uint8_t>(~code_mask(code));
  return 1;
}

int Cat_overlap(unsigned a, unsigned b, unsigned code1, unsigned code2) {
  const AA& ra = A(a);
  const AA& rb = A(b);
  if (!ra.B226 || !rb.B226 || !(ra[B148] & B148_CAT) || !(rb[B148] & B148_CAT)) return 0;
  uint8_t common[CAT_BYTES];
  for (unsigned i = 0; i < CAT_BYTES; ++i) common[i] = ra.B226[i] & rb.B226[i];
  for (unsigned code : {code1, code2})
    if (uint8_t* byte = code_byte(common, CAT_BYTES, code)) *byte &= static_cast<uint8_t>(~code_mask(code));
  return Or_bytes(common, CAT_BYTES) != 0;
}

uint8_t* Get_smc(unsigned w) {
  uint8_t* array = A(w).B242;
  return array ? array + (A(w)[B145] & B145_MEANING) * SMC_SET_BYTES : nullptr;
}

int Tst_smc(unsigned w, unsigned code) {
  const uint8_t* byte = code_byte(Get_smc(w), SMC_SET_BYTES, code);
  return byte && (*byte & code_mask(code)) != 0;
}

uint8_t* Alloc_smc(unsigned w) {
  AA& r = A(w);
  if (!r.B242) {
    r.B242 = static_cast<uint8_t*>(tmalloc(SMC_ARRAY_BYTES));
    if (!r.B242) return nullptr;
    r[B156] |= B156_SMC;
    dbg_printf("SMCptr null.  Set to %lx\n", static_cast<unsigned long>(reinterpret_cast<uintptr_t>(r.B242)));
  }
  return r.B242;
}

int Set_smc(unsigned w, unsigned code) {
  if ((code >> 8) >= SMC_SET_BYTES) {
    dbg_printf("Set_smc %04x: no such SMC byte\n", code);
    return 0;
  }
  if (!Alloc_smc(w)) return 0;
  *code_byte(Get_smc(w), SMC_SET_BYTES, code) |= code_mask(code);
  return 1;
}

int Clr_smc(unsigned w, unsigned code) {
  if (!A(w).B242) return 0;
  uint8_t* byte = code_byte(Get_smc(w), SMC_SET_BYTES, code);
  if (!byte) {
    dbg_printf("Clr_smc %04x: no such SMC byte\n", code);
    return 0;
  }
  *byte &= static_cast<uint8_t>(~code_mask(code));
  return 1;
}

void Copy_dm_smc(unsigned w) {
  WalkLimit limit{"meaning chain"};
  for (const DM* node = A(w).B194; node && limit.step(); node = node->next) {
    if (!node->smc) continue;
    uint8_t* array = Alloc_smc(w);
    if (!array) return;
    std::memcpy(array + (node->number & 0x0F) * SMC_SET_BYTES, node->smc, SMC_SET_BYTES);
  }
}

void Drop_smc(unsigned w) {
  A(w).B242 = nullptr;
  A(w)[B156] &= static_cast<uint8_t>(~B156_SMC);
}

// ---- byte order of the dictionary files ----------------------------------

uint16_t sget_le16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | p[1] << 8); }

uint16_t sget_be16(const uint8_t* p) { return static_cast<uint16_t>(p[0] << 8 | p[1]); }

uint32_t sget_be24(const uint8_t* p) {
  return static_cast<uint32_t>(p[0]) << 16 | static_cast<uint32_t>(p[1]) << 8 | p[2];
}

uint32_t sget_le32(const uint8_t* p) {
  return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 |
         static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[3]) << 24;
}

uint32_t sget_be32(const uint8_t* p) {
  return static_cast<uint32_t>(p[0]) << 24 | static_cast<uint32_t>(p[1]) << 16 |
         static_cast<uint32_t>(p[2]) << 8 | p[3];
}

void sput_le16(uint8_t* p, uint16_t v) {
  p[0] = static_cast<uint8_t>(v);
  p[1] = static_cast<uint8_t>(v >> 8);
}

void sput_be16(uint8_t* p, uint16_t v) {
  p[0] = static_cast<uint8_t>(v >> 8);
  p[1] = static_cast<uint8_t>(v);
}

void sput_be24(uint8_t* p, uint32_t v) {
  p[0] = static_cast<uint8_t>(v >> 16);
  p[1] = static_cast<uint8_t>(v >> 8);
  p[2] = static_cast<uint8_t>(v);
}

void sput_le32(uint8_t* p, uint32_t v) {
  for (int i = 0; i < 4; ++i) p[i] = static_cast<uint8_t>(v >> (8 * i));
}

void sput_be32(uint8_t* p, uint32_t v) {
  for (int i = 0; i < 4; ++i) p[i] = static_cast<uint8_t>(v >> (24 - 8 * i));
}

int fget_le16(FILE* f, uint16_t* v) {
  uint8_t b[2];
  if (std::fread(b, 1, 2, f) != 2) return 0;
  *v = sget_le16(b);
  return 1;
}

int fget_le32(FILE* f, uint32_t* v) {
  uint8_t b[4];
  if (std::fread(b, 1, 4, f) != 4) return 0;
  *v = sget_le32(b);
  return 1;
}

int fput_le16(FILE* f, uint16_t v) {
  uint8_t b[2];
  sput_le16(b, v);
  return std::fwrite(b, 1, 2, f) == 2;
}

int fput_le32(FILE* f, uint32_t v) {
  uint8_t b[4];
  sput_le32(b, v);
  return std::fwrite(b, 1, 4, f) == 4;
}
