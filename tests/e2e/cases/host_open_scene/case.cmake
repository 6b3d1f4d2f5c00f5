# A scene named on the command line, by --open or as the one file argument, opens as the same
# path typed into the scene file panel would: the first three runs give one transcript.
set(EXAMPLE_FILES character.lws)
set(ARGS --open character.lws)
set(ARGS3 character.lws)
set(ARGS4 --open=missing.lws)
