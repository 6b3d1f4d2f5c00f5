#!/bin/sh
# Builds the Windows release of the module, what a user of the host program downloads: the
# folder build/release/keyloom-VERSION-windows-x86/ with keyloom.p and INSTALL.txt, and the
# same folder packed as build/release/keyloom-VERSION-windows-x86.zip (with its SHA-256 sum).
set -eu
cd "$(dirname "$0")/.."
cmake -S . -B build/windows-release -G Ninja -DCMAKE_BUILD_TYPE=Release -DKEYLOOM_TESTS=OFF \
  -DCMAKE_TOOLCHAIN_FILE="$(pwd)/cmake/toolchain-mingw-i686.cmake"
cmake --build build/windows-release
out=build/release
rm -rf "$out"
cpack -G ZIP --config build/windows-release/CPackConfig.cmake -B "$out/package"
mv "$out"/package/*.zip "$out"/package/*.zip.sha256 "$out"/
rm -rf "$out/package"
for zip in "$out"/*.zip; do
  (cd "$out" && cmake -E tar xf "$(basename "$zip")")
  echo "release: ${zip%.zip}/ and $zip"
done
