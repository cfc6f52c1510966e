#!/usr/bin/env bash
# memory.sh [DRAW_EVERY]: plays a new player through the whole level sequence, all thirty entries,
# and on through its second lap, with the play-test driver, and prints the resident size from
# /proc: its peak over the first lap, and where it stands after each lap. Every DRAW_EVERY-th
# frame is drawn (4 by default; 1 draws all of them, as the window does, and takes four times as
# long). The driver's journal of calls to the phone, which the game in a window doesn't keep, is
# taken after the first lap, so that each lap's end holds only that lap's record. Build first;
# PLAYTEST may name another build's binary, as in transitions.sh.
set -euo pipefail
playtest=${PLAYTEST:-$(cd "$(dirname "$0")/.." && pwd)/build/bin/playtest}
every=${1:-4}
entries=30
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT

coproc game { exec "$playtest" --data "$data" --draw-every "$every"; }
pid=$game_PID
megabytes() { awk -v key="$1:" '$1 == key { print int($2 / 1024) }' "/proc/$pid/status"; }
run() {
  echo "$1" >&"${game[1]}"
  local answer
  read -r answer <&"${game[0]}"
  if [[ $answer != '{"ok":true'* ]]; then
    echo "memory.sh: '$1' failed: $answer" >&2
    exit 1
  fi
}

start=$(date +%s)
run enter
run "play $entries"
firstPeak=$(megabytes VmHWM)
first=$(megabytes VmRSS)
run journal
run "play $entries"
second=$(megabytes VmRSS)
exec {game[1]}>&-
wait "$pid"

echo "peak over the first lap: $firstPeak MB"
echo "after the first lap:     $first MB"
awk -v a="$first" -v b="$second" \
  'BEGIN { printf "after the second lap:    %d MB (%+.1f%%)\n", b, (b - a) * 100 / a }'
echo "($(($(date +%s) - start)) s, drawing every $every frames)"
