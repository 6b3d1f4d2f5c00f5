// The entry function of the module's one server: the whole run happens inside one call.
#pragma once

#include <cstdint>

#include "hostapi/module_api.h"

// Results of serverEntry.
enum ServerResult : int32_t {
  ServerRan = 0,             // the run took place, whatever its outcome
  ServerWrongVersion = 1,    // the host's interface version is not the one this module speaks
  ServerMissingService = 2,  // a required service is missing
};

int32_t serverEntry(int32_t version, GlobalLookup globalLookup, void* localTable,
                    void* serverData);
