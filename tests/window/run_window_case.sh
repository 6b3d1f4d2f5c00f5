#!/bin/sh
# Runs one window case: an X server of its own (Xvfb, on a display number that it picks
# itself), keyloom-host in it with its windows, and xdotool playing the user. A case file is
# a shell script sourced here; it uses the helpers below. On failure the screen is left in
# failure.png in the case's working folder.
#
#   run_window_case.sh HOST MODULE EXAMPLES CASE_FILE WORK_DIR
set -eu
host_program=$1
module_file=$2
examples=$3
case_file=$4
work=$5

here=$(cd "$(dirname "$0")" && pwd)
rm -rf "$work"
mkdir -p "$work"
cd "$work"
# Under the sanitizers: fontconfig's caches are not the host's leaks.
LSAN_OPTIONS="${LSAN_OPTIONS:+$LSAN_OPTIONS:}suppressions=$here/lsan.supp"
export LSAN_OPTIONS

xserver=""
hostpid=""

stop_all() {
  if [ -n "$hostpid" ] && kill -0 "$hostpid" 2>/dev/null; then kill "$hostpid" 2>/dev/null || true; fi
  if [ -n "$xserver" ]; then kill "$xserver" 2>/dev/null || true; fi
}
trap stop_all EXIT

fail() {
  echo "FAIL: $*" >&2
  if [ -n "${DISPLAY:-}" ]; then
    import -window root "$work/failure.png" 2>/dev/null && echo "screen at the failure: $work/failure.png" >&2
  fi
  for file in transcript.txt host.err; do
    [ -f "$file" ] && { echo "--- $file:" >&2; cat "$file" >&2; }
  done
  exit 1
}

# Every wait has a limit: TRIES times TICK seconds.
TRIES=200
TICK=0.05

start_x() {
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>display.txt 2>xvfb.log &
  xserver=$!
  tries=0
  while [ ! -s display.txt ]; do
    tries=$((tries + 1))
    [ $tries -le $TRIES ] || fail "Xvfb did not start (see $work/xvfb.log)"
    sleep $TICK
  done
  DISPLAY=:$(tr -d '\n' <display.txt)
  export DISPLAY
}

# A private copy of the host and the module in FOLDER, so that the settings file that the
# module keeps beside the host is this run's own.
private_host() {
  mkdir -p "$1"
  cp "$host_program" "$module_file" "$1/"
  echo "$work/$1/$(basename "$host_program")"
}

# start_host ARGS...: the windowed host, in the background, with its transcript.
start_host() {
  windowed=$(private_host windowed)
  "$windowed" --transcript transcript.txt "$@" >host.out 2>host.err &
  hostpid=$!
}

# run_headless SCRIPT: the same host headless in folder headless/, for comparison.
run_headless() {
  headless=$(private_host headless-bin)
  mkdir -p headless
  (cd headless && "$headless" --script "$1" --transcript transcript.txt >host.out 2>host.err) ||
    fail "the headless run of $1 failed: $(cat headless/host.err)"
}

# The outermost window's title names the scene the host holds: "FILE - TITLE".
titled() { echo "^(.* - )?$1\$"; }

# window TITLE: waits for a shown window of that title and prints its id.
window() {
  id=$(timeout 10 xdotool search --sync --onlyvisible --name "$(titled "$1")" 2>/dev/null |
    tail -n 1) || true
  [ -n "$id" ] || fail "no window \"$1\" appeared"
  echo "$id"
}

# window_besides TITLE ID: waits for a shown window of that title other than ID.
window_besides() {
  tries=0
  while :; do
    for id in $(xdotool search --onlyvisible --name "$(titled "$1")" 2>/dev/null || true); do
      if [ "$id" != "$2" ]; then
        echo "$id"
        return 0
      fi
    done
    tries=$((tries + 1))
    [ $tries -le $TRIES ] || fail "no second window \"$1\" appeared"
    sleep $TICK
  done
}

# gone ID: waits until the window is no longer shown.
gone() {
  tries=0
  while xdotool search --onlyvisible --name '.*' 2>/dev/null | grep -qx "$1"; do
    tries=$((tries + 1))
    [ $tries -le $TRIES ] || fail "window $1 did not close"
    sleep $TICK
  done
}

focus() { xdotool windowfocus --sync "$1"; }

# retype TEXT: the text field that has the keyboard focus gets TEXT in place of what it held.
retype() {
  xdotool key Home shift+End
  xdotool type --delay 2 "$1"
}

# click ID X Y [MODIFIER]: a click at panel coordinates (the window's own).
click() {
  [ $# -ge 4 ] && xdotool keydown "$4"
  xdotool mousemove --window "$1" --sync "$2" "$3" click 1
  [ $# -ge 4 ] && xdotool keyup "$4"
  return 0
}

# drag ID X0 Y0 X1 Y1 [MODIFIER]: press, move in steps, release.
drag() {
  [ $# -ge 6 ] && xdotool keydown "$6"
  xdotool mousemove --window "$1" --sync "$2" "$3" mousedown 1
  for step in 1 2 3 4; do
    xdotool mousemove --window "$1" --sync $(($2 + ($4 - $2) * step / 4)) $(($3 + ($5 - $3) * step / 4))
  done
  xdotool mouseup 1
  [ $# -ge 6 ] && xdotool keyup "$6"
  return 0
}

# pixel ID X Y: the colour at panel coordinates, as RRGGBB.
pixel() {
  import -window "$1" -depth 8 capture.png 2>/dev/null || fail "cannot capture window $1"
  convert capture.png -format "%[hex:p{$2,$3}]" info: | cut -c1-6 | tr 'a-f' 'A-F'
}

# wait_pixel ID X Y RRGGBB [WHAT]: waits until the window shows that colour there.
wait_pixel() {
  tries=0
  while [ "$(pixel "$1" "$2" "$3")" != "$4" ]; do
    tries=$((tries + 1))
    [ $tries -le 60 ] || fail "${5:-pixel} at ($2, $3): $(pixel "$1" "$2" "$3"), expected $4"
    sleep $TICK
  done
}

# host_exit: waits for the host to end; its exit status is then in $host_status.
host_exit() {
  tries=0
  while kill -0 "$hostpid" 2>/dev/null && ! grep -q '^server ' transcript.txt 2>/dev/null; do
    tries=$((tries + 1))
    [ $tries -le $TRIES ] || fail "the host did not end"
    sleep $TICK
  done
  host_status=0
  wait "$hostpid" || host_status=$?
  hostpid=""
}

# main_panel SCENE: waits for the main panel, titled with the scene's file name, and its dope
# sheet (the ruler strip's shade where no tick or number stands); its window id is then in $main.
main_panel() {
  main=$(window "$(basename "$1") - Keyloom version 1.3")
  wait_pixel "$main" 620 12 3C3C3C "the dope sheet's ruler strip"
}

# open_scene SCENE: starts the host, types SCENE into the scene file panel and presses Enter,
# then waits for the main panel (main_panel).
open_scene() {
  start_host
  first=$(window "Keyloom version 1.3")
  focus "$first"
  xdotool type --delay 2 "$1"
  xdotool key Return
  gone "$first"
  main_panel "$1"
}

# save_as PATH: types PATH into the main panel's "Save Scene File" field, presses Enter, and
# waits for the run to end with the server's result 0.
save_as() {
  focus "$main"
  click "$main" 400 560
  retype "$1"
  xdotool key Return
  host_exit
  [ "$host_status" = 0 ] || fail "the windowed run ended with $host_status, not the server's 0"
}

same_file() {
  cmp -s "$1" "$2" || fail "$1 differs from $2: $(diff "$1" "$2" | head -20)"
}

start_x
. "$case_file"
echo "passed"
