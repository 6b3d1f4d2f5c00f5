# A settings file from an earlier run sits where the reference file beside the host points.
set(HOST_BESIDE plugdir.ref)
set(ARGS2 --refuse "panel:Keyloom version 1.3")
# The module writes its settings in text mode.
set(EXPECT_TEXT_FILES Keyloom.env expected.env)
