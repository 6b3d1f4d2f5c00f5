// Where the running program's executable lives: the host program's, not the module's.
#pragma once

#include <cstddef>

// Writes the full path of the executable into `buffer` (terminated) and returns true; returns
// false with `buffer` empty when the path is not available or does not fit `size` bytes.
bool executablePath(char* buffer, std::size_t size);
