/*
 * Holds a file's bytes behind one string_view, whichever way they were obtained. The constructor
 * tries map() first and falls back to reading the stream into a string; the platform's destructor
 * releases a mapping if there is one.
 */
#include "scene/scene_file_bytes.h"

#include <cstdint>
#include <fstream>
#include <iterator>

#ifdef _WIN32
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace host {

SceneFileBytes::SceneFileBytes(const char* path) {
  if (map(path)) {
    held_ = true;
    return;
  }
  // An empty file, a pipe or a device has no mapping.
  std::ifstream in(path, std::ios::binary);
  // held_ stays false here and the view stays empty.
  if (!in) return;
  read_.assign(std::istreambuf_iterator<char>(in), {});
  // Reaching the end of the file does not set bad(), so an empty file counts as held; only a read
  // error does not.
  held_ = !in.bad();
  // Must follow the assignment, because the view points into read_.
  view_ = read_;
}

#ifdef _WIN32

bool SceneFileBytes::map(const char* path) {
  HANDLE file = CreateFileA(path, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                            OPEN_EXISTING, FILE_FLAG_SEQUENTIAL_SCAN, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  LARGE_INTEGER size;
  HANDLE mapping = nullptr;
  if (GetFileType(file) == FILE_TYPE_DISK && GetFileSizeEx(file, &size) && size.QuadPart > 0 &&
      size.QuadPart <= static_cast<LONGLONG>(SIZE_MAX)) {
    mapping = CreateFileMappingA(file, nullptr, PAGE_READONLY, 0, 0, nullptr);
  }
  // The mapping object keeps the file open for itself, so the handle can go whether or not the
  // mapping was made.
  CloseHandle(file);
  if (mapping == nullptr) return false;
  mapping_ = MapViewOfFile(mapping, FILE_MAP_READ, 0, 0, 0);
  CloseHandle(mapping);  // the view keeps the mapping
  if (mapping_ == nullptr) return false;
  view_ = std::string_view(static_cast<const char*>(mapping_), static_cast<size_t>(size.QuadPart));
  return true;
}

SceneFileBytes::~SceneFileBytes() {
  if (mapping_ != nullptr) UnmapViewOfFile(mapping_);
}

#else

bool SceneFileBytes::map(const char* path) {
  const int file = open(path, O_RDONLY | O_CLOEXEC);
  if (file < 0) return false;
  struct stat info;
  // mmap refuses a length of 0, so empty files go to the stream instead.
  if (fstat(file, &info) == 0 && S_ISREG(info.st_mode) && info.st_size > 0 &&
      static_cast<unsigned long long>(info.st_size) <= SIZE_MAX) {
    const auto size = static_cast<size_t>(info.st_size);
    void* view = mmap(nullptr, size, PROT_READ, MAP_PRIVATE, file, 0);
    // Failure is MAP_FAILED, not null; storing it would make the destructor unmap an address that
    // was never mapped.
    if (view != MAP_FAILED) {
      mapping_ = view;
      view_ = std::string_view(static_cast<const char*>(view), size);
    }
  }
  // A mapping outlives its descriptor.
  close(file);
  return mapping_ != nullptr;
}

SceneFileBytes::~SceneFileBytes() {
  // munmap needs the mapped length, so view_ must keep the size that map() gave it.
  if (mapping_ != nullptr) munmap(mapping_, view_.size());
}

#endif

}  // namespace host
