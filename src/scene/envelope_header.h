// The header line of an envelope block: one word, one blank, "(envelope)", then only blanks
// and the line break. Shared by the reader, the writer's check and the stand-in host's scene
// load, so that all three take the same lines for envelopes.
#pragma once

#include <cstddef>
#include <string_view>

inline constexpr std::string_view kEnvelopeMark = " (envelope)";

// The envelope's word when `line` (a whole line, with or without its line break) is an
// envelope header; empty otherwise. A word holds no white space, and no null character either:
// its track's name holds it as text. Asked of most lines of a scene: nearly all fail at the
// look at their last character before the blanks.
inline std::string_view envelopeWordOf(std::string_view line) {
  size_t end = line.size();
  while (end > 0 && (line[end - 1] == ' ' || line[end - 1] == '\t' || line[end - 1] == '\n' ||
                     line[end - 1] == '\r')) {
    --end;
  }
  if (end <= kEnvelopeMark.size() || line[end - 1] != ')') return {};
  const size_t wordEnd = end - kEnvelopeMark.size();
  if (line.substr(wordEnd, kEnvelopeMark.size()) != kEnvelopeMark) return {};
  const std::string_view word = line.substr(0, wordEnd);
  for (char c : word) {
    if (c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r' || c == '\0')
      return {};
  }
  return word;
}
