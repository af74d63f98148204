// The check of the dictionary files that Load makes before loading.
#pragma once

#include <cstdint>
#include <string>

// How many of the dictionary files a language pair has: none for 'X' into
// 'X', two for 'C' or 'H' into 'E', four for every other pair.
int dictionary_file_count(char source, char target);
// The name of dictionary file i (0 to 3) in dictionary_path.
std::string dictionary_file_name(int i);
// True when every file of the pair exists; *total is then the sum of the
// record counts of the records files. The first missing file is reported.
bool dictionary_check(uint32_t* total);
