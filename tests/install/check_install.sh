#!/bin/sh
# Installs the build into a fresh prefix and checks what a user then has: the host and the
# module, which the installed host finds by itself (also once the prefix has moved); the same
# run of the bundled main job as from the build tree; a manual page that formats without a
# warning and names every option of --help; a valid desktop entry that opens scene files,
# with its icon; the documentation.
#
#   check_install.sh BUILD_DIR HOST MODULE EXAMPLES WORK_DIR
set -eu
build=$1
build_host=$2
build_module=$3
examples=$4
work=$5

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

for tool in man groff desktop-file-validate; do
  command -v "$tool" >/dev/null ||
    fail "$tool is missing: run scripts/install-deps.sh (man-db, groff-base, desktop-file-utils)"
done

rm -rf "$work"
mkdir -p "$work"
cmake --install "$build" --prefix "$work/installed" >"$work/install.log" ||
  fail "cmake --install failed: $(cat "$work/install.log")"
# Moved after installing: the host finds its module relative to itself, not where it was put.
mv "$work/installed" "$work/prefix"
prefix=$work/prefix

for file in bin/keyloom-host lib/keyloom/keyloom.p share/man/man1/keyloom-host.1 \
  share/applications/keyloom.desktop share/icons/hicolor/scalable/apps/keyloom.svg \
  share/doc/keyloom/README.md share/doc/keyloom/docs/host.md \
  share/doc/keyloom/examples/character.lws; do
  [ -f "$prefix/$file" ] || fail "the installation lacks $file"
done
cmp -s "$prefix/lib/keyloom/keyloom.p" "$build_module" ||
  fail "the installed module is not the build's"

# The main job, whose script names the scene as ../../examples/character.lws, from the build
# tree's host and from the installed one without --plugin.
cp -R "$examples" "$work/examples"
for run in build installed; do
  mkdir -p "$work/out/$run"
done
(cd "$work/out/build" && "$build_host" --script ../../examples/main-job.ks --transcript transcript.txt) ||
  fail "the build tree's host failed on the main job"
(cd "$work/out/installed" &&
  "$prefix/bin/keyloom-host" --script ../../examples/main-job.ks --transcript transcript.txt \
    2>host.err) || fail "the installed host failed on the main job: $(cat "$work/out/installed/host.err")"
for file in transcript.txt saved.lws dopesheet.svg; do
  cmp -s "$work/out/build/$file" "$work/out/installed/$file" ||
    fail "the installed host's $file differs from the build tree's: $(diff "$work/out/build/$file" "$work/out/installed/$file" | head -10)"
done

# The manual page, formatted as man shows it, and by groff with every warning on.
page=$prefix/share/man/man1/keyloom-host.1
grep -n '@[A-Z_]*@' "$page" && fail "the manual page holds a name that was not filled in"
LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$page" >"$work/man.txt" 2>"$work/man.err" ||
  fail "man -l failed: $(cat "$work/man.err")"
[ ! -s "$work/man.err" ] || fail "man -l warns: $(cat "$work/man.err")"
groff -man -ww -z "$page" 2>"$work/groff.err" || fail "groff failed: $(cat "$work/groff.err")"
[ ! -s "$work/groff.err" ] || fail "groff warns: $(cat "$work/groff.err")"
groff -man -Tascii -P-cbou "$page" >"$work/man.ascii" 2>/dev/null
for option in $("$prefix/bin/keyloom-host" --help | grep -o -e '--[a-z-]*' | sort -u); do
  grep -q -e "$option" "$work/man.ascii" || fail "the manual page does not name $option"
done

# The desktop entry: valid, starting the installed program on a scene file, with its icon.
entry=$prefix/share/applications/keyloom.desktop
desktop-file-validate "$entry" >"$work/desktop.txt" 2>&1 ||
  fail "desktop-file-validate: $(cat "$work/desktop.txt")"
[ ! -s "$work/desktop.txt" ] || fail "desktop-file-validate: $(cat "$work/desktop.txt")"
grep -qx 'Exec=keyloom-host %f' "$entry" || fail "the desktop entry does not open a file with keyloom-host"
grep -qx 'MimeType=image/x-lws;' "$entry" || fail "the desktop entry does not open .lws files"
grep -qx 'Icon=keyloom' "$entry" || fail "the desktop entry does not name the icon keyloom"
grep -q '<svg' "$prefix/share/icons/hicolor/scalable/apps/keyloom.svg" || fail "the icon is no SVG"
echo "passed"
