// The snapshot hooks that the pass sequence calls before and after each
// pass. They keep the stage name and the snapshot extension up to date and
// are one of the places where a pass abandoned after the time-out goes back
// to the linguistics guard.
//
// The snapshots themselves (the hex dumps of the analysis area before and
// after chosen passes, and their files) are not written by this build.
#include "run/snapshot.h"

#include "globals.h"
#include "messages.h"
#include "run/safeling.h"

char snapshot_ext[4] = "bxi";

void snapshot_before_pass(const char*, char letter, const char* name) {
  ling_poll_cancel();
  snapshot_ext[0] = 'b';
  snapshot_ext[2] = letter;
  stage_name = name;
  if (debug_options & 0x04) host_message("Now attempting %s\n", name);
}

void snapshot_after_pass(const char*) {
  snapshot_ext[0] = 'a';
  ling_poll_cancel();
}
