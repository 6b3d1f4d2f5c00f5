# The sliders are real scroll bars: a click on the frame slider's arrow moves the view one
# frame on, and the canvas is drawn again at once; the Left key, on the canvas, moves it back
# (the module sets the slider). Cancel then ends the run as headless.
open_scene "$examples/character.lws"

# The long line of the frame 10 tick, in an empty row: 66 pixels right of the track's left
# edge while the view starts at frame 0 (400 pixels for 60 frames), 60 once it starts at 1.
wait_pixel "$main" 302 457 3C3C3C "the frame 10 tick at view start 0"
wait_pixel "$main" 296 457 6E6E6E "an empty row left of the frame 10 tick"
click "$main" 628 538  # the frame slider's right arrow
wait_pixel "$main" 296 457 3C3C3C "the frame 10 tick at view start 1"
wait_pixel "$main" 302 457 6E6E6E "the empty row where the tick stood"
focus "$main"
xdotool key Left
wait_pixel "$main" 302 457 3C3C3C "the frame 10 tick back at view start 0"

click "$main" 710 630  # Cancel
host_exit
[ "$host_status" = 0 ] || fail "a cancelled main panel ended with $host_status"
tail -n 2 transcript.txt | head -n 1 | grep -qx 'panel close "Keyloom version 1.3" cancel' ||
  fail "Cancel did not close the main panel"
