#pragma once

#include <string>

#include "bake/modelling/model.h"

namespace modara::bake {

/// What a shape is made of. All but the pattern goes into the vertices, so that a piece takes one
/// draw for its plain parts and one for its patterned ones.
struct Paint {
  Color color = kWhite;
  float gloss = 0;
  float outline = 1;
  std::string pattern = {};
  /// The side of one tile.
  float patternSize = 0.1f;
  /// Makes it hair, which has this colour at its ends and shines in a band.
  std::optional<Color> tip = {};

  /// The same finish in another colour, with no pattern.
  Paint Plain(Color other) const { return {other, gloss, outline}; }
  /// Texture coordinates that close seamlessly around `girth` as u runs from 0 to 1.
  Vec2 Weave(float u, float girth, float y) const;

  /// Paints `surface` and adds it. Hair takes its vertices' v for the way from root to tip.
  void AddTo(ModelMesh& mesh, Surface surface) const;
};

/// Adds the mirror image of everything in `mesh`, moved by the opposite limbs.
void AddMirrorImage(ModelMesh& mesh);

/// Makes one set of weights move all of `surface`.
Surface Bound(Surface surface, const Weights& weights);
Surface Placed(Surface surface, Vec3 position, Vec3 euler = Vec3(0), Vec3 scale = Vec3(1));

}  // namespace modara::bake
