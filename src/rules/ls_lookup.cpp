// The LS rule engine: the look-up at one point of execution (0xCF C, 0xBF B,
// 0xAF A, 0x9F 9 ... 0x3F 3; only the high nibble counts).
//
// Each word carries the rules of its readings in its LS list (B214). At a
// point the rules of that point are taken off the words into 16 priority
// lists (ls_gather_poe); from priority 15 down to 0 every rule is tried at
// every word (ls_run_priority, Ls_inner_match), and each match is applied
// (ITRANS): below priority 8 its words become one set phrase (B135), every
// involved word takes the codes of its pattern position and the meaning the
// rule chooses. A rule runs only at its own point and is gone from its word
// afterwards. The walk over a rule's entries is ls_check; the meanings
// themselves are set by ls_set.
#include "rules/ls_lookup.h"

#include <cstring>

#include "dictionary/dlu_lib.h"
#include "dictionary/rget.h"
#include "globals.h"
#include "messages.h"
#include "rules/ls_check.h"
#include "rules/ls_set.h"
#include "run/dig_word.h"
#include "run/safeling.h"
#include "steps.h"
#include "tmalloc.h"
#include "transfer/eslexctl.h"

uint8_t ls_poe = 0;
uint8_t ls_rebuild = 1;
ls_word_row ls_word_state[256];
ls_match ls_match_state;
uint8_t ls_if_cw = 0;

namespace {

bool text_is(const DM* node, const char* literal) { return node->text && std::strcmp(node->text, literal) == 0; }

// Unlinks node from the LS list that starts at *head, when the list leads to it.
void unlink_from(ls_node** head, const ls_node* node) {
  WalkLimit limit{"LS list"};
  for (ls_node** link = head; *link && limit.step(); link = &(*link)->next_ls) {
    if (*link != node) continue;
    *link = node->next_ls;
    return;
  }
}

// Takes node off word w and off every further reading of w whose list still
// leads to it (readings of one word share their lists), so that a reading
// moved in later cannot bring back a rule that has run.
void take_off_word(unsigned w, const ls_node* node) {
  unlink_from(&A(w).B214, node);
  WalkLimit limit{"reading chain"};
  for (unsigned r = A(w)[B55]; r && limit.step(); r = A(r)[B55]) unlink_from(&A(r).B214, node);
}

// ---- Ls_inner_match -----------------------------------------------------------

// The arguments of the attempt in progress.
struct InnerCall {
  const uint32_t* entries;
  const uint8_t* z_block;
  unsigned ordinal, own_index, right_to_left, count;
  const ls_node* node;
  unsigned w;
  uint8_t* outcome;
  uint8_t* byte_changed;
  unsigned priority;
  unsigned start;      // the first entry of the left-to-right part
  uint8_t saved_cw;
  int result;
};
InnerCall* inner = nullptr;

#define LIM_STEPS(X) X(LIM1) X(LIM2) X(LIM3) X(LIM4) X(LIM5) X(LIM6)
#define LIM_EXITS(X) X(DONE)

STEP_LABELS(Lim, LIM_STEPS, LIM_EXITS)

// Step 1: a word too near the sentence start for the own-word entry.
Lim LIM1() {
  dbg_printf("  Ls_inner_match\n");
  if (inner->w < inner->ordinal) {
    dbg_printf("  LS_inner_match finished\n");
    inner->result = 0;
    return Lim::DONE;
  }
  return Lim::LIM2;
}

// Step 2: a fresh match state.
Lim LIM2() {
  inner->saved_cw = CW;
  PW = static_cast<uint8_t>(inner->w);
  ls_match& st = ls_match_state;
  st.table = ls_word_state;
  st.match = 1;
  st.stop = st.direction = st.cw_moved = st.inside_if = st.ifx = st.negation = 0;
  st.default_selector = LS_NO_SELECTOR;
  st.single_meaning = 0;
  st.outcome = LS_WORDS_ONLY;
  st.byte_changed = st.meaning_flags = st.word_count = 0;
  st.test_done = 0;
  st.undo_count = 0;
  st.next_entry = nullptr;
  st.z_block = inner->z_block;
  CW = static_cast<uint8_t>(inner->w - inner->ordinal);
  return Lim::LIM3;
}

// Step 3: the entries before the own word, walked backwards from it.
Lim LIM3() {
  inner->start = 0;
  if (!inner->right_to_left) return Lim::LIM4;
  uint32_t reversed[LS_ENTRIES_MAX];
  unsigned n = inner->own_index + 1 < inner->count ? inner->own_index + 1 : inner->count;
  for (unsigned i = 0; i < n; ++i) reversed[i] = inner->entries[n - 1 - i];
  CW = static_cast<uint8_t>(inner->w);
  dbg_printf("  checking rt to lft \n");
  ls_match_conditions(reversed, inner->ordinal, n, inner->node, inner->w, ls_word_state, 1, inner->priority);
  dbg_printf("  match is %x\n", ls_match_state.match);
  CW = static_cast<uint8_t>(inner->w);
  inner->start = n;
  return Lim::LIM4;
}

// Step 4: the left-to-right part.
Lim LIM4() {
  ls_match& st = ls_match_state;
  st.direction = 1;
  st.cw_moved = 0;
  if (st.match && !st.stop && inner->start < inner->count)
    ls_match_conditions(inner->entries + inner->start, inner->ordinal, inner->count - inner->start, inner->node,
                        inner->w, ls_word_state, 0, inner->priority);
  return ls_match_state.match ? Lim::LIM5 : Lim::LIM6;
}

// Step 5b: the node of the word's pattern position that its selector names.
DM* choose_node(ls_word_row& row, uint8_t single_meaning) {
  if (!row.wd || !row.wd->dm) return nullptr;
  row.wd->dm = trim_dm(row.wd->dm);
  DM* found = nullptr;
  WalkLimit limit{"LS meaning chain"};
  for (DM* n = row.wd->dm; n && !found && limit.step(); n = n->next)
    if (row.selector == LS_ANY_MEANING ? n->number != 0 : n->number == row.selector) found = n;
  if (!found) found = row.wd->dm;
  if (!found || !single_meaning) return found;
  auto* copy = static_cast<DM*>(tmalloc(sizeof(DM)));
  if (!copy) return found;
  *copy = *found;
  copy->next = copy->prev = nullptr;
  return copy;
}

// Step 5: the meanings of the match, or its cancellation.
Lim LIM5() {
  ls_match& st = ls_match_state;
  // 5a.
  if (st.default_selector == LS_NO_SELECTOR) st.default_selector = 0;
  // 5b.
  for (unsigned v = FW; v <= EOS; ++v) {
    ls_word_row& row = ls_word_state[v];
    if (row.selector == LS_NOT_INVOLVED) continue;
    if (row.selector == LS_NO_SELECTOR) row.selector = st.default_selector;
    row.dm = choose_node(row, st.single_meaning);
  }
  // 5c.
  for (unsigned v = FW; v <= EOS; ++v) {
    WalkLimit limit{"LS meaning chain"};
    for (const DM* n = ls_word_state[v].dm; n && limit.step(); n = n->next) {
      st.meaning_flags |= LSF_NODE;
      if (text_is(n, "(NO MEANINGS)")) {
        st.meaning_flags |= LSF_NO_MEANINGS;
      } else if (text_is(n, "$$$")) {
        st.meaning_flags |= LSF_NO_TRANSLATION;
      } else {
        st.meaning_flags |= LSF_REAL;
      }
    }
  }
  // 5d: a rule of priority 0 to 7 that ran a command but gave no word a
  // meaning is cancelled. The log is replayed newest first, so that a byte
  // changed twice gets its first value back.
  if (st.outcome == LS_COMMAND && inner->priority < 8 && !(st.meaning_flags & LSF_NODE)) {
    st.match = 0;
    for (unsigned i = st.undo_count; i-- > 0;) aa_set_byte(st.undo[i].word, st.undo[i].byte, st.undo[i].old);
  }
  return Lim::LIM6;
}

// Step 6.
Lim LIM6() {
  *inner->outcome = ls_match_state.outcome;
  *inner->byte_changed = ls_match_state.byte_changed;
  dbg_printf("  LS_inner_match finished\n");
  CW = inner->saved_cw;
  inner->result = ls_match_state.match;
  return Lim::DONE;
}

STEP_DISPATCH(Lim, LIM_STEPS)

const auto lim_proc =
    step_proc<Lim>("Ls_inner_match", [](Lim l) { return l == Lim::DONE; }, Lim::DONE);

}  // namespace

int Ls_inner_match(const uint32_t* entries, const uint8_t* z_block, unsigned ordinal, unsigned own_index,
                   unsigned right_to_left, unsigned count, const ls_node* node, unsigned w, uint8_t* outcome,
                   uint8_t* byte_changed, unsigned priority) {
  InnerCall call{entries, z_block, ordinal, own_index, right_to_left, count, node, w, outcome, byte_changed,
                 priority, 0, CW, 0};
  InnerCall* outer = inner;
  inner = &call;
  run_steps(lim_proc, Lim::LIM1);
  inner = outer;
  return call.result;
}

// ---- the look-up point ----------------------------------------------------------

void ls_lookup(uint8_t argument) {
  ls_rebuild = 1;
  ls_poe = argument >> 4;
  ls_node* heads[16] = {};
  ls_node* tails[16] = {};
  ls_gather_poe(ls_poe, heads, tails);
  for (int p = 15; p >= 0; --p)
    if (heads[p]) ls_run_priority(heads[p], tails[p], static_cast<unsigned>(p), ls_poe);
}

void ls_gather_poe(uint8_t point, ls_node* heads[16], ls_node* tails[16]) {
  for (unsigned w = FW; w <= EOS; ++w) {
    ling_poll_cancel();
    WalkLimit limit{"LS list"};
    for (ls_node* n = A(w).B214; n && limit.step();) {
      ls_node* next = n->next_ls;
      if (ls_node_poe(n) == point) {
        take_off_word(w, n);
        unsigned p = ls_priority(n);
        if (n->info.ls && n->info.ls->count && !ls_in_list(n, heads[p])) ll_insert_sorted(&heads[p], &tails[p], n);
      }
      n = next;
    }
  }
}

void ls_run_priority(ls_node* head, ls_node* tail, unsigned priority, uint8_t point) {
  unsigned rules = 0;
  for (ls_node* n = head; n; n = n == tail ? nullptr : n->next) ++rules;
  dbg_printf("checking LSs with priority = %x %x %x \n", priority, point, rules);
  for (unsigned w = 1; w <= EOS; ++w) {
    ling_poll_cancel();
    for (ls_node* n = head; n; n = n == tail ? nullptr : n->next) {
      // 1.
      dbg_printf("Checking word %x (lsnum %x) for POE %x and pri=%x\n", w, A(w).B210, point, priority);
      WP = static_cast<uint8_t>(w);
      // 2.
      if (ls_rebuild) {
        ls_clear_scratch();
        ls_rebuild = 0;
      }
      // 3.
      const ls_code* code = n->info.ls;
      uint8_t outcome = 0, byte_changed = 0;
      if (!Ls_inner_match(code->entries, code->z_data, ls_ordinal(n), code->own_word, code->right_to_left,
                          code->count, n, w, &outcome, &byte_changed, priority))
        continue;
      // 4.
      const char* text = n->info.hdr && n->info.hdr->stem && *n->info.hdr->stem ? n->info.hdr->stem : nullptr;
      ls_print_dot_form(w, point, code->count, code->entries, text);
      ITRANS(w, n, ls_word_state, outcome, byte_changed);
    }
  }
}

void ITRANS(unsigned w, const ls_node* node, ls_word_row* table, uint8_t outcome, uint8_t byte_changed) {
  dbg_printf("Entering ITRANS\n");
  unsigned p = ls_priority(node);
  const ls_match& st = ls_match_state;
  for (unsigned v = 1; v <= EOS; ++v) {
    ls_word_row& row = table[v];
    bool involved = row.selector != LS_NOT_INVOLVED;
    // 1.
    if ((row.marked || involved) && p < 8) A(v)[B135] = static_cast<uint8_t>(w);
    if (!involved) continue;
    // 2.
    dbg_printf("LS WD %x %s\n", v, A(v).B251 ? A(v).B251 : "");
    if (row.wd) {
      set_c_codes(row.wd->c_codes, v);
      semantics(row.wd->d_codes, v);
      set_e_block(row.wd->clues, v);
    }
    if (A(v)[B53] & B53_SETTR) continue;
    uint8_t letter = row.dm ? row.dm->glossary : '0';
    ls_set_meanings(v, row.dm, w, st.meaning_flags, letter, st.single_meaning, p, byte_changed, outcome);
  }
}

void ls_clear_scratch() {
  for (unsigned v = FW; v <= EOS; ++v) ls_word_state[v] = ls_word_row{LS_NOT_INVOLVED, nullptr, 0, nullptr, 0};
}

void ls_set_word_state(unsigned w, uint8_t selector, uint8_t in_if) {
  if (w >= NO_WORD) return;
  ls_word_state[w].selector = selector;
  ls_word_state[w].in_if = in_if;
  ls_rebuild = 1;
}

void ls_copy_word_ls(unsigned to, unsigned from) {
  A(to).B210 = A(from).B210;
  A(to).B214 = A(from).B214;
}

int ls_in_list(const ls_node* node, const ls_node* head) {
  WalkLimit limit{"LS priority list"};
  for (const ls_node* n = head; n && limit.step(); n = n->next)
    if (n == node) return 1;
  return 0;
}

void ls_expressions_for(unsigned w) {
  if (!verbose_trace) return;
  dbg_printf("LS expressions for %s\n", A(w).B251 ? A(w).B251 : "");
  WalkLimit limit{"LS list"};
  for (const ls_node* n = A(w).B214; n && limit.step(); n = n->next_ls) ls_print_expr(n->info.ls);
}

void ls_print_expr(const ls_code* code) {
  dbg_printf("LS expr ");
  for (unsigned i = 0; code && i < code->count; ++i) dbg_printf("%lx ", static_cast<unsigned long>(code->entries[i]));
  dbg_printf("\n");
}

void ls_call_lexical(uint8_t mode) {
  if (CW == NO_WORD) return;
  exec_lexical(A(CW)[LXNUM] & 0x7F, mode);
}

int ls_any_no_meanings(const DM* list) {
  WalkLimit limit{"meaning chain"};
  for (const DM* n = list; n && limit.step(); n = n->next)
    if (text_is(n, "(NO MEANINGS)")) return 1;
  return 0;
}

int ls_all_no_translation(const DM* list) {
  if (!list) return 0;
  WalkLimit limit{"meaning chain"};
  for (const DM* n = list; n && limit.step(); n = n->next)
    if (!text_is(n, "$$$")) return 0;
  return 1;
}

void ls_run_groups(ls_node* chain, uint8_t point) {
  WalkLimit limit{"LS chain"};
  for (ls_node* head = chain; head && limit.step();) {
    ls_node* tail = head;
    while (tail->next && ls_priority(tail->next) == ls_priority(head) && limit.step()) tail = tail->next;
    ls_node* after = tail->next;
    ls_run_priority(head, tail, ls_priority(head), point);
    head = after;
  }
}
