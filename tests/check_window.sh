#!/usr/bin/env bash
# check_window.sh MODARA: the game in a real window under Xvfb takes real mouse events, and quits
# cleanly on SIGTERM. The button centres are fractions of the portrait picture.
set -u
modara=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

if [ -z "${INSIDE_XVFB:-}" ]; then
  INSIDE_XVFB=1 exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$@"
fi

fail() { echo "$1"; [ -f "$scratch/said" ] && cat "$scratch/said"; exit 1; }

# until SECONDS COMMAND...: runs the command every tenth of a second until it succeeds.
until_true() {
  local tries=$(($1 * 10))
  shift
  while ! "$@" >/dev/null 2>&1; do
    tries=$((tries - 1))
    [ $tries -gt 0 ] || return 1
    sleep 0.1
  done
}

# In English, whatever the machine's locale.
LC_ALL=C "$modara" --data "$scratch/data" 2>"$scratch/said" &
game=$!
until_true 30 xdotool search --name '^Modara$' || fail "no window named Modara appeared"
window=$(xdotool search --name '^Modara$' | head -n 1)
eval "$(xdotool getwindowgeometry --shell "$window")"

# drag FROM_X FROM_Y TO_X TO_Y, each a fraction of the window.
drag() {
  local x0 y0 x1 y1
  x0=$(awk -v f="$1" -v w="$WIDTH" 'BEGIN { printf "%d", f * w }')
  y0=$(awk -v f="$2" -v h="$HEIGHT" 'BEGIN { printf "%d", f * h }')
  x1=$(awk -v f="$3" -v w="$WIDTH" 'BEGIN { printf "%d", f * w }')
  y1=$(awk -v f="$4" -v h="$HEIGHT" 'BEGIN { printf "%d", f * h }')
  xdotool mousemove --window "$window" "$x0" "$y0" mousedown 1 sleep 0.1 \
    mousemove --window "$window" "$x1" "$y1" sleep 0.1 mouseup 1
}

agreed() { grep -q '"EULA": *true' "$scratch/data/settings.json"; }

# The agreement panel opens once the launch page has come in; its button takes a short drag.
sleep 3
for _ in 1 2 3 4 5; do
  drag 0.48 0.655 0.52 0.66
  until_true 3 agreed && break
done
agreed || fail "a drag over the agreement's button never reached the game"

kill -0 "$game" 2>/dev/null || fail "the game ended by itself"
kill -TERM "$game"
until_true 10 bash -c "! kill -0 $game" || fail "the game didn't quit on SIGTERM"
wait "$game" || fail "the game quit with code $?"
exit 0
