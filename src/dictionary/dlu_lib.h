// Reading the record lines of a look-up record: the trace dump, single
// bytes of the control, 'A' and 'B' lines, and the `dic_info` built from
// all lines.
#pragma once

#include <cstdint>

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
