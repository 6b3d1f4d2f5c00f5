// keyloom-session-gen: writes a long random editing session as a keyloom-host script, for soak
// runs on generated scenes. The script is valid for any scene: every dialog it answers is one
// that the action before it always opens, Cut, Copy and Motion Panel are pressed only in ONE
// mode (they are ghosted in MULTI mode), and a paste always follows a copy of the first row's
// item after the motion panel has given that item one key more, so that the clipboard is never
// empty when the "Paste" dialog is answered. Drags of marked keys press where a click has just
// marked keys, and the marks are nudged by "+", "=" and "-" and undone and redone by "z" and "Z".
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "tool_options.h"

namespace {

constexpr std::string_view kUsage =
    "usage: keyloom-session-gen [--actions N] [--seed N] [--scene FILE --save FILE] [--output FILE]\n"
    "  --actions N   main panel actions to write (default 20000)\n"
    "  --seed N      the same seed gives the same session (default 1)\n"
    "  --scene FILE  open FILE in the scene file panel first, and at the end save to --save FILE\n"
    "                and close with OK; without them the script holds the main panel's part only\n"
    "  --output F    file to write (default: standard output)\n";

constexpr int32_t kCanvasX = 20;  // the canvas's drawing origin under the host's fixed metrics
constexpr int32_t kCanvasY = 10;

// Puts a backslash before quotes and backslashes, so that a label or path cannot end its string
// early: a\b becomes "a\\b", with the quotes around it.
std::string quoted(std::string_view text) {
  std::string out = "\"";
  for (const char c : text) {
    if (c == '"' || c == '\\') out += '\\';
    out += c;
  }
  return out + "\"";
}

class SessionWriter {
 public:
  SessionWriter(uint64_t seed, std::ostream& out) : random_(seed), out_(out) {}

  // The count is tested between actions, so the last one is finished even when it passes the
  // limit: a paste counts at least 8 and can count 19.
  void write(int64_t actions) {
    while (written_ < actions) action();
  }

 private:
  // Raw engine output: the same numbers with every standard library.
  int64_t between(int64_t low, int64_t high) {
    // Needs low <= high. For (1, 100) the remainders 0 to 99 become 1 to 100, which makes
    // chance(2) true for the draws 1 and 2.
    return low + static_cast<int64_t>(random_() % static_cast<uint64_t>(high - low + 1));
  }
  bool chance(int percent) { return between(1, 100) <= percent; }

  void line(const std::string& text) { out_ << text << '\n'; }
  // For lines that count as main panel actions. Answers inside a dialog go through line() or set()
  // and leave the count alone.
  void act(const std::string& text) {
    line(text);
    ++written_;
  }
  // Only the label is quoted; the value goes out as it is, which suits the numbers passed here but
  // not text with blanks.
  void set(const std::string& label, const std::string& value) { line("set " + quoted(label) + " " + value); }
  void close() { line(chance(85) ? "ok" : "cancel"); }

  // A frame for a dialog: mostly about the scene's frames, now and then an extreme.
  std::string frame() {
    if (chance(2)) {
      static const int64_t kExtremes[] = {INT32_MAX, INT32_MIN, INT32_MAX - 1, -1000000000, 1000000000};
      // The bounds of such draws are the first and last index of the table, so a longer table
      // needs a new upper bound, here and in the other lists.
      return std::to_string(kExtremes[between(0, 4)]);
    }
    return std::to_string(between(-50, 900));
  }

  std::string factor() {
    if (chance(3)) {
      static const char* kOdd[] = {"0", "-2", "1e9", "1e-9", "0.000001"};
      return kOdd[between(0, 4)];
    }
    char text[32];
    // The draw is in millionths, from 0 to 3: 1250000 is written as 1.250000.
    std::snprintf(text, sizeof text, "%.6f", static_cast<double>(between(0, 3000000)) / 1000000.0);
    return text;
  }

  // Reaches the same operation by its button or its key, half of the time each; either way it
  // counts as one action.
  void pressOrKey(const char* label, const char* key) {
    act(chance(50) ? std::string("press ") + quoted(label) : std::string("key ") + key);
  }

  void selectDialog() {
    // The opening line comes first and close() last; any line left out of this order would be read
    // by the wrong panel.
    pressOrKey("Select", "s");
    set("Minimum Frame", frame());
    set("Maximum Frame", frame());
    set("Add Frame", chance(30) ? "1" : "0");
    close();
  }

  void shiftDialog() {
    act("press \"Shift\"");
    set("Low Frame", frame());
    set("High Frame", frame());
    set("Shift Frames by", chance(3) ? frame() : std::to_string(between(-200, 200)));
    close();
  }

  void scaleDialog() {
    act("press \"Scale\"");
    set("Low Frame", frame());
    set("High Frame", frame());
    set("Scale Frames by", factor());
    close();
  }

  void reductionDialog() {
    // The range deliberately takes in -1 and 0 beside the ordinary steps.
    pressOrKey("Reduction", "r");
    set("Step 1/", std::to_string(between(-1, 6)));
    set("Last Frame", chance(50) ? "1" : "0");
    close();
  }

  void optionsDialog() {
    pressOrKey("Options", "o");
    set("Frames Range", chance(3) ? frame() : std::to_string(between(5, 2000)));
    set("First Frame", std::to_string(between(-100, 100)));
    set("Last Frame", chance(3) ? frame() : std::to_string(between(0, 1500)));
    set("Zoom Factor", std::to_string(between(-5, 200)));
    close();
  }

  void motionPanel() {
    pressOrKey("Motion Panel", "m");
    // The channel's field by its place, the first after "Key" and "Frame" (an item's "X
    // Position", an envelope's own channel, "Tension" where there is none), so that the edit
    // fits the panel of every row; the spline's fields by name.
    static const char* kFloatFields[] = {"Tension", "Continuity", "Bias"};
    const int64_t edits = between(0, 5);
    for (int64_t e = 0; e < edits; ++e) {
      switch (between(0, 6)) {
        case 0: set("Key", std::to_string(between(1, 200))); break;
        case 1: set("Frame", std::to_string(between(-20, 900))); break;
        case 2: set("Linear", chance(50) ? "1" : "0"); break;
        case 3: line("press \"Add Key\""); break;
        case 4: line("press \"Delete Key\""); break;
        default: {
          const int64_t field = between(0, 3);
          const std::string value = std::to_string(between(-1000000, 1000000) / 1000.0);
          if (field == 3) {
            line("set #3 " + value);
          } else {
            set(kFloatFields[field], value);
          }
          break;
        }
      }
    }
    if (chance(5)) {
      line("press \"Remove Motion\"");
      return;
    }
    close();
  }

  // The clipboard is filled from the first row's item, which gets one key more first, so that
  // it is never empty; the paste then goes wherever the selection has moved to.
  void paste() {
    // Forces ONE mode whatever multi_ says, since the motion panel and the copy below need it.
    act("key [");
    multi_ = false;
    // Other actions set this control to values up to 2000; it goes back to 0 before the click,
    // which counts on meeting the first row's item.
    act("set #2 0");
    // Height 37 is the centre line of the first row, as in rowCentre(), and 100 lies within the
    // span that nameClick() uses.
    act("mouse down " + std::to_string(kCanvasX + 100) + " " + std::to_string(kCanvasY + 37));
    act("mouse up " + std::to_string(kCanvasX + 100) + " " + std::to_string(kCanvasY + 37));
    act("press \"Motion Panel\"");
    line("press \"Add Key\"");
    // A plain ok instead of close(), which cancels 15 times in 100 and could leave the clipboard
    // without the added key.
    line("ok");
    // Capital letters matter: selectDialog() sends a small "s" to open a dialog, while no dialog
    // is answered here.
    act("key S");
    act("key C");
    for (int64_t moves = between(0, 4); moves > 0; --moves) act(chance(50) ? "key Down" : "key Up");
    if (chance(40)) {
      act("key ]");
      // The mode stays MULTI after the paste, so the actions that follow must see it here.
      multi_ = true;
      for (int64_t picks = between(0, 3); picks > 0; --picks) nameClick(true);
    }
    pressOrKey("Paste", "p");
    set("Paste Frame", chance(5) ? frame() : std::to_string(between(-20, 900)));
    close();
  }

  std::string point(int32_t dx, int32_t dy) {
    return std::to_string(kCanvasX + dx) + " " + std::to_string(kCanvasY + dy);
  }
  // Within a pixel of a row's centre line, where a click marks a key.
  int32_t rowCentre() { return static_cast<int32_t>(37 + 14 * between(0, 35) + between(-1, 1)); }
  // Returns the words with a leading blank, ready to append to a mouse line. When `any` is false
  // no number is drawn.
  std::string qualifiers(bool any) {
    if (!any) return "";
    switch (between(0, 3)) {
      case 0: return " shift";
      case 1: return " ctrl";
      case 2: return " shift ctrl";
      default: return "";
    }
  }

  void nameClick(bool withQualifiers) {
    const std::string where = point(static_cast<int32_t>(between(1, 215)), static_cast<int32_t>(between(30, 520)));
    act("mouse down " + where + qualifiers(withQualifiers));
    act("mouse up " + where);
  }

  void trackClick() {
    const std::string where = point(static_cast<int32_t>(between(217, 615)), rowCentre());
    act("mouse down " + where + qualifiers(chance(30)));
    act("mouse up " + where);
  }

  void band() {
    // The press starts inside the track area, but the moves and the release may fall outside it,
    // so drags past the edges occur too. At least one move separates the two.
    act("mouse down " + point(static_cast<int32_t>(between(217, 615)), static_cast<int32_t>(between(30, 520))) +
        qualifiers(chance(40)));
    for (int64_t moves = between(1, 5); moves > 0; --moves)
      act("mouse move " + point(static_cast<int32_t>(between(-40, 660)), static_cast<int32_t>(between(0, 560))));
    act("mouse up " + point(static_cast<int32_t>(between(-40, 660)), static_cast<int32_t>(between(0, 560))));
  }

  // A press on a row's name makes its item the current one (in MULTI mode the only selected
  // one, or with shift a run up to it), a click marks the keys drawn under a point of that row
  // (or adds them to the marks), so that a press at the same point lands on a marked key and
  // drags the marks along: a few moves, now and then far past the view or with a nudge in
  // between, released where the last move went.
  void keyDrag() {
    const int32_t y = rowCentre();
    const int32_t x = static_cast<int32_t>(between(217, 615));
    act("mouse down " + point(100, y) + (multi_ && chance(30) ? " shift" : ""));
    act("mouse up " + point(100, y));
    act("mouse down " + point(x, y) + (chance(20) ? " shift" : ""));
    act("mouse up " + point(x, y));
    act("mouse down " + point(x, y));
    int32_t to = x;
    for (int64_t moves = between(1, 4); moves > 0; --moves) {
      if (chance(5)) act(std::string("key ") + (chance(50) ? "+" : "-"));
      to = static_cast<int32_t>(x + (chance(10) ? between(-3000, 3000) : between(-120, 120)));
      act("mouse move " + point(to, static_cast<int32_t>(y + between(-20, 20))));
    }
    act("mouse up " + point(to, y));
  }

  // The marked keys a few frames later or earlier, one key at a time.
  void nudge() {
    static const char* kNudges[] = {"+", "=", "-"};
    for (int64_t steps = between(1, 4); steps > 0; --steps) act(std::string("key ") + kNudges[between(0, 2)]);
  }

  void modeSwitch() {
    switch (between(0, 3)) {
      // A press on "One" while multi_ is false therefore leaves MULTI on, whereas the bracket keys
      // below set a fixed mode whatever came before.
      case 0: act("press \"One\""); multi_ = !multi_; break;  // a click turns the pair over
      case 1: act("press \"Multi\""); multi_ = !multi_; break;
      case 2: act("key ["); multi_ = false; break;
      default: act("key ]"); multi_ = true; break;
    }
  }

  void action() {
    const int64_t roll = between(0, 99);
    if (roll < 6) return selectDialog();
    if (roll < 10) return shiftDialog();
    if (roll < 13) return scaleDialog();
    if (roll < 16) return reductionDialog();
    if (roll < 18) return optionsDialog();
    if (roll < 22) return paste();
    if (roll < 27) return multi_ ? act("key m") : motionPanel();
    if (roll < 30) return modeSwitch();
    if (roll < 38) return nameClick(multi_);
    if (roll < 46) return trackClick();
    if (roll < 54) return band();
    if (roll < 57) return act("mouse move " + point(static_cast<int32_t>(between(-100, 800)), static_cast<int32_t>(between(-100, 700))));
    if (roll < 60) return act("set #" + std::to_string(between(2, 4)) + " " + std::to_string(between(-10, 2000)));
    if (roll < 62) {
      act("key F1");
      return line("ok");
    }
    if (roll < 67) return keyDrag();
    if (roll < 71) return nudge();
    static const char* kKeys[] = {",", ".", "/", "S",      "a", "Left", "Right", "Up", "Down",
                                  "Delete", "c", "C", "x", "0x10063", "z", "Z"};
    if (roll < 90) return act(std::string("key ") + kKeys[between(0, 15)]);
    static const char* kButtons[] = {"Select All", "Delete", "Auto Scale", "Cut", "Copy"};
    const char* button = kButtons[between(0, multi_ ? 2 : 4)];
    return act(std::string("press ") + quoted(button));
  }

  std::mt19937_64 random_;
  std::ostream& out_;
  int64_t written_ = 0;
  bool multi_ = false;  // the selection mode as the actions so far leave it
};

constexpr std::string_view kTool = "keyloom-session-gen";

}  // namespace

int main(int argc, char** argv) {
  int64_t actions = 20000;
  uint64_t seed = 1;
  std::string scene;
  std::string save;
  std::string output;
  // Returns an empty string for an accepted option, otherwise the message to show.
  const auto take = [&](std::string_view option, std::string_view value) -> std::string {
    bool valid = true;
    if (option == "--actions") {
      valid = tooloptions::parseNumber(value, actions, int64_t{0});
    } else if (option == "--seed") {
      valid = tooloptions::parseNumber(value, seed, uint64_t{0});
    } else if (option == "--scene") {
      scene = value;
    } else if (option == "--save") {
      save = value;
    } else if (option == "--output") {
      output = value;
    } else {
      return "unknown option " + std::string(option);
    }
    return valid ? "" : "not a valid number for " + std::string(option) + ": " + std::string(value);
  };
  switch (tooloptions::parseOptions(argc, argv, kTool, kUsage, take)) {
    case tooloptions::Parsed::Help: return 0;
    case tooloptions::Parsed::Error: return 64;
    case tooloptions::Parsed::Run: break;
  }
  // An empty value counts as not given, so exactly one of the two being empty is refused before
  // any file is created.
  if (scene.empty() != save.empty()) return tooloptions::usageError(kTool, kUsage, "--scene and --save go together");

  std::ofstream file;
  if (!output.empty()) {
    file.open(output, std::ios::binary | std::ios::trunc);
    if (!file) {
      std::cerr << "keyloom-session-gen: cannot create " << output << "\n";
      return 1;
    }
  }
  // A reference to either stream, so the code below need not know which one it writes to.
  std::ostream& out = output.empty() ? std::cout : file;
  // The order of the three parts follows the panels: the first ok leaves the scene file panel, the
  // actions run on the main panel, and the closing lines set the save file and end it.
  if (!scene.empty()) out << "set \"Original Scene File\" " << quoted(scene) << "\nok\n";
  SessionWriter(seed, out).write(actions);
  if (!save.empty()) out << "set \"Save Scene File\" " << quoted(save) << "\nok\n";
  // Buffered text may fail only when it is pushed out, so the flush has to come before the test.
  out.flush();
  if (!out) {
    std::cerr << "keyloom-session-gen: writing the session failed\n";
    return 1;
  }
  return 0;
}
