// Reading the record lines of a look-up record: the trace dump, single
// bytes of the control, 'A' and 'B' lines, and the `dic_info` built from
// all lines.
#pragma once

#include <cstdint>
#include <cstdio>

#include "dlu.h"
#include "typesdlu.h"

// Modes of dlu_format_rec.
inline constexpr int FMT_TRACE = 0;      // the record to the debug file
inline constexpr int FMT_B_CODE = 1;     // *out := 'B' line byte 4
inline constexpr int FMT_DIC_INFO = 2;   // builds *info
inline constexpr int FMT_FOLLOW_A = 3;   // takes the LS key of the stem an 'A' line names
inline constexpr int FMT_IS_STEM = 4;    // *out := 1 when the 'A' line marks a stem record
inline constexpr int FMT_CTL6 = 5, FMT_CTL4 = 6, FMT_CTL5 = 7;  // *out := that control byte

// Walks rec's lines in one of the modes above. slot is the dictionary the
// record came from (mode 3 searches it). 0 or an error code.
int dlu_format_rec(int mode, dic_rec* rec, dict_desc* slot, uint8_t* out, dic_info* info);
// The single bytes the look-up reads of a record, from one walk of its
// lines: the same as modes FMT_B_CODE, FMT_CTL4, FMT_CTL5 and FMT_CTL6.
struct rec_codes {
  uint8_t b_code, c4, c5, c6;
};
rec_codes dlu_rec_codes(const dic_rec* rec);
// Builds info from rec's lines (mode 2); 0 or 102.
int ll_dic_info(dic_rec* rec, dic_info* info);
// 1 when rec is a stem record whose control byte 6 equals code.
int dic_rec_stem_match(dic_rec* rec, uint8_t code);
// The wd_info of a meaning number, a new zeroed one at the head when absent;
// 0 or 818.
int get_pwd(dic_info* info, wd_info** out, uint8_t number);
wd_info* find_wd_info(wd_info* list, uint8_t number);
// Completes an LS code block after its entries are read: own-word entry,
// weight and direction, from control byte 5 (the own word's ordinal).
void ls_code_finish(ls_code* code, uint8_t c5);
// Gives the SMC lines ('F' lines of type 'S') of every list their sets and
// removes them; 0 or 836.
int dlu_fs_merge(dic_info* info);
int dlu_fs_line(DM** list, DM* smc_line);
void dm_free(DM* node);
void ll_out_free(dic_info* info);

// The next whole line of data[0..total) from *pos: true with the line's
// bytes (letter first) and length. A line cut short by the end ends the walk.
bool rec_next_line(const uint8_t* data, int total, int* pos, const uint8_t** line, int* len);
// Byte i of a line of length len, 0 past its end.
inline uint8_t line_byte(const uint8_t* line, int len, int i) { return i < len ? line[i] : 0; }

// ---- the look-up list and the readings ----------------------------------

// Error codes of the look-up list.
inline constexpr int LL_MDL_ERROR = 103, LL_LS_NODE_ERROR = 108;
// The homograph code of readings left to homograph routine 51.
inline constexpr uint8_t HM51_CODE = 51;

// Looks up every word of list in order and returns the sentence's chain
// of readings (null when the list is empty or nothing was found). With
// trace_flag set, the records found are traced to trace (null: the debug
// file).
MDL* ll_lookup_list(llin_word* list, dict_set* set, FILE* trace, int trace_flag);
// Looks up one word and makes its readings into *head .. *tail. 0 or an
// error code. A word not found that comes right after an article, a
// possessive or another determiner (after_determiner) is read as a noun
// (nfw_guess_noun).
int ll_lookup_word(llin_word* word, uint32_t stem_count, uint32_t ls_count, uint32_t idiom_count,
                   dict_desc* slots, FILE* trace, int trace_flag, int release, int ls_flag,
                   int* found_len, dic_rec** chain, MDL** head, MDL** tail, bool after_determiner = false);
// The reading choice over a word's record chain: the readings kept, in
// order, into *head .. *tail. 0 or LL_LS_NODE_ERROR.
int ll_out_create(llin_word* word, FILE* trace, int trace_flag, int release, dic_rec* chain, MDL** head,
                  MDL** tail);
// One reading of rec for word; 0 or LL_MDL_ERROR.
int ll_out_rec(dic_rec* rec, llin_word* word, MDL** out);
// Case compatibility of a record's case class r with the word's case w,
// given the class co chosen so far (255: none yet).
int caps_match(uint8_t w, uint8_t r, uint8_t co);
// The rank of a record's control byte 6 (smaller is better), 0-255.
uint8_t hm51_rank(uint8_t c6);
// Inserts node into a doubly linked list head .. tail, scanning from the
// tail while the node belongs before the node scanned, and placing it after
// the node where the scan stopped (at the head when it never stopped).
// Readings: ascending rank, equal ranks in insertion order, and a reading
// whose case class is the word's case w never before one whose class is not.
void ll_insert_sorted(uint8_t w, MDL** head, MDL** tail, MDL* node);
// LS nodes: larger LS weight first, equal weights by ascending first code
// entry, a new node after equal ones.
void ll_insert_sorted(ls_node** head, ls_node** tail, ls_node* node);
// Meaning nodes: ascending topical-glossary letter, after equal letters.
void ll_insert_sorted(DM** head, DM** tail, DM* node);
// Removes node from the doubly linked list of MDL head .. tail.
void dlist_unlink(MDL** head, MDL** tail, MDL* node);
// When a reading of list has the LS key of m, m takes its LS list and is
// marked shared; 1 then, else 0.
int ll_out_find_key(MDL* list, MDL* m);
// Release readings with their unshared LS nodes.
void ll_out_free_one(MDL* m);
void ll_out_free_list(MDL* list);
// Returns a record chain and its unshared LS records to the free list.
void ll_free_ls_recs(dic_rec* chain);
// With trace_flag: "%s : found" and the record's dump, or "%s : not found".
void ll_trace_found(FILE* trace, const char* text, dic_rec* rec, int found, int trace_flag);
// The customer LS dictionary's word look-up (csd_word_lookup): the LS key
// of the first reading of word, when the dictionaries hold it, into ls_key
// (size bytes); 1 then, else 0.
int ll_csd_word_lookup(const char* word, char* ls_key, int size);
