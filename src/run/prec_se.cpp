// The sentence-end test for a word followed by a full stop (XXIsSE).
//
// When spacing and punctuation leave open whether a full stop ends the
// sentence, the word before it, the word before that and the word after it
// decide, with six short word lists of English abbreviations, titles and
// words that often begin a sentence. The steps are labelled SE1 to SE4.
#include <array>
#include <cctype>

#include "messages.h"
#include "run/precvt.h"

namespace {

// Entries carry no final full stop, since the word under test is compared without it; the same
// holds for inner-dotted entries elsewhere, such as "a.m". The match ignores case.
constexpr std::array<std::string_view, 14> number_abbreviations = {
    "Apr", "Aug", "Dec", "Feb", "fig", "Jan", "Mar", "No", "Oct", "p", "pg", "pp", "Sept", "Vol"};
constexpr std::array<std::string_view, 38> sentence_starters = {
    "a",    "an",   "after", "as",   "at",    "before", "because", "beneath", "but",   "for",
    "he",   "here", "I",     "if",   "I'm",   "in",     "it",      "it's",    "like",  "on",
    "one",  "only", "see",   "she",  "some",  "that",   "the",     "then",    "these", "there",
    "they", "they're", "this", "usually", "we", "we've", "when", "with"};
constexpr std::array<std::string_view, 20> end_abbreviations = {
    "a.m", "al",  "Corp", "dept", "etc", "Fri",   "Gov",   "govt",  "Inc",  "Ltd",
    "mfg", "Mon", "p.m",  "pop",  "Sat", "Sun",   "Thurs", "Tues",  "Weds", "Fig"};
constexpr std::array<std::string_view, 11> titles = {"Capt", "Dr", "e.g", "Gov", "i.e", "Mr",
                                                     "Mrs",  "Ms", "Prof", "Sgt", "St"};
constexpr std::array<std::string_view, 1> may_words = {"may"};
constexpr std::array<std::string_view, 5> labels = {"Fig.", "figure", "Chap", "chapter", "No"};

// Gives 0 past the end, so an empty neighbour word fails every character test below. The unsigned
// char cast keeps the value in the range the <cctype> functions accept.
int at(std::string_view s, size_t i) { return i < s.size() ? static_cast<unsigned char>(s[i]) : 0; }

bool same_ignoring_case(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
      return false;
  return true;
}

template <size_t N>
bool in_list(std::string_view word, const std::array<std::string_view, N>& list) {
  for (std::string_view entry : list)
    if (same_ignoring_case(word, entry)) return true;
  return false;
}

// Flags are set if at least one character qualifies, so several can hold at once: "Mr" sets upper
// and lower but not vowel.
struct Shape {
  bool upper = false, lower = false, digit = false, vowel = false;
  bool letters() const { return upper || lower; }
};

Shape shape_of(std::string_view w) {
  Shape s;
  for (char ch : w) {
    auto c = static_cast<unsigned char>(ch);
    if (std::isupper(c)) s.upper = true;
    if (std::islower(c)) s.lower = true;
    if (std::isdigit(c)) s.digit = true;
    // 'y' does not count as a vowel, so "by" is handled with the vowelless words in SE3.3.
    if (std::string_view("aeiouAEIOU").find(ch) != std::string_view::npos) s.vowel = true;
  }
  return s;
}

bool capital_word(std::string_view w) { return std::isupper(at(w, 0)) != 0; }
bool digit_or_dollar(std::string_view w) { return std::isdigit(at(w, 0)) || at(w, 0) == '$'; }

bool roman_numeral(std::string_view w) {
  // Without this test an empty next word would pass the loop and count as a numeral.
  if (w.empty()) return false;
  for (char c : w)
    if (c != 'I' && c != 'V' && c != 'X') return false;
  return true;
}

// The sentence-starter test: the next word is capitalised and often begins
// a sentence.
int starts_sentence(std::string_view next) {
  return capital_word(next) && in_list(next, sentence_starters) ? 1 : 0;
}

// A listed abbreviation ends the sentence only before a capitalised starter: "etc" before "The"
// gives 1, before "Smith" 0. An unlisted word gives 1 whatever follows.
int ends_unless_abbreviation(std::string_view current, std::string_view next) {
  return in_list(current, end_abbreviations) ? starts_sentence(next) : 1;
}

}  // namespace

// Returns 1 when the stop ends the sentence, 0 when it does not. The first rule that applies
// decides, so the order of the steps matters: "Fig" before "3" is settled as 0 in SE2 and never
// reaches the end abbreviations of SE3.1.
int XXIsSE(std::string_view current, std::string_view previous, std::string_view next) {
  dbg_printf("XXIsSE: CurrentWord<%.*s>\n", static_cast<int>(current.size()), current.data());
  dbg_printf("\tPreWord<%.*s>\tNextWord<%.*s>\n", static_cast<int>(previous.size()), previous.data(),
             static_cast<int>(next.size()), next.data());
  // SE1
  if (std::islower(at(next, 0)) && next.size() >= 3) return 0;
  // SE2
  if (in_list(current, number_abbreviations) && (digit_or_dollar(next) || roman_numeral(next)))
    return 0;
  Shape s = shape_of(current);
  if (s.letters()) {
    // SE3.1
    if (((s.upper && s.lower) || s.digit) && in_list(current, end_abbreviations))
      return starts_sentence(next);
    // SE3.2
    if (current.size() == 1) return in_list(previous, labels) ? 1 : 0;
    // SE3.3
    if (!s.vowel) {
      if (in_list(current, titles)) return 0;
      if (!digit_or_dollar(previous))
        return in_list(current, may_words) ? 1 : starts_sentence(next);
      // After a number a vowelless word is taken like a unit: "10 kg" gives 1 even before "Smith",
      // where "kg" after an ordinary word gives 0.
      return ends_unless_abbreviation(current, next);
    }
    // SE3.4
    if (in_list(current, titles)) return 0;
    if (current.size() > 3) return ends_unless_abbreviation(current, next);
    // With no word before it, a short word with an inner stop, such as "U.S", does not end the
    // sentence.
    if (previous.empty()) return at(current, 1) == '.' ? 0 : ends_unless_abbreviation(current, next);
    // A short uncapitalised word before a capital ends the sentence: "it" before "Bob" gives 1,
    // but "USA" before "Bob" falls through and gives 0.
    if (!capital_word(current) && capital_word(next)) return 1;
    return starts_sentence(next);
  }
  // SE4
  if (digit_or_dollar(current)) return 1;
  // Only words with neither letters nor a leading digit or '$' get here, such as a lone ")".
  if (previous.empty()) return 0;
  return starts_sentence(next);
}
