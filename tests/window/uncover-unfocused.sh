#!/usr/bin/env bash
# Run inside xvfb-run: starts the game in a window, takes the focus away, unmaps and maps the window
# again (X11 without a compositor then holds nothing of its picture and sends an expose) and captures
# it with xwd. Arguments: the game, the capture file, a data folder.
set -u
"$1" --level 4 --seed 3 --data-dir "$3" >/dev/null 2>&1 &
game=$!
window=""
for _ in $(seq 1 50); do
  window=$(xdotool search --pid "$game" 2>/dev/null | tail -1)
  [ -n "$window" ] && break
  sleep 0.2
done
[ -n "$window" ] || { kill "$game"; exit 1; }
sleep 2
xdotool windowfocus "$(xwininfo -root | awk '/Window id/ {print $4}')" 2>/dev/null || true
sleep 0.5
xdotool windowunmap --sync "$window"
sleep 0.3
xdotool windowmap --sync "$window"
sleep 1
xwd -id "$window" -silent >"$2"
kill "$game"
wait "$game" 2>/dev/null
exit 0
