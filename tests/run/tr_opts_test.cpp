// Option settings: the generic and language-pair defaults, every letter
// option with its quirks, options anywhere before "--", what is refused
// and counted, and option files.
#include "run/tr_opts.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "globals.h"
#include "messages.h"
#include "run/tres.h"
#include "test_paths.h"

namespace {

// Parses argument vectors and checks the globals they set, the messages sent to the host, the
// count in option_errors and the index that tr_opts_parse returns. Options live in globals and
// outlast a parse, so the fixture restores the defaults before and after every test, and a test
// that parses twice builds on what the first parse left. Messages are gathered at namespace level
// because the host takes a plain function, and a lambda passed as one cannot capture. Option files
// are written to a temporary directory and reached through "@" arguments.
std::string messages;

class TrOptsTest : public ::testing::Test {
 protected:
  // The order matters: the generic defaults come first and the language pair's go on top, so
  // temp_malloc_size goes from 2500000 to 2000000 and the source language from 0 to 'E'.
  // sentence_case is cleared by hand, since "-i5" leaves it at 3.
  void SetUp() override {
    tr_opts_init();
    tres_init();
    sentence_case = 0;
    host_interface_reset();
    messages.clear();
    host_interface().message_function = [](const char* t) { messages += t; };
  }
  void TearDown() override {
    tr_opts_init();
    tres_init();
    host_interface_reset();
  }

  // Parses a vector that starts with a program name.
  static int parse(std::vector<std::string> args) {
    // args is a copy, so the caller's list is untouched when the parser reorders the vector. The
    // pointers are taken after this insertion, because an insertion may move the strings.
    args.insert(args.begin(), "kelmora");
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    // The result is the index of the first argument that is a file, counting the program name as
    // 0: {"doc", "-s"} is reordered to put "-s" first and gives 2.
    return tr_opts_parse(static_cast<int>(args.size()), argv.data());
  }

  // GoogleTest makes a new fixture object for each test, so every test has a directory of its own.
  // The closing "/" lets file names be appended directly.
  std::string dir = kt::make_temp_dir("tropts") + "/";
};

TEST_F(TrOptsTest, GenericDefaultsLeaveTheLanguagePairOpen) {
  // SetUp has already applied the language pair; this call takes it back, which is what leaves
  // both languages at 0.
  tr_opts_init();
  EXPECT_EQ(source_language, 0);
  EXPECT_EQ(target_language, 0);
  EXPECT_EQ(output_conversion, 0);
  EXPECT_EQ(temp_malloc_size, 2500000);
  EXPECT_STREQ(xx_version, "XX970708");
  EXPECT_EQ(document_type, 'X');
  EXPECT_EQ(input_mode, 3);
  EXPECT_STREQ(topical_glossaries, "0");
  EXPECT_EQ(dict_in_memory, 1);
  EXPECT_EQ(sentence_end_check, 1);
}

TEST_F(TrOptsTest, LanguagePairDefaults) {
  EXPECT_EQ(tres_init(), 1);
  EXPECT_EQ(source_language, 'E');
  EXPECT_EQ(target_language, 'S');
  EXPECT_STREQ(source_language_name, "English");
  EXPECT_STREQ(target_language_name, "Spanish");
  EXPECT_EQ(output_conversion, 1);
  EXPECT_EQ(temp_malloc_size, 2000000);
  EXPECT_EQ(synthesis_switch, '1');
  EXPECT_STREQ(version_banner, "Pel-Nor Version 97-1.6 (July 97 Rel)");
  EXPECT_STREQ(compile_time, "17:13:01");
  EXPECT_EQ(tres_file_hook(), 1);
  EXPECT_EQ(tres_sentence_hook(), 1);
}

TEST_F(TrOptsTest, DefaultsUndoEveryOption) {
  // Sets a value other than the default in as many options as one vector can hold, so that a
  // setting the two calls below fail to restore shows up.
  parse({"-Dd/", "-Cc", "-Eeuc", "-F", "-G1", "-Ix", "-M", "-N", "-Oy", "-PP", "-Pm", "-Sz", "-W", "-X",
         "-d3", "-gab", "-hp", "-i5", "-i2", "-n", "-oout", "-pih", "-q2", "-s", "-x1"});
  tr_opts_init();
  tres_init();
  EXPECT_EQ(debug_options, 0u);
  EXPECT_EQ(verbose_trace, 0);
  EXPECT_EQ(interactive_mode, 0);
  EXPECT_EQ(input_mode, 3);
  EXPECT_EQ(sentence_case_preset, 0);  // -i with 5 presets the runs' case state
  EXPECT_EQ(document_type, 'X');
  // The flags are joined with |, so the result is 0 only if every one of them is 0; a failure does
  // not tell which was left set.
  EXPECT_EQ(pdiag_run | mce_run | lexicon_run | gloss_output | input_conversion, 0);
  EXPECT_EQ(safety_net | names_file | no_wrap | server_flag | stem_only | gloss_option_1, 0);
  for (const char* text : {dictionary_path, csd_stem_name, csd_ls_name, csd_cdw_name, input_charset,
                           output_charset, output_file_name, hex_pass})
    EXPECT_STREQ(text, "");
  EXPECT_STREQ(topical_glossaries, "0");
}

// expect runs after args are parsed from fresh defaults, so it states the whole effect of that row
// and nothing from earlier rows.
struct OptionCase {
  std::vector<std::string> args;
  std::function<void()> expect;
};

TEST_F(TrOptsTest, LetterOptions) {
  // Several rows fix how options combine. Debug bits add up: "-h" gives 0x08 and "-hp" 0x28. "-q2"
  // sets interactive_mode to 4 unless an earlier option set it, so "-x1" before it keeps 1.
  // "-Ekel" after "-Eeuc" takes back the conversion but not safety_net. "-g" turns its letters to
  // capitals and keeps the first nine.
  const OptionCase cases[] = {
      {{"-Ddict"}, [] { EXPECT_STREQ(dictionary_path, "dict"); }},
      {{"-Cdir/cust.x"},
       [] {
         // The endings are added to the whole name; the ".x" already there is kept, not replaced.
         EXPECT_STREQ(csd_stem_name, "dir/cust.x.cds");
         EXPECT_STREQ(csd_ls_name, "dir/cust.x.cdx");
         EXPECT_STREQ(csd_cdw_name, "dir/cust.x.cdw");
       }},
      {{"-Eeuc"}, [] { EXPECT_EQ(input_conversion, 8); EXPECT_EQ(safety_net, 1); }},
      {{"-Eeuc", "-Ekel"}, [] { EXPECT_EQ(input_conversion, 0); EXPECT_EQ(safety_net, 1); }},
      {{"-Exyz"}, [] { EXPECT_EQ(input_conversion, 0); EXPECT_EQ(safety_net, 0); }},
      {{"-F"}, [] { EXPECT_EQ(safety_net, 1); }},
      {{"-G"}, [] { EXPECT_EQ(gloss_output, 1); EXPECT_EQ(gloss_option_1, 0); }},
      {{"-G1"}, [] { EXPECT_EQ(gloss_output, 1); EXPECT_EQ(gloss_option_1, 1); }},
      {{"-Iutf-8", "-Olatin1"}, [] { EXPECT_STREQ(input_charset, "utf-8"); EXPECT_STREQ(output_charset, "latin1"); }},
      {{"-M"}, [] { EXPECT_EQ(debug_options, 0x40u); }},
      {{"-N"}, [] { EXPECT_EQ(names_file, 1); }},
      {{"-B"}, [] { EXPECT_EQ(break_long_sentences, 0); }},  // only for a Japanese source
      {{"-PP"}, [] { EXPECT_EQ(pdiag_run, 1); EXPECT_EQ(debug_options, 0x100u); }},
      {{"-Pm"}, [] { EXPECT_EQ(mce_run, 1); EXPECT_EQ(debug_options, 0x100u); }},
      {{"-Pl"},
       [] {
         EXPECT_EQ(lexicon_run, 1);
         EXPECT_EQ(input_mode, 2);
         EXPECT_EQ(document_type, 'L');
         EXPECT_EQ(debug_options, 0x180u);
       }},
      {{"-P2"}, [] { EXPECT_EQ(debug_options, 0x300u); EXPECT_EQ(interactive_mode, 4); }},
      {{"-SM"}, [] { EXPECT_EQ(document_type, 'M'); }},
      {{"-W", "-X", "-s"}, [] { EXPECT_EQ(no_wrap, 1); EXPECT_EQ(server_flag, 1); EXPECT_EQ(stem_only, 1); }},
      {{"-c"}, [] { EXPECT_EQ(debug_options, 0x80u); }},
      {{"-d"}, [] { EXPECT_EQ(debug_options, 0xFFFFu); EXPECT_EQ(verbose_trace, 0); }},
      {{"-d1"}, [] { EXPECT_EQ(debug_options, 0xFFFFu); EXPECT_EQ(verbose_trace, 0); }},
      {{"-d2"}, [] { EXPECT_EQ(debug_options, 0xFFFFu); EXPECT_EQ(verbose_trace, 0); }},
      {{"-d3"}, [] { EXPECT_EQ(debug_options, 0xFFFFu); EXPECT_EQ(verbose_trace, 1); }},
      {{"-eds=K", "-mQ"}, [] { EXPECT_EQ(eds_option, 'K'); EXPECT_EQ(m_option, 'Q'); }},
      {{"-exyz", "-eds="}, [] { EXPECT_EQ(eds_option, 0); }},
      {{"-gnf"}, [] { EXPECT_STREQ(topical_glossaries, "NF"); }},
      {{"-gabcdefghijkl"}, [] { EXPECT_STREQ(topical_glossaries, "ABCDEFGHI"); }},
      {{"-h"}, [] { EXPECT_EQ(debug_options, 0x08u); }},
      {{"-hp"}, [] { EXPECT_EQ(debug_options, 0x28u); }},
      {{"-i2"}, [] { EXPECT_EQ(input_mode, 2); }},
      {{"-i5"}, [] { EXPECT_EQ(input_mode, 3); EXPECT_EQ(sentence_case, 3); }},
      {{"-n"}, [] { EXPECT_EQ(debug_options, 0x10u); }},
      {{"-oresult.es"}, [] { EXPECT_STREQ(output_file_name, "result.es"); }},
      {{"-pihs"}, [] { EXPECT_EQ(debug_options, 0x04u); EXPECT_STREQ(hex_pass, "ihs"); }},
      {{"-q"}, [] { EXPECT_EQ(debug_options, 0x100u); EXPECT_EQ(interactive_mode, 0); }},
      {{"-q2"}, [] { EXPECT_EQ(debug_options, 0x300u); EXPECT_EQ(interactive_mode, 4); }},
      {{"-x1", "-q2"}, [] { EXPECT_EQ(interactive_mode, 1); }},
      {{"-x"}, [] { EXPECT_EQ(interactive_mode, 1); EXPECT_EQ(input_mode, 1); }},
      {{"-x3"}, [] { EXPECT_EQ(interactive_mode, 3); EXPECT_EQ(input_mode, 3); }},
      {{"-t2"}, [] { EXPECT_EQ(interactive_mode, 2); }},
      {{"-t"}, [] { EXPECT_EQ(interactive_mode, 1); EXPECT_EQ(input_mode, 1); }},
  };
  for (const auto& c : cases) {
    // Called again for every row, because the debug bits and flags of the row before would
    // otherwise still be set.
    SetUp();
    // Every argument in the table is an option, so the first file would stand just past the end:
    // three options give 4.
    EXPECT_EQ(parse(c.args), static_cast<int>(c.args.size()) + 1) << c.args[0];
    SCOPED_TRACE(c.args[0]);
    c.expect();
    EXPECT_EQ(messages, "");
  }
}

TEST_F(TrOptsTest, BreakLongSentencesOnlyForAJapaneseSource) {
  // The parser looks at the source language while it reads "-B", so the language has to be set
  // first. Under the default 'E' the same option changes nothing, as the table above shows.
  source_language = 'J';
  parse({"-B"});
  EXPECT_EQ(break_long_sentences, 1);
}

TEST_F(TrOptsTest, OptionsStandAnywhereBeforeTheDoubleDash) {
  std::vector<std::string> args{"kelmora", "-Dd/", "a.txt", "-q", "b.txt", "-x", "--", "-W", "c.txt", "@f"};
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  // The options (and the "--") first, the files after them in their order.
  EXPECT_EQ(tr_opts_parse(0, argv.data()), 5);
  std::vector<std::string> order(argv.begin(), argv.end() - 1);
  EXPECT_EQ(order, (std::vector<std::string>{"kelmora", "-Dd/", "-q", "-x", "--", "a.txt", "b.txt", "-W", "c.txt",
                                             "@f"}));
  EXPECT_STREQ(dictionary_path, "d/");
  EXPECT_EQ(debug_options, 0x100u);
  EXPECT_EQ(interactive_mode, 1);  // -x after a file is an option
  EXPECT_EQ(no_wrap, 0);           // -W after "--" is a file
  EXPECT_EQ(messages, "");         // and so is "@f"
  EXPECT_EQ(option_errors, 0);
  // Empty arguments are not files. They stay ahead of "doc" with the options, which puts it at 4.
  EXPECT_EQ(parse({"", "-s", "", "doc"}), 4);
  EXPECT_EQ(parse({"doc", "-s"}), 2);
  EXPECT_EQ(parse({}), 1);
  // Without even a program name there is nothing to skip, so the index is 0 and not the 1 that an
  // empty argument list gives.
  EXPECT_EQ(tr_opts_parse(0, nullptr), 0);
  char* only_null[] = {nullptr};
  EXPECT_EQ(tr_opts_parse(0, only_null), 0);
}

TEST_F(TrOptsTest, InvalidOptionsAreReportedAndSkipped) {
  // Refused options still count as options: 13 arguments give 14, and the valid "-s" at the end
  // takes effect. "--help" is refused like the others, since "--" ends the options only when it
  // stands alone.
  EXPECT_EQ(parse({"-", "-A", "-Z", "-a", "-z", "-y", "-?x", "--help", "-i6", "-i9", "-ix", "-i", "-s"}), 14);
  EXPECT_EQ(messages,
            "Ignoring invalid option -\r\nIgnoring invalid option -A\r\nIgnoring invalid option -Z\r\n"
            "Ignoring invalid option -a\r\nIgnoring invalid option -z\r\nIgnoring invalid option -y\r\n"
            "Ignoring invalid option -?x\r\nIgnoring invalid option --help\r\n"
            "Ignoring invalid option -i6\r\nIgnoring invalid option -i9\r\nIgnoring invalid option -ix\r\n"
            "Ignoring invalid option -i\r\n");
  EXPECT_EQ(stem_only, 1);
  EXPECT_EQ(input_mode, 3);  // no input mode 6 to 9
  EXPECT_EQ(option_errors, 12);
  // Each parse counts its own.
  parse({"-s"});
  EXPECT_EQ(option_errors, 0);
  // An argument of a megabyte is echoed as a line.
  messages.clear();
  // The echo keeps the first ECHO_MAX characters of the argument. "-?" uses two of them, which
  // leaves ECHO_MAX - 2 of the x's before the dots.
  parse({"-?" + std::string(1 << 20, 'x')});
  EXPECT_EQ(messages, "Ignoring invalid option -?" + std::string(ECHO_MAX - 2, 'x') + "...\r\n");
}

TEST_F(TrOptsTest, OverlongPathsAreRefused) {
  std::string path(DICT_PATH_SIZE, 'p');
  // A name as long as its buffer leaves no room for the terminator. The "-C" name is four shorter
  // because ".cds" is added before it is measured. A refused value leaves the one set earlier in
  // place.
  parse({"-Dkept", "-D" + path, "-okept.out", "-o" + std::string(FILE_NAME_SIZE, 'o'), "-Ckept",
         "-C" + std::string(FILE_NAME_SIZE - 4, 'c')});
  EXPECT_STREQ(dictionary_path, "kept");
  EXPECT_STREQ(output_file_name, "kept.out");
  EXPECT_STREQ(csd_stem_name, "kept.cds");
  EXPECT_EQ(option_errors, 3);  // the -D too long does not fall back to another directory: it is refused
  EXPECT_NE(messages.find("not used: " + std::string(ECHO_MAX, 'p') + "...\r\n"), std::string::npos) << messages;
  // Four dots in a row: three mark the cut, and the fourth begins the ending ".cds".
  EXPECT_NE(messages.find("not used: " + std::string(ECHO_MAX, 'c') + "....cds\r\n"), std::string::npos)
      << messages;
}

TEST_F(TrOptsTest, OptionFileGivesOneArgumentPerLine) {
  std::string file = dir + "opts";
  kt::write_file(file,
                 "-S x   // the document type is the blank\n"
                 "// a whole comment line\n"
                 "\n"
                 "   \t\n"
                 "-gab  \r\n"
                 "-Dsome dir/\n");
  // Entry 0 is the file's own name, where a program name would stand, and a null pointer ends the
  // vector. Comments, trailing blanks and the carriage return are cut and blank lines skipped, but
  // a blank inside a line stays, as in "-S x".
  char** args = tr_opts_read_file(file.c_str());
  ASSERT_NE(args, nullptr);
  std::vector<std::string> got;
  for (char** a = args; *a; ++a) got.emplace_back(*a);
  // The strings belong to the vector, so they are copied into got before it is freed.
  tr_opts_free_args(args);
  EXPECT_EQ(got, (std::vector<std::string>{file, "-S x", "-gab", "-Dsome dir/"}));
}

TEST_F(TrOptsTest, OptionFileSetsOptions) {
  std::string file = dir + "opts";
  kt::write_file(file, "-S x   // comment\n-gab\n-Dsome dir/\n");
  // "@file" takes one place however many options the file holds, so doc.txt is at 4. "-S x" sets
  // the type to the character right after the S, the blank; the x is ignored.
  EXPECT_EQ(parse({"-s", "@" + file, "-n", "doc.txt"}), 4);
  EXPECT_EQ(document_type, ' ');
  EXPECT_STREQ(topical_glossaries, "AB");
  EXPECT_STREQ(dictionary_path, "some dir/");
  EXPECT_EQ(stem_only, 1);
  EXPECT_EQ(debug_options, 0x10u);
}

// A line longer than 79 characters is one argument, and the lines after it
// still count.
TEST_F(TrOptsTest, OptionFileLinesAreReadWhole) {
  std::string file = dir + "opts";
  // 98 letters and two slashes make a path of 100 characters.
  std::string path = "/" + std::string(98, 'd') + "/";
  kt::write_file(file, "-D" + path + "   // a long path\n-W\n");
  char** args = tr_opts_read_file(file.c_str());
  ASSERT_NE(args, nullptr);
  EXPECT_EQ(std::string(args[1]), "-D" + path);
  EXPECT_EQ(std::string(args[2]), "-W");
  EXPECT_EQ(args[3], nullptr);
  tr_opts_free_args(args);
  EXPECT_EQ(parse({"@" + file, "doc.txt"}), 2);
  EXPECT_EQ(std::string(dictionary_path), path);
  EXPECT_EQ(no_wrap, 1);
}

TEST_F(TrOptsTest, OptionFileVectorGrows) {
  std::string file = dir + "opts";
  std::string text;
  for (int i = 0; i < 130; ++i) text += "-s" + std::to_string(i) + "\n";
  kt::write_file(file, text);
  char** args = tr_opts_read_file(file.c_str());
  ASSERT_NE(args, nullptr);
  int n = 0;
  while (args[n]) ++n;
  // 130 lines and the file name in entry 0, so the last line, "-s129", is entry 130.
  EXPECT_EQ(n, 131);
  EXPECT_STREQ(args[130], "-s129");
  tr_opts_free_args(args);
}

TEST_F(TrOptsTest, MissingOptionFileIsReportedAndEmpty) {
  std::string file = dir + "none";
  EXPECT_EQ(tr_opts_read_file(file.c_str()), nullptr);
  // The direct read above has already reported the file; clearing leaves just the message of the
  // parse to compare.
  messages.clear();
  // A file that cannot be opened counts as one error but keeps its place as an option, and the
  // arguments after it are still parsed.
  EXPECT_EQ(parse({"@" + file, "-s", "x"}), 3);
  EXPECT_EQ(messages, "Unable to open file " + file + ": No such file or directory\r\n");
  EXPECT_EQ(stem_only, 1);
  EXPECT_EQ(option_errors, 1);
  messages.clear();
  // On Linux a directory can be opened for reading but not read, so it meets a different message
  // from that of a missing file.
  parse({"@" + dir});
  EXPECT_EQ(messages, "Unable to read option file " + dir + ": Is a directory\r\n");
  EXPECT_EQ(option_errors, 1);
}

// Every line of an option file is read; one that is no option, and an
// output name, which belongs with the input, are reported.
TEST_F(TrOptsTest, OptionFileLinesThatAreNoOptionsAreReported) {
  std::string file = dir + "opts";
  kt::write_file(file, "-s\ndoc.txt\n-W\n--\n-oout.txt\n-n\n");
  // "--" does not end the options inside a file: the "-n" two lines below it still sets 0x10. The
  // three refused lines count as one error each.
  EXPECT_EQ(parse({"@" + file, "a.txt"}), 2);
  EXPECT_EQ(stem_only, 1);
  EXPECT_EQ(no_wrap, 1);
  EXPECT_EQ(debug_options, 0x10u);
  EXPECT_STREQ(output_file_name, "");
  EXPECT_EQ(messages, "Option file " + file + ": doc.txt is no option; it is not used\r\n" +
                          "Option file " + file + ": -- is no option; it is not used\r\n" + "Option file " + file +
                          ": -oout.txt is not used there; give the output file where the input is named\r\n");
  EXPECT_EQ(option_errors, 3);
}

TEST_F(TrOptsTest, OptionFilesNestAndASelfReferenceEnds) {
  std::string inner = dir + "inner", outer = dir + "outer", self = dir + "self";
  kt::write_file(inner, "-n\n");
  kt::write_file(outer, "@" + inner + "\n-s\n");
  kt::write_file(self, "@" + self + "\n-W\n");
  // "-n" can only come from the inner file, so both checks together show that reading goes on in
  // the outer file after the nested one.
  parse({"@" + outer});
  EXPECT_EQ(debug_options, 0x10u);
  EXPECT_EQ(stem_only, 1);
  // A file that names itself, three times over and by two names, is read
  // once; each naming is refused at once.
  kt::write_file(self, "@" + self + "\n-W\n@" + self + "\n@" + dir + "./self\n");
  messages.clear();
  // "./self" is another spelling of the same file, so the check cannot rest on comparing names as
  // text. Three naming lines must give three refusals and no nesting message, which shows that the
  // file is not entered again.
  parse({"@" + self});
  EXPECT_EQ(no_wrap, 1);
  size_t refused = 0;
  for (size_t at = 0; (at = messages.find("names itself; it is not read again", at)) != std::string::npos; ++at)
    ++refused;
  EXPECT_EQ(refused, 3u) << messages;
  EXPECT_EQ(messages.find("nested too deeply"), std::string::npos) << messages;
  // A chain of different files deeper than the limit ends at the limit.
  for (int i = 0; i <= TR_OPTS_MAX_NESTING; ++i)
    kt::write_file(dir + "chain" + std::to_string(i), "@" + dir + "chain" + std::to_string(i + 1) + "\n");
  messages.clear();
  // The loop wrote TR_OPTS_MAX_NESTING + 1 files, each naming the next. No file comes up twice, so
  // the check for self-naming does not apply and the depth limit has to stop the chain.
  parse({"@" + dir + "chain0"});
  EXPECT_NE(messages.find("nested too deeply"), std::string::npos) << messages;
}

}  // namespace
