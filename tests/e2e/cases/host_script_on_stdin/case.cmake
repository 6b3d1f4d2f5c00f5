# "--script -" reads the commands from standard input; CR LF line breaks are taken as LF.
set(TEST_MODULE panels)
set(ARGS --script -)
set(STDIN commands.txt)
