/*
 * Builds a ribbon that faces the camera, anew for each `AddDraws`, because its shape depends on
 * the view. Each stretch between neighbouring points gets its own round caps, and where two
 * stretches meet their caps overlap to round the corner.
 */
#include "engine/render/line_visual.h"

#include <cmath>

#include "engine/render/draw_queue.h"
#include "engine/scene/fields.h"

namespace modara {
namespace {

constexpr int kCapSteps = 8;

/// Adds one stretch with its round ends, as a fan. `travelled` is the length of those before it.
void AddStretch(MeshData& ribbon, Vec3 from, Vec3 to, float travelled, float width,
                const View& view) {
  const Vec3 toEye =
      view.lens.orthographic ? -view.forward : Normalized(view.position - (from + to) / 2.0f);
  const Vec3 side = Normalized(glm::cross(toEye, to - from));
  const Vec3 ahead = glm::cross(side, toEye);
  const uint32_t first = ribbon.vertices.size();
  // The two half circles join into one outline of 18 vertices: round `to` from one side to the
  // other, then back round `from`.
  for (const float end : {1.0f, -1.0f}) {
    const Vec3 center = end > 0 ? to : from;
    // Texture coordinates count in widths: 2 units along a line of width 0.5, u is 4.
    const float along = (travelled + glm::distance(from, center)) / width;
    for (int step = 0; step <= kCapSteps; ++step) {
      const float turn = kPi * step / kCapSteps;
      const Vec2 offset = Vec2(std::sin(turn), -std::cos(turn)) * end / 2.0f;
      ribbon.vertices.push_back({.position = center + (ahead * offset.x + side * offset.y) * width,
                                 .normal = toEye,
                                 .uv = Vec2(along, 0.5f) + offset});
    }
  }
  // The outline is convex, so a fan from its first vertex fills it with 16 triangles.
  for (uint32_t next = first + 2; next < ribbon.vertices.size(); ++next) {
    ribbon.indices.insert(ribbon.indices.end(), {first, next - 1, next});
  }
}

}  // namespace

void LineVisual::Describe(Fields& fields) {
  Visual::Describe(fields);
  fields.Optional("points", points);
  fields.Optional("width", width);
  fields.Optional("material", material);
}

void LineVisual::AddDraws(DrawQueue& queue) {
  if (points.size() < 2 || !material || width <= 0) return;
  MeshData ribbon;
  float length = 0;
  for (size_t i = 1; i < points.size(); ++i) {
    AddStretch(ribbon, points[i - 1], points[i], length, width, queue.View());
    length += glm::distance(points[i - 1], points[i]);
  }
  geometry.SetVertices(ribbon.vertices.data(), ribbon.vertices.size());
  geometry.SetIndices(ribbon.indices);
  // Each point lies within half the length of this middle, since its distances to both ends add up
  // to at most the length.
  queue.AddMesh({&geometry, 0, ribbon.indices.size(), material.get()}, SortingOrder(),
                (points.front() + points.back()) / 2.0f, length / 2);
}

}  // namespace modara
