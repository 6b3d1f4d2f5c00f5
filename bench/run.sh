#!/bin/sh
# Builds the benchmarks, makes the generated scenes, runs everything and prints the tables:
# the module's reader and writer in process (Google Benchmark), then whole processes on scenes
# of 250 000 and 1 000 000 keys: keyloom-host against the stdio baseline and cp, with the goals;
# last the window canvas's redraw against the headless recording.
#
#   sh bench/run.sh [BUILD_DIR]        (default: build/bench; scenes go to BUILD_DIR/bench-work)
#
# RelWithDebInfo: optimised, and perf can name the functions of a profile.
set -eu
cd "$(dirname "$0")/.."
build=${1:-build/bench}
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKEYLOOM_BENCH=ON \
  -DKEYLOOM_TESTS=OFF >/dev/null
cmake --build "$build" --parallel 4 --target keyloom-bench keyloom-roundtrip keyloom-redraw-bench
bin="$build/bin"

echo "machine: $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2 | sed 's/^ *//'), $(nproc) CPUs," \
  "$(awk '/MemTotal/ { printf "%.0f GB", $2 / 1048576 }' /proc/meminfo), $(uname -sr)"
echo
"$bin/keyloom-bench" --benchmark_counters_tabular=true
echo
"$bin/keyloom-roundtrip" --host "$bin/keyloom-host" --baseline "$bin/keyloom-stdio-baseline" \
  --generator "$bin/keyloom-scene-gen" --work "$build/bench-work"
echo
# The window canvas's redraw needs a display: without one, an Xvfb of its own.
if [ -n "${DISPLAY:-}" ]; then
  "$bin/keyloom-redraw-bench"
else
  xvfb-run -a -s "-screen 0 1280x1024x24" "$bin/keyloom-redraw-bench"
fi
