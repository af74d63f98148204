/*
 * Runs one text through the engine, either by the exports in this process or by the host program,
 * and gathers result, output and messages in a Translation. Both ways write the input to a fresh
 * directory, read the output file back and end in check, which turns signs of an abort into a test
 * failure.
 */
#include "translation.h"

#include <gtest/gtest.h>

#include "child_process.h"
#include "dict_builder.h"
#include "interface/attach.h"
#include "kelmora.h"
#include "test_paths.h"

namespace kt {

namespace {

constexpr std::string_view FALLBACK_MARK = "**abend**";
constexpr std::string_view ABORT_MESSAGES[] = {"Sentence Abort in", "Sentence double abort",
                                               "Memory Access Error Detected"};

// Each occurrence of piece in text, up to the end of its line, as a line of
// the report.
void add_each(std::string& report, std::string_view text, std::string_view piece, const char* where) {
  // The search resumes after the piece, not after the line, so two marks on one line give two
  // report lines, the second starting at the second mark.
  for (size_t at = text.find(piece); at != std::string_view::npos; at = text.find(piece, at + piece.size())) {
    size_t end = text.find('\n', at);
    report += where;
    report += text.substr(at, end == std::string_view::npos ? std::string_view::npos : end - at);
    report += '\n';
  }
}

void check(const Translation& t, const TranslateOptions& options) {
  // Skips the whole check, so the test itself must look at the output and messages.
  if (options.expect_aborts) return;
  std::string aborts = sentence_aborts(t.output, t.messages);
  if (!aborts.empty()) ADD_FAILURE() << "a sentence was aborted:\n" << aborts;
}

std::string dictionaries_of(const TranslateOptions& options) {
  return options.dictionaries.empty() ? sample_dict_dir() : options.dictionaries;
}

// The input and output files of one translation, in a fresh directory,
// with the text written; false (and a failure) when it cannot be.
struct Files {
  std::string in, out;
};
bool input_files(const char* tag, const std::string& text, Files& files) {
  std::string dir = make_temp_dir(tag);
  files = {dir + "/text.txt", dir + "/text.out"};
  if (write_file(files.in, text)) return true;
  ADD_FAILURE() << "cannot write " << files.in;
  return false;
}

}  // namespace

std::string sentence_aborts(std::string_view output, std::string_view messages) {
  std::string report;
  add_each(report, output, FALLBACK_MARK, "output: ");
  for (std::string_view m : ABORT_MESSAGES) add_each(report, messages, m, "message: ");
  return report;
}

Translation translate(const std::string& text, const TranslateOptions& options) {
  Translation t;
  Files f;
  // On failure result keeps its initial -1 and the texts stay empty.
  if (!input_files("translate", text, f)) return t;
  kelmora_attach();
  {
    // Lives only in this block: its text is copied into t before it is destroyed, and the engine
    // is attached again after that.
    HostMessages messages;
    SetDictionaryPath(dictionaries_of(options).c_str());
    // Copied because options is const while argv needs writable strings; args must stay unchanged
    // while argv points into it.
    std::vector<std::string> args = options.args;
    std::vector<char*> argv{const_cast<char*>("kelmora")};
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    // The closing null is not counted: one option makes three entries in argv and a count of 2.
    TrOpts(static_cast<int32_t>(argv.size() - 1), argv.data());
    // Runs after TrOpts, so a switch set here has the last word over the options.
    if (options.setup) options.setup();
    t.result = TranslateFile(f.in.c_str(), f.out.c_str());
    t.messages = messages.text();
  }
  kelmora_attach();
  t.output = read_file(f.out);
  check(t, options);
  return t;
}

Translation translate_with_host(const std::string& text, const TranslateOptions& options) {
  Translation t;
  Files f;
  if (!input_files("host", text, f)) return t;
  std::vector<std::string> argv{binary_dir() + "/kelmora", "-o", f.out, "-D" + dictionaries_of(options)};
  // The test's options follow the fixed ones and come before the input file.
  argv.insert(argv.end(), options.args.begin(), options.args.end());
  argv.push_back(f.in);
  ProgramResult r = run_program(argv);
  t.result = r.status;
  t.printed = r.out;
  // Standard error stands in for the message callback, so check finds abort messages here too.
  t.messages = r.err;
  t.output = read_file(f.out);
  check(t, options);
  return t;
}

}  // namespace kt
