#!/usr/bin/env bash
# contact_sheets.sh [FOLDER]: draws every contact sheet of tools/preview/sheets with the game's own
# renderer, one PNG each, into FOLDER (build/sheets by default). Build first.
set -euo pipefail
project=$(cd "$(dirname "$0")/.." && pwd)
out=${1:-$project/build/sheets}
mkdir -p "$out"
for sheet in "$project"/tools/preview/sheets/*.picture.json; do
  name=$(basename "$sheet" .picture.json)
  "$project/build/bin/preview" "$sheet" -o "$out/$name.png" >/dev/null &
done
wait
ls "$out"/*.png
