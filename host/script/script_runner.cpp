#include "script/script_runner.h"

#include <cstdio>
#include <optional>
#include <string_view>

#include "globals/info_messages.h"
#include "panels/panel_driver.h"
#include "panels/panel_query.h"
#include "script/panel_commands.h"
#include "script/script_lexer.h"
#include "transcript/transcript.h"

namespace host {
namespace {

bool runPanelScript(HostPanel* panel);

// openPanel hands each open panel to the script, which runs commands against it until one of
// them closes it.
class ScriptDriver : public PanelDriver {
 public:
  bool runOpenPanel(HostPanel& panel) override { return runPanelScript(&panel); }
};

ScriptDriver& scriptDriver() {
  static ScriptDriver driver;
  return driver;
}

struct ScriptRun {
  bool active = false;
  bool failed = false;
  bool echoFailures = false;
  std::string text;
  std::size_t nextLineStart = 0;
  int linesRead = 0;
  int lineCount = 0;
};

ScriptRun& run() {
  static ScriptRun state;
  return state;
}

int countLines(std::string_view text) {
  int lines = 0;
  for (const char c : text) lines += c == '\n' ? 1 : 0;
  if (!text.empty() && text.back() != '\n') ++lines;
  return lines;
}

struct NumberedLine {
  int number = 0;
  LexedLine lexed;
};

// The next line that holds a command (or cannot be read), skipping blank and comment lines.
std::optional<NumberedLine> nextCommandLine() {
  ScriptRun& state = run();
  const std::string_view text = state.text;
  while (state.nextLineStart < text.size()) {
    std::size_t end = text.find('\n', state.nextLineStart);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(state.nextLineStart, end - state.nextLineStart);
    state.nextLineStart = end + 1;
    ++state.linesRead;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    LexedLine lexed = lexScriptLine(line);
    if (!lexed.words.empty() || !lexed.error.empty())
      return NumberedLine{state.linesRead, std::move(lexed)};
  }
  return std::nullopt;
}

void fail(int lineNumber, const std::string& what) {
  ScriptRun& state = run();
  state.failed = true;
  const std::string line = "script line " + std::to_string(lineNumber) + ": " + what;
  writeTranscript(line);
  if (state.echoFailures) std::fprintf(stderr, "keyloom-host: %s\n", line.c_str());
}

bool isExpectMessage(const ScriptCommand& words) {
  return words.size() >= 2 && !words[0].quoted && words[0].text == "expect" && !words[1].quoted &&
         words[1].text == "message";
}

// Checks `expect message "FIRST" ["SECOND"]`; returns what failed, or "" when it holds.
std::string checkExpectMessage(const ScriptCommand& words) {
  if (words.size() < 3 || words.size() > 4) return "expect message takes one or two strings";
  ShownMessage expected{words[2].text, std::nullopt};
  if (words.size() == 4) expected.second = words[3].text;
  const std::optional<ShownMessage>& shown = lastMessage();
  const std::string wanted = "expected " + messageLine(expected);
  if (!shown) return wanted + ", no message was shown";
  if (shown->first == expected.first && shown->second == expected.second) return "";
  return wanted + ", last shown: " + messageLine(*shown);
}

// Runs the next script commands against `panel` until one closes it. Returns true for ok.
// Returns false for cancel, and also when a command failed or the script ran out inside the
// panel: the failure is then already reported, and every later call returns false at once, so
// that the open panels close innermost first.
bool runPanelScript(HostPanel* panel) {
  ScriptRun& state = run();
  while (state.active && !state.failed) {
    const std::optional<NumberedLine> line = nextCommandLine();
    if (!line) {
      fail(state.lineCount, "script ended in panel " + quoted(panelTitle(panel)));
      break;
    }
    if (!line->lexed.error.empty()) {
      fail(line->number, line->lexed.error);
      break;
    }
    const ScriptCommand& command = line->lexed.words;
    if (isExpectMessage(command)) {
      const std::string error = checkExpectMessage(command);
      if (!error.empty()) fail(line->number, error);
      continue;
    }
    const PanelCommandResult result = runPanelCommand(panel, command);
    // A panel opened by the command's callback may have failed the script meanwhile.
    if (state.failed) break;
    if (!result.error.empty()) {
      fail(line->number, result.error);
      break;
    }
    if (const std::optional<bool> asked = takeCloseAsked(panel)) return *asked;
  }
  return false;
}

}  // namespace

void startScript(std::string text, bool echoFailures) {
  ScriptRun& state = run();
  state = ScriptRun{};
  state.active = true;
  state.echoFailures = echoFailures;
  state.lineCount = countLines(text);
  state.text = std::move(text);
  usePanelDriver(&scriptDriver());
}

void stopScript() {
  run() = ScriptRun{};
  if (panelDriver() == &scriptDriver()) usePanelDriver(nullptr);
}

bool scriptFailed() { return run().failed; }

void reportCommandsLeft() {
  if (!run().active || run().failed) return;
  if (const std::optional<NumberedLine> left = nextCommandLine())
    fail(left->number, "no panel is open");
}

}  // namespace host
