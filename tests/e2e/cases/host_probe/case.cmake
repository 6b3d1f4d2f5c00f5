# What the entry function is given. Run 1: the defaults, and message lines quoted as scripts
# quote. Run 2: --interface-version and --omit (an omitted name the host does not offer is no
# error). Run 3: without "Info Messages" the server cannot report and gives 2.
set(TEST_MODULE probe)
set(TEST_MODULE2 probe)
set(ARGS2 --interface-version -7 --omit "LW Item Info 2" --omit EnvelopeHandler --omit "No Such")
set(TEST_MODULE3 probe)
set(ARGS3 --omit "Info Messages")
set(EXIT_CODE3 2)
