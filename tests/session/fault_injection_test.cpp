// One fixed editing session, run again with each fault the host can inject into it: every
// newMotion call that the session makes refused in turn, every dialog's panel refused, and
// every control of the dialogs refused. Each run must end with the message that the fault
// calls for, give back every motion, leave the source scene as it was and break no invariant
// on the way; a run that still saves must save a scene that reads back as the panel held it.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "support/every_dialog_session.h"

namespace {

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
  session::SessionSetup setup = session::everyDialogSession();
  setup.refusals = refusals;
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
  EXPECT_EQ(report.motionCalls, session::kEveryDialogMotionsRead + 3 + 5);
}

TEST(FaultInjection, EveryNewMotionCallRefusedInTurn) {
  const int64_t calls = runWith({}).motionCalls;
  ASSERT_GT(calls, session::kEveryDialogMotionsRead);
  for (int64_t n = 1; n <= calls; ++n) {
    const std::string fault = "motion:" + std::to_string(n);
    const session::SessionReport report = runWith({fault});
    expectSound(report, fault);
    if (n <= session::kEveryDialogMotionsRead) {
      // The scene cannot be read: the main panel never opens and nothing is saved.
      EXPECT_EQ(report.messages, std::vector<std::string>{quotedMessage("Couldn't read scene file correctly !!")})
          << fault;
      EXPECT_FALSE(report.mainPanelOpened) << fault;
      continue;
    }
    // After the read: the undo steps' copies for Paste, Shift, Scale and Reduction, the motion
    // panel's two backups, the removal's new motion, the second paste's copy. A refused copy is
    // made once more and nothing is said.
    const int64_t after = n - session::kEveryDialogMotionsRead;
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
