/*
 * Arranges sprites on atlas pages in rows of padded cells. `PackPages` gives each large sprite its
 * own page and sorts the others by group; `PackGroup` then assigns positions, and `Compose` draws
 * a page once its placements are known. Placements point at the caller's sprites, so that vector
 * must outlive the pages and must not reallocate.
 */
#include "bake/sprites/page_packer.h"

#include <algorithm>
#include <map>

namespace modara::bake {
namespace {

/// A full page takes about a quarter of the longest frame allowed to decode.
constexpr int kPageSide = 1024;
constexpr int kLargeArea = 350 * 350;
/// Edge pixels are repeated this far, and cells are multiples of `kGrid`, so that the first two
/// mip levels never mix neighbours.
constexpr int kMargin = 2;
constexpr int kGrid = 4;

// Adds both margins and rounds up to the grid: 12 pixels need 16, and 13 need 17, which becomes
// 20.
int CellSide(int pixels) { return (pixels + 2 * kMargin + kGrid - 1) / kGrid * kGrid; }

bool IsLarge(const Image& image) {
  // The second test catches long, thin sprites. A side of 1020 pixels still makes a cell of 1024,
  // but 1021 makes 1028, which `PackGroup` could not fit on any page.
  return image.Width() * image.Height() >= kLargeArea ||
         CellSide(std::max(image.Width(), image.Height())) > kPageSide;
}

Page Compose(std::vector<Placement> placements) {
  int width = 0;
  int height = 0;
  for (const auto& [sprite, x, y] : placements) {
    // A placement holds the sprite's corner, so the cell begins `kMargin` before it. The page is
    // cut to the cells' far edges and may be smaller than `kPageSide`.
    width = std::max(width, x - kMargin + CellSide(sprite->image.Width()));
    height = std::max(height, y - kMargin + CellSide(sprite->image.Height()));
  }
  Page page{Image(width, height), std::move(placements)};
  for (const auto& [sprite, x, y] : page.placements) {
    const Image& from = sprite->image;
    for (int v = -kMargin; v < CellSide(from.Height()) - kMargin; ++v) {
      for (int u = -kMargin; u < CellSide(from.Width()) - kMargin; ++u) {
        // Clamping repeats the edge pixels through the margin and the rounding slack. With a width
        // of 10 the cell is 16 wide, so `u` runs from -2 to 13: -2 and -1 read column 0, and 10 to
        // 13 read column 9.
        page.image.At(x + u, y + v) =
            from.At(std::clamp(u, 0, from.Width() - 1), std::clamp(v, 0, from.Height() - 1));
      }
    }
  }
  return page;
}

/// Fills rows from the left, tallest sprites first.
void PackGroup(std::vector<const Sprite*> sprites, std::vector<Page>& pages) {
  // A stable sort keeps sprites of equal height in their incoming order, so the same input gives
  // the same layout.
  std::stable_sort(sprites.begin(), sprites.end(), [](const Sprite* a, const Sprite* b) {
    return a->image.Height() > b->image.Height();
  });
  std::vector<Placement> placements;
  int x = 0;
  int y = 0;
  int rowEnd = 0;
  for (const Sprite* sprite : sprites) {
    const int width = CellSide(sprite->image.Width());
    const int height = CellSide(sprite->image.Height());
    if (x + width > kPageSide) {
      x = 0;
      y = rowEnd;
    }
    // This can't happen for the first sprite of a page, since `IsLarge` has kept out cells taller
    // than a page; so no empty page is composed.
    if (y + height > kPageSide) {
      pages.push_back(Compose(std::move(placements)));
      // A moved-from vector has no specified contents, so it is cleared before it is used again.
      placements.clear();
      x = y = rowEnd = 0;
    }
    placements.push_back({sprite, x + kMargin, y + kMargin});
    x += width;
    rowEnd = std::max(rowEnd, y + height);
  }
  pages.push_back(Compose(std::move(placements)));
}

}  // namespace

std::vector<Page> PackPages(const std::vector<Sprite>& sprites) {
  std::vector<Page> pages;
  std::map<std::string, std::vector<const Sprite*>> groups;
  for (const Sprite& sprite : sprites) {
    if (IsLarge(sprite.image)) {
      // A large sprite lies at 0, 0 without a margin, as it has no neighbours.
      pages.push_back({sprite.image, {{&sprite}}});
    } else {
      groups[sprite.group].push_back(&sprite);
    }
  }
  // Groups come out in the order of their names, after the large sprites, which keeps page numbers
  // the same from run to run.
  for (auto& [name, group] : groups) PackGroup(std::move(group), pages);
  return pages;
}

}  // namespace modara::bake
