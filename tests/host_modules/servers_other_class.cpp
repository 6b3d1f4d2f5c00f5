// A module without any LayoutGeneric server.
#include "test_module.h"

namespace {

int32_t entry(int32_t, GlobalLookup, void*, void*) { return 0; }

}  // namespace

extern "C" const ServerRecord testServers[] = {
    {"ImageSaver", "Picture", &entry},
    {nullptr, nullptr, nullptr},
};
