// HMRTN053: pronoun, determiner, adverb or adjective for the pronoun and
// degree words of routine 53 (THAT-like and SUCH-like words): by the word
// after CW, by a noun reached over its modifiers, and else by a verb: the
// next one to the right, or the governing verb to the left and what it
// governs. Both homograph passes decide alike; nothing but the choice is
// written.
//
// Blocks: rules 1 to 8, the right verb scan R, the left verb scan L with
// its judgement G of the verb and the object test O, and the noun test N.
#include "globals.h"
#include "homograph/hmframe.h"
#include "homograph/hmrtn.h"

namespace {

using namespace hm;

bool modifier_pos(unsigned w) { return In_list(pos(w), {0x20, 0x38, 0x4C}); }
bool ed_form(unsigned w) { return In_list(hmnum(w), {20, 21}); }

// N: a noun at WB.
void block_N() {
  if (!(A(WB)[B4] & B4_SINGULAR) || (A(WB)[B11] & B11_ANHU)) {
    HMADJ();
    return;
  }
  // WA steps left over adjectives, looking at WA itself first; word zero
  // (POS 0) ends the walk.
  for (;;) {
    if (word_is(WA, "VERY")) {
      HMADJ();
      return;
    }
    if (pos(WA) != 0x20 || WA == WORD_ZERO) break;
    WA = step(WA, -1);
  }
  if (pos(WA) != 0x3C && pos(WA) != 0x28)
    choose(0x28);
  else if (A(WB)[B11] & B11_MS)
    choose(0x28);
  else
    HMADJ();
}

// R: a verb to the right.
void block_R() {
  uint8_t at = 0;
  bool found = hm::scan_right(at, CW, [](unsigned w) {
    return In_list(pos(w), {0x60, 0x5C}) || bpq(w) == 0x7C || hm::verb(w);
  });
  if (found && hm::verb(at) && !In_list(pos(at), {0x60, 0x5C}) && bpq(at) != 0x7C)
    choose(0x24);
  else
    choose(0x30);
}

// O: what the governing verb at WP takes.
void block_O() {
  if ((A(WP)[B6] & B6_GOI) || (A(WP)[B7] & B7_GOO))
    choose(0x24);
  else
    choose(0x30);
}

// G: the government of the verb at WP.
void block_G() {
  const AA& v = A(WP);
  if (v[B6] & B6_AINT) {
    if (!(v[B7] & B7_LINK) || modifier_pos(WB) || In_list(hmnum(WB), {20, 21, 30})) {
      choose(0x30);
      return;
    }
    bool there;
    if (!(A(CW)[B50] & B50_QUEST))
      there = (WP >= 1 && word_is(WP - 1u, "THERE")) || (WP >= 2 && word_is(WP - 2u, "THERE"));
    else
      there = word_is(step(WP, 1), "THERE");
    if (there)
      choose(0x24);
    else
      HMADJ();
    return;
  }
  // A noun or pronoun between the verb and CW is its object.
  for (unsigned w = hm::before(CW); w >= WP && w >= FW && w != WORD_ZERO; --w) {
    if (In_list(pos(w), {0x10, 0x24, 0x74, 0x78})) {
      block_O();
      return;
    }
  }
  choose(v[B6] & 0x06 ? 0x30 : 0x24);
}

// L: the governing verb to the left. WP is the scan's cursor and, when the
// scan stops, the verb judged.
void block_L() {
  unsigned from = CW;
  for (WalkLimit limit{"HMRTN053 verb scan"}; limit.step();) {
    bool found = hm::scan_left(WP, from, [](unsigned w) {
      return In_list(pos(w), {0x5C, 0x64, 0x68}) || bpq(w) == 0x7C || (A(w)[B6] & 0x0F);
    });
    if (!found || In_list(pos(WP), {0x5C, 0x64, 0x68}) || bpq(WP) == 0x7C) {
      choose(0x24);
      return;
    }
    from = WP;  // where "the scan goes on left of V" starts
    if (hm::resolved(WP)) continue;
    if (In_list(hmnum(WP), {20, 21, 23, 24, 30})) {
      WA = step(WP, -1);
      if (pos(WA) == 0x3C || pos(WA) == 0x20) continue;
      if (hm::be_form(WA)) {
        choose(0x30);
        return;
      }
      block_G();
      return;
    }
    if (In_list(hmnum(WP), {31, 32, 33, 34})) {
      bool noun = false;
      for (unsigned w = WP + 1u; w <= CW && w <= EOS; ++w) {
        if (In_list(pos(w), {0x50, 0x30, 0x60, 0x3C})) break;
        if (pos(w) == 0x10) {
          noun = true;
          break;
        }
      }
      if (!noun) {
        block_G();
        return;
      }
      if (A(WP)[B134] & B134_PASTAV) {
        block_O();
        return;
      }
      continue;
    }
    block_G();
    return;
  }
}

bool sentence_edge(uint8_t p) { return p == 0 || In_list(p, {0x64, 0x68, 0x5C, 0xCC}); }

// 8: the direction of the verb search.
void rule8() {
  if (A(CW)[B50] & B50_QUEST) return block_L();
  if (sentence_edge(pos(WA))) return block_R();
  if ((bpq(WA) == 0x3E || bpq(WA) == 0x30) && sentence_edge(pos(WC))) return block_R();
  block_L();
}

// The chain test of 7: the first further reading of WB that is a noun.
void chain_test() {
  uint8_t r = hm::first_further_reading(WB, hm::noun);
  if (r == NO_WORD) return rule8();
  WB = r;
  block_N();
}

void rule7() {
  WB = step(CW, 1);
  if (pos(WA) != 0x50 && pos(WC) != 0x50) {
    if (hmnum(WB) == 50) {
      HMADJ();
      return;
    }
    if (hmnum(WB) == 11 && !In_list(pos(WD), {0x3C, 0x28, 0x10, 0x20, 0x24, 0x4C, 0x70, 0x78}))
      return chain_test();
    return rule8();
  }
  if (In_list(pos(WB), {0x50, 0x5C, 0x7C, 0xCC, 0x70, 0x78, 0x60, 0x3C})) {
    choose(0x24);
    return;
  }
  if (A(WB)[B55]) return chain_test();
  rule8();
}

// A modifier of the scan of 6: an adjective, participle or -ING form, an
// -ED or -ING homograph, and a 0x60 word before one of them.
bool modifier(unsigned w) {
  return modifier_pos(w) || In_list(hmnum(w), {9, 20, 21, 30, 31, 32, 33, 34});
}

// 6: WB steps right over modifiers to a noun.
void rule6() {
  for (WalkLimit limit{"HMRTN053 modifier scan"}; limit.step();) {
    if (modifier(WB)) {
      WB = step(WB, 1);
    } else if (pos(WB) == 0x60) {
      uint8_t next = step(WB, 1);
      if (!modifier_pos(next) && !ed_form(next)) break;
      WB = step(next, 1);
    } else {
      break;
    }
    if (pos(WB) == 0x10) return block_N();
  }
  if (pos(WB) != 0x60 && (bpq(WB) == 0x21 || bpq(WB) == 0x32)) {
    choose(0x30);
    return;
  }
  rule7();
}

}  // namespace

int HMRTN053() {
  WB = step(CW, 1);
  WA = step(CW, -1);
  WD = step(WB, 1);
  WC = step(WA, -1);
  if (A(WB)[B50] & B50_QUEST) {
    choose(0x24);
  } else if (pos(WB) == 0x10) {
    block_N();
  } else if (word_is(WB, "OF")) {
    choose(0x24);
  } else if (pos(WB) == 0x64 || pos(WB) == 0x68) {
    uint8_t p = pos(WD);
    if (p == 0x28)
      choose(0x28);
    else if (p == 0x20)
      HMADJ();
    else
      choose(p == 0x24 ? 0x24 : 0x30);
  } else if (bpq(WB) == 0x30) {
    if (In_list(pos(WD), {0x20, 0x24, 0x28, 0x30, 0x50, 0x5C, 0x60, 0x70, 0x78, 0xCC}))
      choose(0x30);
    else
      block_R();
  } else {
    rule6();
  }
  return 0;
}
