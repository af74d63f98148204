// Opening dictionary database files and reading one dictionary into memory.
#pragma once

#include <cstdint>

#include "dlu.h"

// Database file (".esd"), header of 24 bytes:
inline constexpr int DB_HEADER_SIZE = 24;
inline constexpr int DB_NUM_RECS = 4;      // 4-7 record count, BE32
inline constexpr int DB_ORDER_LE = 8;      // image only: 1 = index in little-endian order
inline constexpr int DB_ORDER_BE = 9;      // image only: 1 = index in big-endian order
inline constexpr int DB_IMAGE_MARK = 10;   // 10-11: 0xEE 0xEE mark an image
inline constexpr uint8_t DB_IMAGE_BYTE = 0xEE;
// Record-by-record file, after the header: per record one unused byte, a
// u16 LE size, then size bytes: the key, NUL, the record data. Keys ascend
// (unsigned bytes), equal keys adjacent.
inline constexpr int READ_DIC_BUFFER = 40100;  // largest record the reader takes
inline constexpr int DB_MIN_ENTRY = 4;         // smallest file or area entry

// Sets the block's state to 0 and keeps a copy of name; with open set, opens
// the file (".esd" appended when its last four characters hold no '.'),
// reads the header and gives its record count. 0, 814 or 815.
int kel_db_open(kel_db* db, const char* name, int open, uint32_t* num_recs);
// Closes the stream when a name is given.
void kel_db_close(kel_db* db, const char* name);
// Closes and reopens the database, or marks it closed without a name.
int kel_db_reset(kel_db* db, const char* name);
// The name kel_db_open opens for name, into out (size bytes); false when
// it does not fit.
bool kel_db_file_name(const char* name, char* out, int size);

// The code of a load that the host stopped (its abort flag was set).
inline constexpr int READ_DIC_STOPPED = 605;

// Loads the dictionary of d into memory; 0, 600-604, or READ_DIC_STOPPED
// when the host asked to stop. After a failure d holds no records.
int read_dic(dict_desc* d);
// Frees d's record area and key array.
void read_dic_release(dict_desc* d);
