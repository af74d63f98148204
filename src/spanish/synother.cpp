// The synthesis handlers of verbals, prepositions and pronouns: an -ING
// form becomes a gerund, an infinitive, a noun, an adjective or a QUE
// clause (prespart); an infinitive gets PARA, A, DE or a QUE clause
// (SYNPOS44); prepositions and THAN keep the Spanish preposition the
// preposition pass chose and hand their A or DE to their object's article
// (SYNPOS50, SYNPOS6C); personal pronouns take their subject,
// prepositional or clitic form or are dropped (SYNPOS70); relative
// pronouns print QUE, QUIEN, EL CUAL and their variants (SYNPOS7C). The
// conjugation itself is VERBSYN's.
#include "spanish/synother.h"

#include <cstring>

#include "dictionary/sget.h"
#include "globals.h"
#include "messages.h"
#include "spanish/essyn.h"
#include "spanish/inflect.h"
#include "spanish/synadj.h"
#include "spanish/synnoun.h"
#include "spanish/synverb.h"
#include "spanish/tf.h"
#include "spanish/verbsyn.h"
#include "steps.h"
#include "tmalloc.h"
#include "typesdlu.h"

namespace {

constexpr unsigned SMC_A_FOLLOWS = 0x0401, SMC_DE_FOLLOWS = 0x0402, SMC_BARE_INFINITIVE = 0x0880,
                   SMC_GERUND = 0x0840, SMC_DE_INFINITIVE = 0x0180, SMC_A_INFINITIVE = 0x0801,
                   SMC_PARA_INFINITIVE = 0x0101;

bool valid(unsigned w) { return w != 0 && w <= HMEND && w != 255; }
uint8_t pos_of(unsigned w) { return A(w)[POS]; }
uint8_t kind_of(const DM* n) { return static_cast<uint8_t>(n->meaning_code >> 24); }

void make_infinitive() {
  A(CW)[B46] |= 0x80;
  A(CW)[B44] &= 0x1F;
}

void final_object_article() {
  WC = CW;
  OBJART();
}

}  // namespace

// ---- prespart -----------------------------------------------------------------

namespace {

#define PP_STEPS(X) X(PP1) X(PP2) X(PP3) X(PP4) X(PP4_THEN) X(PP5) X(PP5_NOUN) X(PP5_NOMINAL) X(PP6) \
  X(PP7)
#define PP_EXITS(X) X(DONE)
STEP_LABELS(Pp, PP_STEPS, PP_EXITS)

bool has_verb_meaning() {
  DM* v = nullptr;
  return Setwpdm(&v, CW, 0x30) != 0;
}

Pp PP1() { return (A(CW)[B46] & 0xE0) ? Pp::PP6 : Pp::PP2; }

Pp PP2() {
  if (A(CW)[B41] & 0xFC) {
    VERBPHR();
    return Pp::DONE;
  }
  return valid(A(CW)[B31]) ? Pp::PP3 : ((A(CW)[B12] & 0x80) ? Pp::PP5 : Pp::PP4);
}

Pp PP3() {
  const unsigned g = A(CW)[B31];
  if (Tst_smc(g, SMC_GERUND)) {
    A(CW)[B46] |= 0x40;
    return Pp::PP6;
  }
  const char* before = nullptr;
  if (Tst_smc(g, SMC_BARE_INFINITIVE))
    before = "";
  else if (Tst_smc(g, SMC_DE_INFINITIVE))
    before = "DE";
  else if (Tst_smc(g, SMC_A_INFINITIVE))
    before = "A";
  else if (Tst_smc(g, SMC_PARA_INFINITIVE))
    before = "PARA";
  if (!before) return (A(CW)[B12] & 0x80) ? Pp::PP5_NOUN : Pp::PP5_NOMINAL;
  if (*before) join_before(CW, before);
  make_infinitive();
  return Pp::PP6;
}

Pp PP4() {
  AA& w = A(CW);
  if (!valid(w[B16]) && !w[B97]) {
    const unsigned r = w[B17];
    if (!valid(r)) {
      w[B46] |= 0x40;
      return Pp::PP6;
    }
    for (unsigned x = CW - 1u; x >= r && x >= FW && x > 0; --x)
      if (pos_of(x) == 0x60) {
        w[B46] |= 0x40;
        return Pp::PP6;
      }
    return Pp::PP4_THEN;
  }
  // An adjective meaning marked as such (byte 14 bit 0x80), or any when the
  // word has no verb meaning.
  DM* adj = nullptr;
  if (Setwpdm(&adj, CW, 0x20)) {
    DM* chosen = nullptr;
    if (!has_verb_meaning()) chosen = adj;
    WalkLimit limit{"prespart adjective meanings"};
    for (DM* n = adj; !chosen && n && limit.step(); n = n->next)
      if ((kind_of(n) & 0xC0) == 0x80 && ((n->meaning_code >> 8) & 0x80)) chosen = n;
    if (chosen) {
      DMADJ = chosen;
      PREDAGR();
      ADJSYN();
      return Pp::PP7;
    }
  }
  DM* noun = nullptr;
  if (Setwpdm(&noun, CW, 0x10)) {
    w[B43] |= 0x21;
    if (valid(w[B16]) && valid(A(w[B16])[B30])) {
      join_before(CW, "DE");
      DMNOUN = noun;
      NOUNSYN();
      return Pp::PP7;
    }
    NOUNPHR();
    w[B43] |= 0x20;
    return Pp::PP7;
  }
  if (w[B4] & 0x0C) {
    set_after_text(CW, (w[B4] & 0x08) ? "MA'S" : "LO MA'S");
  }
  return Pp::PP4_THEN;
}

Pp PP4_THEN() {
  AA& w = A(CW);
  if (!has_verb_meaning()) {
    DM* adj = nullptr;
    if (Setwpdm(&adj, CW, 0x20)) {
      DMADJ = adj;
      PREDAGR();
      w[B45] |= 0x40;
      ADJSYN();
      return Pp::PP7;
    }
    SYNDEFLT();
    return Pp::DONE;
  }
  // A QUE clause: the verb agrees with the noun it qualifies.
  PREDAGR();
  w[B42] = (w[B44] & 0x02) ? 0x04 : 0x20;
  const unsigned p = w[B108];
  if (valid(p) && !(A(p)[B50] & 0x80) && ((A(p)[B3] & 0x40) || (A(p)[B3] & 0x88) == 0x88))
    w[B41] |= 0x40;
  else
    w[B41] |= 0x80;
  TFword("QUE ");
  w[B45] |= 0x40;
  return Pp::PP6;
}

Pp PP5() {
  AA& w = A(CW);
  const unsigned p = w[B28];
  if (!valid(w[B26]) && !valid(w[B20]) && valid(p) && pos_of(p) == 0x50) {
    if (word_is(p, "AFTER") || word_is(p, "BEFORE") || word_is(p, "FOR")) {
      make_infinitive();
      return Pp::PP6;
    }
    if (word_is(p, "BY") && valid(w[B18])) {
      A(p)[B53] |= 0x80;
      Clr_mn(p);
      w[B46] |= 0x40;
      return Pp::PP6;
    }
  }
  return Pp::PP5_NOUN;
}

Pp PP5_NOUN() {
  AA& w = A(CW);
  DM* noun = nullptr;
  if (Setwpdm(&noun, CW, 0x10)) {
    w[B43] &= 0x5F;
    NOUNPHR();
    w[B43] |= 0x20;
    return Pp::PP7;
  }
  if (valid(w[B18])) {
    make_infinitive();
    return Pp::PP6;
  }
  return Pp::PP5_NOMINAL;
}

Pp PP5_NOMINAL() {
  AA& w = A(CW);
  w[B46] |= 0x80;
  w[B44] = 0x81;
  w[B43] |= valid(w[B28]) ? 0x01 : 0x04;
  WA = CW;
  LOCART();
  ARTPRT();
  w[B43] |= 0x20;
  return Pp::PP6;
}

Pp PP6() {
  VERBVOICE();
  VERBOBJCL();
  VERBSYN();
  return Pp::PP7;
}

Pp PP7() {
  final_object_article();
  return Pp::DONE;
}

STEP_DISPATCH(Pp, PP_STEPS)

const StepProc<Pp> pp_proc = step_proc<Pp>("prespart", [](Pp l) { return l == Pp::DONE; }, Pp::DONE);

}  // namespace

int prespart() {
  dbg_printf("Entering prespart\n");
  run_steps(pp_proc, Pp::PP1);
  return 0;
}

// ---- SYNPOS44 -----------------------------------------------------------------

namespace {

bool verb_class(uint8_t c) { return In_list(c, {0x04, 0x08, 0x40, 0x44, 0x48, 0x54, 0x58}); }

// The governor's government allows no infinitive object.
bool no_infinitive_object(unsigned g) {
  const uint8_t b6 = A(g)[B6];
  // WHAT DOES HE WANT TO READ, THE FILE THAT YOU WANT TO DELETE: an object
  // before G (a question word, a relative's antecedent) is the object of the
  // infinitive, not one of G's own.
  const unsigned o = A(g)[B102];
  const bool obj = valid(o) && o > g;
  if ((b6 & 0xC0) == 0xC0 || ((b6 & 0x80) && !obj) || ((b6 & 0x40) && obj)) return false;
  if (pos_of(CW) == 0x4C && ((b6 & 0x30) == 0x30 || ((b6 & 0x20) && !obj) || ((b6 & 0x10) && obj))) return false;
  return true;
}

enum class Inf { INFINITIVE, GERUND, CLAUSE };

bool marked_for_a_or_de(unsigned w) {
  return Tst_smc(w, SMC_DE_FOLLOWS) || Tst_smc(w, SMC_A_FOLLOWS) || (A(w)[B43] & 0xA0);
}

bool printed_text(const char* t) { return t && *t && std::strcmp(t, "$$$") != 0; }

// The preposition w prints a word of its own: a text, or the A or DE that
// it hands to what follows. An idiom whose meaning is "$$$" prints none.
bool prints_preposition(unsigned w) {
  const AA& r = A(w);
  if (marked_for_a_or_de(w)) return true;
  if (r[B60]) return printed_text(r.B198);
  return r.B194 && printed_text(r.B194->text);
}

// The first word of an idiom whose last word stands just before CW (IN of
// IN ORDER TO SLEEP), or 0.
unsigned idiom_before() {
  unsigned w = CW - 1u;
  WalkLimit limit{"idiom words before an infinitive"};
  while (w > FW && (A(w)[B106] & B106_IDIOM_FURTHER) && limit.step()) --w;
  return (w + 1u < CW && w >= FW && (A(w)[B106] & B106_IDIOM_FIRST)) ? w : 0;
}

// The infinitive follows an idiom that is a preposition and prints one (IN
// ORDER TO: PARA): the idiom is its preposition, and the idiom's later
// words (TO among them) have no part in choosing another. An idiom that
// prints nothing leaves the choice to the infinitive's own rules (PARA
// after a verb with its object).
bool after_prepositional_idiom() {
  const unsigned w = idiom_before();
  return w && pos_of(w) == 0x50 && prints_preposition(w);
}

Inf infinitive_preposition() {
  AA& w = A(CW);
  if (after_prepositional_idiom()) return Inf::INFINITIVE;
  const unsigned g = w[B31];
  if (!valid(g)) {
    if (w[B12] & 0x80) return Inf::INFINITIVE;
    // Before the infinitive, an idiom that prints nothing (IN ORDER TO
    // with "$$$") counts as its TO alone: its words are no noun that the
    // infinitive modifies.
    const unsigned idiom = idiom_before();
    unsigned r = w[B17];
    if (idiom && r >= idiom && r < CW) r = 0;
    if (!valid(r)) {
      const unsigned prev = CW - 1u;
      const unsigned first = idiom ? idiom : prev;
      if (prev >= FW && prev > 0 && pos_of(prev) == 0xA8 && (first - 1u < FW || pos_of(first - 1) == 0xE4))
        TFword("PARA ");
      return Inf::INFINITIVE;
    }
    if (valid(w[B18])) {
      TFword("PARA ");
      return Inf::INFINITIVE;
    }
    if (w[B3] & 0x01) {
      TFword("QUE ");
      w[B41] = 0x10;
      w[B46] |= 0x01;
      w[B42] = ((A(r)[B44] & 0x02) || valid(A(r)[B47])) ? 0x04 : 0x20;
      return Inf::CLAUSE;
    }
    TFword("A ");
    return Inf::INFINITIVE;
  }
  const uint8_t gc = pos_of(g);
  if (verb_class(gc) || gc == 0x38 || gc == 0x4C) {
    // A governor whose codes name the infinitive's preposition (DEBER for
    // BE TO: none) is read by them, not by its government.
    const bool coded = Tst_smc(g, SMC_BARE_INFINITIVE) || Tst_smc(g, SMC_A_INFINITIVE) ||
                       Tst_smc(g, SMC_DE_INFINITIVE) || Tst_smc(g, SMC_PARA_INFINITIVE) || Tst_smc(g, SMC_GERUND);
    if (!coded && no_infinitive_object(g)) {
      TFword("PARA ");
      return Inf::INFINITIVE;
    }
  } else if (gc == 0x10) {
    if (A(g)[B97] && !word_is(g, "TIME") && valid(A(g)[B111]) && word_is(A(g)[B111], "IT")) return Inf::INFINITIVE;
  } else if (A(g)[BPQ] != 0x33) {
    return Inf::INFINITIVE;
  }
  if (Tst_smc(g, SMC_BARE_INFINITIVE)) return Inf::INFINITIVE;
  if (Tst_smc(g, SMC_A_INFINITIVE)) {
    TFword("A ");
  } else if (Tst_smc(g, SMC_DE_INFINITIVE)) {
    TFword("DE ");
  } else if (Tst_smc(g, SMC_PARA_INFINITIVE)) {
    TFword("PARA ");
  } else if (Tst_smc(g, SMC_GERUND)) {
    return Inf::GERUND;
  } else if (gc == 0x10) {
    TFword("DE ");
  }
  return Inf::INFINITIVE;
}

}  // namespace

int SYNPOS44() {
  AA& w = A(CW);
  bool clause = false;
  if (!(w[B46] & 0xE0)) {
    if ((w[B41] & 0xFC) || (w[B12] & 0x10)) return VERBPHR();
    switch (infinitive_preposition()) {
      case Inf::INFINITIVE: w[B46] |= 0x80; break;
      case Inf::GERUND: w[B46] |= 0x40; break;
      case Inf::CLAUSE: clause = true; break;
    }
  }
  if (!clause) {
    VERBVOICE();
    if (w[B41] & 0x01) {
      const unsigned g = w[B31];
      if (!valid(w[B17]) && (!valid(w[B102]) || valid(g)) && valid(g) && (A(g)[B12] & 0x10))
        w[B44] = A(g)[B44];
      else
        PREDAGR();
    }
    if (w[B3] & 0x08) w[B41] |= 0x04;
  }
  VERBOBJCL();
  VERBSYN();
  final_object_article();
  return 0;
}

// ---- prepositions and THAN ----------------------------------------------------

int SYNPOS50() {
  AA& w = A(CW);
  if (!marked_for_a_or_de(CW)) {
    if (w[B53] & B53_PREP_CHOSEN)
      w[B53] |= 0x80;
    else
      SYNDEFLT();
    return 0;
  }
  if (w[B60]) {
    w[B53] |= 0x80;
  } else if (w.B194 && w.B194->text) {
    TFword(w.B194->text);
    TFspace();
  }
  final_object_article();
  return 0;
}

int SYNPOS6C() {
  if (!marked_for_a_or_de(CW) && A(CW)[B161] != '(' && A(CW)[B161] != '<') return SYNDEFLT();
  final_object_article();
  return 0;
}

// ---- SYNPOS70 -----------------------------------------------------------------

namespace {

#define PR_STEPS(X) X(PR1) X(PR2) X(PR3) X(PR4) X(PR5) X(PR5A) X(PR6) X(PR7_SUBJECT) \
  X(PR7_ACCUSATIVE) X(PR8) X(PR9)
#define PR_EXITS(X) X(DONE)
STEP_LABELS(Pr, PR_STEPS, PR_EXITS)

constexpr uint8_t FIRST_SING = 0x80, SECOND_SING = 0x40, THIRD_SING = 0x20, FIRST_PLUR = 0x10,
                  SECOND_PLUR = 0x08, THIRD_PLUR = 0x04;

void give_form(const char* text) { Set_mn(CW, text); }

void clear_a_mark() {
  A(CW)[B43] &= static_cast<uint8_t>(~0x80);
  A(CW)[B161] = 0;
}

Pr PR1() {
  AA& w = A(CW);
  w[B42] = w[B2];
  // A pronoun whose Spanish gender is not set keeps its English one.
  if (!(w[B44] & 0xC0)) w[B44] |= static_cast<uint8_t>(w[B4] & 0xC0);
  return Pr::PR2;
}

Pr PR2() {
  AA& w = A(CW);
  if ((w[B106] & 0x30) || w[BPQ] == 0x75) {
    if (w.B194 && w.B194->text) give_form(w.B194->text);
    return Pr::PR9;
  }
  return Pr::PR3;
}

Pr PR3() {
  AA& w = A(CW);
  if ((w[B42] & THIRD_PLUR) && (w[B44] & 0x01))
    w[B42] = THIRD_SING;
  else if ((w[B42] & THIRD_SING) && (w[B44] & 0x02))
    w[B42] = THIRD_PLUR;
  return Pr::PR4;
}

Pr PR4() {
  if (A(CW)[B49] & 0x01) return Pr::PR7_ACCUSATIVE;
  if (A(CW)[B49] & 0x04) return Pr::PR8;
  return Pr::PR5;
}

Pr PR5() {
  const unsigned g = A(CW)[B28];
  if (!valid(g)) return Pr::PR5A;
  if (OBJASW) return Pr::PR8;
  AA& gov = A(g);
  if (pos_of(g) != 0x50 && pos_of(g) != 0x6C) {
    if ((gov[B43] & 0x20) || Tst_smc(g, SMC_DE_FOLLOWS) || ((gov[B43] & 0x80) && (gov[B46] & 0x01)) ||
        (Tst_smc(g, SMC_A_FOLLOWS) && (gov[B46] & 0x01)))
      return Pr::PR6;
    if (!(gov[B43] & 0x80) && !Tst_smc(g, SMC_A_FOLLOWS)) return Pr::PR7_ACCUSATIVE;
    clear_a_mark();
    return Pr::PR8;
  }
  const bool a_mark = Tst_smc(g, SMC_A_FOLLOWS) || (A(CW)[B43] & 0x80);
  const unsigned obj = gov[B35];
  if (word_is(g, "TO") && a_mark && gov[B104] == 0x10 && !(valid(obj) && pos_of(obj) == 0x38)) {
    gov[B53] |= 0x80;
    Clr_mn(g);
    Clr_mb(CW);
    return Pr::PR5A;
  }
  return Pr::PR6;
}

Pr PR5A() {
  AA& w = A(CW);
  if (valid(w[B29])) {
    clear_a_mark();
    return Pr::PR8;
  }
  if (!(w[B34] & 0x01)) return Pr::PR7_SUBJECT;
  WA = CW;
  PSVSUBJ();
  if (w[B49] & 0x04) return Pr::PR8;
  if (w[B49] & 0x01) return Pr::PR7_ACCUSATIVE;
  const unsigned p = w[B108];
  if (valid(w[B47]) || valid(w[B48]) || !valid(p)) return Pr::PR7_SUBJECT;
  const uint8_t person = w[B42];
  if (((A(p)[B50] & 0x80) || (A(p)[B41] & 0x48)) && (person == FIRST_SING || person == THIRD_SING) &&
      w[B4] == 0x21) {
  } else if ((person == THIRD_SING && (w[B4] & 0xC0)) || (person & (SECOND_SING | SECOND_PLUR))) {
    return Pr::PR7_SUBJECT;
  } else if (person == FIRST_SING) {
    const DM* first = A(p).B194;
    if (!first || (first->text && std::strcmp(first->text, "COMER") == 0)) return Pr::PR7_SUBJECT;
  }
  // Dropped: the verb's ending carries the person.
  Set_mn(CW, "");
  return Pr::PR9;
}

void subject_form() {
  AA& w = A(CW);
  const uint8_t person = w[B42];
  if (person & THIRD_PLUR)
    give_form((w[B44] & 0x40) ? "ELLAS" : "ELLOS");
  else if (person & FIRST_SING)
    give_form("YO");
  else if (person & FIRST_PLUR)
    give_form("NOSOTROS");
  else if (person & (SECOND_SING | SECOND_PLUR)) {
    // English YOU is both singular and plural: the number that the transfer
    // gave the pronoun decides.
    if (w[B44] & 0x02) {
      give_form("USTEDES");
      w[B44] = 0x82;  // the verb and its adjectives agree in the plural
    } else {
      give_form("USTED");
    }
  } else {
    give_form((w[B44] & 0x40) ? "ELLA" : "E'L");
  }
}

Pr PR6() {
  if (A(CW)[B42] & FIRST_SING)
    give_form("MI'");
  else
    subject_form();
  return Pr::PR9;
}

Pr PR7_SUBJECT() {
  subject_form();
  return Pr::PR9;
}

Pr PR7_ACCUSATIVE() {
  AA& w = A(CW);
  const uint8_t person = w[B42];
  if (person & THIRD_SING)
    give_form(w[B44] == 0x41 ? "LA " : "LO ");
  else if (person & THIRD_PLUR)
    give_form(w[B44] == 0x42 ? "LAS" : "LOS");
  else if (person & FIRST_SING)
    give_form("ME");
  else if (person & FIRST_PLUR)
    give_form("NOS");
  else if (person & SECOND_SING)
    give_form((w[B44] & 0x02) ? "LES" : "LE");
  else if (person & SECOND_PLUR)
    give_form("LES");
  else
    give_form("LO ");
  return Pr::PR9;
}

Pr PR8() {
  const uint8_t person = A(CW)[B42];
  if (person & FIRST_SING)
    give_form("ME");
  else if (person & FIRST_PLUR)
    give_form("NOS");
  else if (person & (SECOND_SING | THIRD_SING))
    give_form("LE");
  else
    give_form("LES");
  return Pr::PR9;
}

Pr PR9() {
  WA = CW;
  A(CW)[B43] |= 0x01;
  LOCART();
  ARTPRT();
  return Pr::DONE;
}

STEP_DISPATCH(Pr, PR_STEPS)

const StepProc<Pr> pr_proc = step_proc<Pr>("SYNPOS70", [](Pr l) { return l == Pr::DONE; }, Pr::DONE);

}  // namespace

int SYNPOS70() {
  run_steps(pr_proc, Pr::PR1);
  return 0;
}

// ---- relative pronouns --------------------------------------------------------

int SYNPOS7C() {
  AA& w = A(CW);
  const unsigned g = w[B28];
  // WHOM after its antecedent is QUIEN without a preposition too (las
  // mujeres a quienes).
  const bool whom = valid(w[B32]) && word_is(CW, "WHOM");
  if (!whom && (!valid(w[B32]) || !valid(g) || pos_of(g) != 0x50)) {
    TFword("QUE ");
    return 0;
  }
  if ((w[B11] & 0x80) || whom) {
    TFword((w[B44] & 0x01) ? "QUIEN " : "QUIENES ");
    return 0;
  }
  switch (w[B44]) {
    case 0x81: TFword("EL CUAL "); break;
    case 0x82: TFword("LOS CUALES "); break;
    case 0x41: TFword("LA CUAL "); break;
    default: TFword("LAS CUALES "); break;
  }
  return 0;
}
