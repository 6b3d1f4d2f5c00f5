# The source, and a hard link to it under another name.
file(COPY ${EXAMPLES}/character.lws DESTINATION ${WORK_DIR})
file(CREATE_LINK ${WORK_DIR}/character.lws ${WORK_DIR}/also-character.lws)
# Neither name of the source is written.
set(EXPECT_UNCHANGED character.lws)
