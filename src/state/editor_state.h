// The one record that every operation of a run works on.
#pragma once

#include <cstdint>

#include "hostapi/envelope_handler.h"
#include "hostapi/host_services.h"
#include "hostapi/panel_services.h"

inline constexpr int kPathSize = 256;  // paths hold 255 characters and the terminator
inline constexpr int kNameSize = 256;
// Stands in the settings file for an empty path, and the writer takes it as no save path. Read
// back, it is a path like any other.
inline constexpr const char* kNoPathText = "(none)";

enum SelectionMode : int32_t { SelectionOne = 0, SelectionMulti = 1 };

// Bits of EditorState::mouseFlags.
enum MouseFlag : uint8_t {
  BandStarted = 0x01,
  BandDragged = 0x02,  // the pointer has moved since the press, in a band or a key drag
  markAdd = 0x04,
  markRemove = 0x08,
  KeyDragStarted = 0x10,  // marked keys pressed on and not yet released; no band is drawn
};

// Undo and redo of the key edits (edit/history.h); allocated by the first command that makes a
// step and released by tearDown.
struct EditHistory;

// Where the keys of the motions stand, for finding a frame's keys without walking a list
// (state/key_index.h); built as asked for, dropped by whoever may change a motion's keys.
struct KeyIndex;

// What a rubber band marked at its last move: the frames and the items it reached, so that the
// next move changes only the marks that differ. Known only while no mark has changed otherwise
// since: every command, every click and every press but one that starts a band forget it (a
// band's first move starts from what the band before left, when that is known exactly).
inline constexpr int32_t kBandItemsMost = 35;  // one item a row drawn
struct BandMarks {
  bool known;
  bool exact;  // made without qualifier: the items acted on have no other mark
  int32_t low;
  int32_t high;
  int32_t itemCount;
  int32_t items[kBandItemsMost];  // ascending
};

// The history keeps at most this many steps and keys (counted over the motions its steps hold);
// the oldest steps go first, but the newest one always stays.
inline constexpr int32_t kHistoryStepLimit = 100;
inline constexpr int64_t kHistoryKeyLimit = 2'000'000;

struct SceneItem {
  ItemId itemId;
  char name[kNameSize];
  int32_t motionLine;       // line of the motion header in the source file, "LWSC" being 1
  int32_t motionLineCount;  // lines the block takes, header through the "EndBehavior" value
  int32_t itemType;         // ItemType
  int32_t colour;
  ItemId parentId;
  int32_t depth;
  int32_t row;
  Motion* motion;
};

// Memory: the state's arrays (items, itemSelected, rowOrder) and the clipboard's key records
// are allocated with std::calloc or std::malloc by the stage that makes them and released with
// std::free by tearDown, which clears the pointers. Motions belong to the envelope handler:
// asked for with newMotion, given back with freeMotion (tearDown does so for every item, and
// for every motion the undo history holds). A key handed to insertKey belongs to its motion
// from then on and is never freed here.
struct EditorState {
  InfoMessages* messages;
  PanelServices* panels;
  ItemInfo* itemInfo;
  EnvelopeHandler* envelopes;
  HostPanel* mainPanel;
  char scenePath[kPathSize];
  char savePath[kPathSize];
  int32_t itemCount;
  SceneItem* items;
  int32_t firstRow;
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
  int32_t nameScroll;
  int32_t anchorItem;
  int32_t canvasX;
  int32_t canvasY;
  int32_t firstFrame;
  int32_t lastFrame;
  int32_t viewStart;
  int32_t viewSpan;
  double pixelsPerFrame;
  int32_t tickStep;
  int32_t currentItem;
  int32_t selectionMode;  // SelectionMode
  int32_t selectedCount;
  int16_t* itemSelected;
  MotionKey* clipboard;
  int32_t bandX0;
  int32_t bandY0;
  int32_t bandX1;
  int32_t bandY1;
  int32_t zoomStep;
  int32_t* rowOrder;
  uint8_t mouseFlags;
  // A key drag: the press's x, the offset in frames the pointer stands at, limited to
  // [dragMin, dragMax] (fixed at the press, so that no moving key reaches frame 0 or leaves the
  // frame range).
  int32_t dragX0;
  int32_t dragOffset;
  int32_t dragMin;
  int32_t dragMax;
  BandMarks bandMarks;
  char settingsPath[kPathSize];
  EditHistory* history;  // null until the first step is kept
  int32_t historyStepLimit;
  int64_t historyKeyLimit;
  KeyIndex* keyIndex;  // null until the picture or the mouse first asks; dropKeyIndex frees it
  // The handler's motion panel is open and may change the current item's keys at any moment: the
  // index is built again at every question meanwhile.
  bool keysInFlux;
};

inline void forgetBandMarks(EditorState& state) { state.bandMarks.known = false; }

// Fills `state` with the values a run starts from: all fields 0 or null, the view at
// 60 frames, one tick a frame, one selected item, zoom steps of 10, the history's limits. The
// services are the caller's to set.
void initEditorState(EditorState& state);

// Has the host load the scene file at `path` (the Layout function table that the entry
// function was given rides in the panel services' user-data slot). The host's result: 0 failed.
int32_t loadSceneInHost(const EditorState& state, const char* path);
