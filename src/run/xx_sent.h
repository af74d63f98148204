// The sentence loop of a file run, and its small helpers.
#pragma once

#include <cstdio>

struct llin_word;
struct rtr_printer;

// The streams of a run (null when not open): the file actually read, the
// output, and the optional side files.
struct RunStreams {
  FILE* input = nullptr;
  FILE* output = nullptr;
  FILE* tip = nullptr;
  FILE* top = nullptr;
  FILE* nfw = nullptr;
};

// stage_name := name; with debug bit 0x04 the trace "Now attempting %s".
void xx_set_stage(const char* name);
// Each word's text and a blank, then a line end, into stream.
void xx_echo_words(const llin_word* list, FILE* stream);
// Unless debug bit 0x100: one message "%s " per word, then one "\n"; the
// result of the last call (0 when suppressed).
int xx_echo_words_host(const llin_word* list);
// Every word FW to EOS is to be printed as its own source text.
void xx_bypass_sentence();

// The linguistics stage of the current sentence: the sentence's start
// (ling_sentence_start), then es_ling directly on this
// thread, with neither time-out nor fault guard, when debug bit 0x02 is set,
// else under the guard and the run's time-out (ling_thread_run).
void xx_run_passes(const char* base);

// Translates the run's input one sentence at a time until it ends or the
// host asks to stop, printing through the two printers; total is the input
// size for the status callback. False when the run failed (the engine
// failed outside the passes, or a linguistics thread did not come back).
// The file driver runs it on the run's linguistics thread (ling_run).
bool xx_sentence_loop(RunStreams& streams, rtr_printer* output, rtr_printer* console, long total);
// The sentences the last loop translated and printed whole.
long xx_sentences_done();
