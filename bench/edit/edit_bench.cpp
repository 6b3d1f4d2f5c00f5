// The editing operations in process, against the stand-in host's own envelope handler and panel
// services, on generated scenes of a quarter million and a million keys: a scene of many items
// with 200 keys each, and a scene whose one item (the camera) holds every key. Each operation
// is timed alone, with the values its dialog would give; what an operation destroys (Delete,
// Reduction, Paste) is put back by reading the scene again between runs, untimed, so that each
// run meets the keys as a freshly read scene lays them out in memory. The canvas
// counts as drawn at once for every operation but the redraw itself, which draws the dope sheet
// through a drawing table that only counts the calls.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <climits>
#include <filesystem>
#include <cstring>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include <sys/resource.h>

#include "edit/clipboard.h"
#include "edit/history.h"
#include "edit/key_timing.h"
#include "edit/move_keys.h"
#include "edit/selection.h"
#include "entry/stages.h"
#include "envelope/envelope_table.h"
#include "globals/info_messages.h"
#include "hostapi/value_cells.h"
#include "panel/commands.h"
#include "panel/dope_sheet.h"
#include "panel/view.h"
#include "panels/panel_table.h"
#include "scene/scene_items.h"
#include "state/canvas_geometry.h"
#include "support/generated_scenes.h"
#include "transcript/transcript.h"

namespace {

using benchscenes::ManyItems;
using benchscenes::OneItem;

void drawNothing(HostControl*, void*) {}

// The host's drawing calls, counted instead of recorded: the stand-in host keeps every call of
// a picture for its dumps, which a real host does not, and the redraw is timed as the module's
// own work.
long long g_drawingCalls = 0;

void countPoint(HostPanel*, int32_t, int32_t, int32_t) { ++g_drawingCalls; }
void countLine(HostPanel*, int32_t, int32_t, int32_t, int32_t, int32_t) { ++g_drawingCalls; }
void countBox(HostPanel*, int32_t, int32_t, int32_t, int32_t, int32_t) { ++g_drawingCalls; }
void countRGBBox(HostPanel*, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t) {
  ++g_drawingCalls;
}
int32_t measureText(HostPanel*, const char* text) {
  return 8 * static_cast<int32_t>(std::strlen(text));
}
void countText(HostPanel*, const char*, int32_t, int32_t, int32_t) { ++g_drawingCalls; }
void unusedSlot() {}

PanelServices* countingPanelServices() {
  static DrawFunctions drawing{countPoint, unusedSlot, countLine, countBox,
                               countRGBBox, unusedSlot, measureText, countText};
  static PanelServices services = [] {
    PanelServices table = *host::panelServicesTable();
    table.drawing = &drawing;
    return table;
  }();
  return &services;
}

// A scene read by the module, with the part of the main panel that the operations touch.
class EditedScene {
 public:
  EditedScene(benchmark::State& run, ControlCallback drawCanvas = drawNothing) {
    host::captureTranscript(&transcript_);
    initEditorState(state);
    state.messages = host::infoMessagesTable();
    state.panels = countingPanelServices();
    state.panels->userData = host::layoutFunctionTable();
    state.itemInfo = host::itemInfoTable();
    state.envelopes = host::envelopeHandlerTable();
    scene_ = benchscenes::generatedSceneFile(run.range(0), run.range(1));
    read(run);
    makePanel(drawCanvas);
  }

  ~EditedScene() {
    tearDown(state);
    state.panels->destroyPanel(panel_);
    host::captureTranscript(nullptr);
  }

  EditedScene(const EditedScene&) = delete;
  EditedScene& operator=(const EditedScene&) = delete;

  // MULTI mode with every item selected, so that the operations act on every key.
  void selectEveryItem() {
    state.scene.selectionMode = SelectionMulti;
    for (int32_t i = 0; i < state.scene.trackCount; ++i) state.scene.itemSelected[i] = 1;
  }

  void markEveryKey() {
    for (int32_t i = 0; i < state.scene.trackCount; ++i) markKeys(state, 0, -1, i, 0);
  }

  // Every motion as it was read, with the selection of before.
  void reread(benchmark::State& run) {
    const int32_t mode = state.scene.selectionMode;
    tearDown(state);
    read(run);
    if (mode == SelectionMulti) selectEveryItem();
  }

  int64_t keys() const {
    int64_t count = 0;
    for (int32_t i = 0; i < state.scene.trackCount; ++i)
      count += state.scene.items[i].motion->keyCount;
    return count;
  }

  const std::string& file() const { return scene_; }

  EditorState state{};

 private:
  void makePanel(ControlCallback drawCanvas) {
    PanelServices& services = *state.panels;
    panel_ = services.createPanel("Keyloom version 1.3", &services);
    const ControlDescriptor canvas{DescriptorSized, {kCanvasWidth, kCanvasHeight, 0}};
    const ControlDescriptor slider{DescriptorSlider, {400, 0, 0}};
    const ControlDescriptor button{DescriptorSized, {102, 0, 0}};
    state.panel.mainPanel = panel_;
    state.panel.canvas = services.addControl(panel_, "CanvasControl", &canvas, "");
    setControlPointer(state.panel.canvas, ControlUserData, &state);
    setControlCallback(state.panel.canvas, ControlDrawCallback, drawCanvas);
    state.panel.frameSlider = services.addControl(panel_, "HSlideControl", &slider, "");
    state.panel.rowSlider = services.addControl(panel_, "VSlideControl", &slider, "");
    HostControl** buttons[] = {&state.panel.oneButton, &state.panel.multiButton,
                               &state.panel.cutButton, &state.panel.copyButton,
                               &state.panel.motionButton};
    for (HostControl** kept : buttons) *kept = services.addControl(panel_, "ButtonControl", &button, "b");
    state.panel.canvasX = getControlInteger(state.panel.canvas, ControlHotX);
    state.panel.canvasY = getControlInteger(state.panel.canvas, ControlHotY);
  }

  void read(benchmark::State& run) {
    std::snprintf(state.scene.scenePath, kPathSize, "%s", scene_.c_str());
    if (readScene(state) == 0) run.SkipWithError("readScene failed");
    transcript_.clear();
  }

  std::string scene_;
  std::vector<std::string> transcript_;
  HostPanel* panel_ = nullptr;
};

void countKeys(benchmark::State& run, const EditedScene& scene) {
  run.SetItemsProcessed(static_cast<int64_t>(run.iterations()) * scene.keys());
}

void BM_SelectAll(benchmark::State& run) {
  EditedScene scene(run);
  scene.selectEveryItem();
  for (auto _ : run) selectAllKeys(scene.state);
  countKeys(run, scene);
}

// The middle half of the first item's frames, in every item.
void BM_RangeSelect(benchmark::State& run) {
  EditedScene scene(run);
  scene.selectEveryItem();
  const int32_t last = scene.state.scene.items[0].motion->lastKeyFrame;
  for (auto _ : run) markFrameRange(scene.state, last / 4, last / 4 * 3, false);
  countKeys(run, scene);
}

// Every key but those at frame 0 and below, one frame later and back again.
void BM_Shift(benchmark::State& run) {
  EditedScene scene(run);
  scene.selectEveryItem();
  int32_t by = 1;
  for (auto _ : run) {
    shiftFrameRange(scene.state, 1, INT32_MAX, by);
    by = -by;
  }
  countKeys(run, scene);
}

// Every key above frame 1 twice as far from it, and back again.
void BM_Scale(benchmark::State& run) {
  EditedScene scene(run);
  scene.selectEveryItem();
  double factor = 2.0;
  for (auto _ : run) {
    scaleFrameRange(scene.state, 1, INT32_MAX, factor);
    factor = 1.0 / factor;
  }
  countKeys(run, scene);
}

// Every second key removed, the last one kept.
void BM_Reduction(benchmark::State& run) {
  EditedScene scene(run);
  scene.selectEveryItem();
  const int64_t keys = scene.keys();
  for (auto _ : run) {
    thinOutKeys(scene.state, 2, false);
    run.PauseTiming();
    scene.reread(run);
    run.ResumeTiming();
  }
  run.SetItemsProcessed(static_cast<int64_t>(run.iterations()) * keys);
}

// Every key marked and deleted (those at frame 0 stay).
void BM_Delete(benchmark::State& run) {
  EditedScene scene(run);
  scene.selectEveryItem();
  const int64_t keys = scene.keys();
  for (auto _ : run) {
    run.PauseTiming();
    scene.reread(run);
    scene.markEveryKey();
    run.ResumeTiming();
    deleteKeys(scene.state);
  }
  run.SetItemsProcessed(static_cast<int64_t>(run.iterations()) * keys);
}

// Copy acts on the current item only: on the one item that holds every key. Each run replaces
// the clipboard of the run before (the first copy, untimed, takes its memory from the system).
void BM_CopyEveryKey(benchmark::State& run) {
  EditedScene scene(run);
  scene.markEveryKey();
  copyMarkedKeys(scene.state);
  for (auto _ : run) copyMarkedKeys(scene.state);
  countKeys(run, scene);
}

// A clipboard of a tenth of the item's keys, pasted in the middle of the item's frames.
void BM_PasteIntoTheMiddle(benchmark::State& run) {
  EditedScene scene(run);
  EditorState& state = scene.state;
  const Motion* motion = state.scene.items[0].motion;
  const MotionKey* key = motion->firstKey;
  for (int64_t k = 0; k < scene.keys() / 10 - 1; ++k) key = key->next;
  markKeys(state, motion->firstKey->frame, key->frame, 0, 0);
  copyMarkedKeys(state);
  const int32_t middle = motion->lastKeyFrame / 2;
  for (auto _ : run) {
    pasteAtFrame(state, middle);
    run.PauseTiming();
    MotionKey* clipboard = std::exchange(state.scene.clipboard, nullptr);  // kept over the read
    scene.reread(run);
    state.scene.clipboard = clipboard;
    run.ResumeTiming();
  }
  run.SetItemsProcessed(static_cast<int64_t>(run.iterations()) * scene.keys());
}

// A shift of every key above frame 0 by `by` frames as the "Shift" command runs it with the
// history, without the dialog: the copies for the step, the shift, the step kept.
void shiftWithStep(benchmark::State& run, EditorState& state, int32_t by) {
  StepCopies copies(state);
  if (!copies.copyActedTracks(StepReach::WithFollowers)) run.SkipWithError("no copies");
  shiftFrameRange(state, 1, INT32_MAX, by);
  copies.keep();
}

// Select All, then Shift with the undo history: the command layer's copies of every item's
// motion before the shift, and the step kept after it. Every run keeps a step of every key; with
// the history's key limit of two million the oldest steps go as new ones come, so the time
// includes giving back the keys of a dropped step, as a long session would. The three parts are
// also timed apart in the same runs: the copies, the Select All and Shift between them, and the
// step kept (the comparison and the dropped step given back).
void BM_SelectAllThenShiftWithHistory(benchmark::State& run) {
  using Clock = std::chrono::steady_clock;
  EditedScene scene(run);
  scene.selectEveryItem();
  int32_t by = 1;
  // Untimed, the runs that fill the history up to its key limit (the third step of a million keys
  // is the first to drop one): from then on the copies take the memory that a dropped step gave
  // back, as in a long session, not memory that the process asks of the system the first time.
  for (int filling = 0; filling < 3; ++filling, by = -by) {
    selectAllKeys(scene.state);
    shiftWithStep(run, scene.state, by);
  }
  Clock::duration copying{}, editing{}, keeping{};
  for (auto _ : run) {
    const Clock::time_point start = Clock::now();
    selectAllKeys(scene.state);
    StepCopies copies(scene.state);
    const Clock::time_point selected = Clock::now();
    if (!copies.copyActedTracks(StepReach::WithFollowers)) run.SkipWithError("no copies");
    const Clock::time_point copied = Clock::now();
    shiftFrameRange(scene.state, 1, INT32_MAX, by);
    const Clock::time_point shifted = Clock::now();
    copies.keep();
    keeping += Clock::now() - shifted;
    copying += copied - selected;
    editing += (selected - start) + (shifted - copied);
    by = -by;
  }
  countKeys(run, scene);
  const auto perRun = [&](Clock::duration spent) {
    const double ms = std::chrono::duration<double, std::milli>(spent).count();
    return benchmark::Counter(ms, benchmark::Counter::kAvgIterations);
  };
  run.counters["copies_ms"] = perRun(copying);
  run.counters["select_shift_ms"] = perRun(editing);
  run.counters["keep_ms"] = perRun(keeping);
}

// The same without the history, for comparison.
void BM_SelectAllThenShift(benchmark::State& run) {
  EditedScene scene(run);
  scene.selectEveryItem();
  int32_t by = 1;
  for (auto _ : run) {
    selectAllKeys(scene.state);
    shiftFrameRange(scene.state, 1, INT32_MAX, by);
    by = -by;
  }
  countKeys(run, scene);
}

// The same as the move of marked keys that a nudge makes ("+" and "-" in turns), for
// comparison with the shift: every key but those at frame 0 one frame later and back again.
void BM_SelectAllThenMoveKeys(benchmark::State& run) {
  EditedScene scene(run);
  scene.selectEveryItem();
  int32_t by = 1;
  for (auto _ : run) {
    selectAllKeys(scene.state);
    if (moveActedKeys(scene.state, by) != EditOutcome::Changed) run.SkipWithError("nothing moved");
    by = -by;
  }
  countKeys(run, scene);
}

// Select All, then "+" and "-" in turns through the command layer, as the keys run them: the
// limits of the move, the copies for the undo step, the move and the step kept. As with the
// shift above, the history is filled up to its key limit first, untimed. Where a motion holds
// keys at frames -1 and 1 (some of the many items' motions start below frame 0) neither key
// moves anything: no key may reach frame 0; the counter "moved" says how many runs moved keys.
void BM_SelectAllThenNudgeWithHistory(benchmark::State& run) {
  EditedScene scene(run);
  scene.selectEveryItem();
  bool later = true;
  for (int filling = 0; filling < 3; ++filling, later = !later) {
    selectAllKeys(scene.state);
    runKeyCommand(scene.state, later ? '+' : '-');
  }
  // The command moves every moving key or none (its limits are taken over every item): item 0's
  // last key, which is marked and not at frame 0, tells whether a run moved them.
  int64_t moved = 0;
  for (auto _ : run) {
    const int32_t last = scene.state.scene.items[0].motion->lastKeyFrame;
    selectAllKeys(scene.state);
    if (!runKeyCommand(scene.state, later ? '+' : '-')) run.SkipWithError("no command");
    moved += scene.state.scene.items[0].motion->lastKeyFrame != last ? 1 : 0;
    later = !later;
  }
  countKeys(run, scene);
  run.counters["moved"] = benchmark::Counter(static_cast<double>(moved), benchmark::Counter::kAvgIterations);
}

// A tenth of the one item's keys, from the key at two fifths of the list on, marked: what they
// must be moved by to pass the next tenth of the keys (those on a frame that a moved key
// reaches are replaced). Made on a scene read afresh.
int32_t markTenthBeforeTenth(EditedScene& scene) {
  EditorState& state = scene.state;
  const int64_t keys = scene.keys();
  const Motion& motion = *state.scene.items[0].motion;
  const MotionKey* first = motion.firstKey;
  for (int64_t k = 0; k < keys / 10 * 4; ++k) first = first->next;
  const MotionKey* last = first;
  for (int64_t k = 1; k < keys / 10; ++k) last = last->next;
  const MotionKey* beyond = last;
  for (int64_t k = 0; k < keys / 10; ++k) beyond = beyond->next;
  markKeys(state, first->frame, last->frame, 0, 0);
  return beyond->frame - last->frame;
}

// The move alone of a tenth of the keys past the next tenth; the motion is read again between
// runs, untimed.
void BM_MoveKeysPastOthers(benchmark::State& run) {
  EditedScene scene(run);
  const int64_t keys = scene.keys();
  int64_t passed = 0;
  for (auto _ : run) {
    run.PauseTiming();
    scene.reread(run);
    const int32_t offset = markTenthBeforeTenth(scene);
    const int64_t before = scene.keys();
    run.ResumeTiming();
    if (moveMarkedKeys(scene.state, 0, offset) != EditOutcome::Changed) run.SkipWithError("nothing moved");
    passed += keys / 10 - (before - scene.keys());
  }
  run.SetItemsProcessed(static_cast<int64_t>(run.iterations()) * keys);
  run.counters["moved"] = static_cast<double>(keys / 10);
  run.counters["passed"] = benchmark::Counter(static_cast<double>(passed), benchmark::Counter::kAvgIterations);
}

// The same as the release of a drag runs it: the command "Move Keys" with its limits, the
// copy for the undo step and the step kept, on a scene read afresh for every run (untimed).
// Its parts are timed apart too, in runs of their own made as the command layer makes them:
// the copy for the step, the move, and the step kept (the comparison with the copy).
void BM_DragReleasePastOthers(benchmark::State& run) {
  using Clock = std::chrono::steady_clock;
  EditedScene scene(run);
  const int64_t keys = scene.keys();
  Clock::duration copying{}, moving{}, keeping{};
  int64_t parted = 0;
  bool byParts = false;
  for (auto _ : run) {
    run.PauseTiming();
    scene.reread(run);
    const int32_t offset = markTenthBeforeTenth(scene);
    run.ResumeTiming();
    if (!byParts) {
      runMoveKeys(scene.state, offset);
    } else {
      const Clock::time_point start = Clock::now();
      StepCopies copies(scene.state);
      if (!copies.copyActedTracks(StepReach::WithFollowers)) run.SkipWithError("no copies");
      const Clock::time_point copied = Clock::now();
      moveActedKeys(scene.state, offset);
      const Clock::time_point moved = Clock::now();
      copies.keep();
      keeping += Clock::now() - moved;
      moving += moved - copied;
      copying += copied - start;
      ++parted;
    }
    byParts = !byParts;
  }
  run.SetItemsProcessed(static_cast<int64_t>(run.iterations()) * keys);
  const auto perRun = [&](Clock::duration spent) {
    return std::chrono::duration<double, std::milli>(spent).count() / static_cast<double>(std::max<int64_t>(parted, 1));
  };
  run.counters["copy_ms"] = perRun(copying);
  run.counters["move_ms"] = perRun(moving);
  run.counters["keep_ms"] = perRun(keeping);
}

// The step of a shift of every key undone and redone, in turns: the motions are handed over,
// one per item, not copied.
void BM_UndoRedoOfAShift(benchmark::State& run) {
  EditedScene scene(run);
  scene.selectEveryItem();
  shiftWithStep(run, scene.state, 1);
  bool undo = true;
  for (auto _ : run) {
    if (!(undo ? undoStep(scene.state) : redoStep(scene.state))) run.SkipWithError("no step");
    undo = !undo;
  }
  countKeys(run, scene);
}

// The process's peak memory once one step of a Select All and Shift of every key is kept,
// against the bound of twice the key records and one and a half times the scene file. Run alone
// (one scene per process): the peak is the whole process's.
void BM_PeakMemoryWithAStepKept(benchmark::State& run) {
  EditedScene scene(run);
  scene.selectEveryItem();
  for (auto _ : run) {
    selectAllKeys(scene.state);
    shiftWithStep(run, scene.state, 1);
    run.PauseTiming();
    releaseHistory(scene.state);
    run.ResumeTiming();
  }
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  const double mib = 1024.0 * 1024.0;
  const double keyRecords = static_cast<double>(scene.keys()) * sizeof(MotionKey);
  const double file = static_cast<double>(std::filesystem::file_size(scene.file()));
  run.counters["peak_MiB"] = static_cast<double>(usage.ru_maxrss) * 1024.0 / mib;
  run.counters["bound_MiB"] = (2.0 * keyRecords + 1.5 * file) / mib;
  run.counters["key_records_MiB"] = keyRecords / mib;
  run.counters["file_MiB"] = file / mib;
}

void BM_AutoScale(benchmark::State& run) {
  EditedScene scene(run);
  scene.selectEveryItem();
  scene.markEveryKey();
  for (auto _ : run) autoScale(scene.state);
  countKeys(run, scene);
}

// The dope sheet drawn once, every key of the items acted on marked, the whole scene in view.
void BM_Redraw(benchmark::State& run) {
  EditedScene scene(run, drawDopeSheet);
  scene.selectEveryItem();
  scene.markEveryKey();
  scene.state.panel.viewSpan = scene.state.scene.lastFrame;
  updateView(scene.state);
  g_drawingCalls = 0;
  for (auto _ : run) redrawControl(scene.state.panel.canvas);
  countKeys(run, scene);
  run.counters["drawing_calls"] = benchmark::Counter(static_cast<double>(g_drawingCalls),
                                                     benchmark::Counter::kAvgIterations);
}

// A quarter million, a million and four million keys: the step from the first to the second
// leaves the processor's caches, the second step compares two scenes far beyond them.
constexpr int64_t kKeyCounts[] = {250000, 1000000, 4000000};

void bothScenes(benchmark::internal::Benchmark* bench) {
  for (int64_t kind : {ManyItems, OneItem}) {
    for (int64_t keys : kKeyCounts) bench->Args({keys, kind});
  }
  bench->ArgNames({"keys", "one_item"})->Unit(benchmark::kMillisecond);
}

void oneItem(benchmark::internal::Benchmark* bench) {
  for (int64_t keys : kKeyCounts) bench->Args({keys, OneItem});
  bench->ArgNames({"keys", "one_item"})->Unit(benchmark::kMillisecond);
}

BENCHMARK(BM_SelectAll)->Apply(bothScenes);
BENCHMARK(BM_RangeSelect)->Apply(bothScenes);
BENCHMARK(BM_Shift)->Apply(bothScenes);
BENCHMARK(BM_Scale)->Apply(bothScenes);
BENCHMARK(BM_Reduction)->Apply(bothScenes);
BENCHMARK(BM_Delete)->Apply(bothScenes);
BENCHMARK(BM_CopyEveryKey)->Apply(oneItem);
BENCHMARK(BM_PasteIntoTheMiddle)->Apply(oneItem);
BENCHMARK(BM_SelectAllThenShift)->Apply(bothScenes);
BENCHMARK(BM_SelectAllThenShiftWithHistory)->Apply(bothScenes);
BENCHMARK(BM_SelectAllThenMoveKeys)->Apply(bothScenes);
BENCHMARK(BM_SelectAllThenNudgeWithHistory)->Apply(bothScenes);
BENCHMARK(BM_MoveKeysPastOthers)->Apply(oneItem);
BENCHMARK(BM_DragReleasePastOthers)->Apply(oneItem);
BENCHMARK(BM_UndoRedoOfAShift)->Apply(bothScenes)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PeakMemoryWithAStepKept)->Apply(bothScenes)->Iterations(1);
BENCHMARK(BM_AutoScale)->Apply(bothScenes);
BENCHMARK(BM_Redraw)->Apply(bothScenes);

}  // namespace

BENCHMARK_MAIN();
