# SPDX-License-Identifier: MIT
# Sourced by ./run and ./test as `source scripts/setup.sh run|test`: installs
# the Debian packages that are missing, then configures the tree in build/
# (Ninja in a new build folder; a folder made earlier keeps its generator).
# ./run installs what building and running the suite needs; ./test also the
# tools its tests use.

packages=(cmake ninja-build g++ lld qt6-base-dev qt6-base-dev-tools libgl-dev
          # Qt Designer's form loader, which the forms test links: configuring needs it
          qt6-tools-dev libqt6opengl6-dev
          # at run time: Qt's X11 platform, its Spanish texts and the pinned fonts
          qt6-qpa-plugins qt6-translations-l10n fonts-liberation2
          # the launcher's step-through view runs the programs under the debugger,
          # and stops by statement tables that libclang makes from their sources
          gdb python3-clang-14)
if [ "${1:-}" = test ]; then
  packages+=(
          # the fuzz targets (clang's libFuzzer), the sanitizer build and the test
          # that traces what the programs do outside their window
          clang-14 libclang-rt-14-dev strace
          # the desktop test: a real display (and xprop, which sets its root window's
          # properties), the buses, and a screen reader's view
          xvfb x11-utils dbus-daemon at-spi2-core python3-pyatspi
          # the screen-reader test: Orca (its speech logged, no sound card needed),
          # a window manager, and real key presses
          orca openbox xdotool
          # the Debian package: built with CPack (dpkg-shlibdeps, file), its desktop
          # entries and metainfo validated, lintian run on it
          dpkg-dev file desktop-file-utils appstream lintian)
fi

missing=()
for package in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q '^install ok installed$' || missing+=("$package")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  sudo_cmd=()
  [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
  "${sudo_cmd[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
generator=()
[ -f "$root/build/CMakeCache.txt" ] || generator=(-G Ninja)
cmake -S "$root" -B "$root/build" "${generator[@]}" -DCMAKE_BUILD_TYPE=Release >/dev/null
