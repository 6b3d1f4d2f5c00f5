// Pointer moves wait for the next paint: only the last one before it reaches the panel, so
// that a drag over a large scene does not queue up moves behind redraws.
#pragma once

#include <cstdint>
#include <optional>

#include "panels/panel_records.h"

namespace host {

class PointerMoves {
 public:
  PointerMoves();
  ~PointerMoves();
  PointerMoves(const PointerMoves&) = delete;
  PointerMoves& operator=(const PointerMoves&) = delete;

  // Keeps the move for later, in place of one not yet sent.
  void queue(HostPanel& panel, int32_t x, int32_t y);
  // Sends the waiting move, if any, to its panel while it is still open. Called before the
  // toolkit paints, and before any other gesture so that the module sees them in order.
  void send();

 private:
  struct Move {
    HostPanel* panel;
    int32_t x;
    int32_t y;
  };
  std::optional<Move> waiting_;
};

}  // namespace host
