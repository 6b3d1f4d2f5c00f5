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

// What the user entered, field by field in the dialog's order: whole numbers and switches
// (0 or 1) in `integer`, floating-point fields in `number`.
struct DialogValues {
  std::array<int32_t, kMaxDialogFields> integer{};
  std::array<double, kMaxDialogFields> number{};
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
  DialogValues read() const;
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
