// keyloom-soak: runs a long session (the main panel's part of a keyloom-session-gen script) on
// a scene, in process through the stand-in host with the session watch: the editor state is
// checked every --check-every actions, the saved scene is read back and compared with what the
// panel held, and every motion must come back. It also measures memory: first the same scene
// opened and saved with no action (the scene's own), then the session; the session's peak may
// exceed the scene's own by no more than the keys it added and the clipboard, and some slack.
//   keyloom-soak SCENE SCRIPT [--check-every N]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>

#include "hostapi/envelope_handler.h"
#include "state/editor_state.h"
#include "support/session_run.h"

#ifdef __linux__
#include <sys/resource.h>
#endif

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kMemoryTellsNothing = true;  // freed memory waits in the sanitizer's quarantine
#else
constexpr bool kMemoryTellsNothing = false;
#endif

// The process's peak resident memory in KiB, or -1 where it cannot be had or tells nothing.
long long peakKiB() {
  if (kMemoryTellsNothing) return -1;
#ifdef __linux__
  rusage usage{};
  if (getrusage(RUSAGE_SELF, &usage) == 0) return usage.ru_maxrss;
#endif
  return -1;
}

bool readFile(const char* path, std::string& text) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream all;
  all << in.rdbuf();
  text = all.str();
  return true;
}

bool report(const char* what, const session::SessionReport& run) {
  std::printf("%s: %lld actions, %lld keys held at the save (%lld at most), clipboard up to %lld keys, "
              "%lld drags of marked keys\n",
              what, static_cast<long long>(run.actions), static_cast<long long>(run.heldKeys),
              static_cast<long long>(run.peakHeldKeys), static_cast<long long>(run.clipboardKeys),
              static_cast<long long>(run.keyDragsStarted));
  bool sound = run.findings.empty() && !run.scriptFailed && run.mainPanelClosedWithOk && run.savedSceneRead;
  for (const std::string& finding : run.findings) std::printf("  finding: %s\n", finding.c_str());
  if (run.scriptFailed) {
    for (const std::string& line : run.transcript) {
      if (line.rfind("script line", 0) == 0) std::printf("  %s\n", line.c_str());
    }
  }
  if (!run.savedSceneRead) std::printf("  the saved scene was not read back\n");
  return sound;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3 && !(argc == 5 && std::strcmp(argv[3], "--check-every") == 0)) {
    std::fprintf(stderr, "usage: keyloom-soak SCENE SCRIPT [--check-every N]\n");
    return 64;
  }
  session::SessionSetup setup;
  std::string script;
  if (!readFile(argv[1], setup.sceneText) || !readFile(argv[2], script)) {
    std::fprintf(stderr, "keyloom-soak: cannot read %s or %s\n", argv[1], argv[2]);
    return 64;
  }
  setup.checkEvery = argc == 5 ? std::max(1LL, std::atoll(argv[4])) : 100;

  const session::SessionReport opened = session::runSession(setup);
  const long long sceneOwn = peakKiB();
  bool sound = report("opened and saved", opened);

  setup.mainCommands = script;
  const auto start = std::chrono::steady_clock::now();
  const session::SessionReport soak = session::runSession(setup);
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  const long long peak = peakKiB();
  sound = report("session", soak) && sound;
  std::printf("session time: %.1f s\n", seconds);

  if (peak >= 0) {
    // Keys added beyond the scene's, and the clipboard, at one key record each; the watch's
    // own copies of them for the comparison; the undo history, which holds at most its key limit
    // or a hundred steps of the whole scene; and 16 MiB for the allocator's slack.
    const long long added = std::max(0LL, static_cast<long long>(soak.peakHeldKeys - opened.heldKeys));
    const long long history = std::min(static_cast<long long>(kHistoryKeyLimit),
                                       kHistoryStepLimit * static_cast<long long>(soak.peakHeldKeys));
    const long long allowed =
        sceneOwn + (added + soak.clipboardKeys) * 3 * static_cast<long long>(sizeof(MotionKey)) / 1024 +
        history * static_cast<long long>(sizeof(MotionKey)) / 1024 + 16 * 1024;
    std::printf("peak memory: scene's own %lld KiB, session %lld KiB, allowed %lld KiB\n", sceneOwn, peak, allowed);
    if (peak > allowed) {
      std::printf("  the session's peak memory exceeds the scene's own and the clipboard's\n");
      sound = false;
    }
  }
  return sound ? 0 : 1;
}
