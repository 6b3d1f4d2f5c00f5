# A frame typed into the motion panel's "Frame" field and "Add Key" clicked at once, without
# Tab: the buttons take no focus, so the field keeps it, yet its value is entered before the
# button acts. The shown key moves to the typed frame and the new key lands on the first free
# frame after it, as headless; without that the copy would land after the key's old frame.
scene="$examples/character.lws"
cat >headless.ks <<SCRIPT
set "Original Scene File" "$scene"
ok
press "Motion Panel"
set "Frame" 7
press "Add Key"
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
retype 7
click "$motion" 80 378  # "Add Key", its face right of where the fields start
xdotool key Return
gone "$motion"

save_as saved.lws
same_file saved.lws headless/saved.lws
same_file transcript.txt headless/transcript.txt
