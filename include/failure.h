// Failures that end a sentence or a run, never the host process.
//
// A unit that meets one (the temporary store past its cap, a full print
// area) has already sent its message to the host; it then calls
// engine_fail. Whoever guards the current work installs a handler: the
// linguistics guard ends the sentence with its fallback output and does not
// return to the failing code; the file driver notes that the run is to end
// and returns, and the run ends at the sentence loop's next step. When
// engine_fail returns (that handler, or none installed) the caller carries
// on as well as it can (a null block, an unwritten word).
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
