/*
 * Lets a finger rub holes into an image. Drags are turned from screen to cell coordinates, `Rub`
 * lowers the cover along the stroke, and `Stencil` makes the cover a texture that shapes the drawn
 * image. The cover is made at the first stroke; until then there is no stencil and the image is
 * drawn whole.
 */
#include "engine/ui/controls/scratch_layer.h"

#include "engine/render/texture.h"
#include "engine/scene/fields.h"

namespace modara {
namespace {

constexpr uint8_t kCovered = 255;
constexpr uint8_t kHalfCovered = 128;
/// In cells, each of which is one canvas unit.
constexpr float kSoftEdge = 2;

float DistanceToSegment(Vec2 point, Vec2 a, Vec2 b) {
  // The test avoids 0 / 0 for a tap, whose stroke begins and ends at one point.
  const float along = a == b ? 0 : glm::dot(point - a, b - a) / glm::dot(b - a, b - a);
  return glm::distance(point, Lerp(a, b, along));
}

}  // namespace

void ScratchLayer::Describe(Fields& fields) {
  UiImage::Describe(fields);
  fields.Optional("brushRadius", brushRadius);
  fields.Optional("scratchable", scratchable);
}

float ScratchLayer::ErasedFraction() const {
  return cover.empty() ? 0 : static_cast<float>(erasedCells) / static_cast<float>(cover.size());
}

void ScratchLayer::Reset() {
  cover.clear();
  // A later cover may have other dimensions, so the texture goes with it.
  coverTexture = nullptr;
  erasedCells = 0;
  lastPoint.reset();
}

void ScratchLayer::OnPointerDown(const PointerEvent& event) {
  lastPoint.reset();
  OnDrag(event);
}

void ScratchLayer::OnDrag(const PointerEvent& event) {
  const Rect area = GetRect().Area();
  const std::optional<Vec2> point = GetRect().ScreenToLocal(event.position);
  // Stored before the checks, so that a drag made while `scratchable` is false leaves no line to
  // catch up on later.
  const std::optional<Vec2> previous = std::exchange(lastPoint, point);
  if (!scratchable || !point || point == previous || area.IsEmpty()) return;
  if (cover.empty()) {
    cells = glm::ceil(area.Size());
    const int cellCount = cells.x * cells.y;
    cover.assign(static_cast<size_t>(cellCount), kCovered);
  }
  // The cell count is fixed when the cover is made, so holes stretch with a layer resized
  // afterwards.
  const auto inCells = [&](Vec2 local) { return (local - area.Min()) / area.Size() * Vec2(cells); };
  const int before = erasedCells;
  Rub(inCells(previous.value_or(*point)), inCells(*point));
  if (erasedCells != before) erased.Emit(ErasedFraction());
}

void ScratchLayer::Rub(Vec2 from, Vec2 to) {
  const float reach = brushRadius + kSoftEdge;
  const IVec2 low = glm::max(glm::min(from, to) - reach, 0.f);
  const IVec2 high = glm::min(glm::max(from, to) + reach, Vec2(cells));
  for (int y = low.y; y < high.y; ++y) {
    for (int x = low.x; x < high.x; ++x) {
      const float outside = DistanceToSegment(Vec2(x, y) + 0.5f, from, to) - brushRadius;
      // The soft edge straddles the brush radius: 1 unit inside gives 0, the radius itself 127, 1
      // unit outside 255.
      const auto left = static_cast<uint8_t>(Clamp01(outside / kSoftEdge + 0.5f) * kCovered);
      const int index = y * cells.x + x;
      uint8_t& cell = cover[static_cast<size_t>(index)];
      // Cover only ever falls, so a cell crosses the half mark once and is counted once.
      if (cell >= kHalfCovered && left < kHalfCovered) ++erasedCells;
      cell = std::min(cell, left);
    }
  }
  textureIsStale = true;
}

const UiMesh* ScratchLayer::Stencil() {
  if (cover.empty()) return nullptr;
  if (!coverTexture) coverTexture = std::make_shared<Texture>(cells.x, cells.y);
  if (std::exchange(textureIsStale, false)) {
    std::vector<uint8_t> rgba(cover.size() * 4, kCovered);
    // Only alpha carries the cover; the colour stays white.
    for (size_t i = 0; i < cover.size(); ++i) rgba[i * 4 + 3] = cover[i];
    coverTexture->Update({0, 0, cells.x, cells.y}, rgba);
  }
  stencil.texture = coverTexture;
  stencil.vertices.clear();
  // It reaches past the rectangle, where its edge repeats, so that the sprite keeps its shadow.
  const Rect area = GetRect().Area();
  stencil.AddQuad(Rect::FromCorners(area.Min() - area.Size(), area.Max() + area.Size()),
                  Rect::FromCorners(Vec2(-1), Vec2(2)), kWhite);
  return &stencil;
}

}  // namespace modara
