// The exports for versions, options, debugging and translation: each
// export's result and its effect on the engine's settings.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "globals.h"
#include "interface/attach.h"
#include "kelmora.h"
#include "messages.h"
#include "test_paths.h"
#include "tmalloc.h"

namespace {

// Calls the exports directly in the test process and checks the value each call returns and, where
// it sets something, the global or getter behind it. Attaching the engine before and after each
// test puts settings back to their defaults, so tests rely on source language E, input mode 3 or
// an empty marker without setting them. The collector gathers the engine's messages for the tests
// that expect a refusal or a failed open.
std::string messages;
void collect(const char* text) { messages += text; }

class ExportsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    kelmora_attach();
    // This string outlives the fixture, so text from the previous test has to be dropped here.
    messages.clear();
    SetMessageFunction(collect);
  }
  void TearDown() override { kelmora_attach(); }
};

TEST_F(ExportsTest, VersionTextsAndNumber) {
  struct Case {
    char* (*get)(char*);
    const char* text;
  } cases[] = {{GetVersion, "Pel-Nor Version 97-1.6 (July 97 Rel)"},
               {GetDictVersion, "dict9508-S248/L165"},
               {GetLingVersion, "ling970715"},
               {GetXXVersion, "XX970708"},
               {GetCompileDate, "Aug  8 1997"}};
  for (const auto& c : cases) {
    // The getters take no size, so the buffer must hold the longest text: 36 characters and the
    // terminator.
    char buf[40];
    EXPECT_EQ(c.get(buf), buf);
    EXPECT_STREQ(buf, c.text);
    EXPECT_EQ(c.get(nullptr), nullptr);
  }
  EXPECT_EQ(GetKelmoraVersion(), 259);
}

TEST_F(ExportsTest, SetOptionsSetsFourFlagsFromItsBits) {
  // A value other than the default, to show below that SetOptions leaves the document type alone.
  document_type = 'Q';
  // The argument comes back whole, with bit 0x100, though the low four bits already set all four
  // flags.
  EXPECT_EQ(SetOptions(0x0F | 0x100), 0x10Fu);
  EXPECT_EQ(names_file, 1);
  EXPECT_EQ(break_long_sentences, 1);
  EXPECT_EQ(gloss_output, 1);
  EXPECT_EQ(safety_net, 1);
  // Flags are replaced, not added: 0x04 alone keeps gloss_output and clears the other three.
  EXPECT_EQ(SetOptions(0x04), 0x04u);
  EXPECT_EQ(names_file, 0);
  EXPECT_EQ(break_long_sentences, 0);
  EXPECT_EQ(gloss_output, 1);
  EXPECT_EQ(safety_net, 0);
  EXPECT_EQ(document_type, 'Q');
}

TEST_F(ExportsTest, TrOptsReturnsTheFirstFileIndex) {
  char prog[] = "kelmora", opt[] = "-s", file[] = "text.txt";
  char* argv[] = {prog, opt, file, nullptr};
  // Index 2 is the first argument after the program name and the option; the option has taken
  // effect by then.
  EXPECT_EQ(TrOpts(3, argv), 2);
  EXPECT_EQ(stem_only, 1);
}

TEST_F(ExportsTest, InputModeRefusalsDependOnTheSourceLanguage) {
  struct Case {
    char source;
    int32_t mode;
    int32_t result;  // -1 refused, else the previous mode
  } cases[] = {{'E', 1, -1}, {'E', 0, -1}, {'E', 4, -1}, {'E', 2, 3}, {'E', 3, 3},
               {'J', 0, 3},  {'J', 2, -1}, {'C', 2, 3},  {'C', 3, -1}};
  for (const auto& c : cases) {
    source_language = c.source;
    // Set again for each case, so an accepted call returns 3 as the previous mode and a refused
    // one must leave 3 in place.
    input_mode = 3;
    EXPECT_EQ(SetInputMode(c.mode), c.result) << c.source << " " << c.mode;
    EXPECT_EQ(GetInputMode(), c.result == -1 ? 3 : c.mode) << c.source << " " << c.mode;
  }
}

TEST_F(ExportsTest, FlagSettersStoreOneOrZero) {
  // The result is the no_wrap flag, not the width: width 0 turns wrapping off and gives 1.
  EXPECT_EQ(SetOutputWidth(0), 1);
  EXPECT_EQ(no_wrap, 1);
  EXPECT_EQ(SetOutputWidth(70), 0);
  EXPECT_EQ(SetStemOnly(7), 1);
  EXPECT_EQ(GetStemOnly(), 1);
  EXPECT_EQ(SetStemOnly(0), 0);
  EXPECT_EQ(SetCrAsLineBreak(-2), 1);
  EXPECT_EQ(GetCrAsLineBreak(), 1);
}

TEST_F(ExportsTest, DocumentTypeAndLanguagesWidenAsSignedCharacters) {
  EXPECT_EQ(SetDocumentType('M'), 'M');
  EXPECT_EQ(GetDocumentType(), 'M');
  // 0xE9 is 233, which as a signed 8-bit character is 233 - 256 = -23.
  SetDocumentType(static_cast<char>(0xE9));
  EXPECT_EQ(GetDocumentType(), -23);
  EXPECT_EQ(GetSourceLanguage(), 'E');
  EXPECT_EQ(GetTargetLanguage(), 'S');
}

TEST_F(ExportsTest, TextSettingsAreCutToTheirFields) {
  // Twelve letters go in and the first nine stay.
  SetTopicalGlossaries("ABCDEFGHIJKL");
  EXPECT_STREQ(topical_glossaries, "ABCDEFGHI");
  SetInputCharSet("a-very-long-charset-name-indeed");
  EXPECT_EQ(std::strlen(input_charset), 19u);
  SetHexPass("ihs");
  EXPECT_STREQ(hex_pass, "ihs");
  EXPECT_EQ(debug_options & 0x04, 0u);  // unlike option -p
}

TEST_F(ExportsTest, BoundedCopiesNeverPassTheirSize) {
  SetTopicalGlossaries("ABC");
  char buf[8];
  std::memset(buf, 'x', sizeof buf);
  // The size counts the terminator: 3 leaves room for "AB", and buf[3] stays untouched.
  EXPECT_STREQ(GetTopicalGlossaries(buf, 3), "AB");
  EXPECT_EQ(buf[3], 'x');
  EXPECT_STREQ(GetTopicalGlossaries(buf, 1), "");
  std::memset(buf, 'x', sizeof buf);
  // With size 0 not even a terminator is written, so the returned buffer can't be read as a string
  // unless it already was one.
  EXPECT_EQ(GetTopicalGlossaries(buf, 0), buf);  // nothing written
  EXPECT_EQ(buf[0], 'x');
  EXPECT_EQ(GetTopicalGlossaries(nullptr, 8), nullptr);
}

TEST_F(ExportsTest, NfwMarkerLivesInThePool) {
  char buf[16];
  EXPECT_STREQ(GetNfwMarker(buf, sizeof buf), "");
  // The marker's cost is measured against this count, since the pool may hold other blocks.
  uint32_t blocks = smart_pool().count;
  SetNfwMarker("<<");
  EXPECT_STREQ(GetNfwMarker(buf, sizeof buf), "<<");
  EXPECT_STREQ(GetNfwMarker(buf, 1), "");
  EXPECT_EQ(smart_pool().count, blocks + 1);
  SetNfwMarker("##");
  EXPECT_STREQ(GetNfwMarker(buf, sizeof buf), "##");
  EXPECT_EQ(smart_pool().count, blocks + 1);  // the old copy was released
  // Null releases the block, and the getter then gives an empty text as it did before the first
  // set.
  SetNfwMarker(nullptr);
  EXPECT_STREQ(GetNfwMarker(buf, sizeof buf), "");
  EXPECT_EQ(smart_pool().count, blocks);
}

TEST_F(ExportsTest, TempMallocSize) {
  EXPECT_EQ(GetTempMallocSize(), 2000000);
  // Returns the new size, unlike SetInputMode, which returns the previous mode.
  EXPECT_EQ(SetTempMallocSize(4096), 4096);
  EXPECT_EQ(GetTempMallocSize(), 4096);
}

TEST_F(ExportsTest, LexiconRunAndBack) {
  RunLexicon();
  EXPECT_EQ(document_type, 'L');
  EXPECT_EQ(debug_options, 0x80u);
  EXPECT_EQ(input_mode, 2);
  EXPECT_EQ(lexicon_run, 1);
  // Only the lexicon switch goes back; document type L and input mode 2 stay until they are set
  // again.
  RunRegular();
  EXPECT_EQ(lexicon_run, 0);
  EXPECT_EQ(document_type, 'L');
  EXPECT_EQ(input_mode, 2);
}

TEST_F(ExportsTest, DebugOptionResults) {
  EXPECT_EQ(SetDebugOptions(0x03), 0x03u);
  // Returns the bits passed in, not the resulting set, which is 0x13.
  EXPECT_EQ(AddDebugOptions(0x10), 0x10u);
  EXPECT_EQ(GetDebugOptions(), 0x13u);
  // Returns the inverted mask, not the 0x12 that remains.
  EXPECT_EQ(UnSetDebugOptions(0x01), ~0x01u);
  EXPECT_EQ(GetDebugOptions(), 0x12u);
}

TEST_F(ExportsTest, DebugFileOpensForAppendingAndRefusesBadPaths) {
  std::string dir = kt::make_temp_dir("exports");
  std::string path = dir + "/debug.log";
  // Existing text shows whether the open appends or truncates.
  kt::write_file(path, "old\n");
  EXPECT_EQ(SetDebugFile(path.c_str()), 1);
  dbg_printf("new\n");
  // Read while the debug file is still open, so a trace line must reach the file without waiting
  // for the close.
  EXPECT_EQ(kt::read_file(path), "old\nnew\n");

  EXPECT_EQ(SetDebugFile((dir + "/missing/debug.log").c_str()), 0);
  EXPECT_FALSE(debug_file_is_open());  // the previous one was closed

  SetDebugFile(path.c_str());
  // Null also closes the file opened just above, and the host gets a message.
  EXPECT_EQ(SetDebugFile(nullptr), 0);
  EXPECT_FALSE(debug_file_is_open());
  EXPECT_NE(messages.find("no file name"), std::string::npos) << messages;
}

TEST_F(ExportsTest, CallbackSettersReturnWhatTheySet) {
  auto status = [](int32_t, int32_t) {};
  auto dict = [](int32_t) {};
  int32_t flag = 0;
  EXPECT_EQ(SetMessageFunction(collect), collect);
  // The cast turns the captureless lambda into the same function pointer that the setter received.
  EXPECT_EQ(SetStatusFunction(status), static_cast<KelStatusFn>(status));
  EXPECT_EQ(SetDictFunction(dict), static_cast<KelDictFn>(dict));
  EXPECT_EQ(SetAbortVariable(&flag), &flag);
  EXPECT_EQ(host_continue(), 1);
  // The engine reads the flag through the pointer at each check, so a host can stop a run without
  // another call.
  flag = 1;
  EXPECT_EQ(host_continue(), 0);
  // The flag is a local variable, so its address is withdrawn before the test returns.
  EXPECT_EQ(SetAbortVariable(nullptr), nullptr);
  EXPECT_EQ(host_continue(), 1);
}

TEST_F(ExportsTest, TranslateFileStoresTheOutputName) {
  // The run fails for lack of an input file, but the output name has been stored by then.
  EXPECT_EQ(TranslateFile("no-such-doc.txt", "doc.es"), 0);
  EXPECT_STREQ(output_file_name, "doc.es");
  EXPECT_NE(messages.find("Unable to open no-such-doc.txt for input"), std::string::npos) << messages;
  EXPECT_EQ(TranslateFile("no-such-doc.txt", ""), 0);
  EXPECT_STREQ(output_file_name, "no-such-doc.out");  // the default the run derived
}

TEST_F(ExportsTest, TranslateFileRefusesMissingAndOverlongNames) {
  EXPECT_EQ(TranslateFile("doc.txt", nullptr), 0);
  EXPECT_EQ(TranslateFile(nullptr, "doc.out"), 0);
  EXPECT_NE(messages.find("file name"), std::string::npos) << messages;
  messages.clear();
  // Exactly FILE_NAME_SIZE characters is already too long.
  std::string name(FILE_NAME_SIZE, 'n');
  // Leaves a known name behind, to show that the refused call doesn't overwrite it.
  TranslateFile("doc.txt", "kept.out");
  EXPECT_EQ(TranslateFile("doc.txt", name.c_str()), 0);
  EXPECT_STREQ(output_file_name, "kept.out");
  EXPECT_NE(messages.find("too long"), std::string::npos) << messages;
}

}  // namespace
