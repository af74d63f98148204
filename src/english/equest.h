// Question analysis: in a question, finds the word the question turns on
// (the inverted auxiliary or the question verb), marks it and links a
// stranded preposition and HOW. Run by the homograph driver between its
// two walks; leaves CW anywhere in the sentence.
#pragma once

int equest();
