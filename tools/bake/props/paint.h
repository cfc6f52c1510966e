#pragma once

#include <nlohmann/json.hpp>

#include "bake/modelling/model.h"
#include "bake/props/forms.h"
#include "bake/props/prop_shape.h"

namespace modara::bake {

/// The look that a shape hands down to everything inside it.
struct PropPaint {
  Color color = kWhite;
  float gloss = 0;
  float shade = 0;
  float outline = 1;
  bool faceted = false;
  bool twoSided = false;
  Json material = {{"cull", "back"}};

  /// This paint with whatever `shape` says instead; `copy` picks from its "colors".
  PropPaint Under(const PropShape& shape, size_t copy) const;
};

/// Gives a form its colours, stripes, bands and texture coordinates.
Surface Painted(PropForm form, const PropPaint& paint, const PropShape& shape);

/// Blends a finished mesh into the colour of a shape's "fade".
void Fade(ModelMesh& mesh, const JsonView& fade);

}  // namespace modara::bake
