// One fixed editing session that goes through every dialog of the main panel, for the tests
// that run it again with one fault at a time: a small scene (an object with a bone, a light and
// the camera), every dialog once, the motion panel twice (an edit kept, then a removal), a
// paste into the removed motion, then the save.
#pragma once

#include "support/session_run.h"

namespace session {

// The read asks for one motion per item.
inline constexpr int kEveryDialogMotionsRead = 4;

// The scene, the main panel's commands and the dialogs' answers, in a setup that saves.
SessionSetup everyDialogSession();

}  // namespace session
