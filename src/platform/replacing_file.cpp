#include "platform/replacing_file.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>

#include "platform/path_parts.h"

#ifdef _WIN32
#include <io.h>
#include <process.h>
#include <windows.h>
#else
#include <unistd.h>
#endif

namespace {

// How many names are tried before giving up on creating the new file.
constexpr int kNameAttempts = 100;

#ifdef _WIN32
std::string fileToReplace(const char* path) { return path; }

// 0 when `path` can be replaced by the new file: there is none yet, or a plain file that may be
// written. -1 for a folder or a read-only file, which an overwrite would not change either.
int existingFileMode(const std::string& path) {
  const DWORD attributes = GetFileAttributesA(path.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES) return 0;
  return (attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_READONLY)) ? -1 : 0;
}

int createExclusive(const std::string& path) {
  return _open(path.c_str(), _O_WRONLY | _O_CREAT | _O_EXCL | _O_TEXT, _S_IREAD | _S_IWRITE);
}

unsigned processNumber() { return static_cast<unsigned>(_getpid()); }

std::FILE* openStream(int descriptor, int) { return _fdopen(descriptor, "w"); }

void closeDescriptor(int descriptor) { _close(descriptor); }

bool putInPlace(const std::string& from, const std::string& to) {
  return MoveFileExA(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING) != 0;
}
#else
// A save path that is a symbolic link saves into the file it points to, as an overwrite would;
// the link stays as it is.
std::string fileToReplace(const char* path) {
  struct stat info;
  if (lstat(path, &info) != 0 || !S_ISLNK(info.st_mode)) return path;
  char* target = realpath(path, nullptr);
  if (!target) return path;
  std::string resolved = target;
  std::free(target);
  return resolved;
}

// The permission bits of an existing plain file, 0 when there is none. -1 when `path` names
// something else (a folder, a device, a pipe), which a rename must not replace, or a file that
// may not be written, which an overwrite would not change either. A file that nobody may write
// is read-only to everyone: root's rights would pass it, but it was protected on purpose, as
// the read-only attribute protects a file on Windows.
int existingFileMode(const std::string& path) {
  struct stat info;
  if (stat(path.c_str(), &info) != 0) return 0;
  constexpr mode_t kAnyWrite = S_IWUSR | S_IWGRP | S_IWOTH;
  if (!S_ISREG(info.st_mode) || access(path.c_str(), W_OK) != 0 ||
      (info.st_mode & kAnyWrite) == 0) {
    return -1;
  }
  return static_cast<int>(info.st_mode & 07777);
}

int createExclusive(const std::string& path) {
  return open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
}

unsigned processNumber() { return static_cast<unsigned>(getpid()); }

// The replaced file keeps its permissions, as it would if it had been overwritten in place.
std::FILE* openStream(int descriptor, int keptMode) {
  if (keptMode > 0) (void)fchmod(descriptor, static_cast<mode_t>(keptMode));
  return fdopen(descriptor, "wb");
}

void closeDescriptor(int descriptor) { close(descriptor); }

bool putInPlace(const std::string& from, const std::string& to) {
  return std::rename(from.c_str(), to.c_str()) == 0;
}
#endif

// Where the new file goes: the directory of `path`, drive included, so that the rename stays on
// one file system.
std::string directoryOf(const std::string& path) {
  const PathParts parts = splitPath(path, kNativePathStyle);
  return parts.drive + parts.directory;
}

}  // namespace

ReplacingFile::~ReplacingFile() { discard(); }

void ReplacingFile::discard() {
  if (file_) std::fclose(file_);
  file_ = nullptr;
  if (!temporary_.empty()) std::remove(temporary_.c_str());
  temporary_.clear();
}

bool ReplacingFile::create(const char* path) {
  discard();
  failed_ = false;
  target_ = fileToReplace(path);
  const int keptMode = existingFileMode(target_);
  if (keptMode < 0) return false;

  const std::string directory = directoryOf(target_);
  int descriptor = -1;
  for (int attempt = 0; attempt < kNameAttempts && descriptor < 0; ++attempt) {
    temporary_ = directory + "~keyloom-" + std::to_string(processNumber()) + "-" +
                 std::to_string(attempt) + ".tmp";
    descriptor = createExclusive(temporary_);
    if (descriptor < 0 && errno != EEXIST) break;
  }
  if (descriptor < 0) {
    temporary_.clear();
    return false;
  }
  file_ = openStream(descriptor, keptMode);
  if (!file_) {
    closeDescriptor(descriptor);
    discard();
    return false;
  }
  return true;
}

bool ReplacingFile::write(const char* data, size_t size) {
  if (!file_ || failed_) return false;
  if (std::fwrite(data, 1, size, file_) != size) failed_ = true;
  return !failed_;
}

bool ReplacingFile::commit() {
  if (!file_) return false;
  const bool closed = std::fclose(file_) == 0;
  file_ = nullptr;
  if (failed_ || !closed || !putInPlace(temporary_, target_)) {
    discard();
    return false;
  }
  temporary_.clear();
  return true;
}
