# The reference file beside the host names the working folder, where no settings file is yet.
set(HOST_BESIDE plugdir.ref)
# The module writes its settings in text mode.
set(EXPECT_TEXT_FILES Keyloom.env expected.env)
