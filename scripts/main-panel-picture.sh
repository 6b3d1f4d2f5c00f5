#!/bin/sh
# Makes docs/main-panel.png, the README's picture of the main panel: the bundled night hall
# scene, whose items have envelope rows under them, in the windowed front end, in an X server
# of its own (Xvfb), with keys marked by one rubber band and a second band still being dragged.
# The user is played by xdotool, as in the window tests, whose runner this uses.
set -eu
cd "$(dirname "$0")/.."
root=$(pwd)
cmake -S . -B build/main -G Ninja -DCMAKE_BUILD_TYPE=Release -DKEYLOOM_TESTS=OFF >/dev/null
cmake --build build/main
PICTURE="$root/docs/main-panel.png"
export PICTURE
sh tests/window/run_window_case.sh "$root/build/main/bin/keyloom-host" \
  "$root/build/main/bin/keyloom.p" "$root/examples" "$root/scripts/main-panel-picture.case" \
  "$root/build/picture"
echo "picture: $PICTURE"
