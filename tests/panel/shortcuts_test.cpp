/*
 * Opens the keyboard shortcut list from the main panel and checks its rows, its messages and the
 * state it leaves once closed. The fixture's showList sets a callback that runs while the list is
 * open, then opens the main panel and calls showShortcuts from inside that session. The allocator
 * it passes is a plain function, so its counter and the number to fail are globals, which SetUp
 * resets before each test. The tests then read what the fake host and panels recorded.
 */
#include "panel/shortcuts.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "main_panel_session.h"
#include "state/report.h"

namespace {

using fake::PanelRecord;
using paneltest::MainPanelSession;

// Fails the allocation with this number (from 1), 0 for none.
int g_failingAllocation = 0;
// Calls made since the last reset; a test that runs several cases must set it back to 0 for each
// one.
int g_allocations = 0;

// Counts before it compares, so the first call is number 1 and a failing number of 0 matches no
// call. Calls after the failing one succeed again.
void* allocateOrFail(std::size_t count, std::size_t size) {
  if (++g_allocations == g_failingAllocation) return nullptr;
  return std::calloc(count, size);
}

class ShortcutsTest : public ::testing::Test, protected MainPanelSession {
 protected:
  void SetUp() override {
    scene.addItems(2);
    g_allocations = 0;
    g_failingAllocation = 0;
  }

  // Opens the shortcut list from the main panel; `inList` acts while it is open.
  void showList(const std::function<void(PanelRecord&)>& inList = nullptr) {
    whileDialogOpen = [&](PanelRecord& list) {
      listOpened = true;
      if (inList) inList(list);
      return 1;
    };
    open([&] {
      mainPanel = panel;
      showShortcuts(state, allocateOrFail);
    });
  }

  const fake::MadePanel* listPanel() const { return made("Keyboard Shortcuts"); }
  int mainPanelRaises() const { return made("Keyloom version 1.3")->raises; }

  // The first panel made with this title, or null if there is none. The pointer goes into
  // `panels.made`, so clearing that list ends its use.
  const fake::MadePanel* made(const std::string& title) const {
    for (const fake::MadePanel& p : panels.made) {
      if (p.title == title) return &p;
    }
    return nullptr;
  }

  PanelRecord* mainPanel = nullptr;
  // Set by the dialog callback alone, so false means that the list did not get as far as its
  // dialog.
  bool listOpened = false;
};

TEST_F(ShortcutsTest, TheListRidesInTheUserDataSlotOnlyWhileItsPanelIsOpen) {
  showList([&](PanelRecord& list) {
    EXPECT_EQ(list.width, 400);
    EXPECT_EQ(list.height, 432);  // (24 rows + 3) x 16
    EXPECT_EQ(list.userData, &state);
    // Two user data fields are in play: the list panel's own holds the editor state, while the one
    // in `state.panels` holds the rows for as long as the list is open.
    const auto* rows = static_cast<const ShortcutList*>(state.panels->userData);
    ASSERT_EQ(rows->count, 24);
    EXPECT_STREQ(rows->keys[5], ">");
    EXPECT_STREQ(rows->descriptions[18], "Reduction");
    const char* const lastRows[][2] = {{"a", "Auto Scale"},
                                       {"z", "Undo"},
                                       {"Z", "Redo"},
                                       {"+", "Move Marked Keys Later"},
                                       {"-", "Move Marked Keys Earlier"}};
    for (int row = 19; row < 24; ++row) {
      EXPECT_STREQ(rows->keys[row], lastRows[row - 19][0]);
      EXPECT_STREQ(rows->descriptions[row], lastRows[row - 19][1]);
    }
    const std::vector<std::string> picture = fake::pictureOf(list);
    ASSERT_FALSE(picture.empty());
    EXPECT_EQ(picture.front(), "text 4100 84 8 \"F1\"");
  });
  EXPECT_TRUE(listOpened);
  ASSERT_NE(listPanel(), nullptr);
  EXPECT_TRUE(listPanel()->destroyed);
  EXPECT_EQ(mainPanelRaises(), 1);
  EXPECT_EQ(state.panels->userData, &host.layout);
  EXPECT_TRUE(host.shown.empty());
}

TEST_F(ShortcutsTest, FailuresReportAndLeaveTheLayoutTableInPlace) {
  struct Case {
    int failingAllocation;
    bool panelMade;
    int raises;
  };
  // 1: the list itself, 2 and 3: its two arrays.
  for (const Case& c : std::vector<Case>{{1, false, 0}, {2, true, 1}, {3, true, 1}}) {
    SCOPED_TRACE("allocation " + std::to_string(c.failingAllocation));
    // The checks below expect exactly one message and look panels up by title, so records of the
    // previous case would spoil them.
    panels.made.clear();
    host.shown.clear();
    listOpened = false;
    g_allocations = 0;
    g_failingAllocation = c.failingAllocation;
    state.itemCount = 0;  // attach the scene again for this run
    showList();
    EXPECT_FALSE(listOpened);
    ASSERT_EQ(host.shown.size(), 1u);
    EXPECT_EQ(host.shown[0].first, kMsgPanelFailed);
    EXPECT_FALSE(host.shown[0].hasSecond);
    ASSERT_EQ(listPanel() != nullptr, c.panelMade);
    if (c.panelMade) {
      EXPECT_TRUE(listPanel()->destroyed);
    }
    EXPECT_EQ(mainPanelRaises(), c.raises);
    EXPECT_EQ(state.panels->userData, &host.layout);
  }
}

// Unlike a failed allocation, a refused panel shows no message; the main panel is still raised
// once and the layout table is back in its slot.
TEST_F(ShortcutsTest, APanelThatTheHostCannotMakeIsNotReported) {
  panels.refusePanel("Keyboard Shortcuts");
  showList();
  EXPECT_FALSE(listOpened);
  EXPECT_TRUE(host.shown.empty());
  EXPECT_EQ(mainPanelRaises(), 1);
  EXPECT_EQ(state.panels->userData, &host.layout);
}

}  // namespace
