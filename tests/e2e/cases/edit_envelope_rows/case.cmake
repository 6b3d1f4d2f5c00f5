# The night hall example with its envelopes: the ghost shifted with its dissolve, then the candle
# flame's intensity envelope alone nudged and a nudge undone. The pictures after each, the saved
# scene, and the source left as it was.
set(EXAMPLE_FILES night-hall.lws)
set(EXPECT_UNCHANGED night-hall.lws)
set(EXPECT_TEXT_FILES saved.lws expected-saved.lws)
set(EXPECT_FILES shifted.dump expected-shifted.dump nudged.dump expected-nudged.dump)
