// Whole sentences through the sample dictionaries for the words that the
// dictionary guide points a writer to: LIGHT with its three readings, and
// the sample customer dictionary's name and rule.
#include <gtest/gtest.h>

#include <string>

#include "dict_builder.h"
#include "translation.h"

namespace {

struct Case {
  const char* english;
  const char* spanish;  // the output, in Latin-1
};

void expect_translations(const Case* cases, size_t n, const kt::TranslateOptions& options) {
  for (size_t i = 0; i < n; ++i) {
    kt::Translation t = kt::translate(std::string(cases[i].english) + "\n", options);
    EXPECT_EQ(t.output, std::string(cases[i].spanish) + "\n") << cases[i].english;
  }
}

// LIGHT is a noun, an adjective or a verb (homograph routine 5), the verb
// ENCENDER of the verb type whose stems change (ENCIENDEN).
TEST(SampleDictionaries, LightIsANounAnAdjectiveOrAVerb) {
  const Case cases[] = {
      {"The light is red.", "La luz es roja."},
      {"They light the house.", "Encienden la casa."},
      {"He has a light car.", "\xC9l tiene un coche ligero."},
      {"She sees the light.", "Ella ve la luz."},
      {"I light the house.", "Enciendo la casa."},
  };
  expect_translations(cases, std::size(cases), {});
}

// KELMORA is a proper noun of the customer's, which its rule puts after
// DOG; the customer's LIGHT hides the main readings.
TEST(SampleDictionaries, TheCustomerDictionaryGivesItsNameAndRule) {
  const Case cases[] = {
      {"The Kelmora dog sleeps.", "El perro Kelmora duerme."},
      {"Kelmora sleeps.", "Kelmora duerme."},
      {"The light is red.", "La l\xE1mpara es roja."},
  };
  expect_translations(cases, std::size(cases), {{}, {"-C" + kt::sample_dict_dir() + "sample"}});
  // Without the customer dictionary KELMORA is a word not found.
  const Case plain[] = {{"The Kelmora dog sleeps.", "El perro de Kelmora duerme."}};
  expect_translations(plain, std::size(plain), {});
}

}  // namespace
