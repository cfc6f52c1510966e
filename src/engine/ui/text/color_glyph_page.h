#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <span>

#include "engine/ui/text/glyph_atlas.h"

namespace modara {

struct GlyphBitmap;

/// The pictures of colour glyphs, packed into one RGBA texture as they are first drawn, at their
/// font's finest size and with room for mip levels between them. The first page is made when the
/// first colour glyph is drawn. When one is full a new page takes over, twice as large up to a
/// limit; the old texture lasts as long as a label's mesh holds it.
class ColorGlyphPage {
 public:
  static constexpr int kFirstSide = 512;
  static constexpr int kLargestSide = 2048;

  using Entry = GlyphAtlas::Entry;

  /// A page that holds all of the colour glyphs among `glyphs`, or as many as one can. Valid
  /// until the next call.
  static const ColorGlyphPage& Holding(std::span<const PlacedGlyph> glyphs);

  /// Null for a glyph that is no colour glyph, or whose font has no picture of it.
  const Entry* Find(const PlacedGlyph& glyph) const;
  const std::shared_ptr<Texture>& Picture() const { return texture; }

 private:
  explicit ColorGlyphPage(int side);

  /// False when there is no room for one of them.
  bool AddAll(std::span<const PlacedGlyph> glyphs);
  std::optional<Entry> Add(const GlyphBitmap& bitmap);

  int side;
  std::shared_ptr<Texture> texture;
  std::map<std::pair<const FontFace*, std::uint32_t>, Entry> entries;
  IVec2 cursor{0};
  int rowHeight = 0;
};

}  // namespace modara
