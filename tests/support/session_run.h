// A whole run of the module in process, through the stand-in host: the scene file panel, the
// scene read, the main panel driven by host script commands, and the save. Around it the run
// watches what a session must never do:
// - after every action that reaches the module (a key, a mouse event, a control's event) and
//   when the main panel opens and closes, the editor state is checked (editor_invariants.h);
// - when the main panel closes with OK the motions it held are noted, and the saved scene, read
//   back by the module's own reader, must give the same motions (frames, channel values and
//   spline values to six decimals, linear flags) and frame range;
// - every motion asked for is given back, every panel made is destroyed, no exception leaves a
//   callback of the module, and the source scene file is left as it was.
// Plain C++ (no test framework): the fuzz target, the soak run and the unit tests share it.
// One run at a time in a process.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "state/editor_state.h"

namespace session {

// The dialogs that the main panel's operations open (and the motion panel and the "Keyboard
// Shortcuts" panel) can be answered here instead of by script lines, so that a script of main
// panel commands stays valid whether or not an operation opens its dialog. Given the panel's
// title and the labels of its controls in order, it returns the script lines to run on it;
// when they do not close it, it is cancelled.
using DialogAnswers =
    std::function<std::vector<std::string>(const std::string& title, const std::vector<std::string>& labels)>;

struct SessionSetup {
  std::string sceneText;  // the source scene, written to a fresh folder
  // Where the run's fresh folder is made: the system's folder for temporary files when empty
  // (the fuzzer gives a memory-backed one).
  std::string folderIn;
  // Script lines for the main panel (and, without `answers`, for its dialogs too). The run
  // opens the scene before them and, when `save` is set, sets "Save Scene File" and closes the
  // panel with OK after them; otherwise the lines close the main panel themselves.
  std::string mainCommands;
  bool save = true;
  DialogAnswers answers;
  // Faults in the forms of --refuse; motion:N counts the newMotion calls of this run.
  std::vector<std::string> refusals;
  // Called at once with what went wrong; the run goes on (a fuzz target may abort instead).
  std::function<void(const std::string&)> onFinding;
  // Checks after every N-th action only (the soak run's long scenes); 1 checks after each.
  int64_t checkEvery = 1;
  // Told with true right before the module's entry function runs and with false right after
  // it returned (the allocation faults of the module are armed in between).
  std::function<void(bool running)> serverRunning;
  // Called when the main panel opens with 0, then after every action that reached the module
  // while it was open with the action's number (from 1).
  std::function<void(const EditorState& state, int64_t action)> afterEachAction;
};

struct SessionReport {
  int32_t serverResult = -1;
  bool scriptFailed = false;
  std::vector<std::string> transcript;
  std::vector<std::string> findings;  // empty when nothing went wrong
  int64_t actions = 0;                // module callbacks run from the main panel
  int64_t motionCalls = 0;            // newMotion calls of the run (the read back not counted)
  bool mainPanelOpened = false;
  bool mainPanelClosedWithOk = false;
  bool savedSceneRead = false;        // the saved scene was read back and compared
  std::vector<std::string> messages;  // the messages shown, "FIRST" or "FIRST" "SECOND"
  int64_t heldKeys = 0;               // keys held when the main panel closed
  int64_t peakHeldKeys = 0;           // most keys held at once, counted at the checks
  int64_t clipboardKeys = 0;          // most keys in the clipboard, counted at the checks
  int64_t keyDragsStarted = 0;        // presses that started a drag of marked keys
};

SessionReport runSession(const SessionSetup& setup);

}  // namespace session
