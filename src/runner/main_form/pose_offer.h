#pragma once

#include <vector>

namespace modara {

struct DRCombinatePose;

using Poses = std::vector<const DRCombinatePose*>;

/// Draws the poses that the picker shows: the one chosen last if it is owned, some more owned ones,
/// and locked ones until there are `cellCount`. With too few poses the offer is shorter.
Poses DrawPoseOffer(Poses owned, Poses locked, int lastChosenId, int cellCount);

}  // namespace modara
