set(EXPECT_FILES shortcuts.dump expected-shortcuts.dump)
set(EXPECT_UNCHANGED scene.lws)
set(EXPECT_TEXT_FILES saved.lws expected-saved.lws)
