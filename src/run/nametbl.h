// The name table: a sorted text file of names with their class letters,
// read once with the dictionaries ("qx_names.txt", "je_names.txt" for the
// source 'J') and searched by name.
#pragma once

#include "globals.h"  // NameTable

// Loads the file into table (the table is empty first). 1 on success; 0
// when the file cannot be opened ("Cannot open name table file %s\n." to
// the host for the sources 'S', 'I' and 'P', silent otherwise) or read
// whole, the table then left empty.
int nametbl_load(NameTable* table, const char* file_name);
// The class letter of name's line (the character two before the name); 0
// when the table is empty or the name absent. The first of equal lines
// counts.
int nametbl_class(const NameTable* table, const char* name);
// The same; *rest (when found) := the text after the name's ',' (the empty
// text when the line has none).
int nametbl_class_rest(const NameTable* table, const char* name, const char** rest);
