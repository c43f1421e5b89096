#!/usr/bin/env bash
# Run by sbuild as root in the clean chroot, once it has built the package there
# (package_test.sh chroot): hands the built .debs over to the caller, then builds the same
# source package a second time in the same chroot, in a folder of another name, at a time 397
# days ahead, in another time zone, locale and umask, as another user, and compares every .deb
# of the two builds byte for byte, naming the members and files that differ. Its verdict goes
# to sbuild's log ("reproducible: ..." lines), which package_test.sh reproducible reads; it
# never fails the build itself.
#   package_rebuild.sh FIRST_BUILD_DIR JOBS
set -uo pipefail
first=$1
jobs=$2
again=/build/built-again-elsewhere
export PATH=/usr/sbin:/usr/bin:/sbin:/bin
say() { echo "reproducible: $*"; }
failed() {
  say "FAILED: $*"
  exit 0
}

dsc=("$first"/*.dsc)
[ -f "${dsc[0]}" ] || failed "no .dsc in $first"
# The first build's .debs, handed over to the caller outside the chroot, who tests them
# installed meanwhile: a folder at the chroot's root that the caller can read, made whole
# before it gets its name.
handover=/gridora-first-build
rm -rf "$handover" "$handover.part"
if mkdir -m 755 "$handover.part" && cp "$first"/*.deb "$handover.part/" &&
  chmod 644 "$handover.part"/*.deb && mv "$handover.part" "$handover"; then
  say "the first build's .debs handed over"
else
  say "the first build's .debs could not be handed over"
fi
rm -rf "$again"
mkdir -p "$again/locales"
# The tools for the second build only, so the first had nothing but the build dependencies.
DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends faketime locales \
  >"$again/apt.log" 2>&1 || { tail -n 20 "$again/apt.log"; failed "faketime and locales did not install"; }
localedef -i de_DE -f UTF-8 "$again/locales/de_DE.UTF-8" >/dev/null 2>&1 || failed "localedef de_DE.UTF-8 failed"
dpkg-source -x "${dsc[0]}" "$again/source-in-another-folder" >/dev/null 2>&1 || failed "dpkg-source -x failed"
start=$(date +%s)
(
  cd "$again/source-in-another-folder" && umask 077 &&
    exec env LOCPATH="$again/locales" TZ=Pacific/Kiritimati LC_ALL=de_DE.UTF-8 \
      DEB_BUILD_OPTIONS="nocheck parallel=$jobs" faketime -f +397d \
      dpkg-buildpackage --build=any -us -uc
) >"$again/build.log" 2>&1 || { tail -n 40 "$again/build.log"; failed "the second build failed"; }
say "built again in $(($(date +%s) - start)) s (folder $again/source-in-another-folder, +397 days, TZ Pacific/Kiritimati, de_DE.UTF-8, umask 077, as root)"

differ=0
count=0
for deb in "$first"/*.deb; do
  name=$(basename "$deb")
  count=$((count + 1))
  if [ ! -f "$again/$name" ]; then
    say "only the first build made $name"
    differ=1
  elif cmp -s "$deb" "$again/$name"; then
    say "$name: the same bytes"
  else
    differ=1
    say "$name differs:"
    for copy in "$deb" "$again/$name"; do
      dir=$again/compare-$count-$([ "$copy" = "$deb" ] && echo first || echo again)
      mkdir -p "$dir/members"
      (cd "$dir/members" && ar x "$copy")
      dpkg-deb -R "$copy" "$dir/tree"
      dpkg-deb -c "$copy" >"$dir/listing"
    done
    a=$again/compare-$count-first b=$again/compare-$count-again
    for member in $(ar t "$deb"); do
      cmp -s "$a/members/$member" "$b/members/$member" || say "  member $member"
    done
    diff "$a/listing" "$b/listing" | sed 's/^/reproducible:   listing: /'
    diff -rq "$a/tree" "$b/tree" | sed 's/^/reproducible:   /'
  fi
done
for deb in "$again"/*.deb; do
  [ -f "$first/$(basename "$deb")" ] || { say "only the second build made $(basename "$deb")"; differ=1; }
done
[ "$count" -gt 0 ] || failed "the first build made no .deb"
[ "$differ" -eq 0 ] || failed "the two builds differ"
say "OK: $count .debs byte for byte the same"
