// The bytes of a scene file for the host's load, held whole while the load reads them: mapped
// read-only (mmap, or a file mapping on Windows) or, where the file cannot be mapped, read into
// one string. The file is closed as soon as its bytes are held.
#pragma once

#include <string>
#include <string_view>

namespace host {

class SceneFileBytes {
 public:
  explicit SceneFileBytes(const char* path);
  ~SceneFileBytes();
  SceneFileBytes(const SceneFileBytes&) = delete;
  SceneFileBytes& operator=(const SceneFileBytes&) = delete;

  // False when the file could not be opened or read through.
  bool held() const { return held_; }
  std::string_view bytes() const { return view_; }

 private:
  bool map(const char* path);

  std::string_view view_;
  void* mapping_ = nullptr;  // the mapped view, when the bytes are mapped
  std::string read_;         // the bytes, when they were read
  bool held_ = false;
};

}  // namespace host
