// One fixed editing session, run again with each fault the host can inject into it: every
// newMotion call that the session makes refused in turn, every dialog's panel refused, and
// every control of the dialogs refused. Each run must end with the message that the fault
// calls for, give back every motion, leave the source scene as it was and break no invariant
// on the way; a run that still saves must save a scene that reads back as the panel held it.
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <map>
#include <string>
#include <vector>

#include "support/session_run.h"

namespace {

// An object with a bone, a light and the camera: the read asks for four motions.
constexpr const char* kScene =
    "LWSC\n1\n\nFirstFrame 0\nLastFrame 60\n\n"
    "LoadObject Objects/Crate.lwo\nShowObject 1 2\nObjectMotion (unnamed)\n  9\n  4\n"
    "  0 0 0 0 0 0 1 1 1 \n  0 0 0 0 0\n1 0 0 0 0 0 1 1 1 \n  10 0 0 0 0\n"
    "2 0 0 0 0 0 1 1 1 \n  20 1 0.5 0 0\n3 0 0 0 0 0 1 1 1 \n  30 0 0 0 0\nEndBehavior 1\n"
    "AddBone\nBoneName Hinge\nBoneMotion (unnamed)\n  9\n  2\n"
    "  0 0 0 45 0 0 1 1 1 \n  0 0 0 0 0\n0 0 0 90 0 0 1 1 1 \n  15 0 0 0 0\nEndBehavior 1\n"
    "BoneActive 1\nAddLight\nLightName Lamp\nShowLight 1 6\nLightMotion (unnamed)\n  9\n  1\n"
    "  5 5 5 0 0 0 1 1 1 \n  0 0 0 0 0\nEndBehavior 1\nLgtIntensity 1.0\n"
    "ShowCamera 1 3\nCameraMotion (unnamed)\n  9\n  2\n  0 1 -5 0 0 0 1 1 1 \n  0 0 0 0 0\n"
    "0 1 -3 0 0 0 1 1 1 \n  40 0 0 0 0\nEndBehavior 1\nZoomFactor 3.2\n";

constexpr int kMotionsRead = 4;

// Every dialog once, the motion panel twice (an edit kept, then a removal), a paste into the
// removed motion.
constexpr const char* kMainCommands =
    "press \"Select\"\npress \"Copy\"\npress \"Paste\"\npress \"Shift\"\npress \"Scale\"\n"
    "press \"Reduction\"\npress \"Options\"\nkey F1\npress \"Motion Panel\"\nkey Down\n"
    "press \"Motion Panel\"\nkey p\n";

const std::map<std::string, std::vector<std::vector<std::string>>> kAnswers = {
    {"Select KeyFrame", {{"set \"Minimum Frame\" 0", "set \"Maximum Frame\" 20", "ok"}}},
    {"Paste", {{"set \"Paste Frame\" 40", "ok"}, {"set \"Paste Frame\" 5", "ok"}}},
    {"Shift Keys", {{"set \"Low Frame\" 40", "set \"High Frame\" 100", "set \"Shift Frames by\" 5", "ok"}}},
    {"Scale Keys", {{"set \"Low Frame\" 0", "set \"High Frame\" 100", "set \"Scale Frames by\" 2", "ok"}}},
    {"Reduction", {{"set \"Step 1/\" 2", "set \"Last Frame\" 0", "ok"}}},
    {"Options", {{"set \"Frames Range\" 120", "set \"First Frame\" 0", "set \"Last Frame\" 200",
                  "set \"Zoom Factor\" 5", "ok"}}},
    {"Keyboard Shortcuts", {{"ok"}}},
    {"Keyloom version 1.3", {{"set \"X Position\" 3", "press \"Add Key\"", "ok"}, {"press \"Remove Motion\""}}},
};

const std::vector<std::string> kDialogTitles = {"Select KeyFrame", "Paste",   "Shift Keys",
                                                "Scale Keys",      "Reduction", "Options",
                                                "Keyboard Shortcuts"};

const std::vector<std::string> kDialogFields = {
    "Minimum Frame", "Maximum Frame", "Add Frame", "Paste Frame", "Low Frame", "High Frame",
    "Shift Frames by", "Scale Frames by", "Step 1/", "Last Frame", "Frames Range", "First Frame",
    "Zoom Factor"};

const std::vector<std::string> kMotionPanelControls = {
    "Key", "Frame", "X Position", "Y Position", "Z Position", "Heading", "Pitch", "Bank", "X Scale",
    "Y Scale", "Z Scale", "Tension", "Continuity", "Bias", "Linear", "Add Key", "Delete Key",
    "Remove Motion"};

session::SessionReport runWith(const std::vector<std::string>& refusals) {
  auto answers = std::make_shared<std::map<std::string, std::deque<std::vector<std::string>>>>();
  for (const auto& [title, lists] : kAnswers) (*answers)[title].assign(lists.begin(), lists.end());
  session::SessionSetup setup;
  setup.sceneText = kScene;
  setup.mainCommands = kMainCommands;
  setup.refusals = refusals;
  setup.answers = [answers](const std::string& title, const std::vector<std::string>&) {
    std::deque<std::vector<std::string>>& queue = (*answers)[title];
    if (queue.empty()) return std::vector<std::string>{"cancel"};
    std::vector<std::string> lines = queue.front();
    queue.pop_front();
    return lines;
  };
  return session::runSession(setup);
}

std::string quotedMessage(const std::string& text) { return "\"" + text + "\""; }

std::string allOf(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  return text;
}

// What every run owes, whatever its fault.
void expectSound(const session::SessionReport& report, const std::string& fault) {
  EXPECT_TRUE(report.findings.empty()) << fault << ":\n" << allOf(report.findings);
  EXPECT_EQ(report.savedSceneRead, report.mainPanelClosedWithOk) << fault;
}

TEST(FaultInjection, TheSessionRunsCleanWithoutFaults) {
  const session::SessionReport report = runWith({});
  expectSound(report, "no fault");
  EXPECT_FALSE(report.scriptFailed) << allOf(report.transcript);
  EXPECT_TRUE(report.mainPanelClosedWithOk);
  EXPECT_TRUE(report.messages.empty()) << allOf(report.messages);
  // The motion panel's two backups and the removal's new motion; the undo steps' copies of
  // the two pastes, Shift, Scale and Reduction.
  EXPECT_EQ(report.motionCalls, kMotionsRead + 3 + 5);
}

TEST(FaultInjection, EveryNewMotionCallRefusedInTurn) {
  const int64_t calls = runWith({}).motionCalls;
  ASSERT_GT(calls, kMotionsRead);
  for (int64_t n = 1; n <= calls; ++n) {
    const std::string fault = "motion:" + std::to_string(n);
    const session::SessionReport report = runWith({fault});
    expectSound(report, fault);
    if (n <= kMotionsRead) {
      // The scene cannot be read: the main panel never opens and nothing is saved.
      EXPECT_EQ(report.messages, std::vector<std::string>{quotedMessage("Couldn't read scene file correctly !!")})
          << fault;
      EXPECT_FALSE(report.mainPanelOpened) << fault;
      continue;
    }
    // After the read: the undo steps' copies for Paste, Shift, Scale and Reduction, the motion
    // panel's two backups, the removal's new motion, the second paste's copy. A refused copy is
    // made once more and nothing is said.
    const int64_t after = n - kMotionsRead;
    std::vector<std::string> expected;
    if (after == 5 || after == 6) expected = {quotedMessage("Couldn't display motion panel !!")};
    if (after == 7) expected = {quotedMessage("Couldn't remove motion !!")};
    EXPECT_EQ(report.messages, expected) << fault;
    EXPECT_TRUE(report.mainPanelClosedWithOk) << fault;
  }
}

// Without "Select KeyFrame" nothing is marked, so nothing is copied, and both pastes say so.
std::vector<std::string> followingMessages(const std::string& fault) {
  static const std::vector<std::string> kSelectFaults = {"panel:Select KeyFrame", "control:Minimum Frame",
                                                         "control:Maximum Frame", "control:Add Frame"};
  if (std::find(kSelectFaults.begin(), kSelectFaults.end(), fault) == kSelectFaults.end()) return {};
  return {quotedMessage("No keyframe information !!"), quotedMessage("No keyframe information !!")};
}

TEST(FaultInjection, EveryDialogPanelRefused) {
  // A dialog whose panel the host cannot make does nothing and says nothing.
  for (const std::string& title : kDialogTitles) {
    const std::string fault = "panel:" + title;
    const session::SessionReport report = runWith({fault});
    expectSound(report, fault);
    EXPECT_EQ(report.messages, followingMessages(fault)) << fault;
    EXPECT_TRUE(report.mainPanelClosedWithOk) << fault;
  }
}

TEST(FaultInjection, EveryDialogFieldRefused) {
  for (const std::string& label : kDialogFields) {
    const std::string fault = "control:" + label;
    const session::SessionReport report = runWith({fault});
    expectSound(report, fault);
    // Once for each dialog opened that has the field (Shift and Scale share two, Reduction
    // and Options one, and the session pastes twice), then what follows.
    const bool twice = label == "Low Frame" || label == "High Frame" || label == "Last Frame" ||
                       label == "Paste Frame";
    std::vector<std::string> expected(twice ? 2 : 1, quotedMessage("Couldn't open the panel !!"));
    for (const std::string& message : followingMessages(fault)) expected.push_back(message);
    EXPECT_EQ(report.messages, expected) << fault;
    EXPECT_TRUE(report.mainPanelClosedWithOk) << fault;
  }
}

TEST(FaultInjection, EveryMotionPanelControlRefused) {
  // The handler's panel then does not open: the motion stays as it was, and nothing is said.
  for (const std::string& label : kMotionPanelControls) {
    const std::string fault = "control:" + label;
    const session::SessionReport report = runWith({fault});
    expectSound(report, fault);
    EXPECT_TRUE(report.messages.empty()) << fault << ": " << allOf(report.messages);
    EXPECT_TRUE(report.mainPanelClosedWithOk) << fault;
  }
}

}  // namespace
