# How a script fails: a failed command inside a nested panel, the script ending inside a panel,
# commands left when the server returns, an unknown command, bad quoting. Each cancels the open
# panels innermost first, reads nothing more, says so on standard error and exits with 3.
foreach(run "" 2 3 4 5)
  set(TEST_MODULE${run} panels)
  set(EXIT_CODE${run} 3)
endforeach()
set(EXPECT_STDERR "keyloom-host: script line 3: expected panel \"Outer\", open panel is \"Inner\"")
set(EXPECT_STDERR2 "keyloom-host: script line 3: script ended in panel \"Inner\"")
set(EXPECT_STDERR3 "keyloom-host: script line 2: no panel is open")
set(EXPECT_STDERR4 "keyloom-host: script line 1: unknown command \"push\"")
set(EXPECT_STDERR5 "keyloom-host: script line 1: quoted string is not closed")
