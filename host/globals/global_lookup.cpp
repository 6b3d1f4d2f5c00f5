/*
 * Answers a lookup by comparing the name with the four offered ones, after checking it against a
 * process-wide set of omitted names that omitGlobal fills and offerEveryGlobal empties.
 */
#include "globals/global_lookup.h"

#include <set>
#include <string_view>

#include "envelope/envelope_table.h"
#include "globals/info_messages.h"
#include "panels/panel_table.h"
#include "scene/scene_items.h"

namespace host {
namespace {

// The transparent std::less<> lets contains() take a string_view without building a string.
std::set<std::string, std::less<>>& omittedGlobals() {
  static std::set<std::string, std::less<>> names;
  return names;
}

void* offeredGlobal(std::string_view name) {
  if (name == KL_GLOBAL_INFO_MESSAGES) return infoMessagesTable();
  if (name == KL_GLOBAL_PANEL_SERVICES) return panelServicesTable();
  if (name == KL_GLOBAL_ITEM_INFO) return itemInfoTable();
  if (name == KL_GLOBAL_ENVELOPE_HANDLER) return envelopeHandlerTable();
  return nullptr;
}

}  // namespace

void* lookUpGlobal(const char* name, std::int32_t /*use*/) {
  // Null is tested first, because a string_view cannot be built from a null pointer.
  if (name == nullptr || omittedGlobals().contains(std::string_view(name))) return nullptr;
  return offeredGlobal(name);
}

void omitGlobal(const std::string& name) { omittedGlobals().insert(name); }

void offerEveryGlobal() { omittedGlobals().clear(); }

}  // namespace host
