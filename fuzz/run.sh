#!/bin/sh
# Runs each fuzz target for SECONDS seconds and fails on any finding.
#   fuzz/run.sh BUILD_DIR SECONDS [TARGET...]
# BUILD_DIR is a build configured with CC=clang CXX=clang++ -DKEYLOOM_FUZZ=ON. The targets are
# fuzz_scene_reader (any bytes as a scene file) and fuzz_session (whole editing sessions), both
# by default. Each corpus starts from its seeds and grows in BUILD_DIR/fuzz-corpus/TARGET; a
# finding is written to BUILD_DIR/fuzz-findings.
set -eu
if [ $# -lt 2 ]; then
  echo "usage: $0 BUILD_DIR SECONDS [TARGET...]" >&2
  exit 64
fi
root=$(cd "$(dirname "$0")/.." && pwd)
. "$root/fuzz/targets.sh"
build=$(cd "$1" && pwd)
seconds=$2
shift 2
[ $# -gt 0 ] || set -- fuzz_scene_reader fuzz_session

findings="$build/fuzz-findings"
mkdir -p "$findings"
for target in "$@"; do
  fuzzer="$build/bin/$target"
  [ -x "$fuzzer" ] || cmake --build "$build" --target "$target"
  corpus="$build/fuzz-corpus/$target"
  mkdir -p "$corpus"
  fuzz_seeds "$target" "$corpus"
  options=$(fuzz_options "$target")
  echo "== $target for $seconds seconds"
  # Leaks count as findings; a single input may not take longer than 10 seconds.
  # shellcheck disable=SC2086
  ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
    "$fuzzer" "$corpus" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
      $options -artifact_prefix="$findings/$target-" -print_final_stats=1
done
