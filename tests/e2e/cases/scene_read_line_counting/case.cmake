# The source comes through unchanged. The saved scenes are compared byte for byte where text
# mode leaves line breaks alone; on Windows their lines end in CR LF.
set(EXPECT_UNCHANGED source.lws)
if(NOT EMULATOR)
  set(EXPECT_FILES saved.lws expected-saved.lws saved-again.lws expected-saved.lws)
endif()
