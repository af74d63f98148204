// The translation driver at file level: one input file into one output
// file.
#pragma once

#include <cstdio>
#include <string>

#include "failure.h"

struct RunStreams;

// Translates the file (TranslateFile stores the output name first): 1 when
// done, 0 on failure, on a refusal or when the host asked to stop.
int xx_translate_file(const char* input_name);

// The engine's failure handler during a run, outside the passes: the run
// ends at the sentence loop's next step (xx_run_failed); the failing unit
// carries on as well as it can meanwhile.
void xx_run_failure(Failure kind);

// The run's file names: input_file_name, base_name, output_file_name (when
// empty: the input name with ".out") and the work names derived from the
// output name. False (reported) when a name does not fit its field.
bool xx_make_file_names(const char* input_name);
// dest (FILE_NAME_SIZE bytes) := source without the extension of its last
// path component, plus ext; when that equals source, its last character
// becomes '~'. False (reported, dest empty) when it does not fit.
bool xx_derive_name(char* dest, const char* source, const char* ext);
// True when neither the output nor a work file kept beside it (nor, in a
// lexicon run, its .pre and .lex files), nor the open debug file, is the
// input file itself; otherwise the run is refused (reported, naming both).
bool xx_names_spare_input();
// True when the two names are one file (the same name, or two names of one
// existing file).
bool xx_same_file(const char* a, const char* b);

// Opens the run's written streams once the input is ready: the output (its
// temporary file beside it, or the .tmp work file when a conversion
// follows), the .tip and .top files, the snapshots and a requested .nfw
// file; 1, or 0 (reported) when the output, the .tip, .top or .nfw file
// cannot be opened.
int xx_open_files(const char* read_name, RunStreams& streams);
// fopen for reading or writing, with "Unable to open %s for input" / "for
// output" to the host on failure (null).
FILE* xx_open_input(const char* name);
FILE* xx_open_output(const char* name);
// The files a run writes besides its output (the .nfw, .pre, .tip and .top
// files, a lexicon run's .pre and .lex): each is written as the output is,
// into a temporary file beside its name (run/out_file.h), and put in place
// after the output when the run has succeeded; a run that fails leaves an
// old one as it was. xx_open_written opens name so: its stream, or null
// with the reason reported.
FILE* xx_open_written(const char* name);
// Closes such a stream (any other stream is closed plainly) and sets it to
// null; false when what was written did not all reach the file (reported,
// naming it).
bool xx_close_written(FILE*& stream);
// The name that a file opened by xx_open_written is read back by until the
// run ends (its temporary file); any other name as it is.
std::string xx_written_path(const char* name);
// Puts every file opened by xx_open_written in place (placed: the output
// is) or leaves the old ones as they were, and forgets them; false when one
// could not be put in place (reported).
bool xx_place_written(bool placed);
// Pre-conversion of the input (which it closes unless it is the standard
// input) into the .pre file, reopened for reading; null (reported) on
// failure.
FILE* xx_precvt_input(FILE* input);
// Closes the run's streams (the standard streams of interactive mode 1 are
// only flushed); false (reported) when the output could not be written.
bool xx_close_files(RunStreams& streams, const char* base);
// The name of a work file of the run's own, name in its private work
// directory; empty when no run is under way.
std::string xx_work_file(const char* name);
// Removes the run's private work directory with every work file in it.
void xx_remove_temp_files();

// The size in bytes of the stream's file (0 when unknown).
long stream_size(FILE* stream);
void timer_start();
// "Translation Time: ..." with the seconds since timer_start to the host.
void timer_report();
void timer_report_seconds(long seconds);
