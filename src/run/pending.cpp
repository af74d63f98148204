// The trace of the services that this build of the road lacks (pending.h).
#include "run/pending.h"

#include "globals.h"
#include "messages.h"

void pending_missing_trace() {
  struct Service {
    bool present;
    const char* name;
  };
  const Service services[] = {
      {idrep_match != nullptr, "idiom replacement"},
      {ll_lookup_list != nullptr, "the word look-up"},
      {put_nfw != nullptr, "the not-found-word list"},
      {Rget != nullptr, "the building of the analysis area"},
      {lex_ling != nullptr || !lexicon_run, "the lexicon handler"},
  };
  for (const Service& s : services)
    if (!s.present) dbg_printf("%s is not part of this engine; its step does nothing\n", s.name);
}
