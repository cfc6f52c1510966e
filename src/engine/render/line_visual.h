#pragma once

#include <utility>
#include <vector>

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/visual.h"

namespace modara {

/// A ribbon with round ends and corners, through points in the world, that faces the camera. With
/// fewer than two points, or no material, it shows nothing.
class LineVisual : public Visual {
 public:
  void Describe(Fields& fields) override;

  const std::vector<Vec3>& Points() const { return points; }
  void SetPoints(std::vector<Vec3> newPoints) { points = std::move(newPoints); }
  const Asset<Material>& GetMaterial() const { return material; }
  void SetMaterial(Asset<Material> newMaterial) { material = std::move(newMaterial); }

 protected:
  void AddDraws(DrawQueue& queue) override;

 private:
  std::vector<Vec3> points;
  float width = 0.1f;
  Asset<Material> material;
  GeometryBuffer geometry = MeshVertex::NewBuffer();
};

}  // namespace modara
