// The compiler of the LS dot-command language. A term is compiled in three
// stages: a prefix of the second and third characters ("Z-" clear, "S-"
// set, "N-" negate; one only, in that order), the suffixes ",R" (restore
// CW after a class command) and ",M" (reported to the caller), then the
// forms below in their order, the first that matches giving the rows:
// a semantic name, a keyword ".#", ".CLS#", the DE/DU and 2A/AU terms, a
// syntactic macro, the reading-choice terms, ".TC=h", ".MML", ".TGTL=l",
// ".DOPM", the register assignments, ".BEGNEG"/".ENDNEG", ".SB"/".SE",
// ".MID", ".SC#", the byte tests and actions ".B#,op,h", the moves, the
// ".IF" words, "+" and "/". Anything else is one all-zero row.
//
// The interpreter that runs the rows is ls_check; the class commands are
// cls_rule.
#include "rules/lsmacro.h"

#include <cstring>
#include <string>

#include "dictionary/sem_name.h"
#include "messages.h"

// Rows are scanned top down and the first whose language and name fit is used, up to the END row,
// so new rows go above it. Apart from END each row is of language 'E', so a term of another
// language gets only the built-in forms. An expansion is compiled again as a term: ".DEF" becomes
// ".B43,O,80" and ends as the row F3 80 43. In an expansion XX stands for what the term has after
// the "=" of the name. The byte number is decimal, the value after the operation hexadecimal.
const syntax_macro syntax_macros[] = {
    // bit tests (139)
    {'E', ".ABLCS", ".B3,O,04"},
    {'E', ".ABS", ".B11,O,02"},
    {'E', ".ABSOB", ".B133,O,10"},
    {'E', ".AC", ".B105,O,03"},
    {'E', ".ACCCS", ".B3,O,10"},
    {'E', ".ADVADJ", ".B131,O,20"},
    {'E', ".ADVNN", ".B131,O,80"},
    {'E', ".ADVNUM", ".B131,O,10"},
    {'E', ".ADVVB", ".B131,O,40"},
    {'E', ".AINT", ".B6,O,01"},
    {'E', ".ALLCS", ".B3,O,02"},
    {'E', ".AMB", ".B11,O,20"},
    {'E', ".AN", ".B11,O,40"},
    {'E', ".ANOB", ".B133,O,40"},
    {'E', ".ANSUB", ".B133,O,01"},
    {'E', ".AREF", ".B5,O,04"},
    {'E', ".ASO", ".B6,O,02"},
    {'E', ".ASOR", ".B6,O,02"},
    {'E', ".ATRAN", ".B6,O,08"},
    {'E', ".CADJ", ".B12,O,40"},
    {'E', ".CADV", ".B12,O,08"},
    {'E', ".CAUS", ".B3,O,02"},
    {'E', ".CLPRD", ".B34,O,02"},
    {'E', ".CLSBJ", ".B34,O,01"},
    {'E', ".CMOD", ".B12,O,01"},
    {'E', ".CN", ".B12,O,80"},
    {'E', ".CON", ".B11,O,01"},
    {'E', ".CONDL", ".B50,O,80"},
    {'E', ".CONJ", ".B12,O,04"},
    {'E', ".CONOB", ".B133,O,08"},
    {'E', ".CONT", ".B3,O,08"},
    {'E', ".CPART", ".B12,O,20"},
    {'E', ".CPRON", ".B12,O,02"},
    {'E', ".CSF", ".B12,O,02"},
    {'E', ".CT", ".B11,O,10"},
    {'E', ".CVB", ".B12,O,10"},
    {'E', ".DATCS", ".B3,O,20"},
    {'E', ".DEF", ".B43,O,80"},
    {'E', ".DEG", ".B138,O,10"},
    {'E', ".DIRCTN", ".B138,O,02"},
    {'E', ".F", ".B4,O,40"},
    {'E', ".FIN", ".B3,O,80"},
    {'E', ".FORML", ".B50,O,01"},
    {'E', ".FRQ", ".B138,O,08"},
    {'E', ".FUT", ".B3,O,20"},
    {'E', ".FUTADV", ".B138,O,01"},
    {'E', ".GABL", ".B5,O,04"},
    {'E', ".GACC", ".B5,O,10"},
    {'E', ".GALL", ".B5,O,02"},
    {'E', ".GDAT", ".B5,O,20"},
    {'E', ".GENCS", ".B3,O,40"},
    {'E', ".GG", ".B6,O,20"},
    {'E', ".GGEN", ".B5,O,40"},
    {'E', ".GI", ".B6,O,80"},
    {'E', ".GINS", ".B5,O,08"},
    {'E', ".GNCO", ".B5,O,08"},
    {'E', ".GNOM", ".B5,O,80"},
    {'E', ".GOA", ".B7,O,40"},
    {'E', ".GOADJ", ".B7,O,08"},
    {'E', ".GOG", ".B6,O,10"},
    {'E', ".GOI", ".B6,O,40"},
    {'E', ".GONC", ".B7,O,08"},
    {'E', ".GOO", ".B7,O,80"},
    {'E', ".GOZUI", ".B6,O,20"},
    {'E', ".GPNC", ".B7,O,02"},
    {'E', ".GRP", ".B132,O,40"},
    {'E', ".GRPA", ".B5,O,01"},
    {'E', ".GRPD", ".B5,O,02"},
    {'E', ".GSOA", ".B7,O,10"},
    {'E', ".GSOD", ".B7,O,20"},
    {'E', ".GSOG", ".B7,O,40"},
    {'E', ".GZUI", ".B6,O,10"},
    {'E', ".HU", ".B11,O,80"},
    {'E', ".ICON", ".B104,O,F0"},
    {'E', ".IMP", ".B3,O,10"},
    {'E', ".IMPRT", ".B50,O,10"},
    {'E', ".INDEF", ".B43,O,40"},
    {'E', ".INSAN", ".B139,O,20"},
    {'E', ".INSCS", ".B3,O,08"},
    {'E', ".INST", ".B43,O,08"},
    {'E', ".IOBJ", ".B7,O,04"},
    {'E', ".LINK", ".B7,O,20"},
    {'E', ".LOC", ".B43,O,04"},
    {'E', ".M", ".B4,O,80"},
    {'E', ".MA", ".B138,O,20"},
    {'E', ".MODA", ".B138,O,04"},
    {'E', ".MODADJ", ".B34,O,04"},
    {'E', ".MODDEF", ".B34,O,20"},
    {'E', ".MODINDF", ".B34,O,10"},
    {'E', ".MOTN", ".B133,O,80"},
    {'E', ".MS", ".B11,O,08"},
    {'E', ".NCO", ".B7,O,10"},
    {'E', ".NEG", ".B50,O,20"},
    {'E', ".NEGADV", ".B131,O,02"},
    {'E', ".NMR", ".B134,O,01"},
    {'E', ".NOART", ".B43,O,08"},
    {'E', ".NOMCS", ".B3,O,80"},
    {'E', ".NOMOD", ".B134,O,04"},
    {'E', ".NOPREP", ".B105,O,04"},
    {'E', ".NPRD", ".B7,O,01"},
    {'E', ".PA", ".B3,O,40"},
    {'E', ".PASTAJ", ".B134,O,04"},
    {'E', ".PASTAV", ".B134,O,01"},
    {'E', ".PFIN", ".B3,O,40"},
    {'E', ".PLACE", ".B138,O,40"},
    {'E', ".POTNT", ".B50,O,04"},
    {'E', ".PR", ".B3,O,80"},
    {'E', ".PRED", ".B37,O,80"},
    {'E', ".PRESAJ", ".B134,O,08"},
    {'E', ".PRESAV", ".B134,O,02"},
    {'E', ".PRFCT", ".B3,O,08"},
    {'E', ".PROG", ".B3,O,04"},
    {'E', ".PROV", ".B50,O,02"},
    {'E', ".PSV", ".B3,O,01"},
    {'E', ".QUAN", ".B11,O,04"},
    {'E', ".QUEST", ".B50,O,40"},
    {'E', ".RDO", ".B133,O,10"},
    {'E', ".REDUP", ".B132,O,02"},
    {'E', ".REFI", ".B58,O,08"},
    {'E', ".REFL", ".B6,O,20"},
    {'E', ".REFLX", ".B50,O,08"},
    {'E', ".REPR", ".B50,O,08"},
    {'E', ".SDI", ".B6,O,40"},
    {'E', ".SEIN", ".B6,O,80"},
    {'E', ".SEINHA", ".B6,O,04"},
    {'E', ".SII", ".B6,O,80"},
    {'E', ".SIP", ".B7,O,02"},
    {'E', ".SPF", ".B7,O,20"},
    {'E', ".STATV", ".B139,O,08"},
    {'E', ".STEM", ".B7,O,01"},
    {'E', ".SUBJNCTV", ".B50,O,04"},
    {'E', ".TENT", ".B3,O,20"},
    {'E', ".TI", ".B138,O,80"},
    {'E', ".TO", ".B4,O,10"},
    {'E', ".TP", ".B132,O,80"},
    {'E', ".VACCS1", ".B7,O,08"},
    {'E', ".VACCS2", ".B7,O,04"},
    {'E', ".VNHM", ".B132,O,10"},
    {'E', ".VOLACT", ".B139,O,80"},
    // link tests (35)
    {'E', ".AD", ".B20,NE,00"},
    {'E', ".ADVVERB", ".B23,NE,0"},
    {'E', ".ANTEC", ".B22,NE,00"},
    {'E', ".APGV", ".B119,NE,00"},
    {'E', ".APP", ".B118,NE,00"},
    {'E', ".CL", ".B22,NE,00"},
    {'E', ".CPRT", ".B27,NE,00"},
    {'E', ".CWRD", ".B17,NE,00"},
    {'E', ".GGV", ".B30,NE,00"},
    {'E', ".INF", ".B21,NE,00"},
    {'E', ".INFGV", ".B31,NE,00"},
    {'E', ".LINKGVR", ".B97,NE,00"},
    {'E', ".LMOD", ".B16,NE,00"},
    {'E', ".LXMNG", ".B104,NE,00"},
    {'E', ".MODL", ".B26,NE,00"},
    {'E', ".MODP", ".B130,NE,00"},
    {'E', ".MODR", ".B27,NE,00"},
    {'E', ".OBJ", ".B18,NE,00"},
    {'E', ".OBJ2", ".B19,NE,00"},
    {'E', ".PCOMP", ".B24,NE,00"},
    {'E', ".PGV", ".B35,NE,00"},
    {'E', ".PMOD", ".B128,NE,00"},
    {'E', ".POTCLE", ".B146,NE,00"},
    {'E', ".POTCLO", ".B136,NE,00"},
    {'E', ".PRDNADJ", ".B96,NE,00"},
    {'E', ".PSUBJ", ".B111,NE,00"},
    {'E', ".RMOD", ".B17,NE,00"},
    {'E', ".SEMAGNT", ".B117,NE,00"},
    {'E', ".SEMGVR", ".B103,NE,00"},
    {'E', ".SEMHDN", ".B114,NE,00"},
    {'E', ".SEMMOD", ".B115,NE,00"},
    {'E', ".SEMOBJ", ".B102,NE,00"},
    {'E', ".SEMPRED", ".B116,NE,00"},
    {'E', ".SPRED", ".B108,NE,00"},
    {'E', ".VERBADV", ".B33,NE,00"},
    // some-bit tests (2)
    {'E', ".ANHU", ".B11,NZ,C0"},
    {'E', ".SUBJ", ".B36,NZ,C0"},
    // equality tests (10)
    {'E', ".BPQ=", ".B8,E,XX"},
    {'E', ".DOCTYP", ".B254,E,00"},
    {'E', ".HMNUM=", ".B137,E,XX"},
    {'E', ".LXMNG=", ".B104,E,XX"},
    {'E', ".NUM", ".B1,E,A0"},
    {'E', ".POS=", ".B1,E,XX"},
    {'E', ".POTCLE=", ".B146,E,XX"},
    {'E', ".POTCLO=", ".B136,E,XX"},
    {'E', ".SSU", ".B51,E,FF"},
    {'E', ".TG=", ".B255,E,XX"},
    // bit settings (8)
    {'E', ".POSSAD", ".B43,BN,01"},
    {'E', ".POSTAD", ".B45,BN,02"},
    {'E', ".PREAD", ".B43,BN,02"},
    {'E', ".S-IMPERF", ".B8,BN,42"},
    {'E', ".S-PERF", ".B8,BN,41"},
    {'E', ".SETADV", ".B54,BN,40"},
    {'E', ".SETTR", ".B53,BN,80"},
    {'E', ".SETVB", ".B54,BN,80"},
    // moves along a link byte (35)
    {'E', ".BAD", ".B20"},
    {'E', ".BADVVERB", ".B23"},
    {'E', ".BANTEC", ".B32"},
    {'E', ".BAPGV", ".B119"},
    {'E', ".BAPP", ".B118"},
    {'E', ".BCL", ".B22"},
    {'E', ".BCPRT", ".B27"},
    {'E', ".BCWRD", ".B17"},
    {'E', ".BGGV", ".B30"},
    {'E', ".BGVR2", ".B29"},
    {'E', ".BINF", ".B21"},
    {'E', ".BINFGV", ".B31"},
    {'E', ".BLINKGVR", ".B97"},
    {'E', ".BLMOD", ".B16"},
    {'E', ".BMODL", ".B26"},
    {'E', ".BMODP", ".B130"},
    {'E', ".BMODR", ".B27"},
    {'E', ".BOBJ", ".B18"},
    {'E', ".BOBJ2", ".B19"},
    {'E', ".BPGV", ".B35"},
    {'E', ".BPMOD", ".B128"},
    {'E', ".BPRDNADJ", ".B96"},
    {'E', ".BPSUBJ", ".B111"},
    {'E', ".BRELPRN", ".B22"},
    {'E', ".BRENUM", ".B47"},
    {'E', ".BRMOD", ".B17"},
    {'E', ".BSEMAGNT", ".B117"},
    {'E', ".BSEMGVR", ".B103"},
    {'E', ".BSEMHDN", ".B114"},
    {'E', ".BSEMMOD", ".B115"},
    {'E', ".BSEMOBJ", ".B102"},
    {'E', ".BSEMPRED", ".B116"},
    {'E', ".BSPRED", ".B108"},
    {'E', ".BVERBADV", ".B33"},
    {'E', ".MODNOUN", ".B16"},
    // class commands (60)
    {'E', ".ACCOBJ", ".CLS50"},
    {'E', ".ADGEN", ".CLS1"},
    {'E', ".BADGEN", ".CLS17"},
    {'E', ".BADGEN2", ".CLS16"},
    {'E', ".BADGV", ".CLS19"},
    {'E', ".BADGV2", ".CLS18"},
    {'E', ".BC", ".CLS68"},
    {'E', ".BCLGV", ".CLS67"},
    {'E', ".BENUM", ".CLS8"},
    {'E', ".BGVR", ".CLS65"},
    {'E', ".BLENUM", ".CLS20"},
    {'E', ".BMP20", ".CLS45"},
    {'E', ".BMP47", ".CLS70"},
    {'E', ".BMP48", ".CLS46"},
    {'E', ".BMP102", ".CLS47"},
    {'E', ".BPCOMP", ".CLS7"},
    {'E', ".CLGV", ".CLS66"},
    {'E', ".DATOBJ", ".CLS51"},
    {'E', ".ENUM", ".CLS48"},
    {'E', ".GENOBJ", ".CLS52"},
    {'E', ".GVR", ".CLS64"},
    {'E', ".IMPER", ".CLS71"},
    {'E', ".IMPERF", ".CLS53"},
    {'E', ".INSOBJ", ".CLS54"},
    {'E', ".INT1", ".CLS28"},
    {'E', ".INT2", ".CLS29"},
    {'E', ".LENUM", ".CLS41"},
    {'E', ".LGOV1", ".CLS21"},
    {'E', ".LGOV2", ".CLS22"},
    {'E', ".LGOV3", ".CLS23"},
    {'E', ".LGOV4", ".CLS24"},
    {'E', ".LGR1", ".CLS25"},
    {'E', ".LGR2", ".CLS26"},
    {'E', ".LOCOBJ", ".CLS55"},
    {'E', ".MODNOUN2", ".CLS2"},
    {'E', ".N-ENUM", ".CLS73"},
    {'E', ".N-GVR", ".CLS69"},
    {'E', ".N-IMPER", ".CLS72"},
    {'E', ".N-IMPERF", ".CLS59"},
    {'E', ".N-LENUM", ".CLS74"},
    {'E', ".N-PERF", ".CLS60"},
    {'E', ".N-PL", ".CLS76"},
    {'E', ".N-RENUM", ".CLS75"},
    {'E', ".N-SEMOBJ", ".CLS49"},
    {'E', ".N-SG", ".CLS77"},
    {'E', ".NOLINK", ".CLS14"},
    {'E', ".NPREP", ".CLS5"},
    {'E', ".NPREPA", ".CLS9"},
    {'E', ".PERF", ".CLS56"},
    {'E', ".PL", ".CLS57"},
    {'E', ".RENUM", ".CLS42"},
    {'E', ".RG1", ".CLS27"},
    {'E', ".S-PL", ".CLS61"},
    {'E', ".S-SG", ".CLS62"},
    {'E', ".SG", ".CLS58"},
    {'E', ".SUBJPRED", ".CLS13"},
    {'E', ".SYMB", ".CLS63"},
    {'E', ".VBACC", ".CLS12"},
    {'E', ".VBACC1", ".CLS30"},
    {'E', ".VBPREP", ".CLS4"},
    {'*', "END", ""},
};

namespace {

// Filled by position in lsmacro_lookup and lsmacro_expand, so the order of the fields must stay.
// It is passed by value: a prefix found on a macro's name still holds for its expansion, but
// nothing flows back to the caller.
struct Flags {
  int negate, set, clear, restore;
};

// A macro that expands into another goes at most this deep.
constexpr int MAX_EXPANSION_DEPTH = 8;

// Appends rows to the caller's array. count is the caller's own counter and is not reset here, so
// several terms can be compiled one after another into the same array; it must hold a valid start
// value before the first.
struct Out {
  ls_row* rows;
  unsigned* count;
  unsigned capacity;
  void row(uint8_t op, uint8_t value = 0, uint8_t arg = 0) {
    // A full array drops the row with a trace and leaves count alone. The compile goes on and
    // still reports success, so the trace is the one sign of a cut-off rule.
    if (*count >= capacity) {
      dbg_printf("LS term gives more rows than its array holds\n");
      return;
    }
    ls_row& r = rows[*count];
    r[0] = op;
    r[1] = value;
    r[2] = arg;
    r[3] = 0;
    ++*count;
  }
};

bool starts(std::string_view t, std::string_view p) { return t.substr(0, p.size()) == p; }
bool ends(std::string_view t, std::string_view s) { return t.size() >= s.size() && t.substr(t.size() - s.size()) == s; }
// Past the end this gives an empty view, where substr itself would throw std::out_of_range. The
// forms below rely on it when they read at fixed positions of a short term.
std::string_view from(std::string_view t, size_t pos) { return pos < t.size() ? t.substr(pos) : std::string_view{}; }

// Capitals only: a lower-case letter ends a number. Decimal numbers use it too, and lsmacro_number
// turns away digits that reach the base.
int hex_digit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// A register named by ",PW" or ",Wx" at the start of text: its code, or -1.
int register_suffix(std::string_view text) {
  // PW has code 0, so "no register" has to be -1. CW is not accepted here, since it is the
  // register the word is taken from.
  if (starts(text, ",PW")) return 0;
  unsigned x, n;
  if (starts(text, ",W") && lsmacro_number('x', from(text, 2), &x, &n)) return static_cast<int>(x + 2);
  return -1;
}

// Form 6: the reading-choice terms, each with or without "=h".
bool reading_choice(std::string_view t, Out& out) {
  static constexpr struct {
    // The placeholders of a template are the lower-case letters h, x and l and the "#", so a name
    // used in one must be free of them.
    const char* name;
    uint8_t value;
  } TERMS[] = {{".HMPOS", 0}, {".HMBPQ", 3}, {".HMSC", 1}, {".HMGEN", 2}};
  unsigned v, n;
  for (const auto& term : TERMS) {
    std::string with_value = std::string(term.name) + "=h";
    // The form with a value is tried first, because a template also matches a longer term: ".HMSC"
    // alone would accept ".HMSC=5" and lose the 5. That term gives the rows EF 01 00 and F9 05 00,
    // the second being what ".TC=5" gives.
    if (lsmacro_match_template(t, with_value, &v, &n)) {
      out.row(0xEF, term.value);
      out.row(0xF9, static_cast<uint8_t>(v));
      return true;
    }
    if (lsmacro_match_template(t, term.name, &v, &n)) {
      out.row(0xEF, term.value);
      return true;
    }
  }
  return false;
}

// Form 9: ".PW", ".CW", ".Wx" register assignments, and the long form that
// writes a link between the two registers' words.
bool register_assignment(std::string_view t, Out& out) {
  unsigned x, n;
  // Just the start of the term is checked, so ".CWRD" would pass as a CW assignment. It does not
  // get here because the macro table is searched before these forms.
  bool named = starts(t, ".PW") || starts(t, ".CW") || (starts(t, ".W") && lsmacro_number('x', from(t, 2), &x, &n));
  if (!named) return false;
  // The source register goes in the high half and the target in the low half, as ls_wp_assign
  // takes them apart. The names are read at positions 1 and 4, and the character between them is
  // not checked: ".PW=CW" gives 0 * 16 + 1 = 0x01.
  auto value = static_cast<uint8_t>(lsmacro_wp_code(t.substr(1, 2)) * 16 + lsmacro_wp_code(from(t, 4).substr(0, 2)));
  if (t.size() <= 6) {
    out.row(0xFC, value);
    return true;
  }
  // With arg 1 ls_wp_assign keeps the two registers but copies no word, which leaves both words
  // intact for the link that the next row describes. The two rows therefore belong together, in
  // this order.
  out.row(0xFC, value, 1);
  unsigned byte = 0, length = 0, second = 0;
  // After the first byte number two characters are skipped, the separator and the second "B". In
  // ".CW,WA,B16,B97" the first form is 3 long, so the second number is read at 7 + 3 + 2 = 12, and
  // the rows are FC 12 01 and E1 with 16 and 97. Without a second number the byte is 0, which
  // means no reverse link in ls_wp_byte_set.
  if (lsmacro_match_template(from(t, 7), "B#", &byte, &length)) second = lsmacro_value('#', from(t, 7 + length + 2));
  out.row(0xE1, static_cast<uint8_t>(byte), static_cast<uint8_t>(second));
  return true;
}

// Form 12: ".MID" with a selector, for a register's word or as the default.
void meaning_selector(std::string_view t, Out& out) {
  // Position 4 is a separator and is skipped unread. In ".MID,WA,1F" the register stands at 5 and
  // the hexadecimal selector at 8, which gives FD 02 1F.
  std::string_view rest = from(t, 5);
  unsigned x, n;
  if (starts(rest, "PW") || (starts(rest, "W") && lsmacro_number('x', from(rest, 1), &x, &n))) {
    out.row(0xFD, static_cast<uint8_t>(lsmacro_wp_code(rest.substr(0, 2))),
            static_cast<uint8_t>(lsmacro_value('h', from(t, 8))));
    return;
  }
  out.row(0xFD, 0, static_cast<uint8_t>(lsmacro_value('h', rest)));
}

// Form 14: the op of a byte form ".B#,op,h" under the prefix flags; 0 when
// the operation has no row.
uint8_t byte_form_op(std::string_view op, const Flags& f) {
  // Z- and S- turn a test into the action on the same byte, and N- turns it into the opposite
  // test. For ".B43,O,80" the plain op is F3, with N- F5, with S- F8 (as BN) and with Z- F7 (as
  // BF). Z is the mirror of O, so its set and clear ops are exchanged. BN, BF and CH are actions
  // already and ignore the flags, which lets ".S-PERF" expand to a BN form while the set flag is
  // still on.
  bool alter = f.set || f.clear;
  if (op == "E") return alter ? 0xF9 : f.negate ? 0xF4 : 0xF2;
  if (op == "NE") return alter ? 0xF9 : f.negate ? 0xF2 : 0xF4;
  if (op == "O") return f.set ? 0xF8 : f.clear ? 0xF7 : f.negate ? 0xF5 : 0xF3;
  if (op == "Z") return f.set ? 0xF7 : f.clear ? 0xF8 : f.negate ? 0xF3 : 0xF5;
  if (op == "NZ") return f.set ? 0xF8 : f.clear ? 0xF7 : f.negate ? 0xF5 : 0xF6;
  if (op == "BN") return 0xF8;
  if (op == "BF") return 0xF7;
  if (op == "CH") return 0xF9;
  return 0;
}

bool byte_form(std::string_view t, const Flags& f, Out& out) {
  unsigned byte, length;
  if (!lsmacro_match_template(t, ".B#,", &byte, &length)) return false;
  std::string_view rest = from(t, length);
  size_t comma = rest.find(',');
  uint8_t op = byte_form_op(rest.substr(0, comma), f);
  // An unknown operation is no error but a sign that the term is something else: ".B0,+,3" and
  // ".B20,WA" both fit ".B#,", and they have to fall through to the moves.
  if (!op) return false;
  // A form without a value, such as ".B5,E", is compiled with the value 0.
  unsigned value = comma == std::string_view::npos ? 0 : lsmacro_value('h', from(rest, comma + 1));
  out.row(op, static_cast<uint8_t>(value), static_cast<uint8_t>(byte));
  return true;
}

// Form 15: the moves, each optionally followed by the register that takes
// the word CW has moved to.
bool move(std::string_view t, Out& out) {
  static constexpr struct {
    const char* form;
    uint8_t value;
    int arg;  // -1: the number of the form
  } MOVES[] = {{".B0,+,#", 0x4E, -1}, {".B0,-,#", 0x60, -1}, {".B#", 0, -1}, {".BL", 0x60, 1}, {".BR", 0x4E, 1}};
  unsigned v, n;
  for (const auto& m : MOVES) {
    if (!lsmacro_match_template(t, m.form, &v, &n)) continue;
    // ".B0,-,2" gives F1 60 02, ".BR" gives F1 4E 01 and ".B20" gives F1 00 14, the link byte 20
    // in hexadecimal.
    out.row(0xF1, m.value, static_cast<uint8_t>(m.arg < 0 ? v : static_cast<unsigned>(m.arg)));
    int reg = register_suffix(from(t, n));
    // The high half 1 is CW as the source, the low half the register that receives its word:
    // ".B20,WA" adds FC 12 00. This row must follow the move, or the register would get the word
    // CW stood on before it.
    if (reg >= 0) out.row(0xFC, static_cast<uint8_t>(0x10 + reg));
    return true;
  }
  return false;
}

// The forms after the syntactic macros (6 to 18).
void later_forms(std::string_view t, const Flags& f, Out& out) {
  unsigned v, n;
  if (reading_choice(t, out)) return;
  if (lsmacro_match_template(t, ".TC=h", &v, &n)) return out.row(0xF9, static_cast<uint8_t>(v));
  if (lsmacro_match_template(t, ".MML", &v, &n)) return out.row(0xE5);
  if (lsmacro_match_template(t, ".TGTL=l", &v, &n)) return out.row(0xE4, static_cast<uint8_t>(v));
  if (lsmacro_match_template(t, ".DOPM,#", &v, &n)) return out.row(0xFF, static_cast<uint8_t>(v));
  if (lsmacro_match_template(t, ".DOPM", &v, &n)) return out.row(0xFF);
  if (register_assignment(t, out)) return;
  if (starts(t, ".BEGNEG")) return out.row(0xE2);
  if (starts(t, ".ENDNEG")) return out.row(0xE3);
  if (starts(t, ".SB")) return out.row(0xEE, f.set ? 4 : f.negate ? 2 : 0);
  if (starts(t, ".SE")) return out.row(0xEE, f.set ? 5 : f.negate ? 3 : 1);
  if (starts(t, ".MID")) return meaning_selector(t, out);
  // This shares the op and the numbering of the class commands, moved by 30: ".SC1" gives the same
  // row as ".CLS31".
  if (lsmacro_match_template(t, ".SC#", &v, &n))
    return out.row(0xF0, f.restore ? 0x80 : 0, static_cast<uint8_t>(v + 30));
  if (byte_form(t, f, out)) return;
  if (move(t, out)) return;
  if (starts(t, ".IFNB")) return out.row(0xFE, 3);
  if (starts(t, ".IFX")) return out.row(0xFE, 2);
  if (starts(t, ".IF")) return out.row(0xFE, 0);
  if (starts(t, ".OR")) return out.row(0xFE, 1);
  if (starts(t, "+")) return out.row(0x4E);
  if (starts(t, "/")) return out.row(0x61);
  // An unknown term still takes up a row, so the caller learns of it from the zero op and not from
  // a return value or a missing row.
  out.row(0, 0, 0);
}

bool lookup(std::string_view unchanged, std::string_view stripped, Out& out, Flags f, uint8_t* m_flag, char language,
            int depth);

// Works on a copy from which prefix and suffixes are cut, while term keeps the text as written for
// the macro lookup. Together with lookup and lookup_one it forms a recursion: a macro's expansion
// comes back here one level deeper, with the flags collected so far.
void expand(std::string_view term, Out& out, Flags f, uint8_t* m_flag, char language, int depth) {
  std::string t(term);
  // One prefix is removed and the dot put back: ".N-NEG" becomes ".NEG" with negate on. A second
  // prefix would stay in the name.
  if (t.size() >= 3 && t[0] == '.' && t[2] == '-') {
    bool prefix = true;
    if (t[1] == 'Z') {
      f.clear = 1;
    } else if (t[1] == 'S') {
      f.set = 1;
    } else if (t[1] == 'N') {
      f.negate = 1;
    } else {
      prefix = false;
    }
    if (prefix) t = "." + t.substr(3);
  }
  // Each suffix is tested once, ",R" first, so a term with both must end in ",M,R". After ",R,M"
  // the ",R" would remain part of the name.
  if (ends(t, ",R")) {
    f.restore = 1;
    t.resize(t.size() - 2);
  }
  if (ends(t, ",M")) {
    // The flag is only ever set here, never cleared; the caller zeroes it beforehand, or passes
    // null if it has no use for it.
    if (m_flag) *m_flag = 1;
    t.resize(t.size() - 2);
  }
  unsigned v, n;
  uint16_t code;
  if (lsmacro_semcat_lookup(t, &code)) {
    bool alter = f.set || f.clear;
    // The high byte of the code is the number of the semantic byte, the low byte the bit in it.
    // 0x80 is added to the number to mean negated (op FA) or cleared (op EA), so the byte numbers
    // themselves must stay below 0x80.
    auto value = static_cast<uint8_t>((code >> 8) | (f.negate || f.clear ? 0x80 : 0));
    return out.row(alter ? 0xEA : 0xFA, value, static_cast<uint8_t>(code));
  }
  if (lsmacro_match_template(t, ".#", &v, &n)) return out.row(0xFB, 0, static_cast<uint8_t>(v));
  // The row has no place for the negate flag. That is why negated class names have rows and
  // numbers of their own in the table, such as 69 for ".N-GVR" beside 64 for ".GVR".
  if (lsmacro_match_template(t, ".CLS#", &v, &n)) return out.row(0xF0, f.restore ? 0x80 : 0, static_cast<uint8_t>(v));
  // These two terms may be written with or without the dot. A "$" sets the same 0x80 that ",R"
  // sets for a class command.
  std::string_view word = starts(t, ".") ? std::string_view(t).substr(1) : std::string_view(t);
  if (starts(word, "DE/DU")) return out.row(0xF0, 0, 43);
  if (starts(word, "$DE/DU")) return out.row(0xF0, 0x80, 43);
  if (starts(word, "2A/AU")) return out.row(0xF0, 0, 44);
  if (starts(word, "$2A/AU")) return out.row(0xF0, 0x80, 44);
  if (depth < MAX_EXPANSION_DEPTH && lookup(term, t, out, f, m_flag, language, depth)) return;
  later_forms(t, f, out);
}

bool lookup_one(std::string_view term, Out& out, const Flags& f, uint8_t* m_flag, char language, int depth) {
  for (const syntax_macro* m = syntax_macros; std::strcmp(m->name, "END") != 0; ++m) {
    if (m->language != '*' && m->language != language) continue;
    std::string_view name = m->name;
    // The name must be the whole term unless it ends in "=", so ".IMP" does not catch ".IMPER",
    // and ".LXMNG" leaves ".LXMNG=5" to its "=" row further down.
    if (!starts(term, name) || (term.size() != name.size() && !ends(name, "="))) continue;
    std::string expansion = m->expansion;
    size_t xx = expansion.find("XX");
    // ".POS=A0" leaves "A0" behind the name and becomes ".B1,E,A0". With nothing after the "=" the
    // form has an empty value, which is read as 0.
    if (xx != std::string::npos) expansion = expansion.substr(0, xx) + std::string(term.substr(name.size()));
    expand(expansion, out, f, m_flag, language, depth + 1);
    return true;
  }
  return false;
}

bool lookup(std::string_view unchanged, std::string_view stripped, Out& out, Flags f, uint8_t* m_flag, char language,
            int depth) {
  // The text as written goes first so that names containing a prefix win: ".S-PERF" finds its own
  // row, a bit setting in B8, before the stripped ".PERF" could give class 56.
  if (lookup_one(unchanged, out, f, m_flag, language, depth)) return true;
  return stripped != unchanged && lookup_one(stripped, out, f, m_flag, language, depth);
}

}  // namespace

// Reads one number from the start of text: 'h' hexadecimal, 'l' the code of a single character,
// 'x' a register letter or digit, any other kind decimal. On failure value and length are both 0.
int lsmacro_number(char kind, std::string_view text, unsigned* value, unsigned* length) {
  *value = 0;
  *length = 0;
  if (text.empty()) return 0;
  if (kind == 'l') {
    *value = static_cast<uint8_t>(text[0]);
    *length = 1;
    return 1;
  }
  if (kind == 'x') {
    char c = text[0];
    if (c >= '0' && c <= '9') {
      *value = static_cast<unsigned>(c - '0');
    } else if (c >= 'A' && c <= 'F') {
      *value = static_cast<unsigned>(c - 'A');
    } else {
      return 0;
    }
    *length = 1;
    return 1;
  }
  unsigned base = kind == 'h' ? 16 : 10, v = 0, n = 0;
  for (; n < text.size(); ++n) {
    int d = hex_digit(text[n]);
    if (d < 0 || static_cast<unsigned>(d) >= base) break;
    // The value wraps at 256 while all digits are still consumed: "300" gives 44 with length 3, so
    // the text after it is found at the right place.
    v = (v * base + static_cast<unsigned>(d)) % 256;
  }
  if (n == 0) return 0;
  *value = v;
  *length = n;
  return 1;
}

// A missing number and a written 0 both give 0; where the difference matters, lsmacro_number has
// to be called instead.
unsigned lsmacro_value(char kind, std::string_view text) {
  unsigned v, n;
  return lsmacro_number(kind, text, &v, &n) ? v : 0;
}

// The match covers the start of the term; text after the form is accepted, and length tells where
// it begins. value is that of the last placeholder. It may already be set when the match fails
// later, as with ".B#," on ".B20", so it counts only when the result is 1.
int lsmacro_match_template(std::string_view term, std::string_view form, unsigned* value, unsigned* length) {
  *value = 0;
  *length = 0;
  size_t at = 0;
  for (char c : form) {
    if (c == '#' || c == 'h' || c == 'x' || c == 'l') {
      unsigned v, n;
      if (!lsmacro_number(c, from(term, at), &v, &n)) return 0;
      *value = v;
      at += n;
    } else {
      if (at >= term.size() || term[at] != c) return 0;
      ++at;
    }
  }
  *length = static_cast<unsigned>(at);
  return 1;
}

unsigned lsmacro_wp_code(std::string_view text) {
  if (starts(text, "CW")) return 1;
  if (starts(text, "PW")) return 0;
  unsigned x, n;
  if (starts(text, "W") && lsmacro_number('x', from(text, 1), &x, &n)) return x + 2;
  // Text that names no register gives 0, which is also the code of PW, so callers that must tell
  // the two apart check the name first.
  return 0;
}

const semcat_macro* semcat_macros() {
  // Built on the first call and kept for the life of the program, so the returned pointer stays
  // valid. The extra row holds the END that the loops over the table stop at; the names get a
  // leading dot, so none can be mistaken for it.
  static const struct Table {
    semcat_macro rows[SEMCAT_MACRO_ROWS + 1];
    Table() : rows{} {
      unsigned r = 0;
      for (unsigned i = 0; i < SEM_NAMES && r < SEMCAT_MACRO_ROWS; ++i) {
        const char* name = sem_name_at(i);
        // An unnamed position takes no row, but i still counts it, so the names after it keep
        // their byte and bit: position 10 is bit 0x04 of the second semantic byte, whatever was
        // left out before it.
        if (std::strcmp(name, "???") == 0) continue;
        rows[r].code = static_cast<uint16_t>((SEM_FIRST_BYTE + i / 8) << 8 | 1u << (i % 8));
        std::snprintf(rows[r].name, sizeof rows[r].name, ".%s", name);
        ++r;
      }
      std::strcpy(rows[r].name, "END");
    }
  } table;
  return table.rows;
}

int lsmacro_semcat_lookup(std::string_view name, uint16_t* code) {
  for (const semcat_macro* m = semcat_macros(); std::strcmp(m->name, "END") != 0; ++m) {
    if (name == m->name) {
      *code = m->code;
      return 1;
    }
  }
  return 0;
}

// Searches the macro table alone, with no prefix or suffix handling: the caller passes the
// stripped text and the flags itself. The result is 0, with no row added, when neither spelling is
// a macro.
int lsmacro_lookup(std::string_view unchanged, std::string_view stripped, ls_row* rows, unsigned* count,
                   unsigned capacity, int negate, int set, int clear, int restore, uint8_t* m_flag, char language) {
  Out out{rows, count, capacity};
  return lookup(unchanged, stripped, out, Flags{negate, set, clear, restore}, m_flag, language, 0) ? 1 : 0;
}

int lsmacro_expand(std::string_view term, ls_row* rows, unsigned* count, unsigned capacity, int negate, int set,
                   int clear, int restore, uint8_t* m_flag, char language) {
  Out out{rows, count, capacity};
  expand(term, out, Flags{negate, set, clear, restore}, m_flag, language, 0);
  // The result is 1 even for an unknown term, which has produced the zero row.
  return 1;
}

int lsmacro_expand_expr(std::string_view term, ls_row* rows, unsigned* count, unsigned capacity, char language,
                        uint8_t* m_flag) {
  return lsmacro_expand(term, rows, count, capacity, 0, 0, 0, 0, m_flag, language);
}

void print_syntax_macros(FILE* out) {
  for (const syntax_macro* m = syntax_macros; std::strcmp(m->name, "END") != 0; ++m)
    std::fprintf(out, "%c %s %s\n", m->language, m->name, m->expansion);
}

void print_semcat_macros(FILE* out) {
  for (const semcat_macro* m = semcat_macros(); std::strcmp(m->name, "END") != 0; ++m)
    std::fprintf(out, "0x%04X %s\n", m->code, m->name);
}
