#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The Debian package as a lab machine gets it: built with CPack, unpacked into
# a temporary root, checked for its Depends, its desktop entries and metainfo,
# every file the launcher reads, and the launcher and one program started from
# it under the offscreen platform.
#   package_test.sh <build folder> <suite id> <launcher command>
set -euo pipefail
build=$1 id=$2 command=$3
work=$(mktemp -d)
started=()
cleanup() {
  for pid in "${started[@]}"; do kill "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

cpack --config "$build/CPackConfig.cmake" -B "$work/package" >"$work/cpack.log" 2>&1 ||
  { cat "$work/cpack.log"; fail "cpack could not build the package"; }
deb=$(ls "$work"/package/*.deb)
root=$work/root
dpkg-deb -x "$deb" "$root"
echo "$(basename "$deb"): $(du -k "$deb" | cut -f1) kB"

depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
for needed in libqt6widgets6 libqt6gui6 libqt6core6 qt6-translations-l10n fonts-liberation2; do
  grep -qw -- "$needed" <<<"$depends" || fail "Depends lacks $needed"
done

# Only the launcher is on the PATH; the programs are in the suite's folder.
[ "$(ls "$root/usr/bin")" = "$command" ] || fail "usr/bin holds $(ls "$root/usr/bin" | tr '\n' ' ')"
programs_dir=$root/usr/libexec/$command
while read -r program; do
  [ -x "$programs_dir/$program" ] || fail "$program is missing from usr/libexec/$command"
  [ -f "$root/usr/share/applications/$id.$program.desktop" ] || fail "$program has no desktop entry"
done <"$build/programs.txt"
while read -r file; do
  [ -f "$root/usr/share/$command/$file" ] || fail "$file is missing from usr/share/$command"
done <"$build/packaging/shipped.txt"
[ -f "$root/usr/share/icons/hicolor/scalable/apps/$id.svg" ] || fail "the icon is missing"

desktop-file-validate "$root"/usr/share/applications/*.desktop || fail "desktop-file-validate"
for entry in "$root"/usr/share/applications/*.desktop; do
  executable=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$entry")
  [ -x "$root/usr/bin/$executable" ] || fail "$(basename "$entry") runs $executable, which is not in usr/bin"
done
appstreamcli validate --pedantic --no-net "$root/usr/share/metainfo/$id.metainfo.xml" || fail "appstreamcli"

# Started as the desktop entries start them, from the unpacked root: each must
# still be running once it has had the time to fail on a missing library,
# plugin or file. The named program must have taken the launcher's process.
export QT_QPA_PLATFORM=offscreen
"$root/usr/bin/$command" 2>"$work/launcher.log" &
started+=($!)
"$root/usr/bin/$command" suma 2>"$work/suma.log" &
started+=($!)
sleep 2
kill -0 "${started[0]}" 2>/dev/null || { cat "$work/launcher.log"; fail "the launcher did not keep running"; }
kill -0 "${started[1]}" 2>/dev/null || { cat "$work/suma.log"; fail "suma did not keep running"; }
[ "$(readlink "/proc/${started[1]}/exe")" = "$programs_dir/suma" ] ||
  fail "'$command suma' runs $(readlink "/proc/${started[1]}/exe")"
echo "The launcher and suma run from the unpacked package."
