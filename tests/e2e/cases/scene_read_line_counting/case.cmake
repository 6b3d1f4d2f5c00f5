# The source comes through unchanged, and both saved scenes are compared byte for byte: on
# Windows, whose text mode writes every line break as CR LF, with those breaks.
set(EXPECT_UNCHANGED source.lws)
set(expected expected-saved.lws)
if(EMULATOR)
  file(READ ${CASE_DIR}/expected-saved.lws text)
  string(REPLACE "\n" "\r\n" text "${text}")
  file(WRITE ${WORK_DIR}/expected-saved-crlf.lws "${text}")
  file(RELATIVE_PATH expected ${CASE_DIR} ${WORK_DIR}/expected-saved-crlf.lws)
endif()
set(EXPECT_FILES saved.lws ${expected} saved-again.lws ${expected})
