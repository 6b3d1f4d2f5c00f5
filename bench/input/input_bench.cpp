// The main panel's mouse and keys in process, each with the redraw that it asks for, against
// the stand-in host's own tables (which record every drawing call of the picture): a move of
// the rubber band, a move of a drag of marked keys, one arrow-key step and one zoom step. Two scenes of each size: the
// generated scene (every item with 200 keys, every item selected in MULTI mode), and one
// item holding all the keys. A quarter million and a million keys show how the time grows.
// The view stands at frame 0, as the panel opens, or over the last frames of the scene, where
// the picture's walk along a motion to the keys in view is longest.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "edit/selection.h"
#include "entry/stages.h"
#include "envelope/envelope_table.h"
#include "globals/info_messages.h"
#include "hostapi/value_cells.h"
#include "panel/key_input.h"
#include "panel/main_panel_controls.h"
#include "panel/main_panel_layout.h"
#include "panel/commands.h"
#include "panel/mouse_input.h"
#include "panel/view.h"
#include "panels/panel_table.h"
#include "scene/scene_items.h"
#include "state/canvas_geometry.h"
#include "support/generated_scenes.h"
#include "transcript/transcript.h"

namespace {

using benchscenes::ManyItems;
using benchscenes::OneItem;

// The transcript of the host's scene load stays in memory.
void quietTranscript() {
  static std::vector<std::string> lines;
  host::captureTranscript(&lines);
  lines.clear();
}

// A scene read by the module, with its main panel built, placed and wired as the main panel
// stage does it, without the host's event loop: the benchmark plays the user.
class OpenScene {
 public:
  OpenScene(int64_t keys, int64_t kind, bool atEnd) {
    const std::string scene = benchscenes::generatedSceneFile(keys, kind);
    quietTranscript();
    ok_ = host::layoutFunctionTable()->loadScene(scene.c_str(), scene.c_str());
    initEditorState(state);
    state.messages = host::infoMessagesTable();
    state.panels = host::panelServicesTable();
    state.panels->userData = host::layoutFunctionTable();
    state.itemInfo = host::itemInfoTable();
    state.envelopes = host::envelopeHandlerTable();
    std::snprintf(state.scene.scenePath, kPathSize, "%s", scene.c_str());
    ok_ = ok_ && readScene(state) != 0 && buildPanel();
    if (ok_ && atEnd) viewTheEnd();
    quietTranscript();
  }
  ~OpenScene() {
    if (panel_) state.panels->destroyPanel(panel_);
    tearDown(state);
  }
  OpenScene(const OpenScene&) = delete;
  OpenScene& operator=(const OpenScene&) = delete;

  bool ok() const { return ok_; }

  // The view over the last frames of the longest motion, so that every redraw walks the keys
  // before the view too, as far as the picture goes.
  void viewTheEnd() {
    int32_t last = 0;
    for (int32_t i = 0; i < state.scene.trackCount; ++i) {
      if (state.scene.items[i].motion->lastKeyFrame > last)
        last = state.scene.items[i].motion->lastKeyFrame;
    }
    state.panel.viewStart = last > 40 ? last - 40 : 0;
    setControlInteger(state.panel.frameSlider, ControlRangeMax, last);
    setControlInteger(state.panel.frameSlider, ControlValue, state.panel.viewStart);
  }

  // MULTI mode with every item selected, the anchor on the first.
  void selectEveryItem() {
    state.scene.selectionMode = SelectionMulti;
    for (int32_t i = 0; i < state.scene.trackCount; ++i) state.scene.itemSelected[i] = 1;
    state.scene.selectedCount = state.scene.trackCount;
    state.scene.anchorItem = state.scene.rowOrder[0];
  }

  EditorState state{};
  HostPanel* panel_ = nullptr;

 private:
  bool buildPanel() {
    PanelServices& services = *state.panels;
    panel_ = services.createPanel("Keyloom version 1.3", &services);
    MainPanelControls controls{};
    if (!panel_ || !addMainControls(state, panel_, controls)) return false;
    placeMainControls(services, panel_, controls);
    wireMainControls(state, controls);
    keepMainControls(state, panel_, controls);
    return true;
  }

  bool ok_ = false;
};

void setKeys(benchmark::State& run, const OpenScene& open) {
  int64_t keys = 0;
  for (int32_t i = 0; i < open.state.scene.trackCount; ++i)
    keys += open.state.scene.items[i].motion->keyCount;
  run.counters["keys"] = static_cast<double>(keys);
}

// One move of a band without qualifier over every row: the marks of every selected item are
// cleared, the keys under the band marked in each item whose row it spans, and the canvas
// drawn again. The band's right edge goes back and forth, so every move changes the marks.
void BM_BandMove(benchmark::State& run) {
  OpenScene open(run.range(0), run.range(1), run.range(2) != 0);
  if (!open.ok()) return run.SkipWithError("the scene could not be opened");
  open.selectEveryItem();
  EditorState& state = open.state;
  const int32_t top = state.panel.canvasY + 31;
  onMouseButton(open.panel_, &state, KL_MOUSE_DOWN, state.panel.canvasX + 220, top);
  int32_t step = 0;
  for (auto _ : run) {
    const int32_t x = state.panel.canvasX + (++step % 2 ? 500 : 600);
    onMouseMove(open.panel_, &state, 0, x, state.panel.canvasY + 519);
  }
  onMouseButton(open.panel_, &state, 0, state.panel.canvasX + 600, state.panel.canvasY + 519);
  setKeys(run, open);
}

// The first move of a band without qualifier over every row, with every key of every item
// marked before the press (made again between the timed moves, untimed, with the press and
// the release): nothing is known yet of what the band marked, so the marks of every item acted
// on are made anew.
void BM_BandFirstMove(benchmark::State& run) {
  OpenScene open(run.range(0), run.range(1), run.range(2) != 0);
  if (!open.ok()) return run.SkipWithError("the scene could not be opened");
  open.selectEveryItem();
  EditorState& state = open.state;
  const int32_t top = state.panel.canvasY + 31;
  for (auto _ : run) {
    run.PauseTiming();
    // As the user does it: a command, which also forgets what the last band marked.
    runKeyCommand(state, 'S');
    onMouseButton(open.panel_, &state, KL_MOUSE_DOWN, state.panel.canvasX + 220, top);
    run.ResumeTiming();
    onMouseMove(open.panel_, &state, 0, state.panel.canvasX + 500, state.panel.canvasY + 519);
    run.PauseTiming();
    onMouseButton(open.panel_, &state, 0, state.panel.canvasX + 500, state.panel.canvasY + 519);
    run.ResumeTiming();
  }
  setKeys(run, open);
}

// Where the first key in view of the first drawn row that has one is drawn (past the track's
// left edge, where a press lands in the track), on the row's centre line; false when no row
// has a key in view.
bool firstKeyInView(const EditorState& state, int32_t& x, int32_t& y) {
  const int64_t last = int64_t{state.panel.viewStart} + state.panel.viewSpan;
  for (int32_t shown = 0;
       shown < kVisibleRows && state.panel.firstRow + shown < state.scene.trackCount; ++shown) {
    const Motion& motion =
        *state.scene.items[state.scene.rowOrder[state.panel.firstRow + shown]].motion;
    const MotionKey* key = motion.firstKey;
    while (key != nullptr && key->frame <= state.panel.viewStart) key = key->next;
    if (key == nullptr || key->frame > last) continue;
    x = state.panel.canvasX + kTrackLeft +
        static_cast<int32_t>(static_cast<double>(key->frame - state.panel.viewStart) *
                                 state.panel.pixelsPerFrame +
                             0.5);
    y = state.panel.canvasY + kRulerHeight + kRowHeight * shown + kRowCentre;
    return true;
  }
  return false;
}

// One move of a drag of every marked key (every key of every item, in MULTI mode): the offset
// from the pointer and the canvas drawn again with every moving key at its frame plus the
// offset. The press lands on the first key in view of a row; the pointer goes back and
// forth between 40 and 80 pixels to the right of it, so every move changes the offset.
void BM_KeyDragMove(benchmark::State& run) {
  OpenScene open(run.range(0), run.range(1), run.range(2) != 0);
  if (!open.ok()) return run.SkipWithError("the scene could not be opened");
  open.selectEveryItem();
  EditorState& state = open.state;
  selectAllKeys(state);
  int32_t x0 = 0;
  int32_t y = 0;
  if (!firstKeyInView(state, x0, y)) return run.SkipWithError("no key in view");
  onMouseButton(open.panel_, &state, KL_MOUSE_DOWN, x0, y);
  if (!(state.panel.mouseFlags & KeyDragStarted))
    return run.SkipWithError("the press started no key drag");
  int32_t step = 0;
  for (auto _ : run) onMouseMove(open.panel_, &state, 0, x0 + (++step % 2 ? 40 : 80), y);
  // Released where it was pressed: nothing moves.
  onMouseMove(open.panel_, &state, 0, x0, y);
  onMouseButton(open.panel_, &state, 0, x0, y);
  setKeys(run, open);
}

// One frame to the right and back, each with its redraw, with every key marked.
void BM_FrameStep(benchmark::State& run) {
  OpenScene open(run.range(0), run.range(1), run.range(2) != 0);
  if (!open.ok()) return run.SkipWithError("the scene could not be opened");
  open.selectEveryItem();
  selectAllKeys(open.state);
  int32_t step = 0;
  for (auto _ : run) onKey(open.panel_, &open.state, ++step % 2 ? KeyRight : KeyLeft);
  setKeys(run, open);
}

// One item down from the anchor, with every item selected and every key marked before it
// (made again between the timed steps): the marks of every item are cleared, one item stays
// selected, and the canvas is drawn again.
void BM_ItemStep(benchmark::State& run) {
  OpenScene open(run.range(0), run.range(1), run.range(2) != 0);
  if (!open.ok()) return run.SkipWithError("the scene could not be opened");
  for (auto _ : run) {
    run.PauseTiming();
    open.selectEveryItem();
    selectAllKeys(open.state);
    run.ResumeTiming();
    onKey(open.panel_, &open.state, KeyDown);
  }
  setKeys(run, open);
}

// One zoom step out and back in, each with updateView and the redraw, every key marked.
void BM_ZoomStep(benchmark::State& run) {
  OpenScene open(run.range(0), run.range(1), run.range(2) != 0);
  if (!open.ok()) return run.SkipWithError("the scene could not be opened");
  open.selectEveryItem();
  selectAllKeys(open.state);
  int32_t step = 0;
  for (auto _ : run) onKey(open.panel_, &open.state, ++step % 2 ? ',' : '.');
  setKeys(run, open);
}

void scenes(benchmark::internal::Benchmark* b) {
  b->ArgNames({"keys", "one_item", "at_end"});
  for (int64_t atEnd : {0, 1}) {
    for (int64_t kind : {ManyItems, OneItem}) {
      for (int64_t keys : {250000, 1000000}) b->Args({keys, kind, atEnd});
    }
  }
  b->Unit(benchmark::kMillisecond);
}

BENCHMARK(BM_BandMove)->Apply(scenes);
BENCHMARK(BM_BandFirstMove)->Apply(scenes);
BENCHMARK(BM_KeyDragMove)->Apply(scenes);
BENCHMARK(BM_FrameStep)->Apply(scenes);
BENCHMARK(BM_ItemStep)->Apply(scenes);
BENCHMARK(BM_ZoomStep)->Apply(scenes);

}  // namespace

BENCHMARK_MAIN();
