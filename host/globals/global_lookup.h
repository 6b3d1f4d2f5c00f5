// The global lookup handed to the module's entry function: service tables by name.
#pragma once

#include <cstdint>
#include <string>

namespace host {

// The table registered under `name`, or null for a name the host does not offer or one that
// was omitted.
void* lookUpGlobal(const char* name, std::int32_t use);

// Hides the global `name` from every later lookup (--omit).
void omitGlobal(const std::string& name);
void offerEveryGlobal();

}  // namespace host
