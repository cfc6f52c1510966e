#!/usr/bin/env bash
# monkey.sh [--seeds FIRST-LAST] [--levels FIRST-LAST|L,L,...] [--minutes M] [--jobs J] [--bin DIR]
#
# Lets the monkey loose on the game, one seed at a time on a fresh data folder, and then has the bot
# win one more level. Each run starts from a level taken in turn from the list: a new player enters
# once, and the stored level is then changed. A run fails on a failed command, an exception that
# escaped game code, a crash or a sanitizer's report. By default it runs the sanitize build
# (`cmake --preset sanitize && cmake --build --preset sanitize`). Logs of failed runs are kept.
set -uo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
seeds=1-50
levels=1-40
minutes=10
jobs=4
bin=$root/build-sanitize/bin

usage() {
  sed -n '2,8s/^# \{0,1\}//p' "$0" >&2
  exit 2
}
while [ $# -gt 0 ]; do
  [ $# -ge 2 ] || usage
  case $1 in
    --seeds) seeds=$2 ;;
    --levels) levels=$2 ;;
    --minutes) minutes=$2 ;;
    --jobs) jobs=$2 ;;
    --bin) bin=$2 ;;
    *) usage ;;
  esac
  shift 2
done

# expand LIST: "3-5" or "1,7,9" as one number a line.
expand() {
  case $1 in
    *-*) seq "${1%-*}" "${1#*-}" ;;
    *) tr ',' '\n' <<<"$1" ;;
  esac
}
mapfile -t seed_list < <(expand "$seeds")
mapfile -t level_list < <(expand "$levels")
[ ${#seed_list[@]} -gt 0 ] && [ ${#level_list[@]} -gt 0 ] || usage
[ -x "$bin/playtest" ] || { echo "monkey.sh: no playtest in $bin; build it first" >&2; exit 2; }
seconds=$(awk -v m="$minutes" 'BEGIN { printf "%d", m * 60 }')
logs=$(mktemp -d "${TMPDIR:-/tmp}/modara-monkey.XXXXXX")

# run SEED LEVEL: one run; prints one line, and exits 0 if it passed.
run() {
  local seed=$1 level=$2 data log start answer
  data=$(mktemp -d "$logs/data.XXXXXX")
  log=$logs/seed-$seed.log
  start=$SECONDS
  {
    echo enter | "$bin/playtest" --seed "$seed" --data "$data" &&
      sed -i "s/\\\\\"Level\\\\\":[0-9]*/\\\\\"Level\\\\\":$level/" "$data/settings.json" &&
      grep -q "\\\\\"Level\\\\\":$level[,}]" "$data/settings.json" &&
      printf 'enter\nstate\nmonkey %s\nstate\nplay 1\nstate\n' "$seconds" |
      "$bin/playtest" --seed "$seed" --data "$data"
  } >"$log" 2>&1
  local code=$?
  answer=$(grep -c '"ok":false' "$log")
  if [ $code -eq 0 ] && [ "$answer" -eq 0 ] && ! grep -qE 'Sanitizer|runtime error:' "$log"; then
    local reached
    reached=$(grep -o '"level":[0-9]*' "$log" | sed -n '1p;$p' | grep -o '[0-9]*' | paste -sd' ')
    echo "seed $seed, level $level: passed in $((SECONDS - start)) s (level ${reached// / to })"
    rm -rf "$data" "$log"
    return 0
  fi
  # One write, so that runs side by side don't mix their lines.
  printf '%s\n%s\n' "seed $seed, level $level: FAILED with code $code; see $log" \
    "$(grep -m 3 -E '"ok":false|Sanitizer|runtime error:|escaped' "$log" | sed 's/^/    /')"
  return 1
}

echo "Monkey for $minutes virtual minutes, seeds $seeds, levels $levels, $jobs at a time, from $bin"
passed=0
failed=0
running=0
collect() {
  if wait -n; then passed=$((passed + 1)); else failed=$((failed + 1)); fi
  running=$((running - 1))
}
for i in "${!seed_list[@]}"; do
  [ $running -lt "$jobs" ] || collect
  run "${seed_list[$i]}" "${level_list[$((i % ${#level_list[@]}))]}" &
  running=$((running + 1))
done
while [ $running -gt 0 ]; do collect; done
[ $failed -gt 0 ] || rm -rf "$logs"
echo "$passed passed, $failed failed"
[ $failed -eq 0 ]
