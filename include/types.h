// The word record `AA` and the analysis area.
//
// A sentence is analysed in one table of 256 word records. Bytes 0 to 193 of
// a record are one-byte linguistic fields addressed by number (B1, B137 ...);
// the texts and lists that a 32-bit layout kept as pointers in bytes 194 to
// 258 are typed members named after their byte. Record 0 is word zero (the
// boundary before the first word and the sentence header), records FW (1)
// to EOS are the words, EOS + 1 is the end pseudo-word, and records 151 to
// HMEND form the homograph area of further readings.
//
// A pass says "B40 of CW gains 0x80" as  A(CW)[B40] |= 0x80;
#pragma once

#include <cstddef>
#include <cstdint>

struct DM;
struct ClueNode;
struct ls_node;

// Byte numbers of the record.
inline constexpr unsigned B0 = 0, B1 = 1, B2 = 2, B3 = 3, B4 = 4, B5 = 5, B6 = 6, B7 = 7;
inline constexpr unsigned B8 = 8, B9 = 9, B10 = 10, B11 = 11, B12 = 12, B13 = 13, B14 = 14, B15 = 15;
inline constexpr unsigned B16 = 16, B17 = 17, B18 = 18, B19 = 19, B20 = 20, B21 = 21, B22 = 22, B23 = 23;
inline constexpr unsigned B24 = 24, B25 = 25, B26 = 26, B27 = 27, B28 = 28, B29 = 29, B30 = 30, B31 = 31;
inline constexpr unsigned B32 = 32, B33 = 33, B34 = 34, B35 = 35, B36 = 36, B37 = 37, B38 = 38, B39 = 39;
inline constexpr unsigned B40 = 40, B41 = 41, B42 = 42, B43 = 43, B44 = 44, B45 = 45, B46 = 46, B47 = 47;
inline constexpr unsigned B48 = 48, B49 = 49, B50 = 50, B51 = 51, B52 = 52, B53 = 53, B54 = 54, B55 = 55;
inline constexpr unsigned B56 = 56, B57 = 57, B58 = 58, B59 = 59, B60 = 60, B61 = 61, B62 = 62, B63 = 63;
inline constexpr unsigned B64 = 64, B65 = 65, B66 = 66, B67 = 67, B68 = 68, B69 = 69, B70 = 70, B71 = 71;
inline constexpr unsigned B72 = 72, B73 = 73, B74 = 74, B75 = 75, B76 = 76, B77 = 77, B78 = 78, B79 = 79;
inline constexpr unsigned B80 = 80, B81 = 81, B82 = 82, B83 = 83, B84 = 84, B85 = 85, B86 = 86, B87 = 87;
inline constexpr unsigned B88 = 88, B89 = 89, B90 = 90, B91 = 91, B92 = 92, B93 = 93, B94 = 94, B95 = 95;
inline constexpr unsigned B96 = 96, B97 = 97, B98 = 98, B99 = 99, B100 = 100, B101 = 101, B102 = 102, B103 = 103;
inline constexpr unsigned B104 = 104, B105 = 105, B106 = 106, B107 = 107, B108 = 108, B109 = 109, B110 = 110, B111 = 111;
inline constexpr unsigned B112 = 112, B113 = 113, B114 = 114, B115 = 115, B116 = 116, B117 = 117, B118 = 118, B119 = 119;
inline constexpr unsigned B120 = 120, B121 = 121, B122 = 122, B123 = 123, B124 = 124, B125 = 125, B126 = 126, B127 = 127;
inline constexpr unsigned B128 = 128, B129 = 129, B130 = 130, B131 = 131, B132 = 132, B133 = 133, B134 = 134, B135 = 135;
inline constexpr unsigned B136 = 136, B137 = 137, B138 = 138, B139 = 139, B140 = 140, B141 = 141, B142 = 142, B143 = 143;
inline constexpr unsigned B144 = 144, B145 = 145, B146 = 146, B147 = 147, B148 = 148, B149 = 149, B150 = 150, B151 = 151;
inline constexpr unsigned B152 = 152, B153 = 153, B154 = 154, B155 = 155, B156 = 156, B157 = 157, B158 = 158, B159 = 159;
inline constexpr unsigned B160 = 160, B161 = 161, B162 = 162, B163 = 163, B164 = 164, B165 = 165, B166 = 166, B167 = 167;
inline constexpr unsigned B168 = 168, B169 = 169, B170 = 170, B171 = 171, B172 = 172, B173 = 173, B174 = 174, B175 = 175;
inline constexpr unsigned B176 = 176, B177 = 177, B178 = 178, B179 = 179, B180 = 180, B181 = 181, B182 = 182, B183 = 183;
inline constexpr unsigned B184 = 184, B185 = 185, B186 = 186, B187 = 187, B188 = 188, B189 = 189, B190 = 190, B191 = 191;
inline constexpr unsigned B192 = 192, B193 = 193;

inline constexpr unsigned AA_BYTES = 194;    // bytes addressed by number
inline constexpr unsigned AA_RECORDS = 256;  // records in the analysis area
inline constexpr unsigned AA_WORDS_MAX = 150;  // last record a sentence word may use
inline constexpr unsigned HM_FIRST = 151;    // first record of the homograph area
inline constexpr uint8_t NO_WORD = 255;      // a word pointer that points nowhere

struct AA {
  uint8_t b[AA_BYTES];

  uint8_t& operator[](unsigned n) { return b[n < AA_BYTES ? n : 0]; }
  uint8_t operator[](unsigned n) const { return n < AA_BYTES ? b[n] : 0; }

  DM* B194;               // dictionary-meaning chain
  char* B198;             // main meaning text (length B60)
  const char* B202;       // text printed before the word's position, or null
  ClueNode* B206;         // prepositional-clue list, or null
  uint32_t B210;          // LS number `lsnum`
  ls_node* B214;          // the word's LS rule nodes
  char* B218;             // before-text (length B120)
  char* B222;             // after-text (length B124)
  uint8_t* B226;          // 70-byte semantic category bitmap, or null
  char* B230;             // look-up text with full stops turned into blanks
  void* B234;             // saved pointer
  DM* B238;               // saved meaning chain (restored on a cancelled set phrase)
  uint8_t* B242;          // SMC array, 16 sets of 10 bytes, or null
  const char* B246;       // dictionary key of the chosen record
  uint8_t B250;           // length of the word text
  char* B251;             // the word as read, upper case, without case prefix
  char* B255;             // a second text of the word
};

// The analysis area: AA_RECORDS records in the permanent store.
extern AA* aa_table;
inline AA& A(unsigned i) { return aa_table[i & 0xFF]; }
