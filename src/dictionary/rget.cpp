// Building the analysis area (stage "mdl_transfer" of the sentence loop).
// Rget walks the sentence's readings, the MDL chain of the look-up list:
// the first reading of each word fills the word's record, each further
// reading a record of the homograph area chained from the word through B55,
// and a not-found word with hyphens is rebuilt from its known parts
// (hyphen). Initdict fills one record from one reading: identity, texts,
// case bits, LS number, the grammar codes of the 'B' block, the code pairs
// of the 'C' line, the semantic categories of the 'D' line climbed through
// the semantic hierarchy, the clue list of the 'E' lines, the meanings
// narrowed to the run's topical glossaries, idiom marks and word flags.
//
// The category names and the hierarchy rows are sem_name's; choosing and
// ordering the readings is the look-up list's.
#include "dictionary/rget.h"

#include <cstring>

#include "dictionary/dlu_lib.h"
#include "dictionary/hyphen.h"
#include "dictionary/sem_name.h"
#include "dictionary/sget.h"
#include "globals.h"
#include "messages.h"
#include "rules/ls_lookup.h"
#include "run/xsup.h"
#include "tmalloc.h"

namespace {

char empty_copy[1] = {'\0'};

// A copy of text in the temporary store; the empty text when there is none.
char* copy_text(const char* text) {
  if (!text || !*text) return empty_copy;
  char* copy = tmalloc_strdup(text);
  return copy ? copy : empty_copy;
}

uint8_t length_byte(const char* text) {
  size_t n = std::strlen(text);
  return n > 255 ? 255 : static_cast<uint8_t>(n);
}

// ---- the code pairs of 'C' lines ------------------------------------------

// The record byte of each code index; 0 for the indexes that are ignored
// (B0 is never a target).
constexpr uint8_t C_CODE_BYTES[] = {
    B5,   B6,   B7,   B9,   B10,  B11,  B36,  0,    0,    0,     // 0-9
    B129, B130, B131, B132, B133, B134, B138, B136, 0,    B138,  // 10-19
    B139, B146, B145, B171,                                      // 20-23
};

// ---- the meanings ------------------------------------------------------------

// "%c %s\n" for each node of a meaning list.
void trace_meanings(const DM* list) {
  const bool tracing = debug_file_is_open();
  WalkLimit limit{"meaning chain"};
  for (const DM* n = list; n && limit.step(); n = n->next)
    if (tracing) dbg_printf("%c %s\n", n->glossary, n->text ? n->text : "");
}

bool has_glossary(const DM* list, uint8_t letter) {
  WalkLimit limit{"meaning chain"};
  for (const DM* n = list; n && limit.step(); n = n->next)
    if (n->glossary == letter) return true;
  return false;
}

// A word text of a letter and a full stop: every meaning of one character
// gets that character followed by ".".
void add_full_stops(DM* list) {
  WalkLimit limit{"meaning chain"};
  for (DM* n = list; n && limit.step(); n = n->next) {
    if (!n->text || std::strlen(n->text) != 1) continue;
    auto* text = static_cast<char*>(tmalloc(3));
    if (!text) return;
    text[0] = n->text[0];
    text[1] = '.';
    n->text = text;
    n->text_len = 2;
  }
}

// ---- the semantic categories ---------------------------------------------

bool is_blocking_code(uint32_t code) {
  for (uint16_t b : SEM_BLOCKING_CODES)
    if (b == code) return true;
  return false;
}

bool in_block_list(const uint16_t* list, uint32_t code) {
  for (unsigned i = 0; list && i < SEM_BLOCK_LIST_MAX && list[i] != SEM_BLOCK_LIST_END; ++i)
    if (list[i] == code) return true;
  return false;
}

// The (byte, mask) pairs of a 'D' list, one code per set bit, low bit first,
// into a new array of the temporary store; *count its length.
uint16_t* expand_codes(const uint8_t* codes, unsigned* count) {
  unsigned pairs = 0;
  while (codes[2 * pairs] != CODES_END) ++pairs;
  *count = 0;
  auto* out = static_cast<uint16_t*>(tmalloc(sizeof(uint16_t) * 8 * (pairs ? pairs : 1)));
  if (!out) return nullptr;
  for (unsigned p = 0; p < pairs; ++p) {
    uint8_t byte = codes[2 * p], mask = codes[2 * p + 1];
    for (unsigned bit = 0; bit < 8; ++bit)
      if (mask & (1u << bit)) out[(*count)++] = static_cast<uint16_t>(byte << 8 | 1u << bit);
  }
  return out;
}

// ---- the readings ----------------------------------------------------------

void fill_texts(AA& r, const llin_word& word) {
  if (word.idiom_flags) {
    r[B152] |= word.idiom_flags & B152_REPLACEMENT;
    r[B54] = word.idiom_flags & B54_REPLACEMENT;
    r.B230 = copy_text(word.word);
    if (r.B230 != empty_copy) xsup_replace_char(r.B230, '.', ' ');
  }
  r.B251 = copy_text(word.word);
  if (word.word2 && *word.word2) r.B255 = copy_text(word.word2);
  r.B250 = length_byte(r.B251);
}

// A text of at most one letter that begins with a capital or an accent pair
// looks the same written capitalised or in capitals.
bool case_neutral(const char* text) {
  return xsup_count_letters(text) <= 1 && ((text[0] >= 'A' && text[0] <= 'Z') || xsup_is_accent_pair(text));
}

void fill_case(AA& r, const llin_word& word) {
  if (word.flags & LLIN_CAPITAL) {
    r[B105] |= B105_CAPITAL;
    r[B169] |= B169_CAPITAL;
  }
  if ((word.flags & LLIN_ALL_CAPS_BIT) && !case_neutral(r.B251)) {
    r[B105] |= B105_ALL_CAPITALS;
    r[B169] |= B169_ALL_CAPITALS;
  }
  if (sentence_case & 0x02) {
    r[B169] |= B169_SENTENCE_INITIAL;
    r[B170] |= B170_SENTENCE_INITIAL;
  }
  if (sentence_case & 0x01) {
    r[B169] |= B169_SENTENCE_ALL;
    r[B170] |= B170_SENTENCE_ALL;
  }
}

constexpr uint32_t LSNUM_FLAG = 0x800000;

void fill_header(AA& r, const dic_hdr* hdr) {
  if (!hdr) return;
  r.B210 = hdr->lsnum;
  r.B246 = copy_text(hdr->stem);
  if (r.B210 & LSNUM_FLAG) {
    r[B106] |= B106_LS_FLAG;
    r.B210 %= LSNUM_FLAG;
  }
}

// Codes, categories, clues and meanings of meaning number 1.
void fill_meaning_entry(unsigned w, wd_info* wd) {
  if (!wd) return;
  const bool tracing = debug_file_is_open();
  if (tracing) dbg_printf("mdl->dic_info.wd_info not null\n");
  if (wd->c_codes) set_c_codes(wd->c_codes, w);
  if (wd->d_codes) semantics(wd->d_codes, w);
  set_e_block(wd->clues, w);
  if (!wd->dm) return;
  if (tracing) dbg_printf("wfo->dm not null\n");
  wd->dm = trim_dm(wd->dm);
  A(w).B194 = wd->dm;
  A(w)[B101] = wd->dm ? wd->dm->glossary : 0;
  Copy_dm_smc(w);
}

void fill_idiom(AA& r, uint8_t position) {
  if (!position) return;
  r[B53] |= B53_SETTR;
  r[B101] = B101_IDIOM;
  if (position == 1) {
    r[B106] |= B106_IDIOM_FIRST;
    if (r.B194) {
      r.B198 = copy_text(r.B194->text);
      r[B60] = length_byte(r.B198);
    }
  } else {
    r[B106] |= B106_IDIOM_FURTHER;
    r.B194 = nullptr;
  }
}

void fill_control(AA& r, const dic_hdr* hdr) {
  if (!hdr) return;
  r[B91] |= hdr->c4;
  r[B106] |= hdr->c5 & B106_HEADER;
  if (hdr->c5 & 0x80) r[B91] |= B91_HEADER;
}

// An emptied record numbered as word w, for a word with no reading.
void empty_word(unsigned w) {
  wipe_word(w);
  AA& r = A(w);
  r[B0] = r[B59] = r[B192] = r[B193] = static_cast<uint8_t>(w);
  r.B198 = r.B218 = r.B222 = r.B251 = r.B255 = empty_copy;
}

}  // namespace

// ---- the area -----------------------------------------------------------------

int Rget(MDL* chain) {
  // The traces are formatted only while the debug file is open.
  const bool tracing = debug_file_is_open();
  if (tracing) dbg_printf("Entering Rget\n");
  unsigned last = 0, counter = HMEND_NONE, previous = 0;
  for (MDL* m = chain; m; m = m->next) {
    mdl_dump(m);
    uint32_t number = m->word.number;
    unsigned n = number & 0xFF;
    if (tracing) dbg_printf("Analysis Area Prep for %02x\n", n);
    if (number > last && number + 1 >= HM_FIRST) {
      // The end pseudo-word must stay below the homograph area. The reader
      // keeps sentences shorter, but a replacement phrase may lengthen one.
      dbg_printf("Rget: word %u does not fit before the homograph area and is dropped\n", number);
      continue;
    }
    if (n == last) {
      if (++counter == AA_RECORDS - 1) {
        counter = HMEND_MAX;  // the homograph area is full: the reading is dropped
        continue;
      }
      A(previous)[B55] = static_cast<uint8_t>(counter);
      A(n)[B91] |= B91_HAS_READINGS;
      wipe_word(counter);
      Initdict(m, counter);
      A(counter)[B91] |= B91_HAS_READINGS;
      previous = counter;
    } else if (n > last) {
      // A word that the look-up gave no reading leaves a hole: its record
      // is emptied all the same, so that nothing of an earlier sentence
      // (pointers into the store as it was before the reset) stays in the
      // sentence.
      for (unsigned hole = last + 1; hole < n; ++hole) empty_word(hole);
      last = n;
      wipe_word(n);
      Initdict(m, n);
      ls_expressions_for(n);
      if (hyphen_ok(n)) m = hyphen_grind(m, n);
      previous = n;
    }
  }
  EOS = static_cast<uint8_t>(last);
  HMEND = static_cast<uint8_t>(counter);
  word_zero().B251 = empty_copy;
  word_zero().B250 = 0;
  word_zero()[B51] = B51_SSU;
  // No sentence inherits the clause start that an earlier one recorded; the
  // passes of this sentence write it.
  word_zero()[B18] = 0;
  wipe_word(EOS + 1u);
  A(EOS)[B51] = B51_SSU;
  aa_wipe_unused();
  aa_order_init();
  EOSSAVE = EOS;
  FWSAVE = FW;
  return 0;
}

void Initdict(MDL* m, unsigned w) {
  if (debug_file_is_open()) dbg_printf("Entering Initdict WP=%02x\n", w & 0xFF);
  AA& r = A(w);
  const llin_word& word = m->word;
  auto number = static_cast<uint8_t>(word.number);
  r[B0] = static_cast<uint8_t>(w);
  r[B59] = r[B192] = r[B193] = number;
  r.B202 = word.codes;
  r.B214 = m->ls;
  fill_texts(r, word);
  fill_case(r, word);
  fill_header(r, m->info.hdr);
  if (m->info.bblock) set_b_codes(m->info.bblock, w);
  fill_meaning_entry(w, find_wd_info(m->info.wd, 1));
  fill_idiom(r, word.idiom_position);
  fill_control(r, m->info.hdr);
  set_word_flags(w, word.flags, word.flags2);
}

void Initdict2(MDL* m, unsigned w) {
  wd_info* wd = find_wd_info(m->info.wd, 1);
  if (wd && wd->dm) {
    A(w).B194 = wd->dm;
    A(w)[B101] = wd->dm->glossary;
  }
  A(w)[B106] = 3;
}

void mdl_dump(const MDL* m) {
  if (!verbose_trace || !m) return;
  const uint8_t* b = m->info.bblock ? m->info.bblock->b : nullptr;
  const wd_info* wd = find_wd_info(m->info.wd, 1);
  auto address = [](const void* p) { return static_cast<unsigned long>(reinterpret_cast<uintptr_t>(p)); };
  dbg_printf("MDL: %02x ", m->word.number & 0xFF);
  dbg_printf("B %02x%02x%02x%02x ", b ? b[1] : 0, b ? b[2] : 0, b ? b[3] : 0, b ? b[4] : 0);
  dbg_printf("%08lx C %08lx D %08lx E %08lx ", address(wd), address(wd ? wd->c_codes : nullptr),
             address(wd ? wd->d_codes : nullptr), address(wd ? wd->clues : nullptr));
  dbg_printf("STR %s\n", m->word.word ? m->word.word : "");
}

// ---- the steps ----------------------------------------------------------------

void set_b_codes(const dic_bblock* block, unsigned w) {
  AA& r = A(w);
  const uint8_t* b = block->b;
  r[B50] = b[BB_ENDING5];
  r[POS] = b[BB_POS];
  r[BPQ] = b[BB_CLASS];
  r[B4] = b[BB_GENDER];
  r[B2] = b[BB_PERSON];
  r[B3] = b[BB_FORM];
  r[B58] = b[BB_GENDER_LINE] & 0xE3;
  r[HMNUM] = b[BB_HMNUM];
  if (b[BB_STRIP] & 0x40) r[B58] |= B58_FULL_STOP;
  if (b[BB_STRIP] & 0x08) r[B54] |= B54_SLASH_REMOVED;
}

void set_c_codes(const uint8_t* codes, unsigned w) {
  if (!codes || (codes[0] == 0 && codes[1] == 0)) return;
  for (const uint8_t* p = codes; p[0] != CODES_END; p += 2) {
    uint8_t byte = p[0] < sizeof C_CODE_BYTES ? C_CODE_BYTES[p[0]] : 0;
    if (byte) A(w)[byte] |= p[1];
  }
}

void semantics(const uint8_t* codes, unsigned w) {
  dbg_printf("Entering semantics WP=%02x\n", w & 0xFF);
  if (!codes || (codes[0] == 0 && codes[1] == 0) || codes[0] == CODES_END) return;
  AA& r = A(w);
  r[B148] |= B148_CAT;
  sem_hier_init();
  r.B226 = static_cast<uint8_t*>(tmalloc(CAT_BYTES));
  unsigned count = 0;
  uint16_t* expanded = expand_codes(codes, &count);
  if (!expanded) return;
  uint16_t blocking[SEM_BLOCK_LIST_MAX + 1];
  unsigned n = 0;
  for (unsigned i = 0; i < count; ++i)
    if (n < SEM_BLOCK_LIST_MAX && is_blocking_code(expanded[i]) && !in_block_list(blocking, expanded[i])) {
      blocking[n++] = expanded[i];
      blocking[n] = SEM_BLOCK_LIST_END;
    }
  blocking[n] = SEM_BLOCK_LIST_END;
  for (unsigned i = 0; i < count; ++i) {
    dbg_printf("**********\n");
    postsem(expanded[i], w, blocking);
    dbg_printf("**********\n");
  }
}

void postsem(uint32_t code, unsigned w, const uint16_t* blocking) {
  dbg_printf("postsem %x WP=%x\n", code, w & 0xFF);
  WalkLimit limit{"semantic hierarchy"};
  while (code != SEM_NO_PARENT && limit.step()) {
    const sem_hier_row* row = sem_hier_of(code);
    dbg_printf("%04x  %04x\n", code, row ? row->code : 0);
    if (!row) return;  // a bit outside the bitmap
    Set_cat(w, code);
    if (row->parent == SEM_TOP_253 || row->parent == SEM_TOP_254) return;
    if (row->parent == SEM_TERM) {
      dbg_printf("Added a Term Cat\n");
      return;
    }
    if (row->block) {
      A(w)[B148] |= B148_BLOCKED;
      if (in_block_list(blocking, row->block)) return;
    }
    code = row->parent;
  }
}

void set_e_block(ClueNode* clues, unsigned w) {
  A(w).B206 = clues;
  if (clues && clues->next) A(w)[B156] |= B156_CLUES;
}

void set_word_flags(unsigned w, uint8_t flags, uint8_t /*flags2*/) {
  AA& r = A(w);
  const char* text = r.B251 ? r.B251 : "";
  size_t n = std::strlen(text);
  if (n > 2 && std::strchr(text + 1, '-')) r[B132] |= B132_HYPHEN;
  if ((flags & 0x04) || std::strncmp(text, "$$ET", 4) == 0) r[B54] |= B54_MARKUP;
  if (n >= 2 && text[n - 1] == '.') {
    r[B58] |= B58_FULL_STOP;
    if (n == 2) add_full_stops(r.B194);
  }
}

DM* trim_dm(DM* list) {
  const bool tracing = debug_file_is_open();
  if (tracing) dbg_printf("Trim DM TG=%s\n", topical_glossaries);
  trace_meanings(list);
  if (!list) {
    if (tracing) dbg_printf("Exit Trim DM\n");
    return nullptr;
  }
  uint8_t keep = list->glossary;
  for (const char* g = topical_glossaries; *g; ++g)
    if (has_glossary(list, static_cast<uint8_t>(*g))) {
      keep = static_cast<uint8_t>(*g);
      break;
    }
  DM *head = nullptr, *tail = nullptr;
  WalkLimit limit{"meaning chain"};
  for (DM* n = list; n && limit.step();) {
    DM* next = n->next;
    if (n->glossary == keep) {
      n->prev = tail;
      n->next = nullptr;
      (tail ? tail->next : head) = n;
      tail = n;
    }
    n = next;
  }
  if (tracing) dbg_printf("Exit Trim DM\n");
  trace_meanings(head);
  return head;
}
