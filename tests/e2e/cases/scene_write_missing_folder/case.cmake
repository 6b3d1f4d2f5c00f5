set(EXAMPLE_FILES character.lws)
set(EXPECT_MISSING missing)
set(EXPECT_UNCHANGED character.lws)
