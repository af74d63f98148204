// The engine's side of the host callbacks: messages with CR LF line ends
// and no length limit, status and dictionary-progress reports, the abort
// flag, and trace lines in the debug file.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "messages.h"
#include "test_paths.h"
#include "tmalloc.h"

namespace {

// Records what the engine sends to the host by putting small lambdas into the callback table that
// host_interface() returns, then calls the engine's reporting functions and compares the records.
// The records are at file level because the lambdas capture nothing. Each test starts from a reset
// table and may change or remove single entries.
std::string messages;
std::vector<int32_t> percents;
std::vector<std::pair<int32_t, int32_t>> statuses;

class HostTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Comes before the callbacks are installed; the progress tests also count on the last reported
    // percent being zero again.
    host_interface_reset();
    messages.clear();
    percents.clear();
    statuses.clear();
    host_interface().message_function = [](const char* t) { messages += t; };
    host_interface().dict_function = [](int32_t p) { percents.push_back(p); };
    host_interface().status_function = [](int32_t t, int32_t p) { statuses.emplace_back(t, p); };
  }
  void TearDown() override {
    // Closes the trace file even if a failed ASSERT or an exception ends a test early.
    debug_file_close();
    host_interface_reset();
  }
};

TEST_F(HostTest, MessagesReachTheHostWithCrLf) {
  // The count is taken before CRs are added: "a\nb7\n" is 5 characters, though the host receives
  // 7.
  EXPECT_EQ(host_message("a\nb%d\n", 7), 5);
  EXPECT_EQ(host_error("%s", "c"), 1);
  EXPECT_EQ(messages, "a\r\nb7\r\nc");
  host_interface().message_function = nullptr;
  // The length is returned even with no callback to receive the text.
  EXPECT_EQ(host_message("nobody listens\n"), 15);
}

TEST_F(HostTest, LongMessagesArriveWhole) {
  std::string line(5000, 'x');
  host_error("%s\n%s", line.c_str(), line.c_str());
  EXPECT_EQ(messages, line + "\r\n" + line);
}

// Plain texts and a lone "%s" before a plain text are put together without
// printf; each call must still give what printf gives.
TEST_F(HostTest, SimpleFormatsGiveWhatPrintfGives) {
  std::string big(3000, 'z');
  const char* null_text = nullptr;
  struct Case {
    const char* format;
    const char* text;
    std::string expected;
  };
  // A percent sign inside the text must not be read as a format, a null text prints as "(null)",
  // and "%%" after "%s" must still shrink to one sign.
  for (const Case& c : std::initializer_list<Case>{
           {"%s ", "word", "word "},
           {"%s", "", ""},
           {"%s ", "50%d", "50%d "},
           {"%s\n", big.c_str(), big + "\r\n"},
           {"%s ", null_text, "(null) "},
           {"%s%%", "x", "x%"},
       }) {
    messages.clear();
    int n = host_message(c.format, c.text);
    EXPECT_EQ(messages, c.expected) << c.format;
    // Each line end in the expected text has one added CR, which the result doesn't count: 3002
    // characters give 3001.
    size_t lfs = std::count(c.expected.begin(), c.expected.end(), '\n');
    EXPECT_EQ(n, static_cast<int>(c.expected.size() - lfs)) << c.format;
  }
  messages.clear();
  EXPECT_EQ(host_message("\n"), 1);
  EXPECT_EQ(host_message("plain text"), 10);
  EXPECT_EQ(messages, "\r\nplain text");
}

TEST_F(HostTest, ProgressSendsEachPercentOnceAndNeverZero) {
  host_interface().dict_total = 200;
  // With a total of 200 the percent rises at every second call, first at n = 2, so 200 calls give
  // 100 reports.
  for (uint32_t n = 1; n <= 200; ++n) EXPECT_EQ(host_dict_progress(n), 1);
  ASSERT_EQ(percents.size(), 100u);
  for (int32_t i = 0; i < 100; ++i) EXPECT_EQ(percents[i], i + 1);
}

TEST_F(HostTest, ProgressDividesByTenThousandWithoutATotal) {
  host_interface().dict_total = 0;
  // 50 of 10000 is still 0 percent and sends nothing; 150 gives 1 and 10000 gives 100.
  host_dict_progress(50);
  host_dict_progress(150);
  host_dict_progress(10000);
  EXPECT_EQ(percents, (std::vector<int32_t>{1, 100}));
}

TEST_F(HostTest, ProgressStaysSilentBeforeAPercentChanges) {
  host_interface().dict_total = 10000;
  host_dict_progress(99);  // still 0 percent, the starting value
  EXPECT_TRUE(percents.empty());
  host_interface().dict_function = nullptr;
  EXPECT_EQ(host_dict_progress(5000), 1);
}

TEST_F(HostTest, StatusAndAbortFlag) {
  EXPECT_EQ(host_status(1000, 10), 1);
  EXPECT_EQ(statuses, (std::vector<std::pair<int32_t, int32_t>>{{1000, 10}}));
  EXPECT_EQ(host_abort_requested(), 0);
  EXPECT_EQ(host_continue(), 1);
  int32_t flag = 5;
  host_interface().abort_variable = &flag;
  // The flag's own value comes back, not just 1, while host_continue turns any nonzero value into
  // 0.
  EXPECT_EQ(host_abort_requested(), 5);
  EXPECT_EQ(host_continue(), 0);
}

TEST_F(HostTest, TracesGoToTheDebugFileOnlyWhenOpen) {
  // With no file open the result is 1, not the length; tmalloc_error returns its code with or
  // without a file.
  EXPECT_EQ(dbg_printf("dropped %d\n", 1), 1);
  EXPECT_EQ(tmalloc_error("no file", 700), 700);
  std::string path = kt::make_temp_dir("host") + "/trace.log";
  ASSERT_TRUE(debug_file_open(path.c_str()));
  EXPECT_EQ(dbg_printf("one\ntwo\n"), 8);
  EXPECT_EQ(tmalloc_error("dlu_lookup", 801), 801);
  std::string long_line(3000, 'y');
  dbg_printf("%s\n", long_line.c_str());
  debug_file_close();
  // Line ends stay plain LF here, unlike in host messages, and the error line is the name with its
  // code in parentheses.
  EXPECT_EQ(kt::read_file(path), "one\ntwo\ndlu_lookup (801)\n" + long_line + "\n");
}

}  // namespace
