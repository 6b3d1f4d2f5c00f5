// The small pictures of an item's kind or of an envelope, drawn around a centre point in one
// palette colour.
#pragma once

#include <cstdint>

#include "hostapi/panel_services.h"

void drawObjectIcon(HostPanel* panel, const DrawFunctions& draw, int32_t cx, int32_t cy,
                    int32_t colour);
void drawLightIcon(HostPanel* panel, const DrawFunctions& draw, int32_t cx, int32_t cy,
                   int32_t colour);
void drawCameraIcon(HostPanel* panel, const DrawFunctions& draw, int32_t cx, int32_t cy,
                    int32_t colour);
void drawBoneIcon(HostPanel* panel, const DrawFunctions& draw, int32_t cx, int32_t cy,
                  int32_t colour);
// Any envelope's row, whatever its item's kind.
void drawEnvelopeIcon(HostPanel* panel, const DrawFunctions& draw, int32_t cx, int32_t cy,
                      int32_t colour);
