#pragma once

#include <cstddef>
#include <functional>
#include <vector>

#include "engine/base/math.h"
#include "engine/render/passes/lighting.h"
#include "engine/render/view.h"

namespace modara {

class GeometryBuffer;
class OutlineBatch;
struct Material;

/// A range of triangles of `MeshVertex`, and how to draw it.
struct MeshDraw {
  GeometryBuffer* geometry = nullptr;
  size_t firstIndex = 0;
  size_t indexCount = 0;
  const Material* material = nullptr;
  Mat4 toWorld = Mat4(1);
  /// Its vertex colours are partly transparent, whatever the material says.
  bool faded = false;
};

/// What one camera draws in one rendering: first the opaque meshes and the sky; then the sorted
/// draws, by rising sorting order, far to near within one order, else as they were added. What a
/// draw points at must live until the camera has rendered.
class DrawQueue {
 public:
  struct Opaque {
    MeshDraw mesh;
    float farDepth;
  };
  struct Sorted {
    int sortingOrder;
    float depth;
    MeshDraw mesh;
    /// Used instead of `mesh` when set.
    std::function<void()> draw;
  };

  DrawQueue(const modara::View& view, const Lighting& lighting, OutlineBatch& outlines)
      : view(view), lighting(lighting), outlines(outlines) {}

  const modara::View& View() const { return view; }
  OutlineBatch& Outlines() { return outlines; }
  /// How much of what is at that point the fog hides, from 0 to 1.
  float FogAt(Vec3 point) const {
    return lighting.hasFog ? SmoothStep(lighting.fog.start, lighting.fog.end, view.DepthOf(point))
                           : 0;
  }

  /// Adds a mesh that lies within `radius` of `center`. It is sorted unless it is opaque and its
  /// sorting order is 0.
  void AddMesh(const MeshDraw& mesh, int sortingOrder, Vec3 center, float radius);

  /// Adds a draw made by the caller. `draw` runs with the camera's target bound, and sets all the
  /// state that it needs: a `DrawState`, a `Program` and its textures.
  void AddSorted(int sortingOrder, Vec3 position, std::function<void()> draw);

  /// Puts the lists below in order: opaque meshes near to far, with copies next to each other.
  void Sort();
  /// Opaque meshes with few triangles for their size on screen, such as the ground.
  const std::vector<Opaque>& Broad() const { return broad; }
  const std::vector<Opaque>& Detailed() const { return detailed; }
  const std::vector<Sorted>& InSortingOrder() const { return sorted; }

 private:
  const modara::View& view;
  const Lighting& lighting;
  OutlineBatch& outlines;
  std::vector<Opaque> broad;
  std::vector<Opaque> detailed;
  std::vector<Sorted> sorted;
};

/// Whether the two differ in nothing but their placement, so that one call can draw both.
bool CanShareDraw(const MeshDraw& a, const MeshDraw& b);

bool IsMirrored(const Mat4& matrix);

}  // namespace modara
