// Fuzz target: a damaged dictionary file. The first byte chooses one file
// of the sample set (stem dictionary, its decompression table, LS and idiom
// dictionaries, customer stem and LS dictionaries); the rest replaces it.
// The set is loaded in a fresh attachment and one short text translated;
// the file is put back before the next input.
#include <cstdint>
#include <filesystem>
#include <string>

#include "fuzz_support.h"
#include "interface/attach.h"
#include "kelmora.h"

namespace {

const char* const FILES[] = {"es_st.esd", "es_st.tab", "es_ls.esd", "es_idr.esd", "sample.cds", "sample.cdx"};
constexpr size_t FILE_COUNT = sizeof FILES / sizeof FILES[0];

const char TEXT[] = "The man buys a big house. She lives in the small white house.\n";

struct Set {
  std::string dir;  // the copy, ending in '/'
  std::string original[FILE_COUNT];
};

Set copy_sample_set() {
  Set s;
  s.dir = kf::work_dir() + "/dict/";
  std::error_code ec;
  std::filesystem::create_directory(s.dir, ec);
  for (size_t i = 0; i < FILE_COUNT; ++i) {
    s.original[i] = kf::read_file(kf::sample_dict_dir() + FILES[i]);
    kf::write_file(s.dir + FILES[i], s.original[i]);
  }
  kf::write_file(kf::work_dir() + "/text.txt", TEXT);
  return s;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  static Set set = copy_sample_set();
  static const std::string in = kf::work_dir() + "/text.txt";
  static const std::string out = kf::work_dir() + "/text.out";
  size_t which = data[0] % FILE_COUNT;
  std::string path = set.dir + FILES[which];
  if (!kf::write_file(path, data + 1, size - 1)) return 0;

  kelmora_detach();
  kelmora_attach();
  SetMessageFunction(kf::watch_messages);
  SetDictionaryPath(set.dir.c_str());
  SetCsd((set.dir + "sample").c_str(), 0);
  TranslateFile(in.c_str(), out.c_str());
  kf::check_no_fault_caught();

  kf::write_file(path, set.original[which]);
  return 0;
}
