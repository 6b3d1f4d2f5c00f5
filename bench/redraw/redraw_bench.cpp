// The main panel's canvas redrawn in a real window, against the headless recording of the same
// picture, on a generated scene of a million keys. The module runs in process on the host's own
// tables; the window is the windowed front end's own, and the redraws are timed from inside
// its loop. A window redraw is the module's drawControl (the draw callback recorded, the canvas
// widget damaged), the toolkit's paint into the window's back buffer and onto the screen, and
// the X server's work up to XSync. Needs a display (bench/run.sh starts Xvfb when it has none).
//
//   keyloom-redraw-bench [REDRAWS]
#include <FL/Fl.H>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "bench_scenes.h"
#include "entry/stages.h"
#include "envelope/envelope_table.h"
#include "globals/info_messages.h"
#include "panels/panel_records.h"
#include "panels/panel_table.h"
#include "panels/recording.h"
#include "panels/user_actions.h"
#include "scene/scene_items.h"
#include "transcript/transcript.h"
#include "window/toolkit.h"
#include "window/window_driver.h"

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

struct Timings {
  std::vector<double> window;    // milliseconds per redraw
  std::vector<double> headless;  // milliseconds per recording
};

struct Run {
  EditorState* state = nullptr;
  int redraws = 0;
  std::size_t calls = 0;  // drawing calls in one picture
  Timings timings;
};

double millisecondsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Runs inside the main panel's loop, once the window is up; closes the panel when done.
void timeRedraws(void* data) {
  Run& run = *static_cast<Run*>(data);
  HostControl* canvas = run.state->panel.canvas;
  host::ControlRecord& record = host::recordOf(canvas);
  // The window is up once the display has mapped it and the toolkit has painted it once.
  while (Fl::first_window() == nullptr || !Fl::first_window()->visible_r()) Fl::wait(0.01);
  host::paintNow();
  run.calls = record.picture ? record.picture->calls.size() : 0;
  for (int i = 0; i < run.redraws; ++i) {
    const Clock::time_point start = Clock::now();
    canvas->drawControl(canvas, DrawModeRedraw);
    host::paintNow();
    run.timings.window.push_back(millisecondsSince(start));
  }
  for (int i = 0; i < run.redraws; ++i) {
    const Clock::time_point start = Clock::now();
    host::drawControlPicture(record);
    run.timings.headless.push_back(millisecondsSince(start));
  }
  host::closePanel(*run.state->panel.mainPanel, false);
}

double median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

// The benchmarks' large scene: 1 000 000 keys.
std::string largeScene(const fs::path& folder) {
  const fs::path path = folder / "redraw-1000000.lws";
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  scenegen::writeGeneratedScene(bench::sceneWithObjects(bench::kLargeObjects), out);
  return path.string();
}

}  // namespace

int main(int argc, char** argv) {
  const int redraws = argc > 1 ? std::max(1, std::atoi(argv[1])) : 200;
  if (!host::openWindowDisplay()) {
    std::fprintf(stderr, "keyloom-redraw-bench: no display: set DISPLAY\n");
    return 64;
  }
  const fs::path folder =
      fs::temp_directory_path() / ("keyloom-redraw-" + std::to_string(::getpid()));
  fs::create_directories(folder);
  const std::string scene = largeScene(folder);

  std::vector<std::string> transcript;
  host::captureTranscript(&transcript);
  host::WindowDriver windows;
  EditorState state;
  initEditorState(state);
  state.messages = host::infoMessagesTable();
  state.panels = host::panelServicesTable();
  state.itemInfo = host::itemInfoTable();
  state.envelopes = host::envelopeHandlerTable();
  std::snprintf(state.scene.scenePath, kPathSize, "%s", scene.c_str());
  state.panels->userData = host::layoutFunctionTable();
  host::layoutFunctionTable()->loadScene(state.scene.scenePath, state.scene.scenePath);
  if (readScene(state) == 0) {
    std::fprintf(stderr, "keyloom-redraw-bench: the scene was not read\n");
    return 1;
  }

  Run run;
  run.state = &state;
  run.redraws = redraws;
  Fl::add_timeout(0.0, timeRedraws, &run);
  openMainPanel(state);
  const int32_t items = state.scene.itemCount;
  tearDown(state);
  fs::remove_all(folder);

  const double window = median(run.timings.window);
  const double headless = median(run.timings.headless);
  std::printf("canvas redraw on 1 000 000 keys (%d items, %zu drawing calls), median of %d:\n",
              items, run.calls, redraws);
  std::printf("  headless recording      %8.3f ms\n", headless);
  std::printf("  window redraw           %8.3f ms\n", window);
  std::printf("  ratio                   %8.2fx (goal: at most 3x)\n", window / headless);
  return window <= 3 * headless ? 0 : 1;
}
