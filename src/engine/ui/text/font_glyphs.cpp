// The glyphs of a `FontFace`: outlines for distance fields, and the pictures of colour faces.

#include <freetype/ftoutln.h>

#include <algorithm>
#include <cmath>

#include "engine/ui/text/font_handles.h"

namespace modara {
namespace {

/// How far a flattened curve may stray from the true one, in ems.
constexpr float kFlatness = 0.0008f;

/// Receives an outline from FreeType and turns its curves into short lines.
struct Flattener {
  GlyphOutline loops;
  float emsPerUnit = 0;

  Vec2 Point(const FT_Vector* point) const { return Vec2(point->x, point->y) * emsPerUnit; }

  // Continues the current loop from its last point, which is not added again, so a MoveTo must
  // have come first.
  void Cubic(Vec2 b, Vec2 c, Vec2 d) {
    const Vec2 a = loops.back().back();
    const float bend = std::max(glm::length(a - 2.f * b + c), glm::length(b - 2.f * c + d));
    // A cubic cut into n equal steps strays at most 0.75 * bend / n² from its chords, solved here
    // for n. A bend of 0.1 em gives the root of 93.75, about 9.7, hence 10 steps; a straight,
    // evenly spaced curve takes one.
    const int steps = 1 + static_cast<int>(std::sqrt(0.75f * bend / kFlatness));
    for (int step = 1; step <= steps; ++step) {
      const float t = static_cast<float>(step) / static_cast<float>(steps);
      const float s = 1 - t;
      loops.back().push_back(s * s * s * a + 3 * s * s * t * b + 3 * s * t * t * c + t * t * t * d);
    }
  }

  // FreeType hands back as `user` the Flattener given to FT_Outline_Decompose. A result other than
  // 0 would stop the walk.
  static int MoveTo(const FT_Vector* to, void* user) {
    auto& self = *static_cast<Flattener*>(user);
    self.loops.push_back({self.Point(to)});
    return 0;
  }

  static int LineTo(const FT_Vector* to, void* user) {
    auto& self = *static_cast<Flattener*>(user);
    self.loops.back().push_back(self.Point(to));
    return 0;
  }

  // Raises the quadratic to the cubic that traces the same curve, each control point lying two
  // thirds of the way from an end to the old one. In one coordinate, 0, 3, 6 becomes 0, 2, 4, 6.
  static int ConicTo(const FT_Vector* control, const FT_Vector* to, void* user) {
    auto& self = *static_cast<Flattener*>(user);
    const Vec2 pull = 2.f * self.Point(control);
    self.Cubic((self.loops.back().back() + pull) / 3.f, (self.Point(to) + pull) / 3.f,
               self.Point(to));
    return 0;
  }

  static int CubicTo(const FT_Vector* b, const FT_Vector* c, const FT_Vector* to, void* user) {
    auto& self = *static_cast<Flattener*>(user);
    self.Cubic(self.Point(b), self.Point(c), self.Point(to));
    return 0;
  }
};

}  // namespace

GlyphOutline FontFace::Outline(std::uint32_t glyph) const {
  static constexpr FT_Outline_Funcs kSteps{
      Flattener::MoveTo, Flattener::LineTo, Flattener::ConicTo, Flattener::CubicTo, 0, 0};
  // Unscaled loading leaves the points in font units, without hinting, which is what `emsPerUnit`
  // expects. A glyph without contours, such as a space, gives no loops.
  if (isColor || FT_Load_Glyph(handles->face, glyph, FT_LOAD_NO_SCALE) != 0) return {};
  Flattener flattener{{}, handles->emsPerUnit};
  FT_Outline_Decompose(&handles->face->glyph->outline, &kSteps, &flattener);
  // A member of a local is not moved from implicitly, so without std::move the loops would be
  // copied.
  return std::move(flattener.loops);
}

GlyphBitmap FontFace::Bitmap(std::uint32_t glyph) const {
  FT_Face face = handles->face;
  if (!isColor || FT_Load_Glyph(face, glyph, FT_LOAD_COLOR) != 0) return {};
  const FT_GlyphSlot slot = face->glyph;
  const FT_Bitmap& bitmap = slot->bitmap;
  // Other pixel modes have a different layout from the four bytes per pixel read below, so they
  // count as no picture.
  if (bitmap.pixel_mode != FT_PIXEL_MODE_BGRA || bitmap.width == 0 || bitmap.rows == 0) return {};
  const int width = static_cast<int>(bitmap.width);
  const int height = static_cast<int>(bitmap.rows);
  // `bitmap_top` measures from the baseline up to the top edge, so taking off the height gives the
  // bottom: a top of 100 and a height of 128 put it 28 pixels below the baseline.
  GlyphBitmap picture{width, height, handles->pixelsPerEm,
                      Vec2(slot->bitmap_left, slot->bitmap_top - height) / handles->pixelsPerEm,
                      std::vector<std::uint8_t>(4 * static_cast<size_t>(width * height))};
  // FreeType gives premultiplied BGRA, top row first, and a pitch that may run upwards.
  for (int row = 0; row < height; ++row) {
    const std::uint8_t* from = bitmap.buffer + static_cast<std::ptrdiff_t>(row) * bitmap.pitch;
    std::uint8_t* to = picture.rgba.data() + 4 * static_cast<size_t>((height - 1 - row) * width);
    for (int column = 0; column < width; ++column, from += 4, to += 4) {
      const int alpha = from[3];
      // Divides the alpha back out, with half of it added for rounding: channel 64 at alpha 128
      // gives (16320 + 64) / 128 = 128. Alpha 0 must not reach the division, and the cap keeps a
      // channel above its alpha from wrapping round in a byte.
      const auto straight = [alpha](int channel) {
        return static_cast<std::uint8_t>(
            alpha == 0 ? 0 : std::min(255, (channel * 255 + alpha / 2) / alpha));
      };
      to[0] = straight(from[2]);
      to[1] = straight(from[1]);
      to[2] = straight(from[0]);
      to[3] = static_cast<std::uint8_t>(alpha);
    }
  }
  return picture;
}

}  // namespace modara
