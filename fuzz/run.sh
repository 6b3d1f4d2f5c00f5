#!/bin/sh
# Fuzzes the scene reader for SECONDS seconds and fails on any finding.
#   fuzz/run.sh BUILD_DIR SECONDS
# BUILD_DIR is a build configured with CC=clang CXX=clang++ -DKEYLOOM_FUZZ=ON. The corpus
# starts from the example scenes and the reader's end-to-end scenes and grows in BUILD_DIR/fuzz-corpus;
# a finding is written to BUILD_DIR/fuzz-findings.
set -eu
if [ $# -ne 2 ]; then
  echo "usage: $0 BUILD_DIR SECONDS" >&2
  exit 64
fi
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "$1" && pwd)
seconds=$2
fuzzer="$build/bin/fuzz_scene_reader"
[ -x "$fuzzer" ] || cmake --build "$build" --target fuzz_scene_reader

corpus="$build/fuzz-corpus"
findings="$build/fuzz-findings"
mkdir -p "$corpus" "$findings"
for seed in "$root"/examples/*.lws "$root"/tests/e2e/cases/scene_read_*/*.lws; do
  [ -f "$seed" ] && cp "$seed" "$corpus/"
done

# Leaks count as findings; a single input may not take longer than 10 seconds.
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  "$fuzzer" "$corpus" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
    -max_len=65536 -dict="$root/fuzz/scene.dict" -artifact_prefix="$findings/" -print_final_stats=1
