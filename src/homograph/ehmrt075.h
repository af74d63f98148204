// The names of HMRTN075's steps for the step hook.
#pragma once

// The label name of a step of HMRTN075 ("A9", "K5", "Q12" ...), "?" outside.
const char* hmrtn075_label(int label);
