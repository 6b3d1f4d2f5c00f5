#include "window/pointer_moves.h"

#include <FL/Fl.H>

#include "panels/panel_life.h"
#include "panels/user_actions.h"

namespace host {
namespace {

// The toolkit calls its checks once it has handled the events waiting, before it paints.
void sendBeforePaint(void* moves) { static_cast<PointerMoves*>(moves)->send(); }

}  // namespace

PointerMoves::PointerMoves() { Fl::add_check(sendBeforePaint, this); }

PointerMoves::~PointerMoves() { Fl::remove_check(sendBeforePaint, this); }

void PointerMoves::queue(HostPanel& panel, int32_t x, int32_t y) { waiting_ = Move{&panel, x, y}; }

void PointerMoves::send() {
  if (!waiting_) return;
  const Move move = *waiting_;
  waiting_.reset();
  if (isLivePanel(move.panel) && move.panel->open) mouseMove(*move.panel, move.x, move.y);
}

}  // namespace host
