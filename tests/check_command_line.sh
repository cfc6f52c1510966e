#!/usr/bin/env bash
# check_command_line.sh MODARA: a bad start gets one line on stderr that names the cause, and code 2.
modara=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
unset DISPLAY WAYLAND_DISPLAY
faults=0

refused() {  # refused WORD ARGUMENT...
  "$modara" --data "$scratch/data" "${@:2}" >/dev/null 2>"$scratch/said"
  if [ $? != 2 ] || [ "$(wc -l <"$scratch/said")" != 1 ] || ! grep -qF -- "$1" "$scratch/said"; then
    echo "modara ${*:2}: expected code 2 and one line with '$1', got: $(cat "$scratch/said")"
    faults=1
  fi
}

echo '{"ads": "sometimes"}' >"$scratch/host.json"
refused --fast --fast
refused 12by7 --size 12by7
refused /nowhere --assets /nowhere
refused missing.json --host missing.json
refused 'host.json: ads' --host "$scratch/host.json"
refused display

"$modara" --version | grep -q '^Modara [0-9]' || faults=1
"$modara" --help | grep -q -- --host || faults=1
exit $faults
