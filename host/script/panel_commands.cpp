/*
 * Runs one script line against the open panel. runPanelCommand picks the handler by the first
 * word; the handler checks the word count, finds the control if one is named, and passes the
 * action on to the panel code. Problems with a line come back as message text in the result, so
 * the caller decides what a failed line means. Quoting matters: a quoted word is data and does not
 * match a keyword or a #N place.
 */
#include "script/panel_commands.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <string_view>

#include "panels/control_metrics.h"
#include "panels/panel_life.h"
#include "panels/user_actions.h"
#include "panels/value_text.h"
#include "pictures/host_file.h"
#include "pictures/picture_dump.h"
#include "pictures/svg_snapshot.h"
#include "script/key_words.h"
#include "transcript/transcript.h"

namespace host {
namespace {

using Words = ScriptCommand;

// A result without a message is success; failed() is its counterpart.
PanelCommandResult done() { return {}; }
PanelCommandResult failed(std::string what) { return {std::move(what)}; }

bool isWord(const ScriptWord& word, std::string_view text) {
  return !word.quoted && word.text == text;
}

// `#N` unquoted names a control by its place; any other word is a label.
std::optional<long long> placeNamed(const ScriptWord& word) {
  // A lone "#" is too short to be a place and is taken as a label, as is a word like "#2a" with
  // anything but digits after the sign.
  if (word.quoted || word.text.size() < 2 || word.text[0] != '#') return std::nullopt;
  long long place = 0;
  for (const char c : std::string_view(word.text).substr(1)) {
    if (c < '0' || c > '9') return std::nullopt;
    // Capping at every digit keeps the next multiplication within 64 bits however long the word
    // is, and the capped number still finds no control.
    place = std::min(place * 10 + (c - '0'), 1LL << 40);  // far beyond any panel
  }
  return place;
}

// How messages name the control: as the script named it.
std::string nameOf(const ScriptWord& word) {
  return placeNamed(word) ? word.text : quoted(word.text);
}

// Either control is set, or error says why it is not.
struct Lookup {
  ControlRecord* control = nullptr;
  std::string error;
};

// Places count from 1, so "#1" is controls[0]. A place outside the panel is an error even if some
// control bears that text as its label; quoting the word searches the labels instead.
Lookup findControl(HostPanel& panel, const ScriptWord& word) {
  if (const auto place = placeNamed(word)) {
    if (*place >= 1 && *place <= static_cast<long long>(panel.controls.size())) {
      return {panel.controls[static_cast<std::size_t>(*place - 1)].get(), {}};
    }
    return {nullptr, "no control " + word.text};
  }
  // When several controls share a label the first one wins, and the others can be reached only by
  // place.
  for (const auto& control : panel.controls) {
    if (control->label == word.text) return {control.get(), {}};
  }
  return {nullptr, "no control labelled " + quoted(word.text)};
}

std::string notInteger(const ScriptWord& word) {
  return "not a 32-bit integer: " + quoted(word.text);
}

// The value as a user would enter it, after the word is read as the control's form; "" on
// success, else what is wrong.
std::string enterValue(ControlRecord& control, const ScriptWord& word) {
  // In the number forms the word is parsed before anything is entered, so a word that does not
  // parse leaves the control as it was.
  switch (valueFormOf(control.type)) {
    case ValueForm::None:
      return std::string("cannot set a value on ") + controlTypeName(control.type) + " " +
             quoted(control.label);
    case ValueForm::Text:
      enterText(control, word.text);
      return "";
    case ValueForm::Float: {
      const auto value = floatWord(word.text);
      if (!value) return "not a number: " + quoted(word.text);
      enterFloat(control, *value);
      return "";
    }
    case ValueForm::Integer: {
      const auto value = integerWord(word.text);
      if (!value) return notInteger(word);
      enterInteger(control, *value);
      return "";
    }
  }
  return "";
}

// Whether the control holds the value that the word gives; "" when it does.
std::string checkValue(const ControlRecord& control, const ScriptWord& controlName,
                       const ScriptWord& word) {
  // Built before the comparison and shared by the forms; each one adds the expected value, quoted
  // only for text.
  const std::string mismatch =
      "control " + nameOf(controlName) + " holds " + listedValue(control) + ", not ";
  switch (valueFormOf(control.type)) {
    case ValueForm::Text:
      return control.text == word.text ? "" : mismatch + quoted(word.text);
    case ValueForm::Float: {
      const auto value = floatWord(word.text);
      if (!value) return "not a number: " + quoted(word.text);
      // As written in the listing counts too: a computed value need not be typed to 17 digits.
      const bool same = *value == control.number || floatText(*value) == floatText(control.number);
      return same ? "" : mismatch + word.text;
    }
    case ValueForm::Integer:
    case ValueForm::None: {
      const auto value = integerWord(word.text);
      if (!value) return notInteger(word);
      // A control without a value compares as 0, so expecting 0 passes and any other integer is a
      // mismatch.
      const long long held = valueFormOf(control.type) == ValueForm::None ? 0 : control.integer;
      return held == *value ? "" : mismatch + word.text;
    }
  }
  return "";
}

// Looks the control up and runs the action on it before returning, so the action may capture the
// caller's locals by reference. A failed lookup returns its message and the action does not run.
PanelCommandResult withControl(HostPanel& panel, const ScriptWord& word,
                               const std::function<PanelCommandResult(ControlRecord&)>& action) {
  Lookup found = findControl(panel, word);
  if (found.control == nullptr) return failed(found.error);
  return action(*found.control);
}

std::string ghostingText(const ScriptWord& word, bool ghosted) {
  return "control " + nameOf(word) + (ghosted ? " is ghosted" : " is not ghosted");
}

PanelCommandResult setCommand(HostPanel& panel, const Words& words) {
  if (words.size() != 3) return failed("usage: set CONTROL VALUE");
  return withControl(panel, words[1], [&](ControlRecord& control) {
    // Tested before the value is read, so a ghosted control is reported as ghosted even when the
    // value is malformed too.
    if (!takesInput(control)) return failed(ghostingText(words[1], true));
    const std::string error = enterValue(control, words[2]);
    return error.empty() ? done() : failed(error);
  });
}

PanelCommandResult pressCommand(HostPanel& panel, const Words& words) {
  if (words.size() != 2) return failed("usage: press CONTROL");
  return withControl(panel, words[1], [&](ControlRecord& control) {
    // Whether the control takes the press is decided by pressControl itself; only its Ghosted
    // answer becomes a failure here.
    if (pressControl(control) == ActionResult::Ghosted)
      return failed(ghostingText(words[1], true));
    return done();
  });
}

PanelCommandResult keyCommand(HostPanel& panel, const Words& words) {
  if (words.size() != 2) return failed("usage: key KEY");
  // Quotes make no difference to a key, since only the text is passed on.
  const auto code = keyWord(words[1].text);
  if (!code) return failed("unknown key " + quoted(words[1].text));
  pressKey(panel, *code);
  return done();
}

PanelCommandResult mouseCommand(HostPanel& panel, const Words& words) {
  const bool move = words.size() >= 2 && isWord(words[1], "move");
  const bool down = words.size() >= 2 && isWord(words[1], "down");
  const bool up = words.size() >= 2 && isWord(words[1], "up");
  const char* const usage = "usage: mouse down|up X Y [shift] [ctrl], or mouse move X Y";
  // This makes sure words[2] and words[3] exist before they are read. A move must have exactly
  // four words because it takes no modifiers.
  if (!(move || down || up) || words.size() < 4 || (move && words.size() != 4))
    return failed(usage);
  const auto x = integerWord(words[2].text);
  if (!x) return failed(notInteger(words[2]));
  const auto y = integerWord(words[3].text);
  if (!y) return failed(notInteger(words[3]));
  MouseQualifiers qualifiers;
  // All modifiers are checked before the event is sent, so "mouse down 10 20 shift alt" fails
  // without pressing anything.
  for (std::size_t i = 4; i < words.size(); ++i) {
    if (isWord(words[i], "shift")) {
      qualifiers.shift = true;
    } else if (isWord(words[i], "ctrl")) {
      qualifiers.ctrl = true;
    } else {
      return failed("unknown mouse modifier " + quoted(words[i].text) + " (shift or ctrl)");
    }
  }
  if (move) {
    mouseMove(panel, *x, *y);
  } else {
    // With move ruled out, down being false means the button goes up.
    mouseButton(panel, down, qualifiers, *x, *y);
  }
  return done();
}

// The contents come from a callback so that they are built only once the word count is right.
PanelCommandResult writeCommand(const Words& words, const char* usage,
                                const std::function<std::string()>& contents) {
  if (words.size() != 2) return failed(usage);
  if (!writeHostFile(words[1].text, contents()))
    return failed("cannot write " + quoted(words[1].text));
  return done();
}

PanelCommandResult expectCommand(HostPanel& panel, const Words& words) {
  // Each form is matched by both its word count and its unquoted second word; a line that fits
  // none of them ends at the usage message.
  if (words.size() == 3 && isWord(words[1], "panel")) {
    if (panel.title == words[2].text) return done();
    return failed("expected panel " + quoted(words[2].text) + ", open panel is " +
                  quoted(panel.title));
  }
  if (words.size() == 4 && isWord(words[1], "value")) {
    return withControl(panel, words[2], [&](ControlRecord& control) {
      const std::string error = checkValue(control, words[2], words[3]);
      return error.empty() ? done() : failed(error);
    });
  }
  // One flag serves both forms: it is true for "expect ghosted" and false for "expect enabled",
  // and below it is the state the control must have.
  const bool ghosted = words.size() == 3 && isWord(words[1], "ghosted");
  if (ghosted || (words.size() == 3 && isWord(words[1], "enabled"))) {
    return withControl(panel, words[2], [&](ControlRecord& control) {
      return control.ghosted == ghosted ? done() : failed(ghostingText(words[2], control.ghosted));
    });
  }
  return failed(
      "usage: expect panel TITLE, expect value CONTROL VALUE, expect ghosted CONTROL or expect "
      "enabled CONTROL");
}

// Serves both "ok" and "cancel", which differ only in the flag given to closePanel. The usage
// message takes its name from the script's own word.
PanelCommandResult closeCommand(HostPanel& panel, const Words& words, bool ok) {
  if (words.size() != 1) return failed("usage: " + words[0].text + " takes no words after it");
  closePanel(panel, ok);
  return done();
}

}  // namespace

PanelCommandResult runPanelCommand(HostPanel* panel, const ScriptCommand& words) {
  // A line without words succeeds even when no panel is open, so it has to come before the panel
  // check.
  if (words.empty()) return done();
  // Every command needs a live panel, and the pointer is not dereferenced until this has passed.
  if (!isLivePanel(panel)) return failed("no panel is open");
  // A quoted first word is blanked so that it matches no command; the final message still shows it
  // as it was written.
  const std::string command = words[0].quoted ? "" : words[0].text;
  if (command == "set") return setCommand(*panel, words);
  if (command == "press") return pressCommand(*panel, words);
  if (command == "key") return keyCommand(*panel, words);
  if (command == "mouse") return mouseCommand(*panel, words);
  if (command == "ok") return closeCommand(*panel, words, true);
  if (command == "cancel") return closeCommand(*panel, words, false);
  if (command == "expect") return expectCommand(*panel, words);
  if (command == "dump")
    return writeCommand(words, "usage: dump FILE", [panel] { return dumpText(*panel); });
  if (command == "controls") {
    return writeCommand(words, "usage: controls FILE", [panel] { return controlsText(*panel); });
  }
  if (command == "snapshot") {
    return writeCommand(words, "usage: snapshot FILE.svg", [panel] { return svgSnapshot(*panel); });
  }
  return failed("unknown command " + quoted(words[0].text));
}

}  // namespace host
