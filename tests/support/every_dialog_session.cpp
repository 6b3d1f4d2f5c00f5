/*
 * Builds one fixed session out of constant data: the scene text, the main panel's script, and the
 * answers to each dialog, keyed by panel title. everyDialogSession copies the answers into queues
 * that the returned callback takes from, one list per opening of a dialog. The commands and the
 * answer lists therefore have to stay in step: an extra opening of a dialog uses up a list meant
 * for a later one.
 */
#include "support/every_dialog_session.h"

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace session {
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

// The first "Motion Panel" press meets the answer list that ends in ok, the second the one that
// removes the motion, so swapping or dropping a press changes which edit is tested.
constexpr const char* kMainCommands =
    "press \"Select\"\npress \"Copy\"\npress \"Paste\"\npress \"Shift\"\npress \"Scale\"\n"
    "press \"Reduction\"\npress \"Options\"\nkey F1\npress \"Motion Panel\"\nkey Down\n"
    "press \"Motion Panel\"\nkey p\n";

// Each inner list answers one opening of that panel, in order: "Paste" gets frame 40 the first
// time and frame 5 the second.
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

}  // namespace

SessionSetup everyDialogSession() {
  // The callback holds the queues through a shared pointer, so copies of one setup draw from the
  // same queues; a new run that needs all answers calls everyDialogSession again.
  auto answers = std::make_shared<std::map<std::string, std::deque<std::vector<std::string>>>>();
  for (const auto& [title, lists] : kAnswers) (*answers)[title].assign(lists.begin(), lists.end());
  SessionSetup setup;
  setup.sceneText = kScene;
  setup.mainCommands = kMainCommands;
  setup.answers = [answers](const std::string& title, const std::vector<std::string>&) {
    // A title without answers gets an empty queue here, so an unlisted dialog is cancelled just
    // like one whose lists are used up.
    std::deque<std::vector<std::string>>& queue = (*answers)[title];
    if (queue.empty()) return std::vector<std::string>{"cancel"};
    std::vector<std::string> lines = queue.front();
    queue.pop_front();
    return lines;
  };
  return setup;
}

}  // namespace session
