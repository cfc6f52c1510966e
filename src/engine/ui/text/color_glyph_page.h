#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <vector>

#include "engine/ui/text/glyph_atlas.h"

namespace modara {

struct GlyphBitmap;

/// The pictures of colour glyphs, packed into one RGBA texture as they are first drawn, at their
/// font's finest size and with room for mip levels between them. The first page is made when the
/// first colour glyph is drawn. When one is full a new page takes over, twice as large up to a
/// limit; the old texture lasts as long as a label's mesh holds it. A page keeps no copy of its
/// pixels: new glyphs have it drawn afresh from the font, whole, so that its mip levels are made
/// as a picture's are rather than by the GL, which costs a software renderer a tenth of a second
/// of compiling.
class ColorGlyphPage {
 public:
  /// Nine emoji at first. The sides are no powers of two, as the sprites' atlases are not, which
  /// spares a software renderer a shader compiled for such pictures alone.
  static constexpr int kFirstSide = 432;
  static constexpr int kLargestSide = 2 * kFirstSide;

  using Entry = GlyphAtlas::Entry;

  /// A page that holds all of the colour glyphs among `glyphs`, or as many as one can. Valid
  /// until the next call.
  static const ColorGlyphPage& Holding(std::span<const PlacedGlyph> glyphs);

  /// Null for a glyph that is no colour glyph, or whose font has no picture of it.
  const Entry* Find(const PlacedGlyph& glyph) const;
  const std::shared_ptr<Texture>& Picture() const { return texture; }

 private:
  explicit ColorGlyphPage(int side);

  using Key = std::pair<const FontFace*, std::uint32_t>;

  /// False when there is no room for one of them.
  bool AddAll(std::span<const PlacedGlyph> glyphs);
  /// False when it finds no room.
  bool Add(const Key& key, const GlyphBitmap& bitmap);
  void Paint() const;

  int side;
  std::shared_ptr<Texture> texture;
  std::map<Key, Entry> entries;
  /// Where each picture's first row begins in the texture.
  std::vector<std::pair<Key, IVec2>> corners;
  IVec2 cursor{0};
  int rowHeight = 0;
};

}  // namespace modara
