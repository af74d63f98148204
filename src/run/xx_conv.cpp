// Character-set conversion of a run's files.
//
// When the run names a character set (input_charset, output_charset) that
// differs from the engine's own encoding of the language pair, the external
// converter converts the file: converter_program ("uconvert", found through
// the search path) started directly with four separate arguments,
//   -I<from encoding>  -O<to encoding>  <file read>  <file written>
// which no command processor ever sees. A converter that does not end with
// status 0, or writes no file, fails the run. Otherwise the built-in
// conversions of input_conversion and output_conversion apply (gloreps,
// ks2r, ej_post).
//
// When a conversion of the output follows, the printer writes the run's
// own .tmp work file and the conversion writes the output's temporary file
// (or a device or FIFO straight), which the driver then puts in place; a
// failed conversion leaves the old output as it was.
//
// The Spanish notation ("E'L", "NIN~O") is turned into Latin-1 by the
// printer, sentence by sentence, where it knows which text is Spanish and
// which was passed through untranslated ("O'Brien" keeps its apostrophe):
// the output file then holds Latin-1, which is what the converter is told
// it holds, and the built-in conversion only tidies its line ends.
#include "run/xx_conv.h"

#include <iconv.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <strings.h>

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include "globals.h"
#include "messages.h"
#include "run/ej_post.h"
#include "run/gloreps.h"
#include "run/ks2r.h"

extern char** environ;

namespace {

// The engine's encoding for a language letter; the two tables differ in
// the letters they know and in the Spanish name.
const char* input_charset_of(char lang) {
  switch (lang) {
    case '5': return "big5";
    case 'A': return "win1256";
    case 'G': return "kelgers";
    case 'H': return "ksc";
    case 'J': return "shiftjis";
    case 'R': return "kelrus";
    case 'S': return "kelspas";
    default: return "kelmora";
  }
}

const char* output_charset_of(char lang) {
  switch (lang) {
    case 'A': return "win1256";
    case 'C': return "egb2312";
    case 'G': return "kelgert";
    case 'H': return "ksc";
    case 'J': return "shiftjis";
    case 'R': return "kelrus";
    case 'S': return "kelspat";
    default: return "kelmora";
  }
}

// Waits for the converter; its exit status, or -1 when it did not end
// normally. A host that lets its children be reaped unseen gives 0, and
// only the written file tells.
int wait_for(pid_t pid) {
  int status = 0;
  for (;;) {
    if (waitpid(pid, &status, 0) == pid) break;
    if (errno == EINTR) continue;
    return errno == ECHILD ? 0 : -1;
  }
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace

const char* xx_engine_input_charset() {
  if (source_language == 'E' && target_language == 'A') return "latin1";
  return input_charset_of(source_language == 'E' ? target_language : source_language);
}

const char* xx_engine_output_charset() {
  if (target_language == 'E' && (source_language == 'R' || source_language == 'U' || source_language == 'V'))
    return "latin1";
  return output_charset_of(target_language == 'E' ? source_language : target_language);
}

namespace {

constexpr int NOT_STARTED = -2;

// Starts the converter on in and out and waits for it: its exit status,
// -1 when it did not end normally, NOT_STARTED when it could not be started
// (reported).
int converter_status(const char* from, const char* to, const char* in, const char* out, bool show) {
  std::string in_arg = std::string("-I") + from;
  std::string out_arg = std::string("-O") + to;
  char* argv[] = {const_cast<char*>(converter_program), in_arg.data(), out_arg.data(), const_cast<char*>(in),
                  const_cast<char*>(out), nullptr};
  // Traced only: standard output is the translation's.
  if (show) dbg_printf("Running %s %s %s %s %s\n", converter_program, argv[1], argv[2], in, out);
  pid_t pid = 0;
  int rc = posix_spawnp(&pid, converter_program, nullptr, nullptr, argv, environ);
  if (rc != 0) {
    host_error("Unable to run the converter %s: %s\n", converter_program, std::strerror(rc));
    return NOT_STARTED;
  }
  return wait_for(pid);
}

}  // namespace

bool xx_run_converter(const char* from, const char* to, const char* in, const char* out) {
  int status = converter_status(from, to, in, out, true);
  if (status != 0) {
    if (status != NOT_STARTED)
      host_error("The converter %s failed (status %d) converting %s from %s to %s\n", converter_program, status,
                 in, from, to);
    return false;
  }
  if (access(out, F_OK) != 0) {
    host_error("The converter %s wrote no file %s\n", converter_program, out);
    return false;
  }
  return true;
}

namespace {

// Whether a digit and the character after it read as an accent code.
bool accent_code_at(std::string_view text, size_t i) {
  if (i + 1 >= text.size() || text[i] < '0' || text[i] > '9') return false;
  for (const glorep_pair& pair : glorep_accent_to_latin1())
    if (pair.from.size() == 2 && pair.from[0] == text[i] && pair.from[1] == text[i + 1]) return true;
  return false;
}

// The engine's input form of a Latin-1 file: each line with its accented
// letters in accent codes and without white space at its end.
bool accent_code_file(const char* in_name, const char* out_name) {
  FILE* in = std::fopen(in_name, "rb");
  if (!in) {
    host_message("Unable to open %s for input\n", in_name);
    return false;
  }
  std::string text;
  char piece[65536];
  for (size_t n; (n = std::fread(piece, 1, sizeof piece, in)) > 0;) text.append(piece, n);
  const bool read = !std::ferror(in);
  std::fclose(in);
  if (!read) {
    host_message("Unable to read %s\n", in_name);
    return false;
  }
  FILE* out = std::fopen(out_name, "wb");
  if (!out) {
    host_message("Unable to open %s for output\n", out_name);
    return false;
  }
  std::string line;
  for (size_t start = 0; start < text.size();) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string_view raw = std::string_view(text).substr(start, end - start);
    line = xx_accent_coded(raw);
    line.erase(line.find_last_not_of(" \t\r\f\v") + 1);
    line += '\n';
    std::fwrite(line.data(), 1, line.size(), out);
    start = end + 1;
  }
  const bool written = !std::ferror(out);
  if (std::fclose(out) != 0 || !written) {
    host_message("Unable to write %s\n", out_name);
    return false;
  }
  return true;
}

bool is_latin1(const char* charset) {
  return strcasecmp(charset, "latin1") == 0 || strcasecmp(charset, "ISO-8859-1") == 0 ||
         strcasecmp(charset, "ISO8859-1") == 0;
}

}  // namespace

std::string xx_accent_coded(std::string_view latin1) {
  std::string marked;
  marked.reserve(latin1.size());
  for (size_t i = 0; i < latin1.size(); ++i) {
    marked += latin1[i];
    if (accent_code_at(latin1, i)) marked += ACCENT_ESCAPE;
  }
  return glorep_apply(marked, glorep_latin1_to_accent());
}

const char* xx_convert_input(const char* input_name) {
  const char* kel = work_names.kel;
  if (input_charset[0]) {
    const char* engine = xx_engine_input_charset();
    if (std::strcmp(input_charset, engine) == 0) return input_name;
    // Into accent codes the engine converts itself, from Latin-1, so that
    // a digit and a letter of the text stay apart from the codes it writes.
    if (std::strcmp(engine, "kelspas") != 0 && std::strcmp(engine, "kelmora") != 0)
      return xx_run_converter(input_charset, engine, input_name, kel) ? kel : nullptr;
    if (is_latin1(input_charset)) return accent_code_file(input_name, kel) ? kel : nullptr;
    if (!xx_run_converter(input_charset, "latin1", input_name, kel)) return nullptr;
    if (accent_code_file(kel, kel)) return kel;
    host_error("Unable to convert %s into %s\n", input_name, kel);
    return nullptr;
  }
  int done;
  switch (input_conversion) {
    case 1:
      done = source_language == 'S' || source_language == 'G' ? glorep_input_file(input_name, kel, source_language)
                                                               : accent_code_file(input_name, kel);
      break;
    case 5: done = ks2r_process(input_name, kel, 1); break;
    case 10: done = glorep_cyrillic_file(input_name, kel); break;
    default: return input_name;
  }
  if (done) return kel;
  host_error("Unable to convert %s into %s\n", input_name, kel);
  return nullptr;
}

namespace {

// The length of the UTF-8 sequence of two or more bytes at p (at most n
// bytes there), 0 when there is none.
size_t utf8_sequence(const unsigned char* p, size_t n) {
  size_t length = p[0] >= 0xC2 && p[0] <= 0xDF ? 2 : p[0] >= 0xE0 && p[0] <= 0xEF ? 3
                  : p[0] >= 0xF0 && p[0] <= 0xF4                                 ? 4
                                                                                 : 0;
  if (length == 0 || length > n) return 0;
  for (size_t i = 1; i < length; ++i)
    if ((p[i] & 0xC0) != 0x80) return 0;
  return length;
}

}  // namespace

long xx_first_unlike_latin1_line(std::string_view text) {
  long line = 1;
  const auto* p = reinterpret_cast<const unsigned char*>(text.data());
  for (size_t i = 0; i < text.size(); ++i) {
    if (p[i] == '\n') ++line;
    if ((p[i] >= 0x80 && p[i] <= 0x9F) || utf8_sequence(p + i, text.size() - i)) return line;
  }
  return 0;
}

long xx_warn_unlike_latin1(const char* input_name) {
  if (input_charset[0] || input_conversion || source_language != 'E' || interactive_mode == 1) return 0;
  struct stat st {};
  if (stat(input_name, &st) != 0 || !S_ISREG(st.st_mode)) return 0;
  FILE* f = std::fopen(input_name, "rb");
  if (!f) return 0;
  // Read in pieces that keep the last three bytes of the one before, so
  // that a sequence across two pieces is seen.
  constexpr size_t PIECE = 1 << 16, KEEP = 3;
  std::string buffer;
  long lines_before = 0, found = 0;
  char piece[PIECE];
  size_t n;
  while (!found && (n = std::fread(piece, 1, PIECE, f)) > 0) {
    buffer.append(piece, n);
    if (long line = xx_first_unlike_latin1_line(buffer)) found = lines_before + line;
    size_t drop = buffer.size() > KEEP ? buffer.size() - KEEP : 0;
    for (size_t i = 0; i < drop; ++i)
      if (buffer[i] == '\n') ++lines_before;
    buffer.erase(0, drop);
  }
  std::fclose(f);
  if (found)
    host_message("Warning: %s line %ld is not Latin-1 text, the input's character set (a UTF-8 file needs "
                 "-Iutf-8); it is read as Latin-1\n",
                 input_name, found);
  return found;
}

namespace {

bool input_in_accent_codes() {
  if (input_charset[0]) return std::strcmp(input_charset, xx_engine_input_charset()) != 0;
  return input_conversion == 1 && source_language != 'S' && source_language != 'G';
}

// The encoding the output file is written in.
const char* printed_output_charset() {
  return (print_conversion & PRINT_SPANISH) ? "latin1" : xx_engine_output_charset();
}

}  // namespace

void xx_set_print_conversion() {
  print_conversion = 0;
  if (target_language != 'S') return;
  bool converted = output_charset[0] ? std::strcmp(output_charset, xx_engine_output_charset()) != 0
                                     : output_conversion == 1;
  if (!converted) return;
  print_conversion = PRINT_SPANISH;
  if (input_in_accent_codes()) print_conversion |= PRINT_ACCENTS;
}

namespace {

// A character set whose characters take more than one byte each (and hold
// NUL bytes): UTF-16, UTF-32, UCS-2, UCS-4 in their spellings.
bool wide_charset(const char* charset) {
  std::string name;
  for (const char* p = charset; *p; ++p)
    if (std::isalnum(static_cast<unsigned char>(*p))) name += static_cast<char>(std::toupper(static_cast<unsigned char>(*p)));
  return name.starts_with("UTF16") || name.starts_with("UTF32") || name.starts_with("UCS2") ||
         name.starts_with("UCS4") || name == "UNICODE";
}

}  // namespace

std::string xx_output_charset_text(std::string_view text) {
  std::string in(text);
  if (!(print_conversion & PRINT_SPANISH) || !output_charset[0] || std::strcmp(output_charset, "latin1") == 0)
    return in;
  // Texts printed a piece at a time stay in a set of single bytes.
  const std::string charset = wide_charset(output_charset) ? "UTF-8" : output_charset;
  iconv_t cd = iconv_open((charset + "//TRANSLIT").c_str(), "ISO-8859-1");
  if (cd == reinterpret_cast<iconv_t>(-1)) return in;
  std::string out(in.size() * 4 + 16, '\0');
  char* src = in.data();
  size_t left = in.size();
  char* dst = out.data();
  size_t room = out.size();
  size_t rc = iconv(cd, &src, &left, &dst, &room);
  iconv_close(cd);
  if (rc == static_cast<size_t>(-1)) return in;
  out.resize(out.size() - room);
  return out;
}

void xx_passed_text(std::string& text) {
  if (print_conversion & PRINT_ACCENTS) text = glorep_apply(text, glorep_accent_to_latin1());
  xx_drop_accent_escapes(text);
}

void xx_drop_accent_escapes(std::string& text) {
  if (text.find(ACCENT_ESCAPE) != std::string::npos) std::erase(text, ACCENT_ESCAPE);
}

namespace {

// The printer's Latin-1 gets its line ends tidied (no blank left at the end
// of a wrapped line) as the built-in conversion tidies them, before the
// converter takes it on.
bool tidy_first() { return output_conversion == 1 && (print_conversion & PRINT_SPANISH); }

bool converter_needed() { return output_charset[0] && std::strcmp(output_charset, printed_output_charset()) != 0; }

bool conversion_failed(const char* printed) {
  host_error("Unable to convert %s for %s; the output is left as it was\n", printed, output_file_name);
  return false;
}

}  // namespace

bool xx_output_converted() {
  if (output_charset[0]) return tidy_first() || converter_needed();
  return output_conversion == 1 || output_conversion == 5 || output_conversion == 7;
}

bool xx_convert_output(const char* printed, const char* output_name) {
  if (output_charset[0]) {
    const char* from = printed;
    std::string tidied = std::string(printed) + "~";
    if (tidy_first()) {
      const char* to = converter_needed() ? tidied.c_str() : output_name;
      if (!glorep_file(printed, to, glorep_table{}, 0, 0)) return conversion_failed(printed);
      from = to;
    }
    return !converter_needed() || xx_run_converter(printed_output_charset(), output_charset, from, output_name);
  }
  int done;
  switch (output_conversion) {
    case 1:
      done = (print_conversion & PRINT_SPANISH) ? glorep_file(printed, output_name, glorep_table{}, 0, 0)
                                                : glorep_output_file(printed, output_name, target_language);
      break;
    case 5: done = ks2r_process(printed, output_name, 0); break;
    case 7: done = ej_post(printed, output_name); break;
    default: return true;
  }
  return done || conversion_failed(printed);
}

bool xx_output_charset_usable() {
  if (!output_charset[0]) return true;
  xx_set_print_conversion();
  const char* engine = printed_output_charset();
  if (std::strcmp(output_charset, engine) == 0) return true;
  // The converter is asked to convert an empty text, so that a character
  // set it does not know is found before the translation, not after it.
  const char* probe = work_names.tmp;
  int status = converter_status(engine, output_charset, "/dev/null", probe, false);
  std::remove(probe);
  if (status == 0) return true;
  if (status != NOT_STARTED)
    host_error("The converter %s cannot convert into the output character set %s (status %d); nothing was "
               "translated\n",
               converter_program, output_charset, status);
  return false;
}
