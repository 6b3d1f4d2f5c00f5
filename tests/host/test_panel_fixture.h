// Shared by the panel and picture tests: a module's-eye view of the host's panel services.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "faults/fault_plan.h"
#include "hostapi/panel_services.h"
#include "panels/panel_table.h"

namespace paneltest {

// Wraps the host's panel table so that a test can build controls, read and write their tags and
// check panel sizes in single calls. A test derives from the fixture, makes a panel, adds controls
// to it, then talks to each control through the function pointers it carries. Panels that were
// made are remembered, which keeps them and their controls usable until teardown destroys them.
inline ControlDescriptor descriptor(int32_t kind, int32_t a = 0, int32_t b = 0, int32_t c = 0) {
  return ControlDescriptor{kind, {a, b, c}};
}

inline intptr_t getInteger(HostControl* control, int32_t tag) {
  // The kind goes in before the call, since it tells the host in which form to write the value.
  ValueCell cell{};
  cell.integer.kind = ValueKindInteger;
  EXPECT_EQ(control->getControlTag(control, tag, &cell), 1) << "tag " << tag;
  return cell.integer.value;
}

inline int32_t setInteger(HostControl* control, int32_t tag, intptr_t value) {
  // The host's answer is returned, not expected to be 1, so that tests can check refusals too.
  ValueCell cell{};
  cell.integer.kind = ValueKindInteger;
  cell.integer.value = value;
  return control->setControlTag(control, tag, &cell);
}

inline std::string readFile(const std::string& path) {
  std::string text;
  // A file that cannot be opened reads as empty text. Binary mode keeps each byte, carriage
  // returns included.
  if (std::FILE* file = std::fopen(path.c_str(), "rb")) {
    char buffer[4096];
    std::size_t n = 0;
    while ((n = std::fread(buffer, 1, sizeof buffer, file)) > 0) text.append(buffer, n);
    std::fclose(file);
  }
  return text;
}

inline std::string tempPath(const std::string& name) {
  return (std::filesystem::temp_directory_path() / ("keyloom_hostpanels_" + name)).string();
}

// Panels made through the table are destroyed, and injected faults cleared, after each test.
class PanelTest : public ::testing::Test {
 protected:
  PanelServices* services = host::panelServicesTable();

  void TearDown() override {
    // A test must not destroy these panels itself, or they would be destroyed a second time here.
    for (HostPanel* panel : made_) services->destroyPanel(panel);
    host::faultPlan() = host::FaultPlan{};
  }

  HostPanel* makePanel(const char* title) {
    HostPanel* panel = services->createPanel(title, services);
    // A refused panel is null and is not kept, so teardown has only real panels to destroy.
    if (panel != nullptr) made_.push_back(panel);
    return panel;
  }

  HostControl* add(HostPanel* panel, const char* type, ControlDescriptor desc, const char* label) {
    return services->addControl(panel, type, &desc, label);
  }

  int32_t panelSize(HostPanel* panel, int32_t tag) {
    int32_t size = -1;
    EXPECT_EQ(services->getPanelTag(panel, tag, &size), 1);
    return size;
  }

 private:
  std::vector<HostPanel*> made_;
};

}  // namespace paneltest
