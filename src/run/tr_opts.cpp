// Run-control options: the generic default of every setting, the letter
// options that TrOpts parses, and option files ("@name").
//
// An option is "-" + letter + value: the letter is the argument's second
// character and the value is everything after it. Options may stand
// anywhere before "--", which ends them; the other arguments are the files.
// Unknown options, values that do not fit and option files that cannot be
// read are reported, skipped and counted (option_errors), so that a host can
// refuse the command; parsing goes on. The language pair's own defaults are
// in tres.
//
// Option file: one option per line. Each line is read whole, however long;
// the text from its first "//" on and the trailing white space are removed,
// and a line that is still non-empty becomes the next argument, blanks
// inside it included. A line that is no option is reported, as is "-o":
// the output is named with the input.
#include "run/tr_opts.h"

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "globals.h"
#include "messages.h"
#include "tmalloc.h"

namespace {

// The growth of an option file's argument vector.
constexpr size_t ARGS_FIRST = 50;
constexpr size_t ARGS_GROW = 50;

void clear_text(char* field) { field[0] = '\0'; }

// ---- option-file vectors ---------------------------------------------------

struct ArgVector {
  char** items = nullptr;
  size_t count = 0;
  size_t capacity = 0;

  // Makes room for one more element and the closing null.
  bool reserve_two() {
    if (capacity - count >= 2) return true;
    size_t grown = capacity ? capacity + ARGS_GROW : ARGS_FIRST;
    auto* fresh = static_cast<char**>(std::realloc(items, grown * sizeof(char*)));
    if (!fresh) return false;
    items = fresh;
    capacity = grown;
    items[count] = nullptr;
    return true;
  }

  bool push(std::string_view text) {
    if (!reserve_two()) return false;
    auto* copy = static_cast<char*>(std::malloc(text.size() + 1));
    if (!copy) return false;
    std::memcpy(copy, text.data(), text.size());
    copy[text.size()] = '\0';
    items[count++] = copy;
    items[count] = nullptr;
    return true;
  }
};

// The piece without its comment and trailing white space.
std::string_view option_piece_text(const char* piece) {
  std::string_view text(piece);
  if (size_t comment = text.find("//"); comment != std::string_view::npos) text = text.substr(0, comment);
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
  return text;
}

// ---- the letter options ----------------------------------------------------

void set_debug_bits(uint32_t bits) { debug_options |= bits; }

// -q, and the tail of every -P option.
void option_q(char c) {
  set_debug_bits(0x100);
  if (c == '2') {
    set_debug_bits(0x200);
    if (interactive_mode == 0) interactive_mode = 4;
  }
}

// -x, and -t for this language pair.
void option_x(char c) {
  if (std::isdigit(static_cast<unsigned char>(c))) {
    interactive_mode = c - '0';
  } else {
    interactive_mode = 1;
    tr_opts_set_input_mode(1);
  }
}

void option_P(char c) {
  if (c == 'P') pdiag_run = 1;
  if (c == 'l') tr_opts_lexicon_run();
  if (c == 'm') mce_run = 1;
  option_q(c);
}

void option_E(std::string_view value) {
  if (value == "euc") {
    input_conversion = 8;
    safety_net = 1;
  } else if (value == "kel") {
    input_conversion = 0;
    safety_net = 1;
  }
}

void option_g(const char* letters) {
  char upper[GLOSSARIES_SIZE];
  size_t n = 0;
  for (; letters[n] && n + 1 < sizeof upper; ++n)
    upper[n] = static_cast<char>(std::toupper(static_cast<unsigned char>(letters[n])));
  upper[n] = '\0';
  if (letters[n]) dbg_printf("Setting cut to %d characters: %s\n", GLOSSARIES_SIZE - 1, letters);
  tr_opts_set_text(topical_glossaries, GLOSSARIES_SIZE, upper);
}

// -i with a digit of an input mode (0 to 5); false for any other text.
bool option_i(char d) {
  if (d < '0' || d > '5') return false;
  tr_opts_set_input_mode(d - '0');
  return true;
}

enum class Taken { Yes, Invalid, Refused };  // Refused: reported already

Taken taken_if(bool ok) { return ok ? Taken::Yes : Taken::Refused; }

// One argument that begins with '-'.
Taken parse_option(const char* arg) {
  char letter = arg[1];
  if (letter == '\0') return Taken::Invalid;
  const char* value = arg + 2;
  char c = value[0];
  switch (letter) {
    case 'B':
      if (source_language == 'J') break_long_sentences = 1;
      return Taken::Yes;
    case 'C':
      return taken_if(tr_opts_set_csd_names(value, std::strlen(value)));
    case 'D':
      if (!tr_opts_before_load("-D", std::strcmp(value, dictionary_path) != 0, dict_loaded)) return Taken::Refused;
      return taken_if(tr_opts_set_path(dictionary_path, DICT_PATH_SIZE, value));
    case 'E':
      option_E(value);
      return Taken::Yes;
    case 'F':
      safety_net = 1;
      return Taken::Yes;
    case 'G':
      gloss_output = 1;
      if (c == '1') gloss_option_1 = 1;
      return Taken::Yes;
    case 'I':
      tr_opts_set_text(input_charset, CHARSET_SIZE, value);
      return Taken::Yes;
    case 'M':
      set_debug_bits(0x40);
      return Taken::Yes;
    case 'N':
      names_file = 1;
      return Taken::Yes;
    case 'O':
      tr_opts_set_text(output_charset, CHARSET_SIZE, value);
      return Taken::Yes;
    case 'P':
      option_P(c);
      return Taken::Yes;
    case 'S':
      document_type = c;
      return Taken::Yes;
    case 'W':
      no_wrap = 1;
      return Taken::Yes;
    case 'X':
      server_flag = 1;
      return Taken::Yes;
    case 'c':
      set_debug_bits(0x80);
      return Taken::Yes;
    case 'd':
      // Every -d switches on all debug bits; -d3 also the full tracing.
      debug_options = 0xFFFF;
      verbose_trace = c == '3' ? 1 : 0;
      return Taken::Yes;
    case 'e':
      if (std::strncmp(value, "ds=", 3) == 0 && value[3]) eds_option = value[3];
      return Taken::Yes;
    case 'g':
      option_g(value);
      return Taken::Yes;
    case 'h':
      set_debug_bits(0x08);
      if (c == 'p') set_debug_bits(0x20);
      return Taken::Yes;
    case 'i':
      return option_i(c) ? Taken::Yes : Taken::Invalid;
    case 'm':
      m_option = c;
      return Taken::Yes;
    case 'n':
      set_debug_bits(0x10);
      return Taken::Yes;
    case 'o':
      return taken_if(tr_opts_set_path(output_file_name, FILE_NAME_SIZE, value));
    case 'p':
      set_debug_bits(0x04);
      tr_opts_set_text(hex_pass, HEX_PASS_SIZE, value);
      return Taken::Yes;
    case 'q':
      option_q(c);
      return Taken::Yes;
    case 's':
      return taken_if(tr_opts_set_stem_only(1, "-s"));
    case 't':
    case 'x':
      option_x(c);
      return Taken::Yes;
    default:
      return Taken::Invalid;
  }
}

void refused() { ++option_errors; }

int parse_arguments(char** argv, int depth, const char* file);

// The option files being read, outermost first, by their full paths: a
// file that names itself, directly or through others, is not read again
// (a file naming itself twice would otherwise be read 2^16 times before
// the nesting limit ends it).
char* option_files_reading[TR_OPTS_MAX_NESTING];

void parse_option_file(const char* name, int depth) {
  if (depth >= TR_OPTS_MAX_NESTING) {
    host_error("Option file %s is nested too deeply; it is not read\n", echo_cut(name).text);
    refused();
    return;
  }
  char* full = realpath(name, nullptr);
  for (int d = 0; full && d < depth; ++d) {
    if (option_files_reading[d] && std::strcmp(option_files_reading[d], full) == 0) {
      host_error("Option file %s names itself; it is not read again\n", echo_cut(name).text);
      refused();
      std::free(full);
      return;
    }
  }
  char** args = tr_opts_read_file(name);
  if (args) {
    option_files_reading[depth] = full;
    parse_arguments(args, depth + 1, name);
    option_files_reading[depth] = nullptr;
    tr_opts_free_args(args);
  } else {
    refused();
  }
  std::free(full);
}

// One argument that is an option or an option file; file names the option
// file it comes from (null on the command line).
void take_argument(const char* arg, int depth, const char* file) {
  if (arg[0] == '\0') return;
  if (arg[0] == '@') {
    parse_option_file(arg + 1, depth);
    return;
  }
  // The output belongs to the command that names the input: an option
  // file serves many inputs.
  if (file && arg[1] == 'o') {
    host_error("Option file %s: %s is not used there; give the output file where the input is named\n",
               echo_cut(file).text, echo_cut(arg).text);
    refused();
    return;
  }
  Taken t = parse_option(arg);
  if (t == Taken::Invalid) host_error("Ignoring invalid option %s\n", echo_cut(arg).text);
  if (t != Taken::Yes) refused();
}

bool is_option(const char* arg) { return arg[0] == '\0' || arg[0] == '-' || arg[0] == '@'; }

// Options may stand anywhere before "--", which ends them. On the command
// line (file null) the vector is put in order as it is read: the options
// first, in their order, then the other arguments, in theirs; the index of
// the first other argument is returned. In an option file every line is an
// option: any other is reported and not used.
int parse_arguments(char** argv, int depth, const char* file) {
  if (!argv || !argv[0]) return 0;
  std::vector<char*> operands;
  int options_end = 1;
  bool ended = false;
  for (int i = 1; argv[i]; ++i) {
    char* arg = argv[i];
    bool ends = !ended && std::strcmp(arg, "--") == 0;
    if (file && (ended || ends || !is_option(arg))) {
      host_error("Option file %s: %s is no option; it is not used\n", echo_cut(file).text, echo_cut(arg).text);
      refused();
      continue;
    }
    if (ended || !is_option(arg)) {
      operands.push_back(arg);
      continue;
    }
    if (!file) argv[options_end++] = arg;  // never past i: the options move up only
    if (ends)
      ended = true;
    else
      take_argument(arg, depth, file);
  }
  int first = options_end;
  for (char* a : operands) argv[options_end++] = a;
  return first;
}

}  // namespace

// ---- settings --------------------------------------------------------------

void tr_opts_init() {
  source_language = 0;
  target_language = 0;
  clear_text(source_language_name);
  clear_text(target_language_name);
  document_type = 'X';
  input_mode = 3;
  sentence_case_preset = 0;
  interactive_mode = 0;
  debug_options = 0;
  verbose_trace = 0;
  clear_text(hex_pass);
  clear_text(dictionary_path);
  dict_in_memory = 1;
  clear_text(csd_stem_name);
  clear_text(csd_ls_name);
  clear_text(csd_cdw_name);
  clear_text(output_file_name);
  clear_text(input_charset);
  clear_text(output_charset);
  input_conversion = 0;
  output_conversion = 0;
  temp_malloc_size = 2500000;
  tr_opts_set_text(topical_glossaries, GLOSSARIES_SIZE, "0");
  stem_only = 0;
  no_wrap = 0;
  gloss_output = 0;
  gloss_option_1 = 0;
  sentence_end_check = 1;
  lexicon_run = mce_run = pdiag_run = 0;
  bypass = 0;
  names_file = break_long_sentences = safety_net = 0;
  server_flag = 0;
  FIGSW = TITLESW = 0;
  synthesis_switch = '1';
  eds_option = 0;
  m_option = 0;
  if (nfw_marker) smart_free(nfw_marker);
  nfw_marker = nullptr;
  tr_opts_set_text(xx_version, SHORT_VERSION_SIZE, "XX970708");
  clear_text(version_banner);
  clear_text(ling_version);
  clear_text(dict_version);
  clear_text(compile_date);
  clear_text(compile_time);
}

void tr_opts_set_text(char* field, size_t size, const char* text) {
  if (!text) text = "";
  size_t n = strnlen(text, size);
  if (n >= size) {
    n = size - 1;
    dbg_printf("Setting cut to %d characters: %s\n", static_cast<int>(n), text);
  }
  std::memcpy(field, text, n);
  field[n] = '\0';
}

bool tr_opts_set_path(char* field, size_t size, const char* text) {
  if (!text) text = "";
  size_t n = std::strlen(text);
  if (n >= size) {
    host_error("Path too long (more than %d characters), not used: %s\n", static_cast<int>(size - 1),
               echo_cut(text).text);
    return false;
  }
  std::memcpy(field, text, n + 1);
  return true;
}

bool tr_opts_set_csd_names(const char* base, size_t length) {
  constexpr size_t extension = 4;  // ".cds"
  if (length + extension >= static_cast<size_t>(FILE_NAME_SIZE)) {
    host_error("Path too long (more than %d characters), not used: %s.cds\n", FILE_NAME_SIZE - 1,
               echo_cut(std::string(base, length).c_str()).text);
    return false;
  }
  int n = static_cast<int>(length);
  std::snprintf(csd_stem_name, FILE_NAME_SIZE, "%.*s.cds", n, base);
  std::snprintf(csd_ls_name, FILE_NAME_SIZE, "%.*s.cdx", n, base);
  std::snprintf(csd_cdw_name, FILE_NAME_SIZE, "%.*s.cdw", n, base);
  return true;
}

void tr_opts_set_input_mode(int mode) {
  bypass = 0;
  if (mode == INPUT_MODE_CAPITALS) {
    input_mode = 3;
    sentence_case = sentence_case_preset = 3;
  } else {
    input_mode = mode;
    sentence_case_preset = 0;
  }
}

int tr_opts_input_mode() {
  return input_mode == 3 && sentence_case_preset == 3 ? INPUT_MODE_CAPITALS : input_mode;
}

void tr_opts_lexicon_run() {
  tr_opts_set_input_mode(2);
  lexicon_run = 1;
  set_debug_bits(0x80);
  document_type = 'L';
}

bool tr_opts_before_load(const char* what, bool changes, bool fixed) {
  if (!changes || !fixed) return true;
  host_error("%s: this setting counts only before the dictionaries are first loaded; it keeps its value\n", what);
  return false;
}

bool tr_opts_set_stem_only(int on, const char* what) {
  int flag = on ? 1 : 0;
  if (!tr_opts_before_load(what, flag != stem_only, dict_loaded)) return false;
  stem_only = flag;
  return true;
}

// ---- parsing ---------------------------------------------------------------

int tr_opts_parse(int, char** argv) {
  option_errors = 0;
  bypass = 0;  // a new series of files: no "$$AB" of an earlier file holds
  return parse_arguments(argv, 0, nullptr);
}

char** tr_opts_read_file(const char* file_name) {
  if (!file_name) file_name = "";
  FILE* f = std::fopen(file_name, "r");
  if (!f) {
    host_error("Unable to open file %s: %s\n", echo_cut(file_name).text, std::strerror(errno));
    return nullptr;
  }
  ArgVector args;
  bool ok = args.push(file_name);
  char* line = nullptr;
  size_t capacity = 0;
  ssize_t n;
  while (ok && (n = getline(&line, &capacity, f)) >= 0) {
    // A NUL inside the line ends its text, as it ends every argument.
    std::string_view text = option_piece_text(line);
    if (!text.empty()) ok = args.push(text);
  }
  int read_error = std::ferror(f) ? errno : 0;
  std::free(line);
  std::fclose(f);
  if (ok && read_error) {
    host_error("Unable to read option file %s: %s\n", echo_cut(file_name).text, std::strerror(read_error));
    ok = false;
  } else if (!ok) {
    host_error("Out of memory while reading option file %s\n", echo_cut(file_name).text);
  }
  if (!ok) {
    tr_opts_free_args(args.items);
    return nullptr;
  }
  return args.items;
}

void tr_opts_free_args(char** args) {
  if (!args) return;
  for (char** a = args; *a; ++a) std::free(*a);
  std::free(args);
}
