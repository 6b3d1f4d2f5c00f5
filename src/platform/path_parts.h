// Splitting a path into drive, directory and name, and joining them again, for both path
// styles: Windows paths (a drive letter, '\' or '/' between names) and POSIX paths ('/').
#pragma once

#include <string>
#include <string_view>

enum class PathStyle { Windows, Posix };

#ifdef _WIN32
inline constexpr PathStyle kNativePathStyle = PathStyle::Windows;
#else
inline constexpr PathStyle kNativePathStyle = PathStyle::Posix;
#endif

struct PathParts {
  std::string drive;      // "C:" or empty
  std::string directory;  // up to and including the last separator, or empty
  std::string name;       // the rest: the file name with its extension
};

PathParts splitPath(std::string_view path, PathStyle style);

// drive + directory + name, with a separator added when the directory does not end in one.
std::string joinPath(std::string_view drive, std::string_view directory, std::string_view name,
                     PathStyle style);
