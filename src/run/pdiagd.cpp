// Sentence selection by criteria: reading the request file "<base>.pd" on
// the run's first call (message lines "MSG:...", each followed by its
// criteria line, "MAX=n" in front for a maximum other than 100, at most 20
// requests), confirming them with the person at the console, compiling the
// criteria, and then testing every translated sentence word by word and
// copying each selected one into the request's file "<base>.p<n>". The
// final call prints the report and closes the files.
//
// Testing never changes the translation: what an LS item's action writes
// is put back after the item, and so are the word pointers.
//
// Every stop of the dialogue (a missing or malformed request file, a
// rejected summary, criteria that do not compile, an output file that
// cannot be opened) ends the run as a failure; when every request has its
// sentences the run ends after the current sentence as a success. The
// process is never ended.
#include "run/pdiagd.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdarg>
#include <cstring>

#include "dictionary/sget.h"
#include "globals.h"
#include "messages.h"
#include "rules/cls_rule.h"
#include "rules/find_lex.h"
#include "rules/ls_check.h"
#include "rules/ls_lookup.h"
#include "rules/ls_util.h"
#include "rules/lsmacro.h"
#include "run/xx_tran.h"
#include "steps.h"
#include "tmalloc.h"

extern char** environ;

std::vector<pdiag_request> pdiag_requests;
uint8_t pdiag_first_call = 1;
uint8_t pdiag_full = 0;

namespace {

// ---- the console ---------------------------------------------------------

void say(const char* format, ...) __attribute__((format(printf, 1, 2)));
void say(const char* format, ...) {
  va_list ap;
  va_start(ap, format);
  std::vprintf(format, ap);
  va_end(ap);
}

// A stop of the dialogue: its last message also goes to the host, and the
// run ends as a failure.
bool stop(const char* message) {
  std::fflush(stdout);
  host_error("%s", message);
  xx_run_failed = 1;
  return false;
}

// "clear", started directly (no command processor), and only when there
// is a terminal to clear.
void clear_console() {
  std::fflush(stdout);
  if (!isatty(STDOUT_FILENO)) return;
  char name[] = "clear";
  char* argv[] = {name, nullptr};
  pid_t pid;
  if (posix_spawnp(&pid, "clear", nullptr, nullptr, argv, environ) != 0) return;
  int status;
  while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
}

void wait_for_enter() {
  say("Press <enter> to continue\n");
  std::fflush(stdout);
  int c;
  while ((c = std::getchar()) != EOF && c != '\n') {
  }
  clear_console();
}

// One line of the file, whole, without its line end (LF or CR LF); false
// at the end of the file.
bool read_line(FILE* in, std::string& line) {
  line.clear();
  int c;
  bool any = false;
  while ((c = std::fgetc(in)) != EOF) {
    any = true;
    if (c == '\n') break;
    line += static_cast<char>(c);
  }
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return any;
}

bool starts(const std::string& s, const char* p) { return s.compare(0, std::strlen(p), p) == 0; }

// ---- reading the requests (the run's first call) -------------------------
#define PD_STEPS(X) X(PD1) X(PD2) X(PD3) X(PD4) X(PD5) X(PD6)
#define PD_EXITS(X) X(READY) X(STOPPED)

STEP_LABELS(Pd, PD_STEPS, PD_EXITS)

FILE* pd_file = nullptr;  // the request file while it is read (one run of the steps)
const char* pd_base = "";

Pd PD1() {
  std::string name = std::string(pd_base) + ".pd";
  pd_file = std::fopen(name.c_str(), "r");
  if (pd_file) return Pd::PD2;
  say("\n\n\nUnable to open %s to process pdiag request\n", name.c_str());
  say("A file containing the msg line and selection criteria\n");
  say("must be created and given the same filename as translation\n");
  say("and the extension '.pd'\n");
  stop(("Unable to open " + name + " to process pdiag request\n").c_str());
  return Pd::STOPPED;
}

bool invalid_message(int number, const char* why, const std::string& line) {
  say("The message for request %d is invalid:\n", number);
  say("%s", why);
  say("%s\n", line.c_str());
  return stop(why);
}

// Step 2.1: the next message line; 1 read, 0 the end of the file, -1 a stop.
int read_message(pdiag_request& r, int number) {
  std::string line;
  while (read_line(pd_file, line)) {
    size_t blanks = line.find_first_not_of(' ');
    if (blanks == std::string::npos) continue;  // empty or only blanks
    if (blanks > 10) continue;
    if (blanks > 0) return invalid_message(number, "You must begin in column 1\n", line) ? 1 : -1;
    if (!starts(line, "MSG:") && !starts(line, "msg:") && !starts(line, "Msg:"))
      return invalid_message(number, "The message must be preceded by MSG:\n", line) ? 1 : -1;
    r.message = line.substr(4) + "\n";
    return 1;
  }
  return 0;
}

// Step 2.3: a "MAX=n" in front of the criteria.
void read_maximum(pdiag_request& r, const std::string& line) {
  r.max = PDIAG_DEFAULT_MAX;
  r.found = 0;
  size_t at = std::string::npos;
  for (const char* p : {"MAX=", "MAX:", "MAX =", "MAX :"})
    if (starts(line, p)) at = std::strlen(p);
  if (at == std::string::npos) {
    r.criteria_text = line;
    return;
  }
  const char* rest = line.c_str() + at;
  char* end = nullptr;
  long max = std::strtol(rest, &end, 10);
  if (end != rest) r.max = max < 0 ? 0 : max > 1000000 ? 1000000 : static_cast<int>(max);
  std::string criteria = end ? end : "";
  size_t first = criteria.find_first_not_of(' ');
  r.criteria_text = first == std::string::npos ? "" : criteria.substr(first);
}

Pd PD2() {
  clear_console();
  while (static_cast<int>(pdiag_requests.size()) < PDIAG_MAX_REQUESTS) {
    pdiag_request r;
    int number = static_cast<int>(pdiag_requests.size()) + 1;
    int got = read_message(r, number);
    if (got < 0) return Pd::STOPPED;
    if (got == 0) {
      if (!pdiag_requests.empty()) break;
      say("No data present\n");
      stop("No data present\n");
      return Pd::STOPPED;
    }
    std::string line;
    if (!read_line(pd_file, line)) {
      say("Missing selection criteria\n");
      stop("Missing selection criteria\n");
      return Pd::STOPPED;
    }
    if (starts(line, "MSG:")) {
      say("Processing stopped - sequence error:\n");
      say("%s", line.c_str());
      stop("Processing stopped - sequence error:\n");
      return Pd::STOPPED;
    }
    for (char& c : line) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    read_maximum(r, line);
    pdiag_requests.push_back(std::move(r));
  }
  return Pd::PD3;
}

Pd PD3() {
  std::fclose(pd_file);
  pd_file = nullptr;
  return Pd::PD4;
}

Pd PD4() {
  clear_console();
  say("                   Request Summary\n");
  for (size_t i = 0; i < pdiag_requests.size(); ++i) {
    if (i == 10) wait_for_enter();
    const pdiag_request& r = pdiag_requests[i];
    say("(%d) %s", static_cast<int>(i + 1), r.message.c_str());
    say("max: %d  ", r.max);
    say("criteria: %s\n", r.criteria_text.c_str());
  }
  say("Please validate input.  Is this correct? (Y/N)");
  std::fflush(stdout);
  int c = std::getchar();
  if (c != 'Y' && c != 'y') {
    stop("The selection requests were not confirmed\n");
    return Pd::STOPPED;
  }
  while (c != EOF && c != '\n') c = std::getchar();
  say("\n");
  return Pd::PD5;
}

Pd PD5() {
  for (size_t i = 0; i < pdiag_requests.size(); ++i) {
    pdiag_request& r = pdiag_requests[i];
    if (!pdiag_compile(r.criteria_text, static_cast<int>(i + 1), r.criteria)) return Pd::STOPPED;
  }
  return Pd::PD6;
}

Pd PD6() {
  for (size_t i = 0; i < pdiag_requests.size(); ++i) {
    pdiag_request& r = pdiag_requests[i];
    r.file_name = std::string(pd_base) + ".p" + std::to_string(i + 1);
    bool fits = r.file_name.size() < static_cast<size_t>(FILE_NAME_SIZE);
    // A request file must never replace the text being translated.
    bool spares_input = !xx_same_file(r.file_name.c_str(), input_file_name);
    r.stream = fits && spares_input ? std::fopen(r.file_name.c_str(), "w") : nullptr;
    if (!r.stream) {
      say("Unable to open %s for output\n", r.file_name.c_str());
      say("A maximum of 20 files is allowed");
      stop(("Unable to open " + r.file_name + " for output\n").c_str());
      return Pd::STOPPED;
    }
  }
  return Pd::READY;
}

STEP_DISPATCH(Pd, PD_STEPS)

const auto pd_proc = step_proc<Pd>("pdiag", [](Pd l) { return l >= Pd::READY; }, Pd::STOPPED);

bool read_requests(const char* base) {
  pd_base = base;
  Pd end = run_steps(pd_proc, Pd::PD1);
  if (pd_file) std::fclose(pd_file);
  pd_file = nullptr;
  return end == Pd::READY;
}

// ---- testing the words ---------------------------------------------------

// The word's text for the word tests: its idiom text inside an idiom
// replacement, else its text; then a blank.
std::string word_text(unsigned w) {
  const AA& r = A(w);
  const char* text = r.B251 ? r.B251 : "";
  if ((r.b[B152] & 0x80) && !(r.b[B152] & 0x20) && r.B230) {
    text = r.B230;
    say("CW - idrep: %s\n", text);
  }
  return std::string(text) + " ";
}

bool text_test(const pdiag_item& item, unsigned w) {
  if (item.kind == PdiagKind::LEX) {
    unsigned n = A(w).b[B56] & 0x7F;
    return n != 0 && item.text == lex_name(n);
  }
  std::string text = word_text(w);
  say("a: about to compare *%s* and *%s*\n", text.c_str(), item.text.c_str());
  switch (item.kind) {
    case PdiagKind::WD: return text == item.text;
    case PdiagKind::WDN: return text != item.text;
    case PdiagKind::WC: return starts(text, item.text.c_str());
    case PdiagKind::WCN: return !starts(text, item.text.c_str());
    default: return false;
  }
}

// The rows whose run reads the record only: no record needs keeping for them.
bool only_reads(const uint8_t* row) {
  switch (row[0]) {
    case 0xE0:
    case 0xE4:
    case 0xE5:
    case 0xF2:
    case 0xF3:
    case 0xF4:
    case 0xF5:
    case 0xF6:
    case 0xFA:
    case 0xFB: return true;
    case 0xEE: return row[1] < 4;
    default: return false;
  }
}

// The word pointers and the state of the rule commands that an item may
// change, kept for one test.
struct Pointers {
  uint8_t cw, pw, wp, wa, wb, wc, wd, we, tc, andres, saved, allow_ad;
  uint8_t b2, b4, b8, b5;
  uint32_t scancnt;
  uint8_t *first, *second;
};

Pointers keep_pointers() {
  return Pointers{CW,     PW,     WP,     WA,     WB,     WC,     WD,     WE,      TC,
                  ANDRES, cls_saved_word, cls_group_allow_ad, TCB2SW, TCB4SW, TCB8SW, TCB5SW,
                  SCANCNT, ls_wp_first, ls_wp_second};
}

void restore_pointers(const Pointers& p) {
  CW = p.cw, PW = p.pw, WP = p.wp, WA = p.wa, WB = p.wb, WC = p.wc, WD = p.wd, WE = p.we, TC = p.tc;
  ANDRES = p.andres, cls_saved_word = p.saved, cls_group_allow_ad = p.allow_ad;
  TCB2SW = p.b2, TCB4SW = p.b4, TCB8SW = p.b8, TCB5SW = p.b5;
  SCANCNT = p.scancnt;
  ls_wp_first = p.first, ls_wp_second = p.second;
}

// The records an action may change (the sentence and its readings), and
// the category bitmap of the word tested.
struct RecordCopy {
  AA* records = nullptr;
  unsigned last = 0;
  uint8_t bitmap[70];
  uint8_t* bitmap_of = nullptr;
};

void keep_records(RecordCopy& copy, unsigned w) {
  copy.last = HMEND >= HM_FIRST ? HMEND : EOS + 1u;
  if (copy.last >= AA_RECORDS) copy.last = AA_RECORDS - 1;
  if (!copy.records) copy.records = static_cast<AA*>(tmalloc(sizeof(AA) * AA_RECORDS));
  if (!copy.records) return;
  std::memcpy(static_cast<void*>(copy.records), static_cast<const void*>(&A(0)), sizeof(AA) * (copy.last + 1));
  copy.bitmap_of = A(w).B226;
  if (copy.bitmap_of) std::memcpy(copy.bitmap, copy.bitmap_of, sizeof copy.bitmap);
}

void restore_records(const RecordCopy& copy) {
  if (!copy.records) return;
  std::memcpy(static_cast<void*>(&A(0)), static_cast<const void*>(copy.records), sizeof(AA) * (copy.last + 1));
  if (copy.bitmap_of) std::memcpy(copy.bitmap_of, copy.bitmap, sizeof copy.bitmap);
}

RecordCopy record_copy;  // the buffer of the sentence being tested

bool ls_test(const pdiag_item& item, unsigned w) {
  Pointers pointers = keep_pointers();
  bool keep = !only_reads(item.row);
  if (keep) keep_records(record_copy, w);
  ls_match& st = ls_match_state;
  std::memset(&st, 0, sizeof st);
  st.table = ls_word_state;
  st.match = 1;
  st.default_selector = LS_NO_SELECTOR;
  CW = static_cast<uint8_t>(w);
  PW = static_cast<uint8_t>(w);
  ls_check(item.row, &st, 0, nullptr);
  bool holds = st.match != 0;
  // Byte actions put back in reverse order, then the records if kept.
  for (unsigned i = st.undo_count; i-- > 0;) aa_set_byte(st.undo[i].word, st.undo[i].byte, st.undo[i].old);
  if (keep) restore_records(record_copy);
  restore_pointers(pointers);
  return holds;
}

bool item_holds(const pdiag_item& item, unsigned w) {
  return item.kind == PdiagKind::LS ? ls_test(item, w) : text_test(item, w);
}

void report_counts() {
  for (size_t i = 0; i < pdiag_requests.size(); ++i) {
    if (i == 10) wait_for_enter();
    const pdiag_request& r = pdiag_requests[i];
    say("(%d) %s", static_cast<int>(i + 1), r.message.c_str());
    if (r.found == 0) {
      say("0 sentences selected\n");
    } else if (r.found == 1) {
      say("%d sentence in file %s\n", r.found, r.file_name.c_str());
    } else {
      say("%d sentences in file %s\n", r.found, r.file_name.c_str());
    }
  }
}

void report() {
  clear_console();
  say("\n\n                         Report to User\n\n\n");
  report_counts();
  std::fflush(stdout);
}

// 0 when every file closed, 1 when one did not.
int close_files() {
  int result = 0;
  for (pdiag_request& r : pdiag_requests) {
    if (!r.stream) continue;
    if (std::fclose(r.stream) != 0) {
      say("Unable to close output file\n");
      result = 1;
    }
    r.stream = nullptr;
  }
  return result;
}

void select_sentence(pdiag_request& r) {
  if (r.found == 0) std::fprintf(r.stream, "%s\n", r.message.c_str());
  std::fprintf(r.stream, "%s\n", sentence_text ? sentence_text : "");
  r.found++;
}

void test_sentence() {
  // The rule state of the last look-up point is left as the passes left it.
  static ls_match kept_state;
  static ls_word_row kept_rows[256];
  std::memcpy(static_cast<void*>(&kept_state), static_cast<const void*>(&ls_match_state), sizeof kept_state);
  std::memcpy(static_cast<void*>(kept_rows), static_cast<const void*>(ls_word_state), sizeof kept_rows);
  record_copy = RecordCopy{};
  for (pdiag_request& r : pdiag_requests) {
    if (r.found >= r.max || !r.stream) continue;
    for (unsigned w = FW; w <= EOS && w < AA_RECORDS; ++w) {
      if (!pdiag_word_selected(r.criteria, w)) continue;
      select_sentence(r);
      break;
    }
  }
  std::memcpy(static_cast<void*>(&ls_match_state), static_cast<const void*>(&kept_state), sizeof kept_state);
  std::memcpy(static_cast<void*>(ls_word_state), static_cast<const void*>(kept_rows), sizeof kept_rows);
  record_copy = RecordCopy{};
}

bool all_full() {
  for (const pdiag_request& r : pdiag_requests)
    if (r.found < r.max) return false;
  return !pdiag_requests.empty();
}

// The text of a text item: up to the next '+', '/' or the end, without
// trailing blanks.
std::string item_text(const std::string& s, size_t& i) {
  size_t end = s.find_first_of("+/", i);
  if (end == std::string::npos) end = s.size();
  std::string text = s.substr(i, end - i);
  i = end;
  size_t last = text.find_last_not_of(' ');
  return last == std::string::npos ? "" : text.substr(0, last + 1);
}

// A routine name: its letters and digits.
std::string routine_name(const std::string& s, size_t& i) {
  size_t start = i;
  while (i < s.size() && std::isalnum(static_cast<unsigned char>(s[i]))) ++i;
  return s.substr(start, i - start);
}

// An LS term: up to the next blank, '/', '+' or the end; a '+' between two
// commas belongs to the term (".B0,+,3").
std::string ls_term(const std::string& s, size_t& i) {
  size_t start = i;
  for (; i < s.size(); ++i) {
    char c = s[i];
    if (c == ' ' || c == '/') break;
    if (c == '+' && !(i > start && s[i - 1] == ',' && i + 1 < s.size() && s[i + 1] == ',')) break;
  }
  return s.substr(start, i - start);
}

}  // namespace

bool pdiag_compile(const std::string& s, int request, std::vector<pdiag_item>& items) {
  static constexpr struct {
    const char* prefix;
    PdiagKind kind;
  } TEXT_ITEMS[] = {{".LEX=", PdiagKind::LEX}, {".WDN=", PdiagKind::WDN}, {".WD=", PdiagKind::WD},
                    {".WCN=", PdiagKind::WCN}, {".WC=", PdiagKind::WC}};
  items.clear();
  size_t i = 0;
  while (i < s.size()) {
    char c = s[i];
    if (c == ' ' || c == '+') {
      ++i;
      continue;
    }
    if (c == '/') {
      items.push_back(pdiag_item{PdiagKind::OR, {255, 255, 0}, {}});
      ++i;
      continue;
    }
    bool done = false;
    for (const auto& t : TEXT_ITEMS) {
      if (s.compare(i, std::strlen(t.prefix), t.prefix) != 0) continue;
      i += std::strlen(t.prefix);
      pdiag_item item{t.kind, {static_cast<uint8_t>(t.kind), 0, 0},
                      t.kind == PdiagKind::LEX ? routine_name(s, i) : item_text(s, i)};
      if (t.kind == PdiagKind::WD || t.kind == PdiagKind::WDN) item.text += " ";
      items.push_back(std::move(item));
      done = true;
      break;
    }
    if (done) continue;
    std::string term = ls_term(s, i);
    ls_row rows[LSMACRO_MAX_ROWS] = {};
    unsigned count = 0;
    uint8_t m_flag = 0;
    lsmacro_expand_expr(term, rows, &count, LSMACRO_MAX_ROWS, source_language, &m_flag);
    if (rows[0][0] == 0 && rows[0][1] == 0 && rows[0][2] == 0) {
      say("Check your selection criteria *%d*: %s\n", request, s.c_str());
      say("You must enter a '.' before LS rules\n");
      return stop("You must enter a '.' before LS rules\n");
    }
    items.push_back(pdiag_item{PdiagKind::LS, {rows[0][0], rows[0][1], rows[0][2]}, {}});
  }
  return true;
}

bool pdiag_word_selected(const std::vector<pdiag_item>& items, unsigned w) {
  size_t i = 0, n = items.size();
  while (i < n) {
    if (items[i].kind == PdiagKind::OR) {  // a mark without an item before it
      ++i;
      continue;
    }
    // One group: an item and its alternatives; the first that holds counts.
    bool holds = false;
    for (;;) {
      if (!holds && item_holds(items[i], w)) holds = true;
      if (i + 2 < n && items[i + 1].kind == PdiagKind::OR) {
        i += 2;
        continue;
      }
      ++i;
      if (i < n && items[i].kind == PdiagKind::OR) ++i;  // a mark at the end
      break;
    }
    if (!holds) return false;
  }
  return true;
}

void pdiag_reset() {
  pdiag_close_all();
  pdiag_requests.clear();
  pdiag_first_call = 1;
  pdiag_full = 0;
}

void pdiag_close_all() { close_files(); }

int pdiag(const char* base, int final) {
  if (pdiag_first_call) {
    pdiag_first_call = 0;
    if (!read_requests(base)) {
      close_files();
      return 0;
    }
  }
  if (final) {
    if (pdiag_full || xx_run_failed) return close_files();
    report();
    return close_files();
  }
  if (pdiag_full || pdiag_requests.empty()) return 0;
  test_sentence();
  if (all_full()) {
    say("Maximum number of sentences found in all categories\n");
    say("Translation discontinued at this point\n");
    report();
    close_files();
    pdiag_full = 1;
  }
  return 0;
}
