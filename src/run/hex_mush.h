// The compressed snapshots: with debug bit 0x40 one packed record of every
// printed sentence part, appended to a work file of the run and compressed
// with LZSS when the run ends.
#pragma once

#include <cstdint>
#include <cstdio>
#include <vector>

#include "globals.h"

inline constexpr int MUSH_NAME_SIZE = FILE_NAME_SIZE + 8;
inline constexpr int MUSH_WRITE = 2;  // the mode of mush_open / mush_close that writes

// The run's compressed snapshot file: the open work file and the final
// (compressed) file's name. Open from the first record of a run to
// mush_file_close.
struct mush_handle {
  FILE* stream;
  char name[MUSH_NAME_SIZE];
};
extern mush_handle mush_file;

// What one record holds besides the analysis area's records 0 to words - 1.
struct mush_sentence {
  unsigned words;        // EOS + 1
  uint32_t test_number;  // first number of the "$$&TEST" header, 0 when none
  uint32_t offset;       // its second number, 0 when none
  const char* source;    // the sentence text without its "$$&" token
  const char* target;    // the printed text
};

// Appends the current sentence's record to the run's file "<base>.<ext>"
// (its work file until the run ends), opened on the first call of a run.
void snapshot_mush(const char* base, const char* ext);
// At the end of a run: the work file is compressed into the final file and
// removed; nothing when no record was written.
void mush_file_close();

// Mode MUSH_WRITE: creates the work file of name's records in the run's
// private work directory. False (reported) when it cannot be created, no
// run is under way or name would replace the run's input.
bool mush_open(const char* name, mush_handle* handle, int mode);
// Mode MUSH_WRITE: compresses the work file into the final file and removes
// it (one that could not be compressed goes with the run's work directory).
void mush_close(mush_handle* handle, int mode);
// Builds the sentence's record and writes it; false, with a trace and
// nothing written, when a part does not fit its length field.
bool mush_write_rec(FILE* stream, const mush_sentence& sentence);

// The parts of a word entry, appended to out; false when the part's length
// byte cannot hold it (out is then left as it was).
// B0-B191: length byte, presence map of the frequent positions, their
// values, then (byte, value) pairs of the other nonzero bytes.
bool mush_pack_bytes(unsigned w, std::vector<uint8_t>& out);
// The category bitmap as gaps between set bits (the byte 1 alone without a
// bitmap or without B148 0x80).
bool mush_pack_categories(unsigned w, std::vector<uint8_t>& out);
