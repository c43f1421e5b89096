#!/usr/bin/env bash
# Installs from Debian's packages whatever the build, the tests and the benchmarks need and
# this machine lacks. Safe to run again; uses sudo when not root.
set -euo pipefail

packages=(
  g++ cmake ninja-build pkg-config file dpkg-dev
  qt6-base-dev qt6-base-dev-tools libgl-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth xdotool x11-utils x11-xserver-utils imagemagick
  fonts-wine fonts-dejavu-core
  # The faces the Japanese and Chinese texts take, which the languages test measures.
  fonts-noto-cjk
  desktop-file-utils appstream
  valgrind hyperfine gdb
  libx11-dev libxtst-dev libxdamage-dev
  groff-base
  qt6-l10n-tools qt6-tools-dev qt6-translations-l10n gettext
  qt6-wayland weston
  # dbus-x11 brings the X11 autolaunch of a session bus, so the X tests see that the game
  # starts none.
  dbus-daemon dbus-bin dbus-x11 at-spi2-core python3-pyatspi
  # The spoken game's test: the screen reader, its speech into ALSA's null device, and a
  # window manager, without which no window is ever activated.
  orca speech-dispatcher speech-dispatcher-espeak-ng espeak-ng alsa-utils libasound2-plugins
  openbox
  qt6-gtk-platformtheme
  qt6-svg-dev
  lintian strip-nondeterminism
  # The package's reproducibility test builds it a second time at another time and in
  # another locale.
  faketime locales
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q '^install ok installed$'; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo=()
if [ "$(id -u)" -ne 0 ]; then
  sudo=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -qq
"${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" </dev/null
