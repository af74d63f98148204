// Failures that end a sentence or a run, never the host process.
//
// A unit that meets one (the temporary store past its cap, a full print
// area) has already sent its message to the host; it then calls
// engine_fail. Whoever guards the current work installs a handler: the
// linguistics guard ends the sentence with its fallback output, the file
// driver ends the run. A handler does not return to the failing code. With
// no handler installed engine_fail returns and the caller carries on as well
// as it can (a null block, an unwritten word).
#pragma once

enum class Failure {
  StoreOverflow,
  PrintAreaOverflow,
  Other,
};

using FailureHandler = void (*)(Failure);

// Installs handler and returns the one it replaces.
FailureHandler set_failure_handler(FailureHandler handler);
void engine_fail(Failure kind);
