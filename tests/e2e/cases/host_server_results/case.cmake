# The server's result is the exit status. Without --server the first LayoutGeneric server runs
# (a server of another class comes before it); a result no server should give exits with 1.
set(TEST_MODULE servers)
set(EXIT_CODE 2)
set(TEST_MODULE2 servers)
set(ARGS2 --server One)
set(EXIT_CODE2 1)
set(TEST_MODULE3 servers)
set(ARGS3 --server Seven)
set(EXIT_CODE3 1)
# A failed script outweighs the server's result.
set(TEST_MODULE4 servers)
set(EXIT_CODE4 3)
