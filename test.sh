#!/usr/bin/env bash
# Sets up, builds and runs every test. Its arguments go to ctest, as in ./test.sh -R Runner.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/set_up.sh

install_packages
build default
ctest --preset default --parallel "$(nproc)" "$@"
