/*
 * Draws random poses without repeats: `Draw` moves each one from its pool to the offer, and stops
 * early when the pool is empty.
 */
#include "runner/main_form/pose_offer.h"

#include <algorithm>

#include "engine/base/random.h"
#include "foundation/data/rows/photo_rows.h"

namespace modara {
namespace {

void Draw(Poses& from, Poses& offer, int count) {
  for (; count > 0 && !from.empty(); --count) {
    const auto drawn = from.begin() + Random::Range(0, static_cast<int>(from.size()));
    offer.push_back(*drawn);
    from.erase(drawn);
  }
}

/// The fewer poses are left to unlock, the more room the owned ones get.
int OwnedDraws(size_t lockedCount) {
  if (lockedCount >= 2) return 1;
  return lockedCount == 1 ? 2 : 3;
}

}  // namespace

Poses DrawPoseOffer(Poses owned, Poses locked, int lastChosenId, int cellCount) {
  Poses offer;
  const auto last = std::ranges::find(owned, lastChosenId, &DRCombinatePose::Id);
  if (last != owned.end()) {
    offer.push_back(*last);
    owned.erase(last);
  }
  Draw(owned, offer, OwnedDraws(locked.size()));
  // With 4 cells, an owned last pose, other owned ones and 5 locked ones, the offer holds 1 + 1
  // owned poses, which leaves 4 - 2 = 2 locked.
  Draw(locked, offer, cellCount - static_cast<int>(offer.size()));
  return offer;
}

}  // namespace modara
