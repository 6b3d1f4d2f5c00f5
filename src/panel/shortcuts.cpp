/*
 * Builds a table of key names and descriptions from the command rows, shows it in a temporary
 * panel and frees it once that panel closes. The table reaches the draw callback through the panel
 * services' single user-data slot, because the callback's own argument carries the EditorState.
 * That slot is borrowed, so its old value is saved before the panel opens and put back before the
 * table is freed.
 */
#include "panel/shortcuts.h"

#include <cstdlib>

#include "hostapi/value_cells.h"
#include "panel/commands.h"
#include "state/host_boundary.h"
#include "state/report.h"

namespace {

constexpr const char* kShortcutsTitle = "Keyboard Shortcuts";

constexpr int32_t kPanelWidth = 400;
constexpr int32_t kLineHeight = 16;
constexpr int32_t kFirstLineY = 8;
constexpr int32_t kKeyRightEdge = 100;
constexpr int32_t kDescriptionX = 110;

// False when either array cannot be allocated; what was allocated stays for the release.
// The rows are those of the command table.
bool fillShortcutList(ShortcutList& list, ShortcutAllocator allocate) {
  const int32_t count = shortcutRowCount();
  list.count = count;
  list.keys = static_cast<const char**>(allocate(count, sizeof(const char*)));
  list.descriptions = static_cast<const char**>(allocate(count, sizeof(const char*)));
  if (!list.keys || !list.descriptions) return false;
  // Only pointers are copied, so the texts must outlive the list and are not freed with it.
  for (int32_t row = 0; row < count; ++row) {
    const ShortcutRow shortcut = shortcutRow(row);
    list.keys[row] = shortcut.key;
    list.descriptions[row] = shortcut.description;
  }
  return true;
}

void releaseShortcutList(ShortcutList* list) {
  // Zero-filled allocation leaves arrays that were never obtained null, and std::free accepts
  // null, so a partly filled list can be released here too.
  std::free(list->keys);
  std::free(list->descriptions);
  std::free(list);
}

void openShortcutPanel(EditorState& state, HostPanel* panel, ShortcutList& list) {
  PanelServices& services = *state.panels;
  services.userData = &list;  // where drawShortcuts finds it
  int32_t width = kPanelWidth;
  // The three extra lines leave room for the top offset and a bottom margin: 20 rows give 368
  // pixels, with the last row drawn at y = 312.
  int32_t height = (list.count + 3) * kLineHeight;
  services.setPanelTag(panel, PanelWidth, &width);
  services.setPanelTag(panel, PanelHeight, &height);
  setPanelCallback(services, panel, PanelDrawCallback, guardedCallback<drawShortcuts>);
  services.setPanelTag(panel, PanelUserData, &state);
  // The list must stay alive and in the slot throughout this call, since each redraw reads it
  // again.
  services.openPanel(panel, KL_OPEN_LIST);
  services.destroyPanel(panel);
}

}  // namespace

void showShortcuts(EditorState& state) {
  showShortcuts(state, [](std::size_t count, std::size_t size) { return std::calloc(count, size); });
}

void showShortcuts(EditorState& state, ShortcutAllocator allocate) {
  auto* list = static_cast<ShortcutList*>(allocate(1, sizeof(ShortcutList)));
  if (!list) {
    reportError(state, kMsgPanelFailed);
    return;
  }
  PanelServices& services = *state.panels;
  void* const layoutTable = services.userData;
  // From here on each path destroys the panel once: openShortcutPanel after showing it, or the
  // branch below when the list cannot be filled.
  if (HostPanel* panel = services.createPanel(kShortcutsTitle, &services)) {
    if (fillShortcutList(*list, allocate)) {
      openShortcutPanel(state, panel, *list);
    } else {
      reportError(state, kMsgPanelFailed);
      services.destroyPanel(panel);
    }
  }
  // A panel that the host cannot make is not reported.
  services.setPanelTag(state.panel.mainPanel, PanelRaise, nullptr);
  services.userData = layoutTable;  // the scene loads reach loadScene through it
  releaseShortcutList(list);
}

void drawShortcuts(HostPanel* panel, void* userData) {
  const EditorState& state = *static_cast<const EditorState*>(userData);
  const auto& list = *static_cast<const ShortcutList*>(state.panels->userData);
  const DrawFunctions& draw = *state.panels->drawing;
  for (int32_t row = 0; row < list.count; ++row) {
    const int32_t y = kFirstLineY + kLineHeight * row;
    const int32_t width = draw.textWidth(panel, list.keys[row]);
    // Subtracting the measured width aligns the right edges: a key text 30 pixels wide starts at x
    // = 70 and ends at 100, ten pixels before its description.
    draw.drawText(panel, list.keys[row], PaletteInk, kKeyRightEdge - width, y);
    draw.drawText(panel, list.descriptions[row], PaletteHighlight, kDescriptionX, y);
  }
}
