/*
 * Hands the module a table whose showError writes each message to the transcript, keeps it as the
 * last one and then passes it to the panel driver, if there is one.
 */
#include "globals/info_messages.h"

#include "panels/panel_driver.h"
#include "transcript/transcript.h"

namespace host {
namespace {

std::optional<ShownMessage>& lastShown() {
  static std::optional<ShownMessage> message;
  return message;
}

void showError(const char* first, const char* second) {
  ShownMessage message;
  message.first = first != nullptr ? first : "";
  // A null second line stays absent, while an empty one is kept and still gets its quoted part in
  // messageLine.
  if (second != nullptr) message.second = second;
  writeTranscript(messageLine(message));
  lastShown() = std::move(message);
  // `message` has been moved from by now, so the driver is given the kept copy.
  if (PanelDriver* driver = panelDriver()) {
    driver->messageShown(lastShown()->first, lastShown()->second);
  }
}

}  // namespace

InfoMessages* infoMessagesTable() {
  static InfoMessages table{nullptr, &showError};
  return &table;
}

const std::optional<ShownMessage>& lastMessage() { return lastShown(); }

void forgetMessages() { lastShown().reset(); }

std::string messageLine(const ShownMessage& message) {
  std::string line = "message " + quoted(message.first);
  if (message.second) line += " " + quoted(*message.second);
  return line;
}

}  // namespace host
