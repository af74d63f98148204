// The word look-up (unit dlu): the dictionary records that can stand for
// one input word, with their LS rule records.
#pragma once

#include <cstdint>

#include "dlu.h"
#include "typesdlu.h"

// Error codes of the word look-up (through tmalloc_error).
inline constexpr int DLU_ERROR = 800, DLU_MANY_ERROR = 807, DLU_ENDING_ERROR = 808;
inline constexpr int DLU_PREFIX_ENDING_ERROR = 809, DLU_PREFIX_LS_ERROR = 810;
inline constexpr int DLU_WORD_INFO_ERROR = 812, DLU_CUSTOMER_ERROR = 813;

// Strip flags of a look-up record: the spelling changes the look-up made.
inline constexpr uint8_t STRIP_FULL_STOP = 0x40;
inline constexpr uint8_t STRIP_POSSESSIVE = 0x20;
inline constexpr uint8_t STRIP_HYPHEN = 0x10;
inline constexpr uint8_t STRIP_SLASH = 0x08;
// Ending code byte 2 of a record found after a possessive ending was removed.
inline constexpr uint8_t ENDING2_POSSESSIVE = 0x40;

// Looks word up in the stem slots (stem_count of them) and, with ls_flag,
// each record's LS records in the LS slots. *chain := the records found,
// those of the shortest matching prefix first; a word that nothing matches
// gets the one record of the not-found classifier. *found_len := the
// longest matching prefix (0: not found). case_flags are the word's
// llin_word flags. 0 or DLU_ERROR.
int dlu(const char* word, uint32_t stem_count, dict_desc* stem_slots, uint32_t ls_count, dict_desc* ls_slots,
        int ls_flag, int* found_len, dic_rec** chain, uint8_t case_flags);
// The look-up with its retries (possessive, final full stop, hyphen or
// slash, inner hyphens); *possessive and *strip tell what was removed.
// 0 or DLU_MANY_ERROR.
int dlu_many(const char* word, uint32_t stem_count, dict_desc* stem_slots, uint32_t ls_count, dict_desc* ls_slots,
             int ls_flag, int* found_len, dic_rec** chain, uint8_t case_flags, int whole_word, int* possessive,
             uint8_t* strip);
// Every prefix of word, longest first (only the whole word with
// whole_word), whose rest is a valid ending. 0 or an error code.
int dlu_prefix(const char* word, uint32_t stem_count, dict_desc* stem_slots, uint32_t ls_count,
               dict_desc* ls_slots, int ls_flag, int* found_len, dic_rec** chain, uint8_t case_flags,
               int whole_word);
// Searches the slots in use of a group from the last to the first (the
// customer slot before the main one) and stops at the first that has key.
// 0 or DLU_CUSTOMER_ERROR.
int get_word_info(const char* key, uint32_t count, dict_desc* slots, dic_rec** chain, int* found);
// Whether rest is a valid ending for rec; sets rec's ending codes. 0 or
// DLU_ENDING_ERROR.
int verify_ending(dic_rec* rec, const char* rest, int* ok);
// When a record of chain has rec's LS key, rec takes its LS chain and is
// marked as sharing it; 1 then, else 0.
int dic_rec_share_ls(dic_rec* chain, dic_rec* rec);
// 1 when word ends in "'s", "'S", "s'" or "S'".
int Is_possessive(const char* word);
