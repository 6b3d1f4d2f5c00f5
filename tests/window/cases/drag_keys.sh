# A drag of a marked key with the mouse: a click on Hero_Root's key at frame 48 marks it, a
# press on it and a drag of 40 pixels (6 frames) to the right moves it to frame 54, where its
# mark shows after the release; Ctrl+Z brings it back to frame 48, still marked. The scene
# saved after it, and the transcript, are those the same gestures give headless.
scene="$examples/character.lws"
cat >headless.ks <<SCRIPT
set "Original Scene File" "$scene"
ok
mouse down 556 47
mouse up 556 47
mouse down 556 47
mouse move 566 47
mouse move 576 47
mouse move 586 47
mouse move 596 47
mouse up 596 47
key z
set "Save Scene File" "saved.lws"
ok
SCRIPT
run_headless "$work/headless.ks"

marked=FFD24A
open_scene "$scene"
focus "$main"
# A key's mark is a 4-pixel box around its cross, whose top left pixel stands 2 left of the
# key's x and 2 above the row's centre line (y 47 for the first row).
click "$main" 556 47  # on Hero_Root's key at frame 48, drawn at x 556
wait_pixel "$main" 554 45 $marked "the mark of Hero_Root's key at frame 48"
# The pointer leaves the key first: a move with --sync to where it already stands would wait
# for a motion that never comes.
xdotool mousemove --window "$main" --sync 556 120
drag "$main" 556 47 596 47
wait_pixel "$main" 594 45 $marked "the mark of Hero_Root's key dragged to frame 54"
[ "$(pixel "$main" 554 45)" != $marked ] || fail "a mark stayed at frame 48 after the drag"
xdotool key ctrl+z
wait_pixel "$main" 554 45 $marked "Hero_Root's key back at frame 48, marked, after Ctrl+Z"
[ "$(pixel "$main" 594 45)" != $marked ] || fail "a mark stayed at frame 54 after Ctrl+Z"
save_as saved.lws
same_file saved.lws headless/saved.lws
same_file transcript.txt headless/transcript.txt
