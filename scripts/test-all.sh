#!/bin/sh
# Builds Keyloom three ways and runs every test in each: Linux, Linux with AddressSanitizer and
# UBSan, and the 32-bit Windows build under wine (the Linux builds include a soak run of a long
# editing session). Then fuzzes the scene reader and whole editing sessions for a minute each.
set -eu
cd "$(dirname "$0")/.."
jobs=$(nproc)

# build_and_test BUILD_DIR CMAKE_OPTIONS...
build_and_test() {
  dir=$1
  shift
  cmake -S . -B "$dir" -G Ninja "$@"
  cmake --build "$dir"
  ctest --test-dir "$dir" --output-on-failure -j "$jobs"
}

build_and_test build/linux -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKEYLOOM_BENCH=ON
(
  export ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1
  build_and_test build/sanitize -DCMAKE_BUILD_TYPE=Debug -DKEYLOOM_SANITIZE=ON
)

export WINEDEBUG=-all
export WINEPREFIX="${WINEPREFIX:-$HOME/.wine-keyloom}"
wineboot -i >/dev/null 2>&1 || true
build_and_test build/windows -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_TOOLCHAIN_FILE="$(pwd)/cmake/toolchain-mingw-i686.cmake"

CC=clang CXX=clang++ cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DKEYLOOM_FUZZ=ON -DKEYLOOM_TESTS=OFF
cmake --build build/fuzz
fuzz/run.sh build/fuzz 60
