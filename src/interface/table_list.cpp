// The list of the engine's compiled-in tables and their row printers. Each
// printer writes its table as the table is kept: one row a line, fields
// separated by blanks, hex values as 0xHH, texts as they stand. The tables
// themselves stay in their units; this unit only reads them.
#include "interface/table_list.h"

#include <cstring>

#include "dictionary/sem_name.h"
#include "english/exprptbl.h"
#include "interface/es_ling.h"
#include "rules/find_lex.h"
#include "rules/kelverb.h"
#include "rules/lexsetup.h"
#include "spanish/bstems.h"
#include "spanish/infltab.h"
#include "spanish/ssynvtbl.h"
#include "rules/lsmacro.h"
#include "spanish/xsprptbl.h"

namespace {

void print_steps(FILE* out) {
  // The sequence is fetched from es_ling_standard_steps() on each print, so no second copy of the
  // step list has to be kept in line here.
  for (const LingStep& s : es_ling_standard_steps()) std::fprintf(out, "%c %s\n", s.letter, s.name);
}

void print_exprptbl(FILE* out) {
  // The id is tested before the row is printed, so the PREP_TABLE_END row closes the table without
  // appearing in the output. There is no row count: a table without that row would be read past
  // its end.
  for (const prep_row* r = exprptbl; r->id != PREP_TABLE_END; ++r)
    std::fprintf(out, "%u %s %u 0x%02X\n", r->id, r->text, r->byte_number, r->mask);
}

void print_sem_names(FILE* out) {
  // Works in whole bytes: if SEM_NAMES were not a multiple of 8, the names left over after the
  // division would not be printed.
  for (unsigned byte = 0; byte < SEM_NAMES / 8; ++byte) {
    std::fprintf(out, "0x%02X", SEM_FIRST_BYTE + byte);
    // Names are numbered straight through the bitmap, eight to a byte: byte 2, bit 3 is name 2 * 8
    // + 3 = 19.
    for (unsigned bit = 0; bit < 8; ++bit) std::fprintf(out, " %s", sem_name_at(byte * 8 + bit));
    std::fputc('\n', out);
  }
}

void print_lex_names(FILE* out) {
  // Routine numbers start at 1, so the loop includes LEX_ROUTINES itself and leaves out 0.
  for (unsigned n = 1; n <= LEX_ROUTINES; ++n) std::fprintf(out, "%u %s\n", n, lex_name(n));
}

// The slot's key character: 'A' to 'Z', then '0' to '9'.
char slot_char(int slot) { return static_cast<char>(slot < 26 ? 'A' + slot : '0' + (slot - 26)); }

void print_lex_exact(FILE* out) {
  // A slot whose list is null prints nothing; otherwise the list runs up to the entry with a null
  // form. The key is the slot's character, so slot 2 prints as C and slot 27 as 1.
  for (int slot = 0; slot < LEX_SLOTS; ++slot)
    for (const LexExact* e = lex_exact_list(slot); e && e->form; ++e)
      std::fprintf(out, "%c %s %u\n", slot_char(slot), e->form, e->number);
}

void print_lex_morph(FILE* out) {
  // Lists end at a null stem here, and null lists are skipped as in print_lex_exact.
  for (int slot = 0; slot < LEX_SLOTS; ++slot)
    for (const LexMorph* m = lex_morph_list(slot); m && m->stem; ++m)
      std::fprintf(out, "%c %s %u %u 0x%02X\n", slot_char(slot), m->stem, m->number, m->ending_class, m->code);
}

void print_lex_char(FILE* out) {
  for (int slot = 0; slot < LEX_SLOTS; ++slot)
    for (const LexChar* c = lex_char_list(slot); c && c->prefix; ++c)
      std::fprintf(out, "%c %s %u\n", slot_char(slot), c->prefix, c->number);
}

// Shared by the three kelverb_tables; the row with class KELVERB_END_CLASS ends the table and is
// not printed. A null text is printed as an empty one, since printf's %s must not be given a null
// pointer.
void print_ending_table(FILE* out, const kel_ending_row* table) {
  for (const kel_ending_row* r = table; r->cls != KELVERB_END_CLASS; ++r)
    std::fprintf(out, "%u %u %u %s\n", r->cls, r->result, r->next_class, r->text ? r->text : "");
}

// t counts from 0 while the registered names count from 1: kelverb_results_1 is t = 0. These
// tables have no end row, so the length comes from kelverb_result_rows, which must stay in step
// with kelverb_results.
void print_result_table(FILE* out, int t) {
  for (size_t i = 0; i < kelverb_result_rows[t]; ++i) {
    const kel_result_row& r = kelverb_results[t][i];
    for (uint32_t c : r.code) std::fprintf(out, "0x%02X ", c);
    std::fprintf(out, "%s\n", r.name ? r.name : "");
  }
}

void print_english_endings(FILE* out) {
  // Either a null or an empty text ends the table, so an empty ending cannot be an ordinary row.
  for (const eng_ending* e = english_endings; e->text && *e->text; ++e) {
    std::fputs(e->text, out);
    for (uint8_t c : e->code) std::fprintf(out, " 0x%02X", c);
    std::fputc('\n', out);
  }
}

// One row a class: the class, then its row in the table's own notation.
void print_verb_endings(FILE* out) {
  for (unsigned cls = 0; cls < VERB_CLASSES; ++cls) std::fprintf(out, "%u %s\n", cls, verb_ending_row(cls));
}

// One entry a line: headers as H, the verb type and the pattern; stems as the
// class and the stem ("0" for the empty stem).
void print_verb_stems(FILE* out) {
  // The end code is compared before the header bit is looked at, so the closing entry is never
  // taken for a header or a stem.
  for (const VerbStemEntry* e = verb_stem_table; e->code != VERB_STEM_END; ++e) {
    // A header keeps its verb type in the low twelve bits; the mask removes the header flag before
    // printing, so low bits 0x012 come out as 18.
    if (e->code & VERB_STEM_HEADER)
      std::fprintf(out, "H %u %s\n", e->code & 0x0FFFu, e->text);
    else
      std::fprintf(out, "%u %s\n", e->code, *e->text ? e->text : "0");
  }
}

// Writes its own leading blank and no line end, so a caller prints the class first, then as many
// columns as it needs. A drop of 1 with text "ces" gives " 1 ces". The text is dereferenced and
// must not be null.
void print_infl_ending(FILE* out, const InflEnding& e) { std::fprintf(out, " %u %s", e.drop, *e.text ? e.text : "-"); }

// One row a class: the class, then drop count and text of each column ("-"
// adds nothing).
void print_noun_plurals(FILE* out) {
  for (unsigned c = 0; c < NOUN_PLURAL_CLASSES; ++c) {
    std::fprintf(out, "%u", c);
    print_infl_ending(out, noun_plural_table[c]);
    std::fputc('\n', out);
  }
}

void print_adjective_forms(FILE* out) {
  for (unsigned c = 0; c < ADJECTIVE_CLASSES; ++c) {
    std::fprintf(out, "%u", c);
    // The columns carry no labels; their order in the array is the order promised by this table's
    // description in TABLES.
    for (const InflEnding& e : adjective_form_table[c]) print_infl_ending(out, e);
    std::fputc('\n', out);
  }
}

void print_short_form_classes(FILE* out) {
  // A zero byte ends the list, so class 0 could not be listed here.
  for (const uint8_t* p = short_form_classes; *p; ++p) std::fprintf(out, "%u\n", *p);
}

// One entry a line: its number and text (entry 68 beyond the count).
void print_spanish_prepositions(FILE* out) {
  // The bound is a count, not an end mark: the table must have at least SPANISH_PREPOSITIONS + 2
  // entries, each with a non-null text.
  for (unsigned n = 0; n < SPANISH_PREPOSITIONS + 2; ++n) std::fprintf(out, "%u %s\n", n, spanish_preposition_table[n]);
}

// The print member takes only a stream, so printers that need a table or its index are wrapped in
// lambdas. These must capture nothing, or they would not convert to a plain function pointer.
constexpr EngineTable TABLES[] = {
    {"es_ling", "the pass sequence: pass letter and step name", print_steps},
    {"exprptbl", "English prepositions: id, text, record byte and bit of their governance", print_exprptbl},
    {"sem_name_tab", "semantic category names: bitmap byte, then its bits' names low bit first", print_sem_names},
    {"sem_hier", "semantic hierarchy: parent, then its children (/blocking code, * blocking 255)",
     sem_hier_rows_print},
    {"lexical_routine_names", "lexical routines: number and name", print_lex_names},
    {"lex_exact", "lexical routine selection, exact words: key, form, routine", print_lex_exact},
    {"lex_morph", "lexical routine selection, stems: key, stem, routine, ending class, code", print_lex_morph},
    {"lex_char", "lexical routine selection, prefixes: key, prefix, routine", print_lex_char},
    {"kelverb_table_1", "ending table 1: class, result row, next class, text",
     [](FILE* out) { print_ending_table(out, kelverb_tables[0]); }},
    {"kelverb_table_2", "ending table 2: class, result row, next class, text",
     [](FILE* out) { print_ending_table(out, kelverb_tables[1]); }},
    {"kelverb_table_3", "ending table 3: class, result row, next class, text",
     [](FILE* out) { print_ending_table(out, kelverb_tables[2]); }},
    {"kelverb_results_1", "ending results 1: six code bytes and the row's name",
     [](FILE* out) { print_result_table(out, 0); }},
    {"kelverb_results_2", "ending results 2: six code bytes and the row's name",
     [](FILE* out) { print_result_table(out, 1); }},
    {"english_endings", "English endings of not-found words: ending and five code bytes", print_english_endings},
    {"verb_endings", "Spanish verb endings: class, then its forms by tense (- absent, 0 the stem alone)",
     print_verb_endings},
    {"verb_stem_table", "Spanish verb stems: H, verb type and infinitive pattern; then class and stem of each stem",
     print_verb_stems},
    {"syntax_macros", "LS language terms: source language, name, expansion", print_syntax_macros},
    {"semcat_macros", "LS language semantic names: code and name", print_semcat_macros},
    {"noun_plural_table", "Spanish noun plurals: class, characters cut and ending added", print_noun_plurals},
    {"adjective_form_table",
     "Spanish adjective forms: class, then cut and ending of the feminine singular, masculine plural, feminine "
     "plural and short form",
     print_adjective_forms},
    {"short_form_classes", "adjective classes whose short form stands before a masculine singular noun",
     print_short_form_classes},
    {"xsprptbl", "Spanish prepositions: number and text (one blank: not a preposition)", print_spanish_prepositions},
};

}  // namespace

// The span views TABLES itself, which lives as long as the program, so callers may keep it and
// must not free anything.
std::span<const EngineTable> engine_tables() { return TABLES; }

const EngineTable* engine_table(const char* name) {
  if (!name) return nullptr;
  // The row is bound by reference because its address is returned; a copy would leave the caller
  // with a dangling pointer. Names are compared exactly, case included, and the first match wins,
  // so a duplicate name would hide the later row.
  for (const EngineTable& t : TABLES)
    if (std::strcmp(t.name, name) == 0) return &t;
  // An unknown name gives null, so the result has to be tested before its print is called.
  return nullptr;
}
