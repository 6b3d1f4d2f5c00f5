#include "platform/file_identity.h"

#include <cstdint>
#include <optional>

#ifdef _WIN32
#include <windows.h>
#else
#include <sys/stat.h>
#endif

namespace {

struct FileIdentity {
  uint64_t volume;
  uint64_t file;
  bool operator==(const FileIdentity&) const = default;
};

#ifdef _WIN32
std::optional<FileIdentity> identityOf(const char* path) {
  // No access rights are needed to ask for the file's information, and the sharing flags let
  // the file stay open elsewhere. Backup semantics allow a directory to be opened too.
  HANDLE handle = CreateFileA(path, 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                              nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (handle == INVALID_HANDLE_VALUE) return std::nullopt;
  BY_HANDLE_FILE_INFORMATION info;
  const bool known = GetFileInformationByHandle(handle, &info) != 0;
  CloseHandle(handle);
  if (!known) return std::nullopt;
  return FileIdentity{info.dwVolumeSerialNumber,
                      (uint64_t{info.nFileIndexHigh} << 32) | info.nFileIndexLow};
}
#else
std::optional<FileIdentity> identityOf(const char* path) {
  struct stat info;
  if (stat(path, &info) != 0) return std::nullopt;
  return FileIdentity{static_cast<uint64_t>(info.st_dev), static_cast<uint64_t>(info.st_ino)};
}
#endif

}  // namespace

bool sameExistingFile(const char* first, const char* second) {
  const std::optional<FileIdentity> a = identityOf(first);
  if (!a) return false;
  const std::optional<FileIdentity> b = identityOf(second);
  return b && *a == *b;
}
