# F1 on the main panel's canvas shows the "Keyboard Shortcuts" panel, modal over it, with the
# module's list drawn on it; Escape closes it, and Escape again cancels the main panel. The
# transcript is the one the same actions give headless.
scene="$examples/character.lws"
cat >headless.ks <<SCRIPT
set "Original Scene File" "$scene"
ok
key F1
expect panel "Keyboard Shortcuts"
cancel
cancel
SCRIPT
run_headless "$work/headless.ks"

open_scene "$scene"
focus "$main"
xdotool key F1
list=$(window "Keyboard Shortcuts")
# The list's own drawing on the empty shade: "F1" in the light ink ends at x 100 in its row.
wait_pixel "$list" 60 12 6E6E6E "the list's background"
light=$(import -window "$list" -depth 8 txt:- | grep -c "#F0F0F0" || true)
[ "$light" -gt 20 ] || fail "the key names are not drawn in the light ink ($light pixels)"
focus "$list"
xdotool key Escape
gone "$list"
focus "$main"
xdotool key Escape
host_exit
[ "$host_status" = 0 ] || fail "the windowed run ended with $host_status"
same_file transcript.txt headless/transcript.txt
