#include "panel/commands.h"

#include <array>
#include <cstring>
#include <utility>

#include "edit/acted_items.h"
#include "edit/clipboard.h"
#include "edit/dialog.h"
#include "edit/history.h"
#include "edit/key_timing.h"
#include "edit/motion_edit.h"
#include "edit/selection.h"
#include "hostapi/value_cells.h"
#include "panel/key_input.h"
#include "panel/shortcuts.h"
#include "panel/view.h"
#include "state/host_boundary.h"
#include "state/report.h"

namespace {

// What a command's operation is given: the button clicked (null from the keyboard) and what its
// dialog gave.
struct CommandInput {
  HostControl* button;
  DialogValues values;
};

// A command's operation. True when the picture must be drawn again.
using CommandOperation = bool (*)(EditorState& state, const CommandInput& input);
// Whether the operation, with what its dialog gave, can change anything at all; checked before
// the copies for the undo step are made.
using CommandCheck = bool (*)(const CommandInput& input);

enum class Asks : uint8_t {
  Nothing,
  Dialog,       // `dialog`, by the dialog pattern
  MotionPanel,  // the envelope handler's motion panel, whose backup is the step's copy
};

struct Command {
  const char* button = nullptr;   // its button's label; null: no button
  std::array<int32_t, 2> keys{};  // key codes; 0: none
  const char* keyName = nullptr;  // its "Keyboard Shortcuts" row; null: no row
  const char* description = nullptr;
  CommandOperation operation = nullptr;
  Asks asks = Asks::Nothing;
  DialogId dialog = DialogCount;
  bool oneModeOnly = false;     // does nothing in MULTI mode
  bool makesStep = false;       // an undo step of the motions it changes
  bool needsClipboard = false;  // refused with a message, before its dialog, when nothing is copied
  CommandCheck mayChange = nullptr;  // null: always
};

bool openShortcuts(EditorState& state, const CommandInput&) {
  showShortcuts(state);
  return false;
}

template <bool (*Step)(EditorState&)>
bool keyStep(EditorState& state, const CommandInput&) {
  return Step(state);
}

bool markChosenRange(EditorState& state, const CommandInput& input) {
  markFrameRange(state, input.values.integer[0], input.values.integer[1],
                 input.values.integer[2] != 0);
  return true;
}

// An operation without parameters whose change the picture must show.
template <void (*Operation)(EditorState&)>
bool shownAfter(EditorState& state, const CommandInput&) {
  Operation(state);
  return true;
}

bool copyMarked(EditorState& state, const CommandInput&) {
  copyMarkedKeys(state);
  return false;  // no key changes
}

bool paste(EditorState& state, const CommandInput& input) {
  pasteAtFrame(state, input.values.integer[0]);
  return true;
}

bool shift(EditorState& state, const CommandInput& input) {
  shiftFrameRange(state, input.values.integer[0], input.values.integer[1], input.values.integer[2]);
  return true;
}

bool shiftMoves(const CommandInput& input) { return input.values.integer[2] != 0; }

bool scale(EditorState& state, const CommandInput& input) {
  scaleFrameRange(state, input.values.integer[0], input.values.integer[1], input.values.number[2]);
  return true;  // also when no key moved
}

bool reduce(EditorState& state, const CommandInput& input) {
  thinOutKeys(state, input.values.integer[0], input.values.integer[1] != 0);
  return true;
}

bool reductionStepValid(const CommandInput& input) { return input.values.integer[0] >= 1; }

bool setOptions(EditorState& state, const CommandInput& input) {
  const auto& value = input.values.integer;
  applyOptions(state, {value[0], value[1], value[2], value[3]});
  return true;
}

// The keys for ONE and MULTI switch to that mode: the button is set on, as a click on it that
// leaves it on would do, before its own operation runs.
template <HostControl* EditorState::*Button, bool (*OnButton)(EditorState&, HostControl*)>
bool chooseMode(EditorState& state, const CommandInput& input) {
  HostControl* button = input.button;
  if (button == nullptr) {
    button = state.*Button;
    setControlInteger(button, ControlValue, 1);
  }
  return OnButton(state, button);
}

bool undo(EditorState& state, const CommandInput&) { return undoStep(state); }
bool redo(EditorState& state, const CommandInput&) { return redoStep(state); }

constexpr std::array<Command, CommandCount> kCommands{{
    {.keys = {KeyF1}, .keyName = "F1", .description = "Keyboard Shortcut Key",
     .operation = openShortcuts},
    {.keys = {KeyUp}, .keyName = "Up", .description = "Select Previous Item",
     .operation = keyStep<previousItem>},
    {.keys = {KeyDown}, .keyName = "Down", .description = "Select Next Item",
     .operation = keyStep<nextItem>},
    {.keys = {KeyRight}, .keyName = "Right", .description = "Next Frame",
     .operation = keyStep<nextFrame>},
    {.keys = {KeyLeft}, .keyName = "Left", .description = "Previous Frame",
     .operation = keyStep<previousFrame>},
    {.keys = {'>', '.'}, .keyName = ">", .description = "Zoom In", .operation = keyStep<zoomIn>},
    {.keys = {'<', ','}, .keyName = "<", .description = "Zoom Out",
     .operation = keyStep<zoomOut>},
    {.button = "Select", .keys = {'s'}, .keyName = "s", .description = "Select",
     .operation = markChosenRange, .asks = Asks::Dialog, .dialog = SelectKeyFrameDialog},
    {.button = "Select All", .keys = {'S'}, .keyName = "S", .description = "Select All",
     .operation = shownAfter<selectAllKeys>},
    {.button = "Cut", .keys = {'c'}, .keyName = "c", .description = "Cut",
     .operation = shownAfter<cutMarkedKeys>, .oneModeOnly = true, .makesStep = true},
    {.button = "Copy", .keys = {'C'}, .keyName = "C", .description = "Copy",
     .operation = copyMarked, .oneModeOnly = true},
    {.button = "Paste", .keys = {'p'}, .keyName = "p", .description = "Paste",
     .operation = paste, .asks = Asks::Dialog, .dialog = PasteDialog, .makesStep = true,
     .needsClipboard = true},
    {.button = "Options", .keys = {'o'}, .keyName = "o", .description = "Options",
     .operation = setOptions, .asks = Asks::Dialog, .dialog = OptionsDialog},
    {.button = "Motion Panel", .keys = {'m'}, .keyName = "m", .description = "Motion Panel",
     .asks = Asks::MotionPanel, .oneModeOnly = true, .makesStep = true},
    {.button = "Delete", .keys = {KeyDelete}, .keyName = "Delete",
     .description = "Delete Keyframes", .operation = shownAfter<deleteKeys>, .makesStep = true},
    {.keys = {'/'}, .keyName = "/", .description = "Deselect All",
     .operation = shownAfter<deselectAllKeys>},
    {.button = "One", .keys = {'['}, .keyName = "[", .description = "Item Selection Type : ONE",
     .operation = chooseMode<&EditorState::oneButton, onOneButton>},
    {.button = "Multi", .keys = {']'}, .keyName = "]",
     .description = "Item Selection Type : MULTI",
     .operation = chooseMode<&EditorState::multiButton, onMultiButton>},
    {.button = "Reduction", .keys = {'r'}, .keyName = "r", .description = "Reduction",
     .operation = reduce, .asks = Asks::Dialog, .dialog = ReductionDialog, .makesStep = true,
     .mayChange = reductionStepValid},
    {.button = "Auto Scale", .keys = {'a'}, .keyName = "a", .description = "Auto Scale",
     .operation = shownAfter<autoScale>},
    {.keys = {'z'}, .keyName = "z", .description = "Undo", .operation = undo},
    {.keys = {'Z'}, .keyName = "Z", .description = "Redo", .operation = redo},
    {.button = "Shift", .operation = shift, .asks = Asks::Dialog, .dialog = ShiftKeysDialog,
     .makesStep = true, .mayChange = shiftMoves},
    {.button = "Scale", .operation = scale, .asks = Asks::Dialog, .dialog = ScaleKeysDialog,
     .makesStep = true},
}};

constexpr int32_t countShortcutRows() {
  int32_t rows = 0;
  for (const Command& command : kCommands) rows += command.keyName != nullptr ? 1 : 0;
  return rows;
}

// The rows are the table's first commands, in its order.
constexpr bool rowsComeFirst() {
  for (int32_t i = 0; i < CommandCount; ++i) {
    if ((kCommands[i].keyName != nullptr) != (i < countShortcutRows())) return false;
  }
  return true;
}
static_assert(rowsComeFirst());

void raiseMainPanel(const EditorState& state) {
  state.panels->setPanelTag(state.mainPanel, PanelRaise, nullptr);
}

// The operation with the copies for its undo step around it, once its dialog has closed.
void applyCommand(EditorState& state, const Command& command, const CommandInput& input) {
  if (command.mayChange != nullptr && !command.mayChange(input)) return;
  StepCopies copies(state);
  if (command.makesStep && !copies.copyActedItems()) return;
  if (command.operation(state, input)) redrawCanvas(state);
  if (command.makesStep) copies.keep();
}

void askThenApply(EditorState& state, const Command& command, CommandInput& input) {
  const DialogAnswer answer = askDialog(state, command.dialog, input.values);
  if (answer == DialogAnswer::Refused) return;
  if (answer == DialogAnswer::Ok) applyCommand(state, command, input);
  raiseMainPanel(state);
}

// The backup made before the panel opens is the step's copy: kept when the motion changed,
// given back otherwise. The picture shows the motion as the panel left it.
void editInMotionPanel(EditorState& state) {
  StepCopies copies(state);
  copies.reserve(1);
  Motion* backup = backUpCurrentMotion(state);
  if (backup == nullptr) return;
  copies.adopt(state.currentItem, backup);
  editCurrentMotion(state, *backup);
  copies.keep();
  raiseMainPanel(state);
  redrawCanvas(state);
}

template <int32_t Index>
void onCommandButton(HostControl* button, void* state) {
  runCommand(*static_cast<EditorState*>(state), static_cast<CommandId>(Index), button);
}

template <std::size_t... Index>
constexpr std::array<ControlCallback, CommandCount> guardedButtonCallbacks(
    std::index_sequence<Index...>) {
  return {guardedCallback<onCommandButton<static_cast<int32_t>(Index)>>...};
}

constexpr std::array<ControlCallback, CommandCount> kButtonCallbacks =
    guardedButtonCallbacks(std::make_index_sequence<CommandCount>{});

}  // namespace

void runCommand(EditorState& state, CommandId id, HostControl* button) {
  const Command& command = kCommands[id];
  if (command.oneModeOnly && state.selectionMode != SelectionOne) return;
  if (command.needsClipboard && state.clipboard == nullptr) {
    reportError(state, kMsgNoClipboard);
    return;
  }
  CommandInput input{button, {}};
  switch (command.asks) {
    case Asks::Nothing:
      applyCommand(state, command, input);
      return;
    case Asks::Dialog:
      askThenApply(state, command, input);
      return;
    case Asks::MotionPanel:
      editInMotionPanel(state);
      return;
  }
}

bool runKeyCommand(EditorState& state, int32_t code) {
  if (code == 0) return false;
  for (int32_t id = 0; id < CommandCount; ++id) {
    for (int32_t key : kCommands[id].keys) {
      if (key != code) continue;
      runCommand(state, static_cast<CommandId>(id));
      return true;
    }
  }
  return false;
}

ControlCallback commandButtonCallback(const char* label) {
  for (int32_t id = 0; id < CommandCount; ++id) {
    const char* button = kCommands[id].button;
    if (button != nullptr && std::strcmp(button, label) == 0) return kButtonCallbacks[id];
  }
  return nullptr;
}

int32_t shortcutRowCount() { return countShortcutRows(); }

ShortcutRow shortcutRow(int32_t row) {
  return {kCommands[row].keyName, kCommands[row].description};
}
