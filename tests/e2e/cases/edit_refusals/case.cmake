# What the user sees when the host refuses a dialog's panel, one of its fields, or the motions
# that the motion panel needs; and Cut, Copy and Motion Panel ghosted in MULTI mode. The scene
# has four items, whose motions are the reader's first four newMotion calls.
set(ARGS --refuse "panel:Shift Keys")
set(ARGS2 --refuse "control:Paste Frame")
set(ARGS3 --refuse motion:5)
set(ARGS4 --refuse motion:6)
set(EXPECT_UNCHANGED road.lws)
