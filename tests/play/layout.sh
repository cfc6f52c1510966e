#!/usr/bin/env bash
# layout.sh PLAYTEST ENTRY ENTRIES SEED...
#
# Plays one entry of the level sequence in its second lap, where no first-time story stands in
# front of it: on each seed the bot wins it, and, where it is a runner level that can be lost
# (every one but the first), loses it by taking the worst clothes.
set -euo pipefail
playtest=$1 entry=$2 entries=$3
shift 3
level=$((entries + entry))
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT

fail() { echo "entry $entry, seed $seed: $*" >&2; exit 1; }
field() { jq -r "$1" <<<"$2"; }

# A player who has been through the sequence once: the same save, at the entry's second-lap level.
"$playtest" --data "$data/player" <<<'enter' >/dev/null
jq --argjson level "$level" '.UserProxy |= (fromjson | .Level = $level | tojson)' \
  "$data/player/settings.json" >"$data/settings.json"
mv "$data/settings.json" "$data/player/settings.json"

for seed in "$@"; do
  for taste in good bad; do
    rm -rf "$data/run" && cp -r "$data/player" "$data/run"
    play="play 1"
    [[ $taste == bad ]] && play="play 1 bad"
    answers=$(printf 'enter\nstate\n%s\nstate\n' "$play" | "$playtest" --seed "$seed" --data "$data/run") ||
      fail "$play failed: $(tail -n 1 <<<"$answers")"
    before=$(sed -n 2p <<<"$answers")
    after=$(sed -n 4p <<<"$answers")
    runner=$([[ $(field .scene "$before") == 1 ]] && echo yes || echo no)
    rose=$(($(field .level "$after") - level))
    if [[ $taste == good || $runner == no || $entry == 1 ]]; then
      [[ $rose == 1 ]] || fail "$play: the level rose by $rose, not 1"
    else
      [[ $rose == 0 ]] || fail "$play: the worst clothes still won the level"
      field '.forms | index(10007) != null' "$after" | grep -qx true ||
        fail "$play: the fail dialog is not open: $after"
    fi
  done
done
