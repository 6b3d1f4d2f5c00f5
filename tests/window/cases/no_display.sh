# Without a display the host says so in one line and ends as for a usage error, whether the
# windows are asked for with --gui or by leaving out --script.
windowed=$(private_host windowed)
for gui in "" --gui; do
  status=0
  env -u DISPLAY "$windowed" $gui >out.txt 2>err.txt || status=$?
  [ "$status" = 64 ] || fail "exit status $status without a display, expected 64"
  [ "$(cat err.txt)" = "keyloom-host: no display: set DISPLAY or use --script" ] ||
    fail "standard error without a display: $(cat err.txt)"
  [ ! -s out.txt ] || fail "standard output without a display: $(cat out.txt)"
done
