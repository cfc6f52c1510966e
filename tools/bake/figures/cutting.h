#pragma once

#include <functional>
#include <span>
#include <vector>

#include "bake/modelling/primitives.h"

// What skin and garments are cut with.

namespace modara::bake {

/// A number that changes with height: one number, or [[y, value], ...] by rising y.
class Profile {
 public:
  Profile(const JsonView& source, float fallback);

  /// Straight between the keys, level beyond them.
  float At(float y) const;
  std::vector<float> Heights() const;

 private:
  std::vector<Vec2> keys;
};

/// The heights from `low` to `high` at which a surface gets a row of vertices: both ends, those of
/// `shared` between them, and those of `extra` that are not next to another.
std::vector<float> Rows(float low, float high, std::span<const float> shared,
                        std::span<const float> extra = {});

/// A surface with a row of vertices at each of `rows`.
Surface Wrapped(int columns, const std::vector<float>& rows,
                const std::function<Vertex(float u, float y)>& vertexAt);

/// A cord along `vertexAt(t)` for t from 0 to 1, weighted as those vertices are. It is a ring when
/// the two ends meet.
Surface Cord(int segments, float radius, const std::function<Vertex(float t)>& vertexAt);

/// Blends (front, side, back) by an angle in radians from the front.
float Around(Vec3 values, float angle);

/// A torn edge: up to 1 on one column and down to -1 on the next.
float Tatter(float u, int columns);

/// The outline of a five-pointed star, of radius 1.
std::vector<Vec2> StarOutline(float innerRadius);

}  // namespace modara::bake
