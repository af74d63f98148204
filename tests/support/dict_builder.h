// Dictionaries for tests, built from readable source by the project's own
// dictionary tool (kelmora-dict) in a fresh temporary directory.
#pragma once

#include <string>

#include "dlu.h"

namespace kt {

class DictBuilder {
 public:
  explicit DictBuilder(const std::string& tag);
  const std::string& dir() const { return dir_; }
  // dir/file
  std::string path(const std::string& file) const { return dir_ + "/" + file; }
  // Writes source to dir/NAME.dict and compiles it into dir/NAME.esd (or
  // the name given with its extension, e.g. "x.cds"); options such as
  // "--image --compress". True when the tool succeeded.
  bool build(const std::string& name, const std::string& source, const std::string& options = "");
  // Runs the tool with the given arguments; its exit status, with what it
  // printed (standard output and error together) in output().
  int run(const std::string& args);
  const std::string& output() const { return output_; }

 private:
  std::string dir_;
  std::string output_;
};

// Opens and reads one dictionary into d as the dictionary set does: path
// is the slot's name (a main name without ".esd", or a customer name with
// its extension), with its ".tab" table when table is set. The error code
// of opening or reading, 0 on success.
int load_dictionary(const std::string& path, dict_desc& d, bool table = true);
void release_dictionary(dict_desc& d);

// Collects what the engine sends to the host's message callback while it
// lives (CR LF turned back into LF).
class HostMessages {
 public:
  HostMessages();
  ~HostMessages();
  const std::string& text() const;
  bool contains(const std::string& part) const { return text().find(part) != std::string::npos; }
  void clear();
};

// The path of the built tool.
inline std::string dict_tool() { return KELMORA_DICT_TOOL; }
// The sample dictionary directory the build makes from data/dict/.
std::string sample_dict_dir();

}  // namespace kt
