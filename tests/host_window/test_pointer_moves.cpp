/*
 * Checks that queued pointer moves are merged, and that they reach a panel's move callback only on
 * send and while the panel is open.
 */
#include <gtest/gtest.h>

#include <vector>

#include "hostapi/panel_services.h"
#include "panels/panel_life.h"
#include "panels/panel_table.h"
#include "window/pointer_moves.h"

namespace {

struct Seen {
  std::vector<std::vector<int32_t>> moves;  // flags, x, y
};

// Gets the fixture's Seen through the panel's user data.
void onMove(HostPanel*, void* data, int32_t flags, int32_t x, int32_t y) {
  static_cast<Seen*>(data)->moves.push_back({flags, x, y});
}

class PointerMovesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    PanelServices* services = host::panelServicesTable();
    panel = services->createPanel("Moves", services);
    services->setPanelTag(panel, PanelMouseMoveCallback, reinterpret_cast<void*>(&onMove));
    services->setPanelTag(panel, PanelUserData, &seen);
    panel->open = true;  // as while openPanel runs
  }
  void TearDown() override {
    // Closed first, to undo the flag that SetUp set by hand without openPanel.
    panel->open = false;
    host::panelServicesTable()->destroyPanel(panel);
  }

  Seen seen;
  HostPanel* panel = nullptr;
};

TEST_F(PointerMovesTest, OnlyTheLastMoveBeforeAPaintReachesThePanel) {
  host::PointerMoves moves;
  // Of a thousand queued moves the callback sees one, with x 999 and no flags.
  for (int32_t x = 0; x < 1000; ++x) moves.queue(*panel, x, 7);
  moves.send();
  moves.send();  // nothing is left to send
  EXPECT_EQ(seen.moves, (std::vector<std::vector<int32_t>>{{0, 999, 7}}));
}

TEST_F(PointerMovesTest, AMoveForAPanelNoLongerOpenIsDropped) {
  host::PointerMoves moves;
  moves.queue(*panel, 3, 4);
  // Closes the panel between queue and send, the moment at which a kept move would go stale.
  panel->open = false;
  moves.send();
  EXPECT_TRUE(seen.moves.empty());
}

}  // namespace
