// Numbers as the scene file holds them: integers in decimal, decimals in fixed notation with
// six digits after the point (the digits that printf's "%f" gives, independent of the locale).
#pragma once

#include <cstddef>
#include <cstdint>

// Room that one formatted number may take: the largest double has 309 integer digits, plus a
// sign, the point and six decimals.
inline constexpr size_t kMaxFixedLength = 320;
inline constexpr size_t kMaxIntLength = 12;

// Writes `value` at `out`, which has room for kMaxFixedLength characters, and returns the end.
char* formatFixed6(char* out, double value);
// Writes `value` at `out`, which has room for kMaxIntLength characters, and returns the end.
char* formatInt(char* out, int32_t value);
