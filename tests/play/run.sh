#!/usr/bin/env bash
# run.sh PLAYTEST SCRIPT: plays a script as a new player.
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
"$1" --data "$data" "$2"
