// The main panel's own record: its controls, the view, the rows shown, the gesture in progress.
#pragma once

#include <cstdint>

#include "hostapi/panel_services.h"

// Bits of MainPanelState::mouseFlags.
enum MouseFlag : uint8_t {
  BandStarted = 0x01,
  BandDragged = 0x02,  // the pointer has moved since the press, in a band or a key drag
  markAdd = 0x04,
  markRemove = 0x08,
  KeyDragStarted = 0x10,  // marked keys pressed on and not yet released; no band is drawn
};

// What a rubber band marked at its last move: the frames and the tracks it reached, so that the
// next move changes only the marks that differ. Known only while no mark has changed otherwise
// since: every command, every click and every press but one that starts a band forget it (a
// band's first move starts from what the band before left, when that is known exactly).
// A band reaches one track a row drawn, and the envelopes that follow the items it reaches;
// tracks beyond this many are not remembered, and the next move marks every track acted on.
inline constexpr int32_t kBandItemsMost = 64;
struct BandMarks {
  bool known;
  bool exact;  // made without qualifier: the tracks acted on have no other mark
  int32_t low;
  int32_t high;
  int32_t itemCount;
  int32_t items[kBandItemsMost];  // the tracks reached, ascending
};

struct MainPanelState {
  HostPanel* mainPanel;
  HostControl* canvas;
  HostControl* frameSlider;
  HostControl* rowSlider;
  HostControl* dialogFocus;
  HostControl* oneButton;
  HostControl* multiButton;
  HostControl* cutButton;
  HostControl* copyButton;
  HostControl* motionButton;
  HostControl* saveFileControl;
  int32_t viewStart;
  int32_t viewSpan;
  double pixelsPerFrame;
  int32_t tickStep;
  int32_t zoomStep;
  int32_t firstRow;
  int32_t nameScroll;
  int32_t canvasX;
  int32_t canvasY;
  uint8_t mouseFlags;
  int32_t bandX0;
  int32_t bandY0;
  int32_t bandX1;
  int32_t bandY1;
  // A key drag: the press's x, the offset in frames the pointer stands at, limited to
  // [dragMin, dragMax] (fixed at the press, so that no moving key reaches frame 0 or leaves the
  // frame range).
  int32_t dragX0;
  int32_t dragOffset;
  int32_t dragMin;
  int32_t dragMax;
  BandMarks bandMarks;
};

inline void forgetBandMarks(MainPanelState& panel) { panel.bandMarks.known = false; }
