// Pass 4: preposition attachment and the lexical pass over FW to EOS - 1.
#pragma once

int epass4();
