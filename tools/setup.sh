#!/usr/bin/env bash
# Installs from Debian's packages whatever the build, the tests and the benchmarks need and
# this machine lacks. Safe to run again; uses sudo when not root.
set -euo pipefail

packages=(
  g++ cmake ninja-build pkg-config file dpkg-dev
  qt6-base-dev qt6-base-dev-tools libgl-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  # xrandr (x11-xserver-utils), with which the window frames test changes its screen.
  xvfb xauth xdotool x11-utils x11-xserver-utils imagemagick
  # setxkbmap, which the layouts test sets its X server's keyboard layouts with.
  x11-xkb-utils
  fonts-wine fonts-dejavu-core
  # The faces the Japanese and Chinese texts take, which the languages test measures.
  fonts-noto-cjk
  desktop-file-utils appstream
  valgrind hyperfine gdb
  # The format test asks this version only: another lays some constructs out differently.
  clang-format-14
  libx11-dev libxtst-dev libxdamage-dev
  # The game tells the toolkit through fontconfig how to draw its bitmap face.
  libfontconfig-dev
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
  # The Debian package: debhelper for a build on this machine, a clean chroot made by
  # mmdebstrap, sbuild and autopkgtest in unshare mode (uidmap's newuidmap and newgidmap), and
  # lintian. The second build for the reproducibility check installs its own faketime and
  # locales in the chroot.
  debhelper mmdebstrap sbuild autopkgtest uidmap lintian
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q '^install ok installed$'; then
    missing+=("$p")
  fi
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  sudo=()
  if [ "$(id -u)" -ne 0 ]; then
    sudo=(sudo)
  fi
  export DEBIAN_FRONTEND=noninteractive
  "${sudo[@]}" apt-get update -qq
  "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" </dev/null
fi

# Run as root, the package's clean-chroot build and autopkgtest run as this user (a caller who
# is not root runs them as themself): sbuild and autopkgtest map its subordinate user and group
# ids into their namespaces, and it reads nothing of root's.
build_user=gridora-build
if [ "$(id -u)" -eq 0 ]; then
  if ! id -u "$build_user" >/dev/null 2>&1; then
    useradd --system --create-home --home-dir "/var/lib/$build_user" --shell /usr/sbin/nologin \
      --comment "Gridora package builds" "$build_user"
  fi
  # 65536 ids past the highest range given to anybody so far.
  for kind in uid gid; do
    touch "/etc/sub$kind"
    if ! grep -q "^$build_user:" "/etc/sub$kind"; then
      first=$(awk -F: 'BEGIN { end = 100000 } $2 + $3 > end { end = $2 + $3 } END { print end }' \
        "/etc/sub$kind")
      usermod "--add-sub${kind}s" "$first-$((first + 65535))" "$build_user"
    fi
  done
fi
