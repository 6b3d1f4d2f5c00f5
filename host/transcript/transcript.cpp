#include "transcript/transcript.h"

#include <cstdio>

namespace host {
namespace {

std::FILE* transcriptFile = nullptr;  // null: standard output
std::vector<std::string>* capturedLines = nullptr;

}  // namespace

bool openTranscript(const std::string& path) {
  closeTranscript();
  if (path.empty()) return true;
  transcriptFile = std::fopen(path.c_str(), "wb");
  return transcriptFile != nullptr;
}

void captureTranscript(std::vector<std::string>* lines) { capturedLines = lines; }

void writeTranscript(std::string_view line) {
  if (capturedLines != nullptr) {
    capturedLines->emplace_back(line);
    return;
  }
  std::FILE* out = transcriptFile != nullptr ? transcriptFile : stdout;
  std::fwrite(line.data(), 1, line.size(), out);
  std::fputc('\n', out);
  std::fflush(out);
}

void closeTranscript() {
  if (transcriptFile != nullptr) std::fclose(transcriptFile);
  transcriptFile = nullptr;
}

std::string quoted(std::string_view text) {
  std::string out;
  out.reserve(text.size() + 2);
  out += '"';
  for (const char c : text) {
    if (c == '"' || c == '\\') out += '\\';
    out += c;
  }
  out += '"';
  return out;
}

}  // namespace host
