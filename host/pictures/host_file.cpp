#include "pictures/host_file.h"

#include <cstdio>

namespace host {

bool writeHostFile(const std::string& path, std::string_view text) {
  // Binary mode: text mode would turn every LF into CR LF on Windows.
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) return false;
  const bool written = std::fwrite(text.data(), 1, text.size(), file) == text.size();
  const bool closed = std::fclose(file) == 0;
  return written && closed;
}

}  // namespace host
