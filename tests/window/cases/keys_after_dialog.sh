# The keys go back to the main panel's key callback when a dialog or a message over it closes,
# also when it is closed by a click on its button (the toolkit alone would give them to the
# name slider then). Down makes Hero_Body the current item; "Shift" opens "Shift Keys", a click
# on its Cancel closes it, and Up makes Hero_Root current again: Select All ("S") marks
# Hero_Root's keys, and Delete removes them. Paste ("p") with nothing copied shows a message;
# after a click on its OK, Down makes Hero_Body current again, and S and Delete act on its keys.
# The scene saved after it, and the transcript, are those the same keys give headless.
scene="$examples/character.lws"
cat >headless.ks <<SCRIPT
set "Original Scene File" "$scene"
ok
key Down
press "Shift"
expect panel "Shift Keys"
cancel
key Up
key S
key Delete
key p
key Down
key S
key Delete
set "Save Scene File" "saved.lws"
ok
SCRIPT
run_headless "$work/headless.ks"

marked=FFD24A
# click_button ID X_FROM_RIGHT Y_FROM_BOTTOM: a click on a window's button, placed from its
# bottom right corner.
click_button() {
  eval "$(xdotool getwindowgeometry --shell "$1")"
  click "$1" $((WIDTH - $2)) $((HEIGHT - $3))
}

open_scene "$scene"
focus "$main"
xdotool key Down
click "$main" 690 80  # "Shift"
dialog=$(window "Shift Keys")
click_button "$dialog" 50 18  # its Cancel
gone "$dialog"
xdotool key Up S
# Rows are 14 pixels from y 40; a key's mark box's top left pixel stands 2 left of the key's
# x and 2 above its row's centre line (as in marks.sh).
wait_pixel "$main" 554 45 $marked "the mark of Hero_Root's key at frame 48 after Up and S"
xdotool key Delete
wait_pixel "$main" 556 44 "$(pixel "$main" 500 44)" "the place of Hero_Root's deleted key"

xdotool key p
box=$(window "Message")
click_button "$box" 60 28  # its OK
gone "$box"
xdotool key Down S
wait_pixel "$main" 314 59 $marked "the mark of Hero_Body's key at frame 12 after Down and S"
xdotool key Delete
save_as saved.lws
same_file saved.lws headless/saved.lws
same_file transcript.txt headless/transcript.txt
