#!/usr/bin/env bash
# startup.sh [RUNS]: times the real game from exec until the launch page is on screen, in a window
# under Xvfb, for a new player's first launch. The window shows a plain backdrop first, and the page
# counts as shown once a point near its top has changed from that. Build first.
set -euo pipefail
if [ -z "${INSIDE_XVFB:-}" ]; then
  INSIDE_XVFB=1 exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$@"
fi
modara=$(cd "$(dirname "$0")/.." && pwd)/build/bin/modara
runs=${1:-5}
pixel() { import -window root -crop "$1" -depth 8 txt:- 2>/dev/null | grep -o '#[0-9A-F]\{6\}' | head -n 1; }
for _ in $(seq "$runs"); do
  data=$(mktemp -d)
  start=$(date +%s.%N)
  "$modara" --data "$data" 2>/dev/null &
  game=$!
  until window=$(xdotool search --name '^Modara$' 2>/dev/null | head -n 1) && [ -n "$window" ]; do sleep 0.005; done
  eval "$(xdotool getwindowgeometry --shell "$window")"
  centre="1x1+$((X + WIDTH / 2))+$((Y + HEIGHT / 3))"
  until backdrop=$(pixel "$centre") && [ "$backdrop" != "#000000" ]; do :; done
  shown=$(date +%s.%N)
  while [ "$(pixel "$centre")" = "$backdrop" ]; do :; done
  end=$(date +%s.%N)
  kill -TERM "$game"
  wait "$game" || true
  rm -rf "$data"
  awk -v s="$start" -v b="$shown" -v e="$end" \
    'BEGIN { printf "exec to backdrop: %.0f ms, to launch page: %.0f ms\n", (b - s) * 1000, (e - s) * 1000 }'
done
