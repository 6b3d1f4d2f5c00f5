// Writing a file so that it replaces an existing one only when it has been written whole.
#pragma once

#include <cstddef>
#include <cstdio>
#include <string>

// A new file written beside `path` (in the same directory, under a name of its own) and
// renamed over `path` by commit() only when every write and the close succeeded. Until then
// `path` stays as it was; a file that is not committed is removed, so nothing is left behind.
// The file is opened in the platform's text mode: on Windows each "\n" is written as CR LF.
class ReplacingFile {
 public:
  ReplacingFile() = default;
  ~ReplacingFile();
  ReplacingFile(const ReplacingFile&) = delete;
  ReplacingFile& operator=(const ReplacingFile&) = delete;

  // False when the file cannot be created: the directory is missing or not writable, or
  // `path` names something other than a plain file (a directory, a device) or a file that may
  // not be written. A symbolic link is followed: the file it names is replaced.
  bool create(const char* path);
  // False once any write has failed; later writes are not attempted.
  bool write(const char* data, size_t size);
  // Closes the file and puts it in place of `path`. False when a write, the close or the
  // rename failed; the new file is then removed and `path` is unchanged.
  bool commit();

 private:
  void discard();

  std::FILE* file_ = nullptr;
  std::string target_;
  std::string temporary_;
  bool failed_ = false;
};
