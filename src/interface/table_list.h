// The engine's compiled-in tables by name, each with a printer that writes
// it row by row (one row a line, fields separated by blanks, in table
// order), so that a table can be compared with its source. The table tool
// (tools/kelmora_tables) prints them. A new table joins by a row in the list
// of table_list.cpp and a print function.
#pragma once

#include <cstdio>
#include <span>

struct EngineTable {
  const char* name;  // the table's name in the engine
  const char* what;  // one line on what it holds
  void (*print)(FILE* stream);
};

// Every registered table, in the order of the list.
std::span<const EngineTable> engine_tables();
// The table of that name, or null.
const EngineTable* engine_table(const char* name);
