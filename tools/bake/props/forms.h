#pragma once

#include <optional>

#include "bake/modelling/surface.h"
#include "bake/props/prop_shape.h"

namespace modara::bake {

/// The bare, white geometry of a shape.
struct PropForm {
  Surface surface;
  /// How many strips its uv is cut into: around it, and along it.
  IVec2 cells{1};
};

/// Builds the box, lathe, sweep, ... that `shape` names; nothing when it names none.
std::optional<PropForm> BuildForm(const PropShape& shape);

}  // namespace modara::bake
