#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The Debian packages as a school's administrator checks them and a lab
# machine gets them: the suite, its debugging information and what building
# a student's copy needs (-dev), built with
# CPack, passed by lintian without an error or a warning, installed with dpkg
# into a temporary root (as apt-get install does, without touching this
# machine), checked for their Depends, the suite's desktop entries, metainfo,
# manual page and Debian documents and every file the launcher reads, and
# each program's debugging information where gdb finds it by build ID; the
# launcher and one program started from it, writing nothing into the
# installed tree; a student's copy of Suma built against the installed -dev
# package; then removed, leaving nothing behind.
#   package_test.sh <build folder> <suite id> <launcher command> <version>
set -euo pipefail
build=$1 id=$2 command=$3 version=$4
work=$(mktemp -d)
started=()
cleanup() {
  for pid in "${started[@]}"; do kill "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
for tool in lintian dpkg desktop-file-validate appstreamcli readelf gdb; do
  command -v $tool >/dev/null || fail "$tool is not installed: scripts/setup.sh installs it"
done

cpack --config "$build/CPackConfig.cmake" -B "$work/package" >"$work/cpack.log" 2>&1 ||
  { cat "$work/cpack.log"; fail "cpack could not build the package"; }
deb=$work/package/${command}_${version}_$(dpkg --print-architecture).deb
dbg=$work/package/${command}-dbg_${version}_$(dpkg --print-architecture).deb
dev=$work/package/${command}-dev_${version}_$(dpkg --print-architecture).deb
for package in "$deb" "$dbg" "$dev"; do
  [ -f "$package" ] || fail "cpack made $(ls "$work/package" | tr '\n' ' ')"
  echo "$(basename "$package"): $(du -k "$package" | cut -f1) kB"
done

# Debian's own check, as an administrator runs it; informational tags (I:)
# are shown and let pass.
lintian --display-info --fail-on error,warning "$deb" "$dbg" "$dev" | tee "$work/lintian.log" ||
  fail "lintian reports an error or a warning"
! grep -q '^[EW]: ' "$work/lintian.log" || fail "lintian reports an error or a warning"

[ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || fail "the package's version is not $version"
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
for needed in libqt6widgets6 libqt6gui6 libqt6core6 qt6-translations-l10n fonts-liberation2; do
  grep -qw -- "$needed" <<<"$depends" || fail "Depends lacks $needed"
done
recommends=$(dpkg-deb -f "$deb" Recommends)
for wanted in gdb "$command-dbg"; do
  grep -qw -- "$wanted" <<<"$recommends" || fail "Recommends lacks $wanted"
done
# The debugging information goes with this very build of the suite.
[ "$(dpkg-deb -f "$dbg" Depends)" = "$command (= $version)" ] ||
  fail "$command-dbg depends on $(dpkg-deb -f "$dbg" Depends)"
[ "$(dpkg-deb -f "$dbg" Section)" = debug ] || fail "$command-dbg is not in the debug section"
# The -dev package goes with this very build too, and brings the build tools.
depends=$(dpkg-deb -f "$dev" Depends)
for needed in "$command (= $version)" g++ cmake ninja-build qt6-base-dev python3-clang-14; do
  grep -qF -- "$needed" <<<"$depends" || fail "$command-dev's Depends lacks $needed"
done

# Installed as dpkg installs it, into an empty root of its own: the package's
# dependencies are this machine's.
root=$work/root
mkdir -p "$root/var/lib/dpkg/info" "$root/var/lib/dpkg/updates"
touch "$root/var/lib/dpkg/status"
installed_files() { (cd "$root" && find . -mindepth 1 ! -path './var' ! -path './var/lib' ! -path './var/lib/dpkg*' | sort); }
dpkg --root="$root" --force-not-root --force-depends --log=/dev/null -i "$deb" "$dbg" "$dev" >"$work/dpkg.log" 2>&1 ||
  { cat "$work/dpkg.log"; fail "dpkg could not install the packages"; }
{ dpkg-deb -c "$deb"; dpkg-deb -c "$dbg"; dpkg-deb -c "$dev"; } | awk '{print $NF}' | sed 's|/$||' | grep -vx '\.' | sort -u >"$work/listed"
installed_files >"$work/installed"
diff "$work/listed" "$work/installed" || fail "what dpkg installed is not what dpkg-deb -c lists"

# Only the launcher is on the PATH; the programs are in the suite's folder.
[ "$(ls "$root/usr/bin")" = "$command" ] || fail "usr/bin holds $(ls "$root/usr/bin" | tr '\n' ' ')"
programs_dir=$root/usr/libexec/$command
while read -r program; do
  [ -x "$programs_dir/$program" ] || fail "$program is missing from usr/libexec/$command"
  [ -f "$programs_dir/$program.statements.json" ] || fail "$program's statement table is missing"
  [ -f "$root/usr/share/applications/$id.$program.desktop" ] || fail "$program has no desktop entry"
  # Stripped, its debugging information in the file its build ID names.
  [ -z "$(readelf -S "$programs_dir/$program" | grep -F .debug_)" ] || fail "$program is not stripped"
  build_id=$(readelf -n "$programs_dir/$program" | sed -n 's/.*Build ID: //p')
  debug_file=$root/usr/lib/debug/.build-id/${build_id:0:2}/${build_id:2}.debug
  [ -n "$build_id" ] && [ -f "$debug_file" ] || fail "$program's debugging information is not under its build ID"
done <"$build/programs.txt"
# gdb finds a program's handlers by build ID, as the step-through view sets
# its breakpoints (an installed suite's debug-file-directory is /usr/lib/debug).
gdb -nx -batch -iex "set debug-file-directory $root/usr/lib/debug" -ex 'info functions _Click' \
  "$programs_dir/suma" >"$work/gdb.log" 2>&1
grep -q 'frmSuma::cmdSum_Click()' "$work/gdb.log" || { cat "$work/gdb.log"; fail "gdb does not find suma's handlers"; }
while read -r file; do
  [ -f "$root/usr/share/$command/$file" ] || fail "$file is missing from usr/share/$command"
done <"$build/packaging/shipped.txt"
[ -f "$root/usr/share/icons/hicolor/scalable/apps/$id.svg" ] || fail "the icon is missing"
for document in doc/$command/copyright doc/$command/changelog.gz man/man1/$command.1.gz \
                doc/$command-dbg/copyright doc/$command-dbg/changelog.gz \
                doc/$command-dev/copyright doc/$command-dev/changelog.gz; do
  [ -f "$root/usr/share/$document" ] || fail "usr/share/$document is missing"
done

desktop-file-validate "$root"/usr/share/applications/*.desktop || fail "desktop-file-validate"
for entry in "$root"/usr/share/applications/*.desktop; do
  executable=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$entry")
  [ -x "$root/usr/bin/$executable" ] || fail "$(basename "$entry") runs $executable, which is not in usr/bin"
done
metainfo=$root/usr/share/metainfo/$id.metainfo.xml
appstreamcli validate --pedantic --no-net "$metainfo" || fail "appstreamcli"
# Its screenshots are pictures the package installs, at the release's tag.
for picture in $(sed -n 's|.*<image[^>]*>.*/v'"$version"'/\(docs/screenshots/[^<]*\)</image>.*|\1|p' "$metainfo"); do
  [ -f "$root/usr/share/$command/$picture" ] || fail "the metainfo shows $picture, which the package lacks"
done
[ "$(grep -c '<image' "$metainfo")" -ge 3 ] || fail "the metainfo shows fewer than three screenshots at v$version"

# Started as the desktop entries start them, from the installed root: each
# must still be running once it has had the time to fail on a missing
# library, plugin or file. The named program must have taken the launcher's
# process. Whatever they keep goes to the user's folders, none of it into the
# installed tree.
export QT_QPA_PLATFORM=offscreen HOME=$work/home XDG_CONFIG_HOME=$work/home/.config
export XDG_CACHE_HOME=$work/home/.cache XDG_DATA_HOME=$work/home/.local/share
mkdir -p "$HOME"
[ "$("$root/usr/bin/$command" --version)" = "Ejercicios resueltos $version" ] ||
  fail "$command --version says $("$root/usr/bin/$command" --version)"
diff <("$root/usr/bin/$command" --list) "$build/programs.txt" || fail "$command --list"
"$root/usr/bin/$command" 2>"$work/launcher.log" &
started+=($!)
"$root/usr/bin/$command" suma 2>"$work/suma.log" &
started+=($!)
sleep 2
kill -0 "${started[0]}" 2>/dev/null || { cat "$work/launcher.log"; fail "the launcher did not keep running"; }
kill -0 "${started[1]}" 2>/dev/null || { cat "$work/suma.log"; fail "suma did not keep running"; }
[ "$(readlink "/proc/${started[1]}/exe")" = "$programs_dir/suma" ] ||
  fail "'$command suma' runs $(readlink "/proc/${started[1]}/exe")"
kill "${started[@]}"
wait "${started[@]}" 2>/dev/null || true
started=()
echo "The launcher and suma run from the installed package."
installed_files | diff "$work/installed" - || fail "running the suite changed the installed tree"

# A student's copy of Suma, from the sources the package installs, built as
# Practicar builds it (the CMakeLists.txt it writes) against the -dev
# package's CMake files: the frame, main's template and the statement table's
# tool are all found from there.
copy=$work/home/Documentos/Ejercicios/suma
mkdir -p "$copy"
cp "$root/usr/share/$command/suma/"{frmsuma.cpp,frmsuma.h,frmSuma.ui} "$copy/"
cat >"$copy/CMakeLists.txt" <<'END'
cmake_minimum_required(VERSION 3.25)
project(suma LANGUAGES CXX)
find_package(CourseFrame REQUIRED)
course_frame_program(suma TITLE "Suma" FORM suma::frmSuma HEADER "frmsuma.h"
  SOURCES "frmsuma.cpp" "frmSuma.ui" "frmsuma.h")
END
{ cmake -S "$copy" -B "$copy/build" -G Ninja -DCMAKE_BUILD_TYPE=Debug \
    -DCourseFrame_DIR="$root/usr/lib/cmake/CourseFrame" && ninja -C "$copy/build"; } >"$work/copy.log" 2>&1 ||
  { cat "$work/copy.log"; fail "a student's copy does not build against $command-dev"; }
[ -x "$copy/build/suma" ] && [ -s "$copy/build/suma.statements.json" ] ||
  fail "the copy's build made no program or no statement table"
"$copy/build/suma" 2>"$work/copy-run.log" &
started+=($!)
sleep 2
kill -0 "${started[0]}" 2>/dev/null || { cat "$work/copy-run.log"; fail "the student's suma did not keep running"; }
kill "${started[@]}"
wait "${started[@]}" 2>/dev/null || true
started=()
echo "A student's copy builds against $command-dev and runs."
installed_files | diff "$work/installed" - || fail "building a copy changed the installed tree"

dpkg --root="$root" --force-not-root --log=/dev/null -r "$command-dev" "$command-dbg" "$command" >"$work/dpkg.log" 2>&1 ||
  { cat "$work/dpkg.log"; fail "dpkg could not remove the packages"; }
[ -z "$(installed_files)" ] || fail "removing the package left $(installed_files | tr '\n' ' ')"
echo "Installed and removed: nothing left behind."
