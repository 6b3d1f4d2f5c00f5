// The exported descriptor of a test module; its fields can be spoiled one at a time.
#include "test_module.h"

#ifndef TEST_SYNC_WORD
#define TEST_SYNC_WORD KL_MODULE_SYNC_WORD
#endif
#ifndef TEST_DESCRIPTOR_VERSION
#define TEST_DESCRIPTOR_VERSION KL_MODULE_DESCRIPTOR_VERSION
#endif
#ifndef TEST_STARTUP_RESULT
#define TEST_STARTUP_RESULT 1
#endif

#ifdef _WIN32
#define TEST_EXPORT __declspec(dllexport)
#else
#define TEST_EXPORT __attribute__((visibility("default")))
#endif

namespace {

int32_t startup() { return TEST_STARTUP_RESULT; }
void shutdown() {}

}  // namespace

extern "C" {
TEST_EXPORT extern const ModuleDescriptor _mod_descrip;
const ModuleDescriptor _mod_descrip = {TEST_SYNC_WORD, TEST_DESCRIPTOR_VERSION,
                                       KL_MODULE_MACHINE_CODE, &startup, &shutdown, testServers};
}
