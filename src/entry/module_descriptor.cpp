// The module's one export: the descriptor through which the host finds its server.
#include "entry/server_entry.h"
#include "hostapi/module_api.h"

#ifdef _WIN32
#define KEYLOOM_EXPORT __declspec(dllexport)
#else
#define KEYLOOM_EXPORT __attribute__((visibility("default")))
#endif

namespace {

int32_t startup() { return 4; }  // nonzero: the module may be used

void shutdown() {}

const ServerRecord kServers[] = {
    {"LayoutGeneric", "<Keyloom>", serverEntry},
    {nullptr, nullptr, nullptr},
};

}  // namespace

// The host looks the descriptor up by this exact name. The unbraced linkage form makes the
// constant external.
extern "C" KEYLOOM_EXPORT const ModuleDescriptor _mod_descrip = {
    KL_MODULE_SYNC_WORD, KL_MODULE_DESCRIPTOR_VERSION, KL_MODULE_MACHINE_CODE,
    startup,             shutdown,                     kServers,
};
