#include "scene/scene_text.h"

#include <cstdio>
#include <memory>
#include <new>

namespace {

struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

// The size of an open file, or -1 when the stream cannot tell (a pipe, say).
long long fileSize(std::FILE* file) {
  if (std::fseek(file, 0, SEEK_END) != 0) return -1;
  const long long size = std::ftell(file);
  if (std::fseek(file, 0, SEEK_SET) != 0) return -1;
  return size;
}

#ifdef _WIN32
// Drops every CR that stands directly before an LF, in place, in one pass.
void dropCarriageReturns(std::string& text) {
  size_t kept = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
    text[kept++] = text[i];
  }
  text.resize(kept);
}
#endif

}  // namespace

namespace {

bool readWholeFile(const char* path, std::string& text) {
  File file(std::fopen(path, "rb"));
  if (!file) return false;
  const long long size = fileSize(file.get());
  if (size > 0) {
    if (static_cast<unsigned long long>(size) > text.max_size()) return false;
    text.resize(static_cast<size_t>(size));
    const size_t got = std::fread(text.data(), 1, text.size(), file.get());
    text.resize(got);
  }
  // Whatever the size said, read on to the end: the file may have grown, or had no size.
  char chunk[1 << 16];
  size_t got = 0;
  while ((got = std::fread(chunk, 1, sizeof chunk, file.get())) > 0) text.append(chunk, got);
  if (std::ferror(file.get())) {
    text.clear();
    return false;
  }
#ifdef _WIN32
  dropCarriageReturns(text);
#endif
  return true;
}

}  // namespace

bool loadSceneText(const char* path, std::string& text) {
  text.clear();
  try {
    return readWholeFile(path, text);
  } catch (const std::bad_alloc&) {
    // A file too large for memory is a file that cannot be read, not a crash of the host.
    text.clear();
    text.shrink_to_fit();
    return false;
  }
}
