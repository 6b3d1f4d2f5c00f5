# Both paths of a whole run are remembered: the reference file beside the host names the
# working folder for the settings file.
set(HOST_BESIDE plugdir.ref)
set(EXAMPLE_FILES stage.lws)
# A cancelled main panel writes no scene.
set(EXPECT_MISSING other.lws)
# The module writes its settings in text mode.
set(EXPECT_TEXT_FILES Keyloom.env expected.env)
