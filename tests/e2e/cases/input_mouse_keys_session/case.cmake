# The saved scene holds exactly the edits of the session; the source comes through unchanged.
set(EXPECT_UNCHANGED scene.lws)
set(EXPECT_TEXT_FILES saved.lws expected-saved.lws)
set(EXPECT_FILES arm-click.dump expected-arm-click.dump)
