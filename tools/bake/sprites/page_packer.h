#pragma once

#include <vector>

#include "bake/sprites/sprite.h"

namespace modara::bake {

/// Where a sprite's top left pixel lies.
struct Placement {
  const Sprite* sprite = nullptr;
  int x = 0;
  int y = 0;
};

/// One atlas page: its picture, and where each of its sprites lies on it.
struct Page {
  Image image;
  std::vector<Placement> placements;
};

/// Lays the sprites out on small pages, since the game loads a page only when it first shows
/// something of it. Groups never share a page, and a large sprite gets one to itself.
std::vector<Page> PackPages(const std::vector<Sprite>& sprites);

}  // namespace modara::bake
