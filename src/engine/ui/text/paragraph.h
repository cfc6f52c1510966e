#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/geometry.h"
#include "engine/base/math.h"
#include "engine/ui/text/fonts.h"
#include "engine/ui/text/rich_text.h"

namespace modara {

class FontFace;
enum class LineBreak : char;

/// How a text is set, apart from its colours.
struct TextStyle {
  FontWeight weight = FontWeight::Black;
  float size = 20;
  float tracking = 0;       ///< Extra space after each character, in ems.
  float lineHeight = 1.3f;  ///< In ems.
};

/// A glyph with its place in a `TextBlock`.
struct PlacedGlyph {
  const FontFace* face = nullptr;
  std::uint32_t id = 0;
  int character = 0;
  Vec2 origin{};  ///< On the baseline.
  float size = 0;
  float advance = 0;
};

/// The glyphs [begin, end) of a `TextBlock`, which share a baseline.
struct TextLine {
  int begin = 0;
  int end = 0;
  Rect box;  ///< Without the spaces that end the line.
  float baseline = 0;
};

/// A text broken into lines. Its top left corner is the origin, and y runs up.
struct TextBlock {
  std::vector<PlacedGlyph> glyphs;
  std::vector<TextLine> lines;
  Vec2 size{};
  bool splitsWord = false;  ///< A word was wider than a whole line.

  /// Moves the lines into `area`. `alignment` runs from (0, 0), bottom left, to (1, 1).
  void AlignIn(const Rect& area, Vec2 alignment);

  /// The boxes around the characters [begin, end), one for each line that they are on.
  std::vector<Rect> Boxes(int begin, int end) const;
};

/// A shaped text, which can be broken into lines at any width and scale without shaping it again.
class Paragraph {
 public:
  Paragraph() = default;
  Paragraph(RichText text, const TextStyle& style);

  const RichText& Source() const { return text; }

  /// Lines no wider than `width`, which may be infinite, with every size multiplied by `scale`.
  TextBlock Break(float width, float scale = 1) const;

  /// The largest block that fits `room`, its scale between `leastScale` and 1. It shrinks rather
  /// than split a word; without `wrap` its lines end only where the text says so.
  TextBlock Fit(Vec2 room, bool wrap, float leastScale) const;

 private:
  /// The first glyph of the line after the one that starts at `begin`.
  int LineEnd(int begin, float width, bool& splitsWord) const;
  bool IsSpaceAt(int glyph) const;

  RichText text;
  TextStyle style;
  std::vector<PlacedGlyph> glyphs;  // at scale 1, each origin relative to the pen
  std::vector<LineBreak> breaks;    // after each glyph
  std::vector<bool> cuttable;       // before each glyph, for a word wider than a line
};

}  // namespace modara
