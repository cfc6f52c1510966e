/*
 * Shapes a text once, at scale 1, then breaks it into lines at any width by adding up the stored
 * advances. The constructor shapes each run of characters that share a face and notes where lines
 * may end. `LineEnd` walks those notes, `Break` turns its answers into placed lines, and `Fit`
 * calls `Break` at one scale after another. A block leaves `Break` with its top left corner at the
 * origin, and `AlignIn` then moves it into place.
 */
#include "engine/ui/text/paragraph.h"

#include <algorithm>
#include <limits>

#include "engine/ui/text/breaks.h"
#include "engine/ui/text/font_fallback.h"
#include "engine/ui/text/unicode.h"

namespace modara {
namespace {

/// The baseline lies this far below a line's middle, in ems, which centres capitals and digits.
constexpr float kBaselineDrop = 0.36f;

/// Lets a text fit the very width that was measured for it, despite rounding.
constexpr float kSlack = 0.01f;

// Each round halves the range of scales still in question: from 0.5 to 1 it shrinks to 0.5 / 128,
// about 0.004.
constexpr int kFitRounds = 7;

}  // namespace

// The shifts add to the present places, so this expects a block fresh from `Break`. Its lines run
// from 0 down to -size.y, hence the `size.y` in `top`: with alignment.y at 0 the last line rests
// on area.y.
void TextBlock::AlignIn(const Rect& area, Vec2 alignment) {
  const float top = area.y + size.y + (area.height - size.y) * alignment.y;
  for (TextLine& line : lines) {
    const Vec2 shift(area.x + (area.width - line.box.width) * alignment.x, top);
    line.box.x += shift.x;
    line.box.y += shift.y;
    line.baseline += shift.y;
    for (int i = line.begin; i < line.end; ++i) glyphs[i].origin += shift;
  }
}

std::vector<Rect> TextBlock::Boxes(int begin, int end) const {
  std::vector<Rect> boxes;
  for (const TextLine& line : lines) {
    float pen = line.box.x;
    std::optional<Rect> box;
    for (int i = line.begin; i < line.end; pen += glyphs[i++].advance) {
      if (glyphs[i].character < begin || glyphs[i].character >= end) continue;
      if (!box) box = Rect{pen, line.box.y, 0, line.box.height};
      // Spaces that end a line lie past its box, so the width is cut there. A range of nothing but
      // such spaces comes to zero or less and gets no box.
      box->width = std::min(pen + glyphs[i].advance, line.box.x + line.box.width) - box->x;
    }
    if (box && box->width > 0) boxes.push_back(*box);
  }
  return boxes;
}

Paragraph::Paragraph(RichText source, const TextStyle& style)
    : text(std::move(source)), style(style) {
  std::vector<FontWeight> weights;
  for (const CharacterStyle& each : text.styles) {
    weights.push_back(each.bold ? FontWeight::Black : style.weight);
  }
  const std::vector<const FontFace*> faces = ChooseFaces(text.characters, weights);
  const int length = static_cast<int>(faces.size());
  for (int begin = 0, end = 0; begin < length; begin = end) {
    const FontFace& face = *faces[begin];
    while (end < length && faces[end] == &face) ++end;
    for (const ShapedGlyph& glyph : face.Shape(text.characters, begin, end)) {
      const float size = text.styles[glyph.character].size.value_or(style.size);
      const bool blank = IsControl(text.characters[glyph.character]);
      const bool isMark = glyph.advance == 0;
      // A mark is placed from the end of its base, so it must undo the space added there.
      const float spacing = style.tracking + face.Emboldening();
      // Half the spacing goes on each side of a glyph. With 0.1 em, a base is drawn 0.05 to the
      // right and the pen ends 0.1 further on, so its mark steps back 0.05 to stay over the base.
      glyphs.push_back({blank ? nullptr : &face, glyph.id, glyph.character,
                        (glyph.offset + Vec2(isMark ? -spacing / 2 : spacing / 2, 0)) * size, size,
                        blank || isMark ? 0 : (glyph.advance + spacing) * size});
    }
  }

  const std::vector<LineBreak> afterCharacter = FindLineBreaks(text.characters);
  std::vector<bool> startsCluster(text.characters.size() + 1);
  for (const std::size_t boundary : ClusterBoundaries(text.characters)) {
    startsCluster[boundary] = true;
  }
  breaks.resize(glyphs.size(), LineBreak::Never);
  cuttable.resize(glyphs.size());
  for (std::size_t i = 0; i + 1 < glyphs.size(); ++i) {
    const int next = glyphs[i + 1].character;
    if (next == glyphs[i].character) continue;
    // One glyph may stand for several characters. If it covers 0 to 2 and the next glyph starts at
    // 3, the break that counts is the one after character 2.
    breaks[i] = afterCharacter[next - 1];
    cuttable[i + 1] = startsCluster[next];
  }
}

bool Paragraph::IsSpaceAt(int glyph) const {
  return IsSpace(text.characters[glyphs[glyph].character]);
}

int Paragraph::LineEnd(int begin, float width, bool& splitsWord) const {
  const int count = static_cast<int>(glyphs.size());
  int wordEnd = begin;
  int clusterEnd = begin;
  float pen = 0;
  for (int i = begin; i < count; ++i) {
    if (i > begin && cuttable[i]) clusterEnd = i;
    pen += glyphs[i].advance;
    // Spaces may hang over the edge, and the first cluster is taken however wide it is, or `Break`
    // would never move on. With advances of 10 and a width of 35, "ab cd" overflows at c and ends
    // after the space; "abcd" overflows at d and is split before it.
    if (pen > width && !IsSpaceAt(i) && clusterEnd > begin) {
      if (wordEnd > begin) return wordEnd;
      splitsWord = true;
      return clusterEnd;
    }
    if (breaks[i] == LineBreak::Forced) return i + 1;
    if (breaks[i] == LineBreak::Allowed) wordEnd = i + 1;
  }
  return count;
}

TextBlock Paragraph::Break(float width, float scale) const {
  TextBlock block;
  block.glyphs = glyphs;
  for (int begin = 0, end = 0; begin < static_cast<int>(glyphs.size()); begin = end) {
    // The stored advances are at scale 1, so the width is divided rather than each advance
    // multiplied.
    end = LineEnd(begin, (width + kSlack) / scale, block.splitsWord);
    float largest = 0;
    for (int i = begin; i < end; ++i) largest = std::max(largest, glyphs[i].size * scale);
    const float height = largest * style.lineHeight;
    block.size.y += height;
    // At size 20 and line height 1.3 the first line is 26 high: its box runs from -26 to 0, and
    // its baseline is at -13 - 7.2 = -20.2.
    TextLine line{begin, end, Rect{0, -block.size.y, 0, height},
                  -block.size.y + height / 2 - largest * kBaselineDrop};
    float pen = 0;
    for (int i = begin; i < end; ++i) {
      PlacedGlyph& glyph = block.glyphs[i];
      glyph.origin = glyph.origin * scale + Vec2(pen, line.baseline);
      glyph.size *= scale;
      glyph.advance *= scale;
      pen += glyph.advance;
      if (!IsSpaceAt(i)) line.box.width = pen;
    }
    block.size.x = std::max(block.size.x, line.box.width);
    block.lines.push_back(line);
  }
  return block;
}

TextBlock Paragraph::Fit(Vec2 room, bool wrap, float leastScale) const {
  const float width = wrap ? room.x : std::numeric_limits<float>::infinity();
  // The spacing above the first line and below the last is empty, and may stick out.
  const auto fits = [&](const TextBlock& block, float scale) {
    const float leading = style.size * scale * (style.lineHeight - 1);
    // A single line is never too tall, only too wide.
    const bool lowEnough = block.lines.size() <= 1 || block.size.y - leading <= room.y + kSlack;
    return lowEnough && !block.splitsWord && block.size.x <= room.x + kSlack;
  };
  if (TextBlock full = Break(width); leastScale >= 1 || fits(full, 1)) return full;
  // Taken without a test, so the block returned at the end may still stick out of `room`.
  float fitting = leastScale;
  float tooLarge = 1;
  for (int round = 0; round < kFitRounds; ++round) {
    const float scale = (fitting + tooLarge) / 2;
    (fits(Break(width, scale), scale) ? fitting : tooLarge) = scale;
  }
  return Break(width, fitting);
}

}  // namespace modara
