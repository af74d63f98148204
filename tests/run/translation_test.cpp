// The check that every whole translation of the tests makes: a sentence
// printed as its fallback, or an abort message, fails the test. Signs of
// an abort in texts, and aborts planted in the passes of a real run (a
// pass that fills the store, a pass that runs past the time-out).
#include "translation.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include "globals.h"
#include "interface/es_ling.h"
#include "dictionary/sget.h"
#include "test_paths.h"
#include "tmalloc.h"

namespace {

TEST(SentenceAbortsTest, FindsEveryFallbackSentenceAndAbortMessage) {
  struct Case {
    const char* output;
    const char* messages;
    const char* report;
  } cases[] = {
      {"El hombre compra una casa grande.\n", "Translation Time: 0 Hours\n", ""},
      {"abend y ABEND no son marcas.\n", "", ""},
      {"Uno.  **abend** el gato purrs.\nDos.\n", "", "output: **abend** el gato purrs.\n"},
      {"**abend** uno.\n**abend** dos.\n", "", "output: **abend** uno.\noutput: **abend** dos.\n"},
      {"", "Memory Access Error Detected\nSentence Abort in epass2\n",
       "message: Sentence Abort in epass2\nmessage: Memory Access Error Detected\n"},
      {"", "Sentence double abort\n", "message: Sentence double abort\n"},
  };
  for (const Case& c : cases) EXPECT_EQ(kt::sentence_aborts(c.output, c.messages), c.report) << c.output << c.messages;
}

TEST(TranslationTest, SampleTextTranslatesWithoutAnAbort) {
  std::string sample = kt::read_file(kt::source_dir() + "/data/sample.txt");
  for (const kt::Translation& t : {kt::translate(sample), kt::translate_with_host(sample)}) {
    EXPECT_NE(t.output.find("El hombre compra una casa grande."), std::string::npos) << t.output;
    EXPECT_EQ(kt::sentence_aborts(t.output, t.messages), "");
  }
}

// Planted passes: one fills the temporary store, one never finishes.
void filling_pass() {
  for (;;) tmalloc(4096);
}
void endless_pass() {
  for (unsigned w = 1;; w = static_cast<unsigned>(Setwp(w, 1)) % 4) {
  }
}
constexpr LingStep FILLING[] = {{'4', "epass4", filling_pass}};
constexpr LingStep ENDLESS[] = {{'1', "epass1", endless_pass}};

TEST(TranslationTest, PlantedAbortFailsTheTest) {
  const std::string text = "The man buys a big house.\n";
  kt::TranslateOptions filling{.setup = [] { es_ling_steps = FILLING; }};
  kt::TranslateOptions endless{.setup = [] {
    es_ling_steps = ENDLESS;
    ling_timeout = 1;
  }};
  EXPECT_NONFATAL_FAILURE(kt::translate(text, filling), "message: Sentence Abort in epass4");
  EXPECT_NONFATAL_FAILURE(kt::translate(text, filling), "output: **abend** ");
  EXPECT_NONFATAL_FAILURE(kt::translate(text, endless), "output: **abend** el hombre");
  es_ling_steps = es_ling_standard_steps();
  ling_timeout = 180;

  // A test of the fallback itself says so and sees it.
  filling.setup = [] { es_ling_steps = FILLING; };
  filling.expect_aborts = true;
  kt::Translation t = kt::translate(text, filling);
  es_ling_steps = es_ling_standard_steps();
  EXPECT_EQ(t.result, 1);
  EXPECT_EQ(t.output.rfind("**abend** ", 0), 0u) << t.output;
}

}  // namespace
