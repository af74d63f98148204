// This unit is the word look-up: for one input word it finds the dictionary
// records whose key is a prefix of the word and whose rest is a valid
// ending (kelverb), each with the LS rule records filed under its LS key.
// When nothing matches it retries with cleaned spellings (a possessive, a
// final full stop, hyphen or slash, inner hyphens removed), and a word that
// still matches nothing gets the record of the not-found classifier (nfw).
// Within a group of the dictionary set the customer dictionary is searched
// first, and a key it holds hides the main dictionary's records of that
// key. Finding a key in one dictionary is get_drec; turning the records
// into readings is the look-up list (dlu_lib).
#include "dictionary/dlu_word.h"

#include <cstring>

#include "dictionary/dlu_lib.h"
#include "dictionary/get_drec.h"
#include "messages.h"
#include "rules/kelverb.h"
#include "run/nfw.h"
#include "run/xsup.h"
#include "tmalloc.h"

namespace {

constexpr int APPLY_ENDING = 1;

bool ends_with(const char* text, size_t len, const char* tail) {
  size_t n = std::strlen(tail);
  return len >= n && std::memcmp(text + len - n, tail, n) == 0;
}

// The word as looked up, kept whole up to the record's field.
void set_looked_up(dic_rec* rec, const char* word) {
  std::strncpy(rec->word, word, DREC_KEY_MAX);
  rec->word[DREC_KEY_MAX] = '\0';
}

// One spelling change of the retries; false when none applies (the search
// then ends). *number_stop is set when the word without hyphens is a number.
bool next_spelling(char* buf, int* possessive, uint8_t* strip, bool* number_stop) {
  size_t len = std::strlen(buf);
  if (len == 0) return false;
  if (Is_possessive(buf)) {
    buf[len - 2] = '\0';
    *possessive = 1;
    *strip |= STRIP_POSSESSIVE;
    return true;
  }
  char last = buf[len - 1];
  if (last == '.') {
    buf[len - 1] = '\0';
    *strip |= STRIP_FULL_STOP;
    return true;
  }
  if (last == '-') {
    buf[len - 1] = '\0';
    *strip |= STRIP_HYPHEN;
    return true;
  }
  if (last == '/') {
    buf[--len] = '\0';
    if (len && buf[len - 1] == '-') buf[len - 1] = '\0';
    *strip |= STRIP_SLASH;
    return true;
  }
  if (std::strchr(buf, '-') && buf[0] != '-') {
    xsup_remove_str(buf, "-CC$");
    xsup_remove_str(buf, "-C$");
    xsup_remove_char(buf, '-');
    dbg_printf("finding word without hyphen %s\n", buf);
    *strip |= STRIP_HYPHEN;
    if (xsup_is_number(buf)) *number_stop = true;
    return true;
  }
  return false;
}

}  // namespace

int Is_possessive(const char* word) {
  size_t len = word ? std::strlen(word) : 0;
  return ends_with(word, len, "'s") || ends_with(word, len, "'S") || ends_with(word, len, "s'") ||
         ends_with(word, len, "S'");
}

int get_word_info(const char* key, uint32_t count, dict_desc* slots, dic_rec** chain, int* found) {
  *found = 0;
  for (uint32_t s = count; s-- > 0;) {
    if (!slots[s].area_size) continue;
    if (drec_find(key, &slots[s], 1, 1, chain, found)) return tmalloc_error("looking in customer dic", DLU_CUSTOMER_ERROR);
    if (*found) return 0;
  }
  return 0;
}

int verify_ending(dic_rec* rec, const char* rest, int* ok) {
  std::memset(rec->endings, 0, sizeof rec->endings);
  rec->strip = 0;
  const rec_codes codes = dlu_rec_codes(rec);
  if (kelverb(codes.c4 & KELVERB_CLASS_BITS, codes.b_code, rest, rec->endings, ok, APPLY_ENDING))
    return tmalloc_error("**dlu verify_ending", DLU_ENDING_ERROR);
  return 0;
}

int dic_rec_share_ls(dic_rec* chain, dic_rec* rec) {
  for (dic_rec* r = chain; r; r = r->next) {
    if (r == rec || std::strcmp(r->ls_key, rec->ls_key) != 0) continue;
    rec->ls_chain = r->ls_chain;
    rec->ls_shared = 1;
    return 1;
  }
  return 0;
}

int dlu_prefix(const char* word, uint32_t stem_count, dict_desc* stem_slots, uint32_t ls_count,
               dict_desc* ls_slots, int ls_flag, int* found_len, dic_rec** chain, uint8_t /*case_flags*/,
               int whole_word) {
  if (std::strncmp(word, "$$", 2) == 0) return 0;
  int len = static_cast<int>(std::strlen(word));
  // No key is longer than DREC_KEY_MAX, so longer prefixes find nothing.
  int longest = len < DREC_KEY_MAX ? len : DREC_KEY_MAX;
  if (whole_word && len > DREC_KEY_MAX) return 0;
  int shortest = whole_word ? len : 1;
  char key[DREC_KEY_MAX + 1];
  for (int l = longest; l >= shortest && l > 0; --l) {
    std::memcpy(key, word, static_cast<size_t>(l));
    key[l] = '\0';
    dic_rec* found = nullptr;
    int any = 0;
    if (get_word_info(key, stem_count, stem_slots, &found, &any)) return tmalloc_error("calling get_word_info", DLU_WORD_INFO_ERROR);
    while (found) {
      dic_rec* rec = found;
      found = rec->next;
      rec->next = nullptr;
      int ok = 1;
      if (!whole_word && verify_ending(rec, word + l, &ok)) {
        ll_rec_free(rec);
        return tmalloc_error("**dlu", DLU_PREFIX_ENDING_ERROR);
      }
      if (!ok) {
        ll_rec_free(rec);
        continue;
      }
      if (l > *found_len) *found_len = l;
      if (ls_flag && !dic_rec_share_ls(*chain, rec)) {
        int ls_found = 0;
        if (get_word_info(rec->ls_key, ls_count, ls_slots, &rec->ls_chain, &ls_found)) {
          ll_rec_free(rec);
          return tmalloc_error("**dlu", DLU_PREFIX_LS_ERROR);
        }
      }
      rec->next = *chain;
      *chain = rec;
    }
  }
  return 0;
}

int dlu_many(const char* word, uint32_t stem_count, dict_desc* stem_slots, uint32_t ls_count, dict_desc* ls_slots,
             int ls_flag, int* found_len, dic_rec** chain, uint8_t case_flags, int whole_word, int* possessive,
             uint8_t* strip) {
  *possessive = 0;
  *strip = 0;
  *found_len = 0;
  char* buf = tmalloc_strdup(word);
  if (!buf) return tmalloc_error("dlu_many", DLU_MANY_ERROR);
  for (;;) {
    if (dlu_prefix(buf, stem_count, stem_slots, ls_count, ls_slots, ls_flag, found_len, chain, case_flags,
                   whole_word))
      return tmalloc_error("dlu_many", DLU_MANY_ERROR);
    if (*chain) break;
    bool number_stop = false;
    if (!next_spelling(buf, possessive, strip, &number_stop) || number_stop) return 0;
  }
  for (dic_rec* r = *chain; r; r = r->next) {
    set_looked_up(r, word);
    if (*possessive) r->endings[2] |= ENDING2_POSSESSIVE;
    r->strip = *strip;
  }
  return 0;
}

int dlu(const char* word, uint32_t stem_count, dict_desc* stem_slots, uint32_t ls_count, dict_desc* ls_slots,
        int ls_flag, int* found_len, dic_rec** chain, uint8_t case_flags) {
  if (!word) word = "";
  int possessive = 0;
  uint8_t strip = 0;
  if (dlu_many(word, stem_count, stem_slots, ls_count, ls_slots, ls_flag, found_len, chain, case_flags, 0,
               &possessive, &strip))
    return tmalloc_error("dlu", DLU_ERROR);
  if (*chain) return 0;
  // The classifier may lengthen the word by one character ("0" before a
  // leading decimal point).
  size_t size = std::strlen(word) + 2;
  auto* buf = static_cast<char*>(tmalloc(size));
  if (!buf) return tmalloc_error("dlu", DLU_ERROR);
  std::strcpy(buf, word);
  dic_rec* rec = nullptr;
  possessive = 0;
  nfw_classify(buf, size, &rec, case_flags, &possessive);
  if (!rec) return 0;
  set_looked_up(rec, word);
  if (possessive) {
    rec->endings[2] |= ENDING2_POSSESSIVE;
    rec->strip |= STRIP_POSSESSIVE;
  }
  *chain = rec;
  return 0;
}
