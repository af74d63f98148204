// The compiler of the LS dot-command language: one term (".HU", ".B3,O,04",
// ".CLS12", ".PW=CW,B16,B26" ...) at a time into one or two LS entry rows
// (op, value, arg), through the named syntactic terms of syntax_macros and
// the semantic category names of semcat_macros. The criteria of the
// sentence selection and the dictionary tool's LS sources use it; the
// dictionaries carry their rules already compiled.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string_view>

// Rows of three bytes (op, value, arg), 4 bytes apart; one term gives at
// most LSMACRO_MAX_ROWS of them.
using ls_row = uint8_t[4];
inline constexpr unsigned LSMACRO_MAX_ROWS = 2;

// A named syntactic term: '*' for any source language or the letter of one,
// the name (a trailing '=' takes an argument, put where the expansion has
// "XX"), and its expansion in the same language.
struct syntax_macro {
  char language;
  const char* name;
  const char* expansion;
};
// The English rows, in table order, closed by a row named "END".
extern const syntax_macro syntax_macros[];
inline constexpr unsigned SYNTAX_MACRO_ROWS = 289;

// A named semantic category: its code (byte index * 256 + mask) and its name
// with a leading '.'.
struct semcat_macro {
  uint16_t code;
  char name[32];
};
// Every named bit of the category names, closed by a row named "END".
const semcat_macro* semcat_macros();
inline constexpr unsigned SEMCAT_MACRO_ROWS = 518;

// Compiles term into rows[count], rows[count + 1] ... and advances count by
// the rows written (capacity: the rows the array holds; a row that would lie
// past it is not written, with a trace). The flags come from a prefix of the
// caller (a macro expansion keeps them); *m_flag is set when the term ended
// in ",M". The term itself is not changed. Returns 1.
int lsmacro_expand(std::string_view term, ls_row* rows, unsigned* count, unsigned capacity, int negate, int set,
                   int clear, int restore, uint8_t* m_flag, char language);
// lsmacro_expand with the four flags clear.
int lsmacro_expand_expr(std::string_view term, ls_row* rows, unsigned* count, unsigned capacity, char language,
                        uint8_t* m_flag);
// A syntactic macro for the unchanged term, else for the stripped one, and
// its expansion compiled: 1 found, 0 not.
int lsmacro_lookup(std::string_view unchanged, std::string_view stripped, ls_row* rows, unsigned* count,
                   unsigned capacity, int negate, int set, int clear, int restore, uint8_t* m_flag, char language);
// The code of a whole semantic name (".ABIL"): 1 found, 0 not.
int lsmacro_semcat_lookup(std::string_view name, uint16_t* code);
// 1 when term begins with form, whose placeholders are '#' (decimal), 'h'
// (hexadecimal), 'x' (one digit or A-F, A = 0) and 'l' (one character);
// value: the last placeholder's value, length: the characters consumed.
int lsmacro_match_template(std::string_view term, std::string_view form, unsigned* value, unsigned* length);
// A number of kind 'x', 'h' or '#' at the start of text: 1 with its value
// (modulo 256) and length, 0 when none.
int lsmacro_number(char kind, std::string_view text, unsigned* value, unsigned* length);
// The number's value, 0 when none.
unsigned lsmacro_value(char kind, std::string_view text);
// Register code of a name: "CW" 1, "PW" 0, "W" and x: x + 2; else 0.
unsigned lsmacro_wp_code(std::string_view text);

// The two tables, row by row, for the table printer.
void print_syntax_macros(FILE* out);
void print_semcat_macros(FILE* out);
