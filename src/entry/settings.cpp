#include "entry/settings.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "platform/executable_path.h"
#include "platform/file_exists.h"
#include "platform/path_parts.h"
#include "platform/replacing_file.h"

namespace {

bool isBlank(int c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

// Reads the first word of `file` (white space before it passed over) into `out`, which holds
// `capacity` bytes with the terminator. Returns false when the word does not fit.
bool readFirstWord(std::FILE* file, char* out, std::size_t capacity) {
  int c = std::getc(file);
  while (c != EOF && isBlank(c)) c = std::getc(file);
  std::size_t length = 0;
  for (; c != EOF && c != '\0' && !isBlank(c); c = std::getc(file)) {
    if (length + 1 >= capacity) return false;
    out[length++] = static_cast<char>(c);
  }
  out[length] = '\0';
  return true;
}

// Reads the rest of the current line of `file` into `out` (kPathSize bytes): white space at
// both ends left out, the line break consumed, anything past 255 characters dropped.
void readSettingsLine(std::FILE* file, char* out) {
  int c = std::getc(file);
  while (c != EOF && c != '\n' && isBlank(c)) c = std::getc(file);
  std::size_t length = 0;
  for (; c != EOF && c != '\n'; c = std::getc(file)) {
    if (length < kPathSize - 1) out[length++] = static_cast<char>(c);
  }
  out[length] = '\0';
  length = std::strlen(out);  // a zero byte ends the path where it stands
  while (length > 0 && isBlank(static_cast<unsigned char>(out[length - 1]))) --length;
  out[length] = '\0';
}

}  // namespace

int32_t locateSettings(char* path, const char* fileName) {
  char programPath[kPathSize];
  if (!executablePath(programPath, sizeof programPath)) {
    std::memset(path, 0, kPathSize);
    return SettingsNoProgramPath;
  }
  return locateSettingsBeside(programPath, path, fileName);
}

int32_t locateSettingsBeside(const char* programPath, char* path, const char* fileName) {
  std::memset(path, 0, kPathSize);
  const PathParts program = splitPath(programPath, kNativePathStyle);
  const std::string referencePath =
      joinPath(program.drive, program.directory, kReferenceFileName, kNativePathStyle);
  if (!fileExists(referencePath.c_str())) return SettingsNoReference;

  std::FILE* reference = std::fopen(referencePath.c_str(), "r");
  if (!reference) return SettingsBadReference;
  // The word is a prefix to which the file name is appended; both must fit the path together.
  const std::size_t nameLength = std::strlen(fileName);
  const bool fits =
      nameLength < kPathSize && readFirstWord(reference, path, kPathSize - nameLength);
  std::fclose(reference);
  if (!fits) {
    std::memset(path, 0, kPathSize);
    return SettingsBadReference;
  }
  std::strcat(path, fileName);
  return fileExists(path) ? SettingsFound : SettingsNotYetWritten;
}

void loadSettings(EditorState& state) {
  std::memset(state.scenePath, 0, sizeof state.scenePath);
  std::memset(state.savePath, 0, sizeof state.savePath);
  std::FILE* file = std::fopen(state.settingsPath, "r");
  if (!file) return;
  readSettingsLine(file, state.scenePath);
  readSettingsLine(file, state.savePath);
  std::fclose(file);
}

void saveSettings(const EditorState& state) {
  // Written beside the old file and put in its place only when whole: a full disk keeps the
  // paths of the last run instead of leaving an empty file.
  ReplacingFile file;
  if (!file.create(state.settingsPath)) return;
  const std::string text = std::string(state.scenePath[0] ? state.scenePath : kNoPathText) +
                           "\n" + (state.savePath[0] ? state.savePath : kNoPathText) + "\n";
  file.write(text.data(), text.size());
  file.commit();
}
