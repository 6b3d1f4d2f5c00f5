/*
 * Works out the sizes and positions of controls and panels, and maps control types to their names
 * and value forms through one table. Text width feeds the label width, which shifts the hot area
 * right of the control's x, and the hot areas in turn set a panel's natural width. The results are
 * computed afresh at each call from the records and the process-wide front-end metrics, so a
 * change to either shows at the next call. Sums are made in 64 bits and narrowed by saturated.
 */
#include "panels/control_metrics.h"

#include <algorithm>
#include <array>
#include <limits>

namespace host {
namespace {

struct TypeEntry {
  ControlType type;
  const char* name;
  ValueForm form;
};

// Each ControlType that reaches entryOf needs a row here, since entryOf dereferences the search
// result without testing for the end.
constexpr std::array<TypeEntry, 9> kTypes{{
    {ControlType::Canvas, "CanvasControl", ValueForm::None},
    {ControlType::Button, "ButtonControl", ValueForm::None},
    {ControlType::BoolButton, "BoolButtonControl", ValueForm::Integer},
    {ControlType::VSlide, "VSlideControl", ValueForm::Integer},
    {ControlType::HSlide, "HSlideControl", ValueForm::Integer},
    {ControlType::File, "FileControl", ValueForm::Text},
    {ControlType::Num, "NumControl", ValueForm::Integer},
    {ControlType::Float, "FloatControl", ValueForm::Float},
    {ControlType::Bool, "BoolControl", ValueForm::Integer},
}};

const TypeEntry& entryOf(ControlType type) {
  return *std::find_if(kTypes.begin(), kTypes.end(),
                       [type](const TypeEntry& entry) { return entry.type == type; });
}

FrontEndMetrics& frontEndMetrics() {
  static FrontEndMetrics metrics;
  return metrics;
}

constexpr int32_t kMargin = 10;
constexpr int32_t kMinimumPanelWidth = 200;

}  // namespace

int32_t saturated(long long value) {
  return static_cast<int32_t>(std::clamp<long long>(value, std::numeric_limits<int32_t>::min(),
                                                    std::numeric_limits<int32_t>::max()));
}

std::optional<ControlType> controlTypeNamed(std::string_view typeName) {
  for (const TypeEntry& entry : kTypes) {
    if (typeName == entry.name) return entry.type;
  }
  return std::nullopt;
}

const char* controlTypeName(ControlType type) { return entryOf(type).name; }

ValueForm valueFormOf(ControlType type) { return entryOf(type).form; }

bool isSlider(const ControlRecord& control) {
  return control.type == ControlType::VSlide || control.type == ControlType::HSlide;
}

ControlSize controlSizeOf(ControlType type, const ControlDescriptor& descriptor) {
  const long long first = descriptor.values[0];
  switch (type) {
    case ControlType::Canvas: {
      const int32_t height = saturated(descriptor.values[1]);
      // The height is already within 32 bits, but adding 4 to the largest value would overflow an
      // int32_t; 4LL makes the sum 64-bit.
      return {saturated(first), height, saturated(height + 4LL)};
    }
    case ControlType::Button:
    case ControlType::BoolButton:
      return {saturated(first), 20, 24};
    case ControlType::VSlide:
      return {16, saturated(first), saturated(first + 4)};
    case ControlType::HSlide:
      return {saturated(first), 16, 20};
    case ControlType::File:
      // The first value counts characters, at 8 pixels each: 12 gives a hot width of 96.
      return {saturated(8 * first), 20, 24};
    case ControlType::Num:
      return {80, 20, 24};
    case ControlType::Float:
      return {100, 20, 24};
    case ControlType::Bool:
      return {20, 20, 24};
  }
  return {};
}

void useFrontEndMetrics(const FrontEndMetrics& metrics) { frontEndMetrics() = metrics; }

int32_t textWidthOf(std::string_view text) {
  if (frontEndMetrics().textWidth != nullptr) return frontEndMetrics().textWidth(text);
  return saturated(8LL * static_cast<long long>(text.size()));
}

int32_t labelWidthOf(const ControlRecord& control) {
  const bool onFace =
      control.type == ControlType::Button || control.type == ControlType::BoolButton;
  if (control.label.empty() || (onFace && frontEndMetrics().buttonLabelsOnFace)) return 0;
  // The 8 extra pixels part the label from the hot area: with the fixed metrics "Gain" takes 4 * 8
  // + 8 = 40, so a control at x 10 has its hot area at 50.
  return saturated(textWidthOf(control.label) + 8LL);
}

int32_t hotXOf(const ControlRecord& control) {
  return saturated(static_cast<long long>(control.x) + labelWidthOf(control));
}

int32_t panelWidthOf(const HostPanel& panel) {
  if (panel.width) return *panel.width;
  long long width = kMinimumPanelWidth;
  for (const auto& control : panel.controls) {
    // A hot area at 50 that is 200 wide asks for 50 + 200 + 10 = 260; one 80 wide asks for 140,
    // and the minimum of 200 stands.
    width = std::max(width, static_cast<long long>(hotXOf(*control)) + control->hotWidth + kMargin);
  }
  return saturated(width);
}

int32_t panelHeightOf(const HostPanel& panel) {
  if (panel.height) return *panel.height;
  // Starting from the margin makes an empty panel 10 + 10 = 20 high.
  long long bottom = kMargin;
  for (const auto& control : panel.controls) {
    bottom = std::max(bottom, static_cast<long long>(control->y) + control->height);
  }
  return saturated(bottom + kMargin);
}

}  // namespace host
