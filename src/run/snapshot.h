// The snapshot hooks around every pass of the pass sequence, the snapshot
// files (one per snapshot, or the run's single ".hex" file) and the opening
// of the run's diagnostic files.
#pragma once

#include <cstdio>

// The snapshot name's extension: [0] 'b' before or 'a' after a pass, [1]
// the source language in lower case, [2] the pass letter.
extern char snapshot_ext[4];
// The run's single snapshot file (debug bit 0x08), or null.
extern FILE* hex_stream;

// Per run, before the first sentence: the extension becomes "bxi" with the
// source letter in position 1; with debug bit 0x08 "<base>.hex" is created
// as hex_stream (a file that cannot be created is skipped with a message).
void snapshot_open(const char* base);
// Closes hex_stream when it is open (every end of a run).
void snapshot_close();

// Before a pass: notes the pass, makes its name the stage name (with debug
// bit 0x04 also "Now attempting %s" to the host) and takes the snapshot
// asked for by the debug bits or hex_pass (a pass of hex_pass runs with
// verbose_trace on).
void snapshot_before_pass(const char* base, char letter, const char* name);
// After the pass noted last: the snapshot asked for, verbose_trace off
// after a pass of hex_pass.
void snapshot_after_pass(const char* base);
// Writes one snapshot (records 0 to EOS, "HM AREA", records 151 to HMEND)
// into hex_stream when it is open, else into its own file "<base>.<ext>".
void snapshot_hex(const char* base, const char* ext);

// After a printed part of a sentence: with debug bit 0x40 its compressed
// snapshot (file "<base>.m" + the language letters); with hex_stream open
// "\nOutput:\n", the plain target text and "\n" into it.
void snapshot_printed_part(const char* base);

// Creates a diagnostic file of the run for writing (mode "w" or "wb").
// A name that is the run's input file is refused with "Unable to open %s
// for output", a file that cannot be created gets the same message (with
// angled, the name between '<' and '>') through the host's error callback;
// null in both cases.
FILE* diag_open_output(const char* name, const char* mode, bool angled = false);
// True, after "Unable to open %s for output" to the host, when name is the
// run's input file, which no diagnostic file may replace.
bool diag_name_is_input(const char* name);
// "<base>.<ext>" into name (size bytes); false, with a message, when it
// does not fit.
bool diag_file_name(char* name, size_t size, const char* base, const char* ext);
