// The settings file remembers the source and save paths from one run to the next. Its place is
// named by a reference file beside the host program's executable; nothing about either file
// is ever reported to the user.
#pragma once

#include <cstdint>

#include "state/editor_state.h"

inline constexpr const char* kSettingsFileName = "Keyloom.env";
inline constexpr const char* kReferenceFileName = "plugdir.ref";

// What locateSettings found.
enum SettingsLocation : int32_t {
  SettingsNoProgramPath = 0,     // the host program's path is not available
  SettingsNoReference = 1,       // no reference file
  SettingsBadReference = 2,      // the reference can't be opened, or its line leaves no room
  SettingsNotYetWritten = 3,     // `path` holds the settings file's path; the file does not exist
  SettingsFound = 4,             // `path` holds the settings file's path; the file exists
};

// Fills `path` (kPathSize bytes) with the settings file's path: the first line of the reference
// file beside the host program that holds more than white space, without the white space around
// it (a line ends at LF, CR LF or a lone CR), followed directly by `fileName`. `path` is left
// empty unless the result is SettingsNotYetWritten or SettingsFound.
int32_t locateSettings(char* path, const char* fileName);

// The same, with the reference file looked for beside `programPath` instead.
int32_t locateSettingsBeside(const char* programPath, char* path, const char* fileName);

// Line 1 of the settings file becomes scenePath and line 2 savePath, each a whole line without
// its line break and the white space around it, cut to 255 characters; a missing line gives an
// empty path. A file that cannot be opened gives two empty paths.
void loadSettings(EditorState& state);

// Writes scenePath and savePath, or "(none)" for an empty one, as the file's two lines. A file
// that cannot be opened for writing is left as it was.
void saveSettings(const EditorState& state);
