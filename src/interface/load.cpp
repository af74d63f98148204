// The dictionary exports: the dictionary directory, the customer dictionary
// names, Load with its check of the dictionary files, and KelmoraInit.
//
// Before anything is loaded, Load checks that the language pair's files
// exist in the dictionary directory (exactly as set, without the
// fallbacks the driver uses), in this order:
//   0  <dir><s><t>_st.esd     stem dictionary records
//   1  <dir><s><t>_st.tab     stem dictionary table
//   2  <dir><s><t>_idr.esd    idiom dictionary records
//   3  <dir><s><t>_ls.esd     LS dictionary records
// with <s><t> the two language letters in lower case ("es"). Of a records
// file (".esd") the record count is read:
//   bytes 0-3  (not read here)
//   bytes 4-7  number of records, unsigned, high byte first
// The counts' sum is the denominator of the dictionary-progress callback.
#include "interface/load.h"

#include <dlfcn.h>
#include <unistd.h>

#include <cctype>
#include <cstdio>
#include <cstring>
#include <string>

#include "globals.h"
#include "interface/attach.h"
#include "interface/exports.h"
#include "kelmora.h"
#include "messages.h"
#include "run/tr_opts.h"
#include "run/xx_load.h"

namespace {

struct DictionaryFile {
  const char* suffix;
  const char* extension;
};

constexpr DictionaryFile DICTIONARY_FILES[] = {
    {"_st", "esd"},
    {"_st", "tab"},
    {"_idr", "esd"},
    {"_ls", "esd"},
};

constexpr long RECORD_COUNT_OFFSET = 4;

char lower(char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); }

// Whether the name's last component contains ".ESD" in any case.
bool is_records_file(const std::string& name) {
  size_t slash = name.rfind('/');
  std::string last = name.substr(slash == std::string::npos ? 0 : slash + 1);
  for (char& c : last) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return last.find(".ESD") != std::string::npos;
}

// The number of records in a records file's header; 0 when unreadable.
uint32_t records_in_file(const std::string& name) {
  FILE* f = std::fopen(name.c_str(), "rb");
  if (!f) return 0;
  unsigned char header[RECORD_COUNT_OFFSET + 4];
  size_t got = std::fread(header, 1, sizeof header, f);
  std::fclose(f);
  if (got != sizeof header) return 0;
  const unsigned char* n = header + RECORD_COUNT_OFFSET;
  return (uint32_t{n[0]} << 24) | (uint32_t{n[1]} << 16) | (uint32_t{n[2]} << 8) | uint32_t{n[3]};
}

// The directory of the library's own file, with its closing '/'; empty
// when it cannot be found.
std::string library_directory() {
  Dl_info info{};
  if (!dladdr(dll_instance, &info) || !info.dli_fname) return {};
  std::string name = info.dli_fname;
  size_t slash = name.rfind('/');
  return slash == std::string::npos ? std::string{} : name.substr(0, slash + 1);
}

int32_t set_dictionary_path(const char* path) {
  std::string p = path ? path : "";
  if (!p.empty() && p.back() != '/') p += '/';
  if (!tr_opts_before_load("SetDictionaryPath", p != dictionary_path, dict_loaded)) return 0;
  return tr_opts_set_path(dictionary_path, DICT_PATH_SIZE, p.c_str()) ? 1 : 0;
}

int32_t load() {
  uint32_t total = 0;
  bool present = dictionary_check(&total);
  host_interface().dict_total = present ? total : UINT32_MAX;
  if (!present) return 2;
  return xx_load();
}

}  // namespace

int dictionary_file_count(char source, char target) {
  if (source == 'X' && target == 'X') return 0;
  if ((source == 'C' || source == 'H') && target == 'E') return 2;
  return 4;
}

std::string dictionary_file_name(int i) {
  const DictionaryFile& file = DICTIONARY_FILES[i];
  return std::string(dictionary_path) + lower(source_language) + lower(target_language) + file.suffix + "." +
         file.extension;
}

bool dictionary_check(uint32_t* total) {
  uint32_t sum = 0;
  int files = dictionary_file_count(source_language, target_language);
  for (int i = 0; i < files; ++i) {
    std::string name = dictionary_file_name(i);
    if (access(name.c_str(), F_OK) != 0) {
      host_error("Dictionary %s doesn't exist", name.c_str());
      return false;
    }
    if (is_records_file(name)) sum += records_in_file(name);
  }
  *total = sum;
  return true;
}

// ---- exports ---------------------------------------------------------------

int32_t SetDictionaryPath(const char* path) { return set_dictionary_path(path); }

char* GetDictionaryPath(char* buffer, int32_t size) { return export_bounded_copy(buffer, size, dictionary_path); }

int32_t SetCsd(const char* name, int32_t) {
  if (!name || !*name) {
    csd_stem_name[0] = csd_ls_name[0] = csd_cdw_name[0] = '\0';
    return 0;
  }
  // The extension is cut only in the last path component.
  const char* slash = std::strrchr(name, '/');
  const char* dot = std::strrchr(slash ? slash + 1 : name, '.');
  size_t length = dot ? static_cast<size_t>(dot - name) : std::strlen(name);
  return tr_opts_set_csd_names(name, length) ? 1 : 0;
}

char* GetStemCSD(char* buffer, int32_t size) { return export_bounded_copy(buffer, size, csd_stem_name); }
char* GetIdlsCSD(char* buffer, int32_t size) { return export_bounded_copy(buffer, size, csd_ls_name); }
char* GetCSD(char* buffer, int32_t size) { return export_bounded_copy(buffer, size, csd_stem_name); }

int32_t Load() { return load(); }

int32_t KelmoraInit() {
  if (dictionary_path[0] == '\0') {
    std::string directory = library_directory();
    if (!directory.empty()) set_dictionary_path(directory.c_str());
  }
  return load() == XX_LOAD_DONE ? 1 : 0;
}
