// Hyphenated words (a step of building the analysis area). A not-found word
// with hyphens, such as X-RAY-LIKE, is split into its parts, which are
// looked up as a sentence of their own; the last part the dictionaries know
// gives the word's record (grammar, meaning, codes), the parts before it
// become the before-text ("X-") and the unknown parts after it the
// after-text ("-LIKE"), each part rendered by its first meaning or its own
// text. The word keeps its full source text.
#include "dictionary/hyphen.h"

#include <cstring>
#include <string>

#include "dictionary/dlu_lib.h"
#include "dictionary/rget.h"
#include "dictionary/sget.h"
#include "globals.h"
#include "messages.h"
#include "run/nextsent.h"
#include "run/rtrprint.h"
#include "run/xsup.h"
#include "tmalloc.h"

namespace {

constexpr char HYPHEN = '-';
constexpr uint8_t POS_ADVERB = 0x30, POS_ARTICLE = 0x3C;
constexpr uint8_t BPQ_NAME = 19;
constexpr uint8_t POS_NOUN = 0x10;

char empty_text[1] = {'\0'};

// The first meaning of a reading, after narrowing its list to the run's
// glossaries (stored back), or null.
DM* first_meaning(MDL* m) {
  wd_info* wd = m ? find_wd_info(m->info.wd, 1) : nullptr;
  if (!wd || !wd->dm) return nullptr;
  wd->dm = trim_dm(wd->dm);
  return wd->dm;
}

unsigned case_class(uint8_t flags) {
  if ((flags & LLIN_CAPITALS) == LLIN_CAPITALS) return 3;
  return flags & LLIN_CAPITAL ? 2 : 0;
}

hyphen_part* new_part(llin_word* word, MDL* mdl) {
  auto* p = static_cast<hyphen_part*>(tmalloc(sizeof(hyphen_part)));
  if (p) {
    p->word = word;
    p->mdl = mdl;
  }
  return p;
}

// Appends list to the end of *to.
void append_list(hyphen_part** to, hyphen_part* list) {
  while (*to) to = &(*to)->next;
  *to = list;
}

char* copy_or_empty(const std::string& text) {
  char* copy = text.empty() ? nullptr : tmalloc_strdup(text.c_str());
  return copy ? copy : empty_text;
}

uint8_t length_byte(const char* text) {
  size_t n = std::strlen(text);
  return n > 255 ? 255 : static_cast<uint8_t>(n);
}

}  // namespace

int hyphen_ok(unsigned w) {
  const AA& r = A(w);
  const char* text = r.B251 ? r.B251 : "";
  return !xsup_is_number(text) && std::strchr(text, HYPHEN) && r[B101] == B101_NOT_FOUND &&
         !(r[POS] == POS_NOUN && r[BPQ] == BPQ_NAME);
}

uint8_t sep_code(char c) {
  switch (c) {
    case ',': return 19;
    case '-': return 16;
    case '/': return 17;
    case '|': return 18;
    default: return 0;
  }
}

llin_word* hyphen_split(const char* text, char* separator, uint8_t case_bits) {
  if (separator) *separator = HYPHEN;
  llin_word *head = nullptr, *tail = nullptr;
  uint32_t number = 0;
  for (const char* p = text ? text : ""; *p;) {
    if (*p == HYPHEN) {
      ++p;  // runs of separators give no part
      continue;
    }
    const char* end = std::strchr(p, HYPHEN);
    size_t n = end ? static_cast<size_t>(end - p) : std::strlen(p);
    char* part = tmalloc_strndup(p, n);
    auto* node = static_cast<llin_word*>(tmalloc(sizeof(llin_word)));
    if (!part || !node) break;
    nextsent_word(node, part);
    node->number = ++number;
    node->codes = empty_text;
    if (case_bits & 0x01) node->flags |= LLIN_CAPITALS;
    if ((case_bits & 0x02) && number == 1) node->flags |= LLIN_CAPITAL;
    list_append(&head, &tail, node);
    p += n;
  }
  return head;
}

int hyphen_part_skip(MDL* m, const llin_word* word) {
  if (!m) return 1;
  const char* text = word && word->word ? word->word : m->word.word;
  if (!text || std::strlen(text) < 2) return 1;
  uint8_t pos = m->info.bblock ? m->info.bblock->b[BB_POS] : 0;
  if (pos == POS_NUM || pos == POS_ADVERB || pos == POS_ARTICLE) return 1;
  DM* first = first_meaning(m);
  return first && first->glossary == B101_NOT_FOUND ? 1 : 0;
}

int hyphen_classify(MDL* chain, llin_word* parts, hyphen_part** before, hyphen_part** main_part,
                    hyphen_part** after) {
  *before = *main_part = *after = nullptr;
  hyphen_part* pending = nullptr;
  MDL* m = chain;
  WalkLimit limit{"hyphen parts"};
  for (llin_word* word = parts; word && limit.step(); word = word->next) {
    uint32_t number = word->number;
    // Further readings of the parts before this one are passed over.
    for (; m && m->word.number < number; m = m->next) dbg_printf("homo\n");
    MDL* reading = m && m->word.number == number ? m : nullptr;
    if (reading) m = m->next;
    hyphen_part* part = new_part(word, reading);
    if (!part) break;
    if (hyphen_part_skip(reading, word)) {
      dbg_printf("part_nfw\n");
      append_list(&pending, part);
      continue;
    }
    dbg_printf("word found\n");
    if (*main_part) append_list(before, *main_part);
    append_list(before, pending);
    pending = nullptr;
    *main_part = part;
  }
  *after = pending;
  return *main_part != nullptr;
}

char* hyphen_part_meaning(const hyphen_part* list, char separator) {
  std::string text;
  for (const hyphen_part* p = list; p; p = p->next) {
    if (p != list) text += separator;
    DM* first = first_meaning(p->mdl);
    const char* own = first && first->text ? first->text : (p->word->word ? p->word->word : "");
    rtr_format_code(own, text, case_class(p->word->flags));
  }
  dbg_printf("crmn >%s<\n", text.c_str());
  return copy_or_empty(text);
}

void hyphen_show_list(const hyphen_part* list) {
  dbg_printf("Show list\n");
  if (!list) dbg_printf("NULL\n");
  for (const hyphen_part* p = list; p; p = p->next) dbg_printf(">%s<\n", p->word->word ? p->word->word : "");
}

MDL* hyphen_grind(MDL* m, unsigned w) {
  dbg_printf("Entering hyphen_grind %x\n", w & 0xFF);
  char separator = HYPHEN;
  // The initial capital of the sentence's first word is the sentence's: the
  // printer gives it to whatever word comes first, so the first part does
  // not keep one of its own (it would stand inside the sentence once the
  // compound follows its noun).
  uint8_t case_bits = A(w)[B105] & B105_AC;
  if (w == FW && case_bits == B105_CAPITAL) case_bits = 0;
  llin_word* parts = hyphen_split(A(w).B251, &separator, case_bits);
  MDL* chain = ll_lookup_list(parts, dictionary_set, nullptr, verbose_trace);
  hyphen_part *before = nullptr, *main_part = nullptr, *after = nullptr;
  if (!hyphen_classify(chain, parts, &before, &main_part, &after)) return m;
  dbg_printf("bef - ");
  hyphen_show_list(before);
  dbg_printf("mean- ");
  hyphen_show_list(main_part);
  dbg_printf("aft - ");
  hyphen_show_list(after);

  // The main part's reading fills the record; the word keeps its own text.
  AA& r = A(w);
  const char* pre_text = r.B202;
  char* text = r.B251;
  uint8_t text_length = r.B250;
  MDL* main_mdl = main_part->mdl;
  main_mdl->word.number = w;
  main_mdl->word.flags = m->word.flags;  // the word keeps its case
  wipe_word(w);
  Initdict(main_mdl, w);
  r.B202 = pre_text;
  r.B251 = text;
  r.B250 = text_length;

  std::string sep(1, separator);
  if (before) {
    r.B218 = copy_or_empty(hyphen_part_meaning(before, separator) + sep);
    r[B120] = length_byte(r.B218);
    if (r[B120]) r[B53] |= B53_MB_JOINED;
  }
  if (after) {
    r.B222 = copy_or_empty(sep + hyphen_part_meaning(after, separator));
    r[B124] = length_byte(r.B222);
    if (r[B124]) r[B53] |= B53_MA_JOINED;
  }
  r[B84] = sep_code(separator);
  r[B91] = B91_HYPHENATED;
  r.B210 = 0;
  r.B214 = nullptr;

  // Rget goes on with what followed the word.
  main_mdl->next = m->next;
  if (m->next) m->next->prev = main_mdl;
  return main_mdl;
}
