// Pass 1: dependency linking of the sentence's words (the link bytes B16 to
// B33), with the pending-word slots.
#pragma once

int epass1();
