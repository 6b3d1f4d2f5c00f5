// Files that the host writes for a script: written whole, lines ending in LF on every platform.
#pragma once

#include <string>
#include <string_view>

namespace host {

// Returns false when the file cannot be written completely.
bool writeHostFile(const std::string& path, std::string_view text);

}  // namespace host
