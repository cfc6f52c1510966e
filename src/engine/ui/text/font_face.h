#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/base/math.h"

namespace modara {

/// A glyph chosen by shaping. Lengths are in ems.
struct ShapedGlyph {
  std::uint32_t id = 0;
  int character = 0;  ///< Index of the first character of the cluster that the glyph belongs to.
  float advance = 0;
  Vec2 offset{};
};

/// A glyph's outline as closed loops of points, in ems, y up.
using GlyphOutline = std::vector<std::vector<Vec2>>;

/// A colour glyph's picture, as its font stores it.
struct GlyphBitmap {
  int width = 0;
  int height = 0;
  float texelsPerEm = 0;
  Vec2 corner{};                   ///< The bottom left, in ems from the glyph's origin.
  std::vector<std::uint8_t> rgba;  ///< Straight alpha, bottom row first; empty for no picture.
};

/// One installed font file. It is mapped, not read, so opening a large one costs next to nothing.
class FontFace {
 public:
  /// Opens the member of `family` nearest to a CSS weight (400 regular, 900 black). Null when the
  /// family is not installed.
  static std::unique_ptr<FontFace> Open(const std::string& family, int cssWeight);
  /// Starts reading the list of installed fonts on a thread of its own, which the first `Open`
  /// would otherwise do, for some 10 ms. Optional, and only the first call counts.
  static void ListFontsAhead();
  ~FontFace();

  bool Has(char32_t character) const;

  /// Shapes the characters [begin, end) of `text`, left to right; the rest is context.
  std::vector<ShapedGlyph> Shape(std::span<const char32_t> text, int begin, int end) const;

  /// Empty for a colour face, whose glyphs are pictures.
  GlyphOutline Outline(std::uint32_t glyph) const;

  /// Whether the glyphs are colour pictures, of one size, drawn scaled to the text's, rather than
  /// outlines.
  bool IsColor() const { return isColor; }
  /// The glyph's picture at its finest size; empty for a face of outlines.
  GlyphBitmap Bitmap(std::uint32_t glyph) const;

  /// How far the outlines must be grown, in ems, to look as heavy as the weight asked for.
  float Emboldening() const { return emboldening; }

 private:
  struct Handles;

  FontFace(std::unique_ptr<Handles> handles, float emboldening);

  std::unique_ptr<Handles> handles;
  float emboldening;
  bool isColor = false;
};

}  // namespace modara
