/*
 * Maps palette codes to fixed colours by searching one small table, and builds the panel's shades
 * from the same table, so a changed entry shows in both. The shades are built on the first call
 * and kept for the rest of the run.
 */
#include "pictures/palette.h"

#include <array>
#include <cstdio>

#include "hostapi/panel_services.h"

namespace host {
namespace {

struct PaletteEntry {
  int32_t code;
  Colour colour;
};

constexpr std::array<PaletteEntry, 6> kPalette{{{PaletteEmpty, {0x6e, 0x6e, 0x6e}},
                                                {PaletteHighlight, {0x2b, 0x2b, 0x2b}},
                                                {PaletteInk, {0xf0, 0xf0, 0xf0}},
                                                {PaletteAccent, {0xff, 0xd2, 0x4a}},
                                                {PaletteDark, {0x1e, 0x1e, 0x1e}},
                                                {PaletteRuler, {0x3c, 0x3c, 0x3c}}}};

}  // namespace

Colour paletteColour(int32_t code) {
  for (const PaletteEntry& entry : kPalette) {
    if (entry.code == code) return entry.colour;
  }
  return {};
}

const PanelShades& panelShades() {
  // The values fill the struct by position, so their order must follow its fields; `face` and
  // `drawing` share one code.
  static const PanelShades shades{paletteColour(PaletteRuler),  paletteColour(PaletteEmpty),
                                  paletteColour(PaletteDark),   paletteColour(PaletteInk),
                                  paletteColour(PaletteAccent), paletteColour(PaletteEmpty)};
  return shades;
}

std::string hexText(Colour colour) {
  // Seven characters and the closing zero: a byte never needs more than two hex digits, so 255,
  // 210, 74 gives "#ffd24a".
  char text[8];
  std::snprintf(text, sizeof text, "#%02x%02x%02x", colour.red, colour.green, colour.blue);
  return text;
}

}  // namespace host
