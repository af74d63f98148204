// The sample dictionaries as shipped (data/dict), as sources for a
// kt::RealSentence, so that a test reads whole sentences with the entries
// the suite uses. An entry named in `reversed` has its records (readings)
// in the other order, for the tests that must hold whichever reading an
// entry lists first.
//
//   kt::RealSentence s("hm-sample", kt::sample_sources({"DRINK"}));
#pragma once

#include <initializer_list>
#include <string>

#include "lookup_set.h"

namespace kt {

LookupSources sample_sources(std::initializer_list<const char*> reversed = {});

// The stem source text with the records of entry `word` in reverse order;
// the text unchanged when the entry is not there or has one record.
std::string reverse_records(const std::string& stems, const std::string& word);

}  // namespace kt
