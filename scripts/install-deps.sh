#!/bin/sh
# Installs what building and testing Keyloom needs on Debian 12 (run as root).
# The Windows build runs under 32-bit wine, hence the i386 architecture. The windowed front end
# is built with FLTK and tested in Xvfb, driven by xdotool and captured with ImageMagick. The
# installation's test formats the manual page (man-db, groff) and checks the desktop entry.
set -eu
export DEBIAN_FRONTEND=noninteractive
dpkg --add-architecture i386
apt-get update
apt-get install -y --no-install-recommends \
  ca-certificates cmake ninja-build g++ make \
  googletest libgtest-dev libgmock-dev libbenchmark-dev \
  clang libclang-rt-14-dev \
  mingw-w64 g++-mingw-w64-i686 wine wine32 \
  libfltk1.3-dev libx11-dev xvfb xdotool imagemagick \
  man-db groff-base desktop-file-utils
