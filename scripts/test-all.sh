#!/bin/sh
# Builds Keyloom three ways and runs every test in each: Linux, Linux with AddressSanitizer and
# UBSan, and the 32-bit Windows build under wine. Then fuzzes the scene reader for a minute.
set -eu
cd "$(dirname "$0")/.."
jobs=$(nproc)

cmake -S . -B build/linux -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKEYLOOM_BENCH=ON
cmake --build build/linux
ctest --test-dir build/linux --output-on-failure -j "$jobs"

cmake -S . -B build/sanitize -G Ninja -DCMAKE_BUILD_TYPE=Debug -DKEYLOOM_SANITIZE=ON
cmake --build build/sanitize
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --test-dir build/sanitize --output-on-failure -j "$jobs"

export WINEDEBUG=-all
export WINEPREFIX="${WINEPREFIX:-$HOME/.wine-keyloom}"
wineboot -i >/dev/null 2>&1 || true
cmake -S . -B build/windows -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_TOOLCHAIN_FILE="$(pwd)/cmake/toolchain-mingw-i686.cmake"
cmake --build build/windows
ctest --test-dir build/windows --output-on-failure -j "$jobs"

CC=clang CXX=clang++ cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DKEYLOOM_FUZZ=ON -DKEYLOOM_TESTS=OFF
cmake --build build/fuzz
fuzz/run.sh build/fuzz 60
