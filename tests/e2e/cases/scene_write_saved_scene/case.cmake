# Every block is written anew, its values in six-decimal form where that keeps them (else in
# the shortest text that does), every other line as it stands. On Windows text mode ends every
# line of the saved file in CR LF. The source comes through unchanged.
set(EXPECT_UNCHANGED scene.lws)
set(EXPECT_TEXT_FILES saved.lws expected-saved.lws)
