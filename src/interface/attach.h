// Attaching and detaching the library: what happens when it is loaded into
// a host and unloaded again.
#pragma once

// An address inside this module, saved at attach; the library's own file
// name is found from it (dladdr).
extern const void* dll_instance;

// Empties the pool and sets the generic defaults, then the language pair's.
void kelmora_attach();
// Closes the dictionaries, releases the temporary store, frees every block
// of the pool and the pool itself, and closes the debug file.
void kelmora_detach();
