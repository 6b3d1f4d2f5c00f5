// A save that writes nothing brings the main panel back with every edit of the session, and
// the run ends only when a save is written or the panel is cancelled. Each way a save can fail
// is made with paths and limits that hold for every user, root included: a folder that does
// not exist, a folder part that is a plain file, a file nobody may write, a file-size limit.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#ifndef _WIN32
#include <csignal>
#include <sys/resource.h>
#endif

#include "entry/stages.h"
#include "entry/temp_folder.h"
#include "panels/user_actions.h"
#include "scene/reader_support.h"
#include "scene/test_writer_support.h"
#include "state/report.h"
#include "support/fake_panel.h"

namespace {

namespace fs = std::filesystem;
using reader_test::block;
using reader_test::ReaderRun;
using writer_test::setPath;

// An object with keys at 0, 10 and 20, a light, the camera.
const std::string kScene = "LWSC\n1\n\nFirstFrame 0\nLastFrame 60\nLoadObject a.lwo\n" +
                           block("ObjectMotion (unnamed)", {0, 10, 20}) + "AddLight\n" +
                           block("LightMotion (unnamed)", {0}) + block("CameraMotion (unnamed)", {0});

constexpr int32_t kCanvasX = 20;
constexpr int32_t kRow0 = 10 + 37;
// Where the first view (60 frames in 400 pixels) draws frame f.
int32_t frameX(int32_t frame) { return kCanvasX + 216 + frame * 400 / 60; }

// One save that writes nothing: what the path is, what it is refused with, and what the test
// does around the save (`before` just before OK, `after` when the panel is back).
struct Refusal {
  const char* what;
  std::function<std::string(const TempFolder&)> path;
  const char* message;
  bool namesPath;  // the message's second line is the path
  std::function<void(const TempFolder&)> before = [](const TempFolder&) {};
  std::function<void(const TempFolder&)> after = [](const TempFolder&) {};
};

#ifndef _WIN32
// The file system refuses every byte past the first few, as a full disk would.
rlimit g_oldLimit{};
void limitFileSize() {
  std::signal(SIGXFSZ, SIG_IGN);
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &g_oldLimit), 0);
  rlimit small = g_oldLimit;
  small.rlim_cur = 64;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
}
void liftFileSizeLimit() {
  setrlimit(RLIMIT_FSIZE, &g_oldLimit);
  std::signal(SIGXFSZ, SIG_DFL);
}
#endif

std::vector<Refusal> refusals() {
  std::vector<Refusal> all = {
      {"no path", [](const TempFolder&) { return std::string(); }, kMsgNoSavePath, false},
      {"(none)", [](const TempFolder&) { return std::string("(none)"); }, kMsgNoSavePath, false},
      {"the source's own name", [](const TempFolder& f) { return f.file("source.lws"); },
       kMsgSameFile, false},
      {"a folder that does not exist",
       [](const TempFolder& f) { return f.file("missing") + "/saved.lws"; }, kMsgOpenFailed,
       true},
      {"a folder part that is a file",
       [](const TempFolder& f) { return f.file("source.lws") + "/saved.lws"; }, kMsgOpenFailed,
       true},
      {"a folder",
       [](const TempFolder& f) {
         fs::create_directory(f.file("folder"));
         return f.file("folder");
       },
       kMsgOpenFailed, true},
      {"a file nobody may write",
       [](const TempFolder& f) {
         f.write("locked.lws", "locked\n");
         fs::permissions(f.file("locked.lws"), fs::perms::owner_read | fs::perms::group_read |
                                                   fs::perms::others_read);
         return f.file("locked.lws");
       },
       kMsgOpenFailed, true},
      {"a source changed since it was read", [](const TempFolder& f) { return f.file("saved.lws"); },
       kMsgReadFailed, false, [](const TempFolder& f) { f.write("source.lws", "LWSC\n1\n"); },
       [](const TempFolder& f) { f.write("source.lws", kScene); }},
  };
#ifndef _WIN32
  all.push_back({"a failed write", [](const TempFolder& f) { return f.file("saved.lws"); },
                 kMsgWriteFailed, true, [](const TempFolder&) { limitFileSize(); },
                 [](const TempFolder&) { liftFileSizeLimit(); }});
#endif
  return all;
}

// kScene as source.lws of `folder`, read into `run`, whose panels are those of `panels`; what
// the read showed and loaded is forgotten.
void readSource(const TempFolder& folder, ReaderRun& run, fake::PanelHost& panels) {
  folder.write("source.lws", kScene);
  run.state.panels = &panels.services;
  panels.services.userData = &run.host.layout;
  run.host.items = {{1, ItemTypeObject, 0, 0, "a"}, {2, ItemTypeLight, 0, 0, "Light"},
                    {3, ItemTypeCamera, 0, 0, "Camera"}};
  setPath(run.state.scene.scenePath, folder.file("source.lws"));
  ASSERT_EQ(readScene(run.state), 1);
  run.host.shown.clear();
  run.host.loadedScenes.clear();
}

// A run from the read scene on: the main panel over it, the saves after it.
class EditAndSave : public ::testing::TestWithParam<Refusal> {
 protected:
  void SetUp() override { readSource(folder, run, panels); }

  // The first time the panel is open: the key at 20 is clicked, copied and pasted at 40 (the
  // "Paste" dialog is answered by `whileOpen`), the key at 10 clicked, MULTI mode entered, the
  // names and the view scrolled, a band begun and not ended; then OK with `path`.
  void editThenClose(fake::PanelRecord& panel, const std::string& path) {
    host::mouseButton(panel, true, {}, frameX(20), kRow0);
    host::mouseButton(panel, false, {}, frameX(20), kRow0);
    host::pressControl(fake::labelled(panel, "Copy"));
    host::pressControl(fake::labelled(panel, "Paste"));
    host::mouseButton(panel, true, {}, frameX(10), kRow0);
    host::mouseButton(panel, false, {}, frameX(10), kRow0);
    host::pressControl(fake::labelled(panel, "Multi"));
    host::enterInteger(fake::at(panel, 4), 30);  // the name slider
    host::enterInteger(fake::at(panel, 3), 10);  // the frame slider
    host::mouseButton(panel, true, {}, frameX(40), kRow0);
    host::enterText(fake::labelled(panel, "Save Scene File"), path);
  }

  // The panel back after the refused save: everything as it was left, the view, rows and
  // names from the top, no band, the one-item buttons ghosted, the path that failed.
  void expectAsLeft(fake::PanelRecord& panel, const std::string& path) {
    const EditorState& state = run.state;
    EXPECT_EQ(frames(false), (std::vector<int32_t>{0, 10, 20, 40}));
    EXPECT_EQ(frames(true), std::vector<int32_t>{10});
    EXPECT_EQ(state.scene.selectionMode, SelectionMulti);
    EXPECT_EQ(state.scene.itemSelected[0], 1);
    EXPECT_EQ(state.scene.selectedCount, 1);
    ASSERT_NE(state.scene.clipboard, nullptr);
    EXPECT_EQ(state.panel.viewStart, 0);
    EXPECT_EQ(state.panel.firstRow, 0);
    EXPECT_EQ(state.panel.nameScroll, 0);
    EXPECT_EQ(state.panel.mouseFlags, 0);
    for (const char* label : {"Cut", "Copy", "Motion Panel"}) {
      EXPECT_TRUE(fake::labelled(panel, label).ghosted) << label;
    }
    EXPECT_FALSE(fake::labelled(panel, "Paste").ghosted);
    EXPECT_EQ(fake::labelled(panel, "Multi").integer, 1);
    EXPECT_EQ(fake::labelled(panel, "Save Scene File").text, path);
  }

  // The frames of the object's keys, or of its marked keys.
  std::vector<int32_t> frames(bool markedOnly) const {
    std::vector<int32_t> found;
    const int32_t channels = run.item(0).motion->channelCount;
    for (const MotionKey* key : run.keys(0)) {
      if (!markedOnly || key->values[channels] == 1.0) found.push_back(key->frame);
    }
    return found;
  }

  // Runs the stage: the first panel edits and closes with `path`, each later one is given to
  // `later` (its number from 2), whose result closes it.
  int32_t edit(const Refusal& refusal,
               const std::function<int32_t(fake::PanelRecord&, int)>& later) {
    const std::string path = refusal.path(folder);
    int opened = 0;
    panels.whileOpen = [&](fake::PanelRecord& panel) -> int32_t {
      if (panel.title == "Paste") {
        host::enterInteger(fake::labelled(panel, "Paste Frame"), 40);
        return 1;
      }
      ++opened;
      if (opened == 1) {
        editThenClose(panel, path);
        refusal.before(folder);
        return 1;
      }
      refusal.after(folder);
      return later(panel, opened);
    };
    return editAndSaveScene(run.state);
  }

  TempFolder folder;
  ReaderRun run;
  fake::PanelHost panels;
};

TEST_P(EditAndSave, ThePanelComesBackWithEveryEditAndOkWithAGoodNameSavesThem) {
  const Refusal& refusal = GetParam();
  const std::string failed = refusal.path(folder);
  const int32_t result = edit(refusal, [&](fake::PanelRecord& panel, int opened) -> int32_t {
    EXPECT_EQ(opened, 2);
    EXPECT_EQ(run.host.shown.size(), 1u);
    if (!run.host.shown.empty()) {
      EXPECT_EQ(run.host.shown[0].first, refusal.message);
      EXPECT_EQ(run.host.shown[0].hasSecond, refusal.namesPath);
      EXPECT_EQ(run.host.shown[0].second, refusal.namesPath ? failed : "");
    }
    EXPECT_FALSE(fs::exists(folder.file("saved.lws")));
    EXPECT_TRUE(run.host.loadedScenes.empty());
    expectAsLeft(panel, failed);
    host::enterText(fake::labelled(panel, "Save Scene File"), folder.file("saved.lws"));
    return 1;
  });
  EXPECT_EQ(result, 1);
  EXPECT_EQ(run.host.shown.size(), 1u);
  EXPECT_EQ(run.host.loadedScenes, std::vector<std::string>{folder.file("saved.lws")});
  EXPECT_EQ(folder.readText("source.lws"), kScene);
  // The saved scene holds the paste made before the refused save: four keys, one at 40.
  const std::string saved = folder.readText("saved.lws");
  EXPECT_NE(saved.find("ObjectMotion (unnamed)\n  9\n  4\n"), std::string::npos) << saved;
  EXPECT_NE(saved.find("\n  40 0 0.000000 0.000000 0.000000\n"), std::string::npos) << saved;
}

TEST_P(EditAndSave, CancelOnThePanelThatCameBackEndsTheRunWithNothingWritten) {
  const Refusal& refusal = GetParam();
  std::vector<std::string> before;
  const int32_t result = edit(refusal, [&](fake::PanelRecord&, int opened) -> int32_t {
    EXPECT_EQ(opened, 2);
    for (const auto& entry : fs::directory_iterator(folder.file(""))) {
      before.push_back(entry.path().filename().string());
    }
    return 0;
  });
  EXPECT_EQ(result, 0);
  std::vector<std::string> after;
  for (const auto& entry : fs::directory_iterator(folder.file(""))) {
    after.push_back(entry.path().filename().string());
  }
  EXPECT_EQ(after, before);
  EXPECT_TRUE(run.host.loadedScenes.empty());
  EXPECT_EQ(run.host.shown.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(EachRefusal, EditAndSave, testing::ValuesIn(refusals()),
                         [](const testing::TestParamInfo<Refusal>& info) {
                           std::string name;
                           for (const char c : std::string(info.param.what)) {
                             if (std::isalnum(static_cast<unsigned char>(c))) name += c;
                           }
                           return name;
                         });

// A file that was written but that the host then could not load ends the run: the edits are
// in that file, and the panel does not come back.
TEST(EditAndSaveLoad, ANewFileTheHostRefusesEndsTheRun) {
  TempFolder folder;
  ReaderRun run;
  fake::PanelHost panels;
  readSource(folder, run, panels);
  run.host.loadResult = 0;
  int opened = 0;
  panels.whileOpen = [&](fake::PanelRecord& panel) -> int32_t {
    ++opened;
    host::enterText(fake::labelled(panel, "Save Scene File"), folder.file("saved.lws"));
    return 1;
  };
  EXPECT_EQ(editAndSaveScene(run.state), 0);
  EXPECT_EQ(opened, 1);
  ASSERT_EQ(run.host.shown.size(), 1u);
  EXPECT_EQ(run.host.shown[0].first, kMsgReadFailed);
  EXPECT_TRUE(fs::exists(folder.file("saved.lws")));
}

}  // namespace
