#include "panel/main_panel_layout.h"

#include "hostapi/value_cells.h"
#include "state/canvas_geometry.h"

namespace {

constexpr int32_t kMargin = 20;     // left edge of the canvas and the save field
constexpr int32_t kTop = 10;        // top of the canvas and of the button column
constexpr int32_t kRowSliderTop = kTop + kRulerHeight;  // level with the canvas's first row
constexpr int32_t kBelowCanvas = kTop + kCanvasHeight;   // the horizontal sliders
constexpr int32_t kNameColumnLeft = kMargin + kChipWidth;
constexpr int32_t kTrackAreaLeft = kMargin + kTrackLeft;
constexpr int32_t kButtonGap = 10;  // between the canvas and the button column
constexpr int32_t kButtonColumnLeft = kMargin + kCanvasWidth + kButtonGap;  // 646
constexpr int32_t kSecondModeButtonLeft = 697;  // "Multi" beside "One", 51 pixels wide
constexpr int32_t kPanelHeightBase = kBelowCanvas + kButtonGap;            // 540

void moveTo(HostControl* control, int32_t x, int32_t y) {
  setControlInteger(control, ControlX, x);
  setControlInteger(control, ControlY, y);
}

// The step from a command button down to the next: packed buttons form a group, the others
// end one and leave the host's spacing below them.
int32_t stepBelow(HostControl* button, int32_t which) {
  switch (which) {
    case SelectButton:
    case SelectAllButton:
    case ShiftButton:
    case CutButton:
    case CopyButton:
    case PasteButton:
      return getControlInteger(button, ControlHotHeight);
    default:
      return getControlInteger(button, ControlHeight);
  }
}

}  // namespace

void placeMainControls(PanelServices& services, HostPanel* panel,
                       const MainPanelControls& controls) {
  const int32_t labelWidth = getControlInteger(controls[CanvasArea], ControlLabelWidth);
  const auto ownLabel = [&](int32_t which) {
    return getControlInteger(controls[which], ControlLabelWidth);
  };

  moveTo(controls[CanvasArea], kMargin, kTop);
  moveTo(controls[RowSlider], kMargin - getControlInteger(controls[RowSlider], ControlHotWidth),
         kRowSliderTop);
  moveTo(controls[NameSlider], labelWidth + kNameColumnLeft - ownLabel(NameSlider), kBelowCanvas);
  moveTo(controls[FrameSlider], labelWidth + kTrackAreaLeft - ownLabel(FrameSlider),
         kBelowCanvas);
  moveTo(controls[OneButton], labelWidth + kButtonColumnLeft, kTop);
  moveTo(controls[MultiButton], labelWidth + kSecondModeButtonLeft, kTop);

  int32_t y = kTop + getControlInteger(controls[OneButton], ControlHotHeight);
  for (int32_t button = SelectButton; button <= ReductionButton; ++button) {
    moveTo(controls[button], labelWidth + kButtonColumnLeft, y);
    y += stepBelow(controls[button], button);
  }

  const int32_t frameSliderHeight = getControlInteger(controls[FrameSlider], ControlHeight);
  moveTo(controls[SaveFileField], kMargin, kBelowCanvas + frameSliderHeight);

  int32_t panelHeight = kPanelHeightBase + frameSliderHeight +
                        2 * getControlInteger(controls[SaveFileField], ControlHeight);
  services.setPanelTag(panel, PanelHeight, &panelHeight);
}
