#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <span>

#include "engine/ui/text/paragraph.h"

namespace modara {

class Texture;
struct DistanceField;

/// The distance fields of glyphs, packed into one texture as they are first drawn. When it is full
/// a new atlas takes over, twice as large up to a limit; the old texture lasts as long as a label's
/// mesh holds it. A few alphabets fit the first one.
class GlyphAtlas {
 public:
  static constexpr int kFirstSide = 1024;
  static constexpr int kLargestSide = 2048;

  /// Where a field lies around its glyph's origin, in ems, and in the texture.
  struct Entry {
    Rect area;
    Rect uv;
  };

  /// An atlas that holds all of `glyphs`, or as many as one can. Valid until the next call.
  static const GlyphAtlas& Holding(std::span<const PlacedGlyph> glyphs);

  /// Null for a glyph that draws nothing.
  const Entry* Find(const PlacedGlyph& glyph) const;
  /// A slice through an underline, to be stretched to any length.
  const Entry& Underline() const { return underline; }
  const std::shared_ptr<Texture>& Picture() const { return texture; }

 private:
  explicit GlyphAtlas(int side);

  /// False when there is no room for one of them.
  bool AddAll(std::span<const PlacedGlyph> glyphs);
  std::optional<Entry> Add(const DistanceField& field);

  int side;
  std::shared_ptr<Texture> texture;
  std::map<std::pair<const FontFace*, std::uint32_t>, Entry> entries;
  Entry underline;
  IVec2 cursor{0};
  int rowHeight = 0;
};

}  // namespace modara
