/*
 * Drives the engine through the exports of its loaded library. The constructor hooks the message
 * callback and sets the dictionary path, and messages gather in one text shared by all objects,
 * emptied by each new one.
 */
#include "loaded_engine.h"

#include "kelmora.h"

namespace kt {

std::string& engine_messages() {
  static std::string messages;
  return messages;
}

namespace {

void collect(const char* text) {
  for (; *text; ++text)
    if (*text != '\r') engine_messages() += *text;
}

}  // namespace

LoadedEngine::LoadedEngine(const std::string& dictionaries) {
  engine_messages().clear();
  KT_EXPORT(lib, SetMessageFunction)(collect);
  KT_EXPORT(lib, SetDictionaryPath)(dictionaries.c_str());
}

// args is a copy, so the engine gets writable strings that last for this call.
void LoadedEngine::options(std::vector<std::string> args) {
  std::vector<char*> argv{const_cast<char*>("kelmora")};
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  // The count leaves out the closing null: two options give 3, with the program name.
  KT_EXPORT(lib, TrOpts)(static_cast<int32_t>(argv.size() - 1), argv.data());
}

int LoadedEngine::translate(const std::string& in, const std::string& out) {
  return KT_EXPORT(lib, TranslateFile)(in.c_str(), out.c_str());
}

}  // namespace kt
