# Ctrl+Z undoes a Delete: Select All ("S") marks the current item's keys, Delete removes them
# (the key at frame 0 stays) and Ctrl+Z brings them back with their marks, drawn where they
# were. Ctrl+Y redoes the Delete; Ctrl+Shift+Z then has nothing to redo, and Ctrl+Z undoes it
# once more. The scene saved after it, and the transcript, are those the same keys give
# headless.
scene="$examples/character.lws"
cat >headless.ks <<SCRIPT
set "Original Scene File" "$scene"
ok
key S
key Delete
key z
key Z
key z
set "Save Scene File" "saved.lws"
ok
SCRIPT
run_headless "$work/headless.ks"

marked=FFD24A
# wait_unmarked WHAT: waits until the key at frame 48 no longer shows its mark.
wait_unmarked() {
  tries=0
  while [ "$(pixel "$main" 554 45)" = $marked ]; do
    tries=$((tries + 1))
    [ $tries -le 60 ] || fail "$1"
    sleep $TICK
  done
}

open_scene "$scene"
focus "$main"
# The mark of Hero_Root's key at frame 48: a 4-pixel box whose top left pixel stands 2 left of
# the key's x and 2 above the row's centre line.
xdotool key S
wait_pixel "$main" 554 45 $marked "the mark of Hero_Root's key at frame 48"
xdotool key Delete
wait_unmarked "Delete left Hero_Root's key at frame 48"
xdotool key ctrl+z
wait_pixel "$main" 554 45 $marked "Hero_Root's key at frame 48 back, marked, after Ctrl+Z"
xdotool key ctrl+y
wait_unmarked "Ctrl+Y did not do the Delete again"
xdotool key ctrl+shift+z
sleep 0.2
[ "$(pixel "$main" 554 45)" != $marked ] || fail "Ctrl+Shift+Z redid a step that was not undone"
xdotool key ctrl+z
wait_pixel "$main" 554 45 $marked "Hero_Root's key at frame 48 back after the second Ctrl+Z"
save_as saved.lws
same_file saved.lws headless/saved.lws
same_file transcript.txt headless/transcript.txt
