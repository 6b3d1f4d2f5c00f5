#include "window/key_codes.h"

#include <FL/Enumerations.H>

#include <array>
#include <string>

#include "hostapi/panel_services.h"
#include "text/windows1252.h"

namespace host {
namespace {

struct KeyPair {
  int toolkitKey;
  int32_t code;
};

constexpr std::array<KeyPair, 6> kSpecialKeys{{{FL_F + 1, KeyF1},
                                               {FL_Left, KeyLeft},
                                               {FL_Right, KeyRight},
                                               {FL_Up, KeyUp},
                                               {FL_Down, KeyDown},
                                               {FL_Delete, KeyDelete}}};

// Ctrl with Z or Y, whatever else is held but Shift: the chords that undo and redo elsewhere.
std::optional<int32_t> undoChordCode(int toolkitKey, int modifiers) {
  if ((modifiers & FL_CTRL) == 0 || (modifiers & (FL_ALT | FL_META)) != 0) return std::nullopt;
  if (toolkitKey == 'z') return (modifiers & FL_SHIFT) != 0 ? 'Z' : 'z';
  if (toolkitKey == 'y' && (modifiers & FL_SHIFT) == 0) return 'Z';
  return std::nullopt;
}

}  // namespace

std::optional<int32_t> panelKeyCode(int toolkitKey, std::string_view typedUtf8, int modifiers) {
  for (const KeyPair& pair : kSpecialKeys) {
    if (pair.toolkitKey == toolkitKey) return pair.code;
  }
  if (const auto chord = undoChordCode(toolkitKey, modifiers)) return chord;
  const std::string typed = windows1252FromUtf8(typedUtf8);
  if (typed.size() != 1) return std::nullopt;
  const auto byte = static_cast<unsigned char>(typed[0]);
  if (byte < 0x20 || byte == 0x7f) return std::nullopt;      // control keys type no character
  if (byte == '?' && typedUtf8 != "?") return std::nullopt;  // a character the code page lacks
  return byte;
}

}  // namespace host
