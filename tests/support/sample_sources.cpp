#include "sample_sources.h"

#include <vector>

#include "test_paths.h"

namespace kt {

namespace {

// Takes the " c6=..." field out of the control line of record r; the field
// ("" when the line has none).
std::string take_rank(std::string& r) {
  size_t line = r.find("\n  - ");
  if (line == std::string::npos) return "";
  size_t end = r.find('\n', line + 1);
  size_t c6 = r.find(" c6=", line);
  if (c6 == std::string::npos || c6 > end) return "";
  size_t stop = r.find_first_of(" \n", c6 + 1);
  std::string field = r.substr(c6, stop - c6);
  r.erase(c6, stop - c6);
  return field;
}

// Record r with the field after its control line's ls.
std::string with_rank(std::string r, const std::string& field) {
  size_t line = r.find("\n  - ");
  if (line == std::string::npos || field.empty()) return r;
  size_t ls = r.find(" ls=", line);
  size_t stop = r.find_first_of(" \n", ls + 1);
  r.insert(stop, field);
  return r;
}

}  // namespace

std::string reverse_records(const std::string& stems, const std::string& word) {
  const std::string head = "entry \"" + word + "\"";
  size_t at = 0;
  while ((at = stems.find(head, at)) != std::string::npos && at != 0 && stems[at - 1] != '\n') ++at;
  if (at == std::string::npos) return stems;
  size_t body = stems.find('\n', at);
  if (body == std::string::npos) return stems;
  ++body;
  size_t end = stems.find("\nentry ", body);
  end = end == std::string::npos ? stems.size() : end + 1;
  // The entry's lines up to its blank line or comment lines stay after it.
  size_t tail = stems.find("\n\n", body);
  if (tail != std::string::npos && tail + 1 < end) end = tail + 1;
  std::vector<std::string> records;
  for (size_t p = body; p < end;) {
    size_t next = stems.find("\nrecord", p);
    next = next == std::string::npos || next + 1 >= end ? end : next + 1;
    records.push_back(stems.substr(p, next - p));
    p = next;
  }
  if (records.size() < 2 || records.front().rfind("record", 0) != 0) return stems;
  // The readings are ranked by the c6 of their control lines: each place
  // keeps its rank, and the records change places.
  std::vector<std::string> ranks;
  for (std::string& r : records) ranks.push_back(take_rank(r));
  std::string out = stems.substr(0, body);
  for (size_t k = 0; k < records.size(); ++k) out += with_rank(records[records.size() - 1 - k], ranks[k]);
  return out + stems.substr(end);
}

LookupSources sample_sources(std::initializer_list<const char*> reversed) {
  const std::string dir = source_dir() + "/data/dict/";
  std::string stems = read_file(dir + "es_st.dict");
  for (const char* w : reversed) stems = reverse_records(stems, w);
  return {.stem = stems, .ls = read_file(dir + "es_ls.dict"), .idiom = read_file(dir + "es_idr.dict")};
}

}  // namespace kt
