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
// A pass says "B40 of CW gains 0x80" as  A(CW)[B40] |= 0x80;  and names
// the bits of a byte with the byte's number in front:
//   if (A(CW)[B12] & B12_CN) A(CW)[B53] |= B53_SETTR;
// Bytes with a name of their own (POS, BPQ, LXNUM, HMNUM, the links OBJ,
// PGV ...) are constants equal to their byte number: A(WA)[POS] == 0x50.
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

inline constexpr unsigned AA_BYTES = 194;      // bytes addressed by number
inline constexpr unsigned AA_RECORDS = 256;    // records in the analysis area
inline constexpr unsigned AA_WORDS_MAX = 150;  // last record a sentence word may use
inline constexpr unsigned HM_FIRST = 151;      // first record of the homograph area
inline constexpr unsigned HMEND_NONE = 150;    // HMEND of a sentence without further readings
inline constexpr unsigned HMEND_MAX = 254;     // last record a further reading may use
inline constexpr unsigned WORD_ZERO = 0;       // the boundary record and sentence header
inline constexpr uint8_t NO_WORD = 255;        // a word pointer that points nowhere

// Sizes of the semantic bit sets.
inline constexpr unsigned CAT_BYTES = 70;        // category bitmap of B226
inline constexpr unsigned SMC_SET_BYTES = 10;    // one SMC set
inline constexpr unsigned SMC_SETS = 16;         // sets in the SMC array of B242
inline constexpr unsigned SMC_ARRAY_BYTES = SMC_SET_BYTES * SMC_SETS;

// Every walk along a link chain (B55 readings, B47/B48 conjuncts, meaning
// and clue chains ...) and every scan without an end of its own stops after
// this many steps, so that a cycle made by a rule ends the walk, not the
// sentence.
inline constexpr unsigned WALK_LIMIT = 256;

// ---- bytes with names ------------------------------------------------------

inline constexpr unsigned POS = B1;       // part of speech, a multiple of 4
inline constexpr unsigned BPQ = B8;       // second class code
inline constexpr unsigned SUBJ = B36;     // subject codes (dictionary code 6)
inline constexpr unsigned LXNUM = B56;    // lexical routine number (bits 0x7F)
inline constexpr unsigned LXMNG = B104;   // lexical meaning number of a decision routine
inline constexpr unsigned MODP = B130;    // dictionary code 11
inline constexpr unsigned POTCLO = B136;  // number of the clause the word opens
inline constexpr unsigned HMNUM = B137;   // homograph routine number 1 to 83, 0 none
inline constexpr unsigned POTCLE = B146;  // number of the clause the word closes

// Links: a forward link in byte n has its back link in byte n + 10 on the
// word it names (X[B16] == Y  gives  Y[B26] == X). 0 is no link.
inline constexpr unsigned LMOD = B16, MODL = B26;
inline constexpr unsigned RMOD = B17, MODR = B27;
inline constexpr unsigned OBJ = B18;   // back link B28: the object's governor
inline constexpr unsigned OBJ2 = B19;  // back link B29
inline constexpr unsigned AD = B20, GGV = B30;
inline constexpr unsigned INF = B21, INFGV = B31;
inline constexpr unsigned ANTEC = B22;  // back link B32
inline constexpr unsigned ADVVERB = B23, VERBADV = B33;
inline constexpr unsigned PCOMP = B24;  // preposition attachment, with B25 and PGV
inline constexpr unsigned PGV = B35;
inline constexpr unsigned PRDNADJ = B96, LINKGVR = B97;
inline constexpr unsigned SEMOBJ = B102, SEMGVR = B103;
inline constexpr unsigned SPRED = B108;  // predicate of the word's clause
inline constexpr unsigned PSUBJ = B111;  // subject of the word's clause
inline constexpr unsigned SEMHDN = B114, SEMMOD = B115;
inline constexpr unsigned SEMPRED = B116, SEMAGNT = B117;
inline constexpr unsigned APP = B118, APGV = B119;
inline constexpr unsigned PMOD = B128;  // with MODP
// B47/B48 next and previous conjunct; B99/B100 and B141/B142 embedded-part
// links; B109/B110 quotation links; B55 next reading in the homograph area.

// ---- bits and values, by byte ---------------------------------------------

inline constexpr uint8_t POS_NUM = 0xA0;  // number

// B2 person and number.
inline constexpr uint8_t B2_1ST = 0x90, B2_2ND = 0x48, B2_3RD = 0x24;

// B3 verb form.
inline constexpr uint8_t B3_PR = 0x80, B3_PA = 0x40, B3_FUT = 0x20, B3_IMP = 0x10;
inline constexpr uint8_t B3_PRFCT = 0x08, B3_PROG = 0x04, B3_PSV = 0x01;

// B4 gender and number (a word may carry both numbers, or neither).
inline constexpr uint8_t B4_M = 0x80, B4_F = 0x40, B4_TO = 0x10;
inline constexpr uint8_t B4_SINGULAR = 0x01, B4_PLURAL = 0x02, B4_NUMBER = 0x03;

// B6 verb government (dictionary code 1).
inline constexpr uint8_t B6_GI = 0x80, B6_GOI = 0x40, B6_GG = 0x20, B6_REFL = 0x20;
inline constexpr uint8_t B6_GOG = 0x10, B6_ATRAN = 0x08, B6_SEINHA = 0x04;
inline constexpr uint8_t B6_ASO = 0x02, B6_AINT = 0x01;

// B7 government (dictionary code 2).
inline constexpr uint8_t B7_GOO = 0x80, B7_GOA = 0x40, B7_LINK = 0x20, B7_NCO = 0x10;
inline constexpr uint8_t B7_GOADJ = 0x08, B7_IOBJ = 0x04, B7_GPNC = 0x02, B7_NPRD = 0x01;

// B8 (BPQ) values.
inline constexpr uint8_t BPQ_QUESTION = 0xCF;  // on the end record: the sentence is a question
inline constexpr uint8_t BPQ_TITLE_START = 0xE2, BPQ_FIGURE_START = 0xE3;  // format markers
inline constexpr uint8_t BPQ_FIGURE_END = 0xE4, BPQ_TAB = 0xE5, BPQ_TITLE_END = 0xE6;
inline constexpr uint8_t BPQ_QUOTE_FIRST = 198, BPQ_QUOTE_LAST = 203;  // quotation kinds

// B11 noun semantics (dictionary code 5).
inline constexpr uint8_t B11_HU = 0x80, B11_AN = 0x40, B11_AMB = 0x20, B11_CT = 0x10;
inline constexpr uint8_t B11_MS = 0x08, B11_QUAN = 0x04, B11_ABS = 0x02, B11_CON = 0x01;
inline constexpr uint8_t B11_ANHU = 0xC0;

// B12 word function.
inline constexpr uint8_t B12_CN = 0x80, B12_CADJ = 0x40, B12_CPART = 0x20, B12_CVB = 0x10;
inline constexpr uint8_t B12_CADV = 0x08, B12_CONJ = 0x04, B12_CSF = 0x02, B12_CMOD = 0x01;

// B34 clause role.
inline constexpr uint8_t B34_CLSBJ = 0x01, B34_CLPRD = 0x02, B34_MODADJ = 0x04;
inline constexpr uint8_t B34_MODINDF = 0x10, B34_MODDEF = 0x20;
inline constexpr uint8_t B34_APPOSITION = 0x40;  // the word is an apposition (APGV set)
inline constexpr uint8_t B34_PRED_FIRST = 0x08;  // a relative whose clause's predicate goes before its subject

// B37 rule-language byte.
inline constexpr uint8_t B37_PRED = 0x80;

// B40 pass flags.
inline constexpr uint8_t B40_PASS2_PENDING = 0x80;  // coordinator or comma for pass 2
inline constexpr uint8_t B40_UNIT_SEPARATOR = 0x40;  // separates clause units (pass 0)
inline constexpr uint8_t B40_VERB_CLAUSE_END = 0x20;  // comma closing a verb clause
inline constexpr uint8_t B40_APPOSITION_COMMA = 0x10;  // apposition or enumeration comma
inline constexpr uint8_t B40_COMMA_DONE = 0x02;       // comma finished by pass 2, or in a list
inline constexpr uint8_t B40_NAME_SEPARATOR = 0x01;  // separator inside a proper-noun group's names

// B43 target article, as synthesis and transfer write and read it.
inline constexpr uint8_t B43_NO_ARTICLE = 0x01;
inline constexpr uint8_t B43_DEFINITE = 0x04;
inline constexpr uint8_t B43_INDEFINITE = 0x08;
inline constexpr uint8_t B43_ARTICLE_WRITTEN = 0x10;
inline constexpr uint8_t B43_COMPLETED_BY_DE = 0x20;
inline constexpr uint8_t B43_COMPLETED_BY_A = 0x80;

// B44 target gender and number.
inline constexpr uint8_t B44_M = 0x80, B44_F = 0x40, B44_SINGULAR = 0x01, B44_PLURAL = 0x02;

// B45 target placement; on word zero the predicate's verb form.
inline constexpr uint8_t B45_POSTAD = 0x02;      // an apposition put after its word
inline constexpr uint8_t B45_BEFORE_NOUN = 0x80;  // a left modifier that stays before its noun
inline constexpr uint8_t B45_AFTER_NOUN = 0x40;   // a modifier placed after its noun
inline constexpr uint8_t B45_ADV_BEFORE = 0x20;   // an adverb placed before its word
inline constexpr uint8_t B45_ADV_AFTER = 0x10;    // an adverb placed after its word
inline constexpr uint8_t B45_HEAD_STAYS = 0x08;   // set by rules: no adnominal group moves before this head
inline constexpr uint8_t B45_PRED_FIRST = 0x01;   // a predicate put before its subject

// B49 voice marks read by the rearrangement.
inline constexpr uint8_t B49_FRONTED = 0x02;        // a phrase put before its predicate (agent made subject)
inline constexpr uint8_t B49_VOICE_SETTLED = 0x10;  // on a predicate
inline constexpr uint8_t B49_PASSIVE_HUMAN = 0x05;  // on a subject: a human subject of a passive predicate

// B50 mood. Bit 0x01 marks a word folded into another (a modal, an
// auxiliary, NOT, a particle ...): the passes step over it and it is not
// printed on its own.
inline constexpr uint8_t B50_CONDL = 0x80, B50_QUEST = 0x40, B50_NEG = 0x20, B50_IMPRT = 0x10;
inline constexpr uint8_t B50_REFLX = 0x08, B50_POTNT = 0x04, B50_PROV = 0x02;
inline constexpr uint8_t B50_FOLDED = 0x01;

// B51 clause boundary.
inline constexpr uint8_t B51_SSU = 0xFF;         // end of a clause unit
inline constexpr uint8_t B51_PART_START = 0xF0;  // first word of an embedded part
inline constexpr uint8_t B51_PART_END = 0xF7;    // last word of an embedded part

// B53 word state.
inline constexpr uint8_t B53_SETTR = 0x80;       // not to be translated further
inline constexpr uint8_t B53_MB_JOINED = 0x40;   // before-text joins the main text without a blank
inline constexpr uint8_t B53_MA_JOINED = 0x20;   // after-text joins the main text without a blank
inline constexpr uint8_t B53_RESOLVED = 0x10;    // homograph resolved
inline constexpr uint8_t B53_MOVED_IN = 0x08;    // reading moved in by MVEHM
inline constexpr uint8_t B53_NO_BLANK = 0x04;    // no blank after the word
inline constexpr uint8_t B53_PREP_CHOSEN = 0x02;  // Spanish preposition text chosen by the preposition pass
inline constexpr uint8_t B53_PREP_LINKED = 0x01;  // preposition linked

// B54 requests and look-up flags.
inline constexpr uint8_t B54_SETVB = 0x80, B54_SETADV = 0x40;
inline constexpr uint8_t B54_SLASH_REMOVED = 0x10;  // a final slash was removed in look-up
inline constexpr uint8_t B54_MARKUP = 0x04;         // in-text markup word ("$$ET") or input flag 0x04
inline constexpr uint8_t B54_REPLACEMENT = 0x03;    // replacement flags of idiom replacement

// B58 gender byte of the 'B' line.
inline constexpr uint8_t B58_REFI = 0x08;
inline constexpr uint8_t B58_FULL_STOP = 0x04;  // a final full stop was removed, or the text ends in one

// B84 hyphenated-compound class.
inline constexpr uint8_t B84_COMPOUND = 0x40;  // second homograph pass runs only HMNUM 1, 20, 21

// B91 reading flags.
inline constexpr uint8_t B91_HAS_READINGS = 0x04;  // the word has further readings
inline constexpr uint8_t B91_SET_PHRASE = 0x10;    // cleared when the set phrase is cancelled
inline constexpr uint8_t B91_HEADER = 0x20;        // from the record header
inline constexpr uint8_t B91_HYPHENATED = 255;     // value: hyphenated compound
inline constexpr uint8_t B91_POS_E0 = 254;         // value: set for POS 0xE0

// B101 meaning mark: the chosen meaning's topical-glossary letter, or one of these.
inline constexpr char B101_NOT_FOUND = 'N';
inline constexpr char B101_IDIOM = 'I';
inline constexpr char B101_DM_SET = 'X';  // meaning chain replaced by a routine (Set_dm)
inline constexpr char B101_MN_SET = 'Y';  // main text set by a routine (Set_mn)
inline constexpr char B101_BYPASSED = '0';

// B104 (LXMNG).
inline constexpr uint8_t LXMNG_ICON = 0xF0;

// B105 case and marks.
inline constexpr uint8_t B105_AC = 0x03;       // case: 2 initial capital, 3 all capitals
inline constexpr uint8_t B105_CAPITAL = 0x02, B105_ALL_CAPITALS = 0x01;
inline constexpr uint8_t B105_NOPREP = 0x04;   // also a title written with initial capitals
inline constexpr uint8_t B105_TITLE_CAPS = 0x08;  // a title written all in capitals
inline constexpr uint8_t B105_PROPER = 0x10;   // bypass or proper noun

// B106 dictionary and idiom flags (words with B106 of 8 or more get no
// lexical routine).
inline constexpr uint8_t B106_LS_FLAG = 0x01;     // the LS number had bit 23 set
inline constexpr uint8_t B106_HEADER = 0x03;      // low bits from the record header
inline constexpr uint8_t B106_LS_MEANING = 0x30;  // meaning set by an LS rule (0x10 or 0x20)
inline constexpr uint8_t B106_IDIOM = 0xC0;       // word of an idiom (either bit)
inline constexpr uint8_t B106_IDIOM_FIRST = 0x80, B106_IDIOM_FURTHER = 0x40;

// B131 adverb class (dictionary code 12).
inline constexpr uint8_t B131_ADVNN = 0x80, B131_ADVVB = 0x40, B131_ADVADJ = 0x20;
inline constexpr uint8_t B131_ADVNUM = 0x10, B131_NEGADV = 0x02;

// B132 (dictionary code 13).
inline constexpr uint8_t B132_TP = 0x80, B132_GRP = 0x40, B132_VNHM = 0x10;
inline constexpr uint8_t B132_HYPHEN = 0x04;  // a hyphen inside the word

// B133 (dictionary code 14).
inline constexpr uint8_t B133_MOTN = 0x80, B133_ANOB = 0x40, B133_ABSOB = 0x10;
inline constexpr uint8_t B133_CONOB = 0x08, B133_ANSUB = 0x01;

// B134 (dictionary code 15).
inline constexpr uint8_t B134_PRESAJ = 0x08, B134_PASTAJ = 0x04, B134_PRESAV = 0x02;
inline constexpr uint8_t B134_PASTAV = 0x01;

// B138 adverb semantics (dictionary codes 16 and 19).
inline constexpr uint8_t B138_TI = 0x80, B138_PLACE = 0x40, B138_MA = 0x20, B138_DEG = 0x10;
inline constexpr uint8_t B138_FRQ = 0x08, B138_MODA = 0x04, B138_DIRCTN = 0x02;
inline constexpr uint8_t B138_FUTADV = 0x01;
// Adverbs that the rearrangement places beside their verb.
inline constexpr uint8_t B138_BESIDE_VERB = B138_TI | B138_MA | B138_DEG | B138_FRQ | B138_MODA;  // 0xBC

// B139 (dictionary code 20).
inline constexpr uint8_t B139_INSAN = 0x20;

// B145: its low nibble is the word's current meaning number (and SMC set).
inline constexpr uint8_t B145_MEANING = 0x0F;

// B148 category bitmap marks.
inline constexpr uint8_t B148_CAT = 0x80;       // B226 holds a category bitmap
inline constexpr uint8_t B148_BLOCKED = 0x20;   // a hierarchy row with a blocking code was met

// B152 replacement and set-phrase flags.
inline constexpr uint8_t B152_REPLACEMENT = 0x88;  // words of a replacement phrase
inline constexpr uint8_t B152_RESTORE_DM = 0x10;   // restore B238 into B194 on cancel

// B156 SMC array and clue marks.
inline constexpr uint8_t B156_SMC = 0x80;      // B242 holds an SMC array
inline constexpr uint8_t B156_CLUES = 0x40;    // B206 has more than one clue node
inline constexpr uint8_t B156_MEANING = 0x0F;  // with B156_CLUES: the meaning whose clue node counts

// B169 case of the word and of the sentence; B170 output case requests.
inline constexpr uint8_t B169_CAPITAL = 0x02, B169_ALL_CAPITALS = 0x01;
inline constexpr uint8_t B169_SENTENCE_INITIAL = 0x40, B169_SENTENCE_ALL = 0x80;
inline constexpr uint8_t B170_SENTENCE_INITIAL = 0x40, B170_SENTENCE_ALL = 0x80;

// B171 (dictionary code 23).
inline constexpr uint8_t B171_CLAUSE_OPENER = 0x80;  // this value and above

// Word zero as sentence header.
inline constexpr uint8_t WZ_B50_FIGURE = 0x80;   // inside a figure or title
inline constexpr uint8_t WZ_B50_HEADING_MARK = 0x40;  // heading, unless its word begins "$$"
inline constexpr uint8_t WZ_B50_HEADING = 0x08;
inline constexpr uint8_t WZ_B144_REARRANGED = 0x80;  // the output order was rearranged

// ---- the record --------------------------------------------------------------

// Bytes from 194 on hold pointers and lengths, not byte fields. The
// subscript of a record with such a number gives a spare byte that reads
// as 0; a write into it is refused with the trace line of aa_set_byte
// ("Word %02x: B%u is no byte field, write of %02x refused", word ff for a
// record outside the analysis area). Since the subscript cannot see the
// write itself, the line is written when the spare byte is next handed
// out, after every step of the pass sequence, or by aa_refused_flush();
// a write of 0 changes nothing that a read could see.
struct AA;
[[gnu::cold]] uint8_t& aa_refused_byte(const AA* record, unsigned n);
void aa_refused_flush();

struct AA {
  uint8_t b[AA_BYTES];

  uint8_t& operator[](unsigned n) { return n < AA_BYTES ? b[n] : aa_refused_byte(this, n); }
  uint8_t operator[](unsigned n) const { return n < AA_BYTES ? b[n] : 0; }

  DM* B194;               // dictionary-meaning chain
  char* B198;             // main meaning text `MN` (length B60)
  const char* B202;       // text printed before the word's position, or null
  ClueNode* B206;         // prepositional-clue list, or null
  uint32_t B210;          // LS number `lsnum`
  ls_node* B214;          // the word's LS rule nodes
  char* B218;             // before-text `MB` (length B120)
  char* B222;             // after-text `MA` (length B124)
  uint8_t* B226;          // 70-byte semantic category bitmap `CAT`, or null
  char* B230;             // look-up text with full stops turned into blanks
  void* B234;             // saved pointer
  DM* B238;               // saved meaning chain (restored on a cancelled set phrase)
  uint8_t* B242;          // SMC array, 16 sets of 10 bytes, or null
  const char* B246;       // dictionary key of the chosen record
  uint8_t B250;           // length of the word text
  char* B251;             // the word as read, upper case, without case prefix
  char* B255;             // a second text of the word
};

// The analysis area: AA_RECORDS records in the permanent store. Record 0 is
// word zero, FW (1) to EOS the words, EOS + 1 the end pseudo-word, HM_FIRST
// to HMEND the homograph area.
extern AA* aa_table;
// One bit per record, set whenever the record is handed out: the reset of
// the unused records (aa_wipe_unused) clears only those handed out since it
// last cleared them, the others being clear still. Every access to a record
// goes through A(); aa_touch_all() marks all records (a new area).
extern uint64_t aa_touched[AA_RECORDS / 64];
inline AA& A(unsigned i) {
  i &= 0xFF;
  aa_touched[i >> 6] |= uint64_t{1} << (i & 63);
  return aa_table[i];
}
inline AA& word_zero() { return A(WORD_ZERO); }
inline void aa_touch_all() {
  for (uint64_t& bits : aa_touched) bits = ~uint64_t{0};
}

// Access by byte number, as the rule language and the record dump address a
// record: bytes 0 to 193. A read from 194 on gives 0; a write there is
// refused with a trace line and leaves the record unchanged.
inline uint8_t aa_get_byte(unsigned w, unsigned n) { return n < AA_BYTES ? A(w).b[n] : 0; }
void aa_set_byte(unsigned w, unsigned n, uint8_t value);

// Counts the steps of a walk along a link chain: step() is false, after one
// trace line naming the walk, once WALK_LIMIT steps have been made.
//   WalkLimit limit{"reading chain"};
//   for (unsigned r = A(w)[B55]; r && limit.step(); r = A(r)[B55]) ...
struct WalkLimit {
  const char* what;
  unsigned steps = 0;
  bool step() { return ++steps <= WALK_LIMIT || walk_limit_reached(what, steps); }
  static bool walk_limit_reached(const char* what, unsigned steps);
};
