#pragma once

#include <optional>

#include "engine/render/image.h"

namespace modara {

/// Colour and depth buffers that cameras draw into. It starts transparent black, and needs a
/// graphics context only from its first use.
class RenderTexture {
 public:
  enum class Edges { Plain, Smooth };

  /// `Smooth` draws four samples for each pixel. Throws when a side is not positive.
  RenderTexture(int width, int height, Edges edges = Edges::Smooth);
  /// A smooth one that keeps only `area` (from the bottom left) of the picture, and so takes only
  /// that much memory and time: for a photograph that will be cropped.
  RenderTexture(int width, int height, PixelRect area);
  ~RenderTexture();
  RenderTexture(const RenderTexture&) = delete;
  RenderTexture& operator=(const RenderTexture&) = delete;

  int Width() const { return width; }
  int Height() const { return height; }
  bool IsSmooth() const { return edges == Edges::Smooth; }

  /// Directs drawing to the whole of this texture, and wipes the buffers that are asked for.
  void Begin(std::optional<Color> clearColor, bool clearDepth);

  /// What has been drawn inside `area`, counted from the bottom left like all screen pixels. Where
  /// the area reaches past an edge of what is kept, the edge's pixels repeat.
  Image Read(PixelRect area);
  Image Read() { return Read({0, 0, width, height}); }

  /// Stretches the picture over `viewport` of the window's framebuffer, black around it.
  void Present(PixelRect viewport);

  /// Puts this picture over that of `other`, which keeps as much of it and as many samples.
  void CopyTo(RenderTexture& other);

 private:
  /// Samples along each side of a pixel.
  int Density() const { return IsSmooth() ? 2 : 1; }
  void Create();
  void Bind();
  /// The kept pixel nearest to (x, y), counted from the first kept one.
  IVec2 NearestKept(int x, int y) const;

  int width;
  int height;
  Edges edges;
  PixelRect kept;
  unsigned framebuffer = 0;
  unsigned colorBuffer = 0;
  unsigned depthBuffer = 0;
};

}  // namespace modara
