#include "platform/mapped_file.h"

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <new>

#ifdef _WIN32
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

// The whole stream read into one buffer that grows as needed, `sizeHint` bytes to begin with
// (the size the file told, or nothing: a pipe or a device tells none). False when the stream
// cannot be read through, or with `lackedMemory` set when the buffer cannot grow to hold it.
bool readStream(std::FILE* file, size_t sizeHint, std::unique_ptr<char[]>& buffer, size_t& size,
                bool& lackedMemory) {
  size_t capacity = sizeHint > 0 ? sizeHint : size_t{1} << 16;
  buffer.reset(new (std::nothrow) char[capacity]);
  size = 0;
  for (;;) {
    lackedMemory = !buffer;
    if (!buffer) return false;
    size += std::fread(buffer.get() + size, 1, capacity - size, file);
    if (size < capacity) return std::ferror(file) == 0;
    // Full: one more character tells whether the file ends here.
    const int next = std::fgetc(file);
    if (next == EOF) return std::ferror(file) == 0;
    if (capacity > std::numeric_limits<size_t>::max() / 2) {
      lackedMemory = true;
      return false;
    }
    std::unique_ptr<char[]> larger(new (std::nothrow) char[2 * capacity]);
    if (larger) {
      std::memcpy(larger.get(), buffer.get(), size);
      larger[size++] = static_cast<char>(next);
    }
    buffer = std::move(larger);
    capacity *= 2;
  }
}

}  // namespace

MappedFile::~MappedFile() { unmap(); }

bool MappedFile::open(const char* path) {
  release();
  lackedMemory_ = false;
  size_t sizeHint = 0;
  if (map(path, sizeHint) || readWhole(path, sizeHint)) return true;
  release();
  return false;
}

void MappedFile::release() {
  unmap();
  buffer_.reset();
  data_ = nullptr;
  size_ = 0;
}

bool MappedFile::readWhole(const char* path, size_t sizeHint) {
  std::FILE* file = std::fopen(path, "rb");
  if (!file) return false;
  const bool read = readStream(file, sizeHint, buffer_, size_, lackedMemory_);
  std::fclose(file);
  data_ = buffer_.get();
  return read;
}

#ifdef _WIN32

bool MappedFile::map(const char* path, size_t& sizeHint) {
  // Shared as a C library read shares the file: others may go on reading and writing it.
  HANDLE file = CreateFileA(path, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                            OPEN_EXISTING, FILE_FLAG_SEQUENTIAL_SCAN, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  LARGE_INTEGER size;
  bool mapped = false;
  // Only a file on disk has a size to map; an empty one has no mapping and is read (as nothing).
  if (GetFileType(file) == FILE_TYPE_DISK && GetFileSizeEx(file, &size) && size.QuadPart > 0 &&
      static_cast<uint64_t>(size.QuadPart) <= std::numeric_limits<size_t>::max()) {
    sizeHint = static_cast<size_t>(size.QuadPart);
    if (HANDLE mapping = CreateFileMappingA(file, nullptr, PAGE_READONLY, 0, 0, nullptr)) {
      // The view keeps the mapping and the file open until it is unmapped.
      const void* view = MapViewOfFile(mapping, FILE_MAP_READ, 0, 0, 0);
      CloseHandle(mapping);
      if (view) {
        data_ = static_cast<const char*>(view);
        size_ = static_cast<size_t>(size.QuadPart);
        mapped_ = mapped = true;
      }
    }
  }
  CloseHandle(file);
  return mapped;
}

void MappedFile::unmap() {
  if (mapped_) UnmapViewOfFile(data_);
  mapped_ = false;
}

#else

bool MappedFile::map(const char* path, size_t& sizeHint) {
  const int file = ::open(path, O_RDONLY | O_CLOEXEC);
  if (file < 0) return false;
  struct stat info;
  bool mapped = false;
  // Only a plain file has a size to map; others (a pipe, a device) are read.
  if (fstat(file, &info) == 0 && S_ISREG(info.st_mode) &&
      static_cast<uint64_t>(info.st_size) <= std::numeric_limits<size_t>::max()) {
    const auto size = static_cast<size_t>(info.st_size);
    sizeHint = size;
    // An empty mapping is refused: a file of no size is read (some files, as those under
    // /proc, tell no size and still hold text).
    if (size > 0) {
      void* view = mmap(nullptr, size, PROT_READ, MAP_PRIVATE, file, 0);
      if (view != MAP_FAILED) {
        data_ = static_cast<const char*>(view);
        size_ = size;
        mapped_ = mapped = true;
      }
    }
  }
  // The mapping stays valid without the descriptor.
  close(file);
  return mapped;
}

void MappedFile::unmap() {
  if (mapped_) munmap(const_cast<char*>(data_), size_);
  mapped_ = false;
}

#endif
