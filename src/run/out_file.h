// A file written whole or not at all, as the engine and its tools write
// their outputs: a regular file (or a new one) is written into a temporary
// file of its own, created beside it with a unique name, and renamed over
// the old one only when the writing succeeded, with the old file's mode;
// a name that is a symbolic link writes the link's target; anything that
// is not a regular file (a device, a FIFO, a pipe) is written straight,
// never renamed or removed. (A name that is one of several hard links of a
// file becomes a file of its own: the other names keep the old text.)
#pragma once

#include <sys/types.h>

#include <cstdio>
#include <string>
#include <string_view>

struct OutFile {
  std::string target;  // the file written (a symbolic link followed)
  std::string temp;    // the temporary file beside it; empty when written straight
  int fd = -1;         // the temporary file while nothing else has it open
  FILE* stream = nullptr;
};

// Prepares f for writing name: resolves the target and creates the
// temporary file. False with the reason (naming the file) in error.
bool out_open(OutFile& f, const char* name, std::string& error);
// The name to write: the temporary file, or the target written straight.
const std::string& out_path(const OutFile& f);
// The stream on out_path (opened on first use); null with error set.
FILE* out_stream(OutFile& f, std::string& error);
// Closes the stream (when open) and keeps the temporary file: false with the
// reason (naming the target) in error when what was written did not all
// reach the file. out_commit or out_discard ends the file as ever.
bool out_close(OutFile& f, std::string& error);
// Closes the stream and puts what was written in place of the target. False
// with the reason in error: the target is then as it was and the temporary
// file removed.
bool out_commit(OutFile& f, std::string& error);
// Closes the stream and removes the temporary file; the target is left as
// it was.
void out_discard(OutFile& f);
// bytes into name through out_open and out_commit.
bool out_write_whole(const char* name, std::string_view bytes, std::string& error);

// The process's file mode creation mask, which gives a new output the mode
// that a plain open would: read from status (the "Umask:" line) without
// changing it, so that the files that other threads create meanwhile keep
// their modes; only where status has no such line, by setting it and
// setting it back.
mode_t out_umask(const char* status = "/proc/self/status");

// True when a and b are one file: the same name, or two names of one
// existing file (the same device and inode).
bool out_same_file(const char* a, const char* b);
