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
#include <sstream>
#include <string>
#include <vector>

#include "bench_scenes.h"
#include "entry/stages.h"
#include "entry/temp_folder.h"
#include "envelope/envelope_table.h"
#include "globals/info_messages.h"
#include "panels/panel_table.h"
#include "scene/scene_items.h"
#include "scene/scene_tokens.h"
#include "transcript/transcript.h"

namespace fs = std::filesystem;

namespace {

// A fresh folder of this run's own for the scenes, removed when the program ends.
const TempFolder& workFolder() {
  static const TempFolder folder;
  return folder;
}

// The scene of `objects` objects, made once per run of the benchmark program.
const fs::path& sceneWithObjects(int32_t objects) {
  static std::map<int32_t, fs::path> scenes;
  auto found = scenes.find(objects);
  if (found != scenes.end()) return found->second;
  const scenegen::SceneShape shape = bench::sceneWithObjects(objects);
  const fs::path path = workFolder().file("scene-" + std::to_string(scenegen::keyCount(shape)) + ".lws");
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  scenegen::writeGeneratedScene(shape, out);
  return scenes.emplace(objects, path).first->second;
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
  setPath(state.scene.scenePath, scene);
  return state;
}

// Transcript lines of the host's scene loads stay in memory instead of going to the console.
std::vector<std::string>& quietTranscript() {
  static std::vector<std::string> lines;
  host::captureTranscript(&lines);
  lines.clear();
  return lines;
}

void setCounters(benchmark::State& run, const fs::path& scene) {
  run.SetBytesProcessed(static_cast<int64_t>(run.iterations()) *
                        static_cast<int64_t>(fs::file_size(scene)));
  run.counters["keys"] = static_cast<double>(
      scenegen::keyCount(bench::sceneWithObjects(static_cast<int32_t>(run.range(0)))));
}

void BM_HostLoadScene(benchmark::State& run) {
  const fs::path& scene = sceneWithObjects(static_cast<int32_t>(run.range(0)));
  quietTranscript();
  for (auto _ : run) {
    if (!hostLoads(scene)) run.SkipWithError("the host could not load the scene");
    quietTranscript();
  }
  setCounters(run, scene);
}

// readScene: the text read, every key allocated and handed to insertKey, the item list built.
void BM_ReadScene(benchmark::State& run) {
  const fs::path& scene = sceneWithObjects(static_cast<int32_t>(run.range(0)));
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
  setCounters(run, scene);
}

// saveEditedScene of a scene read once: the source copied with every motion block written anew.
void BM_WriteScene(benchmark::State& run) {
  const fs::path& scene = sceneWithObjects(static_cast<int32_t>(run.range(0)));
  quietTranscript();
  if (!hostLoads(scene)) run.SkipWithError("the host could not load the scene");
  EditorState state = hostState(scene);
  if (readScene(state) == 0) {
    run.SkipWithError("readScene failed");
    return;
  }
  const fs::path saved = workFolder().file("saved-" + scene.filename().string());
  for (auto _ : run) {
    setPath(state.scene.savePath, saved);
    if (saveEditedScene(state) != SceneSaved) run.SkipWithError("the save failed");
    quietTranscript();
  }
  setCounters(run, scene);
  tearDown(state);
}

// One decimal read at a time over the keys' values lines of the million-key scene (the lines
// that end in a blank before the line feed): the number read on its own, without the records
// or the rest of the reader around it.
void BM_ReadValueDecimals(benchmark::State& run) {
  static const std::string values = [] {
    std::ostringstream scene;
    scenegen::writeGeneratedScene(bench::sceneWithObjects(bench::kLargeObjects), scene);
    std::istringstream lines(scene.str());
    std::string all;
    for (std::string line; std::getline(lines, line);) {
      if (line.size() > 1 && line.back() == ' ') all += line + '\n';
    }
    return all;
  }();
  int64_t decimals = 0;
  for (auto _ : run) {
    size_t pos = 0;
    double value = 0;
    double sum = 0;
    int64_t count = 0;
    while (readSceneDecimal(values, pos, value)) {
      sum += value;
      ++count;
    }
    benchmark::DoNotOptimize(sum);
    decimals = count;
  }
  run.counters["ns_per_decimal"] = benchmark::Counter(
      static_cast<double>(decimals) * static_cast<double>(run.iterations()),
      benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  run.counters["decimals"] = static_cast<double>(decimals);
}

// Each benchmark is named by the scene's count of objects; the keys stand in its counters.
void sceneSizes(benchmark::internal::Benchmark* run) {
  run->ArgName("objects")->Arg(bench::kSmallObjects)->Arg(bench::kLargeObjects);
  run->Unit(benchmark::kMillisecond);
}

BENCHMARK(BM_HostLoadScene)->Apply(sceneSizes);
BENCHMARK(BM_ReadScene)->Apply(sceneSizes);
BENCHMARK(BM_WriteScene)->Apply(sceneSizes);
BENCHMARK(BM_ReadValueDecimals)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
