#pragma once

#include "engine/ui/sprites/sprite.h"

namespace modara {

/// What the new-clothes dialog shows: the picture of the clothes that the next theme brings.
struct UnlockDialogData {
  static UnlockDialogData Create(Sprite sprite) { return {std::move(sprite)}; }

  Sprite unlockSprite;
};

}  // namespace modara
