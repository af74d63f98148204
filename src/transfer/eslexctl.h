// The lexical control pass: each word's numbered lexical routine pair, chosen
// by its routine number B56 or by its word class.
#pragma once

int eslexctl();
