// The metrics of the panels: fixed in the headless front end, so that positions are the same on
// every machine; the windows measure text with the toolkit's font instead.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "panels/panel_records.h"

namespace host {

std::optional<ControlType> controlTypeNamed(std::string_view typeName);
const char* controlTypeName(ControlType type);
ValueForm valueFormOf(ControlType type);
bool isSlider(const ControlRecord& control);

struct ControlSize {
  int32_t hotWidth = 0;
  int32_t hotHeight = 0;
  int32_t height = 0;  // ControlHeight, the control's whole height
};
ControlSize controlSizeOf(ControlType type, const ControlDescriptor& descriptor);

// Sizes and positions come from the module: they are kept within 32 bits whatever it gives.
int32_t saturated(long long value);

// How a front end measures: text in pixels, and whether a button's label stands on its face
// rather than beside it. Without one, the fixed metrics: 8 pixels a byte, every label beside.
struct FrontEndMetrics {
  int32_t (*textWidth)(std::string_view text) = nullptr;
  bool buttonLabelsOnFace = false;
};
void useFrontEndMetrics(const FrontEndMetrics& metrics);

int32_t textWidthOf(std::string_view text);
// The room that the control's label takes left of its hot area.
int32_t labelWidthOf(const ControlRecord& control);
int32_t hotXOf(const ControlRecord& control);

// The set size, else the natural one.
int32_t panelWidthOf(const HostPanel& panel);
int32_t panelHeightOf(const HostPanel& panel);

}  // namespace host
