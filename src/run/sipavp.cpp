// Source verb and clitic splitting (sipavp), for Spanish and Portuguese
// source texts, between idiom replacement and the dictionary look-up.
//
// Spanish (steps ES1 to ES6): pronouns are cut from the end of the word,
// a direct-object pronoun (LO, LA, ...) first, then a reflexive or indirect
// one (SE, ME, NOS); what remains must be a verb: an imperative whose
// accent mark is dropped, or a form with an infinitive, gerund or accented
// ending. Portuguese (steps PT1 to PT5): the pronouns are joined with
// hyphens ("FAZ4E-LO", "DAR-TE-EI"); two rewrite tables turn the hyphens
// into '^' marks between verb and pronouns, the verb gets back the letter
// that the pronoun took from it, and the future or conditional ending that
// stood after the pronouns (mesoclisis) is put back on the verb.
// Words of any length are split whole.
//
// The Italian branch of the design is not built (the loop never runs the
// step for that source).
#include "run/sipavp.h"

#include <array>
#include <cstring>
#include <string_view>

#include "globals.h"
#include "messages.h"
#include "run/nextsent.h"
#include "run/rtrprint.h"
#include "steps.h"
#include "tmalloc.h"

SipWork sip_work;

namespace {

using std::string_view;

// ---- the word lists ------------------------------------------------------------

// Spanish words that look like a verb with a pronoun and are none (DESARME
// stands twice, as the list has always had it).
constexpr std::array<string_view, 41> ES_NEVER_SPLIT = {
    "ALTERNOS",  "ARME",      "CARLOS",     "CARLES",     "CARCELES",    "CA'RCELES",  "CHARLES",
    "CONTORNOS", "CUADERNOS", "CUERNOS",    "DESARME",    "DIURNIOS",    "DESARME",    "ESCA'NDALO",
    "ESCA'NDALOS", "EXTERNOS", "FENO'MENOS", "FENOMENOS", "FIRME",       "FUERTE",     "GAYOLA",
    "GOBIERNOS", "GONDOLA",   "GO'NDOLA",   "HORNOS",     "INTERNOS",    "MATERNOS",   "MENOS",
    "MODERNOS",  "MUERTE",    "NOCTURNOS",  "PARTE",      "REARME",      "SOBORNOS",   "SUERTE",
    "TELE'FONOS", "TELEFONOS", "TRASTORNOS", "TUNELES",   "TU'NELES",    "TURNOS",
};
// Pronouns that need a verb ending before them, and those endings.
constexpr std::array<string_view, 3> ES_CHECKED_PRONOUNS = {"ME", "LOS", "NOS"};
constexpr std::array<string_view, 4> ES_CHECKED_VERB_ENDS = {"AR", "ER", "IR", "'NDO"};
constexpr std::array<string_view, 6> ES_DIRECT_OBJECTS = {"LO", "LA", "LOS", "LAS", "LE", "LES"};
constexpr std::array<string_view, 3> ES_INDIRECT_OBJECTS = {"SE", "ME", "NOS"};
constexpr std::array<string_view, 4> ES_IMPERATIVE_ENDS = {"A", "E", "AN", "EN"};
constexpr std::array<string_view, 14> ES_VERB_ENDS = {"AR",   "ER",   "IR", "'NDO", "A'R", "E'R",   "I'R",
                                                      "ANDO", "ENDO", "A'", "E'",   "I'",  "A'MOS", "E'MOS"};
// Verb endings that stand only before a direct-object pronoun.
constexpr std::array<string_view, 3> ES_NEED_SECOND_PRONOUN = {"A'", "E'", "I'"};

constexpr string_view PT_NEVER_SPLIT = "PARTE";
constexpr std::array<string_view, 11> PT_MESOCLISIS = {"EI",  "3AS", "3A",     "EMOS",   "EIS", "6AO",
                                                       "IAS", "IA",  "3IAMOS", "3IEIS", "IAM"};

struct Rewrite {
  string_view from;
  string_view to;
  bool lost_letter;  // the verb lost its final letter to the pronoun
};
// The end of the word (with '#' appended); the first row that ends it counts.
constexpr std::array<Rewrite, 41> PT_END_TABLE = {{
    {"-NO-LO#", "^NOS^O#", true},   {"-NO-LA#", "^NOS^A#", true},   {"-NO-LOS#", "^NOS^OS#", true},
    {"-NO-LAS#", "^NOS^AS#", true}, {"-VO-LO#", "^VOS^O#", true},   {"-VO-LA#", "^VOS^A#", true},
    {"-VO-LOS#", "^VOS^OS#", true}, {"-VO-LAS#", "^VOS^AS#", true}, {"-LO#", "^O#", true},
    {"-LA#", "^A#", true},          {"-LOS#", "^OS#", true},        {"-LAS#", "^AS#", true},
    {"M-NOS#", "M^OS#", true},      {"6AO-NOS#", "6AO^OS#", true},  {"6OE-NOS#", "6OE^OS#", true},
    {"-NO#", "^O#", true},          {"-NA#", "^A#", true},          {"-NOS#", "^NOS#", true},
    {"-NAS#", "^AS#", true},        {"-MO#", "^ME^O#", false},      {"-MA#", "^ME^A#", false},
    {"-MOS#", "^ME^OS#", false},    {"-MAS#", "^ME^AS#", false},    {"-TO#", "^TE^O#", false},
    {"-TA#", "^TE^A#", false},      {"-TOS#", "^TE^OS#", false},    {"-TAS#", "^TE^AS#", false},
    {"-LHO#", "^LHE^O#", false},    {"-LHA#", "^LHE^A#", false},    {"-LHOS#", "^LHE^OS#", false},
    {"-LHAS#", "^LHE^AS#", false},  {"-O#", "^O#", false},          {"-A#", "^A#", false},
    {"-OS#", "^OS#", false},        {"-AS#", "^AS#", false},        {"-ME#", "^ME#", false},
    {"-TE#", "^TE#", false},        {"-SE#", "^SE#", false},        {"-VOS#", "^VOS#", false},
    {"-LHE#", "^LHE#", false},      {"-LHES#", "^LHES#", false},
}};
// Tried at the first hyphen that remains; the first row found there counts.
constexpr std::array<Rewrite, 7> PT_INNER_TABLE = {{
    {"-O^", "^O^", false},
    {"-A^", "^A^", false},
    {"-OS^", "^OS^", false},
    {"-AS^", "^AS^", false},
    {"-SE^", "^SE^", false},
    {"-VOS^", "^VOS^", false},
    {"-LHES^", "^LHES^", false},
}};

// Splits of one word that one node may go through: every split cuts the
// text shorter, so real words stop long before.
constexpr unsigned SIP_SPLITS_PER_WORD = 16;

// ---- text helpers -------------------------------------------------------------------

bool ends(string_view text, string_view end) { return text.ends_with(end); }

// The first entry of the list that ends text, or an empty view.
template <size_t N>
string_view first_end(string_view text, const std::array<string_view, N>& list) {
  for (string_view e : list)
    if (ends(text, e)) return e;
  return {};
}

template <size_t N>
bool on_list(string_view text, const std::array<string_view, N>& list) {
  for (string_view e : list)
    if (text == e) return true;
  return false;
}

bool is_vowel(char c) { return c == 'A' || c == 'E' || c == 'I' || c == 'O' || c == 'U'; }

void cut_end(std::string& text, string_view end) { text.erase(text.size() - end.size()); }

SipWork& work = sip_work;

// ---- Spanish ------------------------------------------------------------------------

#define ES_STEPS(X) X(ES1) X(ES2) X(ES3) X(ES4) X(ES5) X(ES6)
#define ES_EXITS(X) X(SPLIT) X(NO_SPLIT)

STEP_LABELS(Es, ES_STEPS, ES_EXITS)

// Step 1: words that are never split.
Es ES1() {
  if (work.text.find('.') != std::string::npos || on_list(work.text, ES_NEVER_SPLIT)) return Es::NO_SPLIT;
  return Es::ES2;
}

// Step 2: ME, LOS and NOS stand only after an infinitive or gerund.
Es ES2() {
  string_view pronoun = first_end(work.text, ES_CHECKED_PRONOUNS);
  if (pronoun.empty()) return Es::ES3;
  string_view before = string_view(work.text).substr(0, work.text.size() - pronoun.size());
  return first_end(before, ES_CHECKED_VERB_ENDS).empty() ? Es::NO_SPLIT : Es::ES3;
}

// Step 3: a direct-object pronoun at the end is the second pronoun.
Es ES3() {
  string_view pronoun = first_end(work.text, ES_DIRECT_OBJECTS);
  if (!pronoun.empty()) {
    work.pron2 = pronoun;
    cut_end(work.text, pronoun);
  }
  return Es::ES4;
}

// Step 4: a reflexive or indirect pronoun before it is the first; without
// one the second pronoun becomes the first, and without either there is
// nothing to split.
Es ES4() {
  string_view pronoun = first_end(work.text, ES_INDIRECT_OBJECTS);
  if (!pronoun.empty()) {
    work.pron1 = pronoun;
    cut_end(work.text, pronoun);
    return Es::ES5;
  }
  if (work.pron2.empty()) return Es::NO_SPLIT;
  work.pron1.swap(work.pron2);
  return Es::ES5;
}

// Step 5: an imperative: a vowel before the ending, and going back from it
// the accent mark within three characters, only vowels between. The mark
// is dropped.
Es ES5() {
  string_view ending = first_end(work.text, ES_IMPERATIVE_ENDS);
  if (ending.empty()) return Es::ES6;
  if (work.text.size() < ending.size() + 1) return Es::NO_SPLIT;
  size_t before = work.text.size() - ending.size() - 1;
  if (!is_vowel(work.text[before])) return Es::NO_SPLIT;
  for (size_t back = 1; back <= 3 && back <= before; ++back) {
    char c = work.text[before - back];
    if (c == '\'') {
      work.text.erase(before - back, 1);
      work.verb = work.text;
      return Es::SPLIT;
    }
    if (!is_vowel(c)) return Es::NO_SPLIT;
  }
  return Es::NO_SPLIT;
}

// Step 6: an infinitive, gerund or accented verb ending; A', E' and I' only
// before a second pronoun. The ending's accent mark is dropped.
Es ES6() {
  string_view ending = first_end(work.text, ES_VERB_ENDS);
  if (ending.empty()) return Es::NO_SPLIT;
  if (on_list(ending, ES_NEED_SECOND_PRONOUN) && work.pron2.empty()) return Es::NO_SPLIT;
  size_t at = work.text.size() - ending.size();
  if (ending[0] == '\'')
    work.text.erase(at, 1);
  else if (ending.size() > 1 && ending[1] == '\'')
    work.text.erase(at + 1, 1);
  work.verb = work.text;
  return Es::SPLIT;
}

STEP_DISPATCH(Es, ES_STEPS)

const auto es_proc =
    step_proc<Es>("sip Spanish", [](Es l) { return l >= Es::SPLIT; }, Es::NO_SPLIT);

// ---- Portuguese ---------------------------------------------------------------------

#define PT_STEPS(X) X(PT1) X(PT2) X(PT3) X(PT4) X(PT5)
#define PT_EXITS(X) X(SPLIT) X(NO_SPLIT)

STEP_LABELS(Pt, PT_STEPS, PT_EXITS)

// Step 1: only hyphenated words are split.
Pt PT1() {
  if (work.text.find('.') != std::string::npos || work.text == PT_NEVER_SPLIT || work.text.find('-') == std::string::npos)
    return Pt::NO_SPLIT;
  return Pt::PT2;
}

// Step 2: a future or conditional ending after the last hyphen is noted and
// cut off with its hyphen.
Pt PT2() {
  size_t hyphen = work.text.rfind('-');
  if (on_list(string_view(work.text).substr(hyphen + 1), PT_MESOCLISIS)) {
    work.mesoclisis = work.text.substr(hyphen + 1);
    work.text.erase(hyphen);
  }
  return Pt::PT3;
}

// Step 3: the rewrite tables put '^' between verb and pronouns.
Pt PT3() {
  work.text += '#';
  bool applied = false;
  for (const Rewrite& row : PT_END_TABLE) {
    if (!ends(work.text, row.from)) continue;
    work.text.replace(work.text.size() - row.from.size(), row.from.size(), row.to);
    work.lost_letter = row.lost_letter;
    applied = true;
    break;
  }
  if (size_t hyphen = work.text.find('-'); hyphen != std::string::npos) {
    for (const Rewrite& row : PT_INNER_TABLE) {
      if (string_view(work.text).substr(hyphen, row.from.size()) != row.from) continue;
      std::string tail = work.text.substr(hyphen);
      rtr_replace_all(tail, row.from, row.to);
      work.text.replace(hyphen, std::string::npos, tail);
      applied = true;
      break;
    }
  }
  if (!applied) return Pt::NO_SPLIT;
  if (size_t mark = work.text.find('#'); mark != std::string::npos) work.text.erase(mark, 1);
  return Pt::PT4;
}

// The final letter the verb lost to the pronoun: S after MO, AI or ZE (and
// 4EMOS becomes EMOS), R in place of the accent of 3A, 3I or 4E (FAZ4E
// becomes FAZER), Z after I.
void restore_lost_letter(std::string& verb) {
  if (ends(verb, "MO") || ends(verb, "AI") || ends(verb, "ZE")) {
    verb += 'S';
    if (ends(verb, "4EMOS")) verb.replace(verb.size() - 5, 5, "EMOS");
  } else if (ends(verb, "3A") || ends(verb, "3I") || ends(verb, "4E")) {
    verb.erase(verb.size() - 2, 1);
    verb += 'R';
  } else if (ends(verb, "I")) {
    verb += 'Z';
  }
}

// Step 4: the verb is the text before the first '^'.
Pt PT4() {
  size_t mark = work.text.find('^');
  if (mark == std::string::npos) return Pt::NO_SPLIT;
  work.verb = work.text.substr(0, mark);
  if (work.lost_letter) restore_lost_letter(work.verb);
  work.verb += work.mesoclisis;
  return Pt::PT5;
}

// Step 5: the pronouns between the marks.
Pt PT5() {
  string_view rest = string_view(work.text).substr(work.text.find('^') + 1);
  size_t mark = rest.find('^');
  work.pron1 = rest.substr(0, mark);
  if (mark != string_view::npos) {
    rest = rest.substr(mark + 1);
    work.pron2 = rest.substr(0, rest.find('^'));
  }
  return Pt::SPLIT;
}

STEP_DISPATCH(Pt, PT_STEPS)

const auto pt_proc =
    step_proc<Pt>("sip Portuguese", [](Pt l) { return l >= Pt::SPLIT; }, Pt::NO_SPLIT);

// ---- the splitters and the list -------------------------------------------------------

void start_work(const char* word) {
  work = SipWork{};
  work.text = word ? word : "";
}

// The parts of a finished split into the temporary store.
int hand_out(char** verb, char** pron1, char** pron2) {
  char* v = tmalloc_strdup(work.verb.c_str());
  char* p1 = tmalloc_strdup(work.pron1.c_str());
  char* p2 = tmalloc_strdup(work.pron2.c_str());
  if (!v || !p1 || !p2) return 0;
  *verb = v;
  *pron1 = p1;
  *pron2 = p2;
  return 1;
}

// A pronoun node after the verb node: the verb's second flag byte and case
// flags, an initial capital only when the verb was all capitals.
llin_word* pronoun_node(const llin_word* verb, const char* text, unsigned char part) {
  auto* node = static_cast<llin_word*>(tmalloc(sizeof(llin_word)));
  if (!node) return nullptr;
  node->word = const_cast<char*>(text);
  node->word2 = tmalloc_strdup("");
  node->codes = tmalloc_strdup("");
  if (!node->word2 || !node->codes) return nullptr;
  node->flags = (verb->flags & LLIN_ALL_CAPS_BIT) ? verb->flags : static_cast<uint8_t>(verb->flags & ~LLIN_CAPITAL);
  node->flags2 = verb->flags2;
  node->idiom_flags = part;
  return node;
}

void renumber(llin_word* list) {
  uint32_t n = 0;
  for (llin_word* p = list; p; p = p->next) {
    p->number = ++n & 0xFF;
    dbg_printf("word = %s %x\n", p->word ? p->word : "", p->number);
  }
}

// One split of node's text into node and the pronoun nodes after it; false
// when the word does not split (or the store is full).
bool split_node(llin_word* list, llin_word* node) {
  char *verb = nullptr, *pron1 = nullptr, *pron2 = nullptr;
  const int split = source_language == 'P' ? sip_split_portuguese(node->word, &verb, &pron1, &pron2)
                                           : sip_split_spanish(node->word, &verb, &pron1, &pron2);
  if (!split) return false;
  dbg_printf("sip.verb = %s\n", verb);
  dbg_printf("sip.pron1 = %s\n", pron1);
  dbg_printf("sip.pron2 = %s\n", pron2);
  llin_word* first = pronoun_node(node, pron1, SIP_PRON1_FLAG);
  llin_word* second = *pron2 ? pronoun_node(node, pron2, SIP_PRON2_FLAG) : nullptr;
  if (!first || (*pron2 && !second)) return false;
  node->word = verb;
  node->idiom_flags = SIP_VERB_FLAG;
  llin_word* last = first;
  if (second) {
    first->next = second;
    last = second;
  }
  last->next = node->next;
  node->next = first;
  renumber(list);
  return true;
}

}  // namespace

int sip_split_spanish(const char* word, char** verb, char** pron1, char** pron2) {
  start_work(word);
  return run_steps(es_proc, Es::ES1) == Es::SPLIT && hand_out(verb, pron1, pron2);
}

int sip_split_portuguese(const char* word, char** verb, char** pron1, char** pron2) {
  start_work(word);
  return run_steps(pt_proc, Pt::PT1) == Pt::SPLIT && hand_out(verb, pron1, pron2);
}

void sipavp(llin_word* list) {
  for (llin_word* node = list; node;) {
    // The walk goes on after the nodes that the splits put in.
    llin_word* after = node->next;
    for (unsigned splits = 0; splits < SIP_SPLITS_PER_WORD && node->word && split_node(list, node); ++splits) {
    }
    node = after;
  }
}
