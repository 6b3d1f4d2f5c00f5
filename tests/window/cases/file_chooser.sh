# A file field's "..." button opens the toolkit's file chooser, in the current folder: a file
# name typed into it and Enter fill the field, and the panel's Enter then opens that scene.
cp "$examples/character.lws" chosen.lws
start_host
first=$(window "Keyloom version 1.3")
width=$(xdotool getwindowgeometry "$first" | sed -n 's/.*Geometry: \([0-9]*\)x.*/\1/p')
click "$first" $((width - 22)) 20  # the "..." button at the field's right end
chooser=$(window "Choose a File")
focus "$chooser"
xdotool type --delay 20 "chosen.lws"  # after the folder's path, which the chooser starts with
xdotool key Return
gone "$chooser"
focus "$first"
xdotool key Return
gone "$first"
main=$(window "chosen.lws - Keyloom version 1.3")
focus "$main"
xdotool key Escape
host_exit
grep -qxF "scene load \"$work/chosen.lws\" ok" transcript.txt || fail "the chosen scene was not opened"
