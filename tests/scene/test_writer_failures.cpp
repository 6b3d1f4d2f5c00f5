#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#ifndef _WIN32
#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#include "state/report.h"
#include "scene/test_writer_support.h"

namespace writer_test {
namespace {

namespace fs = std::filesystem;

const std::string kScene =
    "LWSC\n1\nFirstFrame 1\nLastFrame 60\nAddLight\n"
    "LightMotion (unnamed)\n  9\n  1\n  0 0 0 0 0 0 1 1 1\n  0 0 0 0 0\nEndBehavior 1\n";
const std::string kOldSave = "an earlier save\n";

// A run over kScene (plus `tail`) whose light was read with its block at lines 6 to 11.
void prepare(WriterRun& run, const std::string& tail = "") {
  run.source(kScene + tail);
  run.key(run.item(ItemTypeLight, 6, 6), 0, {0, 0, 0, 0, 0, 0, 1, 1, 1});
}

std::vector<std::string> filesIn(const TempFolder& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder.file(""))) {
    names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

// What a refused write must leave: the message, the source and any earlier save as they were,
// no other file, and a host that loaded nothing.
void expectNothingDone(const WriterRun& run, const std::string& message, const std::string& source,
                       const std::vector<std::string>& files) {
  EXPECT_EQ(run.messages(), std::vector<std::string>{message});
  EXPECT_TRUE(run.host.loadedScenes.empty());
  EXPECT_EQ(run.folder.readText("source.lws"), source);
  EXPECT_EQ(filesIn(run.folder), files);
}

TEST(WriterFailures, NoSavePathAsksForOneAndWritesNothing) {
  for (const char* path : {"", "(none)"}) {
    WriterRun run;
    prepare(run);
    run.saveTo(path);
    EXPECT_EQ(run.write(), 0) << path;
    EXPECT_EQ(run.messages(), std::vector<std::string>{kMsgNoSavePath});
    EXPECT_FALSE(run.host.shown[0].hasSecond);
    EXPECT_TRUE(run.host.loadedScenes.empty());
    EXPECT_EQ(filesIn(run.folder), std::vector<std::string>{"source.lws"});
  }
}

// Another name for the source file is refused, and so is a place where no file can be made;
// that place is named as typed.
TEST(WriterFailures, ARefusedSavePathLeavesEverythingAsItWas) {
  struct Case {
    const char* what;
    std::string (*path)(const TempFolder&);  // makes what the path names
    const char* message;
    bool namesSavePath;
  };
  const Case cases[] = {
      {"same string", [](const TempFolder& f) { return f.file("source.lws"); }, kMsgSameFile,
       false},
      {"with ./",
       [](const TempFolder& f) {
         return f.prefix() + "." + char(fs::path::preferred_separator) + "source.lws";
       },
       kMsgSameFile, false},
      {"hard link",
       [](const TempFolder& f) {
         fs::create_hard_link(f.file("source.lws"), f.file("hard.lws"));
         return f.file("hard.lws");
       },
       kMsgSameFile, false},
#ifndef _WIN32
      {"symbolic link",
       [](const TempFolder& f) {
         fs::create_symlink(f.file("source.lws"), f.file("link.lws"));
         return f.file("link.lws");
       },
       kMsgSameFile, false},
#endif
      {"missing folder", [](const TempFolder& f) { return f.file("missing") + "/saved.lws"; },
       kMsgOpenFailed, true},
      {"a folder",
       [](const TempFolder& f) {
         fs::create_directory(f.file("folder"));
         return f.file("folder");
       },
       kMsgOpenFailed, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WriterRun run;
    prepare(run);
    run.saveTo(c.path(run.folder));
    const std::vector<std::string> files = filesIn(run.folder);
    EXPECT_EQ(run.write(), 0);
    const std::string savePath = run.state.scene.savePath;
    expectNothingDone(run, c.namesSavePath ? twoLines(c.message, savePath) : c.message, kScene,
                      files);
  }
}

TEST(WriterFailures, AMissingSourceIsReported) {
  WriterRun run;
  prepare(run);
  fs::remove(run.state.scene.scenePath);
  run.saveAs("saved.lws");
  EXPECT_EQ(run.write(), 0);
  EXPECT_EQ(run.messages(),
            std::vector<std::string>{twoLines(kMsgOpenFailed, run.state.scene.scenePath)});
  EXPECT_TRUE(fs::is_empty(run.folder.file("")));
}

#ifndef _WIN32
// A device is never replaced by a file, and never written as if it were the scene.
TEST(WriterFailures, ADeviceAsSavePathIsLeftAlone) {
  if (!fs::exists("/dev/full")) GTEST_SKIP() << "no /dev/full here";
  WriterRun run;
  prepare(run);
  run.saveTo("/dev/full");
  EXPECT_EQ(run.write(), 0);
  EXPECT_EQ(run.messages(), std::vector<std::string>{twoLines(kMsgOpenFailed, "/dev/full")});
  EXPECT_TRUE(fs::is_character_file("/dev/full"));
  EXPECT_TRUE(run.host.loadedScenes.empty());
}

// The file system refuses the writes part way (as a full disk does): the earlier save file stays
// as it was, the half-written file is gone, and the host loads nothing. A large scene fails in
// a write, a small one only when the file is closed and its last bytes go out.
TEST(WriterFailures, AFailedWriteKeepsTheEarlierSaveFile) {
  struct Case {
    const char* what;
    size_t tailLength;
    rlim_t fileSizeLimit;
  };
  const Case cases[] = {{"failing write", 64 * 1024, 4096}, {"failing close", 0, 64}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string tail = std::string(c.tailLength, '#') + "\n";
    WriterRun run;
    prepare(run, tail);
    run.folder.write("saved.lws", kOldSave);
    run.saveAs("saved.lws");

    rlimit old{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
    rlimit small = old;
    small.rlim_cur = c.fileSizeLimit;
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const int32_t result = run.write();
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_EQ(result, 0);
    EXPECT_EQ(run.folder.readText("saved.lws"), kOldSave);
    expectNothingDone(run, twoLines(kMsgWriteFailed, run.state.scene.savePath), kScene + tail,
                      {"saved.lws", "source.lws"});
  }
}

TEST(WriterFailures, AReplacedSaveFileKeepsItsPermissions) {
  WriterRun run;
  prepare(run);
  run.folder.write("saved.lws", kOldSave);
  ASSERT_EQ(chmod(run.folder.file("saved.lws").c_str(), 0640), 0);
  run.saveAs("saved.lws");
  ASSERT_EQ(run.write(), 1);
  struct stat info;
  ASSERT_EQ(stat(run.folder.file("saved.lws").c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0640u);
}

// As an overwrite would: the link stays, and the file it names gets the new scene.
TEST(WriterFailures, ASymbolicLinkAsSavePathSavesIntoItsFile) {
  WriterRun run;
  prepare(run);
  run.folder.write("saved.lws", kOldSave);
  fs::create_symlink(run.folder.file("saved.lws"), run.folder.file("link.lws"));
  run.saveAs("link.lws");
  ASSERT_EQ(run.write(), 1);
  EXPECT_TRUE(fs::is_symlink(run.folder.file("link.lws")));
  EXPECT_NE(run.folder.readText("saved.lws"), kOldSave);
  EXPECT_EQ(filesIn(run.folder), (std::vector<std::string>{"link.lws", "saved.lws", "source.lws"}));
}

#endif

// A save file that may not be written is not replaced behind its protection, also for a user
// whose rights would allow it (root): a file that nobody may write is marked read-only.
TEST(WriterFailures, AReadOnlySaveFileIsLeftAlone) {
  WriterRun run;
  prepare(run);
  run.folder.write("saved.lws", kOldSave);
  const fs::path saved = run.folder.file("saved.lws");
  fs::permissions(saved, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  run.saveAs("saved.lws");
  EXPECT_EQ(run.write(), 0);
  EXPECT_EQ(run.folder.readText("saved.lws"), kOldSave);
  expectNothingDone(run, twoLines(kMsgOpenFailed, run.state.scene.savePath), kScene,
                    {"saved.lws", "source.lws"});
  fs::permissions(saved, fs::perms::owner_write, fs::perm_options::add);  // so it can be removed
}

// The source no longer holds what the reader found: the header is elsewhere or of another
// kind, or the file ends inside or before a block. Nothing is written over the earlier save.
TEST(WriterFailures, ASceneChangedSinceItWasReadIsRefused) {
  struct Case {
    const char* what;
    int32_t type;
    int32_t line;
    int32_t lineCount;
  };
  const Case cases[] = {
      {"header on another line", ItemTypeLight, 5, 6},
      {"header of another kind", ItemTypeObject, 6, 6},
      {"file ends inside the block", ItemTypeLight, 6, 7},
      {"file ends before the block", ItemTypeLight, 40, 6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WriterRun run;
    run.source(kScene);
    run.item(c.type, c.line, c.lineCount);
    run.folder.write("saved.lws", kOldSave);
    run.saveAs("saved.lws");
    EXPECT_EQ(run.write(), 0);
    EXPECT_EQ(run.folder.readText("saved.lws"), kOldSave);
    expectNothingDone(run, kMsgReadFailed, kScene, {"saved.lws", "source.lws"});
  }
}

// A motion that claims more channels than its keys can hold (or fewer than none) is not
// written from whatever lies past them: the earlier save stays.
TEST(WriterFailures, AChannelCountThatNoKeyHoldsIsRefused) {
  for (int32_t channelCount : {-1, KL_MAX_CHANNELS + 1}) {
    SCOPED_TRACE(channelCount);
    WriterRun run;
    prepare(run);
    run.items[0].motion->channelCount = channelCount;
    run.folder.write("saved.lws", kOldSave);
    run.saveAs("saved.lws");
    EXPECT_EQ(run.write(), 0);
    EXPECT_EQ(run.folder.readText("saved.lws"), kOldSave);
    expectNothingDone(run, twoLines(kMsgWriteFailed, run.state.scene.savePath), kScene,
                      {"saved.lws", "source.lws"});
  }
}

TEST(WriterFailures, AHostThatCannotLoadTheNewSceneIsReported) {
  WriterRun run;
  prepare(run);
  run.host.loadResult = 0;
  run.saveAs("saved.lws");
  EXPECT_EQ(run.write(), 0);
  EXPECT_EQ(run.messages(), std::vector<std::string>{kMsgReadFailed});
  EXPECT_EQ(run.host.loadedScenes, std::vector<std::string>{run.state.scene.savePath});
  EXPECT_TRUE(fs::exists(run.state.scene.savePath));  // the new file stays on disk
}

}  // namespace
}  // namespace writer_test
