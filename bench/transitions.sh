#!/usr/bin/env bash
# transitions.sh [SECONDS] [LEVEL...]: plays a new player's game from each level with every frame
# drawn, at 540x1170, through the level's end, its result screens and the next level's start, and
# prints the longest frames and the longest frames less their drawing, with the scene and the forms
# that were open. Levels are entries of the level sequence; 30 is the busiest. Build first. PLAYTEST
# may name another binary, kept in a build's bin folder beside its assets, to compare two builds. The
# figures depend on the machine's load, so the load is printed with them.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
playtest=${PLAYTEST:-$root/build/bin/playtest}
tables=$root/content/DataTables
seconds=${1:-60}
shift || true
levels=("$@")
[ ${#levels[@]} -gt 0 ] || levels=(1 4 9 15 25 30)

# Names for the numbers in the answers: forms by their id, scenes by their type.
names=$(
  {
    awk -F'|' '/^\|[0-9]/ { printf "\"form%s\":\"%s\",", $2, $3 }' "$tables/UIForm.txt"
    awk -F'|' '!/^#/ && NF > 3 { n = split($3, path, "/"); printf "\"scene%s\":\"%s\",", $2, path[n] }' \
      "$tables/Scene.txt"
  } | sed 's/,$//'
)
describe='"\(.ms) ms, \(.logicMs) ms less drawing, at \(.time) s in \($names["scene\(.scene)"] // .scene): \([.forms[] | $names["form\(.)"] // .] | join(", "))"'

echo "load: $(uptime | sed 's/.*load average: //')"
runs=()
for level in "${levels[@]}"; do
  data=$(mktemp -d)
  printf '{"EULA": true, "UserProxy": "{\\"Level\\": %d, \\"Coin\\": 100}"}\n' "$level" >"$data/settings.json"
  answer=$(printf 'enter\nbench %s\n' "$seconds" |
    nice -n -15 "$playtest" --size 540x1170 --data "$data" 2>/dev/null | grep '"frameMs"')
  rm -rf "$data"
  runs+=("$(jq -c --argjson level "$level" '. + {level: $level}' <<<"$answer")")
  jq -r --argjson names "{$names}" --argjson level "$level" "
    \"level \(\$level): frame median \(.frameMs.median) ms, max \(.frameMs.max) ms; \" +
    \"less drawing median \(.logicMs.median) ms, max \(.logicMs.max) ms\",
    \"  longest:      \" + (.slowest[0] | $describe),
    \"  most logic:   \" + (.slowestLogic[0] | $describe)" <<<"$answer"
done
echo "load: $(uptime | sed 's/.*load average: //')"

printf '%s\n' "${runs[@]}" | jq -rs --argjson names "{$names}" "
  [.[] | .level as \$level | .slowest[] | . + {level: \$level}] | sort_by(-.ms) | .[0:5] |
    \"longest frames:\", (.[] | \"  level \(.level): \" + $describe)"
printf '%s\n' "${runs[@]}" | jq -rs --argjson names "{$names}" "
  [.[] | .level as \$level | .slowestLogic[] | . + {level: \$level}] | sort_by(-.logicMs) | .[0:5] |
    \"longest frames less drawing:\", (.[] | \"  level \(.level): \" + $describe)"
