// What every test module shares: its server list, which test_descriptor.cpp exports.
#pragma once

#include "hostapi/module_api.h"

extern "C" const ServerRecord testServers[];
