// uconvert: the character-set converter that the engine starts for a run
// whose input or output character set is named (-I, -O). It converts one
// file into another between any two encodings that iconv knows and the
// engine's own 8-bit notations, always by way of Unicode.
//
//   uconvert -I<from> -O<to> INPUT OUTPUT
//
// The four arguments are taken by position, so a file name that begins
// with '-' is still a file name. Exit status: 0 converted, 1 the input could
// not be read as <from> or a file could not be read or written, 2 a usage
// error, an unknown encoding or an OUTPUT that is the INPUT. OUTPUT is
// written whole or not at all (a temporary file beside it renamed over it;
// a device or FIFO written straight): a failed conversion leaves it as it
// was.
#include <iconv.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <string>
#include <string_view>

#include "run/gloreps.h"
#include "run/out_file.h"

namespace {

constexpr int EXIT_DONE = 0;
constexpr int EXIT_FAILED = 1;
constexpr int EXIT_USAGE = 2;

const char HELP[] =
    "Usage: uconvert -I<from> -O<to> INPUT OUTPUT\n"
    "       uconvert --help\n"
    "Converts the text file INPUT from the encoding <from> into OUTPUT in the\n"
    "encoding <to>. Characters that <to> cannot represent are replaced by the\n"
    "nearest it can (or '?') and counted on standard error.\n"
    "\n"
    "Encodings: every name that iconv knows (UTF-8, ISO-8859-1, CP1252 ... see\n"
    "iconv -l), in any case, and the engine's own names:\n"
    "  kelspat   the engine's Spanish output: Latin-1 (ISO-8859-1) text in the\n"
    "            engine's Spanish notation, a vowel and ' for an acute accent\n"
    "            (A' is \xc3\x81), N~ for \xc3\x91 and U! for \xc3\x9c\n"
    "  kelspas   the engine's input for English into Spanish: Latin-1 text with\n"
    "            accented letters written as accent codes, a digit before the\n"
    "            letter (1 cedilla, 2 grave, 3 acute, 4 circumflex, 5 diaeresis,\n"
    "            6 tilde, 8 ring: 3A is \xc3\x81)\n"
    "  kelmora, kelgers, kelgert\n"
    "            Latin-1 with accent codes, as kelspas\n"
    "  latin1    Latin-1 as it is\n"
    "  kelrus    KOI8-R\n"
    "  egb2312 GB2312, ksc EUC-KR, shiftjis SHIFT_JIS, big5 BIG5, win1256 CP1256\n";

// How an encoding name is read.
struct Encoding {
  std::string iconv_name;                    // the encoding iconv converts
  glorep_table (*decode)() = nullptr;        // engine notation into Latin-1
  glorep_table (*encode)() = nullptr;        // Latin-1 into engine notation
};

std::string lower(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

Encoding encoding_of(std::string_view name) {
  std::string n = lower(name);
  if (n == "kelspat") return {"ISO-8859-1", glorep_spanish_to_latin1, glorep_latin1_to_spanish};
  if (n == "kelspas" || n == "kelmora" || n == "kelgers" || n == "kelgert")
    return {"ISO-8859-1", glorep_accent_to_latin1, glorep_latin1_to_accent};
  struct Alias {
    const char* engine;
    const char* iconv;
  };
  static constexpr Alias ALIASES[] = {{"latin1", "ISO-8859-1"}, {"kelrus", "KOI8-R"},      {"egb2312", "GB2312"},
                                      {"ksc", "EUC-KR"},        {"shiftjis", "SHIFT_JIS"}, {"big5", "BIG5"},
                                      {"win1256", "CP1256"}};
  for (const Alias& a : ALIASES)
    if (n == a.engine) return {a.iconv};
  return {std::string(name)};
}

// The text through iconv; false with the reason in error. Characters that
// the target cannot represent are counted in *replaced.
bool iconv_text(const std::string& to, const std::string& from, const std::string& in, std::string& out,
                std::string& error, size_t* replaced) {
  iconv_t cd = iconv_open(to.c_str(), from.c_str());
  if (cd == reinterpret_cast<iconv_t>(-1)) {
    error = "unknown encoding";
    return false;
  }
  out.clear();
  char* src = const_cast<char*>(in.data());
  size_t left = in.size();
  char buffer[4096];
  bool ok = true;
  for (bool flushing = false;;) {
    char* dst = buffer;
    size_t room = sizeof buffer;
    size_t rc = flushing ? iconv(cd, nullptr, nullptr, &dst, &room) : iconv(cd, &src, &left, &dst, &room);
    out.append(buffer, static_cast<size_t>(dst - buffer));
    if (rc == static_cast<size_t>(-1)) {
      if (errno == E2BIG) continue;
      size_t at = in.size() - left;
      long line = 1 + std::count(in.begin(), in.begin() + static_cast<std::ptrdiff_t>(at), '\n');
      error = "not valid " + from + " text at byte " + std::to_string(at) + ", line " + std::to_string(line);
      ok = false;
      break;
    }
    if (replaced) *replaced += rc;
    if (flushing) break;
    flushing = true;
  }
  iconv_close(cd);
  return ok;
}

// The whole file; false with the reason (naming the file) in error.
bool read_file(const char* path, std::string& text, std::string& error) {
  FILE* f = std::fopen(path, "rb");
  if (!f) {
    error = std::string(path) + ": cannot be read: " + std::strerror(errno);
    return false;
  }
  char buffer[65536];
  size_t n;
  while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0) text.append(buffer, n);
  bool ok = !std::ferror(f);
  int read_errno = errno;
  std::fclose(f);
  if (!ok) error = std::string(path) + ": cannot be read: " + std::strerror(read_errno);
  return ok;
}

int fail(const std::string& message, int status) {
  std::cerr << "uconvert: " << message << "\n";
  return status;
}

// Whether the name is an encoding this program can convert from and to.
bool known(const Encoding& e) {
  iconv_t cd = iconv_open("UTF-8", e.iconv_name.c_str());
  if (cd == reinterpret_cast<iconv_t>(-1)) return false;
  iconv_close(cd);
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 2 && std::strcmp(argv[1], "--help") == 0) {
    std::fputs(HELP, stdout);
    return EXIT_DONE;
  }
  if (argc != 5 || std::strncmp(argv[1], "-I", 2) != 0 || std::strncmp(argv[2], "-O", 2) != 0 || !argv[1][2] ||
      !argv[2][2]) {
    std::fputs(HELP, stderr);
    return EXIT_USAGE;
  }
  const char* from_name = argv[1] + 2;
  const char* to_name = argv[2] + 2;
  const char* input = argv[3];
  const char* output = argv[4];
  Encoding from = encoding_of(from_name), to = encoding_of(to_name);
  if (!known(from)) return fail(std::string("unknown encoding ") + from_name, EXIT_USAGE);
  if (!known(to)) return fail(std::string("unknown encoding ") + to_name, EXIT_USAGE);
  if (out_same_file(input, output)) return fail(std::string(output) + " is the input itself", EXIT_USAGE);

  std::string text, unicode, converted, error;
  if (!read_file(input, text, error)) return fail(error, EXIT_FAILED);
  if (from.decode) text = glorep_apply(text, from.decode());
  if (!iconv_text("UTF-8", from.iconv_name, text, unicode, error, nullptr))
    return fail(std::string(input) + ": " + error, EXIT_FAILED);
  size_t replaced = 0;
  if (!iconv_text(to.iconv_name + "//TRANSLIT", "UTF-8", unicode, converted, error, &replaced))
    return fail(std::string(input) + ": " + error, EXIT_FAILED);
  if (to.encode) converted = glorep_apply(converted, to.encode());
  if (!out_write_whole(output, converted, error)) return fail(error, EXIT_FAILED);
  if (replaced)
    std::cerr << "uconvert: " << replaced << " character" << (replaced == 1 ? "" : "s") << " of " << input
              << " could not be represented in " << to_name << " and were replaced\n";
  return EXIT_DONE;
}
