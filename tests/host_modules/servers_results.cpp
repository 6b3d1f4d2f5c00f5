// Servers that only return a result: a server of another class comes first, so that the
// default is the first LayoutGeneric one.
#include "test_module.h"

namespace {

int32_t notGeneric(int32_t, GlobalLookup, void*, void*) { return 1; }
int32_t returnsTwo(int32_t, GlobalLookup, void*, void*) { return 2; }
int32_t returnsOne(int32_t, GlobalLookup, void*, void*) { return 1; }
int32_t returnsSeven(int32_t, GlobalLookup, void*, void*) { return 7; }

}  // namespace

extern "C" const ServerRecord testServers[] = {
    {"MeshEditTool", "Wrong Class", &notGeneric},
    {"LayoutGeneric", "Two", &returnsTwo},
    {"LayoutGeneric", "One", &returnsOne},
    {"LayoutGeneric", "Seven", &returnsSeven},
    {"LayoutGeneric", "No Entry", nullptr},
    {nullptr, nullptr, nullptr},
};
