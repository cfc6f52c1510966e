#pragma once

#include <optional>

#include "engine/render/passes/lighting.h"

namespace modara {

class RenderTexture;
class View;
struct Material;

/// What lies behind everything in one rendering. With neither a colour nor a sky, the target's
/// earlier picture shows.
struct Backdrop {
  std::optional<Color> color;
  const Material* sky = nullptr;
  bool clearsDepth = true;
};

/// Draws every shown `DrawSource` into `target`, as `view` sees it.
void RenderView(const View& view, const Lighting& lighting, const Backdrop& backdrop,
                RenderTexture& target);

}  // namespace modara
