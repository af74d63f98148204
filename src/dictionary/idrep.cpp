// This unit applies the idiom dictionary to a sentence's word list before
// the words are looked up. A replacement phrase ("$R" key) replaces a run of
// input words by other English words, which are then looked up like any
// others; an idiom ("$I" key) keeps its words but marks them as one unit:
// the first word carries the idiom's record, whose meanings become its
// meanings (the look-up list reads them), and the other words are marked as
// belonging to it. Keys are the prefix and the words separated by single
// blanks; the longest phrase that starts at a word wins.
#include "dictionary/idrep.h"

#include <cstring>
#include <initializer_list>

#include "dictionary/get_drec.h"
#include "failure.h"
#include "globals.h"
#include "messages.h"
#include "tmalloc.h"

namespace {

constexpr char REPLACE_PREFIX[] = "$R";
constexpr char IDIOM_PREFIX[] = "$I";
constexpr size_t PREFIX_LEN = 2;

// A null argument is a programming error: reported, and the run ended.
int assert_failed(int line) {
  host_error("Assertion failed in %s, line %d\n", "idrep", line);
  engine_fail(Failure::Other);
  return 0;
}
#define IDR_ASSERT(cond) \
  if (!(cond)) return assert_failed(__LINE__)

bool is_space(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }
const char* text_of(const char* t) { return t ? t : ""; }

// The n-th word from w (1: w itself), or null.
llin_word* nth(llin_word* w, int n) {
  while (w && --n > 0) w = w->next;
  return w;
}

// The word2 texts of n words from w, joined without separator.
char* join_word2(llin_word* w, int n) {
  size_t total = 1;
  llin_word* p = w;
  for (int i = 0; i < n && p; ++i, p = p->next) total += std::strlen(text_of(p->word2));
  auto* out = static_cast<char*>(tmalloc(total));
  if (!out) return nullptr;
  p = w;
  for (int i = 0; i < n && p; ++i, p = p->next) std::strcat(out, text_of(p->word2));
  return out;
}

// The entry of a "$R" record: its data up to the first NUL.
char* replacement_text(const dic_rec* rec) {
  int n = rec->line_bytes;
  if (n < 0) n = 0;
  const void* nul = std::memchr(rec->lines, 0, static_cast<size_t>(n));
  if (nul) n = static_cast<int>(static_cast<const uint8_t*>(nul) - rec->lines);
  return tmalloc_strndup(reinterpret_cast<const char*>(rec->lines), static_cast<size_t>(n));
}

idr_entry* idiom_copy(const dic_rec* rec) {
  auto* e = static_cast<idr_entry*>(tmalloc(sizeof(idr_entry)));
  if (!e) return nullptr;
  e->line_bytes = rec->line_bytes;
  std::memcpy(e->lines, rec->lines, sizeof e->lines);
  return e;
}

// The record stored first of a chain (drec_find puts the last stored first).
const dic_rec* first_stored(const dic_rec* chain) {
  while (chain && chain->next) chain = chain->next;
  return chain;
}

void free_chain(dic_rec* chain) {
  while (chain) {
    dic_rec* next = chain->next;
    ll_rec_free(chain);
    chain = next;
  }
}

void show_phrase(const char* format, int n, const llin_word* list) {
  dbg_printf(format, n);
  idr_show(list);
}

}  // namespace

const char* idr_getword(const char** cursor, size_t* length) {
  const char* p = *cursor;
  if (!p) return nullptr;
  while (*p && is_space(*p)) ++p;
  if (!*p) {
    *cursor = p;
    return nullptr;
  }
  const char* start = p;
  while (*p && !is_space(*p)) ++p;
  *length = static_cast<size_t>(p - start);
  *cursor = p;
  return start;
}

int idr_count_words(const char* text) {
  int n = 0;
  size_t len = 0;
  while (idr_getword(&text, &len)) ++n;
  return n;
}

char* sprint(const llin_word* list) {
  dbg_printf("sprint\n");
  size_t total = 1;
  for (const llin_word* w = list; w; w = w->next) total += std::strlen(text_of(w->word)) + 1;
  auto* out = static_cast<char*>(tmalloc(total));
  if (!out) return nullptr;
  char* p = out;
  for (const llin_word* w = list; w; w = w->next) {
    size_t n = std::strlen(text_of(w->word));
    std::memcpy(p, text_of(w->word), n);
    p[n] = ' ';
    p += n + 1;
  }
  *p = '\0';
  return out;
}

void idr_show(const llin_word* list) {
  for (const llin_word* w = list; w; w = w->next) dbg_printf("%s ", text_of(w->word));
  dbg_printf("\n");
}

void idr_renumber(llin_word* list) {
  uint32_t n = 1;
  for (llin_word* w = list; w; w = w->next) w->number = n++;
}

int mklist(llin_word** out, const char* text) {
  IDR_ASSERT(out);
  *out = nullptr;
  llin_word** link = out;
  size_t len = 0;
  for (const char* word; (word = idr_getword(&text, &len));) {
    auto* node = static_cast<llin_word*>(tmalloc(sizeof(llin_word)));
    if (!node) return 0;
    node->word = tmalloc_strndup(word, len);
    node->word2 = tmalloc_strdup("");
    node->codes = tmalloc_strdup("");
    if (!node->word || !node->word2 || !node->codes) return 0;
    dbg_printf("mklist %s\n", node->word);
    *link = node;
    link = &node->next;
  }
  return 1;
}

void idr_copy_word(const llin_word* from, int n, llin_word* to) {
  to->flags = from->flags;
  to->flags2 = from->flags2;
  size_t total = 1;
  const llin_word* p = from;
  for (int i = 0; i < n && p; ++i, p = p->next) total += std::strlen(text_of(p->codes)) + 1;
  auto* codes = static_cast<char*>(tmalloc(total));
  if (!codes) return;
  p = from;
  for (int i = 0; i < n && p; ++i, p = p->next) {
    if (!*text_of(p->codes)) continue;
    if (*codes) std::strcat(codes, " ");
    std::strcat(codes, p->codes);
  }
  to->codes = codes;
}

int idr_lookup(int pass, llin_word* word, dict_desc* slot, dic_rec** rec, int* found) {
  IDR_ASSERT(word && slot && rec && found);
  *found = 0;
  // A dictionary without keys finds nothing (drec_find returns at once).
  if (!slot->in_memory || !slot->keys || slot->num_recs == 0) return 0;
  int n = 0;
  size_t lengths[IDR_MAX_WORDS];
  size_t total = PREFIX_LEN + 1;
  for (llin_word* w = word; w && n < IDR_MAX_WORDS; w = w->next, ++n) {
    lengths[n] = std::strlen(text_of(w->word));
    total += lengths[n] + 1;
  }
  auto* key = static_cast<char*>(tmalloc(total));
  if (!key) return tmalloc_error("idrep_get", IDR_SEARCH_ERROR);
  // The prefix and the words, separated by single blanks. The first word
  // and a blank come first: when no key is that word's alone or begins with
  // it and a blank, no phrase starts here.
  std::memcpy(key, pass == IDR_PASS_REPLACE ? REPLACE_PREFIX : IDIOM_PREFIX, PREFIX_LEN);
  size_t len = PREFIX_LEN;
  llin_word* w = word;
  for (int i = 0; i < n; ++i, w = w->next) {
    if (i) key[len++] = ' ';
    std::memcpy(key + len, text_of(w->word), lengths[i]);
    len += lengths[i];
    if (i == 0) {
      key[len] = ' ';
      key[len + 1] = '\0';
      if (!drec_may_begin_phrase(slot, key, len + 1)) return 0;
    }
  }
  key[len] = '\0';
  // From the longest phrase down, each time without its last word (cut at
  // the last blank); phrases longer than any key that begins them are not
  // looked for.
  while (!*found && n >= 1) {
    size_t reach = drec_key_reach(slot, key, len);
    if (len <= reach && drec_find(key, slot, 0, 0, rec, found)) return tmalloc_error("idrep_get", IDR_SEARCH_ERROR);
    if (*found) break;
    do {
      --n;
      size_t blank = len;
      while (blank > 0 && key[blank - 1] != ' ') --blank;
      if (blank > 0) {
        len = blank - 1;
        key[len] = '\0';
      }
    } while (n >= 1 && len > reach);
  }
  return 0;
}

int idrep_get(llin_word* word, dict_desc* slot, void** entry, int* matched_len, int* kind) {
  IDR_ASSERT(word && slot && entry && matched_len && kind);
  *entry = nullptr;
  *matched_len = 0;
  *kind = IDR_NONE;
  dic_rec* chain = nullptr;
  int found = 0;
  if (!word->idiom_flags) {
    if (idr_lookup(IDR_PASS_REPLACE, word, slot, &chain, &found)) {
      free_chain(chain);
      return tmalloc_error("idrep_get", IDR_REPLACE_ERROR);
    }
    if (found && chain) {
      const dic_rec* r = first_stored(chain);
      *entry = replacement_text(r);
      *matched_len = static_cast<int>(std::strlen(r->stem) - PREFIX_LEN);
      *kind = IDR_REPLACEMENT;
    }
  }
  if (*kind == IDR_NONE) {
    free_chain(chain);
    chain = nullptr;
    if (idr_lookup(IDR_PASS_IDIOM, word, slot, &chain, &found)) {
      free_chain(chain);
      return tmalloc_error("idrep_get", IDR_IDIOM_ERROR);
    }
    if (found && chain) {
      const dic_rec* r = first_stored(chain);
      *entry = idiom_copy(r);
      *matched_len = static_cast<int>(std::strlen(r->stem) - PREFIX_LEN);
      *kind = IDR_IDIOM;
    }
  }
  free_chain(chain);
  if (*kind != IDR_NONE && !*entry) {
    int code = *kind == IDR_IDIOM ? IDR_IDIOM_ERROR : IDR_REPLACE_ERROR;
    *kind = IDR_NONE;
    return tmalloc_error("idrep_get", code);
  }
  return 0;
}

int idr_join(llin_word** link, const idr_entry* entry, int n, llin_word** last) {
  IDR_ASSERT(link && *link && entry && last);
  llin_word* first = *link;
  show_phrase("before idiom %d: ", n, first);
  first->idiom_entry = const_cast<idr_entry*>(entry);
  llin_word* w = first;
  for (int k = 1; k <= n && w; ++k, w = w->next) {
    w->idiom_position = static_cast<uint8_t>(k);
    *last = w;
  }
  if (char* joined = join_word2(first, n)) first->word2 = joined;
  dbg_printf("After idiom ");
  idr_show(first);
  return 0;
}

int idr_pr(llin_word** link, const char* text, int n, llin_word** last) {
  IDR_ASSERT(link && *link && text && last);
  llin_word* first = *link;
  show_phrase("before idr_pr %d: ", n, first);
  llin_word* old_last = nth(first, n);
  IDR_ASSERT(old_last);
  char* joined = join_word2(first, n);
  llin_word* fresh = nullptr;
  if (!mklist(&fresh, text) || !fresh || !joined) {
    // A replacement without words (or without memory) leaves the words.
    dbg_printf("empty replacement\n");
    *last = old_last;
    return 0;
  }
  llin_word* rest = old_last->next;
  idr_copy_word(first, n, fresh);
  fresh->idiom_flags = IDR_FIRST_NEW_WORD;
  fresh->word2 = joined;
  llin_word* w = fresh;
  for (; w->next; w = w->next) w->next->idiom_flags = IDR_NEW_WORD;
  w->next = rest;
  *link = fresh;
  *last = w;
  dbg_printf("after idr_pr ");
  idr_show(fresh);
  return 0;
}

int idr_match_at(int pass, llin_word** link, llin_word** next, dict_desc* slot) {
  IDR_ASSERT(link && *link && next && slot);
  llin_word* word = *link;
  *next = word->next;
  // The rest of the sentence as text is traced before the search; without
  // a debug file it is only made when a phrase is found.
  const bool tracing = debug_file_is_open();
  char* text = nullptr;
  if (tracing) {
    text = sprint(word);
    dbg_printf("M >%s<\n", text_of(text));
  }
  void* entry = nullptr;
  int len = 0, kind = IDR_NONE;
  if (idrep_get(word, slot, &entry, &len, &kind) || (tracing && !text)) return 0;
  bool wanted = (pass == IDR_PASS_REPLACE && kind == IDR_REPLACEMENT) || (pass == IDR_PASS_IDIOM && kind == IDR_IDIOM);
  if (!wanted) return 0;
  if (!tracing && !(text = sprint(word))) return 0;
  if (len >= 0 && static_cast<size_t>(len) < std::strlen(text)) text[len] = '\0';
  int n = idr_count_words(text);
  llin_word* last = nullptr;
  if (kind == IDR_IDIOM) {
    idr_join(link, static_cast<const idr_entry*>(entry), n, &last);
  } else {
    idr_pr(link, static_cast<const char*>(entry), n, &last);
  }
  *next = last ? last->next : nullptr;
  return kind == IDR_IDIOM ? 2 : 1;
}

int idrep_match(llin_word** head, dict_set* set) {
  IDR_ASSERT(head);
  if (bypass || !set || !set->idiom_count) return 0;
  dict_desc* slot = &set->slot[idiom_slot(set)];
  if (!slot->area_size) return 0;
  // A dictionary without keys finds no phrase (see idr_lookup); unless a
  // debug file shows each word's search, only the numbering is left to do.
  if (!debug_file_is_open() && (!slot->in_memory || !slot->keys || slot->num_recs == 0)) {
    idr_renumber(*head);
    return 1;
  }
  dbg_printf("Enter Idrep match\n");
  for (int pass : {IDR_PASS_REPLACE, IDR_PASS_IDIOM}) {
    llin_word** link = head;
    while (*link) {
      llin_word* next = nullptr;
      idr_match_at(pass, link, &next, slot);
      while (*link && *link != next) link = &(*link)->next;
    }
    idr_renumber(*head);
  }
  dbg_printf("Exit idrep match\n");
  return 1;
}
