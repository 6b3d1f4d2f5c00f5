#!/bin/sh
# How many inputs a second one worker of a fuzz target runs: WORKERS workers at once, each on a
# corpus of its own that starts from the target's seeds, for SECONDS seconds; prints each
# worker's rate and their mean.
#   fuzz/measure_rate.sh BUILD_DIR [TARGET [WORKERS [SECONDS]]]
# Defaults: fuzz_session, 8 workers, 60 seconds. BUILD_DIR is configured as for fuzz/run.sh.
set -eu
if [ $# -lt 1 ]; then
  echo "usage: $0 BUILD_DIR [TARGET [WORKERS [SECONDS]]]" >&2
  exit 64
fi
root=$(cd "$(dirname "$0")/.." && pwd)
. "$root/fuzz/targets.sh"
build=$(cd "$1" && pwd)
target=${2:-fuzz_session}
workers=${3:-8}
seconds=${4:-60}
fuzzer="$build/bin/$target"
[ -x "$fuzzer" ] || cmake --build "$build" --target "$target"

options=$(fuzz_options "$target")

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
w=1
while [ "$w" -le "$workers" ]; do
  mkdir "$work/corpus-$w"
  fuzz_seeds "$target" "$work/corpus-$w"
  # shellcheck disable=SC2086
  ASAN_OPTIONS=detect_leaks=1 "$fuzzer" "$work/corpus-$w" -max_total_time="$seconds" \
    -timeout=10 -rss_limit_mb=2048 $options -artifact_prefix="$work/finding-$w-" \
    -print_final_stats=1 >"$work/log-$w" 2>&1 &
  w=$((w + 1))
done
wait
for finding in "$work"/finding-*; do
  [ -e "$finding" ] || continue
  worker=${finding#"$work"/finding-}
  echo "$0: worker ${worker%%-*} found something; its log:" >&2
  cat "$work/log-${worker%%-*}" >&2
done
# The mean of the workers' own averages, as libFuzzer prints them at the end.
grep -h 'stat::average_exec_per_sec' "$work"/log-* |
  awk -v workers="$workers" -v target="$target" \
    '{ sum += $2; printf "worker %d: %d exec/s\n", NR, $2 }
     END { printf "%s, %d workers: %.0f exec/s a worker\n", target, workers, sum / NR }'
