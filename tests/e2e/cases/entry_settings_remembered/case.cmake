# A settings file from an earlier run sits where the reference file beside the host points.
set(HOST_BESIDE plugdir.ref)
set(ARGS2 --refuse "panel:Keyloom version 1.3")
# Written in text mode: CR LF on Windows, where the runs themselves show what was kept.
if(NOT EMULATOR)
  set(EXPECT_FILES Keyloom.env expected.env)
endif()
