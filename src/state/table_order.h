// Tables indexed by an enum, each row naming the enum value it stands for: checked when the
// table is built, so that a row missing or out of place does not compile.
#pragma once

#include <array>
#include <cstddef>

template <typename Row, std::size_t Count>
constexpr bool rowsStandAtTheirIds(const std::array<Row, Count>& rows) {
  for (std::size_t i = 0; i < Count; ++i) {
    if (static_cast<std::size_t>(rows[i].id) != i) return false;
  }
  return true;
}
