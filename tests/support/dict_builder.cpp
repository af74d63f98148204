/*
 * Makes dictionaries with the command line tool and loads them through the engine's own reading
 * routines. DictBuilder writes the source and runs the tool in its temporary directory;
 * load_dictionary() then fills a descriptor that release_dictionary() must free. HostMessages
 * hooks the host callback and gathers its text in one buffer shared by all its objects, so only
 * one should live at a time.
 */
#include "dict_builder.h"

#include <sys/wait.h>

#include <cstdio>

#include <cstring>

#include "dictionary/read_dic.h"
#include "dictionary/tcomp1.h"
#include "dictionary/win32img.h"
#include "dlu.h"
#include "messages.h"
#include "test_paths.h"

namespace kt {

DictBuilder::DictBuilder(const std::string& tag) : dir_(make_temp_dir(tag)) {}

// "x.cds" is compiled from x.dict into x.cds, while "main" goes from main.dict into main.esd. The
// paths are quoted but options is not, so the shell splits it into separate arguments.
bool DictBuilder::build(const std::string& name, const std::string& source, const std::string& options) {
  bool has_ext = name.find('.') != std::string::npos;
  std::string base = has_ext ? name.substr(0, name.find('.')) : name;
  std::string src = path(base + ".dict");
  if (!write_file(src, source)) return false;
  std::string out = has_ext ? path(name) : path(name + ".esd");
  return run("compile " + options + " '" + src + "' '" + out + "'") == 0;
}

int DictBuilder::run(const std::string& args) {
  output_.clear();
  std::string cmd = "'" + dict_tool() + "' " + args + " 2>&1";
  FILE* p = popen(cmd.c_str(), "r");
  if (!p) return -1;
  char buf[4096];
  size_t n;
  while ((n = fread(buf, 1, sizeof buf, p)) > 0) output_.append(buf, n);
  int status = pclose(p);
  // Gives -1 when the shell did not exit normally, as when popen failed.
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string sample_dict_dir() { return binary_dir() + "/dict/"; }

int load_dictionary(const std::string& path, dict_desc& d, bool table) {
  std::memset(&d, 0, sizeof d);
  std::snprintf(d.path, sizeof d.path, "%s", path.c_str());
  char file[DICT_NAME_SIZE + 4];
  kel_db_file_name(d.path, file, sizeof file);
  d.in_memory = 1;
  d.area_size = win32img_size(file) + DICT_AREA_SLACK;
  // A failed open returns before the table is loaded or the dictionary read.
  if (int rc = kel_db_open(&d.db, d.path, 1, &d.rec_estimate)) return rc;
  if (table) d.table = tcomp_load((path + ".tab").c_str());
  int rc = read_dic(&d);
  // The file is closed whether or not reading succeeded; what was read stays in d until
  // release_dictionary().
  kel_db_close(&d.db, d.path);
  return rc;
}

void release_dictionary(dict_desc& d) {
  kel_db_close(&d.db, d.path);
  read_dic_release(&d);
  tcomp_free(d.table);
  d.table = nullptr;
}

namespace {
// Lies outside the class because the callback is a plain function that gets no object.
std::string captured;
void capture(const char* text) {
  for (const char* p = text; *p; ++p)
    if (*p != '\r') captured += *p;
}
}  // namespace

HostMessages::HostMessages() {
  captured.clear();
  host_interface().message_function = capture;
}
HostMessages::~HostMessages() { host_interface().message_function = nullptr; }
const std::string& HostMessages::text() const { return captured; }
void HostMessages::clear() { captured.clear(); }

}  // namespace kt
