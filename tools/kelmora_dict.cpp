// kelmora-dict: the dictionary tool. It checks dictionary sources, compiles
// them into the binary files the engine loads, and dumps binary files back
// into the source form. See DICTIONARY-FORMAT.md.
//
// Every file it writes is written whole or not at all (a temporary file
// beside it renamed over it), and a command whose output is one of the
// files it reads (the same device and inode) is refused as a usage error
// before anything is written.
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "dict_files.h"
#include "dict_source.h"
#include "run/out_file.h"

namespace {

const char USAGE[] =
    "Usage:\n"
    "  kelmora-dict check [--stems STEMS] SOURCE...\n"
    "  kelmora-dict compile [--image] [--compress] [--stems STEMS] SOURCE OUTPUT\n"
    "  kelmora-dict dump [--output FILE] DICTIONARY\n"
    "\n"
    "check    reads the sources and reports every error with its file and line;\n"
    "         --stems STEMS also resolves the keys an LS source's X lines name.\n"
    "compile  writes OUTPUT (NAME.esd, or a customer dictionary NAME.cds / NAME.cdx)\n"
    "         record by record; --image writes the record area as an image with\n"
    "         its index NAME.ndx; --compress compresses the records and writes the\n"
    "         decompression table NAME.tab; --stems STEMS gives the stem source\n"
    "         whose keys an LS source's X lines may name (@KEY, marked @*KEY).\n"
    "dump     writes the source of a dictionary (its .esd, .ndx or .tab name, or a\n"
    "         customer dictionary) to standard output or FILE.\n";

int usage_error(const std::string& text) {
  std::cerr << "kelmora-dict: " << text << "\n" << USAGE;
  return 2;
}

// False (reported) when one of the written files is one of the read ones.
bool spares_what_is_read(const std::vector<std::string>& written, const std::vector<std::string>& read) {
  for (const std::string& w : written)
    for (const std::string& r : read)
      if (!r.empty() && out_same_file(w.c_str(), r.c_str())) {
        std::cerr << "kelmora-dict: the output " << w << " is " << r << ", which it reads; nothing was written\n";
        return false;
      }
  return true;
}

bool read_text(const std::string& path, std::string& text) {
  std::ifstream f(path, std::ios::binary);
  if (!f) return false;
  std::ostringstream s;
  s << f.rdbuf();
  text = s.str();
  return true;
}

void print_errors(const kd::Diagnostics& diag) {
  for (const std::string& e : diag.errors) std::cerr << e << "\n";
  for (const std::string& w : diag.warnings) std::cerr << w << "\n";
}

// Parses and checks one source; false after printing its errors.
bool load_source(const std::string& path, kd::Dictionary& dict) {
  kd::Diagnostics diag;
  diag.file = path;
  std::string text;
  if (!read_text(path, text)) {
    std::cerr << path << ": cannot be read\n";
    return false;
  }
  bool ok = kd::parse_source(text, dict, diag) && kd::validate(dict, diag);
  print_errors(diag);
  return ok;
}

// Resolves the word entries of an LS source that name keys, against the
// stem source when one is given; false after printing the errors. Without
// one, compile refuses such entries, and check only says that they were
// not checked.
bool resolve_source(const std::string& path, kd::Dictionary& dict, const kd::Dictionary* stems, bool compiling) {
  kd::Diagnostics diag;
  diag.file = path;
  if (stems) {
    kd::resolve_keys(dict, *stems, diag);
  } else if (compiling) {
    kd::no_keys(dict, diag);
  } else {
    for (const kd::Entry& e : dict.entries)
      for (const kd::Record& r : e.records)
        for (const kd::Line& l : r.lines)
          if (!l.refs.empty() && diag.warnings.empty())
            diag.warning(l.where, "the word entries that name keys (@" + l.refs.front().key +
                                      ") were not checked: give the stem source with --stems STEMS");
  }
  print_errors(diag);
  return diag.ok();
}

// Reads the stem source of --stems (none when the name is empty); false
// after printing its errors.
bool load_stems(const std::string& path, kd::Dictionary& stems) { return path.empty() || load_source(path, stems); }

int run_check(const std::vector<std::string>& args) {
  std::vector<std::string> sources;
  std::string stems;
  for (size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--stems") {
      if (++i >= args.size()) return usage_error("--stems needs a source");
      stems = args[i];
    } else if (args[i].rfind("--", 0) == 0) {
      return usage_error("unknown option " + args[i]);
    } else {
      sources.push_back(args[i]);
    }
  }
  if (sources.empty()) return usage_error("check needs at least one source");
  kd::Dictionary stem_dict;
  if (!load_stems(stems, stem_dict)) return 1;
  int status = 0;
  for (const std::string& path : sources) {
    kd::Dictionary dict;
    if (!load_source(path, dict) || !resolve_source(path, dict, stems.empty() ? nullptr : &stem_dict, false))
      status = 1;
  }
  return status;
}

int run_compile(const std::vector<std::string>& args) {
  kd::CompileOptions opt;
  std::vector<std::string> names;
  std::string stems;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a == "--stems") {
      if (++i >= args.size()) return usage_error("--stems needs a source");
      stems = args[i];
    } else if (a == "--image") {
      opt.image = true;
    } else if (a == "--compress") {
      opt.compress = true;
    } else if (a.rfind("--", 0) == 0) {
      return usage_error("unknown option " + a);
    } else {
      names.push_back(a);
    }
  }
  if (names.size() != 2) return usage_error("compile needs a source and an output");
  const kd::CompileFiles out = kd::compile_files(names[1]);
  if (!spares_what_is_read({out.db, out.ndx, out.tab}, {names[0], stems})) return 2;
  kd::Dictionary dict, stem_dict;
  if (!load_source(names[0], dict) || !load_stems(stems, stem_dict) ||
      !resolve_source(names[0], dict, stems.empty() ? nullptr : &stem_dict, true))
    return 1;
  kd::Diagnostics diag;
  diag.file = names[0];
  bool ok = kd::compile(dict, names[1], opt, diag);
  print_errors(diag);
  if (!ok) std::cerr << kd::take_engine_messages();
  return ok ? 0 : 1;
}

int run_dump(const std::vector<std::string>& args) {
  std::string output, input;
  for (size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--output" || args[i] == "-o") {
      if (++i >= args.size()) return usage_error(args[i - 1] + " needs a file name");
      output = args[i];
    } else if (args[i].rfind("--", 0) == 0) {
      return usage_error("unknown option " + args[i]);
    } else if (input.empty()) {
      input = args[i];
    } else {
      return usage_error("dump takes one dictionary");
    }
  }
  if (input.empty()) return usage_error("dump needs a dictionary");
  if (!output.empty() && !spares_what_is_read({output}, kd::dictionary_files(input))) return 2;
  kd::Dictionary dict;
  std::string error;
  if (!kd::read_binary(input, dict, error)) {
    std::cerr << "kelmora-dict: " << error << "\n";
    return 1;
  }
  std::string text = kd::write_source(dict);
  if (output.empty()) {
    std::cout << text << std::flush;
    if (std::cout) return 0;
    std::cerr << "kelmora-dict: cannot write the source to standard output\n";
    return 1;
  }
  if (!out_write_whole(output.c_str(), text, error)) {
    std::cerr << "kelmora-dict: " << error << "\n";
    return 1;
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  kd::capture_engine_messages();
  if (argc < 2) return usage_error("no command given");
  std::string cmd = argv[1];
  std::vector<std::string> args(argv + 2, argv + argc);
  if (cmd == "--help" || cmd == "-h" || cmd == "help") {
    std::cout << USAGE;
    return 0;
  }
  if (cmd == "check") return run_check(args);
  if (cmd == "compile") return run_compile(args);
  if (cmd == "dump") return run_dump(args);
  return usage_error("unknown command " + cmd);
}
