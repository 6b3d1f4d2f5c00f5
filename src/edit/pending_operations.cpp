// Placeholders until the editing operations land; each does nothing yet.
#include "edit/clipboard.h"
#include "edit/key_timing.h"
#include "edit/motion_edit.h"
#include "edit/selection.h"
#include "panel/view.h"

// The body reads none of its arguments, so no mark changes whatever range or item is given.
void markKeys(EditorState&, int32_t, int32_t, int32_t) {}
void enterSelectionMode(EditorState&, int32_t) {}
void onOneButton(EditorState&, HostControl*) {}
void onMultiButton(EditorState&, HostControl*) {}
void selectKeyFrame(EditorState&) {}
void selectAllKeys(EditorState&) {}
void deselectAllKeys(EditorState&) {}
void copyKeys(EditorState&) {}
void cutKeys(EditorState&) {}
void pasteKeys(EditorState&) {}
void deleteKeys(EditorState&) {}
void copyMarkedKeys(EditorState&) {}
void deleteMarkedKeys(EditorState&, int32_t) {}
// Nothing is pasted, and the clipboard and the item's keys stay as they were.
void pasteIntoItem(EditorState&, int32_t, int32_t) {}
void shiftKeys(EditorState&) {}
void scaleKeys(EditorState&) {}
void reduceKeys(EditorState&) {}
// Keys out of frame order stay so, and lastKeyFrame is not brought up to date.
void repairKeyOrder(Motion&) {}
void editItemMotion(EditorState&) {}
void editOptions(EditorState&) {}
void autoScale(EditorState&) {}
