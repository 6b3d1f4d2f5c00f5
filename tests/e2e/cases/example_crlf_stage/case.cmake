set(EXAMPLE_FILES stage.lws)
# Every line of the saved scene ends in CR LF like its source, on every platform, and the
# source comes through unchanged.
set(EXPECT_FILES stage-saved.lws expected-stage-saved.lws)
set(EXPECT_UNCHANGED stage.lws)
