# Marks by the mouse: a click on a key of the current item marks it, and in MULTI mode a band
# dragged over the tracks of the items picked (a click on a name, a Shift-click on another)
# marks the keys under it. The marks show at their keys in the accent colour; "Delete" then
# removes the marked keys, and the scene saved after it is the one the same gestures give
# headless.
scene="$examples/character.lws"
cat >headless.ks <<SCRIPT
set "Original Scene File" "$scene"
ok
mouse down 556 47
mouse up 556 47
press "Multi"
mouse down 100 61
mouse up 100 61
mouse down 100 89 shift
mouse up 100 89 shift
mouse down 300 55
mouse move 480 95
mouse up 480 95
press "Delete"
set "Save Scene File" "saved.lws"
ok
SCRIPT
run_headless "$work/headless.ks"

marked=FFD24A
open_scene "$scene"
# Rows are 14 pixels from y 40; a key's mark is a 4-pixel box around its cross, whose top left
# pixel stands 2 left of the key's x and 2 above the row's centre line.
click "$main" 556 47  # on Hero_Root's key at frame 48, drawn at x 556
wait_pixel "$main" 554 45 $marked "the mark of Hero_Root's key at frame 48"

click "$main" 721 20  # "Multi"
click "$main" 100 61  # Hero_Body's name
click "$main" 100 89 shift  # Chest's name: Hero_Body, Spine and Chest are picked
drag "$main" 300 55 480 95
wait_pixel "$main" 314 59 $marked "the mark of Hero_Body's key at frame 12"
wait_pixel "$main" 394 73 $marked "the mark of Spine's key at frame 24"
wait_pixel "$main" 394 87 $marked "the mark of Chest's key at frame 24"
[ "$(pixel "$main" 554 73)" != $marked ] || fail "Spine's key at frame 48, outside the band, is marked"

click "$main" 690 208  # "Delete"
save_as saved.lws
same_file saved.lws headless/saved.lws
same_file transcript.txt headless/transcript.txt
