#!/usr/bin/env bash
# Fails when a layer includes from above itself, or a platform library shows outside the engine.
cd "$(dirname "$0")/../src" || exit 1
faults=0

refuse() {  # refuse PATTERN GREP_ARGUMENTS...
  if grep -rnE "^#include $1" "${@:2}"; then faults=1; fi
}

game='flow|runner|modes|screens'
refuse "\"(framework|foundation|bridge|$game|app|host)/" engine
refuse "\"(foundation|bridge|$game|app|host)/" framework
refuse "\"(bridge|$game|app|host)/" foundation
refuse "\"($game|app|host)/" bridge
refuse '"(app|host)/' ${game//|/ }
refuse "\"(framework|foundation|bridge|$game|app)/" host

platform='<(SDL|GLES|EGL|AL/|bt|Bullet|LinearMath|ft2build|freetype|hb|curl|tiny_gltf)'
refuse "$platform" . --exclude-dir=engine
exit $faults
