/*
 * Turns each refusal into one reportFailure call and passes its result back, so the reader can
 * report and stop in one return.
 */
#include "scene/read_reasons.h"

#include <cstdio>

#include "state/report.h"

namespace {

// The read failure with "The block at line N" and `what` as its reason.
bool refuseBlock(const EditorState& state, int32_t line, const char* what) {
  // The longest reason here with an 11-character number makes 48 characters; snprintf cuts text
  // beyond 79.
  char why[80];
  std::snprintf(why, sizeof why, "The block at line %ld %s", static_cast<long>(line), what);
  return reportFailure(state, kMsgReadFailed, why);
}

}  // namespace

bool refuseNoFrameLines(const EditorState& state) {
  return reportFailure(state, kMsgReadFailed, "The file has no FirstFrame and LastFrame lines");
}

bool refuseUnreadableBlock(const EditorState& state, int32_t headerLine) {
  return refuseBlock(state, headerLine, "cannot be read");
}

// Two item start lines give an item count of 3, so a fourth motion header ends here.
bool refuseBlockWithoutItem(const EditorState& state, int32_t headerLine) {
  return refuseBlock(state, headerLine, "belongs to no item");
}

// Found only once the text has ended, so no line is named.
bool refuseItemWithoutMotion(const EditorState& state) {
  return reportFailure(state, kMsgReadFailed, "An item has no motion block");
}
