// A dictionary set for look-up tests: the stem, customer stem, LS,
// customer LS and idiom dictionaries compiled from readable sources by the
// dictionary tool and loaded into the slots of one dict_set, which is also
// made the engine's dictionary_set. An empty source leaves its slot unused.
// The LS source is compiled with the stem source as --stems, so its X lines
// may name words by key (X code=@OLD,@MAN).
//
//   kt::LookupSet s("dlu", {.stem = "entry \"BOY\"\n  B pos=0x10\n"});
//   dlu("BOYS'", ...s.set()...);
#pragma once

#include <string>

#include "dict_builder.h"
#include "dlu.h"

namespace kt {

struct LookupSources {
  std::string stem{};
  std::string csd_stem{};
  std::string ls{};
  std::string csd_ls{};
  std::string idiom{};
  bool compress = true;  // compress the main stem dictionary
};

class LookupSet {
 public:
  LookupSet(const std::string& tag, const LookupSources& sources);
  ~LookupSet();
  LookupSet(const LookupSet&) = delete;
  LookupSet& operator=(const LookupSet&) = delete;
  // False (with the tool's output in error()) when a source did not build
  // or a dictionary did not load.
  bool ok() const { return error_.empty(); }
  const std::string& error() const { return error_; }
  dict_set* set() { return &set_; }
  dict_desc* stem_slots() { return &set_.slot[0]; }
  dict_desc* ls_slots() { return &set_.slot[set_.stem_count]; }
  dict_desc* idiom() { return &set_.slot[idiom_slot(&set_)]; }

 private:
  void add(int slot, const std::string& name, const std::string& source, const std::string& options, bool table);
  DictBuilder builder_;
  dict_set set_{};
  std::string error_;
};

}  // namespace kt
