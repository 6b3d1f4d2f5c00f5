#include "scene/scene_source.h"

#include <cstring>
#include <new>

bool SceneFileText::open(const char* path) {
  text_ = {};
  if (!file_.open(path)) return false;
  const std::string_view bytes = file_.bytes();
#ifdef _WIN32
  folded_.reset();
  if (bytes.find("\r\n") != std::string_view::npos) {
    folded_.reset(new (std::nothrow) char[bytes.size()]);
    if (!folded_) return false;
    size_t kept = 0;
    for (size_t i = 0; i < bytes.size(); ++i) {
      if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') continue;
      folded_[kept++] = bytes[i];
    }
    text_ = std::string_view(folded_.get(), kept);
    return true;
  }
#endif
  text_ = bytes;
  return true;
}

int32_t SceneSource::lineAt(size_t offset) {
  while (lineOffset_ <= offset && lineOffset_ < text_.size()) {
    lineOffset_ += lineLength(text_.data() + lineOffset_, text_.size() - lineOffset_);
    ++lineNumber_;
  }
  return lineNumber_;
}
