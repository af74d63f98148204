// Fuzz target: a dictionary source through the dictionary tool's code. A
// source that parses and checks is written back in its canonical form,
// which must parse to the same text again; it is then compiled in every
// form (records, image, compressed, compressed image; customer stem and LS
// dictionaries) and each result read back by the engine's loader, which
// must give the canonical text once more.
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>

#include "dict_files.h"
#include "dict_source.h"
#include "fuzz_support.h"

namespace {

struct Form {
  const char* name;
  bool image, compress;
};
constexpr Form FORMS[] = {
    {"f.esd", false, false}, {"f.esd", true, false}, {"f.esd", false, true},
    {"f.esd", true, true},   {"f.cds", false, false}, {"f.cdx", false, false},
};

[[noreturn]] void finding(const char* what, const std::string& detail) {
  std::fprintf(stderr, "kelmora fuzz: %s\n%s\n", what, detail.c_str());
  __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool started = [] {
    kd::capture_engine_messages();
    return true;
  }();
  (void)started;
  std::string text(reinterpret_cast<const char*>(data), size);
  kd::Dictionary dict;
  kd::Diagnostics diag;
  diag.file = "fuzz.dict";
  bool ok = kd::parse_source(text, dict, diag) && kd::validate(dict, diag);
  kd::take_engine_messages();
  if (!ok) return 0;
  std::string canonical = kd::write_source(dict);

  kd::Dictionary again;
  kd::Diagnostics again_diag;
  if (!kd::parse_source(canonical, again, again_diag) || !kd::validate(again, again_diag))
    finding("the canonical source does not parse", canonical);
  if (kd::write_source(again) != canonical) finding("the canonical source changes when read again", canonical);

  for (const Form& f : FORMS) {
    // Each form in an empty directory: no file of another form is read.
    std::string dir = kf::work_dir() + "/form";
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
    std::filesystem::create_directory(dir, ec);
    std::string path = dir + "/" + f.name;
    kd::Diagnostics compile_diag;
    bool compiled = kd::compile(dict, path, kd::CompileOptions{f.image, f.compress}, compile_diag);
    kd::take_engine_messages();
    if (!compiled) continue;  // a record the form cannot hold is an error, not a finding
    kd::Dictionary back;
    std::string error;
    if (!kd::read_binary(path, back, error)) finding("a compiled dictionary does not load", error);
    kd::take_engine_messages();
    std::string read_back = kd::write_source(back);
    if (read_back != canonical)
      finding("a compiled dictionary reads back differently",
              std::string(f.name) + (f.image ? " image" : "") + (f.compress ? " compressed" : "") + "\n" + canonical +
                  "---- read back:\n" + read_back);
  }
  return 0;
}
