// The "EnvelopeHandler" global: motions, keys and the motion panel.
#pragma once

#include "hostapi/envelope_handler.h"

namespace host {

EnvelopeHandler* envelopeHandlerTable();

}  // namespace host
