// Looks at a scene's text 64 characters at a time, for the walks that pass long runs of lines
// (the keys of the motion blocks) looking for nothing in them but where they end. The loops
// have a fixed length, so the compiler turns each into a few vector instructions: a search per
// line costs several times as much on the short lines of the keys.
#pragma once

#include <cstddef>

inline constexpr size_t kTextChunk = 64;

// Whether the character at `at` ends a line by the line rule of scene_text.h, given the one
// after it: a line feed, or a carriage return before anything but a line feed. Branch-free, for
// the loops below.
inline unsigned char endsLineBefore(char at, char next) {
  return static_cast<unsigned char>((at == '\n') | ((at == '\r') & (next != '\n')));
}

// How many lines end in the kTextChunk characters at `at`, counted by the line rule. The
// character after them is looked at too: the text must hold kTextChunk + 1 characters from
// `at`.
inline unsigned lineEndsByTheRuleIn(const char* at) {
  unsigned char count = 0;
  for (size_t i = 0; i < kTextChunk; ++i) count += endsLineBefore(at[i], at[i + 1]);
  return count;
}

// The same, for text that is mostly without a CR (see below): the feeds are counted, and the
// chunk looked at again only when it holds a CR.
inline unsigned lineEndsIn(const char* at) {
  unsigned char feeds = 0;
  unsigned char crs = 0;
  for (size_t i = 0; i < kTextChunk; ++i) {
    feeds += at[i] == '\n';
    crs |= at[i] == '\r';
  }
  return crs == 0 ? feeds : lineEndsByTheRuleIn(at);
}

// Whether any of the kTextChunk characters at `at` is `a` or `b`.
inline bool holdsEither(const char* at, char a, char b) {
  unsigned char found = 0;
  for (size_t i = 0; i < kTextChunk; ++i) found |= (at[i] == a) | (at[i] == b);
  return found != 0;
}

// What lineEndsIn gives, or kHoldsEither when any of the kTextChunk characters at `at` is `a`
// or `b`: one look at the characters for both. Most scenes hold no CR, or only those of CR LF
// in text read on Windows, and there every line feed ends a line: the first look counts the
// feeds and looks for the CRs with `a` and `b`, and only a chunk where it finds any of them is
// looked at again.
inline constexpr unsigned kHoldsEither = 255;
inline unsigned lineEndsInChunkWithout(const char* at, char a, char b) {
  unsigned char feeds = 0;
  unsigned char found = 0;
  for (size_t i = 0; i < kTextChunk; ++i) {
    feeds += at[i] == '\n';
    found |= (at[i] == a) | (at[i] == b) | (at[i] == '\r');
  }
  if (found == 0) return feeds;
  return holdsEither(at, a, b) ? kHoldsEither : lineEndsByTheRuleIn(at);
}
