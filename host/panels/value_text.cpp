#include "panels/value_text.h"

#include <array>
#include <charconv>

#include "panels/control_metrics.h"
#include "transcript/transcript.h"

namespace host {

std::string floatText(double value) {
  std::array<char, 64> text{};
  const auto result =
      std::to_chars(text.data(), text.data() + text.size(), value, std::chars_format::general, 6);
  return std::string(text.data(), result.ptr);
}

std::string listedValue(const ControlRecord& control) {
  switch (valueFormOf(control.type)) {
    case ValueForm::Text:
      return quoted(control.text);
    case ValueForm::Float:
      return floatText(control.number);
    case ValueForm::Integer:
      return std::to_string(control.integer);
    case ValueForm::None:
      return "0";
  }
  return "0";
}

}  // namespace host
