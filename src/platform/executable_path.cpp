#include "platform/executable_path.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <unistd.h>
#endif

bool executablePath(char* buffer, std::size_t size) {
  if (size == 0) return false;
  buffer[0] = '\0';
#ifdef _WIN32
  // A result that fills the whole buffer means the path was cut short.
  const DWORD length = GetModuleFileNameA(nullptr, buffer, static_cast<DWORD>(size));
  if (length == 0 || length >= size) {
    buffer[0] = '\0';
    return false;
  }
  buffer[length] = '\0';
#else
  // readlink does not terminate; a result that fills the whole buffer leaves no room for the
  // terminator or was cut short.
  const ssize_t length = readlink("/proc/self/exe", buffer, size);
  if (length <= 0 || static_cast<std::size_t>(length) >= size) {
    buffer[0] = '\0';
    return false;
  }
  buffer[length] = '\0';
#endif
  return true;
}
