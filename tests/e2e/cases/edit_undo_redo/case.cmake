# Edits undone ("z") and redone ("Z") before the save: the saved scene holds what was redone and
# what came after, and nothing that was undone; the source comes through unchanged.
set(EXPECT_UNCHANGED road.lws)
set(EXPECT_TEXT_FILES saved.lws expected-saved.lws)
