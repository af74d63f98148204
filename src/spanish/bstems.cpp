// Bstems: a verb meaning of a verb type (class 100 and above) becomes a
// chain of stem nodes.
//
// The meaning text is split around its inflectable word (locwdi); the
// infinitive's ending is looked up in the stem table (bstems_find); every
// stem entry of the matching header gives one new node, the text with the
// matched part of the infinitive replaced by the stem and the stem's
// conjugation class (bstems_build). The new nodes and texts come from the
// temporary store; the dictionary's own nodes are never changed, and the
// chain is built again for every form the conjugation prints. The tables
// are in bstems_table.cpp.
#include "spanish/bstems.h"

#include <cstring>

#include "globals.h"
#include "messages.h"
#include "tmalloc.h"
#include "typesdlu.h"

namespace {

bool is_separator(char c) { return c == ' ' || c == '/' || c == '-'; }

char* store_copy(const char* text, size_t n) {
  auto* out = static_cast<char*>(tmalloc(n + 1));
  if (!out) return nullptr;
  std::memcpy(out, text, n);
  out[n] = '\0';
  return out;
}

}  // namespace

int locwdi(const char* text, unsigned n, char** before, char** word, char** after) {
  if (!text) return 0;
  if (n == 0) n = 1;
  const char* p = text;
  for (unsigned i = 1; i < n; ++i) {
    if (!*p) return 0;
    ++p;
    while (*p && !is_separator(*p)) ++p;
    if (*p == '-' && (p[1] == ' ' || p[1] == '/')) ++p;
    if (!*p) return 0;
    ++p;
    if (!*p || *p == ' ') return 0;
  }
  const char* end = p;
  while (*end && *end != ' ') ++end;
  *before = store_copy(text, static_cast<size_t>(p - text));
  *word = store_copy(p, static_cast<size_t>(end - p));
  *after = store_copy(end, std::strlen(end));
  return *before && *word && *after;
}

size_t bstems_len(const char* pattern) {
  size_t n = 0;
  for (const char* p = pattern; *p; ++p)
    if (*p != '@') ++n;
  return n;
}

void bstems_copy(char* dest, const char* pattern) {
  for (const char* p = pattern; *p; ++p)
    if (*p != '@') *dest++ = *p;
  *dest = '\0';
}

int bstems_match(const char* word, const char* pattern) {
  size_t wl = std::strlen(word), pl = std::strlen(pattern);
  if (wl < pl) return 0;
  const char* w = word + (wl - pl);
  for (size_t i = 0; i < pl; ++i)
    if (pattern[i] != '@' && pattern[i] != w[i]) return 0;
  return 1;
}

const VerbStemEntry* bstems_find(const char* word, const VerbStemEntry* list) {
  for (const VerbStemEntry* e = list; e->code != VERB_STEM_END; ++e) {
    if (!(e->code & VERB_STEM_HEADER) || !bstems_match(word, e->text)) continue;
    dbg_printf("Found ending >%s<\n", e->text);
    return e;
  }
  return nullptr;
}

DM* Syn_newdm(const DM* node, const char* text, uint8_t cls) {
  auto* n = static_cast<DM*>(tmalloc(sizeof(DM)));
  char* copy = tmalloc_strdup(text);
  if (!n || !copy) return nullptr;
  n->meaning_code = (node->meaning_code & 0xFFFFFF00u) | cls;
  n->text = copy;
  size_t len = std::strlen(copy);
  n->text_len = static_cast<uint8_t>(len > 255 ? 255 : len);
  dbg_printf("Syn_newdm exit Mean=%lx %02x %02x %02x %02x %s\n",
             static_cast<unsigned long>(reinterpret_cast<uintptr_t>(n)), (n->meaning_code >> 24) & 0xFF,
             (n->meaning_code >> 16) & 0xFF, (n->meaning_code >> 8) & 0xFF, n->meaning_code & 0xFF, n->text);
  return n;
}

DM* bstems_build(const VerbStemEntry* header, const DM* node, const char* before, const char* word,
                 const char* after) {
  size_t wl = std::strlen(word), matched = bstems_len(header->text);
  size_t p = wl >= matched ? wl - matched : 0;
  size_t bl = std::strlen(before), al = std::strlen(after);
  DM *first = nullptr, *last = nullptr;
  for (const VerbStemEntry* e = header + 1; e->code != VERB_STEM_END && !(e->code & VERB_STEM_HEADER); ++e) {
    size_t sl = bstems_len(e->text);
    auto* text = static_cast<char*>(tmalloc(bl + p + sl + al + 1));
    if (!text) return nullptr;
    std::memcpy(text, before, bl);
    std::memcpy(text + bl, word, p);
    bstems_copy(text + bl + p, e->text);
    std::memcpy(text + bl + p + sl, after, al + 1);
    DM* n = Syn_newdm(node, text, static_cast<uint8_t>(e->code));
    if (!n) return nullptr;
    if (last)
      last->next = n;
    else
      first = n;
    n->prev = last;
    last = n;
  }
  if (last) last->next = node->next;
  return first;
}

int Bstems(DM** node) {
  if (!node || !*node) return 0;
  const DM* dm = *node;
  char *before = nullptr, *word = nullptr, *after = nullptr;
  if (!locwdi(dm->text, (dm->meaning_code >> 8) & 0x0F, &before, &word, &after)) {
    dbg_printf("Bstems: Inflected word not found\n");
    return 0;
  }
  dbg_printf("locwdi bef >%s< wd >%s< aft >%s<\n", before, word, after);
  const VerbStemEntry* header = nullptr;
  switch (target_language) {
    case 'G':
      header = bstems_find(word, verb_stem_table_g);
      if (!header) header = bstems_find(word, verb_stem_table);
      break;
    case 'F':
    case 'S':
    case 'P':
    case 'I':
      header = bstems_find(word, verb_stem_table);
      break;
    default:
      return 0;
  }
  if (!header) {
    dbg_printf("Bstems: Infinitive not found\n");
    return 0;
  }
  DM* chain = bstems_build(header, dm, before, word, after);
  if (!chain) return 0;
  *node = chain;
  return 1;
}
