#include "scene/number_format.h"

#include <charconv>

char* formatFixed6(char* out, double value) {
  // The room always suffices for a double, so the result is never an error.
  return std::to_chars(out, out + kMaxFixedLength, value, std::chars_format::fixed, 6).ptr;
}

char* formatInt(char* out, int32_t value) {
  return std::to_chars(out, out + kMaxIntLength, value).ptr;
}
