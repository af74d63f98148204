// The shapes of the grammar grid: one subject, one verb form and one mood
// per row, each sentence translated whole with the sample dictionaries:
// an inverted HAVE and the perfects of HAVE, BE of a place in a WHEN
// question and BE before a preposition, imperatives of verbs with a
// participle reading, TOO, and a verb-only word after BE or a LINK verb.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "run/gloreps.h"
#include "translation.h"

namespace {

// The subject, form and mood only label a failed comparison; the test feeds the English to the
// translator and compares the Spanish, so a wrong label changes no result.
struct Row {
  const char* subject;
  const char* form;
  const char* mood;
  // One sentence per row, since the test expects exactly one printed line for it: a row that
  // prints as two lines breaks the count for the whole grid.
  const char* english;
  // The inverted question mark is the raw byte 0xBF, written as a literal of its own because a hex
  // escape takes in every hex digit after it: joined to "E'l" or "Cua'ndo", the E or C would
  // become part of the escape.
  const char* spanish;  // in the engine's notation (N~, a vowel and ')
};

// Row order is the order of translation, and results are matched by position alone. Near pairs
// hold a choice apart: "Had he a dog?" needs teni'a but "Had he come" habi'a; "is for the
// children" needs es but "is on the table" esta'. In the expected Spanish I, we and they are
// dropped, while he and she stay.
const Row kRows[] = {
    {"he", "pluperfect", "yes/no", "Had he come to the house?", "\xBF" "E'l habi'a venido a la casa?"},
    {"she", "pluperfect", "yes/no", "Had she read the book?", "\xBF" "Ella habi'a lei'do el libro?"},
    {"they", "pluperfect", "yes/no", "Had they bought the book?", "\xBF" "Habi'an comprado el libro?"},
    {"the man", "pluperfect", "yes/no", "Had the man come to the house?", "\xBF" "El hombre habi'a venido a la casa?"},
    {"John", "pluperfect", "yes/no", "Had John read the letter?", "\xBF" "Juan habi'a lei'do la carta?"},
    {"he", "perfect", "yes/no", "Has he come to the house?", "\xBF" "E'l ha venido a la casa?"},
    {"the women", "perfect", "yes/no", "Have the women read the book?", "\xBF" "Las mujeres han lei'do el libro?"},
    {"you", "perfect", "yes/no", "Have you bought the book?", "\xBF" "Usted ha comprado el libro?"},
    {"I", "perfect of HAVE", "statement", "I have had a dog.", "He tenido un perro."},
    {"we", "perfect of HAVE", "statement", "We have had a dog.", "Hemos tenido un perro."},
    {"she", "perfect of HAVE", "statement", "She has had a book.", "Ella ha tenido un libro."},
    {"the man", "pluperfect of HAVE", "statement", "The man had had a dog.", "El hombre habi'a tenido un perro."},
    {"they", "perfect of HAVE", "yes/no", "Have they had a dog?", "\xBF" "Han tenido un perro?"},
    {"John", "perfect of HAVE", "yes/no", "Has John had a dog?", "\xBF" "Juan ha tenido un perro?"},
    {"he", "past of HAVE", "statement", "He had a dog.", "E'l teni'a un perro."},
    {"the women", "past of HAVE", "statement", "The women had a car.", "Las mujeres teni'an un coche."},
    {"he", "past of HAVE", "yes/no", "Had he a dog?", "\xBF" "Teni'a e'l un perro?"},
    {"she", "present of BE", "WH", "When is she in the garden?", "\xBF" "Cua'ndo esta' ella en el jardi'n?"},
    {"I", "present of BE", "WH", "When am I in the garden?", "\xBF" "Cua'ndo estoy en el jardi'n?"},
    {"we", "present of BE", "WH", "When are we in the garden?", "\xBF" "Cua'ndo estamos en el jardi'n?"},
    {"they", "present of BE", "WH", "When are they in the garden?", "\xBF" "Cua'ndo esta'n en el jardi'n?"},
    {"the man", "past of BE", "WH", "When was the man in the house?", "\xBF" "Cua'ndo estaba el hombre en la casa?"},
    {"the women", "past of BE", "WH", "When were the women in the house?",
     "\xBF" "Cua'ndo estaban las mujeres en la casa?"},
    {"she", "present of BE", "WH", "Where is she?", "\xBF" "Do'nde esta' ella?"},
    {"the letter", "present of BE", "statement", "The letter is from John.", "La carta es de Juan."},
    {"the book", "present of BE", "statement", "The book is for the children.", "El libro es para los nin~os."},
    {"the letter", "past of BE", "statement", "The letter was from John.", "La carta era de Juan."},
    {"the man", "present of BE", "statement", "The man is with the woman.", "El hombre esta' con la mujer."},
    {"the book", "present of BE", "statement", "The book is on the table.", "El libro esta' en la mesa."},
    {"you", "imperative", "statement", "Read them carefully.", "Le'alos cuidadosamente."},
    {"you", "imperative", "statement", "Read it.", "Le'alo."},
    {"you", "imperative", "statement", "Come here.", "Venga aqui'."},
    {"you", "imperative", "statement", "Come.", "Venga."},
    {"you", "imperative", "statement", "Read the book.", "Lea el libro."},
    {"the dog", "present", "statement", "The dog sleeps too.", "El perro duerme tambie'n."},
    {"she", "present", "statement", "She reads the book too.", "Ella lee el libro tambie'n."},
    {"the house", "present of BE", "statement", "The house is too big.", "La casa es demasiado grande."},
    {"the children", "present of BE", "statement", "The children are too tired.",
     "Los nin~os esta'n demasiado cansados."},
    {"the dog", "present", "statement", "The dog sleeps too quickly.", "El perro duerme demasiado ra'pidamente."},
    {"she", "present of HAVE", "statement", "She has too many books.", "Ella tiene demasiados libros."},
    {"the door", "present of BE", "statement", "The door is open.", "La puerta esta' abierta."},
    {"the doors", "present of BE", "statement", "The doors are open.", "Las puertas esta'n abiertas."},
    {"the door", "present of BE", "negation", "The door is not open.", "La puerta no esta' abierta."},
    {"the doors", "future of BE", "statement", "The doors will be open.", "Las puertas estara'n abiertas."},
    {"the door", "present of LINK", "statement", "The door remains open.", "La puerta queda abierta."},
    {"the doors", "present of LINK", "statement", "The doors remain open.", "Las puertas quedan abiertas."},
    {"she", "present", "statement", "She opens the door.", "Ella abre la puerta."},
    {"they", "future", "statement", "They will open the doors.", "Abrira'n las puertas."},
};

// All rows go through in one translation, and the nth printed line that is not blank is taken as
// the answer to row n.
TEST(GrammarGrid, EveryShapeComesOutWhole) {
  std::string text;
  // The blank line after each sentence keeps neighbours in separate paragraphs, so that short rows
  // such as "Come." are not run together with the next one.
  for (const Row& r : kRows) text += std::string(r.english) + "\n\n";
  const kt::Translation t = kt::translate(text, {.args = {"-W"}});
  // A failed run stops here with the engine's messages, before its output is compared with the
  // rows.
  ASSERT_EQ(t.result, 1) << t.messages;
  // The substitution is applied to the whole output before it is split, because the rows spell
  // accents in the notation, as in "nin~os".
  std::istringstream in(glorep_apply(t.output, glorep_latin1_to_spanish()));
  std::vector<std::string> printed;
  for (std::string line; std::getline(in, line);) {
    // Cuts trailing spaces only. For "Venga.  " the last other character is at 5, so erasing
    // starts at 6. A line of spaces gives npos, which wraps to 0 when 1 is added and empties the
    // line.
    line.erase(line.find_last_not_of(' ') + 1);
    if (!line.empty()) printed.push_back(line);
  }
  // This must stop the test: the loop indexes the rows by printed line, so extra lines would read
  // past the table and missing ones would leave rows unchecked.
  ASSERT_EQ(printed.size(), std::size(kRows)) << t.output;
  for (size_t i = 0; i < printed.size(); ++i) {
    const Row& r = kRows[i];
    // A mismatch does not end the loop, so one run reports every differing row, each with its
    // labels and English sentence.
    EXPECT_EQ(printed[i], r.spanish) << r.subject << ", " << r.form << ", " << r.mood << ": " << r.english;
  }
}

}  // namespace
