/*
 * Cuts a path into drive, directory and name without dropping a character, and joins such parts
 * again.
 */
#include "platform/path_parts.h"

namespace {

bool isSeparator(char c, PathStyle style) {
  return c == '/' || (style == PathStyle::Windows && c == '\\');
}

bool isDriveLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

}  // namespace

PathParts splitPath(std::string_view path, PathStyle style) {
  PathParts parts;
  if (style == PathStyle::Windows && path.size() >= 2 && isDriveLetter(path[0]) &&
      path[1] == ':') {
    parts.drive = path.substr(0, 2);
    path.remove_prefix(2);
  }
  // Walks back to just after the last separator; without one it reaches 0 and the whole rest is
  // the name, so Windows "C:a.txt" gives "C:", "" and "a.txt".
  std::size_t nameStart = path.size();
  while (nameStart > 0 && !isSeparator(path[nameStart - 1], style)) --nameStart;
  parts.directory = path.substr(0, nameStart);
  parts.name = path.substr(nameStart);
  return parts;
}

std::string joinPath(std::string_view drive, std::string_view directory, std::string_view name,
                     PathStyle style) {
  std::string path;
  path.reserve(drive.size() + directory.size() + 1 + name.size());
  path += drive;
  path += directory;
  // An empty directory gets no separator, which would turn a relative name into one under the
  // root.
  if (!directory.empty() && !isSeparator(directory.back(), style)) {
    path += style == PathStyle::Windows ? '\\' : '/';
  }
  path += name;
  return path;
}
