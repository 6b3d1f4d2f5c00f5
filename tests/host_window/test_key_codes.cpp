#include <FL/Enumerations.H>
#include <gtest/gtest.h>

#include <optional>

#include "hostapi/panel_services.h"
#include "window/key_codes.h"

namespace {

struct KeyCase {
  int toolkitKey;
  const char* typed;  // UTF-8, as the toolkit gives it
  std::optional<int32_t> code;
};

TEST(WindowKeys, ReachThePanelWithTheModulesCodes) {
  // Special keys are known by the toolkit's key, the rest by the character typed: the key s gives
  // 0x73 or, with Shift, 0x53. Typed text outside ASCII becomes its Windows-1252 byte, so the euro
  // sign gives 0x80.
  const KeyCase cases[] = {
      {FL_F + 1, "", KeyF1},
      {FL_Left, "", KeyLeft},
      {FL_Right, "", KeyRight},
      {FL_Up, "", KeyUp},
      {FL_Down, "", KeyDown},
      {FL_Delete, "", KeyDelete},
      {'s', "s", 0x73},
      {'s', "S", 0x53},  // with Shift: the character typed
      {',', ",", 0x2C},
      {'?', "?", '?'},
      {0xe9, "\xc3\xa9", 0xE9},             // é, as the scene files' code page has it
      {'e', "\xe2\x82\xac", 0x80},          // the euro sign
      {'c', "\x03", std::nullopt},          // Ctrl+C types a control character
      {'x', "\xe2\x88\x9e", std::nullopt},  // a character the code page lacks
      {FL_F + 2, "", std::nullopt},
      {FL_Shift_L, "", std::nullopt},
      {FL_BackSpace, "\b", std::nullopt},
  };
  for (const KeyCase& c : cases) {
    EXPECT_EQ(host::panelKeyCode(c.toolkitKey, c.typed), c.code) << c.toolkitKey << " " << c.typed;
  }
}

TEST(WindowKeys, TheUndoAndRedoChordsGiveTheUndoAndRedoKeys) {
  struct ChordCase {
    int toolkitKey;
    const char* typed;
    int modifiers;
    std::optional<int32_t> code;
  };
  const ChordCase cases[] = {
      {'z', "\x1a", FL_CTRL, 'z'},
      {'z', "\x1a", FL_CTRL | FL_SHIFT, 'Z'},
      {'y', "\x19", FL_CTRL, 'Z'},
      {'z', "\x1a", FL_CTRL | FL_CAPS_LOCK, 'z'},
      {'y', "\x19", FL_CTRL | FL_SHIFT, std::nullopt},
      {'z', "", FL_CTRL | FL_ALT, std::nullopt},
      // With Meta too it is some other program's chord, not undo nor redo.
      {'z', "\x1a", FL_CTRL | FL_META, std::nullopt},
      {'z', "\x1a", FL_CTRL | FL_META | FL_SHIFT, std::nullopt},
      {'y', "\x19", FL_CTRL | FL_META, std::nullopt},
      {'x', "\x18", FL_CTRL, std::nullopt},
      {'z', "z", 0, 'z'},
      {'z', "Z", FL_SHIFT, 'Z'},
  };
  for (const ChordCase& c : cases) {
    EXPECT_EQ(host::panelKeyCode(c.toolkitKey, c.typed, c.modifiers), c.code)
        << c.toolkitKey << " " << c.modifiers;
  }
}

}  // namespace
