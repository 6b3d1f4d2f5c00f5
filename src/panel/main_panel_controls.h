// The controls of the main panel, in their order of creation.
#pragma once

#include <array>
#include <cstdint>

#include "state/editor_state.h"

enum MainControl : int32_t {
  CanvasArea,
  RowSlider,
  FrameSlider,
  NameSlider,
  OneButton,
  MultiButton,
  SelectButton,
  SelectAllButton,
  ShiftButton,
  ScaleButton,
  MotionPanelButton,
  CutButton,
  CopyButton,
  PasteButton,
  DeleteButton,
  OptionsButton,
  AutoScaleButton,
  ReductionButton,
  SaveFileField,
  MainControlCount
};

using MainPanelControls = std::array<HostControl*, MainControlCount>;

// Adds every control in order, setting `viewStart` to 0 before the frame slider, whose
// minimum it is. False as soon as the host refuses one.
bool addMainControls(EditorState& state, HostPanel* panel, MainPanelControls& controls);

// Every control but the save field gets the state as its user data and its operation as its
// event callback; the canvas draws the dope sheet.
void wireMainControls(EditorState& state, const MainPanelControls& controls);

// Cut, Copy and Motion Panel act on one item only: drawn ghosted (DrawModeGhost) while several
// can be selected, plainly (DrawModeDraw) otherwise.
void drawOneItemButtons(const EditorState& state, int32_t mode);

// Keeps the panel and the controls that the operations reach in the state, with the canvas's
// drawing origin, to which every picture and hit test is relative.
void keepMainControls(EditorState& state, HostPanel* panel, const MainPanelControls& controls);
