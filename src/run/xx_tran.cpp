// The translation driver at file level (xx_translate_file). A run, in order:
// the timer; the file names, and the refusal of a run that would write over
// its input; the run's private work directory; the input's character-set
// conversion (xx_conv); the input opened; the one-time load when it has not
// happened; the run's customer dictionaries; the pre-conversion of the raw
// text into the intermediate one-sentence-per-line text (".pre"), or in a
// lexicon run the term list prepared (lexicon); only then the output and the
// other written files opened; the sentence loop (xx_sent); then the files
// closed, a lexicon run's sides merged, the output converted and put in
// place, the work files removed and the time reported.
//
// File names (each at most FILE_NAME_SIZE - 1 characters; a longer one is
// refused, never cut):
//   input_file_name  the input as given
//   base_name        the input cut before the extension of its last path
//                    component: the stem of the diagnostic files
//   output_file_name the name given, else the input's name with ".out"
//   work_names       the output's name with ".jis", ".nfw", ".pre", ".rji",
//                    ".seg", ".kel", ".tip", ".tmp", ".top"
// A derived name equal to the name it comes from ends in '~' instead
// (an output x.pre gives the intermediate text x.pr~).
//
// Only the files the user asked for keep those names beside the output:
// the not-found list with debug bit 0x10 (-n), the intermediate text and
// the .tip and .top sides with debug bit 0x80 (-c). Every other work file is
// the run's own: it lives in a directory that the run creates for itself
// under $TMPDIR (else /tmp) and removes at its end, so two runs never share
// one and no file of the user's is touched. A run never overwrites or
// removes its input: when the output, a kept file or the debug file is the
// input file (the same device and inode), the run is refused before it
// writes anything.
//
// The output, and each file the run writes besides it (xx_open_written),
// is written into a temporary file beside it and renamed over the old one
// only when the run has succeeded (run/out_file.h); a device, FIFO or pipe
// is written straight. A run that fails (the dictionaries, the
// pre-conversion, a write error, the output conversion) leaves an old
// output and the old files the user asked for as they were. A run that stopped after a whole sentence (the host's
// abort, or a failure of the engine outside the passes: the temporary store
// full while a sentence is read or looked up) puts the sentences translated
// so far in place, says where it stopped, and returns 0.
#include "run/xx_tran.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <list>
#include <string>

#include "dictionary/sget.h"
#include "failure.h"
#include "globals.h"
#include "messages.h"
#include "rules/kelverb.h"
#include "run/hex_mush.h"
#include "run/mceanal.h"
#include "run/pdiagd.h"
#include "run/lexicon.h"
#include "run/safeling.h"
#include "run/sentsplit.h"
#include "run/snapshot.h"
#include "run/nextsent.h"
#include "run/out_file.h"
#include "run/precvt.h"
#include "run/rtrprint.h"
#include "run/tres.h"
#include "run/xx_conv.h"
#include "run/xx_load.h"
#include "run/xx_sent.h"

namespace {

time_t run_start = 0;

// The run's private directory of work files (empty between runs), and its
// output on the way to its place.
std::string work_dir;
OutFile run_output;

// The other files the run writes, each on its way to its place as the
// output is (xx_open_written).
struct WrittenFile {
  std::string name;
  OutFile file;
};
std::list<WrittenFile> written_files;

WrittenFile* written_file(const char* name) {
  for (WrittenFile& w : written_files)
    if (w.name == name) return &w;
  return nullptr;
}

struct WorkName {
  char* name;
  const char* ext;
};

WorkName work_name_list[] = {
    {work_names.jis, ".jis"}, {work_names.nfw, ".nfw"}, {work_names.pre, ".pre"},
    {work_names.rji, ".rji"}, {work_names.seg, ".seg"}, {work_names.kel, ".kel"},
    {work_names.tip, ".tip"}, {work_names.tmp, ".tmp"}, {work_names.top, ".top"},
};

bool copy_name(char* field, const char* name) {
  size_t n = std::strlen(name);
  if (n >= static_cast<size_t>(FILE_NAME_SIZE)) {
    host_error("File name %s is too long (at most %d characters)\n", echo_cut(name).text, FILE_NAME_SIZE - 1);
    field[0] = '\0';
    return false;
  }
  std::memcpy(field, name, n + 1);
  return true;
}

// The length of name without the extension of its last path component.
size_t stem_length(const char* name) {
  const char* slash = std::strrchr(name, '/');
  const char* dot = std::strrchr(slash ? slash + 1 : name, '.');
  return dot ? static_cast<size_t>(dot - name) : std::strlen(name);
}

// Whether the work file keeps its name beside the output: the files the
// user asked for.
bool kept(const char* name) {
  if (name == work_names.nfw) return debug_options & 0x10;
  if (name == work_names.pre || name == work_names.tip || name == work_names.top) return debug_options & 0x80;
  return false;
}

// Refuses the run (reported) when name is the input file.
bool spares_input(const char* what, const char* name) {
  if (!xx_same_file(name, input_file_name)) return true;
  host_error("Unable to open %s for output: %s is the input file %s\n", name, what, input_file_name);
  return false;
}

// The debug file open on the input file itself would grow while it is read.
bool debug_file_spares_input() {
  FILE* debug = debug_file();
  struct stat d {}, in {};
  if (!debug || fstat(fileno(debug), &d) != 0 || stat(input_file_name, &in) != 0) return true;
  if (d.st_dev != in.st_dev || d.st_ino != in.st_ino) return true;
  host_error("The debug file is the input file %s; nothing was translated\n", input_file_name);
  return false;
}

// Creates the run's private directory and gives the work files that are
// not kept their names in it.
bool make_work_dir() {
  const char* tmp = std::getenv("TMPDIR");
  std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/kelmora-run-XXXXXX";
  if (!mkdtemp(pattern.data())) {
    host_error("Unable to create a work directory %s: %s\n", pattern.c_str(), std::strerror(errno));
    return false;
  }
  work_dir = pattern;
  for (const WorkName& w : work_name_list)
    if (!kept(w.name) && !copy_name(w.name, (work_dir + "/run" + w.ext).c_str())) return false;
  return true;
}

void close_stream(FILE*& f) {
  if (f && f != stdin && f != stdout) std::fclose(f);
  f = nullptr;
}

// The end of a run that could not go on: what is open is closed, an old
// output is left as it was and the work files go.
int end_early(RunStreams& s) {
  close_stream(s.input);
  if (s.output == run_output.stream) s.output = nullptr;
  close_stream(s.output);
  out_discard(run_output);
  s.tip = s.top = s.nfw = nullptr;
  xx_place_written(false);
  snapshot_close();
  mush_file_close();
  mce_close();
  pdiag_close_all();
  xx_remove_temp_files();
  print_conversion = 0;
  xx_set_stage("\"Unknown Module\"");
  return 0;
}

// Converts the printed output when a conversion follows the printing, and
// puts the output in place: true when it is there.
bool finish_output(bool written) {
  if (interactive_mode == 1) return written;
  bool converted = written && (!xx_output_converted() || xx_convert_output(work_names.tmp, out_path(run_output).c_str()));
  if (!converted) {
    out_discard(run_output);
    return false;
  }
  std::string error;
  if (out_commit(run_output, error)) return true;
  host_error("%s\n", error.c_str());
  return false;
}

// The intermediate text: the lexicon run's term list, or the raw text
// pre-converted. False when the run cannot go on.
bool prepare_text(RunStreams& s) {
  FILE* in = s.input;
  if (lexicon_run) {
    s.input = lex_prep(in, base_name);
    return s.input != nullptr;
  }
  if (input_mode != 3 || source_language == 'C' || source_language == 'J') return true;
  s.input = nullptr;
  s.input = xx_precvt_input(in);
  return s.input != nullptr;
}

int run_file() {
  RunStreams s;
  precvt_reset();
  nextsent_reset();
  pdiag_reset();
  sent_split_reset();
  if (!make_work_dir()) return end_early(s);
  if (interactive_mode != 1 && !xx_output_charset_usable()) return end_early(s);
  xx_warn_unlike_latin1(input_file_name);
  const char* read_name = xx_convert_input(input_file_name);
  if (!read_name) return end_early(s);
  s.input = interactive_mode == 1 ? stdin : xx_open_input(read_name);
  if (!s.input) return end_early(s);
  if (!dict_loaded && xx_load() == XX_LOAD_FAILED) return end_early(s);
  // A customer dictionary that the run names and cannot have would give a
  // translation without it: the run ends.
  if (csd_stem_name[0] && xx_load_customer_dicts(csd_stem_name, csd_ls_name) != 0) {
    host_error("Unable to load the customer dictionaries %s and %s; nothing was translated\n", csd_stem_name,
               csd_ls_name);
    return end_early(s);
  }
  if (!csd_stem_name[0]) xx_no_customer_dicts();
  if (!prepare_text(s)) return end_early(s);
  long total = stream_size(s.input);
  xx_set_print_conversion();
  if (!xx_open_files(read_name, s)) return end_early(s);

  rtr_printer output, console;
  rtr_printer_init(&output, s.output);
  rtr_printer_init(&console, stdout);
  kelverb_init();
  tres_file_hook();
  if (interactive_mode == 1) host_message("Ready for Translation\n");
  wipe_word(WORD_ZERO);
  FW = 1;

  auto loop = [&] { return xx_sentence_loop(s, &output, &console, total); };
  bool loop_ok = ling_run(loop);
  if (ling_refused) return end_early(s);

  // Input mode 1 ends each tagged line's translation with its own line end.
  if (input_mode != 1) rtr_wrap_print("\n", &output);
  if (mce_run) mce_write(base_name, 1);
  bool selections_closed = !pdiag_run || pdiag(base_name, 1) == 0;
  bool closed = xx_close_files(s, base_name) && selections_closed;
  bool merged = !lexicon_run || lex_merge(base_name);
  bool placed = finish_output(closed && merged);
  placed = xx_place_written(placed) && placed;
  print_conversion = 0;
  xx_remove_temp_files();
  xx_set_stage("\"Unknown Module\"");
  bool stopped = xx_run_failed || host_abort_requested();
  if (placed && stopped && interactive_mode != 1)
    host_message("Translation stopped at sentence %ld: %s holds the sentences before it\n", xx_sentences_done() + 1,
                 output_file_name);
  if (!loop_ok || !placed || stopped) return 0;
  timer_report();
  return 1;
}

}  // namespace

void xx_run_failure(Failure kind) {
  // The printing of a sentence whose passes filled the store finds it still
  // full: the sentence is printed without the printer's copy of its text,
  // and the next sentence empties the store.
  if (kind == Failure::StoreOverflow && ling_sentence_failed && std::strcmp(stage_name, "rtrprint") == 0) return;
  xx_run_failed = 1;
}

bool xx_derive_name(char* dest, const char* source, const char* ext) {
  size_t stem = stem_length(source);
  size_t n = stem + std::strlen(ext);
  if (n >= static_cast<size_t>(FILE_NAME_SIZE)) {
    host_error("File name %s%s is too long (at most %d characters)\n",
               echo_cut(std::string(source, stem).c_str()).text, ext, FILE_NAME_SIZE - 1);
    dest[0] = '\0';
    return false;
  }
  std::memmove(dest, source, stem);
  std::strcpy(dest + stem, ext);
  if (n > 0 && std::strcmp(dest, source) == 0) dest[n - 1] = '~';
  return true;
}

bool xx_make_file_names(const char* input_name) {
  if (!copy_name(input_file_name, input_name)) return false;
  size_t stem = stem_length(input_name);
  std::memcpy(base_name, input_name, stem);
  base_name[stem] = '\0';
  if (!output_file_name[0] && !xx_derive_name(output_file_name, input_name, ".out")) return false;
  for (const WorkName& w : work_name_list)
    if (!xx_derive_name(w.name, output_file_name, w.ext)) return false;
  return true;
}

bool xx_names_spare_input() {
  if (!spares_input("the output", output_file_name)) return false;
  for (const WorkName& w : work_name_list)
    if (kept(w.name) && !spares_input("the kept work file", w.name)) return false;
  return debug_file_spares_input() && (!lexicon_run || lex_names_spare_input());
}

bool xx_same_file(const char* a, const char* b) { return out_same_file(a, b); }

FILE* xx_open_input(const char* name) {
  FILE* f = std::fopen(name, "r");
  struct stat st {};
  int error = !f ? errno : fstat(fileno(f), &st) != 0 ? errno : S_ISDIR(st.st_mode) ? EISDIR : 0;
  if (error) {
    host_error("Unable to open %s for input: %s\n", name, std::strerror(error));
    if (f) std::fclose(f);
    return nullptr;
  }
  return f;
}

FILE* xx_open_output(const char* name) {
  FILE* f = std::fopen(name, "w");
  if (!f) host_error("Unable to open %s for output\n", name);
  return f;
}

int xx_open_files(const char*, RunStreams& s) {
  if (interactive_mode == 1) {
    s.output = stdout;
  } else {
    std::string error;
    if (!out_open(run_output, output_file_name, error)) {
      host_error("%s\n", error.c_str());
      return 0;
    }
    // With a conversion to follow, the printer writes a work file of its
    // own, which the conversion then writes into the output.
    s.output = xx_output_converted() ? xx_open_output(work_names.tmp) : out_stream(run_output, error);
    if (!s.output) {
      if (!error.empty()) host_error("%s\n", error.c_str());
      return 0;
    }
  }
  if (debug_options & 0x80) {
    if (!(s.tip = xx_open_written(work_names.tip)) || !(s.top = xx_open_written(work_names.top))) return 0;
  } else if (input_mode == 2) {
    if (!(s.top = xx_open_written(work_names.top))) return 0;
  }
  snapshot_open(base_name);
  if ((debug_options & 0x10) && !(s.nfw = xx_open_written(work_names.nfw))) return 0;
  return 1;
}

FILE* xx_precvt_input(FILE* input) {
  FILE* pre = xx_open_written(work_names.pre);
  if (!pre) {
    close_stream(input);
    return nullptr;
  }
  int done = precvt(input, pre);
  close_stream(input);
  // A failed pre-conversion has said why; its file goes with the run's end.
  if (!done || !xx_close_written(pre)) return nullptr;
  return xx_open_input(xx_written_path(work_names.pre).c_str());
}

FILE* xx_open_written(const char* name) {
  WrittenFile* w = written_file(name);
  if (!w) w = &written_files.emplace_back(WrittenFile{name, OutFile{}});
  out_discard(w->file);
  std::string error;
  FILE* stream = out_open(w->file, name, error) ? out_stream(w->file, error) : nullptr;
  if (!stream) host_error("%s\n", error.c_str());
  return stream;
}

bool xx_close_written(FILE*& stream) {
  if (!stream) return true;
  for (WrittenFile& w : written_files) {
    if (w.file.stream != stream) continue;
    stream = nullptr;
    std::string error;
    if (out_close(w.file, error)) return true;
    host_error("%s\n", error.c_str());
    return false;
  }
  close_stream(stream);
  return true;
}

std::string xx_written_path(const char* name) {
  const WrittenFile* w = written_file(name);
  return w ? out_path(w->file) : std::string(name);
}

bool xx_place_written(bool placed) {
  bool done = true;
  for (WrittenFile& w : written_files) {
    std::string error;
    if (!placed) {
      out_discard(w.file);
    } else if (!out_commit(w.file, error)) {
      host_error("%s\n", error.c_str());
      done = false;
    }
  }
  written_files.clear();
  return done;
}

bool xx_close_files(RunStreams& s, const char*) {
  bool written = true;
  if (interactive_mode == 1) {
    std::fflush(stdin);
    if (std::fflush(stdout) != 0) written = false;
    s.input = s.output = nullptr;
  } else {
    close_stream(s.input);
    // The output's own stream is closed when the output is put in place.
    if (s.output && s.output != run_output.stream) {
      if (std::ferror(s.output)) written = false;
      if (std::fclose(s.output) != 0) written = false;
    }
    s.output = nullptr;
  }
  if (!written && interactive_mode == 1) host_error("Unable to write the standard output: %s\n", std::strerror(errno));
  if (!written && interactive_mode != 1)
    host_error("Unable to write %s for %s: %s\n", work_names.tmp, output_file_name, std::strerror(errno));
  // Each of the other written files that could not be written is named.
  bool tip = xx_close_written(s.tip);
  bool top = xx_close_written(s.top);
  bool nfw = xx_close_written(s.nfw);
  snapshot_close();
  mush_file_close();
  return written && tip && top && nfw;
}

std::string xx_work_file(const char* name) { return work_dir.empty() ? std::string() : work_dir + "/" + name; }

void xx_remove_temp_files() {
  if (work_dir.empty()) return;
  std::error_code ec;
  std::filesystem::remove_all(work_dir, ec);
  work_dir.clear();
}

long stream_size(FILE* stream) {
  struct stat st {};
  if (!stream || fstat(fileno(stream), &st) != 0) return 0;
  return static_cast<long>(st.st_size);
}

void timer_start() { run_start = std::time(nullptr); }

void timer_report() { timer_report_seconds(static_cast<long>(std::time(nullptr) - run_start)); }

void timer_report_seconds(long seconds) {
  long s = seconds % 60;
  host_message("\nTranslation Time: %ld Hours, %ld Minutes, %ld Second%s\n", seconds / 3600, (seconds % 3600) / 60,
               s, s == 1 ? "" : "s");
}

int xx_translate_file(const char* input_name) {
  if (!input_name || !*input_name) {
    host_error("No input file name was given; nothing was translated\n");
    return 0;
  }
  if (ling_refused) {
    host_error("The engine translates no more files: a linguistics thread did not end\n");
    return 0;
  }
  timer_start();
  if (!xx_make_file_names(input_name) || !xx_names_spare_input()) return 0;
  xx_run_failed = 0;
  FailureHandler previous = set_failure_handler(xx_run_failure);
  int result = run_file();
  set_failure_handler(previous);
  return result;
}
