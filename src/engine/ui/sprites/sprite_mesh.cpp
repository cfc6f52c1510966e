/*
 * Most sprites are laid out as a list of spans for each axis, and crossing the two lists gives the
 * quads. Slicing makes spans for the ends and the middle, stretching makes one per axis, and Cover
 * adds a single quad directly. A partial fill either shortens the area before slicing or clips the
 * finished quads. That clipping goes over every vertex in the mesh, including ones that were there
 * before.
 */
#include "engine/ui/sprites/sprite_mesh.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/drawing/convex_clip.h"

namespace modara {
namespace {

/// Tiles are stretched rather than grow more numerous than this along an axis.
constexpr float kMostTiles = 64;
/// A middle squeezed further would be read from a blurred mip level, so it is cut short instead.
constexpr float kMostSqueeze = 0.6f;

/// A stretch of one axis, and the part of the sprite, in its own units, that covers it.
struct Span {
  float from, to;
  float sourceFrom, sourceTo;
  /// The stretched middle of a sliced sprite.
  bool middle = false;
};

// Tile takes the sliced path even without a border; Stretch, Contain and Cover ignore the border.
bool IsSliced(const Sprite& sprite, ImageMode mode) {
  return mode == ImageMode::Tile || (mode == ImageMode::Auto && sprite.border != Insets{});
}

float CornerScale(const Sprite& sprite, Vec2 size, float sliceScale) {
  const Vec2 border = sprite.border.Total();
  float scale = sliceScale;
  // A border on x only ties the ends to the height: a sprite 20 high drawn 40 high doubles its
  // ends.
  if (border.x > 0 && border.y == 0) scale *= size.y / sprite.size.y;
  if (border.y > 0 && border.x == 0) scale *= size.x / sprite.size.x;
  for (const int axis : {0, 1}) {
    // Without this limit the two ends would overlap: borders of 24 in a width of 18 allow a scale
    // of at most 0.75.
    if (border[axis] > 0) scale = std::min(scale, size[axis] / border[axis]);
  }
  return scale;
}

std::vector<Span> StretchedSpans(const Sprite& sprite, const Rect& area, int axis) {
  // Padding stretches with the sprite and lands outside the area: a sprite 20 wide with 2 of
  // padding, drawn 40 wide, starts 4 units before the left edge.
  const float scale = area.Size()[axis] / sprite.size[axis];
  const float before = sprite.padding.Low()[axis];
  const float after = sprite.padding.High()[axis];
  return {{area.Min()[axis] - before * scale, area.Max()[axis] + after * scale, -before,
           sprite.size[axis] + after}};
}

std::vector<Span> SlicedSpans(const Sprite& sprite, const Rect& area, int axis, float scale,
                              bool tiled) {
  const Vec2 border = sprite.border.Total();
  // The axis without a border stretches whole, even when tiling, if the other axis has one.
  if (border[axis] == 0 && border[1 - axis] > 0) return StretchedSpans(sprite, area, axis);
  const float size = sprite.size[axis];
  const float before = sprite.padding.Low()[axis];
  const float after = sprite.padding.High()[axis];
  const float sourceFrom = sprite.border.Low()[axis];
  const float sourceTo = size - sprite.border.High()[axis];
  const float from = area.Min()[axis] + sourceFrom * scale;
  const float to = area.Max()[axis] - (size - sourceTo) * scale;

  std::vector<Span> spans{{area.Min()[axis] - before * scale, from, -before, sourceFrom}};
  const float middle = (sourceTo - sourceFrom) * scale;
  // Say the middle is 30 long at this scale. Tiled over 100, it makes four tiles, the last 10 long
  // and showing a third of the source. Untiled, the tile is the whole 100, one span. Untiled in a
  // gap of 12, the tile stays 18, so the span shows only the first two thirds of the middle.
  const float tile = tiled ? std::max(middle, (to - from) / kMostTiles)
                           : std::max(middle * kMostSqueeze, to - from);
  const int tiles = to > from ? static_cast<int>(std::ceil((to - from) / tile)) : 0;
  for (int i = 0; i < tiles; ++i) {
    const float start = from + tile * static_cast<float>(i);
    const float end = std::min(start + tile, to);
    spans.push_back(
        {start, end, sourceFrom, Lerp(sourceFrom, sourceTo, (end - start) / tile), !tiled});
  }
  spans.push_back({to, area.Max()[axis] + after * scale, sourceTo, size + after});
  // A side with neither border nor padding gives a span of no length, which would only add empty
  // quads.
  std::erase_if(spans, [](const Span& span) { return span.to <= span.from; });
  return spans;
}

void AddGrid(const Sprite& sprite, const std::vector<Span>& columns, const std::vector<Span>& rows,
             Color color, UiMesh& mesh) {
  for (const Span& y : rows) {
    for (const Span& x : columns) {
      // This is the index of the quad about to be added, at four vertices each, so it must be
      // taken before AddQuad.
      if (x.middle && y.middle) mesh.fills.push_back(mesh.vertices.size() / 4);
      mesh.AddQuad(Rect::FromCorners({x.from, y.from}, {x.to, y.to}),
                   Rect::FromCorners(sprite.UvAt({x.sourceFrom, y.sourceFrom}),
                                     sprite.UvAt({x.sourceTo, y.sourceTo})),
                   color);
    }
  }
}

void AddUnsliced(const Sprite& sprite, Rect area, ImageMode mode, Color color, UiMesh& mesh) {
  const Vec2 ratio = area.Size() / sprite.size;
  if (mode == ImageMode::Cover) {
    // The part of the sprite that stays visible, in its own units: 20 by 10 over 40 by 40 has
    // ratios 2 and 4, so the central 10 by 10 is shown. Padding is not drawn.
    const Vec2 shown = area.Size() / std::max(ratio.x, ratio.y);
    mesh.AddQuad(area,
                 Rect::FromCorners(sprite.UvAt((sprite.size - shown) / 2.f),
                                   sprite.UvAt((sprite.size + shown) / 2.f)),
                 color);
    return;
  }
  if (mode == ImageMode::Contain) {
    // The smaller ratio fits both axes: 20 by 10 in 40 by 40 becomes 40 by 20, centred.
    const Vec2 half = sprite.size * std::min(ratio.x, ratio.y) / 2.f;
    area = Rect::FromCorners(area.Center() - half, area.Center() + half);
  }
  AddGrid(sprite, StretchedSpans(sprite, area, 0), StretchedSpans(sprite, area, 1), color, mesh);
}

void Keep(const std::vector<ConvexArea>& parts, UiMesh& mesh) {
  std::vector<UiVertex> kept;
  // Each part is cut from the same untouched vertices, so parts that overlapped would draw their
  // common area twice.
  for (const ConvexArea& part : parts) ClipQuads(mesh.vertices, part, kept);
  mesh.vertices = std::move(kept);
}

/// A sector can be wider than a half turn, so it comes as up to two convex parts.
std::vector<ConvexArea> Sector(Vec2 center, float amount, bool clockwise) {
  const float side = clockwise ? 1 : -1;
  // The direction of travel after that many turns: clockwise, it points right at 0 and down at a
  // quarter.
  const auto onwards = [&](float turns) {
    return Vec2(side * std::cos(turns * 2 * kPi), -std::sin(turns * 2 * kPi));
  };
  std::vector<ConvexArea> parts;
  for (const float from : {0.f, 0.5f}) {
    if (amount <= from) break;
    // Each part lies ahead of its start and behind its end, at most half a turn on. An amount of
    // 0.75 gives the right half, then the lower left quarter.
    parts.push_back({{center, onwards(from)}, {center, -onwards(std::min(amount, from + 0.5f))}});
  }
  return parts;
}

Vec2 Heading(FillDirection fill) {
  if (fill == FillDirection::Up) return {0, 1};
  if (fill == FillDirection::Down) return {0, -1};
  // Turns also end up here, but their heading plays no part in the cut.
  return {fill == FillDirection::Left ? -1 : 1, 0};
}

/// The first `length` units of `area` on the way along `heading`.
Rect Beginning(const Rect& area, Vec2 heading, float length) {
  // The heading's zero component leaves the other axis alone. For 30 of a width of 100, going
  // right pulls the maximum back by 70, and going left moves the minimum forward by 70.
  const Vec2 rest = area.Size() - length;
  return Rect::FromCorners(area.Min() - glm::min(heading, 0.f) * rest,
                           area.Max() - glm::max(heading, 0.f) * rest);
}

}  // namespace

void BuildSpriteMesh(const Sprite& sprite, const Rect& area, const ImageLook& look, Color color,
                     UiMesh& mesh) {
  // Set before the early return, so that even a mesh with nothing to draw has its shading and
  // texture.
  mesh.shading = sprite ? UiShading::Picture : UiShading::Solid;
  mesh.texture = sprite.texture;
  if (area.IsEmpty() || look.fillAmount <= 0) return;
  const bool turns =
      look.fill == FillDirection::Clockwise || look.fill == FillDirection::CounterClockwise;
  const Vec2 heading = Heading(look.fill);
  const int axis = heading.x != 0 ? 0 : 1;
  const float filled = area.Size()[axis] * look.fillAmount;
  bool cut = look.fillAmount < 1;

  if (!sprite) {
    mesh.AddQuad(area, {}, color);
  } else if (IsSliced(sprite, look.mode)) {
    // Taken from the full area, not the shortened one, so the corners keep their size while the
    // bar fills.
    const float scale = CornerScale(sprite, area.Size(), look.sliceScale);
    const float ends = sprite.border.Total()[axis] * scale;
    const bool shortens = cut && !turns && ends > 0;
    // With ends of 20 in a bar of 100, a fill of 0.5 is drawn as a complete bar of 50 and needs no
    // cut. A fill of 0.1 is drawn 20 long, the least that holds both ends, and then cut at 10.
    const Rect drawn = shortens ? Beginning(area, heading, std::max(filled, ends)) : area;
    if (shortens && filled >= ends) cut = false;
    const bool tiled = look.mode == ImageMode::Tile;
    AddGrid(sprite, SlicedSpans(sprite, drawn, 0, scale, tiled),
            SlicedSpans(sprite, drawn, 1, scale, tiled), color, mesh);
  } else {
    AddUnsliced(sprite, area, look.mode, color, mesh);
  }

  if (cut && turns) {
    Keep(Sector(area.Center(), look.fillAmount, look.fill == FillDirection::Clockwise), mesh);
  } else if (cut) {
    // The front is measured over the full area: 0.3 of a width of 100 lies 20 left of the centre.
    // Everything behind it stays, including padding on the starting side.
    const Vec2 front = area.Center() + heading * (filled - area.Size()[axis] / 2);
    Keep({{HalfPlane(front, -heading)}}, mesh);
  }
}

}  // namespace modara
