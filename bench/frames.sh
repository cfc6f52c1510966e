#!/usr/bin/env bash
# frames.sh [SECONDS] [FLOOR]: the frame budgets on the busiest level, the last of the level
# sequence, at 540x1170 with software rendering: `playtest bench` at the default quality and at
# quality 0, from the level's start on through its end, its screens and the next level. FLOOR is
# a built reference program that prints "floor_ms N"; it runs just before, so that both are read in
# the same minute. Build first; PLAYTEST may name another build's binary, as in transitions.sh.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
playtest=${PLAYTEST:-$root/build/bin/playtest}
seconds=${1:-40}
floor=${2:-}
busiest=30

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# A player who has reached the busiest level, with the settings of a first launch.
printf 'enter\n' | "$playtest" --data "$work/start" >/dev/null
sed -i "s/\\\\\"Level\\\\\":[0-9]*/\\\\\"Level\\\\\":$busiest/" "$work/start/settings.json"
grep -q "\\\\\"Level\\\\\":$busiest" "$work/start/settings.json" || {
  echo "frames.sh: could not set the stored level in settings.json" >&2
  exit 1
}

[ -n "$floor" ] && "$floor" | grep floor_ms
for quality in default 0; do
  cp -r "$work/start" "$work/$quality"
  if [ "$quality" != default ]; then
    sed -i "0,/{/s//{\n  \"Setting.QualityLevel\": $quality,/" "$work/$quality/settings.json"
  fi
  printf 'until open 10000 30\nbench %s\n' "$seconds" |
    "$playtest" --data "$work/$quality" --size 540x1170 | tail -n 1 | sed "s/^/quality $quality: /"
done
