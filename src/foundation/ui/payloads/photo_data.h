#pragma once

#include <memory>
#include <vector>

#include "engine/core/assets.h"

namespace modara {

class Texture;
struct DRPhotoRect;

/// What a runner level's end hands to the photo screen, as the pointer that `Create` gives.
struct PhotoData {
  /// In the order in which they were taken.
  using PhotoList = std::vector<Asset<Texture>>;

  static std::shared_ptr<PhotoData> Create(std::shared_ptr<PhotoList> photos, int goodCount,
                                           const DRPhotoRect* pr) {
    return std::make_shared<PhotoData>(PhotoData{std::move(photos), goodCount, pr});
  }

  /// Shared with the level, which may still add to it.
  std::shared_ptr<PhotoList> Photos;
  int GoodCount = 0;
  /// A row of its table, which outlives every form.
  const DRPhotoRect* photoRect = nullptr;
};

}  // namespace modara
