#include "panel/commands.h"

#include <array>
#include <cstring>
#include <utility>

#include "edit/acted_items.h"
#include "edit/clipboard.h"
#include "edit/dialog.h"
#include "edit/edit_outcome.h"
#include "edit/history.h"
#include "edit/key_timing.h"
#include "edit/motion_edit.h"
#include "edit/move_keys.h"
#include "edit/selection.h"
#include "hostapi/value_cells.h"
#include "panel/key_input.h"
#include "panel/main_panel_controls.h"
#include "panel/shortcuts.h"
#include "panel/view.h"
#include "state/host_boundary.h"
#include "state/key_index.h"
#include "state/report.h"
#include "state/table_order.h"

namespace {

// What a command's operation is given: the button clicked (null from the keyboard), what its
// dialog gave, and the frames to move keys by (the row's own, or the drag's).
struct CommandInput {
  HostControl* button;
  DialogValues values;
  int32_t offset;
};

// A command's operation: it changes what it acts on and says what happened (a failure it has
// reported, with nothing changed); it draws, raises and keeps nothing.
using CommandOperation = EditOutcome (*)(EditorState& state, const CommandInput& input);
// Whether the operation, with what its dialog gave, can change anything at all; checked before
// the copies for the undo step are made.
using CommandCheck = bool (*)(const EditorState& state, const CommandInput& input);

enum class Asks : uint8_t {
  Nothing,
  Dialog,       // `dialog`, by the dialog pattern
  MotionPanel,  // the envelope handler's motion panel, whose backup is the step's copy
};

struct Command {
  CommandId id = CommandCount;
  const char* button = nullptr;   // its button's label; null: no button
  std::array<int32_t, 2> keys{};  // key codes; 0: none
  const char* keyName = nullptr;  // its "Keyboard Shortcuts" row; null: no row
  const char* description = nullptr;
  CommandOperation operation = nullptr;  // null for the motion panel, which the layer runs
  Asks asks = Asks::Nothing;
  DialogId dialog = DialogCount;
  bool oneModeOnly = false;     // does nothing in MULTI mode
  bool makesStep = false;       // an undo step of the motions it changes
  // The tracks its undo step copies: those the operation changes. The operations that retime
  // keys change the envelopes that follow the rows' items too.
  StepReach reach = StepReach::OwnTracks;
  bool needsClipboard = false;  // refused with a message, before its dialog, when nothing is copied
  bool swapsMotions = false;    // gives items other motions without a step of its own (undo, redo)
  CommandCheck mayChange = nullptr;  // null: always
  int32_t offset = 0;                // the frames its keys move the marked keys by
};

// Whether the command may add, remove or relink keys or give an item another motion: the key
// index must then be dropped before anything looks at the keys again. The view keys must not
// drop it, so that a step along a million keys stays a binary search.
constexpr bool mayChangeMotions(const Command& command) {
  return command.makesStep || command.swapsMotions;
}

EditOutcome openShortcuts(EditorState& state, const CommandInput&) {
  showShortcuts(state);
  return EditOutcome::Unchanged;
}

// The panel's own operations (the view and the item steps), which cannot fail: they say
// whether the picture changed.
template <bool (*Step)(EditorState&)>
EditOutcome panelStep(EditorState& state, const CommandInput&) {
  return changedIf(Step(state));
}

// An operation without parameters.
template <EditOutcome (*Operation)(EditorState&)>
EditOutcome withoutInput(EditorState& state, const CommandInput&) {
  return Operation(state);
}

EditOutcome markChosenRange(EditorState& state, const CommandInput& input) {
  return markFrameRange(state, input.values.minimumFrame, input.values.maximumFrame,
                        input.values.addFrame);
}

EditOutcome copy(EditorState& state, const CommandInput&) { return copyMarkedKeys(state); }
EditOutcome cut(EditorState& state, const CommandInput&) { return cutMarkedKeys(state); }

EditOutcome paste(EditorState& state, const CommandInput& input) {
  return pasteAtFrame(state, input.values.pasteFrame);
}

EditOutcome shift(EditorState& state, const CommandInput& input) {
  return shiftFrameRange(state, input.values.lowFrame, input.values.highFrame,
                         input.values.shiftBy);
}

bool shiftMoves(const EditorState&, const CommandInput& input) {
  return input.values.shiftBy != 0;
}

EditOutcome scale(EditorState& state, const CommandInput& input) {
  return scaleFrameRange(state, input.values.lowFrame, input.values.highFrame,
                         input.values.scaleBy);
}

EditOutcome reduce(EditorState& state, const CommandInput& input) {
  return thinOutKeys(state, input.values.step, input.values.lastFrameToo);
}

bool reductionStepValid(const EditorState&, const CommandInput& input) {
  return input.values.step >= 1;
}

EditOutcome setOptions(EditorState& state, const CommandInput& input) {
  const DialogValues& value = input.values;
  applyOptions(state, {value.viewSpan, value.firstFrame, value.lastFrame, value.zoomStep});
  return EditOutcome::Changed;
}

// The keys for ONE and MULTI switch to that mode: the button is set on, as a click on it that
// leaves it on would do, before its own operation runs.
template <HostControl* MainPanelState::*Button,
          EditOutcome (*OnButton)(EditorState&, HostControl*)>
EditOutcome chooseMode(EditorState& state, const CommandInput& input) {
  HostControl* button = input.button;
  if (button == nullptr) {
    button = state.panel.*Button;
    setControlInteger(button, ControlValue, 1);
  }
  return OnButton(state, button);
}

EditOutcome moveKeys(EditorState& state, const CommandInput& input) {
  return moveActedKeys(state, input.offset);
}

// The moving keys as they stand allow the whole offset: for one frame, that the limit does not
// make it 0. (The drag limits its offset before it asks.)
bool keysMove(const EditorState& state, const CommandInput& input) {
  return input.offset != 0 && limitedMoveOffset(state, input.offset) == input.offset;
}

EditOutcome undo(EditorState& state, const CommandInput&) { return changedIf(undoStep(state)); }
EditOutcome redo(EditorState& state, const CommandInput&) { return changedIf(redoStep(state)); }

constexpr std::array<Command, CommandCount> kCommands{{
    {.id = ShortcutsCommand, .keys = {KeyF1}, .keyName = "F1",
     .description = "Keyboard Shortcut Key", .operation = openShortcuts},
    {.id = PreviousItemCommand, .keys = {KeyUp}, .keyName = "Up",
     .description = "Select Previous Item", .operation = panelStep<previousItem>},
    {.id = NextItemCommand, .keys = {KeyDown}, .keyName = "Down",
     .description = "Select Next Item", .operation = panelStep<nextItem>},
    {.id = NextFrameCommand, .keys = {KeyRight}, .keyName = "Right", .description = "Next Frame",
     .operation = panelStep<nextFrame>},
    {.id = PreviousFrameCommand, .keys = {KeyLeft}, .keyName = "Left",
     .description = "Previous Frame", .operation = panelStep<previousFrame>},
    {.id = ZoomInCommand, .keys = {'>', '.'}, .keyName = ">", .description = "Zoom In",
     .operation = panelStep<zoomIn>},
    {.id = ZoomOutCommand, .keys = {'<', ','}, .keyName = "<", .description = "Zoom Out",
     .operation = panelStep<zoomOut>},
    {.id = SelectCommand, .button = "Select", .keys = {'s'}, .keyName = "s",
     .description = "Select", .operation = markChosenRange, .asks = Asks::Dialog,
     .dialog = SelectKeyFrameDialog},
    {.id = SelectAllCommand, .button = "Select All", .keys = {'S'}, .keyName = "S",
     .description = "Select All", .operation = withoutInput<selectAllKeys>},
    {.id = CutCommand, .button = "Cut", .keys = {'c'}, .keyName = "c", .description = "Cut",
     .operation = cut, .oneModeOnly = true, .makesStep = true},
    {.id = CopyCommand, .button = "Copy", .keys = {'C'}, .keyName = "C", .description = "Copy",
     .operation = copy, .oneModeOnly = true},
    {.id = PasteCommand, .button = "Paste", .keys = {'p'}, .keyName = "p",
     .description = "Paste", .operation = paste, .asks = Asks::Dialog, .dialog = PasteDialog,
     .makesStep = true, .needsClipboard = true},
    {.id = OptionsCommand, .button = "Options", .keys = {'o'}, .keyName = "o",
     .description = "Options", .operation = setOptions, .asks = Asks::Dialog,
     .dialog = OptionsDialog},
    {.id = MotionPanelCommand, .button = "Motion Panel", .keys = {'m'}, .keyName = "m",
     .description = "Motion Panel", .asks = Asks::MotionPanel, .oneModeOnly = true,
     .makesStep = true},
    {.id = DeleteCommand, .button = "Delete", .keys = {KeyDelete}, .keyName = "Delete",
     .description = "Delete Keyframes", .operation = withoutInput<deleteKeys>,
     .makesStep = true, .reach = StepReach::WithFollowers},
    {.id = DeselectAllCommand, .keys = {'/'}, .keyName = "/", .description = "Deselect All",
     .operation = withoutInput<deselectAllKeys>},
    {.id = OneModeCommand, .button = "One", .keys = {'['}, .keyName = "[",
     .description = "Item Selection Type : ONE",
     .operation = chooseMode<&MainPanelState::oneButton, onOneButton>},
    {.id = MultiModeCommand, .button = "Multi", .keys = {']'}, .keyName = "]",
     .description = "Item Selection Type : MULTI",
     .operation = chooseMode<&MainPanelState::multiButton, onMultiButton>},
    {.id = ReductionCommand, .button = "Reduction", .keys = {'r'}, .keyName = "r",
     .description = "Reduction", .operation = reduce, .asks = Asks::Dialog,
     .dialog = ReductionDialog, .makesStep = true, .mayChange = reductionStepValid},
    {.id = AutoScaleCommand, .button = "Auto Scale", .keys = {'a'}, .keyName = "a",
     .description = "Auto Scale", .operation = panelStep<autoScale>},
    {.id = UndoCommand, .keys = {'z'}, .keyName = "z", .description = "Undo", .operation = undo,
     .swapsMotions = true},
    {.id = RedoCommand, .keys = {'Z'}, .keyName = "Z", .description = "Redo", .operation = redo,
     .swapsMotions = true},
    {.id = MoveKeysLaterCommand, .keys = {'+', '='}, .keyName = "+",
     .description = "Move Marked Keys Later", .operation = moveKeys, .makesStep = true,
     .reach = StepReach::WithFollowers, .mayChange = keysMove, .offset = +1},
    {.id = MoveKeysEarlierCommand, .keys = {'-'}, .keyName = "-",
     .description = "Move Marked Keys Earlier", .operation = moveKeys, .makesStep = true,
     .reach = StepReach::WithFollowers, .mayChange = keysMove, .offset = -1},
    {.id = ShiftCommand, .button = "Shift", .operation = shift, .asks = Asks::Dialog,
     .dialog = ShiftKeysDialog, .makesStep = true, .reach = StepReach::WithFollowers,
     .mayChange = shiftMoves},
    {.id = ScaleCommand, .button = "Scale", .operation = scale, .asks = Asks::Dialog,
     .dialog = ScaleKeysDialog, .makesStep = true, .reach = StepReach::WithFollowers},
    // "Move Keys" by the offset a drag of marked keys reached.
    {.id = MoveKeysCommand, .operation = moveKeys, .makesStep = true,
     .reach = StepReach::WithFollowers, .mayChange = keysMove},
}};
static_assert(rowsStandAtTheirIds(kCommands));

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
  state.panels->setPanelTag(state.panel.mainPanel, PanelRaise, nullptr);
}

// What follows a change: the buttons that show a mode the change entered, the redraw, and the
// step of the motions that changed.
void showChange(EditorState& state, int32_t modeBefore, const Command& command,
                StepCopies& copies) {
  if (state.scene.selectionMode != modeBefore) {
    drawOneItemButtons(state, state.scene.selectionMode == SelectionMulti ? DrawModeGhost
                                                                    : DrawModeDraw);
  }
  redrawCanvas(state);
  if (command.makesStep) copies.keep();
}

// The operation with the copies for its undo step around it, once its dialog has closed. After
// anything but a change the copies are given back: no redraw, no step.
void applyCommand(EditorState& state, const Command& command, const CommandInput& input) {
  if (command.mayChange != nullptr && !command.mayChange(state, input)) return;
  StepCopies copies(state);
  if (command.makesStep && !copies.copyActedTracks(command.reach)) return;
  const int32_t mode = state.scene.selectionMode;
  const EditOutcome outcome = command.operation(state, input);
  if (mayChangeMotions(command)) dropKeyIndex(state);
  if (outcome == EditOutcome::Changed) showChange(state, mode, command, copies);
}

void askThenApply(EditorState& state, const Command& command, CommandInput& input) {
  const DialogAnswer answer = askDialog(state, command.dialog, input.values);
  if (answer == DialogAnswer::Refused) return;
  if (answer == DialogAnswer::Ok) applyCommand(state, command, input);
  raiseMainPanel(state);
}

// The backup made before the panel opens is the step's copy: kept when the motion changed,
// given back otherwise (or become the motion again, when the handler could not copy it back).
// Whatever the panel's result, the main panel is raised and the picture shows the item's keys.
void editInMotionPanel(EditorState& state) {
  StepCopies copies(state);
  copies.reserve(1);
  Motion* backup = backUpCurrentMotion(state);
  if (backup == nullptr) return;
  copies.adopt(state.scene.currentItem, backup);
  // The handler's panel changes the keys while it is open, and the canvas may be drawn meanwhile.
  state.scene.keysInFlux = true;
  const EditOutcome outcome = editCurrentMotion(state, copies);
  state.scene.keysInFlux = false;
  dropKeyIndex(state);
  raiseMainPanel(state);
  redrawCanvas(state);
  if (outcome == EditOutcome::Changed) copies.keep();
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

// Every command may change marks, so what a band in progress knows of them is forgotten.
void runCommandWith(EditorState& state, const Command& command, CommandInput& input) {
  forgetBandMarks(state.panel);
  if (command.oneModeOnly && state.scene.selectionMode != SelectionOne) return;
  if (command.needsClipboard && state.scene.clipboard == nullptr) {
    reportError(state, kMsgNoClipboard);
    return;
  }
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

}  // namespace

void runCommand(EditorState& state, CommandId id, HostControl* button) {
  const Command& command = kCommands[id];
  CommandInput input{button, {}, command.offset};
  runCommandWith(state, command, input);
}

void runMoveKeys(EditorState& state, int32_t offset) {
  CommandInput input{nullptr, {}, offset};
  runCommandWith(state, kCommands[MoveKeysCommand], input);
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
