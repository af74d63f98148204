// Nodes built from dictionary records and shared by the look-up, the
// building of the analysis area and the linguistic passes. Everything here
// lives in the temporary store.
//
// A dictionary record is a sequence of record lines, each
//   [u16 LE length][length bytes], the first byte being the line's letter:
//   '-' control, 'A' stem reference, 'B' grammar, 'C' and 'D' codes,
//   'E' prepositional clue, 'F' meaning, 'M' text, 'X' LS code,
//   'Z' customer expression data.
// The look-up copies a found record into a `dic_rec`; dlu_format_rec
// (dlu_lib) reads its lines into a `dic_info`.
#pragma once

#include <cstddef>
#include <cstdint>

#include "run/nextsent.h"  // llin_word, copied into each reading

// A dictionary meaning of a word, chained from B194.
struct DM {
  DM* next;
  DM* prev;
  uint8_t glossary;       // topical-glossary letter
  uint8_t number;         // meaning number (also the SMC set it fills)
  uint8_t type;           // type letter ('S' marks an SMC line)
  uint32_t meaning_code;  // 32 bits, high byte first in the record line
  uint8_t text_len;
  char* text;
  uint8_t* smc;           // 10-byte SMC set, or null
  uint8_t selector;       // meaning selector
};

// A prepositional clue of a word (from an 'E' record line), chained from B206.
struct ClueNode {
  uint8_t selector;      // meaning selector
  uint16_t line_length;  // the line's length (high byte first in the file)
  uint8_t bytes[6];      // line bytes 2-7
  uint8_t* rest;         // copy of line bytes 8 on
  ClueNode* next;
};

// ---- record line layouts (byte numbers from the letter) ------------------

// '-' control line.
inline constexpr int CTL_LSNUM = 1;    // 1-3 LS number, 24-bit BE
inline constexpr int CTL_BYTE4 = 4;    // 0xC0 ending class, 0x30 case class; LS priority in bits 3-6
inline constexpr int CTL_BYTE5 = 5;    // word flags; an LS rule's own-word number
inline constexpr int CTL_BYTE6 = 6;    // code for ranking and stem matching; an LS rule's point
inline constexpr int CTL_TEXT = 7;     // optional NUL-terminated text
inline constexpr int CTL_LENGTH = 7;   // a control line without text
// 'A' stem reference line.
inline constexpr int ALN_ONE = 1;      // must be 1
inline constexpr int ALN_CODE = 2;     // 0x40: the record is a stem record itself
inline constexpr int ALN_KEYLEN = 3;
inline constexpr int ALN_KEY = 4;
inline constexpr uint8_t ALN_STEM_RECORD = 0x40;
// 'B' grammar line.
inline constexpr int BLN_POS = 1, BLN_CLASS = 2, BLN_GENDER = 3, BLN_PERSON = 4;
inline constexpr int BLN_FORM = 5, BLN_PERSON2 = 6, BLN_HMNUM = 9;
inline constexpr int BLN_LENGTH = 10;
// 'C' and 'D' code lines: selector, then (index, value) pairs ended by 255.
inline constexpr int CLN_SELECTOR = 1, CLN_CODES = 2;
inline constexpr uint8_t CODES_END = 255;
// 'E' clue line.
inline constexpr int ELN_SELECTOR = 1, ELN_BYTES = 2, ELN_REST = 8;
// 'F' meaning line.
inline constexpr int FLN_SELECTOR = 1, FLN_GLOSSARY = 2, FLN_NUMBER = 3, FLN_TYPE = 4;
inline constexpr int FLN_CODE = 5;      // 5-8 meaning code bytes
inline constexpr int FLN_TEXTLEN = 9, FLN_TEXT = 10;
inline constexpr uint8_t FLN_SMC_TYPE = 'S';
inline constexpr int SMC_SET_SIZE = 10;

// ---- the look-up record ----------------------------------------------------

inline constexpr int DREC_WORD_SIZE = 101;   // looked-up word, stem, compound text
inline constexpr int DREC_LSKEY_SIZE = 103;  // stem + code byte + control byte 6 + NUL
inline constexpr int DREC_LINES_SIZE = 1400; // record lines of one record
inline constexpr int DREC_KEY_MAX = 100;     // longest key kept

// The look-up record of one found dictionary record.
struct dic_rec {
  char word[DREC_WORD_SIZE];      // the input word as it came in
  char stem[DREC_WORD_SIZE];      // the matched dictionary key
  char ls_key[DREC_LSKEY_SIZE];   // key under which its LS records are found
  int16_t line_bytes;             // length of the record lines
  uint8_t lines[DREC_LINES_SIZE]; // the lines, decompressed
  uint8_t endings[6];             // codes from the ending analysis, 0 when none
  uint8_t strip;                  // spelling changes made by the look-up
  dic_rec* ls_chain;              // the records of its LS rules
  uint8_t ls_shared;              // 1 when ls_chain belongs to an earlier record
  char compound[DREC_WORD_SIZE];  // other source languages only; empty for English
  dic_rec* next;                  // next record of the chain (also the free list)
};

// ---- what dlu_format_rec builds ---------------------------------------------

// The header of a record: its control line.
struct dic_hdr {
  uint32_t lsnum;   // LS number
  uint8_t c4, c5, c6;
  char* stem;       // stem text
  char* ls_key;     // LS key text
};

// The 'B' block; byte i feeds the word record.
inline constexpr int BB_KIND = 0;      // kind byte of the first meaning code
inline constexpr int BB_POS = 1, BB_CLASS = 2, BB_GENDER = 3, BB_PERSON = 4, BB_FORM = 5;
inline constexpr int BB_GENDER_LINE = 6;  // line byte 3 again
inline constexpr int BB_STRIP = 7, BB_HMNUM = 9, BB_ENDING5 = 11;
struct dic_bblock {
  uint8_t b[12];
};

// The meaning entry of one meaning number (for an LS rule: one pattern position).
struct wd_info {
  uint8_t number;
  uint8_t* c_codes;   // copy of 'C' line bytes 2 on, ended by 255
  uint8_t* d_codes;   // copy of 'D' line bytes 2 on, ended by 255
  ClueNode* clues;
  DM* dm;
  wd_info* next;
};

// A text line ('M') of a record.
struct m_node {
  char* text;   // line bytes 1 on, NUL-terminated
  uint32_t zero;
  m_node* next;
};

// The compiled rule of an LS record.
inline constexpr int LS_ENTRIES_MAX = 255;
struct ls_code {
  uint8_t own_word;       // index of the own-word entry
  uint8_t right_to_left;  // 1 when commands stand before the own-word entry
  uint8_t count;          // number of entries
  uint32_t* entries;      // the 24-bit entries
  uint8_t* z_data;        // 'Z' data: the line length byte, then the bytes after the letter
  uint16_t weight;        // LS weight (a sum that outgrows a byte on long rules)
  m_node* m_chain;        // the record's 'M' lines
};

// The result of reading one record's lines.
struct dic_info {
  dic_hdr* hdr;
  dic_bblock* bblock;
  wd_info* wd;
  ls_code* ls;
};

// ---- the readings of a word -------------------------------------------------

// The idiom entry that a head word of an idiom carries (llin_word
// idiom_entry): the line byte count and the lines of the idiom's record.
struct idr_entry {
  int16_t line_bytes;
  uint8_t lines[DREC_LINES_SIZE];
};

// An LS rule attached to a reading. Its dic_info header gives the rule's
// priority (control byte 4, bits 3-6), own-word number (control byte 5)
// and point of execution (control byte 6, low nibble); its LS code block
// is the rule.
struct ls_node {
  ls_node* next;       // gathered priority list of the LS engine
  ls_node* prev;
  dic_info info;       // built from the LS record
  ls_node* next_ls;    // the next LS node of the same reading
};

// One kept reading of a sentence word. The sentence's readings form one
// chain ordered by word number, a word's readings consecutive and its first
// the one that becomes the word's record.
struct MDL {
  MDL* next;
  MDL* prev;
  dic_info info;       // from the reading's record; hdr->stem and hdr->ls_key are copies
  ls_node* ls;         // first LS node of the reading
  uint8_t ls_shared;   // 1 when ls belongs to an earlier reading of the word
  llin_word word;      // copy of the word's node, its text copied too
};
