# The envelope handler's motion panel, the host's own panel, opens as a window over the main
# panel from "Motion Panel": the shown key's frame typed into "Frame", a word that is no number
# typed into "X Scale" (the field keeps its 1), Enter keeps the edit, and the saved
# scene is the one the same actions give headless.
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
xdotool key Tab  # from "Key" to "Frame"
retype 3
for field in X Y Z Heading Pitch Bank X_Scale; do xdotool key Tab; done  # to "X Scale"
retype "1e+"  # the toolkit lets it in; it is no number
xdotool key Return
gone "$motion"

save_as saved.lws
same_file saved.lws headless/saved.lws
same_file transcript.txt headless/transcript.txt
