#!/usr/bin/env bash
# What a user or a distribution gets from the build.
#   install_test.sh tree BUILD_DIR DATADIR
#     installs into a staging folder and checks the tree, then starts the installed game on an
#     X server of its own, in the C locale and in German, opens the help with the Help button
#     and closes the game, which must have found the staged help file of its language and must
#     end with code 0; the manual page names the help file in DATADIR, the data folder the
#     build was configured with
#   install_test.sh package BUILD_DIR DEBIAN_VERSION
#     checks the name, control fields, contents and hardening of the Debian package that
#     package_test.sh built in a clean chroot (BUILD_DIR/debian-package/chroot)
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/script_support.sh"
mode=$1
build=$2

# Everything installed, and nothing else, relative to the prefix.
installed=(
  bin/gridora
  libexec/gridora/gridora-help-check
  share/applications/io.github.gridora.Gridora.desktop
  share/gridora/gridora.hlp
  share/icons/hicolor/16x16/apps/gridora.png
  share/icons/hicolor/24x24/apps/gridora.png
  share/icons/hicolor/32x32/apps/gridora.png
  share/icons/hicolor/48x48/apps/gridora.png
  share/icons/hicolor/64x64/apps/gridora.png
  share/icons/hicolor/128x128/apps/gridora.png
  share/icons/hicolor/256x256/apps/gridora.png
  share/icons/hicolor/scalable/apps/gridora.svg
  share/man/man6/gridora.6.gz
  share/metainfo/io.github.gridora.Gridora.metainfo.xml
)
# A help file for each language the build translates into (GRIDORA_LANGUAGES, given by CTest
# from the top-level CMakeLists.txt, separated by spaces).
languages=${GRIDORA_LANGUAGES:-}
[ -n "$languages" ] || { echo "FAIL: GRIDORA_LANGUAGES is not set" >&2; exit 1; }
for language in $languages; do
  installed+=("share/gridora/gridora.$language.hlp")
done

work=$(mktemp -d "${TMPDIR:-/tmp}/gridora-install.XXXXXX")
game_pid=
# Installing rewrites the build's install manifest; put back the one of a real install.
manifest=$build/install_manifest.txt
if [ -f "$manifest" ]; then cp -p "$manifest" "$work/manifest"; fi
cleanup() {
  kill_own "$game_pid"
  stop_own_xvfb
  wait 2>/dev/null || true
  if [ -f "$work/manifest" ]; then cp -p "$work/manifest" "$manifest"; else rm -f "$manifest"; fi
  rm -rf "$work"
}
trap cleanup EXIT

failure_logs=("$work/game.err" "$work/xvfb.log")

same_files() { # LISTING PREFIX
  [ "$1" = "$(printf '%s\n' "${installed[@]/#/$2}" | LC_ALL=C sort)" ]
}

# The Debian package as the clean chroot built it.
package_dir=$build/debian-package/chroot
deb_of() { echo "$package_dir/gridora_${1}_$(dpkg --print-architecture).deb"; }

if [ "$mode" = package ]; then
  version=$3
  deb=$(deb_of "$version")
  [ -f "$deb" ] || fail "no $(basename "$deb") among: $(cd "$package_dir" && ls -- *.deb 2>/dev/null)"

  field() { dpkg-deb -f "$deb" "$1"; }
  [ "$(field Package)" = gridora ] || fail "Package: $(field Package)"
  [ "$(field Version)" = "$version" ] || fail "Version: $(field Version)"
  [[ "$version" == *-[0-9]* ]] || fail "no Debian revision in $version"
  [ "$(field Section)" = games ] || fail "Section: $(field Section)"
  [ "$(field Recommends)" = "fonts-wine, qt6-wayland, qt6-translations-l10n, fonts-noto-cjk | fonts-wqy-microhei" ] || fail "Recommends: $(field Recommends)"
  [ -n "$(field Maintainer)" ] && [ -n "$(field Homepage)" ] || fail "no Maintainer or Homepage"
  # Computed from the program's libraries, not written by hand.
  depends=$(field Depends)
  for lib in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6 libxcb1; do
    [[ ", $depends," == *", $lib "* || ", $depends," == *", $lib,"* ]] ||
      fail "Depends lacks $lib: $depends"
  done

  # What an install holds, the program in games/ as Debian keeps games, and Debian's own files.
  packaged=("${installed[@]/#bin\//games/}"
    share/doc/gridora/changelog.Debian.gz share/doc/gridora/copyright
    share/lintian/overrides/gridora)
  listing=$(dpkg-deb -c "$deb" | awk '$1 !~ /^d/ { print $6 }' | LC_ALL=C sort)
  # Modes and owners as Debian has them, whatever the builder's umask: folders and the two
  # programs 755, everything else 644, all root's.
  odd=$(dpkg-deb -c "$deb" | awk '
    $2 != "root/root" { print; next }
    $1 ~ /^d/ { if ($1 != "drwxr-xr-x") print; next }
    $6 ~ /^\.\/usr\/(games\/gridora|libexec\/gridora\/gridora-help-check)$/ { if ($1 != "-rwxr-xr-x") print; next }
    $1 != "-rw-r--r--" { print }')
  [ -z "$odd" ] || fail "modes or owners not as Debian has them:"$'\n'"$odd"
  [ "$listing" = "$(printf '%s\n' "${packaged[@]/#/./usr/}" | LC_ALL=C sort)" ] ||
    fail "package contents differ from the list:"$'\n'"$listing"
  dpkg-deb -x "$deb" "$work/root"
  exe=$work/root/usr/games/gridora
  file "$exe" | grep ", stripped" >/dev/null || fail "usr/games/gridora is not stripped"
  file "$exe" | grep "pie executable" >/dev/null || fail "usr/games/gridora is not position independent"
  readelf -d "$exe" | grep "FLAGS.*BIND_NOW" >/dev/null || fail "usr/games/gridora is not bound now"
  readelf -lW "$exe" | grep GNU_RELRO >/dev/null || fail "usr/games/gridora has no read-only relocations"
  nm -D "$exe" | grep "_chk@" >/dev/null || fail "usr/games/gridora calls no fortified functions"
  # The help file where the program looks for it from /usr/games, and the manual page naming it.
  [ -f "$work/root/usr/games/../share/gridora/gridora.hlp" ] || fail "no help file at ../share/gridora"
  zcat "$work/root/usr/share/man/man6/gridora.6.gz" | grep -x '\.I /usr/share/gridora/gridora\.hlp' >/dev/null ||
    fail "the manual page does not name /usr/share/gridora/gridora.hlp"
  zcat "$work/root/usr/share/doc/gridora/changelog.Debian.gz" | head -n1 |
    grep -q "^gridora ($version) " || fail "the changelog's newest entry is not $version"
  grep -q "^Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/" \
    "$work/root/usr/share/doc/gridora/copyright" || fail "the copyright file is not DEP-5"
  # The AppStream data against the desktop entry and icons beside it, as a software centre sees
  # the installed package.
  if ! appstreamcli validate-tree --no-net --explain "$work/root" >"$work/tree.log" 2>&1 ||
    grep -qE "^ *[EWI]: " "$work/tree.log"; then
    fail "appstreamcli validate-tree: $(cat "$work/tree.log")"
  fi
  echo "package $(basename "$deb") OK; Depends: $depends"
  exit 0
fi

[ "$mode" = tree ] || fail "unknown mode $mode"
datadir=$3
mkdir "$work/stage"
cmake --install "$build" --prefix "$work/stage" >/dev/null
# The program reports its own path with links resolved.
stage=$(cd "$work/stage" && pwd -P)

listing=$(cd "$stage" && find . -type f -o -type l | sed 's|^\./||' | LC_ALL=C sort)
same_files "$listing" "" || fail "installed files differ from the list:"$'\n'"$listing"
[ -x "$stage/bin/gridora" ] || fail "bin/gridora is not executable"
for size in 16 24 32 48 64 128 256; do
  file "$stage/share/icons/hicolor/${size}x${size}/apps/gridora.png" |
    grep -q "PNG image data, $size x $size," || fail "the ${size}x${size} icon is not a $size-pixel PNG"
done
grep -qx "Exec=gridora" "$stage/share/applications/io.github.gridora.Gridora.desktop" || fail "desktop entry's Exec"
grep -q '<launchable type="desktop-id">io.github.gridora.Gridora.desktop</launchable>' \
  "$stage/share/metainfo/io.github.gridora.Gridora.metainfo.xml" || fail "metainfo's launchable"
zcat "$stage/share/man/man6/gridora.6.gz" | grep '^\.TH GRIDORA 6 ' >/dev/null || fail "man page's title line"
zcat "$stage/share/man/man6/gridora.6.gz" | grep -xF ".I $datadir/gridora/gridora.hlp" >/dev/null ||
  fail "the manual page does not name $datadir/gridora/gridora.hlp"

# A display of our own, never the caller's; no window manager. No session bus either: the
# game must not reach the caller's, nor start one through the display.
start_own_xvfb "$work" || fail "Xvfb did not start"
unset WAYLAND_DISPLAY QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS QT_QPA_PLATFORMTHEME
export QT_QPA_PLATFORM=xcb QT_LOGGING_RULES="gridora.help.info=true"
export DBUS_SESSION_BUS_ADDRESS=unix:path=$work/no-bus XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"

# Shown windows whose title is exactly the argument.
shown() { [ -n "$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null)" ]; }
# Starts the installed game in a locale, opens the help with the Help button and closes the
# game with its Close button; the help file and the help window's title follow the language.
# Given a prefix, a folder to start in and the log line (a pattern) that names the help file
# loaded, the game installed there is started in that folder.
play() { # LANG LANGUAGE HELP_FILE HELP_TITLE [PREFIX FOLDER LOADED]
  : >"$work/game.err"
  (cd "${6:-.}" && LANG=$1 LANGUAGE=$2 LC_ALL= LC_MESSAGES= exec "${5:-$stage}/bin/gridora" \
    </dev/null >/dev/null 2>"$work/game.err") &
  game_pid=$!
  watched_pids=("$game_pid")

  wait_for "the main window under LANG=$1" shown Gridora
  local window
  window=$(xdotool search --onlyvisible --name '^Gridora$' | head -n1)
  eval "$(xdotool getwindowgeometry --shell "$window")"
  [ "$X,$Y,$WIDTH" = "143,141,487" ] || fail "main window at $X,$Y width $WIDTH, not 143,141 width 487"

  # The client area of 487x190 sits under the menu bar. Its buttons, 105x25, are in a column
  # at x 376: Help at y 72, Close at y 136.
  local menu_bar=$((HEIGHT - 190))
  click_button() { # TOP
    xdotool mousemove --window "$window" $((376 + 105 / 2)) $((menu_bar + $1 + 25 / 2)) click 1
  }
  click_button 72
  local loaded="gridora.help: Loaded help file $stage/share/gridora/$3"
  wait_for "the help viewer's log line" \
    grep -qE "^gridora.help: (Loaded help file|Help file .* not (shown|found))" "$work/game.err"
  if [ -n "${7:-}" ]; then
    grep -qx "$7" "$work/game.err" || fail "no log line '$7'"
  else
    grep -qxF "$loaded" "$work/game.err" || fail "no '$loaded'"
  fi
  wait_for "the help window '$4'" shown "$4"
  # Inside the 1024x768 screen, beside the main window it has no room to stand beside.
  local help
  help=$(xdotool search --onlyvisible --name "^$4\$" | head -n1)
  eval "$(xdotool getwindowgeometry --shell "$help")"
  [ "$X" -ge 0 ] && [ "$Y" -ge 0 ] && [ $((X + WIDTH)) -le 1024 ] && [ $((Y + HEIGHT)) -le 768 ] ||
    fail "the help window at $X,$Y, $WIDTH x $HEIGHT, is not inside the 1024x768 screen"

  # With no window manager nobody asks the window to close (xdotool windowclose destroys it
  # behind Qt's back and the program runs on), so the Close button closes it; the open help
  # window must not keep the program alive.
  click_button 136
  ended() { program_ended "$game_pid"; }
  wait_for "the game to end" ended
  local status=0
  wait "$game_pid" || status=$?
  game_pid=
  [ "$status" -eq 0 ] || fail "the game ended with code $status"
}
play C.UTF-8 "" gridora.hlp "Gridora Help"
play de_DE.UTF-8 "" gridora.de.hlp "Gridora-Hilfe"
# The LANGUAGE list comes first and its first known language wins; a C locale ignores it.
play es_ES.UTF-8 ko:pt_BR:fr gridora.pt_BR.hlp "Ajuda do Gridora"
play C.UTF-8 fr gridora.hlp "Gridora Help"
# Portuguese is shipped as Brazil's only, and serves Portugal too.
play pt_PT.UTF-8 "" gridora.pt_BR.hlp "Ajuda do Gridora"

# Installed under a folder whose name is not valid UTF-8 and started in a folder that holds a
# help file and a help checker of somebody else's: the game finds its own help file, which
# (no longer the shipped bytes) its own checker lays out first, and neither reads the planted
# file nor runs the planted checker.
odd=$work/$'not-utf8-\xff\xfe'
cmake --install "$build" --prefix "$odd" >/dev/null
printf '<!-- laid out by the checker first -->\n' >>"$odd/share/gridora/gridora.hlp"
planted=$work/planted
mkdir "$planted"
echo '<p>Planted in the current folder</p>' >"$planted/gridora.hlp"
printf '#!/bin/sh\ntouch "%s"\n' "$work/planted-checker-ran" >"$planted/gridora-help-check"
chmod +x "$planted/gridora-help-check"
play C.UTF-8 "" gridora.hlp "Gridora Help" "$odd" "$planted" \
  "gridora.help: Loaded help file /proc/self/fd/[0-9]*/gridora.hlp"
grep -q "^gridora.help: Help layout check: exit 0," "$work/game.err" ||
  fail "the installed checker did not lay the help file out"
[ ! -e "$work/planted-checker-ran" ] || fail "the checker planted in the current folder ran"
echo "installed tree and installed game OK"
