#pragma once

#include "engine/ui/drawing/ui_mesh.h"

namespace modara {

class Program;

/// The shaders for one way of shading, with or without a mask's shape. Each does only what its case
/// needs, because a software renderer pays for every branch on every pixel.
Program& UiProgram(UiShading shading, bool shaped);

}  // namespace modara
