# A scene of a later format version, which lays its motions out channel by channel, is
# refused before the main panel: the remembered save file is not made, the source stays as it
# was, and the settings keep both paths.
set(HOST_BESIDE plugdir.ref)
set(EXPECT_MISSING saved.lws)
set(EXPECT_UNCHANGED later.lws)
set(EXPECT_TEXT_FILES Keyloom.env expected.env)
