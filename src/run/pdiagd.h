// Sentence selection by criteria (option -PP): a linguist's request file
// "<base>.pd" holds pairs of a message line and a criteria line; every
// translated sentence that meets a request's criteria at one of its words
// is copied into "<base>.p<n>", up to the request's maximum. The criteria
// are LS dot-command terms (compiled by lsmacro, run by ls_check), lexical
// routine names (.LEX=), whole words (.WD=, .WDN=) and word beginnings
// (.WC=, .WCN=); '+' or a blank joins tests that must all hold at the
// word, '/' alternatives of which one must.
//
// The dialogue (request summary, confirmation, report) uses the process's
// standard input and output; the console is cleared only when standard
// output is a terminal.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

inline constexpr int PDIAG_MAX_REQUESTS = 20;
inline constexpr int PDIAG_DEFAULT_MAX = 100;

// One test of a request's compiled criteria.
enum class PdiagKind : uint8_t {
  LS = 0,        // an LS condition row
  LEX = 230,     // .LEX=: the word's lexical routine has this name
  WD = 231,      // .WD=: the word is this word
  WC = 232,      // .WC=: the word begins with this text
  WDN = 233,     // .WDN=: the word is not this word
  WCN = 234,     // .WCN=: the word does not begin with this text
  OR = 255,      // '/': the next item is an alternative of the one before
};
struct pdiag_item {
  PdiagKind kind;
  uint8_t row[3];    // LS: op, value, arg
  std::string text;  // the text tests' text (.WD= and .WDN= end in a blank)
};

struct pdiag_request {
  std::string message;   // the text after "MSG:", with its line end
  int max = PDIAG_DEFAULT_MAX;
  int found = 0;
  std::string criteria_text;  // as the criteria line gives it, upper case
  std::vector<pdiag_item> criteria;
  std::string file_name;  // "<base>.p<n>"
  FILE* stream = nullptr;
};

// ---- state of one run (pdiag_reset at the start of every run) -------------
extern std::vector<pdiag_request> pdiag_requests;
extern uint8_t pdiag_first_call;  // the request file is still to be read
// Set when every request has its sentences: the run ends as a success
// after the current sentence. The other stops end the run as a failure
// (xx_run_failed).
extern uint8_t pdiag_full;

void pdiag_reset();
// The selection step: without final, reads the requests on the first call
// and tests the sentence; with final, reports and closes. Returns 0; the
// final call 1 when an output file could not be closed.
int pdiag(const char* base, int final);
// Closes whatever output files are still open (a run that ends early).
void pdiag_close_all();

// Pieces of the step, for tests.
// Compiles a criteria text into items; false, with the messages, when an
// LS term compiles to nothing.
bool pdiag_compile(const std::string& text, int request, std::vector<pdiag_item>& items);
// True when the items hold at word w (the analysis area is left as found).
bool pdiag_word_selected(const std::vector<pdiag_item>& items, unsigned w);
