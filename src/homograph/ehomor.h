// Homograph resolution: two passes over FW to EOS that choose each
// ambiguous word's reading from the homograph area and swap it into place.
#pragma once

int ehomor();
