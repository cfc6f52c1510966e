/*
 * Packs colour glyph pictures into one texture in rows, left to right, starting a new row when a
 * picture does not fit beside the last. Holding adds the glyphs that are missing from the current
 * page, and replaces the page when one finds no room. A batch is placed first and painted once at
 * the end, from the places noted in `corners`. The keys are bare face pointers which Paint follows
 * again on later additions, so a face must outlive the page.
 */
#include "engine/ui/text/color_glyph_page.h"

#include <algorithm>
#include <optional>

#include "engine/render/texture.h"
#include "engine/ui/text/font_face.h"

namespace modara {
namespace {

/// Pictures start on multiples of this many texels, and keep as many apart, so that the mip
/// levels down to an eighth of the size mix no neighbour into a glyph's edge.
constexpr int kCell = 8;

int RoundUpToCell(int texels) { return (texels + kCell - 1) / kCell * kCell; }

}  // namespace

ColorGlyphPage::ColorGlyphPage(int side)
    : side(side), texture(std::make_shared<Texture>(side, side, Texture::Format::Rgba)) {}

const ColorGlyphPage& ColorGlyphPage::Holding(std::span<const PlacedGlyph> glyphs) {
  static std::optional<ColorGlyphPage> current;
  if (!current) current.emplace(ColorGlyphPage(kFirstSide));
  if (!current->AddAll(glyphs)) {
    // The old side is read before emplace destroys the old page. Its entries are not carried over:
    // the new page starts with these glyphs alone, and at the largest side it is no bigger than
    // the last.
    current.emplace(ColorGlyphPage(std::min(current->side * 2, kLargestSide)));
    current->AddAll(glyphs);
  }
  return *current;
}

const ColorGlyphPage::Entry* ColorGlyphPage::Find(const PlacedGlyph& glyph) const {
  const auto found = entries.find({glyph.face, glyph.id});
  return found != entries.end() && !found->second.area.IsEmpty() ? &found->second : nullptr;
}

bool ColorGlyphPage::AddAll(std::span<const PlacedGlyph> glyphs) {
  bool added = false;
  bool fits = true;
  for (const PlacedGlyph& glyph : glyphs) {
    const Key key(glyph.face, glyph.id);
    if (!glyph.face || !glyph.face->IsColor() || entries.contains(key)) continue;
    if (!(fits = Add(key, glyph.face->Bitmap(glyph.id)))) break;
    added = true;
  }
  if (added) Paint();
  return fits;
}

bool ColorGlyphPage::Add(const Key& key, const GlyphBitmap& bitmap) {
  if (bitmap.rgba.empty()) {
    // The empty entry records that there is no picture, so the font is not asked again, and Find
    // answers null for it.
    entries.emplace(key, Entry{});
    return true;
  }
  // The added cell keeps a gap even when the width is already a multiple: 136 texels take 144, so
  // three such pictures fit across 432.
  const int width = RoundUpToCell(bitmap.width) + kCell;
  const int height = RoundUpToCell(bitmap.height) + kCell;
  if (cursor.x + width > side) {
    cursor = {0, cursor.y + rowHeight};
    rowHeight = 0;
  }
  if (cursor.y + height > side || width > side) return false;
  const Vec2 size(bitmap.width, bitmap.height);
  entries.emplace(
      key, Entry{Rect::FromCorners(bitmap.corner, bitmap.corner + size / bitmap.texelsPerEm),
                 Rect::FromCorners(Vec2(cursor) / Vec2(side), (Vec2(cursor) + size) / Vec2(side))});
  corners.emplace_back(key, cursor);
  cursor.x += width;
  rowHeight = std::max(rowHeight, height);
  return true;
}

void ColorGlyphPage::Paint() const {
  // The vector starts zeroed, which leaves the gaps between pictures transparent.
  std::vector<std::uint8_t> pixels(size_t{4} * side * side);
  for (const auto& [key, corner] : corners) {
    const GlyphBitmap bitmap = key.first->Bitmap(key.second);
    const size_t row = size_t{4} * bitmap.width;
    for (int y = 0; y < bitmap.height; ++y) {
      std::copy_n(&bitmap.rgba[y * row], row,
                  &pixels[4 * (size_t{1} * (corner.y + y) * side + corner.x)]);
    }
  }
  // One patch that covers the texture, which is given its mip levels from these very pixels.
  texture->Update({0, 0, side, side}, pixels);
}

}  // namespace modara
