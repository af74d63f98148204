// The word and meaning operations that every linguistic routine calls:
// resetting a record, moving a word pointer, list and mask tests, the
// meaning texts, the meaning chain and the semantic bit sets CAT and SMC.
//
// Words are addressed by their index in the analysis area (only the low byte
// counts). Everything these operations allocate comes from the temporary
// store; a text they set is never null (an empty text is an empty string).
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <initializer_list>
#include <string_view>

#include "types.h"
#include "typesdlu.h"

// ---- the record ----------------------------------------------------------

// Resets record w: every byte zero, the five texts (B198, B218, B222, B251,
// B255) empty strings, every other pointer null. Returns the record's byte
// offset in the table.
size_t wipe_word(unsigned w);
// Resets the records that the sentence does not use, EOS + 1 to 150 and
// HMEND + 1 to 255, so that none of them still holds an earlier sentence.
// Word zero is never touched. Called when the analysis area is built.
void aa_wipe_unused();
// Sets the output order to record order: B192 and B193 of word zero to the
// end pseudo-word equal to the record's index. Called when the analysis
// area is built, before any pass, so that every move made by a pass (the
// transfer routines' RMVE as well as the rearrangement's) reaches the
// printer.
void aa_order_init();

// ---- word pointers and tests ---------------------------------------------

// w + delta, kept inside the area in use: a forward move past HMEND gives
// HMEND + 1, a backward move below word zero gives 0, each with a trace.
int Setwp(unsigned w, int delta);
// 1 when c is one of the bytes of the zero-ended list (0 is never found).
int In_list(uint8_t c, const uint8_t* list);
int In_list(uint8_t c, std::initializer_list<uint8_t> list);
// 1 when some but not all bits of mask are set in value.
int Tm_mixed(uint8_t value, uint8_t mask);
// The OR of n bytes.
uint8_t Or_bytes(const uint8_t* bytes, size_t n);
// strcmp of the dictionary keys (B246) of two words.
int Cmp_wkey(unsigned a, unsigned b);
// 1 when the text begins with "C$" (capitalised) / "CC$" (all capitals).
int Is_c_code(const char* text);
int Is_cc_code(const char* text);

// ---- links and word texts -------------------------------------------------

// The back link of link byte n in the record's link pairs: n + 10 for B16
// to B23, PGV (B35) for PCOMP (B24), B48 for B47, B97 for B96, B100 for
// B99, B103 for B102, B115 for B114, B117 for B116, B119 for B118, B142 for
// B141; 0 for a byte that is no forward link.
unsigned link_back(unsigned n);
// Link byte n of w := target, and its back link (link_back) on target := w.
// A target of 0 or 255 only clears n on w; a byte without a back link is
// refused with a trace line.
void set_link(unsigned w, unsigned n, unsigned target);
// Clears link byte n of w and, when the word it names still links back to
// w, that word's back link.
void clear_link(unsigned w, unsigned n);
// Text tests on the word text B251 (upper case, no case prefix). A null
// text reads as empty; a text shorter than t neither begins nor ends in it.
bool word_is(unsigned w, std::string_view t);
bool word_begins(unsigned w, std::string_view t);
bool word_ends(unsigned w, std::string_view t);
// The word text as a view (empty for a null text).
std::string_view word_text(unsigned w);
// The routine trace "Word: %02x %s" for word w.
void trace_word(unsigned w, const char* what);

// ---- meaning texts -------------------------------------------------------

// Main text := a copy of text ("$$$" stores the empty text); B101 'Y', SETTR.
void Set_mn(unsigned w, const char* text);
// Main text := a copy of the word's own text B251 ("$$$" gives the empty
// text); SETTR; B101 unchanged.
void Set_mn_src(unsigned w);
// Main text := the node's text; a "$$$" node with code low byte 0 and no SMC
// set gives the empty text.
void Set_mn_dm(unsigned w, const DM* node);
// The main text, the before-text or the after-text becomes empty, length 0.
void Clr_mn(unsigned w);
void Clr_mb(unsigned w);
void Clr_ma(unsigned w);
// When the main text ends in e: that ending becomes r and the result is 1;
// otherwise 0 and nothing changes.
int Repl_mn_end(unsigned w, const char* e, const char* r);
// Joins text onto the text held at *held. An empty or null held text
// becomes a copy of text and the result is null; otherwise the joined text
// replaces it and is returned. Mode 0: text, blank, old; 1: text and old;
// 2: old, blank, text; 3 and any other: old and text. Texts of any length
// are kept whole. Callers set the length byte of B218 / B222 themselves.
char* Join_str(char** held, const char* text, int mode);

// ---- the meaning chain (B194) --------------------------------------------

// The kind byte (byte 12 of the meaning code: 0xC0 verb, 0x80 adjective or
// determiner, 0x40 noun or pronoun) and the meaning number (high nibble of
// byte 13) of a node.
inline uint8_t dm_kind(const DM* node) { return static_cast<uint8_t>(node->meaning_code >> 24); }
inline uint8_t dm_meaning_number(const DM* node) {
  return static_cast<uint8_t>((node->meaning_code >> 20) & 0x0F);
}

// A new node: code, a copy of text and its length; next null.
DM* New_dm(uint32_t code, const char* text);
// The chain becomes one new node (two for Set_dm2); B101 'X'; the SMC array
// is dropped.
void Set_dm(unsigned w, uint32_t code, const char* text);
void Set_dm2(unsigned w, uint32_t code1, const char* text1, uint32_t code2, const char* text2);
// A word without current meaning number (B145 & 0x0F == 0) takes the node's.
void Set_hmdm(unsigned w, const DM* node);
// The first node of chain that fits number (0 any) and class (0x00 any,
// 0x10 noun, 0x20 adjective, 0x30 verb, 0x40 kind byte below 0x40; any other
// class fits nothing) into *out, result 1; none: 0 and *out unchanged.
int Find_dm_type(DM** out, DM* chain, unsigned number, unsigned cls);
// Find_dm_type with number = test & 0x0F and class = test & 0xF0.
int Find_dm(DM** out, DM* chain, unsigned test);
// Find_dm on the word's chain; test 255 asks for the meaning number equal
// to the whole B145, any class. Traces the search.
int Setwpdm(DM** out, unsigned w, unsigned test);

// ---- semantic bit sets ---------------------------------------------------
// A code is byte index * 256 + mask; a test is true when any bit of the
// mask is set. Codes whose byte lies outside the set test as clear and are
// not set or cleared.

int Tst_cat(unsigned w, unsigned code);
// Sets the bit, first giving the word a zeroed bitmap (B226, B148 0x80).
int Set_cat(unsigned w, unsigned code);
int Clr_cat(unsigned w, unsigned code);
// 1 when both words have bitmaps sharing a bit other than those of code1
// and code2.
int Cat_overlap(unsigned a, unsigned b, unsigned code1, unsigned code2);

// The current SMC set (number B145 & 0x0F) or null.
uint8_t* Get_smc(unsigned w);
int Tst_smc(unsigned w, unsigned code);
// Sets the bit in the current set, first giving the word its array.
int Set_smc(unsigned w, unsigned code);
int Clr_smc(unsigned w, unsigned code);
// Gives the word a zeroed array of 16 sets (B242, B156 0x80) when it has
// none; returns the array (null only when the store failed).
uint8_t* Alloc_smc(unsigned w);
// Copies the SMC set of every node of the chain into the set of its number.
void Copy_dm_smc(unsigned w);
// The word forgets its array.
void Drop_smc(unsigned w);

// ---- byte order of the dictionary files ----------------------------------
// Byte-order getters and setters (all unsigned).
// Record and line lengths are little-endian; LS numbers, LS code entries,
// meaning codes and the record count of a database header are big-endian.
uint16_t sget_le16(const uint8_t* p);
uint16_t sget_be16(const uint8_t* p);
uint32_t sget_be24(const uint8_t* p);
uint32_t sget_le32(const uint8_t* p);
uint32_t sget_be32(const uint8_t* p);
void sput_le16(uint8_t* p, uint16_t v);
void sput_be16(uint8_t* p, uint16_t v);
void sput_be24(uint8_t* p, uint32_t v);
void sput_le32(uint8_t* p, uint32_t v);
void sput_be32(uint8_t* p, uint32_t v);
// Read 2 or 4 bytes, LE: 1, or 0 at the end of the file.
int fget_le16(FILE* f, uint16_t* v);
int fget_le32(FILE* f, uint32_t* v);
// Write 2 or 4 bytes, LE: 1, or 0 when the stream refuses them.
int fput_le16(FILE* f, uint16_t v);
int fput_le32(FILE* f, uint32_t v);
