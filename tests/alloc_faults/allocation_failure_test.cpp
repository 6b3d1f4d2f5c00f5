// The module's allocations fail one at a time: one editing session, played again with its N-th
// allocation failed for every N over the allocations that the session makes. Whichever fails,
// the run must not crash or leak (the sanitizers watch), must tell the user at once in one line
// ("Couldn't allocate memory !!" for a failure that throws, the message of the place that
// checks for the others), must break no editor invariant, must leave the panel usable and the
// settings written, and the operation that was running must have completed or left every
// motion as it was; a run that still saves must save a scene that reads back as the panel held
// it. A failure the module gets round without a word must change nothing.
//
// Then each command alone: the session's lines up to one of them, with one call refused in it,
// each of the module's allocations and each copyMotion and newMotion call of the envelope
// handler in turn, and once more with an undo after that line. The command must complete, or
// change nothing (the motions and the clipboard) and say so; the undo after it must bring back
// what was there before it, or, after a command that changed nothing, undo the step before.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

#include "edit/history.h"
#include "envelope/motion_store.h"
#include "faults/fault_plan.h"
#include "module_allocations.h"
#include "platform/executable_path.h"
#include "support/every_dialog_session.h"

namespace fs = std::filesystem;

namespace {

// After the session of every dialog: a motion panel edit given up with Cancel, a cut of more
// keys than the clipboard held, a band, zooming, a scroll, deleting, MULTI mode, undoing and
// redoing.
constexpr const char* kMoreCommands =
    "press \"Motion Panel\"\nkey Up\nkey S\nkey c\nkey Down\nkey Left\nkey .\nkey ,\nkey a\n"
    "mouse down 240 40 shift\nmouse move 600 120\nmouse up 600 120 shift\n"
    "key Up\nkey Delete\nkey ]\nmouse down 100 61\nmouse up 100 61\nkey S\nkey Delete\n"
    "key [\nset #2 10\nmouse down 300 47\nmouse up 300 47 ctrl\nkey z\nkey z\nkey Z\n";

constexpr const char* kMotionPanelTitle = "Keyloom version 1.3";

// The session of every dialog and the commands above; the motion panel's third opening changes
// the shown key and is then cancelled, so that the motion must come back as it was.
session::SessionSetup editingSession() {
  session::SessionSetup setup = session::everyDialogSession();
  setup.mainCommands += kMoreCommands;
  auto motionPanels = std::make_shared<int>(0);
  setup.answers = [answers = setup.answers, motionPanels](const std::string& title,
                                                          const std::vector<std::string>& labels) {
    if (title == kMotionPanelTitle && ++*motionPanels == 3) {
      return std::vector<std::string>{"set \"X Position\" 7", "cancel"};
    }
    return answers(title, labels);
  };
  return setup;
}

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
  session::SessionSetup setup = editingSession();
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

// ---- one command at a time: each line of the session run with one call refused in it ----

// What may fail: one of the module's own allocations, or a call of the envelope handler that it
// refuses (the N-th copyMotion fails, the N-th newMotion gives null).
enum class Refused { Allocation, Copy, NewMotion };

struct Fault {
  Refused what = Refused::Allocation;
  int64_t n = 0;  // from 1 since the module's entry; 0: nothing refused
};

const char* nameOf(Refused what) {
  switch (what) {
    case Refused::Allocation: return "allocation";
    case Refused::Copy: return "copyMotion call";
    case Refused::NewMotion: return "newMotion call";
  }
  return "";
}

std::vector<std::string> sessionLines() {
  std::vector<std::string> lines;
  std::istringstream text(editingSession().mainCommands);
  for (std::string line; std::getline(text, line);) {
    if (!line.empty()) lines.push_back(line);
  }
  return lines;
}

// The motions and the clipboard's keys.
std::string editedOf(const EditorState& state) {
  std::ostringstream text;
  text << motionsOf(state) << "clipboard:";
  for (const MotionKey* key = state.clipboard; key != nullptr; key = key->next) {
    text << " " << key->frame;
  }
  text << "\n";
  return text.str();
}

struct LineRun {
  session::SessionReport report;
  std::string edited;  // after the last action of the lines run
  bool nothingToUndo = true;
  int64_t calls[3] = {};  // each kind's calls by then, counted from the module's entry
  std::string site;       // of a failed allocation
};

// The session's first `count` lines, then an undo when asked, then the save.
LineRun runLines(const std::vector<std::string>& lines, std::size_t count, bool undo, Fault fault) {
  LineRun run;
  session::SessionSetup setup = editingSession();
  setup.mainCommands.clear();
  for (std::size_t i = 0; i < count; ++i) setup.mainCommands += lines[i] + "\n";
  if (undo) setup.mainCommands += "key z\n";
  long long copies = 0;
  long long motions = 0;
  setup.serverRunning = [&](bool running) {
    if (!running) {
      alloc_faults::disarm();
      return;
    }
    copies = host::copyMotionCalls();
    motions = host::newMotionCalls();
    if (fault.n > 0 && fault.what == Refused::Copy) {
      host::faultPlan().copyCalls.insert(copies + fault.n);
    }
    if (fault.n > 0 && fault.what == Refused::NewMotion) {
      host::faultPlan().motionCalls.insert(motions + fault.n);
    }
    alloc_faults::arm(fault.what == Refused::Allocation ? fault.n : 0);
  };
  setup.afterEachAction = [&](const EditorState& state, int64_t) {
    run.edited = editedOf(state);
    run.nothingToUndo = state.history == nullptr || state.history->undo.empty();
    run.calls[static_cast<int>(Refused::Allocation)] = alloc_faults::moduleAllocations();
    run.calls[static_cast<int>(Refused::Copy)] = host::copyMotionCalls() - copies;
    run.calls[static_cast<int>(Refused::NewMotion)] = host::newMotionCalls() - motions;
  };
  run.report = session::runSession(setup);
  run.site = alloc_faults::failedSite();
  return run;
}

// The same lines without a fault, after each line: as they left things, and with an undo after.
struct CleanLine {
  LineRun run;
  LineRun undone;
};

// Lines of the session where a call of the kind refused still breaks the rules above, until
// the editing operations are mended: their failures are let pass, and each row must still have
// one, so that the list runs empty as they are mended.
struct AwaitingAMend {
  Refused what;
  std::size_t line;  // from 1, in sessionLines()
  const char* wrong;
};
const std::vector<AwaitingAMend> kRowsAwaitingAMend = {};

const AwaitingAMend* rowAwaitingAMend(Refused what, std::size_t line) {
  for (const AwaitingAMend& row : kRowsAwaitingAMend) {
    if (row.what == what && row.line == line) return &row;
  }
  return nullptr;
}

// What is wrong with a run whose fault (of the kind `what`) hit in the line after `before`,
// when `completed` is that line run clean. Empty when nothing.
std::string problemsOf(Refused what, const LineRun& run, const LineRun& undone,
                       const CleanLine& before, const CleanLine& completed) {
  std::string problems;
  for (const LineRun* each : {&run, &undone}) {
    if (!each->report.findings.empty()) problems += allOf(each->report.findings);
    if (each->report.scriptFailed) {
      problems += "the script failed:\n" + allOf(each->report.transcript);
    }
    if (!each->report.savedSceneRead) problems += "the session did not save\n";
  }
  const bool changes = completed.run.edited != before.run.edited;
  const bool isCompleted = run.edited == completed.run.edited;
  const bool isUnchanged = run.edited == before.run.edited;
  const bool told = !run.report.messages.empty();
  if (!isCompleted && !isUnchanged) {
    return problems + "left half done\n--- before ---\n" + before.run.edited +
           "--- completed ---\n" + completed.run.edited + "--- left ---\n" + run.edited;
  }
  if (changes && isUnchanged && !told) problems += "changed nothing without a word\n";
  // Only the operations call the handler: one that completed must not say that it failed (an
  // allocation may also fail in the redraw after it, which rightly says so).
  if (changes && isCompleted && told && what != Refused::Allocation) {
    problems += "completed, yet said " + allOf(run.report.messages);
  }
  // Undone at once: a completed change goes back as it would without the fault; a command that
  // changed nothing kept no step, so the step before it is undone, unless the fault cost the
  // history (the module gives it up for the memory a command needs).
  if (changes && isCompleted) {
    if (undone.edited != completed.undone.edited) {
      problems += "undo does not bring back what was there\n--- expected ---\n" +
                  completed.undone.edited + "--- after undo ---\n" + undone.edited;
    }
  } else if (undone.edited != before.undone.edited &&
             !(run.nothingToUndo && undone.edited == run.edited)) {
    problems += "undo after it does not undo the step before it\n--- expected ---\n" +
                before.undone.edited + "--- after undo ---\n" + undone.edited;
  }
  return problems;
}

TEST(AllocationFailure, EachCommandWithOneCallRefusedCompletesOrChangesNothingAndUndoes) {
  const SettingsFolder settings;
  const std::vector<std::string> lines = sessionLines();
  std::vector<CleanLine> clean;
  for (std::size_t count = 0; count <= lines.size(); ++count) {
    clean.push_back({runLines(lines, count, false, {}), runLines(lines, count, true, {})});
    const LineRun& run = clean.back().run;
    ASSERT_TRUE(run.report.findings.empty()) << count << " lines:\n" << allOf(run.report.findings);
    ASSERT_FALSE(run.report.scriptFailed) << count << " lines:\n" << allOf(run.report.transcript);
    ASSERT_TRUE(run.report.messages.empty()) << count << " lines:\n" << allOf(run.report.messages);
  }
  std::set<const AwaitingAMend*> failingRows;
  for (const Refused what : {Refused::Allocation, Refused::Copy, Refused::NewMotion}) {
    const int kind = static_cast<int>(what);
    const int64_t calls = clean.back().run.calls[kind];
    ASSERT_GT(calls, 0) << nameOf(what);
    for (int64_t n = 1; n <= calls; ++n) {
      const Fault fault{what, n};
      // The line in which the call is made; the scene's read before the first line is the
      // other tests' (the main panel never opens).
      std::size_t line = 0;
      while (clean[line].run.calls[kind] < n) ++line;
      if (line == 0) continue;
      const LineRun run = runLines(lines, line, false, fault);
      const LineRun undone = runLines(lines, line, true, fault);
      const std::string name = std::string(nameOf(what)) + " " + std::to_string(n) + " of " +
                               std::to_string(calls) + " refused, in line " +
                               std::to_string(line) + " (" + lines[line - 1] + ")" +
                               (run.site.empty() ? "" : ", in " + run.site);
      // KEYLOOM_ALLOC_PRINT=1 shows each fault.
      if (std::getenv("KEYLOOM_ALLOC_PRINT")) std::printf("%s\n", name.c_str());
#if defined(__SANITIZE_ADDRESS__)
      EXPECT_EQ(__lsan_do_recoverable_leak_check(), 0) << name << ": memory leaked";
#endif
      const std::string problems = problemsOf(what, run, undone, clean[line - 1], clean[line]);
      if (problems.empty()) continue;
      if (const AwaitingAMend* row = rowAwaitingAMend(what, line)) {
        failingRows.insert(row);
      } else {
        ADD_FAILURE() << name << ":\n" << problems;
      }
    }
  }
  for (const AwaitingAMend& row : kRowsAwaitingAMend) {
    EXPECT_EQ(failingRows.count(&row), 1u)
        << nameOf(row.what) << "s refused in line " << row.line << " (" << lines[row.line - 1]
        << ") break no rule now: take the row \"" << row.wrong
        << "\" off the rows awaiting a mend";
  }
}

}  // namespace
