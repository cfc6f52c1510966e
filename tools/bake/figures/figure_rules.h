#pragma once

#include "bake/rule.h"

// The formats are in docs/formats/outfits.md.

namespace modara::bake {

/// `X.figure.json` becomes a rigged model that holds the whole wardrobe.
Rule FigureRule();

/// `X.outfit.json` becomes a model of its loose pieces.
Rule OutfitRule();

/// `X.wardrobe.json` becomes one template or picture for each piece of each outfit.
Rule WardrobeRule();

}  // namespace modara::bake
