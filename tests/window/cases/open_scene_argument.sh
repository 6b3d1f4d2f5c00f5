# A scene named on the command line opens the editor on it at once, as its path typed into the
# scene file panel and OK would: as the one file argument and after --open alike, with the same
# transcript. The main panel's title names the scene's file (main_panel). A scene that is not
# there is the module's own failure, a message as for a typed path; a second file is a usage
# error.
scene="$examples/character.lws"
cat >headless.ks <<SCRIPT
set "Original Scene File" "$scene"
ok
cancel
SCRIPT
run_headless "$work/headless.ks"

for form in "" --open; do
  start_host $form "$scene"
  main_panel "$scene"
  focus "$main"
  xdotool key Escape
  host_exit
  same_file transcript.txt headless/transcript.txt
done

cat >headless.ks <<SCRIPT
set "Original Scene File" "no such scene.lws"
ok
SCRIPT
run_headless "$work/headless.ks"
start_host --open "no such scene.lws"
box=$(window "Message")
focus "$box"
xdotool key Return
gone "$box"
host_exit
same_file transcript.txt headless/transcript.txt

status=0
"$windowed" "$scene" other.lws >out.txt 2>err.txt || status=$?
[ "$status" = 64 ] || fail "a second scene file ended with $status, not 64"
[ "$(cat err.txt)" = 'keyloom-host: a second scene file "other.lws": one scene opens at a time (see --help)' ] ||
  fail "standard error for a second scene file: $(cat err.txt)"
