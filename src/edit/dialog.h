// The one way every dialog of the module runs: a modal panel of its own, made, laid out,
// opened, read and destroyed within the command that asks for it, after which the main panel is
// brought to the front again (panel/commands.cpp). The dialogs themselves are rows of one table.
#pragma once

#include <array>
#include <cstdint>

#include "state/editor_state.h"

enum DialogId : int32_t {
  SelectKeyFrameDialog,
  PasteDialog,
  ShiftKeysDialog,
  ScaleKeysDialog,
  ReductionDialog,
  OptionsDialog,
  DialogCount
};

inline constexpr int kMaxDialogFields = 4;

// What the user entered, each field's value in the place its dialog's row names for it; the
// places of the other dialogs stay as they are.
struct DialogValues {
  // "Select KeyFrame"
  int32_t minimumFrame = 0;
  int32_t maximumFrame = 0;
  bool addFrame = false;
  // "Paste"
  int32_t pasteFrame = 0;
  // "Shift Keys" and "Scale Keys"
  int32_t lowFrame = 0;
  int32_t highFrame = 0;
  int32_t shiftBy = 0;
  double scaleBy = 0.0;
  // "Reduction"
  int32_t step = 0;
  bool lastFrameToo = false;
  // "Options"
  int32_t viewSpan = 0;
  int32_t firstFrame = 0;
  int32_t lastFrame = 0;
  int32_t zoomStep = 0;
};

// A dialog's panel with its fields placed, sized and preset, for as long as the object lives.
// `made()` is false when the host gave no panel or refused a field.
class DialogPanel {
 public:
  DialogPanel(EditorState& state, DialogId dialog);
  ~DialogPanel();
  DialogPanel(const DialogPanel&) = delete;
  DialogPanel& operator=(const DialogPanel&) = delete;

  bool made() const { return fieldCount_ > 0; }
  // A field was refused: reported, and the panel destroyed.
  bool refused() const { return refused_; }
  HostPanel* panel() const { return panel_; }
  HostControl* field(int index) const { return fields_[index]; }
  // Opens it modally; true when closed with OK.
  bool open();
  // The fields' values into their places in `values`.
  void read(DialogValues& values) const;
  void destroy();

 private:
  bool addFields();
  void placeFields(int32_t indent);
  void presetFields();

  EditorState& state_;
  DialogId dialog_;
  HostPanel* panel_ = nullptr;
  std::array<HostControl*, kMaxDialogFields> fields_{};
  int fieldCount_ = 0;
  bool refused_ = false;
};

enum class DialogAnswer : uint8_t {
  Refused,  // a field was refused: reported, and the panel destroyed
  Closed,   // no panel from the host, or closed with Cancel
  Ok,
};

// Makes `dialog`, opens it and destroys it; on OK `values` holds what the user entered. The
// main panel is not raised here: that is for the command that asked.
DialogAnswer askDialog(EditorState& state, DialogId dialog, DialogValues& values);

// Draw callback of every dialog panel (user data: the EditorState): the first field gets the
// input focus whenever the dialog is drawn.
void focusDialogField(HostPanel* panel, void* state);
