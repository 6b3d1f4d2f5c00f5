/*
 * Turns an item's colour number into the shade a column paints, with grey for numbers above the
 * table.
 */
#include "panel/item_colours.h"

#include <array>

namespace {

constexpr int32_t kGrey = 7;

constexpr std::array<Rgb, 8> kItemColours{{
    {0, 0, 0},  // 0 has no shade of its own; each column decides
    {63, 126, 252},
    {63, 252, 63},
    {63, 252, 252},
    {252, 63, 63},
    {252, 63, 252},
    {252, 189, 63},
    {192, 192, 192},
}};

bool hasShade(int32_t colour) { return colour >= 1 && colour <= kGrey; }

}  // namespace

Rgb nameColumnColour(int32_t colour) {
  return kItemColours[hasShade(colour) ? colour : kGrey];
}

Rgb chipColour(int32_t colour) {
  // Zero and below are black here but grey in the name column; 9 is grey in both.
  if (colour <= 0) return kItemColours[0];
  return kItemColours[hasShade(colour) ? colour : kGrey];
}
