// A whole file's bytes in memory, for reading: mapped read-only where the platform can map the
// file (mmap on POSIX systems, a file mapping on Windows), otherwise read whole into one buffer.
// The file itself is closed again before open() returns; the bytes stay valid until the object
// goes, so a read walks them as often as it needs without another read of the file.
#pragma once

#include <cstddef>
#include <memory>
#include <string_view>

class MappedFile {
 public:
  MappedFile() = default;
  ~MappedFile();
  MappedFile(const MappedFile&) = delete;
  MappedFile& operator=(const MappedFile&) = delete;

  // False when the file cannot be opened or read through, or does not fit in memory; the
  // bytes are empty then.
  bool open(const char* path);
  std::string_view bytes() const { return std::string_view(data_, size_); }
  // After an open() that failed: whether it was for want of memory, and not the file itself.
  bool lackedMemory() const { return lackedMemory_; }

 private:
  // Maps a plain file of some size; else false, with the size that the file told, if any.
  bool map(const char* path, size_t& sizeHint);
  bool readWhole(const char* path, size_t sizeHint);
  void unmap();
  void release();

  const char* data_ = nullptr;
  size_t size_ = 0;
  bool mapped_ = false;
  bool lackedMemory_ = false;
  std::unique_ptr<char[]> buffer_;  // the bytes when they were read rather than mapped
};
