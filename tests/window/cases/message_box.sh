# A message of the module is a modal box over the windows, with both its lines; its transcript
# line is the headless one. Enter closes the box; Escape cancels a panel.
cat >headless.ks <<SCRIPT
set "Original Scene File" "no such scene.lws"
ok
SCRIPT
run_headless "$work/headless.ks"

start_host
first=$(window "Keyloom version 1.3")
focus "$first"
xdotool type --delay 2 "no such scene.lws"
xdotool key Return
box=$(window "Message")
# The box stands over the middle of the panel, in the panels' shade.
wait_pixel "$box" 5 5 3C3C3C "the message box"
focus "$box"
xdotool key Return
gone "$box"
host_exit
same_file transcript.txt headless/transcript.txt
grep -q '^message ' transcript.txt || fail "no message in the transcript"

# Escape on the scene file panel: Cancel, and the run ends.
start_host
first=$(window "Keyloom version 1.3")
focus "$first"
xdotool key Escape
host_exit
[ "$host_status" = 0 ] || fail "a cancelled scene file panel ended with $host_status"
grep -qx 'panel close "Keyloom version 1.3" cancel' transcript.txt ||
  fail "Escape did not cancel the panel"
