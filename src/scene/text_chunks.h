// Looks at a scene's text 64 characters at a time, for the walks that pass long runs of lines
// (the keys of the motion blocks) looking for nothing in them but where they end. The loops
// have a fixed length, so the compiler turns each into a few vector instructions: a search per
// line costs several times as much on the short lines of the keys.
#pragma once

#include <cstddef>

inline constexpr size_t kTextChunk = 64;

// How many of the kTextChunk characters at `at` are line feeds.
inline unsigned lineFeedsIn(const char* at) {
  unsigned char count = 0;
  for (size_t i = 0; i < kTextChunk; ++i) count += at[i] == '\n';
  return count;
}

// What lineFeedsIn gives, or kHoldsEither when any of the kTextChunk characters at `at` is `a`
// or `b`: one look at the characters for both.
inline constexpr unsigned kHoldsEither = 255;
inline unsigned lineFeedsInChunkWithout(const char* at, char a, char b) {
  unsigned char count = 0;
  unsigned char found = 0;
  for (size_t i = 0; i < kTextChunk; ++i) {
    count += at[i] == '\n';
    found |= (at[i] == a) | (at[i] == b);
  }
  return found != 0 ? kHoldsEither : count;
}
