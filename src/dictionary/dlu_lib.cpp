// This unit reads the record lines of a look-up record (`dic_rec`):
// dlu_format_rec traces them, gives single bytes of them, follows an 'A'
// line to its stem, and builds the `dic_info` (header, 'B' block, meaning
// entries with their codes, clues and meanings, the LS code block) from
// which the analysis area and the LS rules are filled. It also holds the
// look-up list, which makes the records found for each word of a sentence
// into the word's readings (below). Finding records is get_drec, the word
// look-up dlu.
//
// Every length inside a line is checked against the line: bytes past a
// line's end read as 0 and texts are cut at the line's end.
#include "dictionary/dlu_lib.h"

#include <cctype>
#include <cstdio>
#include <cstring>

#include "dictionary/dlu_word.h"
#include "dictionary/get_drec.h"
#include "dictionary/sget.h"
#include "globals.h"
#include "messages.h"
#include "run/nfw.h"
#include "tmalloc.h"

namespace {

constexpr uint8_t OP_OR = 0xFE;
constexpr int CTL4_ENDING_CLASS = 64;

// An entry holds 24 bits: the op in bits 16 to 23 and the value in bits 8 to 15. For 0x7FFF02
// op_of gives 0x7F and value_of gives 0xFF; the low byte plays no part in the tests below.
uint8_t op_of(uint32_t e) { return static_cast<uint8_t>(e >> 16); }
uint8_t value_of(uint32_t e) { return static_cast<uint8_t>(e >> 8); }
// The value 0xFF turns ops 0x7F and 0xFF into key word forms. 0x7FFFxx is also a word entry,
// 0xFFFFxx is not, so the order in which callers ask the two questions matters.
bool key_word_form(uint32_t e) { return value_of(e) == 0xFF && (op_of(e) == 0x7F || op_of(e) == 0xFF); }
bool word_entry(uint32_t e) { return op_of(e) < 0x40 || (op_of(e) == 0x7F && value_of(e) == 0xFF); }

template <typename T>
T* tnew() {
  return static_cast<T*>(tmalloc(sizeof(T)));
}

// A NUL-terminated copy of n bytes.
char* tcopy(const uint8_t* bytes, int n) {
  // The terminator is not written here: the extra byte counts on tmalloc handing out zeroed
  // memory. With n = 0 the result is an empty string, not null, so callers can take null as a
  // failed allocation.
  auto* c = static_cast<char*>(tmalloc(static_cast<size_t>(n) + 1));
  if (c && n > 0) std::memcpy(c, bytes, static_cast<size_t>(n));
  return c;
}

// The first line of a letter, or null.
const uint8_t* find_line(const dic_rec* rec, uint8_t letter, int* len) {
  // The result points into the record itself and is valid only as long as the record is. When null
  // is returned, *len may hold the length of some other line, so callers test the pointer first.
  int pos = 0;
  const uint8_t* line = nullptr;
  while (rec_next_line(rec->lines, rec->line_bytes, &pos, &line, len))
    if (*len > 0 && line[0] == letter) return line;
  return nullptr;
}

// The first control line and the first 'B' line, in one walk.
struct FirstLines {
  const uint8_t* ctl = nullptr;
  int ctl_len = 0;
  const uint8_t* b = nullptr;
  int b_len = 0;
  explicit FirstLines(const dic_rec* rec) {
    int pos = 0, len = 0;
    const uint8_t* line = nullptr;
    // The walk ends as soon as both lines are known. Later '-' and 'B' lines are ignored here, and
    // the pointers kept are into rec, so the object must not outlive the record.
    while ((!ctl || !b) && rec_next_line(rec->lines, rec->line_bytes, &pos, &line, &len)) {
      if (len <= 0) continue;
      if (line[0] == '-' && !ctl) {
        ctl = line;
        ctl_len = len;
      } else if (line[0] == 'B' && !b) {
        b = line;
        b_len = len;
      }
    }
  }
  // A missing line reads as 0, the same as a stored 0; callers cannot tell the two apart.
  uint8_t control(int i) const { return ctl ? line_byte(ctl, ctl_len, i) : 0; }
  uint8_t grammar(int i) const { return b ? line_byte(b, b_len, i) : 0; }
};

uint8_t control_byte(const dic_rec* rec, int i) {
  int len = 0;
  const uint8_t* line = find_line(rec, '-', &len);
  return line ? line_byte(line, len, i) : 0;
}

void trace_record(const dic_rec* rec) {
  dbg_printf("(%s = stem)\n     ", rec->stem);
  dbg_printf("(%s =  key)\n     ", rec->ls_key);
  int pos = 0, len = 0;
  const uint8_t* line = nullptr;
  while (rec_next_line(rec->lines, rec->line_bytes, &pos, &line, &len)) {
    // Each byte takes three columns, so that characters and hex codes line up: the bytes 'A', 0x01
    // come out as "A  01 ".
    for (int i = 0; i < len; ++i) {
      if (line[i] >= 32 && line[i] <= 125) {
        dbg_printf("%c  ", line[i]);
      } else {
        dbg_printf("%02x ", line[i]);
      }
    }
    dbg_printf("\n     ");
  }
}

// Mode 3: the LS key of the stem record an 'A' line refers to.
int follow_a_line(dic_rec* rec, dict_desc* slot) {
  int len = 0;
  const uint8_t* a = find_line(rec, 'A', &len);
  // Only an 'A' line whose ALN_ONE byte is 1, and which does not mark the record as a stem record
  // itself, leads on to a stem. In the other cases the record keeps its LS key and the call still
  // succeeds.
  if (!a || !slot || line_byte(a, len, ALN_ONE) != 1 || (line_byte(a, len, ALN_CODE) & ALN_STEM_RECORD))
    return 0;
  uint8_t code = a[ALN_CODE];
  int n = line_byte(a, len, ALN_KEYLEN);
  // The stored key length is cut twice: to the bytes the line really has after ALN_KEY, then to
  // the buffer. A line that ends before the key gives a negative n, caught by the test below
  // before the copy.
  if (n > len - ALN_KEY) n = len - ALN_KEY;
  if (n > DREC_KEY_MAX) n = DREC_KEY_MAX;
  if (n <= 0) return 0;
  char key[DREC_KEY_MAX + 1];
  std::memcpy(key, a + ALN_KEY, static_cast<size_t>(n));
  key[n] = '\0';
  dic_rec* stems = nullptr;
  int found = 0;
  if (drec_find(key, slot, 0, 1, &stems, &found)) return tmalloc_error("finding stem", 820);
  // The chain holds the stem's records last-stored first, so the record
  // stored first gives its key last and prevails.
  for (dic_rec* s = stems; s; s = s->next)
    if (dic_rec_stem_match(s, code)) std::memcpy(rec->ls_key, s->ls_key, DREC_LSKEY_SIZE);
  // The chain belongs to this function once drec_find has filled it. The next pointer is read
  // before the record is released, because a released record may no longer be read.
  while (stems) {
    dic_rec* next = stems->next;
    ll_rec_free(stems);
    stems = next;
  }
  return 0;
}

// Outside LS records everything belongs to meaning 1. While dic_info_ls_numbers is set, the low
// four bits of the selector give the number, with 0 counted as 1: selector 0x23 gives 3, selector
// 0x20 gives 1.
uint8_t meaning_number_of(const uint8_t* line, int len) {
  if (!dic_info_ls_numbers) return 1;
  uint8_t n = line_byte(line, len, CLN_SELECTOR) & 0x0F;
  return n ? n : 1;
}

int control_line(const uint8_t* line, int len, dic_info* info) {
  auto* h = tnew<dic_hdr>();
  if (!h) return tmalloc_error("formatting - line", 821);
  // Bytes 1 to 3 are fetched singly so that a short line gives zeros instead of a read past its
  // end. The bytes 00 01 02 give the number 258.
  uint8_t ls[3] = {line_byte(line, len, 1), line_byte(line, len, 2), line_byte(line, len, 3)};
  h->lsnum = sget_be24(ls);
  h->c4 = line_byte(line, len, CTL_BYTE4);
  h->c5 = line_byte(line, len, CTL_BYTE5);
  h->c6 = line_byte(line, len, CTL_BYTE6);
  if (len > CTL_TEXT) {
    const uint8_t* t = line + CTL_TEXT;
    // The text runs to its first NUL or, without one, to the end of the line. A line with no text
    // leaves the stem as allocated; ll_out_rec sets it from the record later.
    const void* nul = std::memchr(t, 0, static_cast<size_t>(len - CTL_TEXT));
    int n = nul ? static_cast<int>(static_cast<const uint8_t*>(nul) - t) : len - CTL_TEXT;
    h->stem = tcopy(t, n);
    if (!h->stem) return tmalloc_error("reading control line", 5);
  }
  // A further '-' line replaces this header, so here the last one counts, while find_line and
  // FirstLines take the first.
  info->hdr = h;
  return 0;
}

int grammar_line(const uint8_t* line, int len, const dic_rec* rec, dic_info* info) {
  auto* bb = tnew<dic_bblock>();
  if (!bb) return tmalloc_error("formatting B line", 822);
  const uint8_t* e = rec->endings;
  // The control line has to come before the 'B' line in the record; otherwise c4 is taken as 0 and
  // the person byte below comes from the line.
  uint8_t c4 = info->hdr ? info->hdr->c4 : 0;
  uint8_t l3 = line_byte(line, len, BLN_GENDER), l4 = line_byte(line, len, BLN_PERSON);
  // What the ending found for the word says goes before what the line says; a zero in the endings
  // means the ending says nothing. Class and form follow the same rule.
  bb->b[BB_POS] = e[0] ? e[0] : line_byte(line, len, BLN_POS);
  bb->b[BB_CLASS] = e[4] ? e[4] : line_byte(line, len, BLN_CLASS);
  bb->b[BB_GENDER] = l3 | e[3];
  bb->b[BB_GENDER_LINE] = l3;
  // From control byte 4 = 64 upwards the ending alone decides the person, even when it says 0. The
  // second person byte of the line steps in only if both line and ending are 0, whatever c4 is.
  bb->b[BB_PERSON] = c4 >= CTL4_ENDING_CLASS ? e[1] : l4;
  if (l4 == 0 && e[1] == 0) bb->b[BB_PERSON] = line_byte(line, len, BLN_PERSON2);
  bb->b[BB_FORM] = e[2] ? e[2] : line_byte(line, len, BLN_FORM);
  if (rec->strip) bb->b[BB_STRIP] = rec->strip;
  bb->b[BB_HMNUM] = line_byte(line, len, BLN_HMNUM);
  bb->b[BB_ENDING5] = e[5];
  info->bblock = bb;
  return 0;
}

// A copy of a code line's pairs, with an end mark after them in any case.
// The readers step through the copy a pair at a time: a last byte without
// its partner (a damaged line) is left out, so that the end mark is where
// a pair would begin.
int code_line(const uint8_t* line, int len, dic_info* info, bool is_c) {
  wd_info* wd = nullptr;
  if (int rc = get_pwd(info, &wd, meaning_number_of(line, len))) return rc;
  // Clearing the lowest bit makes the length even: 7 bytes after CLN_CODES give n = 6, and the end
  // mark goes to index 6. A line too short for codes gives a list made of the end mark alone.
  int n = len > CLN_CODES ? (len - CLN_CODES) & ~1 : 0;
  auto* codes = static_cast<uint8_t*>(tmalloc(static_cast<size_t>(n) + 1));
  if (!codes) return tmalloc_error("formatting output", is_c ? 826 : 827);
  if (n) std::memcpy(codes, line + CLN_CODES, static_cast<size_t>(n));
  codes[n] = CODES_END;
  (is_c ? wd->c_codes : wd->d_codes) = codes;
  return 0;
}

int clue_line(const uint8_t* line, int len, dic_info* info) {
  wd_info* wd = nullptr;
  if (int rc = get_pwd(info, &wd, meaning_number_of(line, len))) return rc;
  auto* c = tnew<ClueNode>();
  if (!c) return tmalloc_error("formatting E line", 828);
  c->selector = line_byte(line, len, ELN_SELECTOR);
  c->line_length = static_cast<uint16_t>(len);
  for (int i = 0; i < 6; ++i) c->bytes[i] = line_byte(line, len, ELN_BYTES + i);
  int n = len > ELN_REST ? len - ELN_REST : 0;
  // With nothing after ELN_REST the source stays at the start of the line, so no pointer past the
  // line is formed, and the copy is an empty string.
  c->rest = reinterpret_cast<uint8_t*>(tcopy(line + (n ? ELN_REST : 0), n));
  if (!c->rest) return tmalloc_error("formatting output", 829);
  // Clues are put at the head, so the list runs from the last stored to the first.
  c->next = wd->clues;
  wd->clues = c;
  return 0;
}

// Inserts node after the last node whose glossary letter is not above its own.
void insert_by_glossary(DM** list, DM* node) {
  DM* after = nullptr;
  // Going past equal letters keeps meanings of one glossary in stored order: a 'B' put into A, B,
  // C goes after the B already there. The list stays in ascending order, which the stop at the
  // first higher letter relies on.
  for (DM* n = *list; n && n->glossary <= node->glossary; n = n->next) after = n;
  node->prev = after;
  node->next = after ? after->next : *list;
  if (node->next) node->next->prev = node;
  if (after) {
    after->next = node;
  } else {
    *list = node;
  }
}

int meaning_line(const uint8_t* line, int len, dic_info* info, bool* first_f) {
  wd_info* wd = nullptr;
  if (int rc = get_pwd(info, &wd, meaning_number_of(line, len))) return rc;
  auto* dm = tnew<DM>();
  if (!dm) return tmalloc_error("formatting F line", 830);
  dm->selector = line_byte(line, len, FLN_SELECTOR);
  dm->glossary = line_byte(line, len, FLN_GLOSSARY);
  uint8_t digit = line_byte(line, len, FLN_NUMBER);
  // The meaning number is one character, '0' to '9' and then letters from 'A': '7' gives 7, 'A'
  // gives 10, 'C' gives 12.
  dm->number = static_cast<uint8_t>(digit >= 'A' ? digit - 'A' + 10 : digit - '0');
  dm->type = line_byte(line, len, FLN_TYPE);
  uint8_t b12 = line_byte(line, len, FLN_CODE);
  // The upper half of the second code byte is replaced by the meaning number: number 3 with the
  // byte 0x45 gives 0x35. The code is then put together with b12 as its highest byte.
  auto b13 = static_cast<uint8_t>(dm->number * 16 + (line_byte(line, len, FLN_CODE + 1) & 0x0F));
  dm->meaning_code = static_cast<uint32_t>(b12) << 24 | static_cast<uint32_t>(b13) << 16 |
                     static_cast<uint32_t>(line_byte(line, len, FLN_CODE + 2)) << 8 |
                     line_byte(line, len, FLN_CODE + 3);
  int n = line_byte(line, len, FLN_TEXTLEN);
  int room = len > FLN_TEXT ? len - FLN_TEXT : 0;
  // The length stored in the line is trusted only as far as the line reaches. text_len holds the
  // cut length, which readers of code pairs in the text use, since such text may contain zero
  // bytes.
  if (n > room) n = room;
  dm->text_len = static_cast<uint8_t>(n);
  dm->text = tcopy(line + (n ? FLN_TEXT : 0), n);
  if (!dm->text) return tmalloc_error("formatting F line", 831);
  // The first 'F' line of the record gives the B block its kind. The flag is cleared even when
  // there is no B block yet, so a 'B' line that comes after it gets no kind from later 'F' lines.
  if (*first_f) {
    if (info->bblock) info->bblock->b[BB_KIND] = b12;
    *first_f = false;
  }
  insert_by_glossary(&wd->dm, dm);
  return 0;
}

int text_line(const uint8_t* line, int len, m_node** chain) {
  auto* m = tnew<m_node>();
  if (!m) return tmalloc_error("formatting E line", 832);
  // build_dic_info skips empty lines, so len is at least 1 here and the length of the copy cannot
  // be negative.
  m->text = tcopy(line + 1, len - 1);
  if (!m->text) return tmalloc_error("formatting E line", 833);
  m->next = *chain;
  *chain = m;
  return 0;
}

int ls_block(dic_info* info, int code) {
  // The block is made by whichever of the 'X' line, the 'Z' line or the end of build_dic_info
  // needs it first, and the others add to it. The code passed in also chooses the error text.
  if (info->ls) return 0;
  info->ls = tnew<ls_code>();
  return info->ls ? 0 : tmalloc_error(code == 834 ? "formatting output" : "formatting X line", code);
}

int code_entries_line(const uint8_t* line, int len, dic_info* info) {
  if (int rc = ls_block(info, 823)) return rc;
  // Entries are three bytes each after the line letter; leftover bytes are dropped. A line of 8
  // bytes has 7 after the letter and gives 2 entries.
  int n = (len - 1) / 3;
  if (n > LS_ENTRIES_MAX) return tmalloc_error("alloc'd X line", 824);
  // Room for at least one entry keeps the pointer non-null for an 'X' line without entries, so
  // build_dic_info does not allocate it again.
  auto* entries = static_cast<uint32_t*>(tmalloc(sizeof(uint32_t) * static_cast<size_t>(n ? n : 1)));
  if (!entries) return tmalloc_error("alloc'd X line", 824);
  for (int i = 0; i < n; ++i) entries[i] = sget_be24(line + 1 + 3 * i);
  info->ls->entries = entries;
  info->ls->count = static_cast<uint8_t>(n);
  return 0;
}

int z_line(const uint8_t* line, int len, dic_info* info) {
  if (int rc = ls_block(info, 825)) return rc;
  auto* z = static_cast<uint8_t*>(tmalloc(static_cast<size_t>(len)));
  if (!z) return tmalloc_error("formatting output", 825);
  // The length byte takes the place of the line letter, so the block is as long as the line and
  // its length counts the length byte itself.
  z[0] = static_cast<uint8_t>(len);
  std::memcpy(z + 1, line + 1, static_cast<size_t>(len - 1));
  info->ls->z_data = z;
  return 0;
}

// Lines are added to what info already holds; nothing is cleared here. ll_dic_info therefore
// zeroes info first, while idiom_meanings uses this to read an idiom's lines into a filled
// dic_info. After an error info stays partly built.
int build_dic_info(dic_rec* rec, dic_info* info) {
  bool first_f = true;
  m_node* m_chain = nullptr;
  int pos = 0, len = 0;
  const uint8_t* line = nullptr;
  while (rec_next_line(rec->lines, rec->line_bytes, &pos, &line, &len)) {
    if (len < 1) continue;
    int rc = 0;
    switch (line[0]) {
      case '-': rc = control_line(line, len, info); break;
      case 'B': rc = grammar_line(line, len, rec, info); break;
      case 'C': rc = code_line(line, len, info, true); break;
      case 'D': rc = code_line(line, len, info, false); break;
      case 'E': rc = clue_line(line, len, info); break;
      case 'F': rc = meaning_line(line, len, info, &first_f); break;
      case 'M': rc = text_line(line, len, &m_chain); break;
      case 'X': rc = code_entries_line(line, len, info); break;
      case 'Z': rc = z_line(line, len, info); break;
      default: break;
    }
    if (rc) return rc;
  }
  // The merge has to wait for the last line, because the 'F' lines that an FS line applies to may
  // be stored after it.
  if (int rc = dlu_fs_merge(info)) return rc;
  if (int rc = ls_block(info, 834)) return rc;
  // Without an 'X' line one entry is still allocated, so that entries is non-null while count
  // stays 0.
  if (!info->ls->entries) {
    info->ls->entries = static_cast<uint32_t*>(tmalloc(sizeof(uint32_t)));
    if (!info->ls->entries) return tmalloc_error("formatting output", 835);
  }
  info->ls->m_chain = m_chain;
  if (info->ls->count) ls_code_finish(info->ls, info->hdr ? info->hdr->c5 : 0);
  return 0;
}

}  // namespace

// A record's data is a run of lines, each a two-byte length, low byte first, and then that many
// bytes. For 03 00 'B' 01 02 the line is 'B' 01 02, len is 3 and *pos moves from 0 to 5. Start
// with *pos = 0.
bool rec_next_line(const uint8_t* data, int total, int* pos, const uint8_t** line, int* len) {
  if (*pos + 2 > total) return false;
  int n = sget_le16(data + *pos);
  // A length that reaches past the data ends the walk like a normal end, with *pos, *line and *len
  // untouched. A length of 0 is a valid line, so callers check len before they look at line[0].
  if (*pos + 2 + n > total) return false;
  *line = data + *pos + 2;
  *len = n;
  *pos += 2 + n;
  return true;
}

// Each mode uses only some of the arguments, and callers pass null for the rest: slot serves
// FMT_FOLLOW_A, info serves FMT_DIC_INFO, and out receives the one byte of the remaining modes
// except the trace. An unknown mode does nothing and returns 0.
int dlu_format_rec(int mode, dic_rec* rec, dict_desc* slot, uint8_t* out, dic_info* info) {
  int len = 0;
  const uint8_t* line = nullptr;
  switch (mode) {
    case FMT_TRACE:
      trace_record(rec);
      return 0;
    case FMT_B_CODE:
      line = find_line(rec, 'B', &len);
      *out = line ? line_byte(line, len, BLN_PERSON) : 0;
      return 0;
    case FMT_DIC_INFO:
      return build_dic_info(rec, info);
    case FMT_FOLLOW_A:
      return follow_a_line(rec, slot);
    case FMT_IS_STEM:
      line = find_line(rec, 'A', &len);
      *out = line && (line_byte(line, len, ALN_CODE) & ALN_STEM_RECORD) ? 1 : 0;
      return 0;
    case FMT_CTL6: *out = control_byte(rec, CTL_BYTE6); return 0;
    case FMT_CTL4: *out = control_byte(rec, CTL_BYTE4); return 0;
    case FMT_CTL5: *out = control_byte(rec, CTL_BYTE5); return 0;
    default: return 0;
  }
}

// Gives in a single walk the four bytes that would otherwise take four calls of dlu_format_rec,
// each with its own walk.
rec_codes dlu_rec_codes(const dic_rec* rec) {
  const FirstLines first(rec);
  return {first.grammar(BLN_PERSON), first.control(CTL_BYTE4), first.control(CTL_BYTE5), first.control(CTL_BYTE6)};
}

int ll_dic_info(dic_rec* rec, dic_info* info) {
  // Clearing comes first because get_pwd searches info->wd and ls_block tests info->ls; old
  // contents would be taken for parts of this record.
  std::memset(info, 0, sizeof *info);
  if (dlu_format_rec(FMT_DIC_INFO, rec, nullptr, nullptr, info)) return tmalloc_error("making dic info", 102);
  return 0;
}

// A record matches if its 'A' line carries the stem record mark and its control byte 6 equals
// code. follow_a_line passes the code byte of the referring 'A' line.
int dic_rec_stem_match(dic_rec* rec, uint8_t code) {
  uint8_t stem = 0, c6 = 0;
  dlu_format_rec(FMT_IS_STEM, rec, nullptr, &stem, nullptr);
  dlu_format_rec(FMT_CTL6, rec, nullptr, &c6, nullptr);
  return stem == 1 && c6 == code;
}

wd_info* find_wd_info(wd_info* list, uint8_t number) {
  for (; list; list = list->next)
    if (list->number == number) return list;
  return nullptr;
}

int get_pwd(dic_info* info, wd_info** out, uint8_t number) {
  *out = find_wd_info(info->wd, number);
  if (*out) return 0;
  auto* wd = tnew<wd_info>();
  if (!wd) return tmalloc_error("get_pwd", 818);
  wd->number = number;
  // New meanings go to the head, so the list is in reverse order of first use and has to be
  // searched by number, not by position. Each number occurs once, since it is looked for first.
  wd->next = info->wd;
  info->wd = wd;
  *out = wd;
  return 0;
}

// Works out three things from the entries: which one stands for the word itself, how specific the
// rule is, and whether an entry before the own word asks for matching from right to left. Entries
// and count must be set beforehand.
void ls_code_finish(ls_code* code, uint8_t c5) {
  int words = 0, own = -1, first_word = -1;
  for (int i = 0; i < code->count; ++i) {
    if (word_entry(code->entries[i])) {
      ++words;
      if (first_word < 0) first_word = i;
    }
    // The test follows the count, so for c5 = 2 and the entries word, other, word, own becomes 2,
    // the second word entry itself. With c5 = 0 own ends up as 0 in either case: directly, or as
    // the first word entry.
    if (own < 0 && words == c5) own = i;
  }
  // If there are fewer word entries than c5, the first word entry stands in, or entry 0 when there
  // is none.
  if (own < 0) own = first_word >= 0 ? first_word : 0;
  code->own_word = static_cast<uint8_t>(own);
  unsigned weight = 0;
  for (int i = 0; i < code->count; ++i) {
    uint32_t e = code->entries[i];
    uint8_t op = op_of(e);
    // The weight covers the entries up to the first OR entry of value 1; what follows it adds
    // nothing. A word entry, an 0xE0 and an 0xFA before it give 10 + 8 + 5 = 23.
    if (op == OP_OR && value_of(e) == 1) break;
    if (word_entry(e)) {
      weight += 10;
    } else if ((op & 0x80) && (key_word_form(e) || (op & 0x70) == 0)) {
      // Ops 0x80 to 0x8F come here, and 0xFF with the value 0xFF. The 0x7F key word form has
      // already been counted as a word entry above.
      weight += 9;
    } else if (op == 0xE0) {
      weight += 8;
    } else if (op == 0xFA) {
      weight += 5;
    } else if (op >= 0xF0 && op <= 0xF6) {
      weight += 1;
    }
  }
  code->weight = static_cast<uint16_t>(weight);
  code->right_to_left = 0;
  for (int i = 0; i < own; ++i) {
    uint32_t e = code->entries[i];
    uint8_t op = op_of(e);
    // Before the own word, ops 0x40 to 0x7F and 0x90 to 0xFF set the flag, except the two key word
    // forms. Word entries and ops 0x80 to 0x8F leave it alone.
    if (!word_entry(e) && op > 0x3F && (op < 0x80 || (!key_word_form(e) && (op & 0x70))))
      code->right_to_left = 1;
  }
}

// Spreads an FS line over the meanings it belongs to and then takes it out of the list. A meaning
// belongs to it when glossary, selector and number all agree; each one gets its own copy of the
// set.
int dlu_fs_line(DM** list, DM* smc_line) {
  for (DM* n = *list; n; n = n->next) {
    if (n == smc_line || n->type == FLN_SMC_TYPE || n->glossary != smc_line->glossary ||
        n->selector != smc_line->selector || n->number != smc_line->number)
      continue;
    auto* set = static_cast<uint8_t*>(tmalloc(SMC_SET_SIZE));
    if (!set) return tmalloc_error("processing FS line", 836);
    const auto* t = reinterpret_cast<const uint8_t*>(smc_line->text);
    // The text is pairs of index and bits, and repeated indexes are joined: the pairs 03 01 and 03
    // 04 make set[3] = 0x05. An index outside the set is passed over, and an end mark in index
    // position stops the loop.
    for (int i = 0; i + 1 < smc_line->text_len && t[i] != CODES_END; i += 2)
      if (t[i] < SMC_SET_SIZE) set[t[i]] |= t[i + 1];
    n->smc = set;
  }
  // A null prev means the line is the head of the list, so the caller's list pointer has to move
  // on.
  if (smc_line->prev) {
    smc_line->prev->next = smc_line->next;
  } else {
    *list = smc_line->next;
  }
  if (smc_line->next) smc_line->next->prev = smc_line->prev;
  dm_free(smc_line);
  return 0;
}

int dlu_fs_merge(dic_info* info) {
  for (wd_info* wd = info->wd; wd; wd = wd->next) {
    for (DM* n = wd->dm; n;) {
      // dlu_fs_line unlinks the node and clears its links, so the next one must be read before the
      // call.
      DM* next = n->next;
      if (n->type == FLN_SMC_TYPE) {
        if (int rc = dlu_fs_line(&wd->dm, n)) return rc;
      }
      n = next;
    }
  }
  return 0;
}

// Nodes live in the temporary store, which is emptied as a whole; releasing
// one only detaches it.
void dm_free(DM* node) {
  if (node) node->next = node->prev = nullptr;
}

void ll_out_free(dic_info* info) {
  if (info) std::memset(info, 0, sizeof *info);
}

// ---- the look-up list and the readings ------------------------------------
//
// After the words of a sentence have been read and idioms replaced, every
// word is looked up (dlu) and its records become its readings (`MDL`):
// records whose capitalisation does not fit the word are dropped, competing
// readings are chosen among by homograph code and rank, each kept reading
// gets its dic_info and one LS node per LS record, and the readings are
// ordered. The result is one chain of readings for the whole sentence,
// which Rget turns into the analysis area.

namespace {

constexpr uint8_t CASE_BITS = 0x30;
constexpr uint8_t CASE_CAPITAL = 0x10, CASE_CAPITALS = 0x20;
// No record can have this class, since classes are masked with CASE_BITS and are at most 0x30.
constexpr uint8_t NO_CLASS_CHOSEN = 255;
constexpr uint8_t WORST_RANK = 254;

// What the reading choice reads of a record.
struct RecFacts {
  int stem_len;
  uint8_t cls;   // case class: control byte 4 & 0x30
  uint8_t code;  // homograph code: 'B' line byte 9
  uint8_t rank;  // hm51_rank of control byte 6
};

RecFacts facts_of(const dic_rec* rec) {
  const FirstLines first(rec);
  // The length is bounded because a stem that fills its field need not end in a NUL within the
  // first DREC_KEY_MAX bytes.
  return {static_cast<int>(strnlen(rec->stem, DREC_KEY_MAX)),
          static_cast<uint8_t>(first.control(CTL_BYTE4) & CASE_BITS), first.grammar(BLN_HMNUM),
          hm51_rank(first.control(CTL_BYTE6))};
}

// The facts of the first records of a chain, read once for the choice (which
// only reads the records); later records are read again when asked for.
struct ChainFacts {
  static constexpr int KEPT = 16;
  RecFacts kept[KEPT];
  int count = 0;
  explicit ChainFacts(const dic_rec* chain) {
    for (const dic_rec* r = chain; r && count < KEPT; r = r->next) kept[count++] = facts_of(r);
  }
  // i must be the position of r in the chain, counted from 0. Up to index 15 the answer comes from
  // the array; from the 17th record on the lines are walked again.
  RecFacts at(const dic_rec* r, int i) const { return i < count ? kept[i] : facts_of(r); }
};

uint8_t mdl_class(const MDL* m) { return m->info.hdr ? m->info.hdr->c4 & CASE_BITS : 0; }
uint8_t mdl_rank(const MDL* m) { return hm51_rank(m->info.hdr ? m->info.hdr->c6 : 0); }
// A missing key becomes an empty string, so that the keys can go straight into strcmp.
const char* mdl_ls_key(const MDL* m) { return m->info.hdr && m->info.hdr->ls_key ? m->info.hdr->ls_key : ""; }

uint16_t ls_weight(const ls_node* n) { return n->info.ls ? n->info.ls->weight : 0; }
uint32_t ls_first_entry(const ls_node* n) {
  return n->info.ls && n->info.ls->count ? n->info.ls->entries[0] : 0;
}

// Scans from the tail while stop(x) is false and puts node after the node
// where it stopped (at the head when it never stopped).
template <typename Node, typename Stop>
void insert_after_scan(Node** head, Node** tail, Node* node, Stop stop) {
  Node* x = *tail;
  while (x && !stop(x)) x = x->prev;
  // x is null when the scan ran off the front; node then becomes the head. In an empty list it
  // becomes both head and tail.
  node->prev = x;
  node->next = x ? x->next : *head;
  if (node->next) {
    node->next->prev = node;
  } else {
    *tail = node;
  }
  if (x) {
    x->next = node;
  } else {
    *head = node;
  }
}

void trace_text(FILE* trace, const char* format, const char* text) {
  if (trace) {
    std::fprintf(trace, format, text);
  } else {
    dbg_printf(format, text);
  }
}

char* copy_text(const char* text) { return tmalloc_strdup(text ? text : ""); }

// The idiom's meanings for the first word of an idiom: the word's own
// record gave the dic_info; its first meaning list is emptied and the
// idiom entry's lines are read into it, the record's own header kept.
int idiom_meanings(MDL* m, const idr_entry* entry) {
  wd_info* first = m->info.wd;
  if (!first && get_pwd(&m->info, &first, 0)) return tmalloc_error("making dlu output rec", LL_MDL_ERROR);
  // Only the meaning list is emptied. The codes and clues of the first meaning stay unless the
  // idiom's lines bring their own.
  first->dm = nullptr;
  void* block = nullptr;
  if (ll_rec_alloc(&block, sizeof(dic_rec), 1) || !block) return tmalloc_error("making dlu output rec", LL_MDL_ERROR);
  auto* lines = static_cast<dic_rec*>(block);
  int n = entry->line_bytes;
  if (n < 0) n = 0;
  if (n > DREC_LINES_SIZE) n = DREC_LINES_SIZE;
  lines->line_bytes = static_cast<int16_t>(n);
  std::memcpy(lines->lines, entry->lines, static_cast<size_t>(n));
  // A control line among the idiom's lines would replace the header, so the word's own is saved
  // here and put back after the call, also when the call fails.
  dic_hdr* own = m->info.hdr;
  int rc = dlu_format_rec(FMT_DIC_INFO, lines, nullptr, nullptr, &m->info);
  if (own) m->info.hdr = own;
  ll_rec_free(lines);
  return rc ? tmalloc_error("making dlu output rec", LL_MDL_ERROR) : 0;
}

// One LS node per LS record of rec, each at the head of m's LS list.
int make_ls_nodes(MDL* m, dic_rec* rec) {
  for (dic_rec* r = rec->ls_chain; r; r = r->next) {
    auto* n = static_cast<ls_node*>(tmalloc(sizeof(ls_node)));
    if (!n) return tmalloc_error("ll_out_create", LL_LS_NODE_ERROR);
    // The switch is global and makes meaning_number_of read the numbers in LS records. It is
    // turned off again before the result is tested, so that a failure cannot leave it on for the
    // next word record.
    dic_info_ls_numbers = 1;
    int rc = ll_dic_info(r, &n->info);
    dic_info_ls_numbers = 0;
    if (rc) return tmalloc_error("ll_out_create", LL_LS_NODE_ERROR);
    n->next_ls = m->ls;
    m->ls = n;
  }
  return 0;
}

}  // namespace

// Makes one sortable number of the byte, where a lower rank is better: bits 4 and 5 weigh most,
// then the low four bits, then bits 6 and 7. For 0x52 this is 1 * 64 + 2 * 4 + 1 = 73.
uint8_t hm51_rank(uint8_t b) {
  return static_cast<uint8_t>(((b >> 4) & 3) * 64 + (b & 0x0F) * 4 + (b >> 6));
}

// Says whether a record of case class r may compete for a word of class w when a record of class
// co is the choice so far. While nothing is chosen, or when the classes are equal, it may.
int caps_match(uint8_t w, uint8_t r, uint8_t co) {
  if (co == NO_CLASS_CHOSEN || r == w) return 1;
  if ((w & CASE_CAPITALS) && (r & CASE_CAPITALS)) return 1;
  // With a choice in capitals, a record without that bit is let in if the word lacks it too: w =
  // 0x10, co = 0x20, r = 0 gives 1.
  if ((co & CASE_CAPITALS) && !(r & CASE_CAPITALS) && !(w & CASE_CAPITALS)) return 1;
  // What remains is a capitalised choice against a record that is not capitalised. It is let in
  // only for a word without the capital bit: w = 0, co = 0x10, r = 0x20 gives 1.
  if (!(co & CASE_CAPITAL) || (r & CASE_CAPITAL)) return 0;
  return (w & CASE_CAPITAL) ? 0 : 1;
}

void ll_insert_sorted(uint8_t w, MDL** head, MDL** tail, MDL* node) {
  uint8_t cls = mdl_class(node), rank = mdl_rank(node);
  // Better ranks go first and equal ranks keep their order of arrival: rank 40 put into 8, 72
  // lands between them. A node of the word's own class does not move ahead of a reading of another
  // class.
  insert_after_scan(head, tail, node,
                    [&](const MDL* x) { return (cls == w && mdl_class(x) != w) || rank >= mdl_rank(x); });
}

void ll_insert_sorted(ls_node** head, ls_node** tail, ls_node* node) {
  uint16_t weight = ls_weight(node);
  uint32_t first = ls_first_entry(node);
  insert_after_scan(head, tail, node, [&](const ls_node* x) {
    // Heavier rules come first; with equal weight the lower first entry does. Nodes equal in both
    // stay in order of arrival.
    return !(weight > ls_weight(x) || (weight == ls_weight(x) && first < ls_first_entry(x)));
  });
}

void ll_insert_sorted(DM** head, DM** tail, DM* node) {
  insert_after_scan(head, tail, node, [&](const DM* x) { return node->glossary >= x->glossary; });
}

void dlist_unlink(MDL** head, MDL** tail, MDL* node) {
  if (node->prev) {
    node->prev->next = node->next;
  } else if (*head == node) {
    *head = node->next;
  }
  if (node->next) {
    node->next->prev = node->prev;
  } else if (*tail == node) {
    *tail = node->prev;
  }
  node->next = node->prev = nullptr;
}

int ll_out_find_key(MDL* list, MDL* m) {
  for (MDL* r = list; r; r = r->next) {
    // Two readings without an LS key also count as having the same key. The header of m must be
    // filled in before this call.
    if (r == m || std::strcmp(mdl_ls_key(r), mdl_ls_key(m)) != 0) continue;
    m->ls = r->ls;
    // The mark leaves the LS nodes to the reading that made them. Releasing that reading clears
    // the nodes for all that share them, so readings with shared nodes should be released
    // together.
    m->ls_shared = 1;
    return 1;
  }
  return 0;
}

void ll_out_free_one(MDL* m) {
  if (!m) return;
  if (!m->ls_shared)
    for (ls_node* n = m->ls; n; n = n->next_ls) ll_out_free(&n->info);
  m->ls = nullptr;
  ll_out_free(&m->info);
}

void ll_out_free_list(MDL* list) {
  while (list) {
    MDL* next = list->next;
    ll_out_free_one(list);
    list = next;
  }
}

void ll_free_ls_recs(dic_rec* chain) {
  while (chain) {
    dic_rec* next = chain->next;
    // An LS chain marked as shared is left to the record that owns it; releasing it here would put
    // the same records on the free list twice.
    if (!chain->ls_shared) {
      for (dic_rec* r = chain->ls_chain; r;) {
        dic_rec* after = r->next;
        ll_rec_free(r);
        r = after;
      }
    }
    chain->ls_chain = nullptr;
    ll_rec_free(chain);
    chain = next;
  }
}

void ll_trace_found(FILE* trace, const char* text, dic_rec* rec, int found, int trace_flag) {
  if (!trace_flag) return;
  if (!found) {
    trace_text(trace, "%s : not found\n\n", text);
    return;
  }
  trace_text(trace, "%s : found\n     ", text);
  for (dic_rec* r = rec; r; r = r->next) dlu_format_rec(FMT_TRACE, r, nullptr, nullptr, nullptr);
}

int ll_out_rec(dic_rec* rec, llin_word* word, MDL** out) {
  *out = nullptr;
  auto* m = static_cast<MDL*>(tmalloc(sizeof(MDL)));
  if (!m) return tmalloc_error("making dlu output rec", LL_MDL_ERROR);
  m->word = *word;
  // The copy stands for this reading alone, so it is cut off from the sentence's list of words.
  m->word.next = nullptr;
  m->word.word = copy_text(word->word);
  if (int rc = ll_dic_info(rec, &m->info)) return rc;
  if (word->idiom_position == 1 && word->idiom_entry)
    if (int rc = idiom_meanings(m, static_cast<const idr_entry*>(word->idiom_entry))) return rc;
  // A record without a control line still gets a header, because the stem and LS key below are
  // stored there and the sorting and key comparison read it.
  if (!m->info.hdr) m->info.hdr = static_cast<dic_hdr*>(tmalloc(sizeof(dic_hdr)));
  if (!m->info.hdr) return tmalloc_error("making dlu output rec", LL_MDL_ERROR);
  m->info.hdr->stem = copy_text(rec->stem);
  m->info.hdr->ls_key = copy_text(rec->ls_key);
  *out = m;
  return 0;
}

// The traces of the choice go to the debug file with the record dumps.
int ll_out_create(llin_word* word, FILE* /*trace*/, int trace_flag, int release, dic_rec* chain, MDL** head,
                  MDL** tail) {
  *head = *tail = nullptr;
  if (!chain) return 0;
  const uint8_t w = word->flags & CASE_BITS;
  // The traces of the choice are formatted only while the debug file is open.
  const bool tracing = debug_file_is_open();
  // 1. The reference length.
  const ChainFacts facts(chain);
  int L = -1;
  bool all51 = true;
  int i = 0;
  for (dic_rec* r = chain; r; r = r->next, ++i) {
    RecFacts f = facts.at(r, i);
    if (f.code == HM51_CODE) continue;
    all51 = false;
    // L becomes the longest stem among the records whose code is not HM51_CODE. For a word without
    // capitals only records of class 0 count; if none qualifies, the first record of the chain
    // gives the length.
    if ((w != 0 || f.cls == 0) && f.stem_len > L) L = f.stem_len;
  }
  RecFacts first = facts.at(chain, 0);
  if (L < 0) L = first.stem_len;
  // 2. The choice.
  uint8_t hm = 0, best = WORST_RANK, co = NO_CLASS_CHOSEN;
  bool made = false;
  if (all51) {
    hm = HM51_CODE;
    L = first.stem_len;
    i = 0;
    // With nothing but HM51_CODE records there is no contest; co ends as the class of the last
    // record in the chain.
    for (dic_rec* r = chain; r; r = r->next, ++i) co = facts.at(r, i).cls;
    made = true;
  } else {
    i = 0;
    for (dic_rec* r = chain; r; r = r->next, ++i) {
      RecFacts f = facts.at(r, i);
      if (f.stem_len != L) continue;
      int cm = caps_match(w, f.cls, co);
      if (tracing) dbg_printf("hn=%x, caps_match = %x\n", f.code, cm);
      if (!cm) continue;
      // Within the chosen class a lower rank wins, and at equal rank the higher code: after rank
      // 8, code 1, a record of rank 8, code 2 takes over and one of rank 72 does not. A record of
      // another class that passed caps_match takes over whatever its rank.
      if ((f.rank == best && f.code <= hm && f.cls == co) || (f.rank > best && f.cls == co)) continue;
      if (f.code == HM51_CODE) continue;
      hm = f.code;
      best = f.rank;
      co = f.cls;
      made = true;
    }
  }
  // 3. and 4. Keeping.
  int kept = 0, kept51 = 0, rc = 0;
  i = 0;
  for (dic_rec* r = chain; r && !rc; r = r->next, ++i) {
    RecFacts f = facts.at(r, i);
    if (tracing)
      dbg_printf("hm=%x ho=%x cm=%x co=%x pll=%x all_h51=%x\n", hm, f.code, f.cls, co, f.stem_len, all51 ? 1 : 0);
    // True while all readings kept so far have HM51_CODE; such readings do not keep a record with
    // code 0 out.
    bool only51 = kept > 0 && kept51 == kept;
    bool is51 = f.code == HM51_CODE;
    // An HM51_CODE record has to pass only this length test; the tests below leave it out.
    bool a = f.stem_len != L;
    bool b = !is51 && f.code != hm;
    bool c = !is51 && w == 0 && made && f.cls != co;
    // For a capitalised word, records in full capitals are dropped unless the choice itself is in
    // capitals.
    bool d = !is51 && w == CASE_CAPITAL && made && co != CASE_CAPITALS && f.cls == CASE_CAPITALS;
    bool e = !is51 && f.code == 0 && f.cls != co && made && !only51;
    // At most one reading with code 0 is kept: once a reading other than HM51_CODE ones is in the
    // list, further code 0 records are dropped.
    bool g = !is51 && f.code == 0 && kept > 0 && !only51;
    if (a || b || c || d || e || g) {
      if (tracing) {
        dbg_printf("HM51 %d %d %d %d %d %d\n", a, b, c, d, e, g);
        dbg_printf("freeing\n");
      }
      continue;
    }
    if (tracing) dbg_printf("adding\n");
    MDL* m = nullptr;
    if ((rc = ll_out_rec(r, word, &m))) break;
    // Only the first reading of an LS key builds nodes from the LS records; later ones borrow
    // them. If building fails, the reading is still linked in and the loop then ends.
    if (!ll_out_find_key(*head, m)) rc = make_ls_nodes(m, r);
    ll_insert_sorted(w, head, tail, m);
    ++kept;
    if (is51) ++kept51;
    if (trace_flag) {
      dlu_format_rec(FMT_TRACE, r, nullptr, nullptr, nullptr);
      for (dic_rec* l = r->ls_chain; l; l = l->next) dlu_format_rec(FMT_TRACE, l, nullptr, nullptr, nullptr);
    }
  }
  // 5. The records go back to the free list.
  if (release) ll_free_ls_recs(chain);
  return rc;
}

int ll_lookup_word(llin_word* word, uint32_t stem_count, uint32_t ls_count, uint32_t /*idiom_count*/,
                   dict_desc* slots, FILE* trace, int trace_flag, int release, int ls_flag, int* found_len,
                   dic_rec** chain, MDL** head, MDL** tail, bool after_determiner) {
  *chain = nullptr;
  *head = *tail = nullptr;
  *found_len = 0;
  const char* text = word->word ? word->word : "";
  // The slot array holds the stem dictionaries first and the LS dictionaries right behind them, so
  // the second group starts at slots + stem_count.
  if (int rc = dlu(text, stem_count, slots, ls_count, slots + stem_count, ls_flag, found_len, chain, word->flags))
    return rc;
  if (after_determiner && *found_len == 0) {
    const char* next = word->next && word->next->word ? word->next->word : "";
    // The cast is needed because isalpha is undefined for negative char values, which letters
    // above 127 can be. At the end of the sentence next is empty and the answer is false.
    nfw_guess_noun(*chain, text, word->flags, std::isalpha(static_cast<unsigned char>(next[0])) != 0);
  }
  ll_trace_found(trace, text, *chain, *found_len > 0, trace_flag);
  return ll_out_create(word, trace, trace_flag, release, *chain, head, tail);
}

namespace {

// Whether every reading head .. tail is an article, a possessive or
// another determiner.
bool only_determiners(const MDL* head, const MDL* tail) {
  constexpr uint8_t ARTICLE = 0x3C, DETERMINER = 0x28;  // parts of speech
  WalkLimit limit{"only_determiners"};
  for (const MDL* m = head; m && limit.step(); m = m->next) {
    uint8_t pos = m->info.bblock ? m->info.bblock->b[BB_POS] : 0;
    // A reading without a B block has part of speech 0 and so fails the test, as one noun or verb
    // reading among several does. An empty list gives false at the end.
    if (pos != ARTICLE && pos != DETERMINER) return false;
    if (m == tail) return true;
  }
  return false;
}

}  // namespace

MDL* ll_lookup_list(llin_word* list, dict_set* set, FILE* trace, int trace_flag) {
  if (!set) return nullptr;
  MDL *head = nullptr, *tail = nullptr;
  bool after_determiner = false;
  for (llin_word* w = list; w; w = w->next) {
    MDL *wh = nullptr, *wt = nullptr;
    dic_rec* chain = nullptr;
    int found_len = 0;
    // A failed word keeps the readings made for it; the sentence goes on.
    ll_lookup_word(w, set->stem_count, set->ls_count, set->idiom_count, set->slot, trace, trace_flag, 1,
                   set->ls_count != 0, &found_len, &chain, &wh, &wt, after_determiner);
    // The answer is for the next word in the loop. A word without readings resets it to false.
    after_determiner = wh && only_determiners(wh, wt);
    if (!wh) continue;
    // Each word's readings are joined on as a block, so the chain follows the sentence while each
    // block keeps its own order.
    if (tail) {
      tail->next = wh;
      wh->prev = tail;
    } else {
      head = wh;
    }
    tail = wt;
  }
  return head;
}

// Looks up a single word outside a sentence and gives the LS key of its best placed reading. It
// returns 0 and leaves ls_key untouched without a dictionary, without room, on an error or when
// nothing is found.
int ll_csd_word_lookup(const char* word, char* ls_key, int size) {
  dict_set* set = dictionary_set;
  if (!set || size <= 0) return 0;
  llin_word node{};
  node.number = 1;
  node.word = copy_text(word);
  node.codes = copy_text("");
  node.word2 = copy_text("");
  dic_rec* chain = nullptr;
  MDL *head = nullptr, *tail = nullptr;
  int found_len = 0;
  if (ll_lookup_word(&node, set->stem_count, set->ls_count, set->idiom_count, set->slot, nullptr, 0, 1,
                     set->ls_count != 0, &found_len, &chain, &head, &tail) ||
      found_len == 0 || !head)
    return 0;
  // A key longer than the buffer is cut; since size is above 0, the result is terminated.
  std::snprintf(ls_key, static_cast<size_t>(size), "%s", mdl_ls_key(head));
  return 1;
}
