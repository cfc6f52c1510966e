#pragma once

#include <memory>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/geometry.h"

namespace modara {

class Texture;

/// A corner of a UI mesh's triangles.
struct UiVertex {
  Vec2 position{0};
  Vec2 uv{0};
  Color color;
  /// For text: the level of the distance field at which the shape ends.
  float edge = 0;
};

/// How a mesh's texture and vertex colours become pixels.
enum class UiShading { Solid, Picture, Gray, Glyphs };

/// What a graphic draws, in its object's local space.
struct UiMesh {
  /// Four for each convex quad: bottom left, top left, top right, bottom right. A triangle repeats
  /// its last corner.
  std::vector<UiVertex> vertices;
  UiShading shading = UiShading::Solid;
  std::shared_ptr<const Texture> texture;
  /// Adds its light to what is behind it, as a glow does.
  bool additive = false;
  /// The quads, by their order, that stretch the middle of a sliced sprite both ways. That is a
  /// fill, which every mip level shows alike, so they leave the choice of level to the others.
  std::vector<size_t> fills;
  /// Meshes drawn over this one, each with a texture of its own, such as a label's colour glyphs.
  /// Mesh effects leave them as they are.
  std::vector<UiMesh> front;

  /// The corners of `uv` go to the same corners of `area`, so its height may be negative.
  void AddQuad(const Rect& area, const Rect& uv, Color color, float edge = 0) {
    vertices.push_back({area.Min(), uv.Min(), color, edge});
    vertices.push_back({{area.x, area.Max().y}, {uv.x, uv.Max().y}, color, edge});
    vertices.push_back({area.Max(), uv.Max(), color, edge});
    vertices.push_back({{area.Max().x, area.y}, {uv.Max().x, uv.y}, color, edge});
  }
};

}  // namespace modara
