#pragma once

#include <functional>
#include <vector>

#include "bake/modelling/curves.h"
#include "bake/modelling/surface.h"

// Every primitive comes white, with smooth normals that point away from what it encloses; a flat
// one needs `Surface::FaceTowards`. Its uv runs from 0 to 1: u around it, v along it.

namespace modara::bake {

/// Samples `vertexAt(u, v)` over the unit square, leaving out triangles that have no area. All but
/// the normal is kept as `vertexAt` gives it.
Surface Grid(int columns, int rows, const std::function<Vertex(float u, float v)>& vertexAt);

/// A tube along a spline, open at an end unless its radius there is 0.
struct Tube {
  std::vector<Vec3> path;
  /// Spread evenly along the path.
  std::vector<float> radii;
  int sides = 6;
  int segments = 6;
  /// The thickness as a share of the width.
  float flat = 1;
  /// Where the thin axis, which is also u = 0, points at a place on the path. Unset: any way.
  std::function<Vec3(Vec3)> outward = {};
};
Surface Sweep(const Tube& tube);

/// Turns a profile of (radius, y) about the y axis. With `segments` the profile is a spline cut
/// into so many; with 0 its points are the rows.
Surface Lathe(const std::vector<Vec2>& profile, int sides, int segments = 0);

/// An ellipsoid around the origin, with its poles on the y axis and v rising.
Surface Blob(Vec3 radii, int sides = 8, int segments = 5);

/// A closed tube through `pointAt(angle)`, for angles in radians from 0 to a full turn. Here u runs
/// along the loop.
Surface Loop(const std::function<Vec3(float angle)>& pointAt, float radius, int segments,
             int sides = 4);

}  // namespace modara::bake
