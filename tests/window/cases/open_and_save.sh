# The scene file panel is filled by typing and closed with Enter; the main panel shows the
# dope sheet; a save path typed into its field and Enter save the scene. The saved scene and
# the transcript are those of the same actions run headless.
scene="$examples/character.lws"
cat >headless.ks <<SCRIPT
set "Original Scene File" "$scene"
ok
set "Save Scene File" "saved.lws"
ok
SCRIPT
run_headless "$work/headless.ks"

open_scene "$scene"
# Hero_Body's chip in its item colour (cyan), a row past the last item in the empty shade.
wait_pixel "$main" 22 61 3FFCFC "the colour chip of Hero_Body"
wait_pixel "$main" 120 457 6E6E6E "an empty row"
save_as saved.lws
same_file saved.lws headless/saved.lws
same_file transcript.txt headless/transcript.txt
