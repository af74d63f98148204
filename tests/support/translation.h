// Whole translations for tests, from a text to its Spanish, and the check
// that every one of them makes: no sentence of the text was aborted.
//
// A sentence whose passes fault, run out of time or fill the store is
// printed as its fallback ("**abend**" before its first word) and the run
// goes on, so a test that only looks for a few words of the output would
// pass over it. Every translation made here fails the test when its output
// holds a fallback sentence or its messages an abort, unless the test says
// that it expects one:
//
//   kt::Translation t = kt::translate("The man buys a big house.\n");
//   EXPECT_EQ(t.output, "El hombre compra una casa grande.\n");
//
// Tests that translate some other way (a child process loading the
// library, their own runs of the host) check with sentence_aborts.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kt {

// One line for every sign of an aborted sentence: each fallback sentence of
// the output and each abort message ("Sentence Abort in", "Sentence double
// abort", "Memory Access Error Detected"); empty when there is none.
std::string sentence_aborts(std::string_view output, std::string_view messages);

struct Translation {
  int result = -1;       // TranslateFile's result, or the host's exit status
  std::string output;    // the output file as written
  std::string messages;  // what reached the message callback (LF line ends), or the host's standard error
  std::string printed;   // the host's standard output; empty through the exports
};

struct TranslateOptions {
  std::string dictionaries{};         // a dictionary directory; empty: the build's sample set
  std::vector<std::string> args{};    // options as TrOpts and the host take them ("-W", "-i2", ...)
  void (*setup)() = nullptr;          // called once the engine is attached, before the translation
  bool expect_aborts = false;         // the test is about the fallback output itself
};

// Translates text in this process through the exports, on a freshly
// attached engine (attached afresh again afterwards), so that a test's
// switches set in setup hold.
Translation translate(const std::string& text, const TranslateOptions& options = {});
// Translates text with the command-line host program (-o and -D given).
Translation translate_with_host(const std::string& text, const TranslateOptions& options = {});

}  // namespace kt
