# SPDX-License-Identifier: MIT
# Sourced by ./run and ./test: installs the Debian packages the build, the
# programs and their tests need, when any is missing, then configures and
# builds the tree (incrementally) in build/.

packages=(cmake make g++ qt6-base-dev qt6-base-dev-tools libgl-dev qt6-qpa-plugins
          qt6-translations-l10n fonts-liberation2
          # the fuzz targets (clang's libFuzzer), the sanitizer build and the test
          # that traces what the programs do outside their window
          clang-14 libclang-rt-14-dev ninja-build strace
          # the desktop test: a real display, the buses, and a screen reader's view
          xvfb dbus-daemon at-spi2-core python3-pyatspi
          # the screen-reader test: Orca (its speech logged, no sound card needed),
          # a window manager, and real key presses
          orca openbox xdotool
          # the forms as Qt Designer reads them, and the Debian package: built with
          # CPack (dpkg-shlibdeps, file), its desktop entries and metainfo validated
          qt6-tools-dev libqt6opengl6-dev dpkg-dev file desktop-file-utils appstream lintian)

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
cmake -S "$root" -B "$root/build" -DCMAKE_BUILD_TYPE=Release >/dev/null
