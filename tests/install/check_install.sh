#!/bin/sh
# Installs the build into a fresh prefix and checks what a user then has: the host and the
# module, which the installed host finds by itself (also once the prefix has moved, and when
# it is started by name through PATH from another folder); the same run of the bundled main
# job as from the build tree; the scene generator; manual pages that format without a warning
# and name every option of --help; a valid desktop entry that opens scene files with the
# installed host by its full path, with its icon; the documentation.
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
# A prefix with a space in its name, as the desktop entry must quote it.
installed="$work/new prefix"
cmake --install "$build" --prefix "$installed" >"$work/install.log" ||
  fail "cmake --install failed: $(cat "$work/install.log")"
cp -R "$examples" "$work/examples"

# same_run NAME FILE...: the files that the runs in out/build and out/NAME wrote are the same.
same_run() {
  run=$1
  shift
  for file in "$@"; do
    cmp -s "$work/out/build/$file" "$work/out/$run/$file" ||
      fail "the $run host's $file differs from the build tree's: $(diff "$work/out/build/$file" "$work/out/$run/$file" | head -10)"
  done
}

# The desktop entry starts the host by its full path in the prefix it was installed into,
# whatever PATH holds, on the scene file it is given (%f); a desktop starts it from another
# folder, here one where nothing of the installation is.
entry=$installed/share/applications/keyloom.desktop
grep -qxF "Exec=\"$installed/bin/keyloom-host\" %f" "$entry" ||
  fail "the desktop entry does not start the installed host by its full path: $(grep '^Exec=' "$entry")"
grep -qxF "TryExec=$installed/bin/keyloom-host" "$entry" ||
  fail "the desktop entry does not look for the installed host by its full path: $(grep '^TryExec=' "$entry")"
printf 'set "Save Scene File" "saved.lws"\nok\n' >"$work/save.ks"
mkdir -p "$work/out/build" "$work/out/desktop"
(cd "$work/out/build" &&
  "$build_host" --script ../../save.ks --transcript transcript.txt "$work/examples/character.lws") ||
  fail "the build tree's host failed on a scene given as its argument"
(cd "$work/out/desktop" &&
  env PATH=/usr/bin:/bin "$installed/bin/keyloom-host" --script ../../save.ks \
    --transcript transcript.txt "$work/examples/character.lws" 2>host.err) ||
  fail "the host that the desktop entry names failed: $(cat "$work/out/desktop/host.err")"
same_run desktop transcript.txt saved.lws

# Moved after installing: the host finds its module relative to itself, not where it was put.
mv "$installed" "$work/prefix"
prefix=$work/prefix

for file in bin/keyloom-host bin/keyloom-scene-gen lib/keyloom/keyloom.p \
  share/man/man1/keyloom-host.1 share/man/man1/keyloom-scene-gen.1 \
  share/applications/keyloom.desktop share/icons/hicolor/scalable/apps/keyloom.svg \
  share/doc/keyloom/README.md share/doc/keyloom/docs/host.md \
  share/doc/keyloom/examples/character.lws share/doc/keyloom/examples/night-hall.lws; do
  [ -f "$prefix/$file" ] || fail "the installation lacks $file"
done
cmp -s "$prefix/lib/keyloom/keyloom.p" "$build_module" ||
  fail "the installed module is not the build's"

# The main job, whose script names the scene as ../../examples/night-hall.lws, from the build
# tree's host and from the installed one without --plugin: by its path, and by its name
# through PATH, as a shell or a desktop that finds it there starts it.
rm -rf "$work/out"
for run in build installed path; do
  mkdir -p "$work/out/$run"
done
(cd "$work/out/build" && "$build_host" --script ../../examples/main-job.ks --transcript transcript.txt) ||
  fail "the build tree's host failed on the main job"
(cd "$work/out/installed" &&
  "$prefix/bin/keyloom-host" --script ../../examples/main-job.ks --transcript transcript.txt \
    2>host.err) || fail "the installed host failed on the main job: $(cat "$work/out/installed/host.err")"
same_run installed transcript.txt saved.lws dopesheet.svg
(cd "$work/out/path" &&
  env PATH="$prefix/bin:/usr/bin:/bin" keyloom-host --script ../../examples/main-job.ks \
    --transcript transcript.txt 2>host.err) ||
  fail "the installed host started by name through PATH failed on the main job: $(cat "$work/out/path/host.err")"
same_run path transcript.txt saved.lws dopesheet.svg

# The scene generator, by name through PATH: the scene it writes opens in the installed host.
(cd "$work/out/path" &&
  env PATH="$prefix/bin:/usr/bin:/bin" keyloom-scene-gen --objects 3 --bones 2 --keys 4 \
    --output generated.lws 2>gen.err) ||
  fail "the installed keyloom-scene-gen failed: $(cat "$work/out/path/gen.err")"
(cd "$work/out/path" &&
  "$prefix/bin/keyloom-host" --script ../../save.ks --transcript generated.txt generated.lws) ||
  fail "the installed host does not open the generated scene"
grep -q '^scene load ".*generated.lws" ok$' "$work/out/path/generated.txt" ||
  fail "the generated scene did not load: $(cat "$work/out/path/generated.txt")"

# Each manual page, formatted as man shows it, and by groff with every warning on.
for program in keyloom-host keyloom-scene-gen; do
  page=$prefix/share/man/man1/$program.1
  grep -n '@[A-Z_]*@' "$page" && fail "the manual page $program.1 holds a name that was not filled in"
  LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$page" >"$work/man.txt" 2>"$work/man.err" ||
    fail "man -l $program.1 failed: $(cat "$work/man.err")"
  [ ! -s "$work/man.err" ] || fail "man -l $program.1 warns: $(cat "$work/man.err")"
  groff -man -ww -z "$page" 2>"$work/groff.err" || fail "groff $program.1 failed: $(cat "$work/groff.err")"
  [ ! -s "$work/groff.err" ] || fail "groff $program.1 warns: $(cat "$work/groff.err")"
  groff -man -Tascii -P-cbou "$page" >"$work/man.ascii" 2>/dev/null
  for option in $("$prefix/bin/$program" --help | grep -o -e '--[a-z-]*' | sort -u); do
    grep -q -e "$option" "$work/man.ascii" || fail "the manual page $program.1 does not name $option"
  done
done

# The desktop entry: valid, starting the installed program on a scene file, with its icon.
entry=$prefix/share/applications/keyloom.desktop
desktop-file-validate "$entry" >"$work/desktop.txt" 2>&1 ||
  fail "desktop-file-validate: $(cat "$work/desktop.txt")"
[ ! -s "$work/desktop.txt" ] || fail "desktop-file-validate: $(cat "$work/desktop.txt")"
grep -qx 'MimeType=image/x-lws;' "$entry" || fail "the desktop entry does not open .lws files"
grep -qx 'Icon=keyloom' "$entry" || fail "the desktop entry does not name the icon keyloom"
grep -q '<svg' "$prefix/share/icons/hicolor/scalable/apps/keyloom.svg" || fail "the icon is no SVG"
echo "passed"
