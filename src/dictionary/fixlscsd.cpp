// This unit re-keys the customer LS dictionary after it has been loaded.
// Its keys and the texts of its 'Z' lines name the words of an expression
// as they are written ("WORD" followed by 0x7F 0x7F); the look-up of LS
// records needs them as LS keys (stem, code byte, control byte 6). Each
// is looked up as a word and replaced by the LS key of its first reading.
// The re-keyed entries are written into a new record area and the key
// array is sorted again (stably), since the new keys no longer follow the
// order of the old ones.
#include "dictionary/fixlscsd.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "dictionary/get_drec.h"
#include "dictionary/sget.h"
#include "rules/kelverb.h"
#include "dlu.h"
#include "globals.h"
#include "messages.h"
#include "tmalloc.h"
#include "typesdlu.h"

namespace {

constexpr char COMPONENT_MARK = 0x7F;
constexpr int Z_TEXT_MAX = 255;

void append_u16_line(std::vector<uint8_t>& to, const std::vector<uint8_t>& line) {
  uint8_t len[2];
  sput_le16(len, static_cast<uint16_t>(line.size()));
  to.insert(to.end(), len, len + 2);
  to.insert(to.end(), line.begin(), line.end());
}

// Grows a block of the permanent store to hold at least need bytes.
bool grow(uint8_t** area, uint32_t* cap, uint32_t used, uint64_t need) {
  if (need <= *cap) return true;
  uint64_t want = std::max<uint64_t>(need, static_cast<uint64_t>(*cap) * 2);
  if (want > 0xFFFFFFFFu) return false;
  auto* fresh = static_cast<uint8_t*>(pmalloc(static_cast<uint32_t>(want)));
  if (!fresh) return false;
  std::memcpy(fresh, *area, used);
  pfree(*area);
  *area = fresh;
  *cap = static_cast<uint32_t>(want);
  return true;
}

}  // namespace

int csd_lookup_component(const char* text, char* ls_key) {
  if (csd_word_lookup) return csd_word_lookup(text, ls_key, DREC_LSKEY_SIZE);
  dict_set* set = dictionary_set;
  if (!set) return 0;
  for (int s = static_cast<int>(set->stem_count) - 1; s >= 0; --s) {
    dict_desc* d = &set->slot[s];
    if (!d->area_size) continue;
    dic_rec* chain = nullptr;
    int found = 0;
    if (drec_find(text, d, 1, 1, &chain, &found) || !found || !chain) continue;
    dic_rec* first = chain;  // the chain holds the records last-stored first
    while (first->next) first = first->next;
    std::memcpy(ls_key, first->ls_key, DREC_LSKEY_SIZE);
    while (chain) {
      dic_rec* next = chain->next;
      ll_rec_free(chain);
      chain = next;
    }
    return 1;
  }
  return 0;
}

int csd_resolve_key(char* key) {
  // The pair of marks ends the component wherever it stands: a single mark
  // before it belongs to the component's text.
  const char pair[] = {COMPONENT_MARK, COMPONENT_MARK, '\0'};
  char* mark = std::strstr(key, pair);
  if (mark) {
    *mark = '\0';
    char ls_key[DREC_LSKEY_SIZE];
    if (csd_lookup_component(key, ls_key)) {
      std::memcpy(key, ls_key, DREC_LSKEY_SIZE);
      key[DREC_LSKEY_SIZE - 1] = '\0';
      return 1;
    }
  }
  host_message("Warning: Expression component [%s] not found in stem dictionary\n", key);
  size_t n = std::strlen(key);
  if (n > DREC_LSKEY_SIZE - 3) n = DREC_LSKEY_SIZE - 3;
  key[n] = COMPONENT_MARK;
  key[n + 1] = COMPONENT_MARK;
  key[n + 2] = '\0';
  return 0;
}

bool csd_take_z_line(std::vector<uint8_t>& data, std::vector<uint8_t>& z_line) {
  z_line.clear();
  size_t pos = 0;
  while (pos + 2 <= data.size()) {
    size_t n = sget_le16(data.data() + pos);
    if (pos + 2 + n > data.size()) break;
    if (n > 0 && data[pos + 2] == 'Z') {
      z_line.assign(data.begin() + static_cast<long>(pos + 2), data.begin() + static_cast<long>(pos + 2 + n));
      // The line is spliced out wherever it stands, so no line after it is lost.
      data.erase(data.begin() + static_cast<long>(pos), data.begin() + static_cast<long>(pos + 2 + n));
      return true;
    }
    pos += 2 + n;
  }
  return false;
}

std::vector<uint8_t> csd_convert_z_line(const std::vector<uint8_t>& z_line) {
  std::vector<uint8_t> out{'Z'};
  size_t pos = 1;
  while (pos < z_line.size()) {
    ++pos;  // the item's leading byte
    const uint8_t* text = z_line.data() + pos;
    const void* nul = pos < z_line.size() ? std::memchr(text, 0, z_line.size() - pos) : nullptr;
    if (!nul) {
      host_error("Customer LS expression data ends inside a text\n");
      break;
    }
    size_t n = static_cast<size_t>(static_cast<const uint8_t*>(nul) - text);
    pos += n + 1;
    if (n > DREC_KEY_MAX) {
      host_error("Customer LS expression text of %zu characters is longer than %d\n", n, DREC_KEY_MAX);
      continue;
    }
    char key[DREC_LSKEY_SIZE];
    std::memcpy(key, text, n);
    key[n] = '\0';
    csd_resolve_key(key);
    size_t len = std::strlen(key);
    if (len > Z_TEXT_MAX) continue;
    out.push_back(static_cast<uint8_t>(len));
    out.insert(out.end(), key, key + len + 1);
  }
  return out;
}

int fixlscsd() {
  dict_set* set = dictionary_set;
  if (!set || !set->ls_count) return 1;
  dict_desc& d = set->slot[ls_csd_slot(set)];
  uint32_t n = d.num_recs;
  if (!d.area_size || !n || !d.keys) return 1;
  uint32_t cap = d.area_size + d.area_size / 20;
  auto* area = static_cast<uint8_t*>(pmalloc(cap));
  auto* keys = static_cast<char**>(pmalloc(static_cast<uint32_t>(sizeof(char*)) * n));
  if (!area || !keys) {
    pfree(area);
    pfree(keys);
    host_error("Unable to allocate the customer LS dictionary %s\n", d.path);
    return 1;
  }
  std::vector<uint32_t> key_at;
  key_at.reserve(n);
  uint32_t off = 0;
  for (uint32_t i = 0; i < n; ++i) {
    if (tmalloc_ready()) tmalloc_reset();
    ll_free_reset();
    kelverb_init();
    char key[DREC_LSKEY_SIZE];
    std::snprintf(key, DREC_KEY_MAX + 1, "%s", d.keys[i]);
    csd_resolve_key(key);
    int len = 0;
    const uint8_t* data = drec_data(&d, i, &len);
    std::vector<uint8_t> lines(data, data + len);
    std::vector<uint8_t> z_line;
    csd_take_z_line(lines, z_line);
    append_u16_line(lines, csd_convert_z_line(z_line));
    if (lines.size() > 0xFFFF) {
      host_error("Customer LS record %s grows past 65535 bytes and is left out\n", key);
      continue;
    }
    uint32_t key_len = static_cast<uint32_t>(std::strlen(key));
    uint32_t len_at = off + key_len + 1;
    len_at += len_at & 1;
    if (!grow(&area, &cap, off, static_cast<uint64_t>(len_at) + 2 + lines.size())) {
      host_error("Unable to allocate the customer LS dictionary %s\n", d.path);
      break;
    }
    std::memcpy(area + off, key, key_len + 1);
    if (len_at > off + key_len + 1) area[len_at - 1] = 0;
    sput_le16(area + len_at, static_cast<uint16_t>(lines.size()));
    std::memcpy(area + len_at + 2, lines.data(), lines.size());
    key_at.push_back(off);
    off = len_at + 2 + static_cast<uint32_t>(lines.size());
  }
  for (size_t k = 0; k < key_at.size(); ++k) keys[k] = reinterpret_cast<char*>(area + key_at[k]);
  std::stable_sort(keys, keys + key_at.size(), [](const char* a, const char* b) { return key_cmp(a, b) < 0; });
  pfree(d.area);
  pfree(d.keys);
  d.area = area;
  d.keys = keys;
  d.num_recs = static_cast<uint32_t>(key_at.size());
  d.area_size = off;
  d.area_used = off;
  drec_prefix_build(&d);
  return 1;
}
