# The envelope handler's motion panel, the host's own panel, opens as a window over the main
# panel from "Motion Panel", its fields in one column: the shown key's frame typed into
# "Frame", a word that is no number typed into "X Scale" (the field keeps its 1), Enter keeps
# the edit, and the saved scene is the one the same actions give headless.
scene="$examples/character.lws"
cat >headless.ks <<SCRIPT
set "Original Scene File" "$scene"
ok
press "Motion Panel"
set "Frame" 3
ok
set "Save Scene File" "saved.lws"
ok
SCRIPT
run_headless "$work/headless.ks"

open_scene "$scene"

click "$main" 690 124  # "Motion Panel"
motion=$(window_besides "Keyloom version 1.3" "$main")  # titled by the module's description
focus "$motion"
# Its fields stand in one column: each row's field (the first shade darker than the panel's,
# right of its label) starts at the same x, from "Key" down to "Bias".
import -window "$motion" -depth 8 capture.png 2>/dev/null || fail "cannot capture the motion panel"
edges=$(for row in $(seq 0 13); do
  convert capture.png -crop "x1+0+$((20 + 24 * row))" -colorspace gray -threshold 20% txt:- |
    grep -m 1 '#000000' | cut -d, -f1
done | sort -u)
[ "$(echo "$edges" | wc -l)" = 1 ] && [ -n "$edges" ] ||
  fail "the motion panel's fields start at x = $(echo $edges), not in one column"
xdotool key Tab  # from "Key" to "Frame"
retype 3
for field in X Y Z Heading Pitch Bank X_Scale; do xdotool key Tab; done  # to "X Scale"
retype "1e+"  # the toolkit lets it in; it is no number
xdotool key Return
gone "$motion"

save_as saved.lws
same_file saved.lws headless/saved.lws
same_file transcript.txt headless/transcript.txt
