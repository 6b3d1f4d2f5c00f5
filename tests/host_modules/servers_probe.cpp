// A server that tells through "Info Messages" what the host gave it: the interface version,
// which globals are offered (1 or 0 for each name asked), and whether a Layout function table
// came along. Then messages that need quoting, and one without a second line.
#include <cstdio>
#include <string>

#include "hostapi/host_services.h"
#include "test_module.h"

namespace {

int32_t probe(int32_t version, GlobalLookup lookup, void* localTable, void*) {
  auto* messages = static_cast<InfoMessages*>(lookup(KL_GLOBAL_INFO_MESSAGES, 0));
  if (messages == nullptr) return 2;
  messages->showError("version", std::to_string(version).c_str());
  std::string offered;
  for (const char* name : {KL_GLOBAL_INFO_MESSAGES, KL_GLOBAL_PANEL_SERVICES, KL_GLOBAL_ITEM_INFO,
                           KL_GLOBAL_ENVELOPE_HANDLER, "Scene Info"}) {
    offered += lookup(name, 0) != nullptr ? '1' : '0';
  }
  messages->showError("globals", offered.c_str());
  const auto* layout = static_cast<LayoutFunctions*>(localTable);
  messages->showError("layout", layout != nullptr && layout->loadScene != nullptr ? "1" : "0");
  messages->showError("say \"hi\"", "C:\\scenes\\a.lws");
  messages->showError("last", nullptr);
  return 0;
}

}  // namespace

extern "C" const ServerRecord testServers[] = {
    {"LayoutGeneric", "Probe", &probe},
    {nullptr, nullptr, nullptr},
};
