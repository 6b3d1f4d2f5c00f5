// The platform's dynamic loading, reduced to what the module loader needs.
#pragma once

#include <string>

namespace host {

class SharedLibrary {
 public:
  // Opens the library at `path`; on failure `error` says why and the result is not open.
  static SharedLibrary open(const std::string& path, std::string& error);

  SharedLibrary() = default;
  SharedLibrary(SharedLibrary&& other) noexcept;
  SharedLibrary& operator=(SharedLibrary&& other) noexcept;
  SharedLibrary(const SharedLibrary&) = delete;
  SharedLibrary& operator=(const SharedLibrary&) = delete;
  ~SharedLibrary();

  bool isOpen() const { return handle_ != nullptr; }
  // The address of the exported symbol `name` (data or function), or null.
  void* symbol(const char* name) const;
  void close();

 private:
  explicit SharedLibrary(void* handle) : handle_(handle) {}
  void* handle_ = nullptr;
};

}  // namespace host
