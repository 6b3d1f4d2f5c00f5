set(EXAMPLE_FILES character.lws)
set(EXPECT_MISSING missing)
set(EXPECT_FILES character.lws ../../../../examples/character.lws)
