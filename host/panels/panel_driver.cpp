/*
 * Holds one process-wide driver pointer, null until set; nothing here deletes a driver, so it must
 * outlive its use.
 */
#include "panels/panel_driver.h"

namespace host {
namespace {

PanelDriver*& current() {
  static PanelDriver* driver = nullptr;
  return driver;
}

}  // namespace

PanelDriver* panelDriver() { return current(); }

PanelDriver* usePanelDriver(PanelDriver* driver) {
  PanelDriver* previous = current();
  current() = driver;
  return previous;
}

}  // namespace host
