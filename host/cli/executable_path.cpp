/*
 * Finds the running program's own path and builds the paths of neighbouring files from it. The
 * platform is asked first and argv0 is the fallback; the default module is then looked for beside
 * the program and, in builds that define an installed location, there as well.
 */
#include "cli/executable_path.h"

#include <filesystem>
#include <system_error>
#include <vector>

#ifdef _WIN32
#include <windows.h>
#else
#include <unistd.h>
#endif

namespace host {
namespace {

std::string executablePath(const char* argv0) {
  std::vector<char> buffer(4096);
#ifdef _WIN32
  const DWORD length =
      GetModuleFileNameA(nullptr, buffer.data(), static_cast<DWORD>(buffer.size()));
  if (length > 0 && length < buffer.size()) return std::string(buffer.data(), length);
#else
  const ssize_t length = readlink("/proc/self/exe", buffer.data(), buffer.size());
  // readlink cuts a long path silently and adds no terminating zero. A result that fills the
  // buffer may therefore be cut and is not used, and the string is built from the length.
  if (length > 0 && static_cast<std::size_t>(length) < buffer.size()) {
    return std::string(buffer.data(), static_cast<std::size_t>(length));
  }
#endif
  return argv0 != nullptr ? argv0 : "";
}

}  // namespace

std::string besideExecutable(const std::string& fileName, const char* argv0) {
  const std::string program = executablePath(argv0);
#ifdef _WIN32
  const std::size_t slash = program.find_last_of("/\\");
#else
  const std::size_t slash = program.find_last_of('/');
#endif
  // A bare program name has no folder part, so the file name is returned alone and resolves
  // against the current folder.
  if (slash == std::string::npos) return fileName;
  return program.substr(0, slash + 1) + fileName;
}

std::string defaultModulePath(const char* argv0) {
  std::string beside = besideExecutable("keyloom.p", argv0);
#ifdef KEYLOOM_INSTALLED_MODULE
  // With an error code, exists does not throw; a path that cannot be examined counts as absent.
  std::error_code error;
  if (!std::filesystem::exists(beside, error)) {
    std::string installed = besideExecutable(KEYLOOM_INSTALLED_MODULE, argv0);
    if (std::filesystem::exists(installed, error)) return installed;
  }
#endif
  return beside;
}

}  // namespace host
