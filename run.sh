#!/usr/bin/env bash
# Sets up, builds and starts the game. Its arguments go to the game; try --help.
set -euo pipefail
project=$(cd "$(dirname "$0")" && pwd)

(
  cd "$project"
  source scripts/set_up.sh
  install_packages
  build default modara checked_assets
) >&2
exec "$project/build/bin/modara" "$@"
