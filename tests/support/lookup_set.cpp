/*
 * Compiles up to five source texts, loads each into a fixed slot of one set and publishes that set
 * through a global until the object is destroyed. A failed dictionary adds to error_ and the
 * remaining ones are still tried.
 */
#include "lookup_set.h"

#include "globals.h"

namespace kt {

LookupSet::LookupSet(const std::string& tag, const LookupSources& s) : builder_(tag) {
  set_.stem_count = 2;
  set_.ls_count = 2;
  set_.idiom_count = 1;
  add(0, "st", s.stem, s.compress ? "--compress" : "", s.compress);
  add(1, "cust.cds", s.csd_stem, "", false);
  // The LS source's word entries may name the stem source's keys (@KEY).
  add(2, "ls", s.ls, s.stem.empty() ? "" : "--stems " + builder_.path("st.dict"), false);
  add(3, "cust.cdx", s.csd_ls, "", false);
  add(4, "idr", s.idiom, "", false);
  dictionary_set = &set_;
}

LookupSet::~LookupSet() {
  // Another set may have been published since; that one stays in place.
  if (dictionary_set == &set_) dictionary_set = nullptr;
  for (dict_desc& d : set_.slot)
    if (d.area_size) release_dictionary(d);
}

void LookupSet::add(int slot, const std::string& name, const std::string& source, const std::string& options,
                    bool table) {
  if (source.empty()) return;
  if (!builder_.build(name, source, options)) {
    error_ += name + ": " + builder_.output();
    return;
  }
  // A dot marks the customer names, which load with table false.
  bool customer = name.find('.') != std::string::npos;
  if (load_dictionary(builder_.path(name), set_.slot[slot], table && !customer) != 0) error_ += name + ": not loaded\n";
}

}  // namespace kt
