#!/bin/sh
# Checks the desktop entry and the AppStream metainfo with the freedesktop
# tools; skipped (exit 77) where they are not installed.
set -eu
desktop="$1"
metainfo="$2"
for tool in desktop-file-validate appstreamcli; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "$tool is not installed (apt-get install desktop-file-utils appstream); skipped"
    exit 77
  fi
done
desktop-file-validate "$desktop"
appstreamcli validate --no-net --pedantic "$metainfo"
