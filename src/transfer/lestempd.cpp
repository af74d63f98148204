// lestempd, the verb pre-pass that the preposition pass runs first: before
// any preposition is chosen it gives a word without dictionary meanings
// its own English text as meaning (a masculine noun for a noun), CAUSE +
// DAMAGE the verb ESTROPEAR, and a few verbs (COMPEL, FEEL, ENCOURAGE,
// INCREASED, BORN, WASH, COMMISSION, DISAPPOINTED) the meanings or SMC
// codes that the preposition choice and the later passes read. It is not
// one of the numbered lexical routines.
#include "transfer/lestempd.h"

#include "dictionary/sget.h"
#include "globals.h"
#include "transfer/lexutil.h"

namespace {

inline constexpr uint8_t POS_NOUN = 0x10;
inline constexpr unsigned TEST_VERB = 0x30;  // Setwpdm: any verb meaning

bool verb_meaning() { return Setwpdm(&DMCUR, CW, TEST_VERB) != 0; }

void set_codes(std::initializer_list<unsigned> codes) {
  for (unsigned c : codes) Set_smc(CW, c);
}

// Step 2: CAUSE with the bare object DAMAGE.
void cause_damage() {
  if (lex_link(CW, INF) || lex_link(CW, PCOMP)) return;
  if (!lex_take(WP, CW, SEMOBJ)) return;
  if (lex_text_begins(WP, "DAMAGE") && !lex_link(WP, PCOMP) && !lex_link(WP, MODL))
    Set_dm(CW, 0xC0000165, "ESTROPEAR");
}

// Step 4: the words of the text table, the first that matches deciding.
void text_table() {
  AA& w = A(CW);
  if (word_begins(CW, "COMPEL")) {
    if (verb_meaning()) set_codes({0x0801, 0x0002, 0x0110});
  } else if (word_begins(CW, "FEEL") || word_is(CW, "FELT")) {
    if (verb_meaning()) Set_smc(CW, 0x0208);
  } else if (word_begins(CW, "ENCOURAG")) {
    if (verb_meaning()) {
      Set_dm2(CW, 0xC0000065, "ANIMAR", 0x80002002, "ALENTADOR");
      set_codes({0x0801, 0x0002, 0x0110});
    }
  } else if (word_is(CW, "INCREASED")) {
    // Three meanings for the later passes to choose from; the meaning mark
    // and the SMC array stay as they are.
    DM* verb = New_dm(0xC0000165, "AUMENTAR");
    DM* adjective = New_dm(0x80000101, "CRECIENTE");
    DM* noun = New_dm(0x42100001, "AUMENTO");
    if (!verb || !adjective || !noun) return;
    verb->next = adjective;
    adjective->prev = verb;
    adjective->next = noun;
    noun->prev = adjective;
    w.B194 = verb;
  } else if (word_is(CW, "BORN")) {
    uint8_t subject = lex_link(CW, PSUBJ);
    if ((w[B3] & B3_PSV) && subject && (A(subject)[B11] & B11_HU)) Set_dm(CW, 0xC0001078, "NACER");
  } else if (word_begins(CW, "WASH")) {
    if (verb_meaning()) Set_smc(CW, 0x0108);
  } else if (word_begins(CW, "COMMISSION")) {
    if (w[POS] == POS_NOUN) Set_dm(CW, 0x41000004, "COMISIO'N");
  } else if (word_is(CW, "DISAPPOINTED")) {
    Set_smc(CW, 0x0808);
  }
  // CONVINCED: its person mark would go to whatever word WP last named;
  // the word is left as it stands.
}

}  // namespace

int lestempd() {
  for (CW = FW; CW <= EOS; CW = static_cast<uint8_t>(Setwp(CW, 1))) {
    AA& w = A(CW);
    if (w[B53] & B53_SETTR) continue;
    if (!w.B194) {
      Set_dm(CW, w[POS] == POS_NOUN ? 0x42000000 : 0, w.B251 ? w.B251 : "");
      continue;
    }
    if (word_begins(CW, "CAUS")) {
      cause_damage();
      continue;
    }
    if (w[B106] & 0x38) continue;
    text_table();
  }
  return 0;
}
