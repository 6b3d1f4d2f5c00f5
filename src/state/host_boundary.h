// The edge between the module and the host: nothing thrown inside the module may unwind into
// the host's frames, which know nothing of C++ exceptions and would end the whole host process,
// with everything the animator had open in it. Every function the host calls runs its body
// through runGuarded, directly or through one of the callback trampolines below.
#pragma once

#include "state/editor_state.h"
#include "state/report.h"

// Runs `body`. When it throws, the user is told that memory ran out (the module throws nothing
// of its own; what the standard library throws here means an allocation or a size limit
// failed) and false is returned; the caller's state is as `body` left it, which every
// operation keeps whole by allocating before it changes a motion.
template <class Body>
bool runGuarded(const EditorState* state, Body&& body) noexcept {
  try {
    body();
    return true;
  } catch (...) {
    if (state != nullptr) reportError(*state, kMsgNoMemory);
    return false;
  }
}

// A host callback whose user data is the EditorState, run through runGuarded. Register
// `guardedCallback<onSomething>` where the host is given `onSomething`.
template <auto Callback>
struct GuardedCallback;

template <class Host, class... Arguments, void (*Callback)(Host*, void*, Arguments...)>
struct GuardedCallback<Callback> {
  static void call(Host* host, void* userData, Arguments... arguments) noexcept {
    runGuarded(static_cast<const EditorState*>(userData),
               [&] { Callback(host, userData, arguments...); });
  }
};

template <auto Callback>
inline constexpr auto guardedCallback = &GuardedCallback<Callback>::call;
