// The print area and its writers: appending, backing up with endings,
// closing words, and the full area, which ends the sentence without a write
// past the area.
#include "spanish/tf.h"

#include <gtest/gtest.h>

#include <string>

#include "aa_builder.h"
#include "failure.h"
#include "globals.h"
#include "messages.h"

namespace {

std::string host_texts;
int overflows = 0;

class TfTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(tf_alloc_print_area(), 0);
    tf_begin_sentence();
    tf_begin_word();
    host_texts.clear();
    overflows = 0;
    host_interface().message_function = [](const char* text) { host_texts += text; };
    previous_ = set_failure_handler([](Failure kind) {
      if (kind == Failure::PrintAreaOverflow) ++overflows;
    });
  }
  void TearDown() override {
    set_failure_handler(previous_);
    host_interface().message_function = nullptr;
    tf_release_print_area();
  }
  // Closes the current word as word w.
  std::string close(unsigned w) {
    CW = static_cast<uint8_t>(w);
    STPRADDR();
    tf_begin_word();
    return A(w).B198;
  }
  kt::AaBuilder s{kt::print_defaults};
  FailureHandler previous_ = nullptr;
};

TEST_F(TfTest, WritersAppendAndEndingsBackUp) {
  s.text_word("A");
  s.text_word("B");
  s.text_word("C");
  s.text_word("D");
  TFword("COMER");
  TFending("*A", 0);  // doubles the last letter
  EXPECT_EQ(close(1), "COMERRA");
  TFword("CASAS");
  EXPECT_EQ(TFending(nullptr, 2), nullptr);
  EXPECT_EQ(close(2), "CAS");
  TFwordn("ABC", 0);
  TFwordn("ABC", -1);
  TFwordn("ABCDEF", 2);
  TFspace();
  EXPECT_EQ(close(3), "AB ");
  EXPECT_EQ(A(3)[B60], 3);
  EXPECT_EQ(close(4), "");  // nothing written: an empty text in the area
  EXPECT_EQ(A(4)[B60], 0);

  // The texts lie one after another in the area, each ended by one NUL.
  EXPECT_EQ(A(1).B198, print_area);
  EXPECT_EQ(A(2).B198, print_area + 8);
  EXPECT_EQ(A(3).B198, print_area + 12);
  EXPECT_EQ(A(4).B198, print_area + 16);
  EXPECT_EQ(print_ptr, print_area + 17);
  EXPECT_EQ(overflows, 0);
}

TEST_F(TfTest, TextLongerThanTheLengthByteIsKeptWhole) {
  s.text_word("A");
  std::string text(300, 'X');
  TFword(text.c_str());
  EXPECT_EQ(close(1), text);
  EXPECT_EQ(A(1)[B60], 255);  // never reads as empty
}

TEST_F(TfTest, EndingNeverBacksIntoThePreviousWord) {
  s.text_word("A");
  s.text_word("B");
  TFword("SOL");
  close(1);
  TFword("ES");
  TFending("*", 5);  // more than the word holds; nothing left to double
  EXPECT_EQ(close(2), "");
  EXPECT_STREQ(A(1).B198, "SOL");
}

TEST_F(TfTest, AreaFilledExactlyIsReportedAtTheLastClose) {
  // Two words of 1499 characters and their NULs fill the 3000 bytes.
  std::string text(1499, 'X');
  s.text_word("A");
  s.text_word("B");
  TFword(text.c_str());
  close(1);
  EXPECT_EQ(overflows, 0);
  TFword(text.c_str());
  close(2);
  EXPECT_EQ(overflows, 1);
  EXPECT_EQ(host_texts, "Abend: Print Area exceeded in Synthesis\r\n");
  EXPECT_EQ(std::string(A(2).B198), text);
}

TEST_F(TfTest, OverlongTextIsCutInsideTheAreaAndReported) {
  std::string text(4000, 'Y');
  s.text_word("A");
  s.text_word("B");
  TFword(text.c_str());
  TFending("S", 1);  // backing up leaves room again, but the word was cut
  EXPECT_LT(print_ptr, print_area_end);
  close(1);
  EXPECT_EQ(overflows, 1);
  EXPECT_EQ(std::string(A(1).B198).size(), PRINT_AREA_SIZE - 1);
  // With the area full a further word gets an empty text inside it.
  TFword("MAS");
  EXPECT_EQ(close(2), "");
  EXPECT_GE(A(2).B198, print_area);
  EXPECT_LT(A(2).B198, print_area_end);
  EXPECT_FALSE(tf_room(1));
  // The next sentence starts the area afresh.
  tf_begin_sentence();
  EXPECT_TRUE(tf_room(10));
}

}  // namespace
