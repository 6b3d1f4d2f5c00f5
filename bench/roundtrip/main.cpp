// keyloom-roundtrip: times whole processes on generated scenes and prints the results table.
//
// For each scene size it runs, in fresh processes: keyloom-host reading the scene and
// cancelling the main panel (host load and read), keyloom-host saving the scene (host load,
// read, write, host load of the new file), the stdio baseline reading and writing the same
// scene, and `cp` copying the file, the floor that no reading and writing goes below. Each run
// is repeated, each time after sync(), and the fastest wall time is kept; peak memory is the
// largest resident set of the process (wait4's ru_maxrss). Every saved scene must equal its
// source, since the generator writes the module's own layout, and the baseline's must equal
// the host's.
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "bench_scenes.h"
#include "hostapi/envelope_handler.h"
#include "scene_gen/generated_scene.h"

namespace fs = std::filesystem;

namespace {

struct Options {
  std::string host;
  std::string baseline;
  std::string generator;
  std::string copy = "cp";
  fs::path work = "bench-work";
  int repeat = 5;
  scenegen::SceneShape shape = bench::kSceneShape;
  std::vector<int> objects = {bench::kSmallObjects, bench::kLargeObjects};
};

struct Measure {
  double seconds = 0;
  double peakMegabytes = 0;
};

struct SceneSize {
  long long keys;
  fs::path scene;
  double fileMegabytes;
};

[[noreturn]] void fail(const std::string& what) {
  std::cerr << "keyloom-roundtrip: " << what << "\n";
  std::exit(1);
}

constexpr double kMegabyte = 1024.0 * 1024.0;

// Runs `inChild` in a fresh process, which it ends itself (an exit status of 0 is success), and
// measures that process; `what` names it when it fails.
template <typename InChild>
Measure measureProcess(const std::string& what, InChild inChild) {
  const auto start = std::chrono::steady_clock::now();
  const pid_t child = fork();
  if (child < 0) fail("cannot start a process");
  if (child == 0) {
    inChild();
    _exit(127);
  }
  int status = 0;
  rusage usage{};
  if (wait4(child, &status, 0, &usage) != child) fail("lost a child process");
  const auto end = std::chrono::steady_clock::now();
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    fail(what + " failed (status " + std::to_string(status) + ")");
  }
  return {std::chrono::duration<double>(end - start).count(),
          static_cast<double>(usage.ru_maxrss) * 1024.0 / kMegabyte};
}

// Runs the command in `directory`, standard output and error to `logFile`.
Measure runOnce(const std::vector<std::string>& command, const fs::path& directory,
                const fs::path& logFile) {
  return measureProcess(command[0] + ", see " + logFile.string(), [&] {
    if (chdir(directory.c_str()) != 0) return;
    std::FILE* log = std::fopen(logFile.c_str(), "w");
    if (log == nullptr) return;
    dup2(fileno(log), 1);
    dup2(fileno(log), 2);
    std::vector<char*> argv;
    for (const std::string& word : command) argv.push_back(const_cast<char*>(word.c_str()));
    argv.push_back(nullptr);
    execvp(argv[0], argv.data());
  });
}

template <typename Run>
Measure best(const Options& options, Run run) {
  Measure best{1e300, 0};
  for (int i = 0; i < options.repeat; ++i) {
    // Every run writes a file of the scene's size; what the one before it left for the disk is
    // written out first, so that no run waits for another's writes.
    sync();
    const Measure m = run();
    best.seconds = std::min(best.seconds, m.seconds);
    best.peakMegabytes = std::max(best.peakMegabytes, m.peakMegabytes);
  }
  return best;
}

Measure runBest(const Options& options, const std::vector<std::string>& command,
                const fs::path& logFile) {
  return best(options, [&] { return runOnce(command, options.work, logFile); });
}

// The key records alone in a fresh process, as a read of the scene allocates them (one zeroed
// record a key, written to) and the teardown frees them: the part of a whole-process round trip
// that is the same however the file is read and written.
Measure keyRecordsBest(const Options& options, long long keys) {
  return best(options, [&] {
    return measureProcess("the key records", [keys] {
      std::vector<MotionKey*> records(static_cast<size_t>(keys));
      for (long long k = 0; k < keys; ++k) {
        auto* key = static_cast<MotionKey*>(std::calloc(1, sizeof(MotionKey)));
        if (key == nullptr) _exit(1);
        key->frame = static_cast<int32_t>(k);
        records[static_cast<size_t>(k)] = key;
      }
      for (MotionKey* key : records) std::free(key);
      _exit(0);
    });
  });
}

bool sameFiles(const fs::path& a, const fs::path& b) {
  std::ifstream first(a, std::ios::binary);
  std::ifstream second(b, std::ios::binary);
  if (!first || !second) return false;
  std::vector<char> x(1 << 20);
  std::vector<char> y(1 << 20);
  while (true) {
    first.read(x.data(), static_cast<std::streamsize>(x.size()));
    second.read(y.data(), static_cast<std::streamsize>(y.size()));
    if (first.gcount() != second.gcount()) return false;
    if (!std::equal(x.begin(), x.begin() + first.gcount(), y.begin())) return false;
    if (first.gcount() == 0) return true;
  }
}

void writeText(const fs::path& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << text;
  if (!out) fail("cannot write " + path.string());
}

std::string hostScript(const std::string& scene, const std::string& saved) {
  std::string text = "set \"Original Scene File\" \"" + scene + "\"\nok\n";
  if (saved.empty()) return text + "cancel\n";
  return text + "set \"Save Scene File\" \"" + saved + "\"\nok\n";
}

std::string absolute(const std::string& path) { return fs::absolute(path).string(); }

int count(const std::string& option, const std::string& value) {
  int parsed = 0;
  const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), parsed);
  if (error != std::errc() || end != value.data() + value.size() || parsed < 0) {
    fail("not a count for " + option + ": " + value);
  }
  return parsed;
}

Options parse(int argc, char** argv) {
  Options options;
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string option = argv[i];
    const std::string value = argv[i + 1];
    if (option == "--host") options.host = absolute(value);
    else if (option == "--baseline") options.baseline = absolute(value);
    else if (option == "--generator") options.generator = absolute(value);
    else if (option == "--copy") options.copy = value;
    else if (option == "--work") options.work = fs::absolute(value);
    else if (option == "--repeat") options.repeat = std::max(1, count(option, value));
    else if (option == "--keys") options.shape.keysPerMotion = count(option, value);
    else if (option == "--objects") options.objects = {count(option, value) / 4, count(option, value)};
    else fail("unknown option " + option);
  }
  if ((argc - 1) % 2 != 0 || options.host.empty() || options.baseline.empty() ||
      options.generator.empty()) {
    fail("usage: keyloom-roundtrip --host FILE --baseline FILE --generator FILE [--work DIR]\n"
         "       [--copy PROGRAM] [--repeat N] [--objects N] [--keys N]");
  }
  if (options.shape.keysPerMotion < 1 || options.objects.front() < 1) {
    fail("the scenes need at least one key a motion and four objects in the larger one");
  }
  return options;
}

SceneSize makeScene(const Options& options, int objects) {
  scenegen::SceneShape shape = options.shape;
  shape.objects = objects;
  SceneSize size;
  size.keys = scenegen::keyCount(shape);
  size.scene = options.work / ("scene-" + std::to_string(size.keys) + ".lws");
  runOnce({options.generator, "--objects", std::to_string(objects), "--bones",
           std::to_string(shape.bonesPerObject), "--lights", std::to_string(shape.lights),
           "--keys", std::to_string(shape.keysPerMotion), "--output", size.scene.string()},
          options.work, options.work / "generator.log");
  size.fileMegabytes = static_cast<double>(fs::file_size(size.scene)) / kMegabyte;
  return size;
}

void printRow(const char* what, const SceneSize& size, const Measure& m) {
  std::printf("| %-34s | %9lld | %7.1f | %8.3f | %8.1f |\n", what, size.keys, size.fileMegabytes,
              m.seconds, m.peakMegabytes);
}

const char* verdict(bool met) { return met ? "met" : "MISSED"; }

}  // namespace

int main(int argc, char** argv) {
  const Options options = parse(argc, argv);
  fs::create_directories(options.work);

  std::printf("| %-34s | %9s | %7s | %8s | %8s |\n", "run", "keys", "file MB", "time s",
              "peak MB");
  std::printf("|%s|%s|%s|%s|%s|\n", std::string(36, '-').c_str(), std::string(11, '-').c_str(),
              std::string(9, '-').c_str(), std::string(10, '-').c_str(),
              std::string(10, '-').c_str());
  std::vector<SceneSize> sizes;
  std::vector<Measure> roundTrips;
  std::vector<Measure> baselines;
  std::vector<Measure> copies;
  std::vector<Measure> keyRecords;
  for (int objects : options.objects) {
    const SceneSize size = makeScene(options, objects);
    const std::string scene = size.scene.filename().string();
    const std::string tag = std::to_string(size.keys);
    const fs::path hostSaved = options.work / ("host-saved-" + tag + ".lws");
    const fs::path baselineSaved = options.work / ("stdio-saved-" + tag + ".lws");
    const fs::path copied = options.work / ("copied-" + tag + ".lws");

    writeText(options.work / ("read-" + tag + ".ks"), hostScript(scene, ""));
    writeText(options.work / ("round-" + tag + ".ks"), hostScript(scene, hostSaved.filename().string()));
    const fs::path log = options.work / "host.log";
    const Measure read = runBest(options, {options.host, "--script", "read-" + tag + ".ks",
                                           "--transcript", "read-" + tag + ".txt"}, log);
    const Measure round = runBest(options, {options.host, "--script", "round-" + tag + ".ks",
                                            "--transcript", "round-" + tag + ".txt"}, log);
    if (!sameFiles(hostSaved, size.scene)) fail(hostSaved.string() + " differs from its source");
    const Measure baseline = runBest(options, {options.baseline, size.scene.string(),
                                               baselineSaved.string()},
                                     options.work / "baseline.log");
    if (!sameFiles(baselineSaved, hostSaved)) fail(baselineSaved.string() + " differs from the host's");
    const Measure copy = runBest(options, {options.copy, size.scene.string(), copied.string()},
                                 options.work / "copy.log");
    if (!sameFiles(copied, size.scene)) fail(copied.string() + " differs from its source");

    printRow("keyloom-host: host load, read", size, read);
    printRow("keyloom-host: round trip", size, round);
    printRow("stdio baseline: read, write", size, baseline);
    printRow("cp: copy of the file", size, copy);
    const Measure records = keyRecordsBest(options, size.keys);
    printRow("key records alone: calloc, free", size, records);
    sizes.push_back(size);
    roundTrips.push_back(round);
    baselines.push_back(baseline);
    copies.push_back(copy);
    keyRecords.push_back(records);
  }

  const size_t large = sizes.size() - 1;
  const double speedup = baselines[large].seconds / roundTrips[large].seconds;
  const double copyTimes = roundTrips[large].seconds / copies[large].seconds;
  const double keyRatio = static_cast<double>(sizes[large].keys) / static_cast<double>(sizes[0].keys);
  const double timeRatio = roundTrips[large].seconds / roundTrips[0].seconds;
  const double budget =
      static_cast<double>(sizes[large].keys) * 168.0 / kMegabyte + 1.5 * sizes[large].fileMegabytes;
  std::printf("\n");
  std::printf("speed:  the round trip is %.1fx faster than the stdio baseline (goal: at least 8x,"
              " further out 10x): %s\n",
              speedup, verdict(speedup >= 8.0));
  std::printf("copy:   the round trip takes %.1fx the time of cp (goal: at most 8x, further out 5x):"
              " %s\n",
              copyTimes, verdict(copyTimes <= 8.0));
  std::printf("floor:  the key records alone take %.1fx the time of cp; the rest of the round trip"
              " %.1fx\n",
              keyRecords[large].seconds / copies[large].seconds,
              (roundTrips[large].seconds - keyRecords[large].seconds) / copies[large].seconds);
  std::printf("linear: %.1fx the keys take %.2fx the time (goal: at most %.2fx): %s\n", keyRatio,
              timeRatio, keyRatio * 4.5 / 4.0, verdict(timeRatio <= keyRatio * 4.5 / 4.0));
  std::printf("memory: peak %.1f MB for %lld keys in %.1f MB (goal: at most %.1f MB = 168 bytes a key"
              " + 1.5x the file): %s\n",
              roundTrips[large].peakMegabytes, sizes[large].keys, sizes[large].fileMegabytes, budget,
              verdict(roundTrips[large].peakMegabytes <= budget));
  return 0;
}
