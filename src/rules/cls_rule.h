// The 77 class commands of the LS rules (op 0xF0: ".CLS#", the named
// syntactic terms such as ".NPREP" and ".ACCOBJ", and .SC1 to .SC7): tests
// and moves of CW over the links that the English passes write, tests of a
// word's class, number and aspect, and the few commands that write links
// or meaning selectors. cls_exec itself is declared with the interpreter
// (rules/ls_check.h), which runs it.
#pragma once

#include <cstdint>

#include "rules/ls_check.h"

// ---- state of the class commands (reset per sentence by
// sentence_state_reset; kept across commands and rules within a sentence) --
// The word remembered by commands 4, 5, 9, 28 and 29, read by the link
// writes and the clause test.
extern uint8_t cls_saved_word;
// When set, cls_group lets a word with an AD (B20) pass.
extern uint8_t cls_group_allow_ad;

// The shared steps of the commands; each returns 1 when it holds.
// CW stands alone: no B47, B48, B20 (unless cls_group_allow_ad), B27, B52,
// B118, B16, B115 or B22.
int cls_group();
// CW := cls_saved_word; unless PW is bare and stands right after CW, CW and
// PW get meaning selector 15 and the single-meaning flag is set. Holds.
int cls_clause_test(ls_match* st);
// CW moves to its object (B18, else B19) whose case bits (B3) share a bit
// with TC; ANDRES keeps the shared bits.
int cls_obj_case(ls_match* st);
// The word before CW takes CW as its complement (B24, else B25) and CW
// takes it as its governor (B35).
int cls_link_pgv();
// cls_saved_word takes PW as its modifier (B130) and PW it as its head (B128).
int cls_link_pmod();
// The commands 45 to 47 and 70, not built in the rules either: they hold.
int cls_bmpbb();
int cls_nop();
