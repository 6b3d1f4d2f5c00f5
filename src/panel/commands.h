// The main panel's commands: one table, from which its buttons' event callbacks, the key
// callback's dispatch and the "Keyboard Shortcuts" rows are all taken, and the one layer that
// runs a command. A command runs as: the dialog it asks (if any); the copies for the undo step
// (if it makes one); its operation, which says what happened (edit/edit_outcome.h); only when it
// changed something, the one-item buttons for a new mode, the redraw and the step of the
// motions that changed; the main panel raised again after a dialog. After a command that may
// change a motion the key index is dropped, before the redraw.
#pragma once

#include <cstdint>

#include "state/editor_state.h"

// In the order of the shortcut rows; the commands without a row come last.
enum CommandId : int32_t {
  ShortcutsCommand,
  PreviousItemCommand,
  NextItemCommand,
  NextFrameCommand,
  PreviousFrameCommand,
  ZoomInCommand,
  ZoomOutCommand,
  SelectCommand,
  SelectAllCommand,
  CutCommand,
  CopyCommand,
  PasteCommand,
  OptionsCommand,
  MotionPanelCommand,
  DeleteCommand,
  DeselectAllCommand,
  OneModeCommand,
  MultiModeCommand,
  ReductionCommand,
  AutoScaleCommand,
  UndoCommand,
  RedoCommand,
  MoveKeysLaterCommand,
  MoveKeysEarlierCommand,
  ShiftCommand,
  ScaleCommand,
  MoveKeysCommand,
  CommandCount
};

// Runs the command as its key does, or, given `button`, as a click on its button does (the mode
// buttons read the state the click left them in).
void runCommand(EditorState& state, CommandId command, HostControl* button = nullptr);

// Runs the command "Move Keys" by `offset` frames, as the release of a drag of marked keys does,
// the offset already limited by the moving keys as they stand now: a move by 0, or by more than
// they allow, does nothing.
void runMoveKeys(EditorState& state, int32_t offset);

// Runs the command bound to `code` (the key's low 16 bits). False when none is.
bool runKeyCommand(EditorState& state, int32_t code);

// The event callback of the command whose button has this label (user data: the EditorState),
// run inside the host boundary's guard; null when no command has such a button.
ControlCallback commandButtonCallback(const char* label);

// The rows of the "Keyboard Shortcuts" panel: a key's name and what it does.
struct ShortcutRow {
  const char* key;
  const char* description;
};
int32_t shortcutRowCount();
ShortcutRow shortcutRow(int32_t row);
