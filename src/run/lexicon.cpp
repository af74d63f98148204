// Lexicon runs. A lexicon run translates a list of terms, one per line,
// instead of running text:
//   - lex_prep copies the term list into base + ".pre", every line followed
//     by " $$LN", and that file becomes the run's input, read one sentence
//     per line;
//   - a one-word term is read once for each of its dictionary readings (the
//     sentence loop's re-read count), and lex_ling, in place of homograph
//     resolution, moves the next reading in each time and settles the
//     reading's form;
//   - lex_merge joins the run's source side (.tip: the words of each term)
//     and target side (.top: each plain translation) into base + ".lex",
//     one "term<TAB>translation" line per translated term.
// Lines and terms of any length are handled whole.
//
// The sentence loop, the printers and the file names are xx_sent, rtrprint
// and xx_tran; the reading swap is mvehm.
#include "run/lexicon.h"

#include <cstring>

#include "dictionary/sget.h"
#include "globals.h"
#include "messages.h"
#include "rules/mvehm.h"
#include "run/rtrprint.h"
#include "run/xx_conv.h"
#include "run/xx_tran.h"
#include "tmalloc.h"

char* lex_last_term = nullptr;
size_t lex_last_term_size = 0;
uint8_t lex_next_reading = 0;

namespace {

constexpr uint8_t POS_FINITE_VERB = 0x04;
constexpr uint8_t POS_PAST_PARTICIPLE = 0x38;
constexpr uint8_t POS_ING_FORM = 0x4C;
constexpr uint8_t POS_TERM_END = 0xCC;  // the line end after a term
// The homograph routine number of a word whose further readings of the same
// form are all moved in.
constexpr uint8_t HMNUM_EVERY_READING = '3';
constexpr const char LINE_END_CODE[] = "$$LN";
constexpr const char TERM_END[] = " $$LN";

// ---- lines ---------------------------------------------------------------------

// The next line of stream with its line feed, whole; false at the end.
bool read_whole_line(std::string& line, FILE* stream) {
  line.clear();
  char piece[1000];
  bool any = false;
  while (std::fgets(piece, sizeof piece, stream)) {
    any = true;
    size_t n = std::strlen(piece);
    line.append(piece, n);
    if (n && piece[n - 1] == '\n') break;
  }
  return any;
}

void cut_at(std::string& line, std::string_view mark) {
  size_t at = line.find(mark);
  if (at != std::string::npos) line.erase(at);
}

void cut_line_end(std::string& line) {
  cut_at(line, "\r");
  cut_at(line, "\n");
}

void close_unless_standard(FILE* f) {
  if (f && f != stdin) std::fclose(f);
}

// ---- the handler -----------------------------------------------------------------

bool both_codes(const AA& r, uint8_t pos) { return r[POS] == pos && r[BPQ] == pos; }

bool same_as_last_term(unsigned f) {
  const char* last = lex_last_term ? lex_last_term : "";
  return word_text(f) == std::string_view(last);
}

// The last term := the text of word f, in a permanent block that grows as
// needed.
void note_term(unsigned f) {
  std::string_view text = word_text(f);
  if (text.size() + 1 > lex_last_term_size) {
    size_t size = text.size() + 1 < 64 ? 64 : text.size() + 1;
    auto* block = static_cast<char*>(pmalloc(static_cast<uint32_t>(size)));
    if (!block) {
      if (lex_last_term) lex_last_term[0] = '\0';
      return;
    }
    if (lex_last_term) pfree(lex_last_term);
    lex_last_term = block;
    lex_last_term_size = size;
  }
  std::memcpy(lex_last_term, text.data(), text.size());
  lex_last_term[text.size()] = '\0';
}

// Every further reading of f whose part of speech and second class are both
// pos is moved into f's place in turn; with set_back, f's two codes then
// become set_back. The former word record continues the chain in the
// reading's slot, so the walk goes on from there.
void move_in_each(unsigned f, uint8_t pos, uint8_t set_back) {
  WalkLimit limit{"lexicon reading chain"};
  for (unsigned r = A(f)[B55]; r && in_homograph_area(r) && limit.step(); r = A(r)[B55]) {
    if (!both_codes(A(r), pos)) continue;
    MVEHM(f, r);
    if (set_back) A(f)[POS] = A(f)[BPQ] = set_back;
  }
}

// Step 1.3: the form of the term's reading.
void settle_form(unsigned f) {
  AA& r = A(f);
  const bool every_reading = r[HMNUM] == HMNUM_EVERY_READING;
  if (both_codes(r, POS_ING_FORM)) {
    if (every_reading) move_in_each(f, POS_ING_FORM, 0);
    r[B43] = 1;
    r[B46] = 0x40;
  } else if (both_codes(r, POS_PAST_PARTICIPLE)) {
    if (every_reading) move_in_each(f, POS_FINITE_VERB, POS_PAST_PARTICIPLE);
    r[B43] = 1;
    r[B46] = 0x20;
  } else if (both_codes(r, POS_FINITE_VERB)) {
    if (word_ends(f, "ED")) {
      r[B46] = 0x20;
      r[POS] = r[BPQ] = POS_PAST_PARTICIPLE;
    } else if (word_ends(f, "S") && !word_ends(f, "SS")) {
      r[B42] = 0x20;
    } else {
      r[B46] = 0x80;
    }
  } else if (r[B12] == 0x80) {
    r[B43] = 1;
  }
}

}  // namespace

// ---- state -----------------------------------------------------------------------

void lex_state_reset() {
  if (lex_last_term) lex_last_term[0] = '\0';
  lex_next_reading = 0;
}

void lex_forget_pool_blocks() {
  lex_last_term = nullptr;
  lex_last_term_size = 0;
  lex_next_reading = 0;
}

bool lex_one_word_term() { return FW == EOS || (EOS == FW + 1 && A(EOS)[POS] == POS_TERM_END); }

int lex_ling() {
  const unsigned f = FW;
  if (!lex_one_word_term()) {
    // Step 2: any other sentence.
    lex_state_reset();
    return 1;
  }
  AA& r = A(f);
  if (same_as_last_term(f) && r[HMNUM]) {
    // Step 1.1: the same term again, for its next reading. A next reading
    // outside the homograph area names none.
    r[B57] |= 0x10;
    const unsigned next = lex_next_reading;
    if (next == 0 || !in_homograph_area(next)) {
      lex_next_reading = r[B55];
    } else {
      TC = A(next)[POS];
      lex_next_reading = A(next)[B55];
      mvehm_select(f);
    }
  } else {
    // Step 1.2: a new term; its first further reading comes next (none when
    // it has no further reading).
    note_term(f);
    lex_next_reading = r[B55];
  }
  settle_form(f);
  return 1;
}

// ---- the run's files ---------------------------------------------------------------

std::string lex_pre_name(const char* base) { return std::string(base) + ".pre"; }

std::string lex_lex_name(const char* base) { return std::string(base) + ".lex"; }

bool lex_names_spare_input() {
  struct Named {
    std::string name;
    const char* what;
  };
  const Named names[] = {{lex_pre_name(base_name), "the lexicon run's intermediate text"},
                         {lex_lex_name(base_name), "the lexicon"}};
  const Named others[] = {{input_file_name, "the input file"},
                          {output_file_name, "the output"},
                          {work_names.tip, "the kept work file"},
                          {work_names.top, "the kept work file"}};
  for (const Named& n : names) {
    for (const Named& other : others) {
      if (other.name.empty() || !xx_same_file(n.name.c_str(), other.name.c_str())) continue;
      host_error("Unable to open %s for output: %s is %s %s\n", n.name.c_str(), n.what, other.what,
                 other.name.c_str());
      return false;
    }
  }
  return true;
}

FILE* lex_prep(FILE* terms, const char* base) {
  lex_state_reset();
  const std::string name = lex_pre_name(base);
  FILE* pre = xx_open_written(name.c_str());
  if (!pre) {
    close_unless_standard(terms);
    return nullptr;
  }
  std::string line;
  while (read_whole_line(line, terms)) {
    cut_line_end(line);
    std::fwrite(line.data(), 1, line.size(), pre);
    std::fputs(" $$LN\n", pre);
  }
  close_unless_standard(terms);
  if (!xx_close_written(pre)) return nullptr;
  const std::string written = xx_written_path(name.c_str());
  FILE* in = std::fopen(written.c_str(), "r");
  if (!in) host_error("Unable to open %s for input\n", written.c_str());
  return in;
}

bool lex_read_line(std::string& line, FILE* stream) {
  if (!read_whole_line(line, stream)) return false;
  cut_line_end(line);
  cut_at(line, TERM_END);
  while (!line.empty() && line.back() == ' ') line.pop_back();
  return true;
}

bool lex_merge(const char* base) {
  const std::string name = lex_lex_name(base);
  // The sides as the run wrote them, in their temporary files until the run
  // ends.
  FILE* tip = std::fopen(xx_written_path(work_names.tip).c_str(), "r");
  if (!tip) host_error("File <%s> open error\n", work_names.tip);
  FILE* top = std::fopen(xx_written_path(work_names.top).c_str(), "r");
  if (!top) host_error("File <%s> open error\n", work_names.top);
  FILE* lex = tip && top ? xx_open_written(name.c_str()) : nullptr;
  bool done = tip && top && lex;
  std::string term, translation;
  while (done) {
    const bool more_terms = lex_read_line(term, tip);
    const bool more_translations = lex_read_line(translation, top);
    if (!more_terms && !more_translations) break;
    // A term line of nothing but its line end (a blank line of the list)
    // gives no line; a translation of nothing but the line end is written
    // as none.
    if (term == LINE_END_CODE && (!more_translations || translation == LINE_END_CODE)) continue;
    const bool empty = translation == LINE_END_CODE && translation != term;
    // Both columns as the output is printed: the term as it was read, the
    // translation with its Spanish notation converted.
    rtr_word_codes(term);
    xx_passed_text(term);
    term = xx_output_charset_text(term);
    rtr_word_codes(translation);
    rtr_convert_printed(translation);
    translation = xx_output_charset_text(translation);
    if (!more_terms)
      std::fprintf(lex, "\t%s\n", translation.c_str());
    else if (!more_translations)
      std::fprintf(lex, "%s\n", term.c_str());
    else if (empty)
      std::fprintf(lex, "%s\t\n", term.c_str());
    else
      std::fprintf(lex, "%s\t%s\n", term.c_str(), translation.c_str());
  }
  if (tip) std::fclose(tip);
  if (top) std::fclose(top);
  if (lex && !xx_close_written(lex)) done = false;
  return done;
}
