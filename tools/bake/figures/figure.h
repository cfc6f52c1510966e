#pragma once

#include <vector>

#include "bake/figures/outfit.h"

namespace modara::bake {

/// The rigged figure that `source` describes, with a node, switched off, for each face, eyebrow
/// shape and piece of the wardrobe. A figure that always wears the same gets empty ones for the
/// pieces, so the game can dress every actor alike.
Model BuildFigure(const JsonView& source, const std::vector<Outfit>& wardrobe);

/// An outfit off the body: a node for each slot and one for the whole suit, each centred on the
/// origin and enlarged to be seen on the road.
Model BuildLoosePieces(const Outfit& outfit, const Physique& body);

}  // namespace modara::bake
