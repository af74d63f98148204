// The engine's words to its host and to its debug file.
//
// host_message and host_error format like printf, turn each LF into CR LF and
// hand the text to the host's message callback; the host cannot tell them
// apart. dbg_printf writes trace lines (with LF line ends) to the debug file
// that SetDebugFile opened; with no debug file it writes nothing.
// None of them has a fixed limit on the length of a text.
#pragma once

#include <cstdint>
#include <cstdio>

#include "kelmora.h"  // the callback types

int host_message(const char* format, ...) __attribute__((format(printf, 1, 2)));
int host_error(const char* format, ...) __attribute__((format(printf, 1, 2)));
int host_status(int32_t total, int32_t position);
int host_dict_progress(uint32_t n);
int host_abort_requested();
int host_continue();

int dbg_printf(const char* format, ...) __attribute__((format(printf, 1, 2)));
// Opens path for appending trace text (closing any open debug file first);
// true when a debug file is open afterwards.
bool debug_file_open(const char* path);
void debug_file_close();
bool debug_file_is_open();
FILE* debug_file();
// Frees the formatting buffers (library unload); they grow again on use.
void message_buffers_release();

// A text as a message echoes it: whole when it has at most ECHO_MAX
// characters, else its first ECHO_MAX followed by "...", so that a refused
// argument of a megabyte gives a line, not a megabyte.
inline constexpr int ECHO_MAX = 80;
struct EchoText {
  char text[ECHO_MAX + 4];
};
EchoText echo_cut(const char* text);

// Host-interface state, set through the exports.
struct HostInterface {
  KelMessageFn message_function = nullptr;
  KelStatusFn status_function = nullptr;
  KelDictFn dict_function = nullptr;
  int32_t* abort_variable = nullptr;
  uint32_t dict_total = 10000;
  uint32_t last_percent = 0;
};
HostInterface& host_interface();
// Back to no callbacks, no abort flag and the first progress state.
void host_interface_reset();
