#pragma once

#include <vector>

#include "engine/render/draw_queue.h"
#include "engine/render/gpu/draw_state.h"
#include "engine/render/gpu/geometry_buffer.h"
#include "engine/render/passes/lighting.h"

namespace modara {

/// Draws meshes in the order given, with one call for each run of copies of one mesh.
class MeshPass {
 public:
  MeshPass(const View& view, const Lighting& lighting) : view(view), lighting(lighting) {}

  /// May hold the draw back until the next `Add` or `Flush`.
  void Add(const MeshDraw& draw);
  void Flush();

 private:
  void UseMaterial(const Material& material, bool blended) const;

  const View& view;
  const Lighting& lighting;
  MeshDraw held;
  std::vector<InstanceRows> instances;
  size_t unfilledTriangles = 0;
};

}  // namespace modara
