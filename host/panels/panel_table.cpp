#include "panels/panel_table.h"

// First version: the slots are filled as the panel services are built.
namespace host {

PanelServices* panelServicesTable() {
  static PanelServices table{};
  return &table;
}

}  // namespace host
