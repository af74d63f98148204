// The walk over one LS rule's entries (ls_match_conditions), the word-entry
// test (ls_word_match) and the command interpreter (ls_check).
//
// An entry is 24 bits: op, value, arg. Word entries match the words of the
// pattern one after another, each stepping CW one word right in the
// left-to-right part; command entries test or change the word under CW,
// move CW, choose meaning selectors and steer the walk: "/" separates
// alternatives, "+" glues an entry to one, ".IF" ... ".OR" tries a second
// part when the first fails, ".BEGNEG" ... ".ENDNEG" turns tests round.
// A failure only clears the match: rules fail silently. The engine that
// tries a rule at a word and applies a match is ls_lookup.
#include "rules/ls_check.h"

#include <cstring>

#include "dictionary/sget.h"
#include "globals.h"
#include "messages.h"
#include "rules/ls_util.h"
#include "rules/mvehm.h"

namespace {

bool is_connector(uint32_t e) { return ls_op(e) == LSOP_SLASH || ls_op(e) == LSOP_PLUS; }
bool is_slash(uint32_t e) { return ls_op(e) == LSOP_SLASH; }
bool is_or(uint32_t e) { return ls_op(e) == LSOP_IF && ls_value(e) == 1; }
// The plain word entries that a skip counts.
bool counts_when_skipped(uint32_t e) { return ls_op(e) < 0x40; }

// A word pointer holding 255 names no word.
uint8_t cw_byte(unsigned n) { return CW == NO_WORD ? 0 : aa_get_byte(CW, n); }

// A word entry may claim only a word that no rule of priority 0 to 7 has.
// B106 0x08 alone is also the mark of a meaning filled by a rule of
// priority 8 to 15, which claims nothing: it counts only on a word of a set
// phrase (B135), which only rules of priority 0 to 7 make.
bool claimed_for_walk(unsigned w) {
  const AA& r = A(w);
  return (r[B106] & B106_LS_MEANING) || ((r[B106] & 0x08) && r[B135]) || (r[B53] & B53_SETTR);
}

// The word entry's pattern position becomes CW's part in the rule.
void record_position(const ls_node* node, unsigned ordinal, int right_to_left) {
  ls_match& st = ls_match_state;
  if (st.table[CW].selector == LS_NOT_INVOLVED) ls_set_word_state(CW, LS_NO_SELECTOR, st.inside_if);
  unsigned position = right_to_left ? ordinal - st.word_count + 1u : st.word_count;
  WalkLimit limit{"LS pattern entries"};
  for (wd_info* wd = node ? node->info.wd : nullptr; wd && limit.step(); wd = wd->next)
    if (wd->number == position) st.table[CW].wd = wd;
}

// Walk step 2: a word entry, marked or not, or a class command 43 or 44.
void word_entry(uint32_t e, const uint8_t* b, unsigned ordinal, const ls_node* node, int right_to_left,
                unsigned priority) {
  ls_match& st = ls_match_state;
  st.test_done = 1;
  dbg_printf("      word check : ");
  bool marked = ls_is_marked_word(e);
  if (!marked) {
    st.word_count++;
    if (st.direction == 1 && !st.cw_moved && CW < NO_WORD) CW++;
    st.cw_moved = 0;
  }
  if (ls_op(e) == LSOP_CLS) {
    ls_check(b, &st, right_to_left, node);
    if (!st.match) return;
    if (!(b[1] & 0x80)) {
      record_position(node, ordinal, right_to_left);
      return;
    }
  }
  bool in_sentence = CW >= FW && CW <= EOS;
  if (!in_sentence || !ls_word_match(CW, e) || (!marked && priority < 8 && claimed_for_walk(CW))) {
    st.match = 0;
    dbg_printf("NO MATCH %x %x B106=%x B53=%x CW=%x\n", in_sentence ? A(CW).B210 : 0, e, cw_byte(B106),
               cw_byte(B53), CW);
    return;
  }
  dbg_printf("MATCH\n");
  if (marked) {
    st.table[CW].marked = 1;
    ls_rebuild = 1;
  } else {
    record_position(node, ordinal, right_to_left);
  }
}

// One word's test of a word entry.
bool matches_here(unsigned w, uint32_t entry) {
  if (!ls_is_z_word(entry)) return A(w).B210 == (entry & LS_LSNUM_MASK);
  dbg_printf("is z line word\n");
  const char* s = ls_zline_string(ls_match_state.z_block, ls_arg(entry));
  // A string number past the rule's Z block names no text: the entry fails.
  if (!s) return false;
  dbg_printf("lsg is %s\n", s);
  const char* key = A(w).B246;
  if (!key) {
    dbg_printf("key is NULL for %d\n", w);
    return false;
  }
  dbg_printf("key is %s or %x for %d\n", key, A(w).B210, w);
  return std::strcmp(key, s) == 0;
}

// Op 0xEE: the sentence bounds.
void bounds_command(ls_match* st, uint8_t value) {
  auto test = [st](bool holds) {
    st->test_done = 1;
    if (!holds) st->match = 0;
  };
  switch (value) {
    case 0: test(CW == FW); break;
    case 1: test(CW == EOS); break;
    case 2: test(CW != FW); break;
    case 3: test(CW != EOS); break;
    case 4: CW = FW; break;
    case 5: CW = EOS; break;
    default: break;
  }
}

// Op 0xEF: how the ".TC" move compares readings. Fails once PW's reading
// has been resolved.
void selection_command(ls_match* st, uint8_t value) {
  if (PW != NO_WORD && (A(PW)[B53] & B53_RESOLVED)) {
    st->match = 0;
    return;
  }
  if (value > 4) return;
  TCB2SW = value == 1;
  TCB4SW = value == 2;
  TCB8SW = value == 3;
  TCB5SW = value == 4;
}

// Op 0xF0: a class command on CW.
void class_command(ls_match* st, uint8_t value, uint8_t arg) {
  st->test_done = 1;
  uint8_t saved = CW;
  if (!cls_exec(arg, st)) st->match = 0;
  if (value & 0x80) {
    CW = saved;
  } else if (CW != saved) {
    st->cw_moved = 1;
  }
}

// Op 0xF1: CW moves; a move out of the sentence fails and puts CW back.
void move_command(ls_match* st, int right_to_left, uint8_t value, uint8_t arg) {
  st->cw_moved = 1;
  uint8_t before = CW;
  int to = CW;
  if (value == 0x4E) {
    to = CW + arg;
  } else if (value == 0x60) {
    to = CW - arg;
  } else if (value == 0 && arg == 0) {
    to = CW + (right_to_left ? -1 : 1);
  } else if (value == 0) {
    to = cw_byte(arg);
  }
  if (to >= 0 && to <= 0xFF) CW = static_cast<uint8_t>(to);
  dbg_printf("      byte bump from %x to %x\n", before, to);
  if (to <= 0 || to > EOS) {
    st->match = 0;
    CW = before;
  }
}

// Op 0xF9 with arg 0: TC := value, and PW's reading that fits it comes in.
void tc_move(ls_match* st, uint8_t value) {
  st->outcome = LS_TC_MOVE;
  TC = value;
  dbg_printf("      TC = %x\n", TC);
  if (PW != NO_WORD) {
    dbg_printf("      (ls pointer is %x\n)", static_cast<unsigned>(reinterpret_cast<uintptr_t>(A(PW).B214)));
    mvehm_select(PW);
  }
}

// Op 0xFE: ".IF", ".OR", ".IFX", ".IFNB".
void if_command(ls_match* st, uint8_t value) {
  if (value == 1) {
    CW = ls_if_cw;
    if (st->match != 1) {
      st->match = 1;
      for (unsigned r = 0; r < NO_WORD; ++r) {
        ls_word_row& row = st->table[r];
        if (!row.in_if) continue;
        row.selector = LS_NOT_INVOLVED;
        row.wd = nullptr;
        row.in_if = 0;
      }
    } else {
      st->stop = 1;
    }
    return;
  }
  if (value != 0 && value != 2 && value != 3) return;
  st->inside_if = 1;
  ls_if_cw = CW;
  if (value == 2) st->ifx = 1;
  if (value == 3) st->direction = 0;
}

}  // namespace

void ls_logged_set(unsigned w, unsigned n, uint8_t value) {
  if (w == NO_WORD) return;
  if (n >= AA_BYTES) {
    aa_set_byte(w, n, value);  // refused, with its trace
    return;
  }
  ls_match& st = ls_match_state;
  if (st.undo_count < LS_UNDO_MAX) {
    st.undo[st.undo_count++] = ls_undo{static_cast<uint8_t>(w), static_cast<uint8_t>(n), aa_get_byte(w, n)};
  } else {
    dbg_printf("LS undo log full: B%u of %02x will not be put back\n", n, w & 0xFF);
  }
  st.byte_changed = 1;
  aa_set_byte(w, n, value);
}

int ls_word_match(unsigned w, uint32_t entry) {
  unsigned candidate = w;
  // At points B and C a word may match through a reading that homograph
  // resolution has not chosen yet.
  bool readings = ls_poe >= 0xB;
  WalkLimit limit{"LS reading chain"};
  for (;;) {
    if (matches_here(candidate, entry)) return 1;
    if (!readings || !A(candidate)[B55] || !limit.step()) return 0;
    candidate = A(candidate)[B55];
  }
}

int ls_match_conditions(const uint32_t* e, unsigned ordinal, unsigned count, const ls_node* node, unsigned,
                        ls_word_row*, int right_to_left, unsigned priority) {
  ls_match& st = ls_match_state;
  for (unsigned i = 0; i < count && !st.stop; ++i) {
    // Step 1.
    st.test_done = 0;
    dbg_printf("      %x\n", e[i]);
    if (e[i] == 0) {
      st.match = 0;
      break;
    }
    st.next_entry = i + 1 < count ? &e[i + 1] : nullptr;
    uint8_t b[3];
    ls_entry_bytes(b, e[i]);
    if (ls_is_word_entry(e[i])) {
      // Step 2.
      word_entry(e[i], b, ordinal, node, right_to_left, priority);
    } else {
      // Step 3. The connectors "+" and "/" neither test nor change
      // anything: they leave a words-only outcome as it is.
      if (st.outcome == LS_WORDS_ONLY && !is_connector(e[i])) st.outcome = LS_COMMAND;
      ls_check(b, &st, right_to_left, node);
    }
    // Step 4.
    if (st.negation && st.test_done) st.match = !st.match;
    bool next_is_slash = i + 1 < count && is_slash(e[i + 1]);
    if (!st.match) {
      // Step 5: the next alternative, else the ".OR" part, else the rule fails.
      if (next_is_slash) {
        st.match = 1;
      } else if (st.inside_if && !st.ifx) {
        unsigned j = i + 1;
        for (; j < count && !is_or(e[j]); ++j)
          if (counts_when_skipped(e[j])) st.word_count++;
        i = j - 1;
      } else {
        st.stop = 1;
      }
      continue;
    }
    // Step 6: an alternative held; the rest of its chain is passed over.
    if (!next_is_slash) continue;
    while (i + 1 < count && is_connector(e[i + 1])) {
      ++i;
      if (ls_value(e[i]) == 0 && ls_arg(e[i]) == 0 && i + 1 < count) {
        ++i;
        if (counts_when_skipped(e[i])) st.word_count++;
      }
    }
  }
  return 0;
}

int ls_check(const uint8_t* b, ls_match* st, int right_to_left, const ls_node*) {
  uint8_t op = b[0], value = b[1], arg = b[2];
  auto test = [st](bool holds) {
    st->test_done = 1;
    if (!holds) st->match = 0;
  };
  switch (op) {
    case LSOP_PLUS:
    case LSOP_SLASH: break;
    case 0xE0: {  // CW's text holds Z string arg
      if (!st->z_block) break;
      const char* s = ls_zline_string(st->z_block, arg);
      const char* text = CW == NO_WORD ? nullptr : A(CW).B251;
      test(s && text && std::strstr(text, s));
      break;
    }
    case 0xE1: ls_wp_byte_set(value, arg); break;
    case 0xE2: st->negation = 1; break;
    case 0xE3: st->negation = 0; break;
    case 0xE4: test(static_cast<uint8_t>(target_language) == value); break;  // ".TGTL=l"
    case 0xE5: break;                                                         // ".MML"
    case 0xEA: {  // a semantic category set or cleared
      unsigned code = (value & 0x7Fu) * 256u + arg;
      if (CW == NO_WORD) break;
      if (value & 0x80) {
        Clr_cat(CW, code);
      } else {
        Set_cat(CW, code);
      }
      break;
    }
    case 0xEE: bounds_command(st, value); break;
    case 0xEF: selection_command(st, value); break;
    case LSOP_CLS: class_command(st, value, arg); break;
    case 0xF1: move_command(st, right_to_left, value, arg); break;
    case 0xF2:  // ".B#,E"
      if (arg != 0xFF) test(cw_byte(arg) == value);
      break;
    case 0xF3: test((cw_byte(arg) & value) == value); break;  // ".B#,O"
    case 0xF4: test(cw_byte(arg) != value); break;            // ".B#,NE"
    case 0xF5: test((cw_byte(arg) & value) == 0); break;      // ".B#,Z"
    case 0xF6: test((cw_byte(arg) & value) != 0); break;      // ".B#,NZ"
    case 0xF7: ls_logged_set(CW, arg, static_cast<uint8_t>(cw_byte(arg) & ~value)); break;  // ".B#,BF"
    case 0xF8: {                                                                          // ".B#,BN"
      auto set = static_cast<uint8_t>(cw_byte(arg) | value);
      ls_logged_set(CW, arg, set);
      dbg_printf("      set byte %x to %x\n", arg, set);
      break;
    }
    case 0xF9:  // ".B#,CH", or ".TC=h" with arg 0
      if (arg != 0) {
        ls_logged_set(CW, arg, value);
      } else {
        tc_move(st, value);
      }
      break;
    case 0xFA: {  // a semantic category tested
      bool set = CW != NO_WORD && Tst_cat(CW, (value & 0x7Fu) * 256u + arg);
      test((value & 0x80) ? !set : set);
      break;
    }
    case 0xFC: ls_wp_assign(value, arg); break;
    case 0xFD:  // ".MID"
      if (value != 0) {
        ls_set_word_state(*ls_wp_addr(value), arg, st->inside_if);
      } else {
        st->single_meaning = 1;
        st->default_selector = arg;
      }
      break;
    case LSOP_IF: if_command(st, value); break;
    case 0xFF:  // ".DOPM"
      st->test_done = 1;
      ls_call_lexical(value);
      break;
    default:  // 0xE6-0xE9, 0xEB-0xED, 0xFB (a keyword) and every undefined op
      st->match = 0;
      break;
  }
  return 0;
}
