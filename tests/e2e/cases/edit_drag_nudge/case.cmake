# A drag of a marked key past its neighbour, nudges and an undo, then a drag onto an unmarked
# key, which the moved key replaces: the pictures during and after the drag, and the saved scene.
set(EXPECT_UNCHANGED scene.lws)
set(EXPECT_TEXT_FILES saved.lws expected-saved.lws)
set(EXPECT_FILES dragging.dump expected-dragging.dump dropped.dump expected-dropped.dump
                 nudged.dump expected-nudged.dump)
