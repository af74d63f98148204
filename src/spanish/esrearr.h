// Spanish word-order rearrangement of the output order B192/B193, in its
// fixed order of steps.
#pragma once

int esrearr();
