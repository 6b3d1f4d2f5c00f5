# Every edit of the main panel on one road, then the save: the saved scene holds exactly the
# edited motions and the new frame range, and the source comes through unchanged.
set(EXPECT_UNCHANGED road.lws)
set(EXPECT_TEXT_FILES saved.lws expected-saved.lws)
