// The library's lifecycle. Loading the library (dlopen, or the start of a
// program linked to it) attaches it: the pool is emptied, every setting
// gets its generic default and then the language pair's default, and no
// host callback is set. Unloading (dlclose, or the program's end) detaches
// it and leaves nothing behind: the dictionary set is closed, the
// temporary store's blocks are released before the pool frees every block
// still recorded, the pool itself is deleted and the debug file closed. A
// new load after an unload starts again from the defaults.
#include "interface/attach.h"

#include "dlu.h"
#include "globals.h"
#include "messages.h"
#include "run/lexicon.h"
#include "run/tr_opts.h"
#include "run/tres.h"
#include "run/xx_load.h"
#include "tmalloc.h"

const void* dll_instance = nullptr;

namespace {

// Pointers into the pool that must not outlive its blocks.
void forget_pool_blocks() {
  aa_table = nullptr;
  aa_touch_all();
  dictionary_set = nullptr;
  print_area = print_area_end = print_word_start = print_ptr = nullptr;
  nfw_marker = nullptr;
  dict_loaded = 0;
  name_table = NameTable{};
  lex_forget_pool_blocks();
}

__attribute__((constructor)) void library_attach() { kelmora_attach(); }
__attribute__((destructor)) void library_detach() { kelmora_detach(); }

}  // namespace

void kelmora_attach() {
  dll_instance = reinterpret_cast<const void*>(&kelmora_attach);
  tmalloc_release();
  smart_reset();
  forget_pool_blocks();
  host_interface_reset();
  tr_opts_init();
  tres_init();
}

void kelmora_detach() {
  if (xx_close_dictionaries) xx_close_dictionaries();
  tmalloc_release();
  smart_reset();
  smart_pool_destroy();
  forget_pool_blocks();
  debug_file_close();
  message_buffers_release();
}
