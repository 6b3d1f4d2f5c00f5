/*
 * Ties one script run and its captured transcript to the lifetime of an object.
 */
#include "script/script_session.h"

#include "globals/info_messages.h"
#include "script/script_runner.h"
#include "transcript/transcript.h"

namespace host {

ScriptSession::ScriptSession(std::string_view scriptText) {
  forgetMessages();
  captureTranscript(&lines_);
  startScript(std::string(scriptText), false);
}

// Capture ends here, before `lines_` is destroyed, so the transcript keeps no pointer to a dead
// vector.
ScriptSession::~ScriptSession() {
  stopScript();
  captureTranscript(nullptr);
}

bool ScriptSession::failed() const { return scriptFailed(); }

}  // namespace host
