#!/usr/bin/env bash
# check_window.sh MODARA CLOSE_WINDOW: a new player in a real window under Xvfb gets, by real mouse
# events alone, through the agreement and the launch page into a running level, and steers in it.
# The game quits cleanly when its window is closed, and on SIGTERM, each time with its data folder
# saved. The first run has no sound device at all, the second OpenAL's null output. Points are
# fractions of the portrait picture.
set -u
if [ -z "${INSIDE_XVFB:-}" ]; then
  INSIDE_XVFB=1 exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$@"
fi

modara=$1
close_window=$2
scratch=$(mktemp -d)
data=$scratch/data
game=
trap '[ -n "$game" ] && kill -KILL "$game" 2>/dev/null; rm -rf "$scratch"' EXIT

fail() {
  echo "$1"
  [ -s "$scratch/said" ] && { echo "The game said:"; cat "$scratch/said"; }
  exit 1
}

# until_true SECONDS COMMAND...: runs the command every tenth of a second until it succeeds.
until_true() {
  local tries=$(($1 * 10))
  shift
  while ! "$@" >/dev/null 2>&1; do
    tries=$((tries - 1))
    [ $tries -gt 0 ] || return 1
    sleep 0.1
  done
}

# start DRIVERS: starts the game on the data folder with those OpenAL drivers, and finds its window.
start() {
  # In English, whatever the machine's locale.
  LC_ALL=C ALSOFT_DRIVERS=$1 "$modara" --data "$data" 2>"$scratch/said" &
  game=$!
  until_true 30 xdotool search --name '^Modara$' || fail "no window named Modara appeared"
  window=$(xdotool search --name '^Modara$' | head -n 1)
  eval "$(xdotool getwindowgeometry --shell "$window")"
  # The game starts counting its time played before it draws its first picture.
  until_true 30 drawn || fail "the game drew nothing in its window"
  shown_at=$(now_ms)
}

now_ms() { echo $((${EPOCHREALTIME/./} / 1000)); }

# at FRACTION_X FRACTION_Y: the window's pixel there.
at() { awk -v x="$1" -v y="$2" -v w="$WIDTH" -v h="$HEIGHT" 'BEGIN { printf "%d %d", x * w, y * h }'; }

# drag FROM_X FROM_Y TO_X TO_Y, in steps that the game sees as one finger moving.
drag() {
  local x0 y0 x1 y1 step moves=()
  read -r x0 y0 <<<"$(at "$1" "$2")"
  read -r x1 y1 <<<"$(at "$3" "$4")"
  for step in 1 2 3 4 5; do
    moves+=(mousemove --window "$window" $((x0 + (x1 - x0) * step / 5))
      $((y0 + (y1 - y0) * step / 5)) sleep 0.05)
  done
  xdotool mousemove --window "$window" "$x0" "$y0" mousedown 1 sleep 0.05 "${moves[@]}" mouseup 1
}

click() { drag "$1" "$2" "$1" "$2"; }

# changed_share BEFORE AFTER: the larger share of changed pixels in the two strips beside the road,
# where only sea, shore and the road's edge show. They stand still while the column waits and
# while a dialogue's panels come and go.
changed_share() {
  local width=$((WIDTH / 5)) height=$((HEIGHT * 35 / 100)) left widest=0 changed
  for left in 0 $((WIDTH - WIDTH / 5)); do
    changed=$(compare -metric AE -fuzz 20% -extract "${width}x${height}+$left+$((HEIGHT * 2 / 5))" \
      "$1" "$2" null: 2>&1)
    widest=$(awk -v a="$widest" -v b="$changed" 'BEGIN { print (b > a ? b : a) }')
  done
  awk -v changed="$widest" -v all=$((width * height)) 'BEGIN { printf "%.3f", changed / all }'
}

# running [CLICK_X CLICK_Y]: the strips beside the road keep changing for two seconds, as a running
# level's do; a change between scenes lasts half as long. Each time they stand still, it starts
# counting anew, and first clicks there if given a point.
running() {
  local moving=0 end=$((SECONDS + 60))
  import -window "$window" "$scratch/before.png" || return 1
  while [ $moving -lt 6 ]; do
    sleep 0.3
    import -window "$window" "$scratch/after.png" || return 1
    if awk -v share="$(changed_share "$scratch/before.png" "$scratch/after.png")" \
      'BEGIN { exit !(share > 0.05) }'; then
      moving=$((moving + 1))
    else
      [ $SECONDS -lt $end ] || return 1
      moving=0
      [ $# -eq 2 ] && click "$1" "$2"
    fi
    mv "$scratch/after.png" "$scratch/before.png"
  done
}

# drawn: the window shows a picture, not one colour.
drawn() {
  import -window "$window" -format '%[fx:standard_deviation]' info: |
    awk '{ exit !($1 > 0.1) }'
}

agreed() { grep -q '"EULA": *true' "$data/settings.json"; }

# One point serves the launch page's Enter, the first answer of a dialogue, and its "Tap to
# continue"; once the level runs, it is a press on the road.
play_into_level() {
  running 0.5 0.81 || fail "the launch page's Enter and the dialogue never led into a running level"
  drag 0.5 0.81 0.3 0.81
  drag 0.5 0.81 0.7 0.81
  running || fail "the level stopped running as the player steered"
}

# ends_with_code_0 WHAT: the game ends by itself within a limit, with exit code 0.
ends_with_code_0() {
  until_true 15 bash -c "! kill -0 $game" || fail "the game didn't quit on $1"
  wait "$game"
  local code=$?
  game=
  [ $code -eq 0 ] || fail "the game quit with code $code on $1"
}

online_seconds() { grep -o 'OnlineTime\\*": *[0-9]*' "$data/prefs.json" | grep -o '[0-9]*$'; }

# saved_after SECONDS: the quit saved the data folder, with the time played counted up to the end.
# The game counts whole seconds between its start and its quit, which hold the measured spans.
saved_after() {
  local online
  online=$(online_seconds) || fail "prefs.json holds no time played: $(cat "$data/prefs.json")"
  [ "$online" -ge "$1" ] || fail "prefs.json counts $online s played, not the $1 s of the runs"
  agreed || fail "the agreement was not kept in settings.json"
  ! ls "$data"/*.damaged* >/dev/null 2>&1 || fail "a stored file was damaged: $(ls "$data")"
}

start none
# The agreement panel opens once the launch page has come in; its button takes a short drag.
end=$((SECONDS + 30))
until agreed; do
  [ $SECONDS -lt $end ] || fail "a drag over the agreement's button never reached the game"
  drag 0.48 0.655 0.52 0.66
  until_true 1 agreed
done
play_into_level
first_run=$(($(now_ms) - shown_at))
"$close_window" "$window" || fail "the window could not be asked to close"
ends_with_code_0 "the closing of its window"
saved_after $((first_run / 1000))
grep -vqx '\[Warning\] No sound card could be opened; the game goes on in silence\.' \
  "$scratch/said" && fail "the game said more than that it had no sound card"
[ "$(wc -l <"$scratch/said")" -eq 1 ] || fail "the game didn't say once that it had no sound card"

# A second start on the same folder ends on SIGTERM as its launch page comes in.
start null
second_run=$(($(now_ms) - shown_at))
kill -TERM "$game"
ends_with_code_0 SIGTERM
# Each run's count may fall short of its span by less than a second, so the sum by one.
saved_after $(((first_run + second_run) / 1000 - 1))
[ -s "$scratch/said" ] && fail "the game said something with a working sound output"
exit 0
