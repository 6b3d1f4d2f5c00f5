#!/bin/sh
# Builds Keyloom and the stand-in host, then runs the module on the bundled example: the host
# drives its panels from examples/main-job.ks, which opens the example scene, draws the dope
# sheet into an SVG picture and saves the scene through the main panel.
set -eu
cd "$(dirname "$0")/.."
root=$(pwd)
cmake -S . -B build/main -G Ninja -DCMAKE_BUILD_TYPE=Release -DKEYLOOM_TESTS=OFF
cmake --build build/main
out="$root/build/out"
rm -rf "$out"
mkdir -p "$out"
cd "$out"
"$root/build/main/bin/keyloom-host" --script "$root/examples/main-job.ks" --transcript transcript.txt
cat transcript.txt
echo "dope sheet picture: $out/dopesheet.svg"
echo "saved scene:        $out/saved.lws"
