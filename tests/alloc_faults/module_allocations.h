// Allocation failures of the module alone, for the tests. While armed, each allocation made by
// the module's own code is counted, and the N-th one fails as an exhausted heap fails
// (std::bad_alloc, or null for the nothrow forms of operator new and for malloc, calloc and
// realloc). The module is built into a shared library of its own for this program, as it is a
// shared module in the real host, and so its allocations are told apart from the host's:
// - operator new is replaced in this program; a call counts when the nearest caller outside the
//   C++ runtime lies in the module's library (a std::string growing inside the runtime counts
//   for the module function that made it grow);
// - the library is linked with its malloc, calloc and realloc calls renamed to counting ones.
// The host's, the watch's and the test framework's allocations never count, also while the
// module has called into the host.
#pragma once

#include <cstdint>
#include <string>

namespace alloc_faults {

// Starts counting the module's allocations from 0; the `failAt`-th one fails (0: none).
void arm(int64_t failAt);
// Stops counting; the count and the failed call's site stay readable.
void disarm();

// The module's allocations counted since arm().
int64_t moduleAllocations();
// Whether the call chosen to fail has happened; whether it threw (the others gave null).
bool failed();
bool failedThrowing();
// The module's functions on the way to the failed call, innermost first ("copyOfKey <
// pasteIntoItem < ..."; a place in the library where no name is known), or "" before one failed.
std::string failedSite();

}  // namespace alloc_faults
