/*
 * Runs scripts against real panels and compares the transcript and the failed flag with what the
 * script should cause. A ScriptSession must exist before a dialog opens, because openPanel takes
 * its commands from the session's script and returns once one of them, or a failure, closes the
 * panel. Messages and panel events go to the same transcript, so the tests can check their order
 * as well.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "globals/info_messages.h"
#include "panels/panel_table.h"
#include "script/script_runner.h"
#include "script/script_session.h"

namespace host {
namespace {

using Lines = std::vector<std::string>;

// Opens a dialog titled `title` as a module would and gives openPanel's result.
int openDialog(const char* title) {
  PanelServices* services = panelServicesTable();
  HostPanel* panel = services->createPanel(title, services);
  const int result = services->openPanel(panel, KL_OPEN_DIALOG);
  services->destroyPanel(panel);
  return result;
}

// A draw callback that opens a second panel from inside the first, as a button's callback
// would in a module.
void openInnerOnDraw(HostPanel*, void*) { openDialog("Inner"); }

// The inner panel opens while the outer one's openPanel is still running, so the script's next
// commands go to the inner one and it closes first. The result given is the outer panel's.
int openOuterWithInner() {
  PanelServices* services = panelServicesTable();
  HostPanel* panel = services->createPanel("Outer", services);
  // The tag takes a plain data pointer, hence the cast of the callback.
  services->setPanelTag(panel, PanelDrawCallback, reinterpret_cast<void*>(&openInnerOnDraw));
  const int result = services->openPanel(panel, KL_OPEN_DIALOG);
  services->destroyPanel(panel);
  return result;
}

void showMessage(const char* first, const char* second) {
  infoMessagesTable()->showError(first, second);
}

// Blank lines, comments, indentation and CR LF breaks do not count as commands: the first dialog
// takes ok and gives 1, the second takes cancel and gives 0.
TEST(ScriptRunner, OkAndCancelCloseThePanelInTurn) {
  ScriptSession session("# two dialogs\n\nok\r\n  cancel\n");
  EXPECT_EQ(openDialog("First"), 1);
  EXPECT_EQ(openDialog("Second"), 0);
  EXPECT_FALSE(session.failed());
  EXPECT_EQ(session.transcript(),
            (Lines{"panel open \"First\"", "panel close \"First\" ok", "panel open \"Second\"",
                   "panel close \"Second\" cancel"}));
}

struct EndedCase {
  const char* script;
  const char* failure;
};

std::ostream& operator<<(std::ostream& out, const EndedCase& c) { return out << c.failure; }

class ScriptEndsInPanel : public testing::TestWithParam<EndedCase> {};

// The title holds quotes, so the failure line has to escape them just as the panel lines do. The
// panel is cancelled, not left waiting.
TEST_P(ScriptEndsInPanel, NamesTheLastLineAndThePanel) {
  ScriptSession session(GetParam().script);
  EXPECT_EQ(openDialog("Shift \"Keys\""), 0);
  EXPECT_TRUE(session.failed());
  EXPECT_EQ(session.transcript(), (Lines{"panel open \"Shift \\\"Keys\\\"\"", GetParam().failure,
                                         "panel close \"Shift \\\"Keys\\\"\" cancel"}));
}

INSTANTIATE_TEST_SUITE_P(
    ScriptRunner, ScriptEndsInPanel,
    testing::Values(
        EndedCase{"", "script line 0: script ended in panel \"Shift \\\"Keys\\\"\""},
        EndedCase{"# a\n", "script line 1: script ended in panel \"Shift \\\"Keys\\\"\""},
        EndedCase{"# a\n\n# b", "script line 3: script ended in panel \"Shift \\\"Keys\\\"\""},
        EndedCase{"# a\r\n\r\n", "script line 2: script ended in panel \"Shift \\\"Keys\\\"\""}));

TEST(ScriptRunner, AFailureCancelsEveryOpenPanelInnermostFirstAndReadsNoFurther) {
  ScriptSession session("\n\"unclosed\nok\nok\n");
  EXPECT_EQ(openOuterWithInner(), 0);
  EXPECT_EQ(openDialog("Later"), 0);
  EXPECT_TRUE(session.failed());
  EXPECT_EQ(session.transcript(),
            (Lines{"panel open \"Outer\"", "panel open \"Inner\"",
                   "script line 2: quoted string is not closed", "panel close \"Inner\" cancel",
                   "panel close \"Outer\" cancel", "panel open \"Later\"",
                   "panel close \"Later\" cancel"}));
}

TEST(ScriptRunner, ACommandThePanelsRejectFailsTheScript) {
  ScriptSession session("frobnicate 3\nok\n");
  EXPECT_EQ(openDialog("A"), 0);
  // The transcript should hold the opening, the failure and the closing. The size is fatal because
  // the next line indexes into it, and only the start of the failure is compared, which leaves its
  // wording free.
  ASSERT_EQ(session.transcript().size(), 3u);
  EXPECT_TRUE(session.transcript()[1].starts_with("script line 1: "));
  EXPECT_TRUE(session.failed());
}

TEST(ScriptRunner, CommandsLeftAfterTheServerAreReportedOnce) {
  ScriptSession session("ok\n# left over\nexpect panel \"A\"\ncancel\n");
  EXPECT_EQ(openDialog("A"), 1);
  reportCommandsLeft();
  EXPECT_TRUE(session.failed());
  EXPECT_EQ(session.transcript(),
            (Lines{"panel open \"A\"", "panel close \"A\" ok", "script line 3: no panel is open"}));
}

TEST(ScriptRunner, NothingLeftAfterTheServerIsNoFailure) {
  ScriptSession session("ok\n\n# done\n");
  EXPECT_EQ(openDialog("A"), 1);
  reportCommandsLeft();
  EXPECT_FALSE(session.failed());
}

struct MessageCase {
  const char* first;  // the message shown before the panel opens; null: none
  const char* second;
  const char* expectLine;
  const char* failure;  // "" when the expectation holds
};

std::ostream& operator<<(std::ostream& out, const MessageCase& c) { return out << c.expectLine; }

class ExpectMessage : public testing::TestWithParam<MessageCase> {};

TEST_P(ExpectMessage, ComparesBothLinesOfTheLastMessage) {
  const MessageCase& c = GetParam();
  // The cancel closes the panel when the expectation holds; when it does not, the failure closes
  // it.
  ScriptSession session(std::string(c.expectLine) + "\ncancel\n");
  // An older message comes first in each case, to show that it is the last one that is compared.
  showMessage("older", nullptr);
  if (c.first != nullptr) {
    showMessage(c.first, c.second);
  } else {
    // Drops the older message too, so the script finds that none was shown.
    forgetMessages();
  }
  openDialog("A");
  const std::string failure = c.failure;
  EXPECT_EQ(session.failed(), !failure.empty());
  if (failure.empty()) return;
  // Searches the whole transcript, because the number of message lines before the failure differs
  // between cases.
  EXPECT_NE(std::find(session.transcript().begin(), session.transcript().end(), failure),
            session.transcript().end())
      << "transcript lacks: " << failure;
}

// A null second line and an empty one are different: "a" alone does not match a message shown as
// "a" "", and the failure text shows which of the two it was.
INSTANTIATE_TEST_SUITE_P(
    ScriptRunner, ExpectMessage,
    testing::Values(
        MessageCase{"Bad global!", nullptr, "expect message \"Bad global!\"", ""},
        MessageCase{"Looking", "Got it?", "expect message Looking \"Got it?\"", ""},
        MessageCase{"a", "", "expect message \"a\" \"\"", ""},
        MessageCase{"a", "b", "expect message \"a\"",
                    "script line 1: expected message \"a\", last shown: message \"a\" \"b\""},
        MessageCase{"a", nullptr, "expect message \"a\" \"b\"",
                    "script line 1: expected message \"a\" \"b\", last shown: message \"a\""},
        MessageCase{"a", "", "expect message \"a\"",
                    "script line 1: expected message \"a\", last shown: message \"a\" \"\""},
        MessageCase{nullptr, nullptr, "expect message \"a\"",
                    "script line 1: expected message \"a\", no message was shown"},
        MessageCase{"a", nullptr, "expect message",
                    "script line 1: expect message takes one or two strings"},
        MessageCase{"a", "b", "expect message a b c",
                    "script line 1: expect message takes one or two strings"}));

// A null first line is written as an empty string, while a null second line is left out.
TEST(InfoMessages, WritesOneTranscriptLineEachQuotedAsScriptsQuote) {
  ScriptSession session("");
  showMessage("Couldn't \"read\"", "C:\\a b");
  showMessage(nullptr, nullptr);
  EXPECT_EQ(session.transcript(),
            (Lines{"message \"Couldn't \\\"read\\\"\" \"C:\\\\a b\"", "message \"\""}));
}

}  // namespace
}  // namespace host
