// Pass 2b's six sharing routines: moving AD links, SUCH ... LIKE, making a
// left conjunct a noun, BETWEEN, and sharing left modifiers and determiners.
//
// Not built yet: each returns at once.
#include "english/epass2_int.h"

uint8_t pass2::BETWSW = 0;

int pass2b_move_ad() { return 0; }
int pass2b_such_like_test() { return 0; }
int pass2b_nominalize() { return 0; }
int pass2b_between_test() { return 0; }
int pass2b_share_lmod() { return 0; }
int pass2b_det_share() { return 0; }
