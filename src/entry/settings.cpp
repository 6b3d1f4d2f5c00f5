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

// Which characters end a line: the settings file's lines end at LF (a CR before it is white
// space at the line's end); a reference file may have been written with lone CRs as well.
enum class LineEnds { LineFeed, LineFeedOrReturn };

bool endsLine(int c, LineEnds ends) {
  return c == '\n' || (ends == LineEnds::LineFeedOrReturn && c == '\r');
}

// Reads the line of `file` that goes on with `c` into `out`, which holds `capacity` bytes with
// the terminator: the line break consumed, a zero byte ending the text where it stands, white
// space at the end left out. Returns false when that text is longer than capacity - 1
// characters; `out` then holds its first capacity - 1.
bool readRestOfLine(std::FILE* file, int c, LineEnds ends, char* out, std::size_t capacity) {
  std::size_t length = 0;
  bool fits = true;
  bool ended = false;  // a zero byte was met
  for (; c != EOF && !endsLine(c, ends); c = std::getc(file)) {
    if (c == '\0') ended = true;
    if (ended) continue;
    if (length + 1 < capacity) {
      out[length++] = static_cast<char>(c);
    } else if (!isBlank(c)) {
      fits = false;
    }
  }
  while (length > 0 && isBlank(static_cast<unsigned char>(out[length - 1]))) --length;
  out[length] = '\0';
  return fits;
}

// Reads the reference file's first line that holds more than white space into `out`, as for
// readRestOfLine. A folder name may hold spaces, so the whole line is the prefix.
bool readFirstLine(std::FILE* file, char* out, std::size_t capacity) {
  int c = std::getc(file);
  while (c != EOF && isBlank(c)) c = std::getc(file);
  return readRestOfLine(file, c, LineEnds::LineFeedOrReturn, out, capacity);
}

// Reads the rest of the current line of `file` into `out` (kPathSize bytes): white space at
// both ends left out, the line break consumed, anything past 255 characters dropped.
void readSettingsLine(std::FILE* file, char* out) {
  int c = std::getc(file);
  while (c != EOF && c != '\n' && isBlank(c)) c = std::getc(file);
  readRestOfLine(file, c, LineEnds::LineFeed, out, kPathSize);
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
  // The line is a prefix to which the file name is appended; both must fit the path together.
  const std::size_t nameLength = std::strlen(fileName);
  const bool fits =
      nameLength < kPathSize && readFirstLine(reference, path, kPathSize - nameLength);
  std::fclose(reference);
  if (!fits) {
    std::memset(path, 0, kPathSize);
    return SettingsBadReference;
  }
  std::strcat(path, fileName);
  return fileExists(path) ? SettingsFound : SettingsNotYetWritten;
}

void loadSettings(EditorState& state) {
  std::memset(state.scene.scenePath, 0, sizeof state.scene.scenePath);
  std::memset(state.scene.savePath, 0, sizeof state.scene.savePath);
  std::FILE* file = std::fopen(state.scene.settingsPath, "r");
  if (!file) return;
  readSettingsLine(file, state.scene.scenePath);
  readSettingsLine(file, state.scene.savePath);
  std::fclose(file);
}

void saveSettings(const EditorState& state) {
  // Written beside the old file and put in its place only when whole: a full disk keeps the
  // paths of the last run instead of leaving an empty file.
  ReplacingFile file;
  if (!file.create(state.scene.settingsPath)) return;
  const std::string text =
      std::string(state.scene.scenePath[0] ? state.scene.scenePath : kNoPathText) + "\n" +
      (state.scene.savePath[0] ? state.scene.savePath : kNoPathText) + "\n";
  file.write(text.data(), text.size());
  file.commit();
}
