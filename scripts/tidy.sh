#!/usr/bin/env bash
# tidy.sh [-j JOBS] [FILE...]: runs clang-tidy, as .clang-tidy configures it, over the named .cpp
# files, or over every one that the default build compiles. Exits non-zero on any finding.
set -euo pipefail
cd "$(dirname "$0")/.."

jobs=$(nproc)
if [ "${1:-}" = -j ]; then
  jobs=$2
  shift 2
fi

[ -f build/compile_commands.json ] || cmake --preset default >/dev/null
if [ $# -gt 0 ]; then
  files=("$@")
else
  mapfile -t files < <(sed -n 's/^ *"file": "\(.*\)",*$/\1/p' build/compile_commands.json |
    grep -F "$PWD/" | grep -vF "$PWD/build" | sort -u)
fi

# clang-tidy counts the compiler warnings that its checks leave out; only the findings matter.
printf '%s\0' "${files[@]}" |
  xargs -0 -P "$jobs" -n 4 clang-tidy -p build --quiet 2>&1 |
  { grep -vE '^[0-9]+ warnings?( and [0-9]+ errors?)? generated\.$' || true; }
