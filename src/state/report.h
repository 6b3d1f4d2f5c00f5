// Error reports: a fixed first line through "Info Messages", at once, where the failure happens;
// a second line only where the first alone would not tell the user what to do.
#pragma once

#include "state/editor_state.h"

// The title of the module's own panels: the scene file panel, the main panel, the motion panel.
inline constexpr const char* kPanelTitle = "Keyloom version 1.3";

inline constexpr const char* kMsgBadGlobal = "Bad global!";
inline constexpr const char* kMsgNoEnvelopes = "Looking for EnvelopeHandler";
inline constexpr const char* kMsgNoEnvelopesHint = "Got tweenbox.p?";
inline constexpr const char* kMsgReadFailed = "Couldn't read scene file correctly !!";
inline constexpr const char* kMsgOpenFailed = "Couldn't open the file !!";
inline constexpr const char* kMsgNotScene = "This file is not Scene file !!";
inline constexpr const char* kMsgNoMemory = "Couldn't allocate memory !!";
inline constexpr const char* kMsgPanelFailed = "Couldn't open the panel !!";
inline constexpr const char* kMsgSameFile = "Save File name must not be as same as original scene file !!";
inline constexpr const char* kMsgWriteFailed = "Couldn't write the file !!";
inline constexpr const char* kMsgNoClipboard = "No keyframe information !!";
inline constexpr const char* kMsgNoMotionPanel = "Couldn't display motion panel !!";
inline constexpr const char* kMsgNoNewMotion = "Couldn't remove motion !!";
inline constexpr const char* kMsgNoSavePath = "Please give a Save Scene File name !!";

// Shows `first` with no second line.
void reportError(const EditorState& state, const char* first);

// Shows `first` over `second`.
void reportError(const EditorState& state, const char* first, const char* second);

// The same, for a step that stops there: always false.
bool reportFailure(const EditorState& state, const char* first);
bool reportFailure(const EditorState& state, const char* first, const char* second);
