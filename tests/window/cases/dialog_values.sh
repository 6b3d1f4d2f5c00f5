# A button that opens a dialog: "Shift" opens "Shift Keys" modal over the main panel, values
# are typed into its fields, Enter closes it with OK, and the main panel is raised again. The
# main panel's OK with a save path then writes the saved scene that the same actions give
# headless.
scene="$examples/character.lws"
cat >headless.ks <<SCRIPT
set "Original Scene File" "$scene"
ok
press "Shift"
expect panel "Shift Keys"
set "Low Frame" 10
set "High Frame" 100
set "Shift Frames by" 7
ok
set "Save Scene File" "saved.lws"
ok
SCRIPT
run_headless "$work/headless.ks"

open_scene "$scene"

click "$main" 690 80  # "Shift"
dialog=$(window "Shift Keys")
focus "$dialog"
for value in 10 100 7; do  # Low Frame, High Frame, Shift Frames by
  retype "$value"
  [ "$value" = 7 ] || xdotool key Tab
done
xdotool key Return
gone "$dialog"

save_as saved.lws
same_file saved.lws headless/saved.lws
same_file transcript.txt headless/transcript.txt
