// The scene document: what a run reads from the scene file and edits, whatever shows it.
#pragma once

#include <cstdint>

#include "hostapi/envelope_handler.h"
#include "hostapi/host_services.h"

inline constexpr int kPathSize = 256;  // paths hold 255 characters and the terminator
inline constexpr int kNameSize = 256;
// Stands in the settings file for an empty path, and the writer takes it as no save path. Read
// back, it is a path like any other.
inline constexpr const char* kNoPathText = "(none)";

enum SelectionMode : int32_t { SelectionOne = 0, SelectionMulti = 1 };

// Undo and redo of the key edits (edit/history.h); allocated by the first command that makes a
// step and released by tearDown.
struct EditHistory;

// Where the keys of the motions stand, for finding a frame's keys without walking a list
// (state/key_index.h); built as asked for, dropped by whoever may change a motion's keys.
struct KeyIndex;

// The history keeps at most this many steps and keys (counted over the motions its steps hold);
// the oldest steps go first, but the newest one always stays.
inline constexpr int32_t kHistoryStepLimit = 100;
inline constexpr int64_t kHistoryKeyLimit = 2'000'000;

// What a track's motion animates: an item's motion, or an envelope of an item or of the scene.
enum class TrackKind : int32_t { ItemMotion = 0, ItemEnvelope = 1, SceneEnvelope = 2 };

// One track, shown as one row. The scene's items come first (their motions), the envelopes
// after them in file order.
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
  TrackKind trackKind;
  int32_t owner;  // the item an item envelope belongs to; -1 for every other track
  char word[kNameSize];  // an envelope's word, as its block's header names it; empty otherwise
};

// Memory: the arrays (items, itemSelected, rowOrder; trackCount entries each) and the
// clipboard's key records are allocated with std::calloc or std::malloc by the stage that makes
// them and released with std::free by tearDown, which clears the pointers. Motions belong to the
// envelope handler: asked for with newMotion, given back with freeMotion (tearDown does so for
// every track, and for every motion the undo history holds). A key handed to insertKey belongs
// to its motion from then on and is never freed here.
struct SceneDocument {
  char scenePath[kPathSize];
  char savePath[kPathSize];
  char settingsPath[kPathSize];
  int32_t firstFrame;
  int32_t lastFrame;
  int32_t itemCount;   // the scene's items: the first records of `items`
  int32_t trackCount;  // every track: the items, then the envelopes
  SceneItem* items;
  int32_t* rowOrder;  // the tracks in display order, from the hierarchy
  int32_t currentItem;    // the current track
  int32_t selectionMode;  // SelectionMode
  int32_t selectedCount;
  int16_t* itemSelected;
  int32_t anchorItem;
  MotionKey* clipboard;
  EditHistory* history;  // null until the first step is kept
  int32_t historyStepLimit;
  int64_t historyKeyLimit;
  KeyIndex* keyIndex;  // null until the picture or the mouse first asks; dropKeyIndex frees it
  // The handler's motion panel is open and may change the current track's keys at any moment:
  // the index is built again at every question meanwhile.
  bool keysInFlux;
};
