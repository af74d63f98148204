// Re-keying the customer LS dictionary against the stem dictionaries.
#pragma once

#include <cstdint>
#include <vector>

// Rebuilds the customer LS slot of the loaded set: every key and every text
// of its 'Z' line that names an expression component (a text followed by
// 0x7F 0x7F) becomes the LS key of that word's first reading; the entries
// are then sorted again so that binary search finds every one. Result 1.
int fixlscsd();
// Resolves key in place (key has room for DREC_LSKEY_SIZE bytes); 1 when
// the component was found, 0 after the warning.
int csd_resolve_key(char* key);
// The LS key of text's first reading into ls_key (DREC_LSKEY_SIZE bytes);
// 1 when found.
int csd_lookup_component(const char* text, char* ls_key);
// Takes the first 'Z' line (letter included) out of record data.
bool csd_take_z_line(std::vector<uint8_t>& data, std::vector<uint8_t>& z_line);
// The converted 'Z' line: 'Z', then per item [length][resolved text, NUL].
std::vector<uint8_t> csd_convert_z_line(const std::vector<uint8_t>& z_line);
