// Romanised Japanese output into Shift_JIS, refilled into lines.
#pragma once

#include <string>
#include <string_view>

// Converts the romanised Japanese file in_name into Shift_JIS in out_name;
// 1 when done, 0 with a message when a file cannot be opened or written.
int ej_post(const char* in_name, const char* out_name);

// The Shift_JIS code of a JIS X 0208 row-and-cell number (row * 100 + cell),
// or 356 for a number outside the character set.
int jis_to_sjis(int row_cell);
// One line (without its line end) converted into Shift_JIS; a kana mode
// ends with its line.
std::string ej_convert(std::string_view text);
// A whole text converted and refilled, as ej_post writes it.
std::string ej_post_text(std::string_view text);
