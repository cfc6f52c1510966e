# Shared by run.sh, test.sh and CI. Source it from the top of the project.

# Installs what is missing of packages.txt on Debian; elsewhere, says what is needed.
install_packages() {
  local wanted missing=() package as_root=()
  mapfile -t wanted < <(sed -e 's/#.*//' -e '/^[[:space:]]*$/d' packages.txt)

  if ! command -v apt-get >/dev/null; then
    if [ ! -f build/build.ninja ]; then
      echo "Modara needs this system's versions of these Debian packages: ${wanted[*]}" >&2
    fi
    return
  fi
  for package in "${wanted[@]}"; do
    dpkg-query -W -f '${Status}\n' "$package" 2>/dev/null | grep -q 'ok installed' || missing+=("$package")
  done
  [ ${#missing[@]} -gt 0 ] || return 0

  echo "Installing: ${missing[*]}" >&2
  [ "$(id -u)" = 0 ] || as_root=(sudo)
  "${as_root[@]}" apt-get update
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
}

# build PRESET [TARGET...]: compiles and bakes whatever has changed.
build() {
  local preset=$1 folder=build
  shift
  [ "$preset" = default ] || folder=build-$preset
  [ -f "$folder/build.ninja" ] || cmake --preset "$preset"
  cmake --build --preset "$preset" --parallel "$(nproc)" --target "${@:-all}"
}
