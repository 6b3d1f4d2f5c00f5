/*
 * Checks how the settings file is found, read and written. Finding goes through a reference file
 * beside the program, whose first line with text is put before the settings name; reading takes
 * two lines as scene path and save path; saving writes the same two lines back. The tests work on
 * real files, mostly in a fresh temporary folder for each row, and compare whole strings, so white
 * space, cut lines and missing terminators show up.
 */
#include "entry/settings.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <iterator>
#include <string>

#ifndef _WIN32
#include <csignal>
#include <sys/resource.h>
#endif

#include "platform/executable_path.h"
#include "platform/file_exists.h"
#include "support/fake_host.h"
#include "temp_folder.h"

namespace {

// The program's path only matters for its folder, where the reference file is looked for.
std::string programIn(const TempFolder& folder) { return folder.file("host.exe"); }

// One reference file and what must come of it: the result code and the full path, which is checked
// even when no settings file exists there yet.
struct LocateRow {
  const char* what;
  bool hasReference;
  std::string reference;  // the reference file's bytes; "@" stands for the folder's prefix
  bool settingsExist;     // whether the settings file it names is there
  int32_t result;
  std::string path;       // expected path; "@" as above
};

std::string expand(std::string text, const std::string& prefix) {
  // The search resumes behind the inserted prefix, so an '@' in the folder's own name is not
  // expanded again, which would loop for ever. With the prefix "/t/", "@cfg" becomes "/t/cfg" and
  // the search goes on at index 3.
  for (size_t at = text.find('@'); at != std::string::npos; at = text.find('@', at)) {
    text.replace(at, 1, prefix);
    at += prefix.size();
  }
  return text;
}

TEST(LocateSettings, TheReferenceFilesFirstLineIsThePrefix) {
  // The row with a zero byte gives its length, 10, because a string built from the bare literal
  // would end at that byte and lose the tail the row is about.
  const LocateRow rows[] = {
      {"no reference file", false, "", false, SettingsNoReference, ""},
      {"first run", true, "@", false, SettingsNotYetWritten, "@Keyloom.env"},
      {"settings there", true, "@", true, SettingsFound, "@Keyloom.env"},
      {"a folder with spaces in its name", true, "@Program Files/My Cfg/\n", false,
       SettingsNotYetWritten, "@Program Files/My Cfg/Keyloom.env"},
      {"blank lines and white space around are passed over", true,
       " \r\n\t\n  \r@cfg dir/ \t\r\nother line\n", false, SettingsNotYetWritten,
       "@cfg dir/Keyloom.env"},
      {"a lone CR ends the line", true, "@a b/\rother line", false, SettingsNotYetWritten,
       "@a b/Keyloom.env"},
      {"CR LF ends the line", true, "@a b/\r\nother line\r\n", false, SettingsNotYetWritten,
       "@a b/Keyloom.env"},
      {"a zero byte ends the text", true, std::string("@cfg/\0tail", 10), false,
       SettingsNotYetWritten, "@cfg/Keyloom.env"},
      {"no separator is put in", true, "@cfg", false, SettingsNotYetWritten, "@cfgKeyloom.env"},
      // An empty reference names the bare file, relative to the current folder.
      {"empty reference", true, "", false, SettingsNotYetWritten, "Keyloom.env"},
      {"white space only", true, " \r\n\t\n", false, SettingsNotYetWritten, "Keyloom.env"},
  };
  for (const LocateRow& row : rows) {
    SCOPED_TRACE(row.what);
    TempFolder folder;
    const std::string reference = expand(row.reference, folder.prefix());
    if (row.hasReference) folder.write("plugdir.ref", reference);
    if (row.settingsExist) folder.write("Keyloom.env", "a\nb\n");
    char path[kPathSize];
    // Filled without a terminator, so the comparison below holds only if the function ends the
    // path itself, also when it finds no reference and the path must be empty.
    std::memset(path, 'x', sizeof path);
    const int32_t result = locateSettingsBeside(programIn(folder).c_str(), path, "Keyloom.env");
    // The bare name is looked up in the folder the test was started from, which the test does not
    // control, so a file lying there turns the expected result into SettingsFound.
    if (row.path == "Keyloom.env" && fileExists("Keyloom.env")) {
      EXPECT_EQ(result, SettingsFound);  // someone left one in the current folder
    } else {
      EXPECT_EQ(result, row.result);
    }
    EXPECT_EQ(std::string(path), expand(row.path, folder.prefix()));
  }
}

TEST(LocateSettings, APrefixThatLeavesNoRoomForTheNameGivesNoPath) {
  // The trimmed line and the name together may take 255 characters.
  const size_t room = kPathSize - 1 - std::strlen("Keyloom.env");
  // The name takes 11 characters, so 244 remain: 122 letters, a space and 121 letters. The space
  // in the middle shows that white space inside the line counts towards the length.
  const std::string full = std::string(room / 2, 'd') + " " + std::string(room - room / 2 - 1, 'd');
  struct Row {
    const char* what;
    std::string reference;
    int32_t result;
  };
  // The same 300 spaces stand in two rows. At the end of the line they are trimmed and the 244
  // characters still fit; with a letter behind them they are inside the line, which then has 545
  // characters and is refused.
  const Row rows[] = {
      {"just fits", full + "\n", SettingsNotYetWritten},
      {"white space around does not count", "\n  " + full + std::string(300, ' ') + "\r\nx",
       SettingsNotYetWritten},
      {"one over", full + "d", SettingsBadReference},
      {"one over after white space inside", full + std::string(300, ' ') + "d\n",
       SettingsBadReference},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    TempFolder folder;
    folder.write("plugdir.ref", row.reference);
    char path[kPathSize];
    EXPECT_EQ(locateSettingsBeside(programIn(folder).c_str(), path, "Keyloom.env"), row.result);
    // A refused reference leaves an empty path and not a shortened one, which could name some
    // other file.
    EXPECT_EQ(std::string(path), row.result == SettingsBadReference ? "" : full + "Keyloom.env");
  }
}

TEST(LocateSettings, FindsTheRunningProgram) {
  char path[kPathSize];
  ASSERT_TRUE(executablePath(path, sizeof path));
  EXPECT_TRUE(fileExists(path));
  // Too small for the program's path: the call must fail and leave an empty string, not the first
  // three characters.
  char tiny[4];
  EXPECT_FALSE(executablePath(tiny, sizeof tiny));
  EXPECT_STREQ(tiny, "");
  // The test program has no reference file beside it.
  char settings[kPathSize];
  EXPECT_EQ(locateSettings(settings, "Keyloom.env"), SettingsNoReference);
  EXPECT_STREQ(settings, "");
}

// A run's state whose settings file is `settingsPath`, holding the two paths given.
EditorState stateWith(const fake::Host& host, const std::string& settingsPath,
                      const char* scenePath = "", const char* savePath = "") {
  EditorState state = host.makeState();
  // strcpy checks no length, so each path passed in must fit its field together with the
  // terminator.
  std::strcpy(state.scene.settingsPath, settingsPath.c_str());
  std::strcpy(state.scene.scenePath, scenePath);
  std::strcpy(state.scene.savePath, savePath);
  return state;
}

// The settings file's bytes and the two paths expected from them.
struct LoadRow {
  const char* what;
  std::string bytes;
  std::string scenePath;
  std::string savePath;
};

TEST(LoadSettings, EachPathIsOneWholeTrimmedLine) {
  // In the last row the first line has 300 characters: 255 are kept and the other 45 skipped up to
  // the break, so the save path still begins at the first 'v'. The second line, with 256, is one
  // too long and loses one character.
  const LoadRow rows[] = {
      {"as written", "in.lws\nout.lws\n", "in.lws", "out.lws"},
      {"spaces inside survive", "My Scenes/a b.lws\nout dir/c d.lws\n", "My Scenes/a b.lws",
       "out dir/c d.lws"},
      {"white space around is dropped", "  in.lws \t\r\n\tout.lws  \r\n", "in.lws", "out.lws"},
      {"one line", "in.lws\n", "in.lws", ""},
      {"one line without its break", "in.lws", "in.lws", ""},
      {"empty file", "", "", ""},
      {"empty first line", "\nout.lws\n", "", "out.lws"},
      {"the placeholder is a path like any other", "(none)\n(none)\n", "(none)", "(none)"},
      {"later lines are ignored", "a\nb\nc\n", "a", "b"},
      {"long lines are cut without shifting the next",
       std::string(300, 's') + "\n" + std::string(256, 'v') + "\n", std::string(255, 's'),
       std::string(255, 'v')},
  };
  for (const LoadRow& row : rows) {
    SCOPED_TRACE(row.what);
    TempFolder folder;
    folder.write("Keyloom.env", row.bytes);
    fake::Host host;
    // The scene path starts as "stale", so the rows that expect an empty one show that loading
    // clears what was there before.
    EditorState state = stateWith(host, folder.file("Keyloom.env"), "stale");
    loadSettings(state);
    EXPECT_EQ(std::string(state.scene.scenePath), row.scenePath);
    EXPECT_EQ(std::string(state.scene.savePath), row.savePath);
  }
}

TEST(LoadSettings, AFileThatCannotBeOpenedGivesEmptyPaths) {
  TempFolder folder;
  fake::Host host;
  // Both paths start filled, so the empty strings below show that a failed open clears them and
  // does not leave the old values standing.
  EditorState state = stateWith(host, folder.file("missing.env"), "stale", "stale");
  loadSettings(state);
  EXPECT_STREQ(state.scene.scenePath, "");
  EXPECT_STREQ(state.scene.savePath, "");
}

TEST(SaveSettings, WritesTwoLinesThatReadBackAsTheyWere) {
  struct Row {
    const char* scenePath;
    const char* savePath;
    std::string text;
  };
  // An empty path is written as "(none)", so the file has text on both of its lines. Loading does
  // not turn the word back, so an empty path returns as "(none)".
  const Row rows[] = {
      {"C:\\My Scenes\\walk cycle.lws", "out.lws", "C:\\My Scenes\\walk cycle.lws\nout.lws\n"},
      {"", "out.lws", "(none)\nout.lws\n"},
      {"in.lws", "", "in.lws\n(none)\n"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.text);
    TempFolder folder;
    // Longer than the new text, so old bytes left behind the new ones would show in the
    // comparison.
    folder.write("Keyloom.env", "old contents that are longer than the new ones\n\n\n");
    fake::Host host;
    const EditorState state =
        stateWith(host, folder.file("Keyloom.env"), row.scenePath, row.savePath);
    saveSettings(state);
    EXPECT_EQ(folder.readText("Keyloom.env"), row.text);

    // This state starts with empty paths, so what it holds after loading can only come from the
    // file.
    EditorState next = stateWith(host, state.scene.settingsPath);
    loadSettings(next);
    EXPECT_STREQ(next.scene.scenePath, row.scenePath[0] ? row.scenePath : "(none)");
    EXPECT_STREQ(next.scene.savePath, row.savePath[0] ? row.savePath : "(none)");
  }
}

#ifndef _WIN32
// A file-size limit stands in for a full disk.
TEST(SaveSettings, AFailedWriteKeepsTheRememberedPaths) {
  TempFolder folder;
  folder.write("Keyloom.env", "old.lws\nold-save.lws\n");
  fake::Host host;
  const EditorState state = stateWith(host, folder.file("Keyloom.env"),
                                      "a scene path longer than the limit.lws", "out.lws");
  rlimit old{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
  rlimit small = old;
  // Sixteen bytes, less than the scene path alone, which has 38. Just the soft limit is lowered;
  // the hard one stays, so the old value can be set again afterwards.
  small.rlim_cur = 16;
  // Writing past the limit raises SIGXFSZ, which by default ends the process. Ignored, it lets the
  // write fail with an error that saveSettings can handle.
  const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  saveSettings(state);
  // The limit holds for the whole process, so it is lifted before the checks, whose own output may
  // go to a file.
  setrlimit(RLIMIT_FSIZE, &old);
  std::signal(SIGXFSZ, oldHandler);

  EXPECT_EQ(folder.readText("Keyloom.env"), "old.lws\nold-save.lws\n");
  // One entry, the settings file itself: a partly written file beside it would raise the count.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.file("")),
                          std::filesystem::directory_iterator()),
            1)
      << "nothing left behind";
}
#endif

// The folder is missing, so the save cannot succeed; it must return quietly and not create the
// folder to make room for the file.
TEST(SaveSettings, AnUnwritablePlaceIsLeftAlone) {
  TempFolder folder;
  fake::Host host;
  const EditorState state = stateWith(host, folder.file("no such folder/Keyloom.env"), "in.lws");
  saveSettings(state);
  EXPECT_FALSE(fileExists(state.scene.settingsPath));
}

}  // namespace
