// Pass 2, linking and sharing: once the left conjunct WB and the right
// conjunct WA are chosen they are linked (WB.B47 := WA, WA.B48 := WB) and
// made to share what pass 1 gave to one of them: the governor, the linking
// verb or object governor, the antecedent, the noun that adjectives modify,
// the determiners and adverbs, the infinitive, the apposition. WP enters as
// the word to which the coordination attaches on the right. Also here: the
// AS ... AS test, which turns the coordinator into a unit separator.
#include "dictionary/sget.h"
#include "english/epass2_int.h"
#include "globals.h"
#include "messages.h"
#include "types.h"

namespace pass2::step {

namespace {

// Calls f for w and each conjunct after it on its B47 chain.
template <typename F>
void each_next_conjunct(unsigned w, F f) {
  // Every conjunct gets the call, starting with w itself. The B47 byte is read after f returns, so
  // f may change the word's other links; a zero link, a link to the word itself or the step limit
  // ends the walk.
  WalkLimit limit{"pass 2 conjunct chain"};
  for (unsigned x = w; x != WORD_ZERO && x < NO_WORD && limit.step();) {
    f(static_cast<uint8_t>(x));
    const uint8_t next = A(x)[B47];
    if (next == x) break;
    x = next;
  }
}

}  // namespace

// Noun conjuncts.
Lb S1() {
  link_conj(WB, WA);
  if (A(WA)[B12] == 0xC0) put(WB, B12, 0xC0);
  return Lb::S2;
}

Lb S2() {
  if (!A(WA)[B30]) return Lb::S10;
  WC = A(WA)[B30];
  // WA keeps its own B30, but the back link B20 of WC, and of its previous conjunct if that named
  // WA, now names WB, the leftmost modifier.
  put(WC, B20, WB);
  put(WB, B30, WC);
  const uint8_t prev = A(WC)[B48];
  if (prev && A(prev)[B20] == WA) put(prev, B20, WB);
  if (A(WB)[B20]) return Lb::S3;
  if (pos(WB) == 0x20) {
    put(WB, B16, WC);
    put(WC, B26, WB);
    put(WB, B12, 0xC0);
    if (A(WB)[B17]) {
      clear_link(WB, B17);
      return Lb::S3;
    }
  }
  return Lb::S10;
}

// Gives WB's own B20 word to WA and the conjuncts after it, unless WA has modifiers of its own, WA
// begins a chain under another B135 value, or a comma stands close before WB.
Lb S3() {
  if (A(WA)[B20] || A(WA)[B26]) return Lb::S10;
  if (A(WA)[B47] && A(WA)[B135] != A(WB)[B135]) return Lb::S10;
  // Looks at no more than three words and never before FW: with WB at 9 it tests 8, 7 and 6.
  for (unsigned p = WB, k = 0; k < 3 && p > FW; ++k) {
    --p;
    if (is_comma(p)) return Lb::S10;
  }
  WC = A(WB)[B20];
  if (same_text(WC, WA)) return Lb::S10;
  each_next_conjunct(WA, [](uint8_t x) {
    put(x, B20, WC);
    // Each round overwrites B30 of WC, so it ends at the last conjunct, while every conjunct holds
    // WC in its B20.
    put(WC, B30, x);
  });
  return Lb::S10;
}

Lb S10() {
  if (A(WB)[B97]) {
    WC = A(WB)[B97];
    put(WB, B97, 0);
    return Lb::S13;
  }
  return Lb::S11;
}

Lb S11() {
  if (!A(WA)[B22]) return Lb::S12;
  WP = A(WA)[B22];
  // The first POS 0x04 word after WP decides whether WB shares WP; if the clause ends before one
  // is found, WB gets nothing.
  for (unsigned p = WP + 1u; p <= EOS; ++p) {
    if (clause_end(p)) return Lb::NEXT;
    if (pos(p) == 0x04) {
      if (A(p)[B2] & 0x20) return Lb::NEXT;
      put(WB, B22, WP);
      put(WP, B32, WB);
      return Lb::NEXT;
    }
  }
  return Lb::NEXT;
}

Lb S12() {
  if (!A(WB)[B28]) return Lb::S16;
  WC = A(WB)[B28];
  // When the coordination attaches at a word other than WA, the old pair of links must go first,
  // because S14 builds it again at WP.
  if (WA != WP) {
    put(WC, B18, 0);
    put(WB, B28, 0);
  }
  return Lb::S14;
}

Lb S14() {
  put(WC, B18, WP);
  put(WP, B28, WC);
  if (is_prep(nx(WC))) put(nx(WC), B18, WP);
  return Lb::S15;
}

Lb S13() {
  put(WC, B96, WP);
  put(WP, B97, WC);
  return Lb::S15;
}

// Every conjunct of WP's chain gets the linking verb or object governor.
Lb S15() {
  pass2b_share_lmod();
  if (!A(WP)[B47] || A(WP)[B47] == WP) return Lb::NEXT;
  WP = A(WP)[B47];
  // S13 has just filled B96 of WC, so this test keeps the loop on the B96/B97 pair; otherwise the
  // B18/B28 pair is repeated for the next conjunct.
  return A(WC)[B96] ? Lb::S13 : Lb::S14;
}

Lb S16() {
  pass2b_share_lmod();
  if (!A(WP)[B47] || A(WP)[B47] == WP) return Lb::NEXT;
  WP = A(WP)[B47];
  const uint8_t m = A(WP)[B26];
  if (m && pos_in(m, {0x3C, 0x28, 0xA0})) return Lb::NEXT;
  return Lb::S16;
}

// AS GOOD AS NEW: the coordinator separates two clause units.
Lb S20() {
  const bool as_before = text_is(pv(WB), "AS");
  if (as_before && A(WA)[B16] && text_is(nx(A(WA)[B16]), "AS")) {
    A(CW)[B40] = 0x40;
    put(WB, B51, B51_SSU);
    return Lb::NEXT;
  }
  if (!as_before) return Lb::S29;
  if (!A(WA)[B16]) return Lb::S30;
  return Lb::S29;
}

// Adjective conjuncts.
Lb S29() {
  put(WB, B12, 0x40);
  return Lb::S30;
}

Lb S30() {
  // The old next conjunct must lose its back link before WB is linked to WA, or it would still
  // point to WB from outside the chain.
  if (A(WB)[B47]) put(A(WB)[B47], B48, 0);
  link_conj(WB, WA);
  if (A(WB)[B165] & 0x0C) put(WA, B165, A(WB)[B165]);
  if (!A(WA)[B16]) return Lb::S50;
  return Lb::S31;
}

Lb S31() {
  WP = A(WA)[B16];
  // B26 of the noun has to name its leftmost modifier. With WB at 4 and WA at 6, a B26 of 6 is
  // replaced by 4 in S32, but a B26 of 3 stays.
  if (!A(WP)[B26] || A(WP)[B26] < WB) return Lb::S33;
  if (!A(WB)[B119] || A(WB)[B119] >= WB) return Lb::S32;
  WP = chain_end(WP, AD);
  WC = A(WB)[B119];
  if (!Tst_cat(WP, 0x2802) && !text_begins(WP, "TIME")) {
    put(WC, B118, WA);
    put(WA, B119, WC);
    put(WP, B20, WC);
    put(WC, B30, WP);
    clear_link(WA, B16);
    put(WB, B12, 0x80);
    put(WA, B12, 0x80);
    // From here WB is the former B119 word, so S36 moves the modifiers and governor of that word,
    // not those of the adjective.
    WB = WC;
    return Lb::S36;
  }
  put(WC, B118, 0);
  put(WB, B119, 0);
  const uint8_t g = A(WC)[B28];
  if (g && !pos_in(g, {0x50, 0x6C})) {
    put(WP, B23, g);
    put(g, B33, WP);
  }
  return Lb::S32;
}

Lb S32() {
  put(WP, B26, WB);
  return Lb::S33;
}

Lb S33() {
  put(WB, B16, WP);
  orb(WB, B12, 0x40);
  WalkLimit limit{"pass 2 previous conjuncts"};
  for (uint8_t x = A(WP)[B48]; x && limit.step(); x = A(x)[B48]) {
    put(x, B26, WB);
    if (A(x)[B48] == WB || A(x)[B48] == x) {
      // Cuts the noun's conjunct chain where it runs back into WB, which is now a modifier of that
      // noun.
      if (A(x)[B48] == WB) put(x, B48, 0);
      break;
    }
  }
  return Lb::S34;
}

Lb S34() {
  if (pos(WB) == 0x10) {
    put(WP, B20, WB);
    put(WB, B30, WP);
    each_next_conjunct(WA, [](uint8_t x) {
      put(x, B30, WP);
      orb(x, B12, 0x80);
    });
    orb(WB, B12, 0x40);
  } else if (A(WA)[B30]) {
    WP = A(WA)[B30];
    put(WP, B20, WB);
    put(WB, B30, WP);
    orb(WB, B12, 0x80);
  }
  return Lb::S36;
}

// The determiners and adverbs before the left conjunct go to the head.
Lb S36() {
  if (!A(WB)[B26]) return Lb::S41;
  WC = A(WB)[B26];
  // In a noun chain the modifiers belong to the last word, so WP moves there before anything is
  // attached.
  WP = chain_end(WP, GGV);
  if (pos(WC) == 0x30) return Lb::S38;
  return Lb::S37;
}

Lb S37() {
  put(WB, B26, 0);
  put(WC, B16, 0);
  orb(WP, B34, A(WB)[B34]);
  put(WB, B34, 0);
  return Lb::S37B;
}

Lb S37B() {
  put(WC, B16, WP);
  put(WP, B26, WC);
  if (A(WP)[B47]) {
    // pass2b_det_share takes its input from WA, WB and CW, so they are set for WP and its next
    // conjunct, then restored for the steps that follow.
    const uint8_t wa = WA, wb = WB, cw = CW;
    WB = WP;
    WA = A(WP)[B47];
    CW = nx(WP);
    pass2b_det_share();
    WA = wa;
    WB = wb;
    CW = cw;
  }
  return Lb::S37C;
}

// Walks right from the first modifier up to WB and attaches each word to WP; with WC at 3 and WB
// at 6 it visits 4 and 5. Adverbs go through S38, which sends back those that do not modify WB.
Lb S37C() {
  if (NUMPAIRSW) return Lb::S40B;
  WC = nx(WC);
  if (WC >= WB) return Lb::S40B;
  if (pos(WC) == 0x30) return Lb::S38;
  put(WC, B16, WP);
  return Lb::S37C;
}

Lb S38() {
  if (A(WC)[B16] != WB) return Lb::S37C;
  if (A(WC)[B131] & 0x80) {
    if (text_is(WC, "ONLY") || text_is(WC, "EVEN")) return Lb::S37;
    return Lb::S39;
  }
  // The comparison applies to both adjectives, so WA takes over the B4 and B8 bytes of WB.
  if (text_is(WC, "MORE") || text_is(WC, "MOST")) {
    put(WA, B4, A(WB)[B4]);
    put(WA, B8, A(WB)[B8]);
  }
  return Lb::S39;
}

// The adverb modifies both conjuncts.
Lb S39() {
  put(WB, B26, WC);
  put(WC, B16, WA);
  put(WA, B26, WC);
  return Lb::S40B;
}

Lb S41() {
  if (!A(WB)[B17]) return Lb::S40B;
  WC = A(WB)[B17];
  clear_link(WB, B17);
  if (pos_in(WC, {0xA0, 0x28}) && bpq(WC) != 0x1D) {
    // The determiner or number takes the place of WB. Without a modifier it is attached to WP
    // itself in S37B; with one, S37 moves that modifier as well.
    WB = WC;
    if (!A(WB)[B26]) return Lb::S37B;
    put(WB, B16, WP);
    WC = A(WB)[B26];
    return Lb::S37;
  }
  // WP is borrowed to look at the word before WB, and each way out must put the saved head back.
  WPSAVE = WP;
  WP = pv(WB);
  if (WP > WC) {
    if ((pos(WP) == 0x4C && (A(WP)[B134] & 0x01)) || (A(WC)[B6] & 0x20)) {
      put(WP, B18, WB);
      put(WB, B28, WP);
      WP = WPSAVE;
      return Lb::S40B;
    }
    if (pos(WP) == 0x4C) {
      const uint8_t l = A(WB)[B16];
      put(WP, B16, l);
      put(l, B26, WP);
      put(WP, B12, 0x40);
      WB = WP;
      WP = WPSAVE;
      return Lb::S40B;
    }
  }
  if (noun_use(WP)) WC = WP;
  WP = WPSAVE;
  put(WP, B20, WC);
  put(WC, B30, WP);
  // S40B reads its links from WB, so this makes it move the governor of the noun WC to the head.
  WB = WC;
  return Lb::S40B;
}

Lb S40B() {
  if (A(WB)[B28]) {
    WC = A(WB)[B28];
    WP = chain_end(WP, GGV);
    // Both ends are cleared before S14 writes the link at the last word of the chain; otherwise WB
    // would still claim the governor.
    put(WC, B18, 0);
    put(WB, B28, 0);
    return Lb::S14;
  }
  if (A(WB)[B97]) {
    WC = A(WB)[B97];
    WP = chain_end(WP, GGV);
    put(WB, B97, 0);
    return Lb::S13;
  }
  return Lb::NEXT;
}

Lb S40() {
  if (!A(WA)[B30]) return Lb::N30;
  const uint8_t p = A(WA)[B135];
  // B135 is used as a word number here, and counts only if it lies right of WA and inside the
  // sentence.
  if (p && p > WA && p <= EOS) {
    WP = p;
    return Lb::S43;
  }
  return Lb::S40G;
}

// S40 from its GGV step.
Lb S40G() {
  WP = A(WA)[B30];
  dbg_printf("ADJEN12M\n");
  WP = chain_end(WP, GGV);
  return Lb::S43;
}

Lb S43() {
  // For a number pair only the B20/B30 links are made; B16, B26 and B12 keep their values.
  if (!NUMPAIRSW) {
    put(WB, B16, WP);
    put(WP, B26, WB);
    put(WB, B12, 0xC0);
  }
  put(WP, B20, WB);
  put(WB, B30, WP);
  WalkLimit limit{"pass 2 previous conjuncts"};
  // The bound x > WA keeps this walk among the head's conjuncts, so it cannot reach WA or WB and
  // make WB a modifier of itself.
  for (uint8_t x = A(WP)[B48]; x && x > WA && limit.step(); x = A(x)[B48]) {
    put(x, B26, WB);
    put(x, B20, WB);
    if (A(x)[B48] == x) break;
  }
  WP = A(WB)[B30];
  link_conj(WB, WA);
  return Lb::S36;
}

// Final sharing, WA without LMOD.
Lb S50() {
  // This case does not return, so one of the later ones can still apply; from B21 on, the first
  // case that fits ends the step.
  if (A(WB)[B97]) {
    WC = A(WB)[B97];
    each_next_conjunct(WA, [](uint8_t x) {
      put(WC, B96, x);
      put(x, B97, WC);
    });
  }
  if (A(WA)[B21]) {
    WP = A(WA)[B21];
    WalkLimit limit{"pass 2 previous conjuncts"};
    for (uint8_t x = A(WA)[B48]; x && limit.step(); x = A(x)[B48]) {
      // Sharing goes leftwards and stops at the first conjunct that lacks B6_GI or has a B21 of
      // its own, so those further left get nothing either.
      if (!(A(x)[B6] & B6_GI) || A(x)[B21]) break;
      put(x, B21, WP);
      put(WP, B31, x);
      if (A(x)[B48] == x) break;
    }
    return Lb::NEXT;
  }
  if (A(WB)[B29]) {
    WC = A(WB)[B29];
    each_next_conjunct(WA, [](uint8_t x) {
      put(WC, B19, x);
      put(x, B29, WC);
    });
    return Lb::NEXT;
  }
  if (A(WB)[B17]) {
    WC = A(WB)[B17];
    each_next_conjunct(WA, [](uint8_t x) {
      put(x, B17, WC);
      put(WC, B27, x);
      orb(x, B12, 0x20);
    });
    return Lb::NEXT;
  }
  if (A(WB)[B26]) {
    WC = A(WB)[B26];
    if (NUMPAIRSW) return A(WA)[B30] ? Lb::S40G : Lb::NEXT;
    if (pos(WC) == 0x30 && A(WA)[B26]) return Lb::NEXT;
    put(WA, B34, A(WB)[B34]);
    put(WC, B16, WA);
    put(WA, B26, WC);
    return Lb::NEXT;
  }
  if (noun_use(WB) || A(WB)[B28]) {
    const bool noun = noun_use(WB);
    WC = A(WB)[B28];
    each_next_conjunct(WA, [noun](uint8_t x) {
      // If WB is no noun, WA keeps its B12 and only the conjuncts after it are set to 0x80.
      // Writing without put is possible because the walk never passes word zero or 255.
      if (noun || x != WA) A(x)[B12] = 0x80;
      if (WC) {
        put(WC, B18, x);
        put(x, B28, WC);
      }
    });
    return Lb::NEXT;
  }
  if (A(WA)[B118]) {
    put(WB, B118, A(WA)[B118]);
    put(A(WA)[B118], B119, WB);
  }
  return Lb::NEXT;
}

}  // namespace pass2::step
