#pragma once

#include "engine/base/color.h"

namespace modara {

class View;
struct Material;

/// Fills what nothing opaque covers with a gradient from `horizon` up to the material's colour.
void DrawSky(const View& view, const Material& sky, Color horizon);

}  // namespace modara
