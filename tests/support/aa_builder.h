// Hand-made analysis areas for tests: a sentence of word records with their
// texts, further readings in the homograph area and meaning chains, set up
// the way the area builder leaves them (B0, B59, B192 and B193 equal to the
// word, end punctuation and word zero with B51 0xFF, the end pseudo-word
// wiped, EOSSAVE and FWSAVE taken, the output order of word zero to the end
// pseudo-word set to record order).
//
//   kt::AaBuilder b;
//   uint8_t the = b.word("THE", 0x3C), cat = b.word("CAT", 0x10), stop = b.word(".", 0xCC);
//   uint8_t verb = b.reading(cat, 0x04);
//   b.meaning(cat, 0x40100000, "GATO");
//   b.finish();
//
// Tests of the passes after the look-up (synthesis, printer, split) build
// translated words instead, each with its source and main text, and start
// from the printer's default run settings:
//
//   kt::AaBuilder s{kt::print_defaults};
//   s.text_word("CAT", "GATO")[B105] = 2;
//
// A builder made while another exists takes the analysis area over: it wipes
// the records and empties the temporary store.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "types.h"
#include "typesdlu.h"

namespace kt {

// Asks the builder to reset the run settings that the printer reads.
struct PrintDefaults {};
inline constexpr PrintDefaults print_defaults{};
// Asks the builder to leave word zero as the previous sentence left it (its
// header bytes carry from one sentence to the next).
struct KeepWordZero {};
inline constexpr KeepWordZero keep_word_zero{};

class AaBuilder {
 public:
  // Creates the analysis area and the temporary store when the test program
  // has none yet, empties the store, wipes all 256 records (without trace
  // lines) and resets the sentence globals (FW 1, EOS 0, HMEND 150, word
  // pointers 0, TC 0, the selection switches clear, English source).
  AaBuilder();
  // As above, and sets the printer's run settings to their defaults (sentence
  // case, gloss output, wrapping, not-found marker, interactive mode, debug
  // options, sentence split).
  explicit AaBuilder(PrintDefaults);
  // As the first, but word zero keeps every byte it had (finish() still
  // marks it as the sentence boundary, B51 0xFF).
  explicit AaBuilder(KeepWordZero);

  // Appends a sentence word; returns its index.
  uint8_t word(const char* text, uint8_t pos = 0x10, uint8_t bpq = 0);
  // Appends the words of text separated by blanks, all of part of speech
  // pos; returns the index of the first.
  uint8_t words(const std::string& text, uint8_t pos = 0x10);
  // Adds a further reading of word w at the end of its chain, in the next
  // record of the homograph area; its text is the word's unless given.
  uint8_t reading(uint8_t w, uint8_t pos, const char* text = nullptr);
  // Appends a meaning node to the chain of record w and returns it.
  DM* meaning(uint8_t w, uint32_t code, const char* text, char glossary = '0', uint8_t number = 0);
  // Gives record w a main text (B198, B60) without any other mark.
  void main_text(uint8_t w, const char* text);
  // Appends a prepositional-clue node to record w whose variable part holds
  // the given clue entries (the 255 end byte is not added).
  ClueNode* clue(uint8_t w, uint8_t meaning_number, const std::vector<uint8_t>& entries);
  // Appends word EOS + 1 as a translated word: a fresh record with its
  // numbering bytes, source text (B251, B250) and main text (B198, without
  // B60); record EOS + 1 becomes an empty end pseudo-word (B51 0xFF).
  // EOS and EOSSAVE follow.
  AA& text_word(const char* source, const char* main = "");
  // Sets EOS, HMEND, word zero, the end pseudo-word, EOSSAVE and FWSAVE.
  void finish();

 private:
  uint8_t last_word_ = 0;
  uint8_t last_reading_ = static_cast<uint8_t>(HMEND_NONE);
};

// B193 of positions FWSAVE to EOSSAVE: the words in output order.
std::vector<uint8_t> output_order();
// True when record[record[p].B193].B192 == p for every position.
bool output_order_is_inverse();

// Captures the engine's trace lines for the life of the object in a debug
// file of its own (line ends as LF).
class TraceFile {
 public:
  TraceFile();
  ~TraceFile();
  TraceFile(const TraceFile&) = delete;
  TraceFile& operator=(const TraceFile&) = delete;
  std::string text() const;
  bool has(const std::string& line) const { return text().find(line) != std::string::npos; }
  // Number of times piece occurs in the trace.
  size_t count(const std::string& piece) const;

 private:
  std::string path_;
};

}  // namespace kt
