#pragma once

#include <limits>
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

  /// Starts a new picture, whose meshes reach the screen's `pixels` through `canvasToClip`.
  void Clear(const Mat4& canvasToClip, Vec2 pixels);

  /// Adds a mesh, and then those in its front, in front of those added so far.
  void Add(const UiMesh& mesh, const Placement& placement, UiTint tint, const UiClip& clip);

  size_t DrawCount() const { return used; }

  /// Also tells each picture which mip levels its drawing reads.
  void Draw(DepthUse depth);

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
    /// The fewest of the texture's pixels on a pixel of the screen, over its quads.
    float finestTexelsPerPixel = std::numeric_limits<float>::infinity();
  };

  /// Without its front.
  void AddOwn(const UiMesh& mesh, const Placement& placement, UiTint tint, const UiClip& clip);
  Batch& BatchFor(UiShading shading, const UiMesh& mesh, const UiClip& clip, const Rect& bounds);
  static void Append(Batch& batch, std::span<const UiVertex> quads, bool additive,
                     const UiClip::Piece* piece);
  float TexelsPerPixel(std::span<const UiVertex> quad, Vec2 textureSize) const;
  /// Over the quads of `mesh`, placed, but for its fills.
  float FinestTexelsPerPixel(const UiMesh& mesh) const;
  void Upload();

  Mat4 canvasToClip{1};
  Vec2 pixels{1};
  std::vector<Batch> batches;  // those past `used` only keep their memory
  size_t used = 0;
  std::vector<UiVertex> placed;
  std::vector<UiVertex> clipped;
  std::vector<GpuVertex> joined;
  std::unique_ptr<GeometryBuffer> geometry;
  size_t indexedQuads = 0;
};

}  // namespace modara
