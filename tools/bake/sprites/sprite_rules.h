#pragma once

#include "bake/rule.h"

namespace modara::bake {

/// The palette and every Name.defs.svg: what SVG sources share.
Rule SharedArtRule();

/// Each folder in Atlases/ becomes Name.atlas, with its pages Name.N.png beside it.
Rule AtlasRule();

/// Name.svg becomes Name.png, at one pixel for each unit.
Rule TextureRule();

}  // namespace modara::bake
