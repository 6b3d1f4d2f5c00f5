# The reference file beside the host names the working folder, where no settings file is yet.
set(HOST_BESIDE plugdir.ref)
# The module writes its settings in text mode, so on Windows the lines end in CR LF; the
# next run reads the file back on every platform.
if(NOT EMULATOR)
  set(EXPECT_FILES Keyloom.env expected.env)
endif()
