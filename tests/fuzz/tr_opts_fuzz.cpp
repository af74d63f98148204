// Fuzz target: argument vectors for TrOpts, with an option file. The input
// is the arguments, one a line, then, after the first byte 0xFF, the text
// of the option file "opts" that an argument "@opts" reads (it may name
// itself, or other files). Every option file is looked for in the work
// directory: "@name" becomes "@WORK/name" with each '/' of name turned into
// '_', in the arguments and in the option file's lines alike, so that no
// input reads a file from elsewhere (a terminal or a device that never
// ends). Each input starts from a fresh attachment.
#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz_support.h"
#include "interface/attach.h"
#include "kelmora.h"

namespace {

// An argument or option-file line; "@name" (after blanks) names a file of
// the work directory.
std::string local_option_file(std::string_view arg) {
  size_t first = arg.find_first_not_of(" \t");
  if (first == std::string_view::npos || arg[first] != '@') return std::string(arg);
  std::string name(arg.substr(first + 1));
  std::replace(name.begin(), name.end(), '/', '_');
  return std::string(arg.substr(0, first)) + "@" + kf::work_dir() + "/" + name;
}

// The pieces of text between line feeds, each through local_option_file.
std::vector<std::string> local_lines(std::string_view text) {
  std::vector<std::string> lines;
  for (size_t start = 0; start <= text.size();) {
    size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    lines.push_back(local_option_file(text.substr(start, end - start)));
    start = end + 1;
  }
  return lines;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const std::string opts = kf::work_dir() + "/opts";
  std::string_view input(reinterpret_cast<const char*>(data), size);
  size_t split = input.find('\xFF');
  std::string_view args_text = input.substr(0, split);
  std::string file_text;
  if (split != std::string_view::npos) {
    std::vector<std::string> lines = local_lines(input.substr(split + 1));
    for (size_t i = 0; i < lines.size(); ++i) file_text += (i ? "\n" : "") + lines[i];
  }
  if (!kf::write_file(opts, file_text)) return 0;

  std::vector<std::string> args{"kelmora"};
  for (std::string& a : local_lines(args_text)) args.push_back(std::move(a));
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
