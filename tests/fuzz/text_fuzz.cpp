// Fuzz target: a text translated through the exports. The first byte
// chooses how:
//   bits 0-2  input mode, given as the option -i0 ... -i5 (6 and 7: the default)
//   bit 3     a CR alone breaks the line
//   bit 4     no wrapping
//   bit 5     the sample customer dictionaries
//   bit 6     the list of words not found is written
//   bit 7     a temporary store of 2,048 bytes (its overflow ends sentences)
// and the rest is the text. The sample dictionaries are loaded once per
// process, by the first translation.
#include <cstdint>
#include <string>

#include "fuzz_support.h"
#include "kelmora.h"
#include "tmalloc.h"

namespace {

constexpr uint32_t SMALL_STORE = 2048;
constexpr uint32_t NORMAL_STORE = 2500000;

void set_store(uint32_t size) {
  static uint32_t current = 0;
  if (size == current) return;
  // A size set through the exports counts only before the first load, so
  // the store itself is made again.
  tmalloc_release();
  tmalloc_init(size);
  current = size;
}

void option(const char* text) {
  char* argv[] = {const_cast<char*>("kelmora"), const_cast<char*>(text), nullptr};
  TrOpts(2, argv);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  static const std::string in = kf::work_dir() + "/text.txt";
  static const std::string out = kf::work_dir() + "/text.out";
  static const std::string customer = kf::sample_dict_dir() + "sample";
  static const bool started = [] {
    SetMessageFunction(kf::watch_messages);
    SetDictionaryPath(kf::sample_dict_dir().c_str());
    return true;
  }();
  (void)started;

  uint8_t how = data[0];
  if (!kf::write_file(in, data + 1, size - 1)) return 0;
  unsigned mode = how & 0x07;
  char mode_option[] = {'-', 'i', static_cast<char>('0' + (mode < 6 ? mode : 3)), '\0'};
  option(mode_option);
  SetCrAsLineBreak(how & 0x08 ? 1 : 0);
  SetOutputWidth(how & 0x10 ? 0 : 70);
  SetCsd(how & 0x20 ? customer.c_str() : "", 0);
  SetDebugOptions(0);
  if (how & 0x40) option("-n");
  set_store(how & 0x80 ? SMALL_STORE : NORMAL_STORE);

  TranslateFile(in.c_str(), out.c_str());
  kf::check_no_fault_caught();
  return 0;
}
