// Fuzz target: argument vectors for TrOpts, with an option file. The input
// is the arguments, one a line, then, after the first byte 0xFF, the text
// of the option file "opts" that an argument "@opts" reads (it may name
// itself, or other files of the work directory). Options run in the work
// directory; an option file named with a '/' is read from there too, so
// that no input reads a file from elsewhere (a terminal or a device that
// never ends). Each input starts from a fresh attachment.
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz_support.h"
#include "interface/attach.h"
#include "kelmora.h"

namespace {

// "@..." with every '/' turned into '_'.
std::string local_option_file(std::string arg) {
  if (!arg.empty() && arg[0] == '@') std::replace(arg.begin(), arg.end(), '/', '_');
  return arg;
}

// The option file's text with the same change in each line that names one.
std::string local_option_text(std::string_view text) {
  std::string result;
  size_t start = 0;
  while (start <= text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(start, end - start);
    size_t first = line.find_first_not_of(" \t");
    if (first != std::string_view::npos && line[first] == '@') {
      std::string fixed(line);
      std::replace(fixed.begin(), fixed.end(), '/', '_');
      result += fixed;
    } else {
      result += line;
    }
    if (end < text.size()) result += '\n';
    start = end + 1;
  }
  return result;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool started = [] { return chdir(kf::work_dir().c_str()) == 0; }();
  if (!started) return 0;
  std::string_view input(reinterpret_cast<const char*>(data), size);
  size_t split = input.find('\xFF');
  std::string_view args_text = input.substr(0, split);
  std::string_view file_text = split == std::string_view::npos ? std::string_view() : input.substr(split + 1);
  if (!kf::write_file("opts", local_option_text(file_text))) return 0;

  std::vector<std::string> args{"kelmora"};
  for (size_t start = 0; start <= args_text.size();) {
    size_t end = args_text.find('\n', start);
    if (end == std::string_view::npos) end = args_text.size();
    args.push_back(local_option_file(std::string(args_text.substr(start, end - start))));
    start = end + 1;
  }
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);

  kelmora_attach();
  SetMessageFunction(kf::watch_messages);
  int32_t first_file = TrOpts(static_cast<int32_t>(argv.size() - 1), argv.data());
  if (first_file < 0 || first_file > static_cast<int32_t>(argv.size() - 1)) __builtin_trap();
  // The settings the options made can be read back.
  char buffer[512];
  GetDictionaryPath(buffer, sizeof buffer);
  GetTopicalGlossaries(buffer, sizeof buffer);
  GetNfwMarker(buffer, sizeof buffer);
  GetStemCSD(buffer, sizeof buffer);
  GetIdlsCSD(buffer, sizeof buffer);
  return 0;
}
