// The "Info Messages" global: every message the module shows becomes a transcript line, and
// the last one is kept for the script's `expect message`; the windows show it in a box too.
#pragma once

#include <optional>
#include <string>

#include "hostapi/host_services.h"

namespace host {

struct ShownMessage {
  std::string first;
  std::optional<std::string> second;  // absent when the module gave no second line
};

InfoMessages* infoMessagesTable();

// The message shown last, or nothing before the first one.
const std::optional<ShownMessage>& lastMessage();
void forgetMessages();

// The transcript line of a message: `message "FIRST"` or `message "FIRST" "SECOND"`.
std::string messageLine(const ShownMessage& message);

}  // namespace host
