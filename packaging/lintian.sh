#!/bin/sh
# Packs the .deb from a build folder and checks it with lintian: no warning
# or error, and in a release build none of the hardening and strip notes
# either. Skipped (exit 77) where lintian or the packaging tools are missing.
# Arguments: the build folder, its build type, its install prefix.
set -eu
build="$1"
type="${2:-}"
prefix="${3:-}"
# A Debian package lives under /usr, and the paths in its desktop entry and
# manual page are the prefix's: only such a build (the release preset's) makes one.
if [ "$prefix" != /usr ]; then
  echo "the build installs into $prefix, not /usr (cmake -DCMAKE_INSTALL_PREFIX=/usr); skipped"
  exit 77
fi
for tool in lintian cpack dpkg-shlibdeps; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "$tool is not installed (apt-get install lintian dpkg-dev); skipped"
    exit 77
  fi
done
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
cpack -G DEB -B "$out" --config "$build/CPackConfig.cmake" >"$out/cpack.log" 2>&1 || {
  cat "$out/cpack.log"
  exit 1
}
deb=$(ls "$out"/*.deb)
# Root may run lintian here: the package is our own.
lintian --allow-root --fail-on warning --display-info --tag-display-limit 0 "$deb" >"$out/lintian.txt" 2>&1 || {
  cat "$out/lintian.txt"
  echo "lintian finds warnings or errors in $(basename "$deb")"
  exit 1
}
cat "$out/lintian.txt"
# The notes a release build must not have: what the hardening flags and the
# strip make go away.
release_notes='hardening-no-bindnow|hardening-no-fortify-functions|hardening-no-relro|binary-has-unneeded-section|unstripped-binary-or-object'
if [ "$type" = Release ] && grep -E "$release_notes" "$out/lintian.txt"; then
  echo "the release build's package still has hardening or strip notes"
  exit 1
fi
echo "lintian: $(basename "$deb") is clean"
