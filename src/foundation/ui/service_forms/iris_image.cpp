/*
 * Builds the image as a mesh of concentric heart-shaped rings around a hole. `BuildMesh` reads the
 * opening from the material and works outwards, each ring starting from the outline where the last
 * one ended.
 */
#include "foundation/ui/service_forms/iris_image.h"

#include <numbers>

#include "engine/scene/fields.h"
#include "engine/ui/ui_rect.h"

namespace modara {
namespace {

constexpr int kSides = 96;
/// Each band is this much larger than the one inside it.
constexpr float kBandGrowth = 1.16f;
/// The soft edge that stands in for anti-aliasing.
constexpr float kFeather = 1;

/// A point of a heart whose notch, its nearest point to the origin, is 1 away.
Vec2 HeartPoint(int side) {
  const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(side) / kSides;
  const float x = 16 * std::pow(std::sin(angle), 3.f);
  const float y = 13 * std::cos(angle) - 5 * std::cos(2 * angle) - 2 * std::cos(3 * angle) -
                  std::cos(4 * angle);
  // At side 0 the curve gives x = 0 and y = 13 - 5 - 2 - 1 = 5. Adding 4 and dividing by 9 puts
  // the notch at (0, 1).
  return Vec2(x, y + 4) / 9.f;
}

struct Outline {
  float size;
  Color color;
};

void AddRing(UiMesh& mesh, Vec2 centre, const Outline& inner, const Outline& outer) {
  const auto corner = [&](int side, const Outline& outline) {
    mesh.vertices.push_back(
        {.position = centre + HeartPoint(side) * outline.size, .color = outline.color});
  };
  // Four corners for each side make 96 * 4 = 384 vertices. The last side ends at corner 96, a full
  // turn, which closes the ring.
  for (int side = 0; side < kSides; ++side) {
    corner(side, inner);
    corner(side, outer);
    corner(side + 1, outer);
    corner(side + 1, inner);
  }
}

}  // namespace

void IrisImage::Describe(Fields& fields) {
  Graphic::Describe(fields);
  fields.Optional("bands", bands);
}

Material& IrisImage::EditMaterial() {
  // `BuildMesh` turns the opening into vertices, so a changed material alone would not move the
  // edge.
  MarkMeshDirty();
  return material;
}

void IrisImage::BuildMesh(UiMesh& mesh) {
  const Rect area = GetRect().Area();
  const float opening = material.Float(kOpening);
  if (opening <= 0) return mesh.AddQuad(area, {}, GetColor());

  // Transparent, but in the colour that comes next, so the soft edge fades only in alpha.
  Outline last{opening, (bands.empty() ? GetColor() : bands.front()).WithAlpha(0)};
  const auto addBand = [&](Color color, float size) {
    const Outline inner{last.size + kFeather, color};
    // From 100, a band runs from 101 to 116. From 5, the growth gives 5.8, less than the inner 6,
    // and the maximum keeps the ring from turning inside out.
    const Outline outer{std::max(size, inner.size), color};
    AddRing(mesh, area.Center(), last, inner);
    AddRing(mesh, area.Center(), inner, outer);
    last = outer;
  };
  for (const Color band : bands) addBand(band, last.size * kBandGrowth);
  // The corners are half a diagonal from the centre, so a whole one reaches past them.
  addBand(GetColor(), glm::length(area.Size()));
}

}  // namespace modara
