// The meaning-text printers and the accent routines of the inflection.
//
// A dictionary meaning is printed in two pieces around its inflected word:
// print_meaning_word writes the text up to the end of the inflectable word
// (the word number in the low nibble of the code's byte 14), the caller
// adds the ending, and print_meaning_rest writes what follows. ADDACCNT and
// drop_accent add or remove the apostrophe that marks a written accent in
// the word being printed, the text between the word start of the print
// area and the write pointer; they never move a character outside it.
// NOUNSYN, ADJSYN and MENTESYN write the inflected noun, adjective and
// -MENTE adverb of the meaning node their caller chose, by the tables of
// infltab.
#include "spanish/inflect.h"

#include <cstring>

#include "dictionary/sget.h"
#include "globals.h"
#include "messages.h"
#include "spanish/infltab.h"
#include "types.h"
#include "spanish/tf.h"
#include "typesdlu.h"

MeaningRest meaning_rest = {"", 0};
unsigned char kept_meaning_number = 0;

namespace {

bool is_separator(char c) { return c == ' ' || c == '-' || c == '/'; }
bool is_vowel(char c) { return c == 'A' || c == 'E' || c == 'I' || c == 'O' || c == 'U'; }

bool falling_diphthong(char first, char second) {
  static const char* const pairs[] = {"EI", "AI", "OI", "AU", "OU", "EU"};
  for (const char* p : pairs)
    if (p[0] == first && p[1] == second) return true;
  return false;
}

// True when the text from..last (inclusive) ends in the given letters.
bool ends_with(const char* from, const char* last, const char* letters) {
  size_t n = std::strlen(letters);
  if (static_cast<size_t>(last - from + 1) < n) return false;
  return std::strncmp(last - n + 1, letters, n) == 0;
}

bool word_area_ok() {
  return print_area && print_word_start >= print_area && print_ptr >= print_word_start &&
         print_ptr < print_area_end;
}

}  // namespace

void print_meaning_word(const DM* node) {
  meaning_rest = {"", 0};
  if (!node || !node->text) return;
  const char* text = node->text;
  unsigned n = (node->meaning_code >> 8) & 0x0F;
  size_t len = std::strlen(text), cut = len;
  for (size_t i = 0; i < len; ++i) {
    if (!is_separator(text[i])) continue;
    if (n <= 1) {
      cut = i;
      break;
    }
    --n;
  }
  TFwordn(text, static_cast<int>(cut));
  meaning_rest = {text + cut, len - cut};
}

void print_meaning_rest() {
  TFwordn(meaning_rest.text, static_cast<int>(meaning_rest.length));
  meaning_rest = {"", 0};
}

void infl_space() {
  if (word_area_ok() && print_ptr > print_word_start && (print_ptr[-1] == '-' || print_ptr[-1] == '/')) return;
  TFspace();
}

void save_meaning_number() { kept_meaning_number = A(CW)[B145]; }
void restore_meaning_number() { A(CW)[B145] = kept_meaning_number; }

void ADDACCNT() {
  if (!word_area_ok() || print_ptr == print_word_start) return;
  // Step 1: the last letter, before a trailing blank.
  char* last = print_ptr - 1;
  const bool trailing_blank = *last == ' ';
  if (trailing_blank) {
    if (last == print_word_start) return;
    --last;
  }
  // Step 2: the last word of the current word, and an accent already there.
  char* first = last;
  while (first > print_word_start && first[-1] != ' ') --first;
  if (std::memchr(first, '\'', static_cast<size_t>(last - first + 1))) return;
  // Steps 3 and 4: the vowel group that takes the mark.
  const unsigned wanted = (A(CW)[B46] & 0x80) ? 1 : 2;
  unsigned groups = 0;
  char* mark_after = nullptr;
  char* p = last;
  if (ends_with(first, last, "U!E")) {
    groups = 1;
    mark_after = last - 2;
    p = last - 3;
  } else if (ends_with(first, last, "IA") || ends_with(first, last, "IE") || ends_with(first, last, "UE")) {
    groups = 1;
    mark_after = last - 1;
    p = last - 2;
  }
  while (groups < wanted && p >= first) {
    if (!is_vowel(*p)) {
      --p;
      continue;
    }
    ++groups;
    if (p > first && falling_diphthong(p[-1], p[0])) {
      mark_after = p - 1;
      p -= 2;
    } else {
      mark_after = p;
      --p;
    }
  }
  // A word of one vowel group (not an infinitive) is left unchanged.
  if (groups < wanted || !mark_after) return;
  // Step 5: the letters after the mark move one place right.
  if (!tf_room(1)) return;
  char* from = mark_after + 1;
  std::memmove(from + 1, from, static_cast<size_t>(last - from + 1));
  *from = '\'';
  // After a trailing blank the moved letters take the blank's place and the
  // old terminator stays: the write pointer then stands one past it, and a
  // caller that goes on writing first moves back one character.
  ++print_ptr;
  *print_ptr = '\0';
}

void drop_accent() {
  if (!word_area_ok()) return;
  for (char* p = print_ptr - 1; p > print_word_start; --p) {
    if (*p != '\'') continue;
    std::memmove(p, p + 1, static_cast<size_t>(print_ptr - p));  // with the terminator
    --print_ptr;
    return;
  }
}

namespace {

constexpr unsigned SMC_ADJ_BEFORE_NOUN = 0x0310, SMC_ADJ_AFTER_NOUN = 0x0380, SMC_FURTHER_NOUN = 0x0340,
                   SMC_FURTHER_ADJ = 0x0320;

uint8_t infl_class(const DM* node) { return static_cast<uint8_t>(node->meaning_code & 0xFF); }
uint8_t kind_of(const DM* node) { return static_cast<uint8_t>(node->meaning_code >> 24); }
bool noun_node(const DM* node) { return (kind_of(node) & 0xC0) == 0x40; }
bool adjective_node(const DM* node) { return (kind_of(node) & 0xC0) == 0x80; }

void apply(const InflEnding& e) { TFending(e.text, e.drop); }

bool short_form_class(uint8_t c) {
  for (const uint8_t* p = short_form_classes; *p; ++p)
    if (*p == c) return true;
  return false;
}

}  // namespace

int NOUNSYN() {
  AA& w = A(CW);
  save_meaning_number();
  DM* adj = nullptr;
  if (Tst_smc(CW, SMC_ADJ_BEFORE_NOUN) && Setwpdm(&adj, CW, 0x20)) {
    DMADJ = adj;
    ADJINSW = 1;
    ADJSYN();
    infl_space();
  }
  WalkLimit limit{"NOUNSYN nouns"};
  while (DMNOUN && limit.step()) {
    if (adjective_node(DMNOUN)) {
      // A noun word printed with an adjective or number meaning (O'CLOCK
      // with its hour's, an adjective used as a noun) agrees with the
      // word's gender and number as an adjective: A LA UNA.
      DMADJ = DMNOUN;
      ADJINSW = 1;
      ADJSYN();
    } else {
      print_meaning_word(DMNOUN);
      uint8_t c = infl_class(DMNOUN);
      if ((w[B44] & 0x02) && noun_node(DMNOUN) && c != 0 && c < NOUN_PLURAL_CLASSES) {
        if (c == 9) ADDACCNT();
        apply(noun_plural_table[c]);
      }
      print_meaning_rest();
    }
    if (Tst_smc(CW, SMC_ADJ_AFTER_NOUN)) {
      infl_space();
      ++w[B145];
      if (DMNOUN->next) {
        DMADJ = DMNOUN->next;
        ADJINSW = 1;
        ADJSYN();
      }
      break;
    }
    if (!Tst_smc(CW, SMC_FURTHER_NOUN)) break;
    infl_space();
    ++w[B145];
    if (!DMNOUN->next) break;
    DMNOUN = DMNOUN->next;
  }
  restore_meaning_number();
  return 0;
}

void adj_degree_prefix() {
  AA& w = A(CW);
  if (!(w[B4] & 0x0C)) return;
  if ((w[B4] & 0x0C) == 0x04 && !w[B16] && !w[B17]) {
    uint8_t m = w[B26];
    if (!m || (A(m)[BPQ] != 0x27 && A(m)[BPQ] != 0x3D)) {
      // The article agrees with the form ADJSYN then prints: a missing
      // gender is masculine, a missing number singular.
      uint8_t gn = w[B44];
      if (!(gn & 0xC0)) gn |= 0x80;
      if (!(gn & 0x03)) gn |= 0x01;
      switch (gn) {
        case 0x82: TFword("LOS "); break;
        case 0x42: TFword("LAS "); break;
        case 0x81: TFword("EL "); break;
        default: TFword("LA "); break;
      }
    }
  }
  if ((DMADJ && (kind_of(DMADJ) & 0x0F) == 0x0F) || w[BPQ] == 0x36) return;
  TFword("MA'S ");
}

int ADJSYN() {
  AA& w = A(CW);
  const bool inside = ADJINSW != 0;
  if (!inside) {
    save_meaning_number();
    if (w[B50] & 0x20) TFword("NO ");
  }
  adj_degree_prefix();
  WalkLimit limit{"ADJSYN adjectives"};
  while (DMADJ && limit.step()) {
    print_meaning_word(DMADJ);
    uint8_t c = infl_class(DMADJ);
    if (c != 0) {
      if (!(w[B44] & 0xC0)) w[B44] |= 0x80;
      if (!(w[B44] & 0x03)) w[B44] |= 0x01;
      const bool plural = (w[B44] & 0x02) != 0;
      if (c == 13 && plural)
        drop_accent();
      else if (c == 14 && w[B44] != 0x81)
        drop_accent();
      else if (c == 18 && plural)
        ADDACCNT();
      const bool before = (w[B45] & 0x80) != 0;
      int column = -1;
      if (w[B44] == 0x81)
        column = short_form_class(c) && before ? static_cast<int>(ADJ_SHORT) : -1;
      else if (w[B44] == 0x82)
        column = ADJ_MASC_PLUR;
      else if (w[B44] == 0x42)
        column = ADJ_FEM_PLUR;
      else if ((c == 9 || c == 15) && before)
        column = ADJ_SHORT;
      else
        column = ADJ_FEM_SING;
      if (column >= 0) {
        dbg_printf("CW:%x flag:%x\n", CW, column + 1);
        if (c < ADJECTIVE_CLASSES) apply(adjective_form_table[c][column]);
      }
    }
    print_meaning_rest();
    if (!Tst_smc(CW, SMC_FURTHER_ADJ)) break;
    infl_space();
    ++w[B145];
    if (!DMADJ->next || !adjective_node(DMADJ->next)) break;
    DMADJ = DMADJ->next;
  }
  if (!inside) restore_meaning_number();
  ADJINSW = 0;
  return 0;
}

int MENTESYN() {
  if (A(CW)[B50] & 0x20) TFword("NO ");
  if (!DMADJ) return 0;
  print_meaning_word(DMADJ);
  switch (kind_of(DMADJ) & 0x0F) {
    case 1: TFword("MENTE"); break;
    case 2: TFending("AMENTE", 1); break;
    case 3: TFword("AMENTE"); break;
    default: break;
  }
  print_meaning_rest();
  return 0;
}
