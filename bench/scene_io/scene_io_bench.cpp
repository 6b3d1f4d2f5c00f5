// The module's reader and writer in process, against the stand-in host's own service tables,
// on generated scenes of a quarter million and a million keys. The host loads each scene once
// before the module's runs are timed, and the module's own calls of loadScene are answered
// without loading again, so that the reader's and the writer's times are their own; the
// host's load is timed on its own.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "entry/stages.h"
#include "envelope/envelope_table.h"
#include "globals/info_messages.h"
#include "panels/panel_table.h"
#include "scene/scene_items.h"
#include "scene_gen/generated_scene.h"
#include "transcript/transcript.h"

namespace fs = std::filesystem;

namespace {


fs::path workFolder() {
  static const fs::path folder = [] {
    fs::path path = fs::temp_directory_path() / "keyloom-bench";
    fs::create_directories(path);
    return path;
  }();
  return folder;
}

// The scene of about `keys` keys, made once per run of the benchmark program.
const fs::path& sceneWithKeys(int64_t keys) {
  static std::map<int64_t, fs::path> scenes;
  auto found = scenes.find(keys);
  if (found != scenes.end()) return found->second;
  const fs::path path = workFolder() / ("scene-" + std::to_string(keys) + ".lws");
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  scenegen::writeGeneratedScene(scenegen::benchmarkShape(keys), out);
  return scenes.emplace(keys, path).first->second;
}

void setPath(char (&field)[kPathSize], const fs::path& path) {
  std::snprintf(field, kPathSize, "%s", path.string().c_str());
}

// The Layout functions the module reaches while it is timed: the scene is loaded already.
int32_t sceneAlreadyLoaded(const char*, const char*) { return 1; }

LayoutFunctions* loadedSceneLayout() {
  static LayoutFunctions table = [] {
    LayoutFunctions layout = *host::layoutFunctionTable();
    layout.loadScene = sceneAlreadyLoaded;
    return layout;
  }();
  return &table;
}

bool hostLoads(const fs::path& scene) {
  return host::layoutFunctionTable()->loadScene(scene.string().c_str(), scene.string().c_str()) != 0;
}

// A state wired to the host's tables, as the entry function leaves it before the stages.
EditorState hostState(const fs::path& scene) {
  EditorState state;
  initEditorState(state);
  state.messages = host::infoMessagesTable();
  state.panels = host::panelServicesTable();
  state.panels->userData = loadedSceneLayout();
  state.itemInfo = host::itemInfoTable();
  state.envelopes = host::envelopeHandlerTable();
  setPath(state.scenePath, scene);
  return state;
}

// Transcript lines of the host's scene loads stay in memory instead of going to the console.
std::vector<std::string>& quietTranscript() {
  static std::vector<std::string> lines;
  host::captureTranscript(&lines);
  lines.clear();
  return lines;
}

void setBytes(benchmark::State& run, const fs::path& scene) {
  run.SetBytesProcessed(static_cast<int64_t>(run.iterations()) *
                        static_cast<int64_t>(fs::file_size(scene)));
}

void BM_HostLoadScene(benchmark::State& run) {
  const fs::path& scene = sceneWithKeys(run.range(0));
  quietTranscript();
  for (auto _ : run) {
    if (!hostLoads(scene)) run.SkipWithError("the host could not load the scene");
    quietTranscript();
  }
  setBytes(run, scene);
}

// readScene: the text read, every key allocated and handed to insertKey, the item list built.
void BM_ReadScene(benchmark::State& run) {
  const fs::path& scene = sceneWithKeys(run.range(0));
  quietTranscript();
  if (!hostLoads(scene)) run.SkipWithError("the host could not load the scene");
  for (auto _ : run) {
    EditorState state = hostState(scene);
    if (readScene(state) == 0) run.SkipWithError("readScene failed");
    run.PauseTiming();
    tearDown(state);
    quietTranscript();
    run.ResumeTiming();
  }
  setBytes(run, scene);
}

// writeScene of a scene read once: the source copied with every motion block written anew.
void BM_WriteScene(benchmark::State& run) {
  const fs::path& scene = sceneWithKeys(run.range(0));
  quietTranscript();
  if (!hostLoads(scene)) run.SkipWithError("the host could not load the scene");
  EditorState state = hostState(scene);
  if (readScene(state) == 0) {
    run.SkipWithError("readScene failed");
    return;
  }
  const fs::path saved = workFolder() / ("saved-" + std::to_string(run.range(0)) + ".lws");
  for (auto _ : run) {
    setPath(state.savePath, saved);
    if (writeScene(state) == 0) run.SkipWithError("writeScene failed");
    quietTranscript();
  }
  setBytes(run, scene);
  tearDown(state);
}

BENCHMARK(BM_HostLoadScene)->Arg(250000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadScene)->Arg(250000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteScene)->Arg(250000)->Arg(1000000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
