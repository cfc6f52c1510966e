/*
 * Puts a finish into a surface's vertices and material, and offers the small steps that mirror,
 * bind and place shapes.
 */
#include "bake/figures/paint.h"

#include <cmath>

#include "bake/figures/skeleton.h"

namespace modara::bake {

Vec2 Paint::Weave(float u, float girth, float y) const {
  // The number of tiles around is rounded to a whole one, at least 1, so the pattern meets itself
  // at the seam. A girth of 0.47 with tiles of 0.1 gets 5.
  return {u * std::max(1.f, std::round(girth / patternSize)), -y / patternSize};
}

void Paint::AddTo(ModelMesh& mesh, Surface surface) const {
  for (Vertex& vertex : surface.vertices) {
    // Multiplies the colour already there, so shading made with the shape survives. Without a tip
    // both ends of the blend are equal.
    vertex.color =
        vertex.color * Lerp(color, tip.value_or(color), SmoothStep(0.15f, 1, vertex.uv.y));
    vertex.gloss = gloss;
    vertex.outline *= outline;
    vertex.shine = tip ? 1 : 0;
  }
  Json material = {{"outline", 1}};
  // Replaces the whole material, so a see-through paint has no outline entry.
  if (color.a < 1) material = {{"blend", "alpha"}};
  if (!pattern.empty()) material["texture"] = "Textures/Patterns/" + pattern;
  mesh.Add(material, surface);
}

void AddMirrorImage(ModelMesh& mesh) {
  ModelMesh image = mesh;
  image.Transform(Compose(Vec3(0), kNoRotation, {-1, 1, 1}));
  for (ModelMesh::Primitive& primitive : image.primitives) {
    for (Vertex& vertex : primitive.surface.vertices) {
      // Without the swap, a mirrored left sleeve would follow the right arm.
      for (int& joint : vertex.weights.joints) joint = Index(Opposite(static_cast<Joint>(joint)));
      // Stains and flowers would give the mirror away.
      vertex.uv.x += 0.5f;
    }
  }
  mesh.Append(image);
}

Surface Bound(Surface surface, const Weights& weights) {
  for (Vertex& vertex : surface.vertices) vertex.weights = weights;
  return surface;
}

Surface Placed(Surface surface, Vec3 position, Vec3 euler, Vec3 scale) {
  surface.Transform(Compose(position, FromEuler(euler), scale));
  return surface;
}

}  // namespace modara::bake
