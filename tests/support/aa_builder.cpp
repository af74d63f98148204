/*
 * Builds test sentences straight into the engine's global analysis area. Sentence words take
 * records from 1 upward, further readings take the records after HMEND_NONE, and their texts,
 * meanings and clues lie in the temporary store, which the next builder empties. Sentences made
 * with word(), words() and reading() need finish() last, since it sets the saved bounds that the
 * two output order checks walk; text_word() moves those bounds itself. TraceFile stands apart and
 * reads back the engine's debug file.
 */
#include "aa_builder.h"

#include <cstring>
#include <sstream>

#include "dictionary/sget.h"
#include "globals.h"
#include "messages.h"
#include "test_paths.h"
#include "tmalloc.h"

namespace kt {

// Record 1 has just been wiped, so copying it puts word zero in the same unused state.
AaBuilder::AaBuilder() : AaBuilder(KeepWordZero{}) { word_zero() = A(1); }

AaBuilder::AaBuilder(KeepWordZero) {
  // The area is made once and stays in aa_table, so later builders reuse it and have to wipe it.
  if (!aa_table) {
    aa_table = static_cast<AA*>(pmalloc(static_cast<uint32_t>(sizeof(AA) * AA_RECORDS)));
    aa_touch_all();
  }
  if (!tmalloc_ready()) tmalloc_init(1u << 20);
  tmalloc_reset();
  // Wipes every record but word zero without a trace line, as unused records
  // of an empty sentence (the plain constructor then wipes word zero too).
  sentence_state_reset();
  aa_wipe_unused();
  source_language = 'E';
  verbose_trace = 0;
}

AaBuilder::AaBuilder(PrintDefaults) : AaBuilder() {
  sentence_case = 0;
  gloss_output = 0;
  no_wrap = 0;
  nfw_marker = nullptr;
  interactive_mode = 0;
  debug_options = 0;
  sentence_split = 0;
}

namespace {
// An empty record numbered as word i, its texts empty.
AA& numbered_record(unsigned i) {
  AA& r = A(i);
  r = AA{};
  // The five fields share one empty string: give a field a new pointer, never write through the
  // old one.
  r.B198 = r.B218 = r.B222 = r.B251 = r.B255 = tmalloc_strdup("");
  r[B0] = r[B59] = r[B192] = r[B193] = static_cast<uint8_t>(i);
  return r;
}
}  // namespace

// The first call fills record 1 and makes record 2 the end pseudo-word; the second call turns
// record 2 into a word and moves the end to 3. last_word_ follows EOS, so word() can carry on from
// here.
AA& AaBuilder::text_word(const char* source, const char* main) {
  unsigned i = EOS + 1u;
  AA& w = numbered_record(i);
  w.B251 = tmalloc_strdup(source);
  w.B250 = static_cast<uint8_t>(std::strlen(source));
  w.B198 = tmalloc_strdup(main);
  EOS = EOSSAVE = last_word_ = static_cast<uint8_t>(i);
  numbered_record(i + 1)[B51] = 0xFF;
  return w;
}

// Counts up before use, so the first word is record 1 and record 0 stays word zero. Only the bytes
// named here are written; the rest keep the constructor's wiped state. EOSSAVE does not follow
// until finish().
uint8_t AaBuilder::word(const char* text, uint8_t pos, uint8_t bpq) {
  uint8_t w = ++last_word_;
  AA& r = A(w);
  r[B0] = r[B59] = r[B192] = r[B193] = w;
  r[POS] = pos;
  r[BPQ] = bpq;
  r.B251 = tmalloc_strdup(text);
  r.B250 = static_cast<uint8_t>(std::strlen(r.B251));
  EOS = w;
  return w;
}

// Returns 0 when text holds no word; 0 can mean "none yet" because word indexes start at 1.
uint8_t AaBuilder::words(const std::string& text, uint8_t pos) {
  std::istringstream in(text);
  std::string each;
  uint8_t first = 0;
  while (in >> each) {
    uint8_t w = word(each.c_str(), pos);
    if (!first) first = w;
  }
  return first;
}

uint8_t AaBuilder::reading(uint8_t w, uint8_t pos, const char* text) {
  uint8_t r = ++last_reading_;
  // B55 links a word to its next reading and 0 ends the chain. For word 2 with one reading r, the
  // walk goes from 2 to r and hangs the new record there.
  unsigned tail = w;
  while (A(tail)[B55]) tail = A(tail)[B55];
  A(tail)[B55] = r;
  AA& rec = A(r);
  rec[B0] = r;
  // Only B0 is the record's own number; these three name the word it belongs to.
  rec[B59] = rec[B192] = rec[B193] = w;
  rec[POS] = pos;
  rec.B251 = tmalloc_strdup(text ? text : A(w).B251);
  rec.B250 = static_cast<uint8_t>(std::strlen(rec.B251));
  rec[B91] |= B91_HAS_READINGS;
  A(w)[B91] |= B91_HAS_READINGS;
  HMEND = r;
  return r;
}

DM* AaBuilder::meaning(uint8_t w, uint32_t code, const char* text, char glossary, uint8_t number) {
  DM* node = New_dm(code, text);
  node->glossary = static_cast<uint8_t>(glossary);
  node->number = number;
  // Walking the address of the link, not the node, lets an empty chain and a filled one end in the
  // same assignment; prev stays null for the first node.
  DM** link = &A(w).B194;
  DM* prev = nullptr;
  while (*link) {
    prev = *link;
    link = &(*link)->next;
  }
  node->prev = prev;
  *link = node;
  return node;
}

// The length in B60 has to go with the text, as lex_main() reads that many characters. It is one
// byte, so texts must stay below 256 characters.
void AaBuilder::main_text(uint8_t w, const char* text) {
  A(w).B198 = tmalloc_strdup(text);
  A(w)[B60] = static_cast<uint8_t>(std::strlen(text));
}

ClueNode* AaBuilder::clue(uint8_t w, uint8_t meaning_number, const std::vector<uint8_t>& entries) {
  auto* node = static_cast<ClueNode*>(tmalloc(sizeof(ClueNode)));
  // The length counts 8 besides the entries, so three entries give 11.
  node->line_length = static_cast<uint16_t>(8 + entries.size());
  node->bytes[0] = meaning_number;
  node->rest = static_cast<uint8_t*>(tmalloc(entries.size() + 1));
  // An empty vector may have a null data pointer, which memcpy must not be given.
  if (!entries.empty()) std::memcpy(node->rest, entries.data(), entries.size());
  ClueNode** link = &A(w).B206;
  while (*link) link = &(*link)->next;
  *link = node;
  return node;
}

void AaBuilder::finish() {
  EOS = last_word_;
  HMEND = last_reading_;
  word_zero()[B51] = B51_SSU;
  wipe_word(EOS + 1u);  // the end pseudo-word
  // With no words EOS is 0, and word zero has already been marked above.
  if (EOS) A(EOS)[B51] = B51_SSU;
  EOSSAVE = EOS;
  FWSAVE = FW;
  aa_order_init();
}

std::vector<uint8_t> output_order() {
  std::vector<uint8_t> order;
  // p is wider than a byte, so the loop still ends when EOSSAVE is 255.
  for (unsigned p = FWSAVE; p <= EOSSAVE; ++p) order.push_back(A(p)[B193]);
  return order;
}

bool output_order_is_inverse() {
  for (unsigned p = FWSAVE; p <= EOSSAVE; ++p)
    if (A(A(p)[B193])[B192] != p) return false;
  return true;
}

TraceFile::TraceFile() {
  path_ = make_temp_dir("trace") + "/debug.txt";
  debug_file_open(path_.c_str());
}

TraceFile::~TraceFile() { debug_file_close(); }

std::string TraceFile::text() const {
  std::string all = read_file(path_), lf;
  for (char c : all)
    if (c != '\r') lf += c;
  return lf;
}

size_t TraceFile::count(const std::string& piece) const {
  std::string all = text();
  size_t n = 0;
  // Goes on behind each match, so overlapping ones count once: "aa" occurs twice in "aaaa". piece
  // must not be empty, or the search would never move on.
  for (size_t at = all.find(piece); at != std::string::npos; at = all.find(piece, at + piece.size())) ++n;
  return n;
}

}  // namespace kt
