/*
 * Writes transcript lines to one of three places: a capturing vector if one is set, else the open
 * file, else standard output. The target and the failure flag are shared by the whole process, and
 * a failure stays recorded until the next open.
 */
#include "transcript/transcript.h"

#include <cstdio>

namespace host {
namespace {

std::FILE* transcriptFile = nullptr;  // null: standard output
std::vector<std::string>* capturedLines = nullptr;
bool writeFailed = false;

}  // namespace

bool openTranscript(const std::string& path) {
  closeTranscript();
  // Cleared after the close, so that trouble closing the previous file does not count against the
  // new one.
  writeFailed = false;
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
  // Flushed line by line, so that what was written survives a later crash and a write error shows
  // up at once.
  const bool written = std::fwrite(line.data(), 1, line.size(), out) == line.size() &&
                       std::fputc('\n', out) != EOF && std::fflush(out) == 0;
  if (!written) writeFailed = true;
}

void closeTranscript() {
  // fclose can still fail on buffered data, so its result counts as a write failure too.
  if (transcriptFile != nullptr && std::fclose(transcriptFile) != 0) writeFailed = true;
  transcriptFile = nullptr;
}

bool transcriptFailed() { return writeFailed; }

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
