// Attaching and detaching the library: a fresh load has every default, an
// unload leaves nothing behind (no block, no open debug file) and a new
// load starts from the defaults again. Each test loads the shared library
// with dlopen in a forked child, so that it sees the library as a host
// does.
#include "interface/attach.h"

#include <gtest/gtest.h>
#include <malloc.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <string>

#include "child_process.h"
#include "dict_builder.h"
#include "globals.h"
#include "kelmora.h"
#include "messages.h"
#include "run/xx_load.h"
#include "test_paths.h"
#include "tmalloc.h"

#ifdef KELMORA_SANITIZED
#include <sanitizer/lsan_interface.h>
#endif

namespace {

std::string child_messages;
void collect_message(const char* text) { child_messages += text; }

std::string text_of(char* (*get)(char*, int32_t)) {
  char buf[200];
  return get(buf, sizeof buf);
}

// The defaults that a host sees after loading the library.
void check_defaults(const kt::LoadedLibrary& lib, kt::Checks& c, const std::string& when) {
  char buf[64];
  c.equal(std::string(KT_EXPORT(lib, GetVersion)(buf)), "Pel-Nor Version 97-1.6 (July 97 Rel)", when + "version");
  c.equal(std::string(KT_EXPORT(lib, GetDictVersion)(buf)), "dict9508-S248/L165", when + "dict version");
  c.equal(std::string(KT_EXPORT(lib, GetLingVersion)(buf)), "ling970715", when + "ling version");
  c.equal(std::string(KT_EXPORT(lib, GetXXVersion)(buf)), "XX970708", when + "xx version");
  c.equal(std::string(KT_EXPORT(lib, GetCompileDate)(buf)), "Aug  8 1997", when + "compile date");
  c.equal(KT_EXPORT(lib, GetKelmoraVersion)(), 259, when + "kelmora version");
  c.equal(KT_EXPORT(lib, GetSourceLanguage)(), 'E', when + "source language");
  c.equal(KT_EXPORT(lib, GetTargetLanguage)(), 'S', when + "target language");
  c.equal(KT_EXPORT(lib, GetInputMode)(), 3, when + "input mode");
  c.equal(KT_EXPORT(lib, GetDocumentType)(), 'X', when + "document type");
  c.equal(KT_EXPORT(lib, GetDebugOptions)(), 0u, when + "debug options");
  c.equal(KT_EXPORT(lib, GetTempMallocSize)(), 2000000, when + "temp malloc size");
  c.equal(KT_EXPORT(lib, GetStemOnly)(), 0, when + "stem only");
  c.equal(KT_EXPORT(lib, GetCrAsLineBreak)(), 0, when + "cr as line break");
  c.equal(text_of(KT_EXPORT(lib, GetTopicalGlossaries)), "0", when + "topical glossaries");
  c.equal(text_of(KT_EXPORT(lib, GetNfwMarker)), "", when + "nfw marker");
  c.equal(text_of(KT_EXPORT(lib, GetDictionaryPath)), "", when + "dictionary path");
  c.equal(text_of(KT_EXPORT(lib, GetStemCSD)), "", when + "customer stem name");
  c.equal(text_of(KT_EXPORT(lib, GetIdlsCSD)), "", when + "customer LS name");
}

// Changes every setting that check_defaults reads, and loads dictionaries
// from a directory of empty files.
void change_everything(const kt::LoadedLibrary& lib, const std::string& dictionaries) {
  KT_EXPORT(lib, SetInputMode)(2);
  KT_EXPORT(lib, SetDocumentType)('Q');
  KT_EXPORT(lib, SetDebugOptions)(0x1234);
  KT_EXPORT(lib, SetTempMallocSize)(65536);
  KT_EXPORT(lib, SetStemOnly)(1);
  KT_EXPORT(lib, SetCrAsLineBreak)(1);
  KT_EXPORT(lib, SetTopicalGlossaries)("AB");
  KT_EXPORT(lib, SetNfwMarker)("**");
  KT_EXPORT(lib, SetCsd)("cust.dat", 0);
  KT_EXPORT(lib, SetDictionaryPath)(dictionaries.c_str());
  KT_EXPORT(lib, Load)();
}

// A copy of the sample dictionary set in a directory of its own.
std::string sample_dictionaries() {
  std::string dir = kt::make_temp_dir("attach");
  for (const char* f : {"es_st.esd", "es_st.tab", "es_idr.esd", "es_ls.esd"})
    kt::write_file(dir + "/" + f, kt::read_file(kt::sample_dict_dir() + "/" + f));
  return dir;
}

TEST(AttachTest, FreshLoadHasEveryDefault) {
  std::string report = kt::in_child([] {
    kt::Checks c;
    kt::LoadedLibrary lib(kt::library_path());
    if (!lib.loaded()) return std::string("library did not load\n");
    check_defaults(lib, c, "fresh load: ");
    return c.failures;
  });
  EXPECT_EQ(report, "");
}

TEST(AttachTest, ReloadAfterUnloadStartsFromDefaults) {
  std::string dictionaries = sample_dictionaries();
  std::string report = kt::in_child([&] {
    kt::Checks c;
    {
      kt::LoadedLibrary lib(kt::library_path());
      change_everything(lib, dictionaries);
      c.equal(KT_EXPORT(lib, Load)(), 1, "second Load");
      c.expect(lib.close(), "library still mapped after dlclose");
    }
    kt::LoadedLibrary again(kt::library_path());
    check_defaults(again, c, "after reload: ");
    KT_EXPORT(again, SetDictionaryPath)(dictionaries.c_str());
    c.equal(KT_EXPORT(again, Load)(), 0, "Load after reload loads again");
    return c.failures;
  });
  EXPECT_EQ(report, "");
}

// The descriptors of this process open on path.
int open_descriptors(const std::string& path) {
  int n = 0;
  std::error_code ec;
  for (const auto& fd : std::filesystem::directory_iterator("/proc/self/fd", ec)) {
    std::error_code link_ec;
    if (std::filesystem::read_symlink(fd.path(), link_ec) == path) ++n;
  }
  return n;
}

TEST(AttachTest, UnloadClosesTheDebugFile) {
  std::string path = kt::make_temp_dir("attach") + "/debug.log";
  std::string report = kt::in_child([&] {
    kt::Checks c;
    kt::LoadedLibrary lib(kt::library_path());
    c.equal(KT_EXPORT(lib, SetDebugFile)(path.c_str()), 1, "SetDebugFile");
    c.equal(open_descriptors(path), 1, "debug file open while loaded");
    lib.close();
    c.equal(open_descriptors(path), 0, "debug file open after unload");
    return c.failures;
  });
  EXPECT_EQ(report, "");
}

// Loads the library, fills its stores (the temporary store, the analysis
// area, the marker, the debug file, a message) and unloads it again.
bool load_use_and_unload(const std::string& dictionaries, const std::string& debug_path) {
  child_messages.clear();
  kt::LoadedLibrary lib(kt::library_path());
  KT_EXPORT(lib, SetMessageFunction)(collect_message);
  KT_EXPORT(lib, SetDebugFile)(debug_path.c_str());
  change_everything(lib, dictionaries);
  char program[] = "kelmora", bad_option[] = "-?";
  char* argv[] = {program, bad_option, nullptr};
  KT_EXPORT(lib, TrOpts)(2, argv);
  bool closed = lib.close();
  // The collected messages are the test's own memory, not the library's.
  child_messages.clear();
  child_messages.shrink_to_fit();
  return closed;
}

TEST(AttachTest, UnloadFreesEveryBlock) {
  std::string dictionaries = sample_dictionaries();
  std::string debug_path = dictionaries + "/debug.log";
  std::string report = kt::in_child([&] {
    kt::Checks c;
    c.expect(load_use_and_unload(dictionaries, debug_path), "library still mapped after dlclose");
#ifdef KELMORA_SANITIZED
    // The leak checker finds every block that only the unloaded library
    // could still reach.
    c.equal(__lsan_do_recoverable_leak_check(), 0, "blocks left after unload (see the leak report)");
#else
    // The first cycle may leave the loader's own caches; later cycles must
    // not grow the heap by the size of anything the library allocates.
    size_t before = mallinfo2().uordblks;
    for (int i = 0; i < 20; ++i) load_use_and_unload(dictionaries, debug_path);
    size_t after = mallinfo2().uordblks;
    c.expect(after < before + 8192, "heap grew by " + std::to_string(after - before) + " bytes in 20 cycles");
#endif
    return c.failures;
  });
  EXPECT_EQ(report, "");
}

TEST(AttachTest, KelmoraInitLooksBesideTheLibrary) {
  std::string report = kt::in_child([] {
    kt::Checks c;
    kt::LoadedLibrary lib(kt::library_path());
    KT_EXPORT(lib, SetMessageFunction)(collect_message);
    std::string dir = std::filesystem::path(kt::library_path()).parent_path().string() + "/";
    c.equal(KT_EXPORT(lib, KelmoraInit)(), 0, "KelmoraInit without dictionaries");
    c.equal(text_of(KT_EXPORT(lib, GetDictionaryPath)), dir, "dictionary path");
    c.equal(child_messages, "Dictionary " + dir + "es_st.esd doesn't exist", "message");
    return c.failures;
  });
  EXPECT_EQ(report, "");
}

// The same lifecycle in this process, through the engine's own state.
TEST(AttachTest, DetachReleasesPoolStoreAndDebugFile) {
  kelmora_attach();
  std::string dir = kt::make_temp_dir("detach");
  ASSERT_EQ(SetDebugFile((dir + "/debug.log").c_str()), 1);
  SetNfwMarker("#");
  SetDictionaryPath(kt::sample_dict_dir().c_str());
  ASSERT_EQ(xx_load(), XX_LOAD_DONE);
  ASSERT_TRUE(tmalloc_ready());
  ASSERT_GT(smart_pool().count, 0u);

  kelmora_detach();
  EXPECT_EQ(smart_pool().count, 0u);
  EXPECT_FALSE(tmalloc_ready());
  EXPECT_FALSE(debug_file_is_open());
  EXPECT_EQ(aa_table, nullptr);
  EXPECT_EQ(nfw_marker, nullptr);
  EXPECT_EQ(dict_loaded, 0);

  kelmora_attach();
  SetDictionaryPath(kt::sample_dict_dir().c_str());
  EXPECT_EQ(xx_load(), XX_LOAD_DONE);
  kelmora_attach();
}

}  // namespace
