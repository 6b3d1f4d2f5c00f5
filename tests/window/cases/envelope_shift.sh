# An object with a dissolve envelope shifted in the windows: a click on Ghost's key at frame 48
# marks it and the key of its dissolve at the same frame (the envelope row right under it
# follows its item), then "Shift" moves Ghost's keys from 40 to 50 by 6 frames: both marks
# show at frame 54, on Ghost's row and on the dissolve's, and neither stays at 48. The scene
# saved after it, and the transcript, are those the same actions give headless.
scene="$examples/night-hall.lws"
cat >headless.ks <<SCRIPT
set "Original Scene File" "$scene"
ok
mouse down 556 47
mouse up 556 47
press "Shift"
expect panel "Shift Keys"
set "Low Frame" 40
set "High Frame" 50
set "Shift Frames by" 6
ok
set "Save Scene File" "saved.lws"
ok
SCRIPT
run_headless "$work/headless.ks"

marked=FFD24A
open_scene "$scene"
focus "$main"
# A key's mark is a 4-pixel box around its cross, whose top left pixel stands 2 left of the
# key's x and 2 above the row's centre line: y 47 for Ghost's row, 61 for its dissolve's.
click "$main" 556 47  # on Ghost's key at frame 48, drawn at x 556
wait_pixel "$main" 554 45 $marked "the mark of Ghost's key at frame 48"
wait_pixel "$main" 554 59 $marked "the mark of the dissolve's key at frame 48"

click "$main" 690 80  # "Shift"
dialog=$(window "Shift Keys")
focus "$dialog"
for value in 40 50 6; do  # Low Frame, High Frame, Shift Frames by
  retype "$value"
  [ "$value" = 6 ] || xdotool key Tab
done
xdotool key Return
gone "$dialog"

wait_pixel "$main" 594 45 $marked "the mark of Ghost's key shifted to frame 54"
wait_pixel "$main" 594 59 $marked "the mark of the dissolve's key shifted to frame 54"
[ "$(pixel "$main" 554 45)" != $marked ] || fail "a mark stayed at frame 48 on Ghost's row"
[ "$(pixel "$main" 554 59)" != $marked ] || fail "a mark stayed at frame 48 on the dissolve's row"
save_as saved.lws
same_file saved.lws headless/saved.lws
# The saved dissolve has its key at 54, so that a fault shared by both runs does not pass.
sed -n '/^ObjDissolve (envelope)/,/^EndBehavior/p' saved.lws | grep -q '^ *54 ' ||
  fail "the saved dissolve envelope has no key at frame 54"
same_file transcript.txt headless/transcript.txt
