# The source comes through unchanged, and both saved scenes are compared byte for byte: on
# Windows, whose text mode writes every line break as CR LF, with those breaks.
set(EXPECT_UNCHANGED source.lws)
set(EXPECT_TEXT_FILES saved.lws expected-saved.lws saved-again.lws expected-saved.lws)
