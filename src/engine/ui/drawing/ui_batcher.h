#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/render/color32.h"
#include "engine/render/gpu/draw_state.h"
#include "engine/ui/drawing/ui_clip.h"

namespace modara {

class GeometryBuffer;

/// What is done to a mesh's colours as it is drawn: they are greyed, then multiplied.
struct UiTint {
  Color color;
  bool gray = false;
};

/// Gathers the meshes of one canvas into as few draws as give the same picture: a mesh joins an
/// earlier draw of its kind unless something between them overlaps it. Only `Draw` needs a graphics
/// context.
class UiBatcher {
 public:
  UiBatcher();
  ~UiBatcher();

  void Clear();

  /// Adds a mesh in front of those added so far.
  void Add(const UiMesh& mesh, const Placement& placement, UiTint tint, const UiClip& clip);

  size_t DrawCount() const { return used; }

  void Draw(const Mat4& canvasToClip, DepthUse depth);

 private:
  struct GpuVertex {
    Vec2 position;
    Vec2 uv;
    Color32 color;
    Vec3 shapeUvAndEdge;
  };

  struct Batch {
    UiShading shading = UiShading::Solid;
    std::shared_ptr<const Texture> texture;
    std::shared_ptr<const Texture> shape;
    std::vector<GpuVertex> vertices;
    std::vector<Rect> covered;
  };

  Batch& BatchFor(UiShading shading, const UiMesh& mesh, const UiClip& clip, const Rect& bounds);
  static void Append(Batch& batch, std::span<const UiVertex> quads, bool additive,
                     const UiClip::Piece* piece);
  void Upload();

  std::vector<Batch> batches;  // those past `used` only keep their memory
  size_t used = 0;
  std::vector<UiVertex> placed;
  std::vector<UiVertex> clipped;
  std::vector<GpuVertex> joined;
  std::unique_ptr<GeometryBuffer> geometry;
  size_t indexedQuads = 0;
};

}  // namespace modara
