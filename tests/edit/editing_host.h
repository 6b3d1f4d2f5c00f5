// The editing operations in process against the stand-in host's own services: its envelope
// handler, its messages and its panel services, with a script that plays the user in every
// dialog. A small stand-in for the main panel holds the controls the operations touch, and its
// canvas counts how often it is redrawn.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "script/script_session.h"
#include "state/editor_state.h"

namespace edittest {

// A key to put into an item: its frame, and whether it starts marked.
struct KeySpec {
  int32_t frame;
  bool marked = false;
};

class EditingHost {
 public:
  // `script` answers the dialogs that the operations open, in order.
  explicit EditingHost(std::string_view script = "");
  ~EditingHost();
  EditingHost(const EditingHost&) = delete;
  EditingHost& operator=(const EditingHost&) = delete;

  // Items with these keys, in index order; every item starts unselected.
  void addItems(const std::vector<std::vector<KeySpec>>& items, int32_t channelCount = 9);
  // An envelope track after the tracks so far, as the reader makes one: of item `owner`, or of
  // the scene when `owner` is -1; its row is the last one. Returns its track.
  int32_t addEnvelope(int32_t owner, const char* word, const std::vector<KeySpec>& keys,
                      int32_t channelCount = 1);

  std::vector<int32_t> frames(int32_t item) const;
  std::vector<int32_t> markedFrames(int32_t item) const;
  // Whether the mode buttons are ghosted.
  bool ghosted(HostControl* control) const;
  int32_t valueOf(HostControl* control) const;

  // The transcript so far, with any script line left unread reported at its end.
  std::vector<std::string> transcript();
  // Every line of the transcript but panel opening and closing: what the user was told.
  std::vector<std::string> messages();
  bool scriptFailed() const { return session_.failed(); }

  // The next newMotion call of the handler gives null.
  void refuseNextMotion() const;

  EditorState state{};
  int redraws = 0;

 private:
  host::ScriptSession session_;
  HostPanel* mainPanel_ = nullptr;
  bool leftoverReported_ = false;
};

// A test name from a case's description: its letters and digits, every other character as _.
std::string caseName(const char* what);

// Frames of keys, all unmarked / all marked.
std::vector<KeySpec> keysAt(const std::vector<int32_t>& frames, bool marked = false);

}  // namespace edittest
