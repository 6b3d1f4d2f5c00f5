set(EXAMPLE_FILES character.lws)
# Nothing is made for the refused path; the source is left as it was; the saved scene is the
# example without Hero_Root's key at frame 48, and the panel that came back shows the key gone.
set(EXPECT_MISSING missing)
set(EXPECT_UNCHANGED character.lws)
set(EXPECT_TEXT_FILES saved.lws expected-saved.lws)
set(EXPECT_FILES marked.dump expected-marked.dump after-refusal.dump expected-after-refusal.dump)
