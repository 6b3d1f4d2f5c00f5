// The module's allocations fail one at a time: one editing session, played again with its N-th
// allocation failed for every N over the allocations that the session makes. Whichever fails,
// the run must not crash or leak (the sanitizers watch), must tell the user at once in one line
// ("Couldn't allocate memory !!" for a failure that throws, the message of the place that
// checks for the others), must break no editor invariant, must leave the panel usable and the
// settings written, and the operation that was running must have completed or left every
// motion as it was; a run that still saves must save a scene that reads back as the panel held
// it. A failure the module gets round without a word must change nothing.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

#include "module_allocations.h"
#include "platform/executable_path.h"
#include "support/every_dialog_session.h"

namespace fs = std::filesystem;

namespace {

// After the session of every dialog: a cut, a band, zooming, a scroll, deleting, MULTI mode,
// undoing and redoing.
constexpr const char* kMoreCommands =
    "key S\nkey c\nkey Left\nkey .\nkey ,\nkey a\n"
    "mouse down 240 40 shift\nmouse move 600 120\nmouse up 600 120 shift\n"
    "key Up\nkey Delete\nkey ]\nmouse down 100 61\nmouse up 100 61\nkey S\nkey Delete\n"
    "key [\nset #2 10\nmouse down 300 47\nmouse up 300 47 ctrl\nkey z\nkey z\nkey Z\n";

// Every motion's contents, field by field, marks included.
std::string motionsOf(const EditorState& state) {
  std::ostringstream text;
  for (int32_t i = 0; i < state.itemCount; ++i) {
    const Motion* motion = state.items[i].motion;
    text << "item " << i << ":";
    if (motion == nullptr) {
      text << " none\n";
      continue;
    }
    text << " keys " << motion->keyCount << " last " << motion->lastKeyFrame << " channels "
         << motion->channelCount << " end " << motion->endBehavior << "\n";
    const int32_t values = std::clamp(motion->channelCount + 1, 0, KL_MAX_CHANNELS + 1);
    for (const MotionKey* key = motion->firstKey; key != nullptr; key = key->next) {
      text << "  " << key->frame << " " << key->linear << " " << key->tension << " "
           << key->continuity << " " << key->bias << " |";
      for (int32_t c = 0; c < values; ++c) text << " " << key->values[c];
      text << "\n";
    }
  }
  return text.str();
}

// The settings file of the module under test: beside this program a reference file points
// into a folder of its own.
class SettingsFolder {
 public:
  SettingsFolder() {
    char program[kPathSize];
    if (!executablePath(program, sizeof program)) return;
    folder_ = fs::temp_directory_path() / ("keyloom-alloc-settings-" + std::to_string(getpid()));
    fs::create_directories(folder_);
    reference_ = fs::path(program).parent_path() / "plugdir.ref";
    std::ofstream(reference_) << (folder_.string() + "/") << "\n";
  }
  ~SettingsFolder() {
    std::error_code ignored;
    fs::remove(reference_, ignored);
    fs::remove_all(folder_, ignored);
  }

  // Puts a settings file with paths that no run chooses.
  void reset() const { std::ofstream(file()) << "before\nbefore\n"; }
  std::string firstLine() const {
    std::ifstream in(file());
    std::string line;
    std::getline(in, line);
    return line;
  }

 private:
  fs::path file() const { return folder_ / "Keyloom.env"; }
  fs::path folder_;
  fs::path reference_;
};

struct FaultRun {
  session::SessionReport report;
  // The motions when the main panel opened, then after each action.
  std::vector<std::string> motionsAfter;
  // The action during which the fault hit: 0 before the main panel opened, -1 after it closed.
  int64_t failedAction = -1;
  int64_t allocations = 0;               // the module's allocations the run made
  std::string site;
  bool throwing = false;  // the failed call threw
  std::string settingsLine;
};

FaultRun runFailing(int64_t failAt, const SettingsFolder& settings) {
  FaultRun run;
  session::SessionSetup setup = session::everyDialogSession();
  setup.mainCommands += kMoreCommands;
  setup.serverRunning = [failAt](bool running) {
    if (running) {
      alloc_faults::arm(failAt);
    } else {
      alloc_faults::disarm();
    }
  };
  bool failedBefore = false;
  bool opened = false;
  setup.afterEachAction = [&](const EditorState& state, int64_t action) {
    // The main panel opened once more: a save that failed brought it back, and the session's
    // script has no more for it. The failure, if it is new, came after the main panel.
    if (action == 0 && std::exchange(opened, true)) {
      failedBefore = alloc_faults::failed();
      return;
    }
    if (!failedBefore && alloc_faults::failed()) run.failedAction = action;
    failedBefore = alloc_faults::failed();
    run.motionsAfter.push_back(motionsOf(state));
  };
  settings.reset();
  run.report = session::runSession(setup);
  run.allocations = alloc_faults::moduleAllocations();
  run.site = alloc_faults::failedSite();
  run.throwing = alloc_faults::failedThrowing();
  run.settingsLine = settings.firstLine();
  return run;
}

const std::string kNoMemory = "\"Couldn't allocate memory !!\"";

std::string allOf(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  return text;
}

TEST(AllocationFailure, EveryAllocationOfASessionFailedInTurn) {
  const SettingsFolder settings;
  const FaultRun clean = runFailing(0, settings);
  ASSERT_TRUE(clean.report.findings.empty()) << allOf(clean.report.findings);
  ASSERT_FALSE(clean.report.scriptFailed) << allOf(clean.report.transcript);
  ASSERT_TRUE(clean.report.messages.empty()) << allOf(clean.report.messages);
  ASSERT_TRUE(clean.report.savedSceneRead);
  ASSERT_GT(clean.allocations, 0);
  ASSERT_TRUE(clean.settingsLine.ends_with("/source.lws")) << clean.settingsLine;

  for (int64_t n = 1; n <= clean.allocations; ++n) {
    const FaultRun run = runFailing(n, settings);
    const bool panelOpen = run.report.mainPanelOpened;
    const std::string when = !panelOpen               ? "before the main panel"
                             : run.failedAction < 0   ? "after the main panel"
                             : run.failedAction == 0 ? "as the main panel opened"
                                                      : "in action " + std::to_string(run.failedAction);
    const std::string fault = "allocation " + std::to_string(n) + " of " +
                              std::to_string(clean.allocations) + " (" + when + "), in " + run.site;
    // KEYLOOM_ALLOC_PRINT=1 shows each run's fault and transcript.
    if (std::getenv("KEYLOOM_ALLOC_PRINT")) {
      std::printf("%s\n%s", fault.c_str(), allOf(run.report.transcript).c_str());
    }
    ASSERT_TRUE(alloc_faults::failed()) << fault << ": the run made fewer allocations";
#if defined(__SANITIZE_ADDRESS__)
    // Leaks are told for the run that made them (the sanitizer's check at exit would not say).
    EXPECT_EQ(__lsan_do_recoverable_leak_check(), 0) << fault << ": memory leaked";
#endif
    EXPECT_TRUE(run.report.findings.empty()) << fault << ":\n" << allOf(run.report.findings);
    // Told at once, with no second line: a failure that threw as "Couldn't allocate memory !!"
    // (once), the others as the place that checks for them says. What follows from the
    // failure may say more, each in one line. A failure that the module gets round without a
    // word (a sort's spare buffer, a copy made once more) must leave the operation completed.
    const std::vector<std::string>& said = run.report.messages;
    for (const std::string& message : said) {
      EXPECT_EQ(message.find("\" \""), std::string::npos) << fault << ": " << message;
    }
    if (said.empty()) {
      const auto at = static_cast<std::size_t>(std::max<int64_t>(run.failedAction, 0));
      if (run.failedAction >= 0 && at < run.motionsAfter.size() && at < clean.motionsAfter.size()) {
        EXPECT_EQ(run.motionsAfter[at], clean.motionsAfter[at])
            << fault << ": unreported, yet not completed";
      } else {
        EXPECT_TRUE(run.report.savedSceneRead)
            << fault << ": unreported, yet the session did not save";
      }
    } else if (run.throwing) {
      EXPECT_EQ(said.front(), kNoMemory) << fault;
      EXPECT_EQ(std::count(said.begin(), said.end(), kNoMemory), 1)
          << fault << ":\n" << allOf(said);
    }
    if (run.failedAction >= 0) {
      // The main panel opened after the failure or was open: it stays usable to the end and
      // the session saves; the operation that failed completed or changed nothing.
      EXPECT_FALSE(run.report.scriptFailed) << fault << ":\n" << allOf(run.report.transcript);
      EXPECT_TRUE(run.report.savedSceneRead) << fault;
      const auto at = static_cast<std::size_t>(run.failedAction);
      if (at > 0 && at < run.motionsAfter.size() && at < clean.motionsAfter.size()) {
        const std::string& before = clean.motionsAfter[at - 1];
        const std::string& after = run.motionsAfter[at];
        const bool whole = after == before || after == clean.motionsAfter[at];
        EXPECT_TRUE(whole) << fault << ": a motion was left half changed\n--- before ---\n"
                           << before << "--- completed ---\n" << clean.motionsAfter[at]
                           << "--- left ---\n" << after;
      }
    }
    // A failed stage still leaves the paths remembered (the source chosen in the first). A
    // settings file that could not be located is not written; one whose writing failed keeps
    // what it held.
    const std::vector<std::string>& lines = run.report.transcript;
    const bool sceneChosen = std::any_of(lines.begin(), lines.end(), [](const std::string& line) {
      return line.starts_with("scene load");
    });
    const bool remembered = run.settingsLine.ends_with("/source.lws");
    const bool afterPanel = panelOpen && run.failedAction < 0;
    if (run.site.find("locateSettings") != std::string::npos) {
      EXPECT_EQ(run.settingsLine, "before") << fault;
    } else if (sceneChosen && !afterPanel) {
      EXPECT_TRUE(remembered) << fault << ": " << run.settingsLine;
    } else {
      EXPECT_TRUE(remembered || run.settingsLine == "before") << fault << ": " << run.settingsLine;
    }
  }
}

}  // namespace
