# A refused copy of a motion: the first copyMotion call (the motion panel's backup) fails, so
# the panel is not shown; the second time the backup is made and the panel opens.
set(ARGS --refuse copy:1)
set(EXAMPLE_FILES stage.lws)
set(EXPECT_UNCHANGED stage.lws)
