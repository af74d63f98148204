// The snapshot hooks that the pass sequence calls before and after each
// pass, and the snapshots they take: the analysis area as text, one record
// after the other (dig_word_write), before and after the passes that the
// debug bits or hex_pass name. A snapshot goes into the run's single ".hex"
// file when it is open (debug bit 0x08), else into a file of its own named
// by the base name and the snapshot's extension ("doc.beh" before pass h).
// The hooks also keep the stage name up to date and are one of the places
// where a pass abandoned after the time-out goes back to the linguistics
// guard.
//
// The text form of a record is dig_word; the sentence texts that the
// sentence loop writes into the ".hex" file are xx_sent's.
#include "run/snapshot.h"

#include <cctype>
#include <cstring>
#include <filesystem>

#include "globals.h"
#include "messages.h"
#include "run/dig_word.h"
#include "run/hex_mush.h"
#include "run/rtrprint.h"
#include "run/safeling.h"

char snapshot_ext[4] = "bxi";
FILE* hex_stream = nullptr;

namespace {

bool in_hex_pass(char letter) { return letter && std::strchr(hex_pass, letter); }

bool is_input_file(const char* name) {
  if (!input_file_name[0]) return false;
  if (std::strcmp(name, input_file_name) == 0) return true;
  std::error_code ec;
  return std::filesystem::equivalent(name, input_file_name, ec);
}

}  // namespace

bool diag_file_name(char* name, size_t size, const char* base, const char* ext) {
  int n = std::snprintf(name, size, "%s.%s", base, ext);
  if (n >= 0 && static_cast<size_t>(n) < size) return true;
  host_error("File name %s.%s is too long (at most %d characters)\n", base, ext, static_cast<int>(size) - 1);
  name[0] = '\0';
  return false;
}

bool diag_name_is_input(const char* name) {
  if (!is_input_file(name)) return false;
  host_error("Unable to open %s for output\n", name);
  return true;
}

FILE* diag_open_output(const char* name, const char* mode, bool angled) {
  if (diag_name_is_input(name)) return nullptr;
  FILE* f = std::fopen(name, mode);
  if (!f && angled) host_error("Unable to open <%s> for output\n", name);
  if (!f && !angled) host_error("Unable to open %s for output\n", name);
  return f;
}

void snapshot_open(const char* base) {
  std::strcpy(snapshot_ext, "bxi");
  snapshot_ext[1] = static_cast<char>(std::tolower(static_cast<unsigned char>(source_language)));
  snapshot_close();
  if (!(debug_options & 0x08)) return;
  char name[FILE_NAME_SIZE + 8];
  if (diag_file_name(name, sizeof name, base, "hex")) hex_stream = diag_open_output(name, "w");
}

void snapshot_close() {
  if (hex_stream) std::fclose(hex_stream);
  hex_stream = nullptr;
}

void snapshot_before_pass(const char* base, char letter, const char* name) {
  ling_poll_cancel();
  snapshot_ext[0] = 'b';
  snapshot_ext[2] = letter;
  stage_name = name;
  if (debug_options & 0x04) host_message("Now attempting %s\n", name);
  bool take = ((debug_options & 0x02) && (letter == 'i' || letter == 's')) || (debug_options & 0x20);
  if (in_hex_pass(letter)) {
    verbose_trace = 1;
    take = true;
  }
  if (take) snapshot_hex(base, snapshot_ext);
}

void snapshot_after_pass(const char* base) {
  snapshot_ext[0] = 'a';
  char letter = snapshot_ext[2];
  bool take = letter == 'r' && (((debug_options & 0x08) && !hex_pass[0]) || (debug_options & (0x20 | 0x02)));
  if (in_hex_pass(letter)) {
    verbose_trace = 0;
    take = true;
  }
  if (take) snapshot_hex(base, snapshot_ext);
  ling_poll_cancel();
}

void snapshot_hex(const char* base, const char* ext) {
  dbg_printf("Taking a snapshot at %s\n", ext);
  FILE* f = hex_stream;
  if (f) {
    std::fprintf(f, "\nSnapshot %s - %s\n\n", ext, stage_name ? stage_name : "");
  } else {
    char name[FILE_NAME_SIZE + 8];
    if (!diag_file_name(name, sizeof name, base, ext) || !(f = diag_open_output(name, "w"))) return;
  }
  for (unsigned w = 0; w <= EOS; ++w) dig_word_write(f, w);
  std::fputs("HM AREA\n", f);
  for (unsigned w = HM_FIRST; w <= HMEND; ++w) dig_word_write(f, w);
  if (f != hex_stream) std::fclose(f);
}

void snapshot_printed_part(const char* base) {
  if (debug_options & 0x40) {
    char ext[4] = {'m', static_cast<char>(std::tolower(static_cast<unsigned char>(source_language))),
                   static_cast<char>(std::tolower(static_cast<unsigned char>(target_language))), '\0'};
    snapshot_mush(base, ext);
  }
  if (!hex_stream) return;
  std::fputs("\nOutput:\n", hex_stream);
  rtr_print_plain(hex_stream);
  std::fputs("\n", hex_stream);
}
