#include "entry/server_entry.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "state/report.h"
#include "support/fake_host.h"
#include "support/fake_panel.h"

namespace {

const std::vector<std::string> kAllFour = {"Info Messages", "LWPanelServices", "LW Item Info 2",
                                           "EnvelopeHandler"};

struct MissingServiceRow {
  std::vector<std::string> omitted;
  std::vector<fake::Message> shown;
};

TEST(ServerEntry, MissingServicesStopTheRunWithTheirOneMessage) {
  const MissingServiceRow rows[] = {
      // Without messages nothing can be shown, even with everything else there.
      {{"Info Messages"}, {}},
      {{"LWPanelServices"}, {{"Bad global!", "", false}}},
      {{"LW Item Info 2"}, {{"Bad global!", "", false}}},
      // Only the first failing check reports.
      {{"LWPanelServices", "EnvelopeHandler"}, {{"Bad global!", "", false}}},
      {{"EnvelopeHandler"}, {{"Looking for EnvelopeHandler", "Got tweenbox.p?", true}}},
  };
  for (const MissingServiceRow& row : rows) {
    SCOPED_TRACE(row.omitted.front());
    fake::Host host;
    host.omittedGlobals.insert(row.omitted.begin(), row.omitted.end());
    EXPECT_EQ(serverEntry(1, fake::Host::globalLookup, &host.layout, nullptr),
              ServerMissingService);
    EXPECT_EQ(host.lookedUp, kAllFour);  // all four, in order, before any test
    ASSERT_EQ(host.shown.size(), row.shown.size());
    for (size_t i = 0; i < row.shown.size(); ++i) {
      EXPECT_EQ(host.shown[i].first, row.shown[i].first);
      EXPECT_EQ(host.shown[i].hasSecond, row.shown[i].hasSecond);
      EXPECT_EQ(host.shown[i].second, row.shown[i].second);
    }
    EXPECT_EQ(host.panels.globalLookup, nullptr);  // nothing stored, no panel made
  }
}

TEST(ServerEntry, AnotherInterfaceVersionLooksNothingUp) {
  for (int32_t version : {0, 2, -1}) {
    fake::Host host;
    EXPECT_EQ(serverEntry(version, fake::Host::globalLookup, &host.layout, nullptr),
              ServerWrongVersion);
    EXPECT_TRUE(host.lookedUp.empty());
    EXPECT_TRUE(host.shown.empty());
  }
}

TEST(ServerEntry, CancelledSceneFilePanelEndsTheRunAfterStoringTheHostTables) {
  fake::Host host;
  fake::PanelHost panels;
  host.offeredPanels = &panels.services;
  int layoutTable = 0;  // any address: the module only stores it
  EXPECT_EQ(serverEntry(1, fake::Host::globalLookup, &layoutTable, nullptr), ServerRan);
  EXPECT_EQ(panels.services.globalLookup, &fake::Host::globalLookup);
  EXPECT_EQ(panels.services.userData, &layoutTable);

  ASSERT_EQ(panels.made.size(), 1u);  // the scene file panel and nothing after it
  EXPECT_EQ(panels.made[0].title, kPanelTitle);
  EXPECT_TRUE(panels.made[0].destroyed);
  EXPECT_TRUE(host.loadedScenes.empty());  // the reader did not run
  EXPECT_TRUE(host.shown.empty());
}

}  // namespace
