#pragma once

#include "bake/rule.h"

namespace modara::bake {

/// Draws each shot of a `*.picture.json` with the engine: into a PNG asset, or, in an atlas's
/// folder, into a sprite of that atlas.
Rule PictureRule();

}  // namespace modara::bake
