#!/usr/bin/env bash
# One screenshot of a program as it opens on a virtual screen with a window manager, so
# that its windows' places and sizes can be seen as a classroom's screen shows them.
#   tools/screenshot.sh OUT.png WIDTHxHEIGHT PROGRAM [ARGS...]
# SCREENSHOT_SETTLE (seconds, 2 by default) is how long the program runs before the shot.
set -euo pipefail
out=$1
size=$2
shift 2
settle=${SCREENSHOT_SETTLE:-2}
work=$(mktemp -d)
pids=()
cleanup() {
  local p
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# Xvfb picks a free display and writes its number to descriptor 3.
Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
pids+=($!)
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.05; done
[ -s "$work/display" ] || { echo "screenshot: Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$(head -n1 "$work/display")"
openbox >/dev/null 2>&1 &
pids+=($!)
sleep 0.5
# In a folder of its own: a program may write pictures into the current folder.
program=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
shift
(cd "$work" && exec "$program" "$@") >/dev/null 2>&1 &
pids+=($!)
sleep "$settle"
mkdir -p "$(dirname "$out")"
import -window root "$out"
