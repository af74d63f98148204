// The sentence suite: every English sentence of data/sentences.txt is
// translated with the sample dictionaries, and each line the host prints is
// compared whole with the Spanish the file gives for it. A line that
// differs is reported with its English, its expected and its printed
// Spanish. Each sentence is checked alone as well.
#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "child_process.h"
#include "dict_builder.h"
#include "run/gloreps.h"
#include "test_paths.h"
#include "translation.h"

namespace {

struct SuiteLine {
  unsigned line;  // line number of the English in the file
  std::string english;
  std::string spanish;
};

// The pairs of the file: an English line, then its Spanish on a line that
// begins with "= ". Comments (#) and blank lines are skipped; a problem of
// the file's own form is added to errors.
std::vector<SuiteLine> read_suite(const std::string& text, std::string& errors) {
  std::vector<SuiteLine> suite;
  std::istringstream in(text);
  std::string line;
  unsigned number = 0;
  bool open = false;
  while (std::getline(in, line)) {
    ++number;
    if (line.empty() || line[0] == '#') continue;
    if (line.rfind("= ", 0) == 0) {
      if (!open) errors += "line " + std::to_string(number) + ": Spanish without its English\n";
      else suite.back().spanish = line.substr(2);
      open = false;
      continue;
    }
    if (open) errors += "line " + std::to_string(suite.back().line) + ": English without its Spanish\n";
    suite.push_back({number, line, ""});
    open = true;
  }
  if (open) errors += "line " + std::to_string(suite.back().line) + ": English without its Spanish\n";
  return suite;
}

// The lines the host printed, in Latin-1, back in the engine's notation of
// the file (N~, a vowel and '), with the opening marks of questions and
// exclamations in UTF-8 as the file writes them.
std::vector<std::string> printed_lines(const std::string& printed) {
  std::vector<std::string> lines;
  std::istringstream in(glorep_apply(printed, glorep_latin1_to_spanish()));
  std::string line;
  while (std::getline(in, line)) {
    std::string marked;
    for (char c : line) {
      if (c == '\xBF' || c == '\xA1') marked += '\xC2';
      marked += c;
    }
    if (!marked.empty()) lines.push_back(marked);
  }
  return lines;
}

TEST(SentenceSuiteTest, EverySentenceComesOutAsTheSuiteGivesIt) {
  const std::string file = kt::read_file(kt::source_dir() + "/data/sentences.txt");
  ASSERT_FALSE(file.empty());
  std::string errors;
  const std::vector<SuiteLine> suite = read_suite(file, errors);
  ASSERT_EQ(errors, "");
  EXPECT_GE(suite.size(), 100u);
  // One paragraph per sentence, so that each is printed on its own line.
  std::string text;
  for (const SuiteLine& s : suite) text += s.english + "\n\n";
  const kt::Translation t = kt::translate_with_host(text, {.args = {"-W"}});
  ASSERT_EQ(t.result, 0) << t.messages;
  const std::vector<std::string> printed = printed_lines(t.printed);
  ASSERT_EQ(printed.size(), suite.size()) << t.printed;
  std::string differences;
  unsigned wrong = 0;
  for (size_t i = 0; i < suite.size(); ++i) {
    if (printed[i] == suite[i].spanish) continue;
    ++wrong;
    differences += "data/sentences.txt:" + std::to_string(suite[i].line) + ": " + suite[i].english +
                   "\n  expected: " + suite[i].spanish + "\n  printed:  " + printed[i] + "\n";
  }
  EXPECT_EQ(wrong, 0u) << differences;
}

// Each sentence is also translated alone, as the only sentence of its own
// file (the engine starts every file afresh), so that no line of the suite
// comes out right only because of the line before it. One run of the host
// translates all the files, in order, and prints each file's sentence.
TEST(SentenceSuiteTest, EverySentenceComesOutSoAlone) {
  const std::string file = kt::read_file(kt::source_dir() + "/data/sentences.txt");
  std::string errors;
  const std::vector<SuiteLine> suite = read_suite(file, errors);
  ASSERT_EQ(errors, "");
  const std::string dir = kt::make_temp_dir("suite-alone");
  std::vector<std::string> argv{kt::binary_dir() + "/kelmora", "-W", "-D" + kt::sample_dict_dir()};
  for (size_t i = 0; i < suite.size(); ++i) {
    char name[32];
    std::snprintf(name, sizeof name, "/s%04zu.txt", i);
    ASSERT_TRUE(kt::write_file(dir + name, suite[i].english + "\n"));
    argv.push_back(dir + name);
  }
  const kt::ProgramResult r = kt::run_program(argv);
  ASSERT_EQ(r.status, 0) << r.err;
  const std::vector<std::string> printed = printed_lines(r.out);
  ASSERT_EQ(printed.size(), suite.size()) << r.out;
  std::string differences;
  for (size_t i = 0; i < suite.size(); ++i)
    if (printed[i] != suite[i].spanish)
      differences += "data/sentences.txt:" + std::to_string(suite[i].line) + ": " + suite[i].english +
                     "\n  expected: " + suite[i].spanish + "\n  alone:    " + printed[i] + "\n";
  EXPECT_EQ(differences, "");
}

TEST(SentenceSuiteTest, SuiteFileFormIsChecked) {
  std::string errors;
  std::vector<SuiteLine> suite = read_suite("# a comment\nOne.\n= Uno.\n\nTwo.\nThree.\n= Tres.\n= Cuatro.\n", errors);
  ASSERT_EQ(suite.size(), 3u);
  EXPECT_EQ(suite[0].english, "One.");
  EXPECT_EQ(suite[0].spanish, "Uno.");
  EXPECT_EQ(suite[0].line, 2u);
  EXPECT_EQ(suite[2].spanish, "Tres.");
  EXPECT_EQ(errors, "line 5: English without its Spanish\nline 8: Spanish without its English\n");
}

}  // namespace
