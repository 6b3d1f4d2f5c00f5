// The command lines of the tools: --help, or pairs of --option VALUE.
#pragma once

#include <charconv>
#include <functional>
#include <iostream>
#include <string>
#include <string_view>

namespace tooloptions {

// A whole decimal word of at least `minimum`.
template <typename Number>
bool parseNumber(std::string_view text, Number& value, Number minimum) {
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() && end == text.data() + text.size() && value >= minimum;
}

// Says what is wrong, and how the tool is used, on standard error; the exit status of a usage
// error.
inline int usageError(std::string_view tool, std::string_view usage, std::string_view what) {
  std::cerr << tool << ": " << what << "\n" << usage;
  return 64;
}

enum class Parsed { Run, Help, Error };

// Hands each "--option VALUE" pair to `take`, which returns "" when it took the pair, else what
// is wrong with it. --help prints the usage (Help); a fault is reported by usageError (Error).
inline Parsed parseOptions(
    int argc, char** argv, std::string_view tool, std::string_view usage,
    const std::function<std::string(std::string_view option, std::string_view value)>& take) {
  for (int i = 1; i < argc; ++i) {
    const std::string_view option = argv[i];
    if (option == "--help") {
      std::cout << usage;
      return Parsed::Help;
    }
    std::string wrong = i + 1 >= argc ? "missing value after " + std::string(option) : take(option, argv[++i]);
    if (!wrong.empty()) {
      usageError(tool, usage, wrong);
      return Parsed::Error;
    }
  }
  return Parsed::Run;
}

}  // namespace tooloptions
