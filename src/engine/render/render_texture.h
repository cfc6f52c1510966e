#pragma once

#include <optional>

#include "engine/render/image.h"

namespace modara {

/// Colour and depth buffers that cameras draw into. It starts transparent black, and needs a
/// graphics context only from its first use.
class RenderTexture {
 public:
  enum class Edges { Plain, Smooth };

  /// `Smooth` is 4 x multisampling. Throws when a side is not positive.
  RenderTexture(int width, int height, Edges edges = Edges::Smooth);
  ~RenderTexture();
  RenderTexture(const RenderTexture&) = delete;
  RenderTexture& operator=(const RenderTexture&) = delete;

  int Width() const { return width; }
  int Height() const { return height; }
  bool IsSmooth() const { return edges == Edges::Smooth; }

  /// Directs drawing to the whole of this texture, and wipes the buffers that are asked for.
  void Begin(std::optional<Color> clearColor, bool clearDepth);

  /// What has been drawn inside `area`, counted from the bottom left like all screen pixels. Where
  /// the area reaches past an edge, the edge's pixels repeat.
  Image Read(PixelRect area);
  Image Read() { return Read({0, 0, width, height}); }

  /// Stretches the picture over `viewport` of the window's framebuffer, black around it.
  void Present(PixelRect viewport);

 private:
  struct Buffers {
    unsigned framebuffer = 0;
    unsigned color = 0;
    unsigned depth = 0;
  };

  void Create();
  void Bind();
  /// Makes the finished, single-sample picture the framebuffer that is read.
  void BindForReading();

  int width;
  int height;
  Edges edges;
  Buffers drawn;
  Buffers resolved;
};

}  // namespace modara
