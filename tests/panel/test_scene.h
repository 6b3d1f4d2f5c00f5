// Items and envelopes with motions built by hand for the panel tests, owned by the test. The
// items come first.
#pragma once

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

#include "state/editor_state.h"

namespace paneltest {

class TestScene {
 public:
  // Adds an item whose motion holds keys at `frames` (in list order); returns its index.
  int32_t addItem(const char* name, int32_t type, int32_t colour,
                  const std::vector<int32_t>& frames) {
    auto motion = std::make_unique<Motion>();
    motion->channelCount = KL_SCENE_CHANNELS;
    MotionKey* previous = nullptr;
    for (int32_t frame : frames) {
      keys_.push_back(std::make_unique<MotionKey>());
      MotionKey* key = keys_.back().get();
      key->frame = frame;
      key->prev = previous;
      (previous ? previous->next : motion->firstKey) = key;
      previous = key;
      ++motion->keyCount;
      motion->lastKeyFrame = frame;
    }
    SceneItem item{};
    std::strncpy(item.name, name, kNameSize - 1);
    item.itemType = type;
    item.colour = colour;
    item.owner = -1;
    item.motion = motion.get();
    motions_.push_back(std::move(motion));
    items_.push_back(item);
    return static_cast<int32_t>(items_.size()) - 1;
  }

  // Adds an envelope of item `owner` (-1: of the scene) after the items; returns its index.
  int32_t addEnvelope(const char* name, int32_t owner, int32_t colour,
                      const std::vector<int32_t>& frames) {
    const int32_t track = addItem(name, owner < 0 ? 0 : items_[owner].itemType, colour, frames);
    items_[track].trackKind = owner < 0 ? TrackKind::SceneEnvelope : TrackKind::ItemEnvelope;
    items_[track].owner = owner;
    return track;
  }

  // Adds `count` plain objects without keys.
  void addItems(int32_t count) {
    for (int32_t i = 0; i < count; ++i) addItem("Null", ItemTypeObject, 0, {});
  }

  // Sets the mark of every key of the item at one of `frames` (in `values[channelCount]`).
  void mark(int32_t item, const std::vector<int32_t>& frames, double mark = 1.0) {
    Motion& motion = *items_[item].motion;
    for (MotionKey* key = motion.firstKey; key; key = key->next) {
      for (int32_t frame : frames) {
        if (key->frame == frame) key->values[motion.channelCount] = mark;
      }
    }
  }

  Motion& motion(int32_t item) { return *items_[item].motion; }

  // Hands the items to the state, in display order `rows` (item order when empty).
  void attach(EditorState& state, std::vector<int32_t> rows = {}) {
    if (rows.empty()) {
      for (size_t i = 0; i < items_.size(); ++i) rows.push_back(static_cast<int32_t>(i));
    }
    rowOrder_ = std::move(rows);
    selected_.assign(items_.size(), 0);
    for (size_t r = 0; r < rowOrder_.size(); ++r) items_[rowOrder_[r]].row = static_cast<int32_t>(r);
    const auto isItem = [](const SceneItem& item) {
      return item.trackKind == TrackKind::ItemMotion;
    };
    state.scene.itemCount =
        static_cast<int32_t>(std::count_if(items_.begin(), items_.end(), isItem));
    state.scene.trackCount = static_cast<int32_t>(items_.size());
    state.scene.items = items_.data();
    state.scene.rowOrder = rowOrder_.data();
    state.scene.itemSelected = selected_.data();
  }

 private:
  std::vector<std::unique_ptr<Motion>> motions_;
  std::vector<std::unique_ptr<MotionKey>> keys_;
  std::vector<SceneItem> items_;
  std::vector<int32_t> rowOrder_;
  std::vector<int16_t> selected_;
};

}  // namespace paneltest
