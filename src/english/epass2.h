// Pass 2: coordination (the conjunct links B47/B48) and appositions
// (B118/B119).
#pragma once

int epass2();
