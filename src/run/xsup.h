// String and number tests and edits shared by the engine's parts. All of
// them work in place on NUL-terminated byte strings and allocate nothing.
// Character classes are those of the C locale: only 'A'-'Z' and 'a'-'z'
// are letters and only '0'-'9' digits; bytes from 0x80 on are in no class.
#pragma once

#include <cstddef>
#include <cstdint>

// 1 for a null pointer or the empty text.
int xsup_is_empty(const char* text);
// The text the engine reads holds no control bytes but the tab and the line
// feed (the printer keeps marks of its own in that range): the pre-conversion
// and the sentence reader read every other one as a blank.
inline int xsup_blank_control(int c) { return c >= 0 && c < 0x20 && c != '\t' && c != '\n' ? ' ' : c; }
// 1 when the text holds a digit and nothing but digits and ".,-%$#~".
int xsup_is_number(const char* text);
// 1 when the text begins with one of the engine's accent pairs ("3A" ...).
int xsup_is_accent_pair(const char* text);
// 1 when every run of digits, ',' and '.' in the text reads as one number
// (well-formed groups of three, at most one decimal mark): "3.5", "1,000",
// "3-4"; 0 for "7.73.0", "192.168.0.1", "00..23" or "1,2".
int xsup_is_one_number(const char* text);
// English to Spanish separators: ',' and '.' swap in every position but
// the last, in a text that reads as a number (xsup_is_one_number); any
// other text is left as written. Returns the text.
char* xsup_number_punct(char* text);
char* xsup_replace_char(char* text, char from, char to);
// Removes every c; 1 when there was one.
int xsup_remove_char(char* text, char c);
// Removes every occurrence of sub, left to right without overlaps; 1 when
// there was one. An empty sub removes nothing.
int xsup_remove_str(char* text, const char* sub);
// The last character, 0 for the empty text.
char xsup_last_char(const char* text);
// dst := the first n bytes of src (fewer when src ends before) and a NUL.
int xsup_copy_n(char* dst, const char* src, size_t n);
int xsup_count_letters(const char* text);
uint8_t xsup_and3(uint8_t a, uint8_t b, uint8_t c);
// 1 for a hexadecimal digit, and for the byte 0.
int xsup_is_hex(char c);
// Cuts the last n characters (never below the start; n <= 0 cuts nothing).
char* xsup_cut_end(char* text, int n);
