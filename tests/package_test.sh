#!/usr/bin/env bash
# The Debian package, made from the source package as Debian's builders make it.
#   package_test.sh source BUILD_DIR SOURCE_DIR
#     makes the source package (3.0 (quilt): the upstream tarball of the project's files, as
#     git lists them, tracked or new but not ignored, with debian/ beside it) into
#     BUILD_DIR/debian-package/source; fails when the tarball holds anything but source
#   package_test.sh chroot BUILD_DIR
#     builds it with sbuild in a clean bookworm chroot into BUILD_DIR/debian-package/chroot,
#     with the project's tests off there (the test command runs them); the chroot is made by
#     mmdebstrap from the Debian mirror apt uses here, kept in a cache outside the tree and
#     made anew once it is a week old; while sbuild builds the package a second time there,
#     runs debian/tests on the first build's .debs in a testbed made from the same chroot
#   package_test.sh autopkgtest BUILD_DIR
#     fails unless those tests passed on the very .debs the chroot build made; runs them anew
#     where that build did not run them
#   package_test.sh lintian BUILD_DIR
#     lintian --pedantic on the build's .changes (source and binaries): fails on any error or
#     warning
#   package_test.sh reproducible BUILD_DIR
#     reads the verdict of the second build the chroot build made once the first was done
#     (package_rebuild.sh: another folder, time, time zone, locale, umask and user); fails
#     unless every .deb of the two was the same bytes
# Run as root, sbuild, autopkgtest and lintian run as the build user that tools/setup.sh makes;
# otherwise as the caller, who then needs subordinate ids of their own (/etc/subuid, subgid).
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/script_support.sh"
mode=$1
build=$2
out=$build/debian-package
suite=bookworm
arch=$(dpkg --print-architecture)

work=$(mktemp -d "${TMPDIR:-/tmp}/gridora-package.XXXXXX")
# The builder writes its logs here.
chmod 755 "$work"
builder_pid=
cleanup() {
  # A build still running when this ends (a failure) ends with it, sbuild first, so that it
  # takes its session down itself.
  [ -z "$builder_pid" ] || stop_tree "$builder_pid"
  wait 2>/dev/null || true
  rm -rf "$work"
}
stop_tree() { # PID: that process and every descendant, parents first
  local tree=("$1") i=0 child
  # All of them first: a child whose parent has gone belongs to init.
  while [ "$i" -lt "${#tree[@]}" ]; do
    for child in $(pgrep -P "${tree[i]}"); do tree+=("$child"); done
    i=$((i + 1))
  done
  kill -TERM "${tree[@]}" 2>/dev/null || true
}
trap cleanup EXIT
failure_logs=("$work/*.log")
failure_log_lines=60

if [ "$(id -u)" -eq 0 ]; then
  build_user=gridora-build
  id -u "$build_user" >/dev/null 2>&1 || fail "no user $build_user (tools/setup.sh makes it)"
  cache=/var/cache/gridora
  as_builder() { runuser -u "$build_user" -- env HOME="$(getent passwd "$build_user" | cut -d: -f6)" "$@"; }
else
  cache=${XDG_CACHE_HOME:-$HOME/.cache}/gridora
  as_builder() { "$@"; }
fi
chroot_tarball=$cache/$suite-$arch.tar
# A folder the builder owns, for what it reads and writes: the build folder may lie where
# the builder cannot go (under root's home).
builder_folder() { # NAME
  mkdir -p "$work/$1"
  [ "$(id -u)" -ne 0 ] || chown "$build_user:" "$work/$1"
  echo "$work/$1"
}
# Runs a command as the builder, in the work folder (sbuild reads the folder it starts in, and
# the caller's may be closed to the builder), its output into LOG (opened by the builder:
# autopkgtest reopens its standard error by name).
builder_run() { # LOG COMMAND...
  local log=$1
  shift
  : >"$log"
  [ "$(id -u)" -ne 0 ] || chown "$build_user:" "$log"
  (cd "$work" && as_builder sh -c 'log=$1; shift; exec "$@" >"$log" 2>&1 </dev/null' sh "$log" "$@")
}
seconds_since() { echo $((${EPOCHREALTIME%.*} - $1)); }

# The lines of the Debian mirror apt uses here for the suite and its updates and security
# suites, main only, from the one-line and the deb822 source lists.
mirror_lines() {
  python3 - "$suite" <<'PY'
import glob, sys
suite = sys.argv[1]
lines = []
def add(uri, suites, components):
    for s in suites:
        if s.split("-")[0] == suite and "main" in components:
            line = f"deb {uri} {s} main"
            if line not in lines:
                lines.append(line)
for name in ["/etc/apt/sources.list"] + sorted(glob.glob("/etc/apt/sources.list.d/*.list")):
    try:
        text = open(name).read()
    except OSError:
        continue
    for line in text.splitlines():
        words = line.split("#")[0].split()
        if not words or words[0] != "deb":
            continue
        words = words[1:]
        if words and words[0].startswith("["):  # options: [arch=... signed-by=...]
            while words and not words[0].endswith("]"):
                words.pop(0)
            words = words[1:]
        if len(words) >= 3:
            add(words[0], [words[1]], words[2:])
for name in sorted(glob.glob("/etc/apt/sources.list.d/*.sources")):
    for stanza in open(name).read().split("\n\n"):
        fields, key = {}, None
        for line in stanza.splitlines():
            if line.startswith("#"):
                continue
            if line[:1] in (" ", "\t") and key:
                fields[key] += " " + line.strip()
            elif ":" in line:
                key, value = line.split(":", 1)
                key = key.strip().lower()
                fields[key] = value.strip()
        if "deb" not in fields.get("types", "").split() or fields.get("enabled", "yes") == "no":
            continue
        for uri in fields.get("uris", "").split():
            add(uri, fields.get("suites", "").split(), fields.get("components", "").split())
print("\n".join(lines))
PY
}

# The clean chroot: essential packages, apt and build-essential, no device nodes (the
# builder's namespace could not make them), dpkg without a sync after each file (the chroot
# is thrown away after each build). Made under a lock, so two runs make it once.
ensure_chroot() {
  mkdir -p "$cache"
  exec 9>"$cache/lock"
  flock 9
  if [ -f "$chroot_tarball" ] && [ -z "$(find "$chroot_tarball" -mmin +$((7 * 24 * 60)))" ]; then
    echo "chroot: $chroot_tarball, made $(date -u -r "$chroot_tarball" '+%F %R') UTC"
  else
    local mirrors start
    mapfile -t mirrors < <(mirror_lines)
    [ ${#mirrors[@]} -gt 0 ] || fail "apt's source lists name no Debian mirror for $suite"
    echo "chroot: making $chroot_tarball from:"
    printf '  %s\n' "${mirrors[@]}"
    start=${EPOCHREALTIME%.*}
    mmdebstrap --quiet --variant=buildd --format=tar --skip=output/mknod \
      --dpkgopt=force-unsafe-io "$suite" "$chroot_tarball.new" "${mirrors[@]}" \
      >"$work/mmdebstrap.log" 2>&1 || fail "mmdebstrap could not make the chroot"
    chmod 644 "$chroot_tarball.new"
    mv "$chroot_tarball.new" "$chroot_tarball"
    echo "chroot: made in $(seconds_since "$start") s, $(($(stat -c %s "$chroot_tarball") >> 20)) MiB"
  fi
  exec 9>&-
}

changes_of() { # FOLDER: the one .changes there
  local found=("$1"/*.changes)
  [ -f "${found[0]}" ] || fail "no .changes in $1: the package was not built (package_chroot_build)"
  echo "${found[0]}"
}

# autopkgtest on the .debs given and the source package's debian/tests, in a testbed made
# from the chroot; its results go to $out/autopkgtest, with its status and the checksums of
# the .debs it tested.
run_autopkgtest() { # DEB...
  local input results start status=0
  input=$(builder_folder autopkgtest-input)
  cp "$@" "$out/source"/* "$input/"
  [ "$(id -u)" -ne 0 ] || chown -R "$build_user:" "$input"
  results=$(builder_folder autopkgtest-results)
  start=${EPOCHREALTIME%.*}
  # The chroot keeps no package lists, so the testbed fetches them first.
  builder_run "$work/autopkgtest.log" autopkgtest --output-dir="$results/out" \
    --setup-commands="apt-get update" "$input"/*.deb "$input"/*.dsc -- \
    unshare --release "$suite" --arch "$arch" --tarball "$chroot_tarball" || status=$?
  rm -rf "$out/autopkgtest"
  cp -R "$results/out" "$out/autopkgtest" 2>/dev/null || mkdir -p "$out/autopkgtest"
  cp "$work/autopkgtest.log" "$out/autopkgtest/"
  (cd "$input" && sha256sum -- *.deb) >"$out/autopkgtest/tested.sha256"
  echo "$status" >"$out/autopkgtest/status"
  echo "autopkgtest on $(cd "$input" && echo *.deb): $(seconds_since "$start") s, status $status"
}

# What autopkgtest said of the .debs it tested; fails unless they passed.
autopkgtest_verdict() {
  local status stderr
  status=$(cat "$out/autopkgtest/status")
  cat "$out/autopkgtest/summary" 2>/dev/null || true
  # 2 is a test skipped, which the testbed gives no reason for.
  if [ "$status" -ne 0 ]; then
    for stderr in "$out"/autopkgtest/*-stderr; do
      [ -s "$stderr" ] || continue
      echo "--- $(basename "$stderr")"
      cat "$stderr"
    done
    failure_logs=()
    fail "autopkgtest failed (status $status; logs in $out/autopkgtest)"
  fi
}

case "$mode" in
source)
  source=$3
  command -v git >/dev/null && git -C "$source" rev-parse --git-dir >/dev/null 2>&1 ||
    fail "$source is not a git work tree: the source package is made from git's list of files"
  version=$(dpkg-parsechangelog -l "$source/debian/changelog" -S Version)
  upstream=${version%-*}
  epoch=$(dpkg-parsechangelog -l "$source/debian/changelog" -S Timestamp)
  tree=$work/gridora-$upstream
  mkdir "$tree"
  # Tracked and new files, as they are in the work tree now; not what git ignores, not what
  # was deleted, not debian/, which goes beside the upstream tarball.
  (cd "$source" && git ls-files -z --cached --others --exclude-standard) |
    while IFS= read -r -d '' file; do
      [ -e "$source/$file" ] || [ -L "$source/$file" ] || continue
      [[ "$file" == debian/* ]] || printf '%s\0' "$file"
    done | (cd "$source" && xargs -0 --no-run-if-empty cp -P --parents -t "$tree")
  rm -rf "$out/source"
  mkdir -p "$out/source"
  # dpkg-source takes the upstream tarball from beside the tree.
  orig=$work/gridora_$upstream.orig.tar.xz
  # The same tarball from the same files, whoever packs them whenever.
  tar -C "$work" --sort=name --mtime="@$epoch" --owner=0 --group=0 --numeric-owner \
    --mode=u+rw,go=rX --format=gnu -cf - "gridora-$upstream" | xz -6 -T1 >"$orig"
  # Only source: no compiled caches, build folders or the repository itself.
  listing=$(tar -tJf "$orig")
  if stray=$(grep -E '(^|/)(__pycache__/|\.git/|build[^/]*/|CMakeFiles/|compile_commands\.json$)|\.(pyc|pyo|o|a|so|deb)$' <<<"$listing"); then
    fail "the source tarball holds what is not source:"$'\n'"$stray"
  fi
  cp -R "$source/debian" "$tree/debian"
  (cd "$work" && dpkg-source --build "gridora-$upstream" >"$work/dpkg-source.log" 2>&1) ||
    fail "dpkg-source could not build the source package"
  mv "$orig" "$work"/gridora_"$version".* "$out/source/"
  echo "source package gridora $version: $(wc -l <<<"$listing") entries in $(basename "$orig")"
  (cd "$out/source" && ls -l -- *)
  ;;

chroot)
  source_dir=$out/source
  dsc=("$source_dir"/*.dsc)
  [ -f "${dsc[0]}" ] || fail "no source package in $source_dir (package_source makes it)"
  command -v sbuild mmdebstrap autopkgtest >/dev/null ||
    fail "sbuild, mmdebstrap or autopkgtest is not installed (tools/setup.sh installs them)"
  ensure_chroot
  rm -rf "$out/chroot" "$out/autopkgtest"
  input=$(builder_folder input)
  cp "$source_dir"/* "$input/"
  [ "$(id -u)" -ne 0 ] || chown -R "$build_user:" "$input"
  result=$(builder_folder result)
  start=${EPOCHREALTIME%.*}
  # The .changes names the changelog's distribution; the chroot is given by its path. Only the
  # architecture's packages and the source: the package has none for all architectures.
  # Once built, the package is built again in the same chroot with everything varied that
  # may leak into it (package_rebuild.sh, from the source package), for package_reproducible;
  # meanwhile autopkgtest tests the first build's .debs, for package_autopkgtest.
  jobs=$(($(nproc) < 4 ? $(nproc) : 4))
  builder_run "$work/sbuild.log" env DEB_BUILD_OPTIONS="nocheck parallel=$jobs" \
    sbuild --chroot-mode=unshare --chroot="$chroot_tarball" --dist=unstable --arch="$arch" \
    --arch-any --no-arch-all --source --no-run-lintian --no-run-piuparts --no-run-autopkgtest \
    --no-apt-upgrade --no-apt-distupgrade --nolog --build-dir="$result" \
    --finished-build-commands="bash %SBUILD_PKGBUILD_DIR/tests/package_rebuild.sh %SBUILD_BUILD_DIR $jobs" \
    --log-external-command-output --log-external-command-error \
    "$input/$(basename "${dsc[0]}")" &
  builder_pid=$!
  # The chroot's folder outside, where the first build's .debs can be read as soon as
  # package_rebuild.sh hands them over, is the one sbuild says it unpacks the chroot to.
  handover=
  handed_over() {
    [ -n "$handover" ] ||
      handover=$(sed -n 's/^Unpacking .* to \(\/.*\)\.\.\.$/\1/p' "$work/sbuild.log" | head -n 1)
    [ -n "$handover" ] && [ -d "$handover/gridora-first-build" ]
  }
  handed_over_or_ended() { handed_over || program_ended "$builder_pid"; }
  # The test's own time limit is the same.
  wait_until 1800 handed_over_or_ended || true
  first=$(builder_folder first-build)
  # Where the build ended before it was seen (a failure), autopkgtest waits for its own step.
  if handed_over && cp "$handover/gridora-first-build"/*.deb "$first/"; then
    echo "first build: $(seconds_since "$start") s; autopkgtest on it while the package is built again"
    run_autopkgtest "$first"/*.deb
  fi
  status=0
  wait "$builder_pid" || status=$?
  builder_pid=
  mkdir -p "$out/chroot"
  cp "$work/sbuild.log" "$out/chroot/"
  if [ "$status" -ne 0 ]; then
    # The lines that say what went wrong, rather than sbuild's closing summary.
    grep -E -B1 -A4 "CMake Error|: error:|dh_missing: warning|^E: " \
      "$work/sbuild.log" | head -n 40 >"$work/errors.log" || true
    failure_logs=("$work/errors.log")
    fail "sbuild failed (status $status; log: $out/chroot/sbuild.log)"
  fi
  cp "$result"/* "$out/chroot/"
  echo "sbuild in a clean $suite chroot: $(seconds_since "$start") s ($(grep -E '^(Install|Build)-Time:' "$work/sbuild.log" | tr '\n' ' '))"
  (cd "$out/chroot" && ls -l -- *.deb *.changes)
  ;;

autopkgtest)
  changes_of "$out/chroot" >/dev/null
  built=$(cd "$out/chroot" && sha256sum -- *.deb)
  if [ -f "$out/autopkgtest/status" ] && [ "$(cat "$out/autopkgtest/tested.sha256")" = "$built" ]; then
    echo "autopkgtest ran during the chroot build, on its .debs:"
  else
    command -v autopkgtest >/dev/null || fail "autopkgtest is not installed (tools/setup.sh installs it)"
    ensure_chroot
    run_autopkgtest "$out/chroot"/*.deb
  fi
  autopkgtest_verdict
  ;;

lintian)
  changes=$(changes_of "$out/chroot")
  command -v lintian >/dev/null || fail "lintian is not installed (tools/setup.sh installs it)"
  input=$(builder_folder input)
  cp "$out/chroot"/* "$input/"
  [ "$(id -u)" -ne 0 ] || chown -R "$build_user:" "$input"
  tmp=$(builder_folder tmp)
  start=${EPOCHREALTIME%.*}
  # Judged from the tags, not the status: with --show-overrides lintian fails on the overridden
  # tags too. Any status but 0 is a lintian that did not get through the packages, and the
  # override it must show is the sign that it looked at the binary package at all. A temporary
  # folder of its own: lintian leaves files in it.
  status=0
  builder_run "$work/lintian.log" env TMPDIR="$tmp" lintian --info --pedantic --fail-on none \
    --show-overrides "$input/$(basename "$changes")" || status=$?
  echo "lintian: $(seconds_since "$start") s"
  cat "$work/lintian.log"
  failure_logs=()
  [ "$status" = 0 ] || fail "lintian did not run through (status $status)"
  if grep -qE "^[EW]: " "$work/lintian.log"; then
    fail "lintian reports errors or warnings"
  fi
  grep -q "^O: gridora: initial-upload-closes-no-bugs" "$work/lintian.log" ||
    fail "lintian did not show the package's override, so it did not check the package"
  echo "lintian --pedantic on $(basename "$changes"): no error, no warning"
  ;;

reproducible)
  log=$out/chroot/sbuild.log
  [ -f "$log" ] || fail "no $log: the package was not built (package_chroot_build)"
  grep '^reproducible: ' "$log" || fail "the chroot build did not build the package a second time"
  grep -q '^reproducible: OK: ' "$log" || fail "the second build in the chroot is not the same (see above)"
  echo "built twice (other folder, time, time zone, locale, umask, user): byte for byte the same"
  ;;

*)
  fail "unknown mode $mode"
  ;;
esac
