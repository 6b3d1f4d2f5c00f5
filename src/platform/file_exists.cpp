/*
 * Asks the system for the path's attributes and accepts anything but a directory; a failed query
 * counts as no file.
 */
#include "platform/file_exists.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <sys/stat.h>
#endif

bool fileExists(const char* path) {
#ifdef _WIN32
  const DWORD attributes = GetFileAttributesA(path);
  return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
#else
  struct stat info;
  return stat(path, &info) == 0 && !S_ISDIR(info.st_mode);
#endif
}
