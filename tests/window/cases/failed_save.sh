# A click on a key where it is drawn marks it; Delete removes it; a save into a folder that
# does not exist shows its message, and the main panel comes back with the edit (the key stays
# gone) and the path that failed in its field; saved under a good name, the scene is the one
# the same actions give headless.
scene="$examples/character.lws"
cat >headless.ks <<SCRIPT
set "Original Scene File" "$scene"
ok
mouse down 556 47
mouse up 556 47
press "Delete"
set "Save Scene File" "missing/saved.lws"
ok
expect value "Save Scene File" "missing/saved.lws"
set "Save Scene File" "saved.lws"
ok
SCRIPT
run_headless "$work/headless.ks"

marked=FFD24A
cross=F0F0F0  # a key's cross on a highlighted row
open_scene "$scene"
# Hero_Root's key at frame 48 is drawn at x 236 + 320; its mark box's top left pixel stands
# 2 left of it and 2 above the row's centre line.
click "$main" 556 47
wait_pixel "$main" 554 45 $marked "the mark of Hero_Root's key at frame 48, clicked where it is drawn"
click "$main" 690 208  # "Delete"
wait_pixel "$main" 556 44 $(pixel "$main" 500 44) "the place of the deleted key, now bare track"

focus "$main"
click "$main" 400 560
retype "missing/saved.lws"
xdotool key Return
box=$(window "Message")
focus "$box"
xdotool key Return
gone "$box"
# The main panel again, over the same scene: the key is still gone, the others are there.
main=$(window_besides "Keyloom version 1.3" "$main")
wait_pixel "$main" 620 12 3C3C3C "the dope sheet's ruler strip of the panel that came back"
[ "$(pixel "$main" 556 44)" != $cross ] || fail "the deleted key is back after the refused save"
[ "$(pixel "$main" 236 44)" = $cross ] || fail "Hero_Root's key at frame 0 is not shown"
grep -qx "message \"Couldn't open the file !!\" \"missing/saved.lws\"" transcript.txt || fail "no message for the missing folder"
[ ! -e missing ] || fail "the missing folder was made"

# The pointer is moved off the field first: a move to where it already is would wait for
# nothing.
xdotool mousemove --window "$main" --sync 300 600
save_as saved.lws
same_file saved.lws headless/saved.lws
same_file transcript.txt headless/transcript.txt
