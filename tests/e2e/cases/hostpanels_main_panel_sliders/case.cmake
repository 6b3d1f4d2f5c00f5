set(EXAMPLE_FILES character.lws)
