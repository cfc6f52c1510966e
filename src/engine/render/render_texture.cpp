/*
 * Manages an offscreen framebuffer that is made on first use: Bind creates it when it is missing,
 * and drawing, reading and copying go through Bind. Smooth textures hold 2 x 2 samples for each
 * pixel, which Read averages and the blits pass on. A cropped texture stores only its kept area,
 * while the viewport still spans the whole picture.
 */
#include "engine/render/render_texture.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <vector>

#include "engine/base/error.h"
#include "engine/render/gpu/context.h"

namespace modara {
namespace {

constexpr int kChannels = 4;
/// Reading a strip at a time spares a second copy of all the samples.
constexpr int kStripRows = 32;

// Attaches to the framebuffer bound at the time, so the caller binds its own first. The caller
// also owns the returned buffer.
GLuint AttachBuffer(GLenum slot, GLenum format, int width, int height) {
  GLuint id = 0;
  glGenRenderbuffers(1, &id);
  glBindRenderbuffer(GL_RENDERBUFFER, id);
  glRenderbufferStorage(GL_RENDERBUFFER, format, width, height);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, slot, GL_RENDERBUFFER, id);
  return id;
}

/// The mean of four samples: the one at `first`, and those `right` and `up` bytes further on.
Color32 Mean(const uint8_t* first, size_t right, size_t up) {
  // Adding 2 rounds to the nearest: 0, 0, 1 and 1 give 1. With both offsets 0, a sample is
  // averaged with itself and comes out unchanged.
  const auto mean = [&](const uint8_t* at) {
    return (at[0] + at[right] + at[up] + at[right + up] + 2) / 4;
  };
  return {mean(first), mean(first + 1), mean(first + 2), mean(first + 3)};
}

// Undoes premultiplication: (64, 32, 0) at alpha 128 becomes (128, 64, 0). Taking the largest
// channel as alpha keeps every quotient within 255.
Color32 WithStraightAlpha(Color32 pixel) {
  if (pixel.a == 255) return pixel;
  // Added light has colour but no alpha; it needs some to show in a file.
  const int alpha = std::max({pixel.a, pixel.r, pixel.g, pixel.b});
  if (alpha == 0) return pixel;
  const auto divide = [alpha](int channel) {
    return static_cast<uint8_t>((channel * 255 + alpha / 2) / alpha);
  };
  return {divide(pixel.r), divide(pixel.g), divide(pixel.b), static_cast<uint8_t>(alpha)};
}

}  // namespace

RenderTexture::RenderTexture(int width, int height, Edges edges)
    : width(width), height(height), edges(edges), kept{0, 0, width, height} {
  if (width <= 0 || height <= 0) throw Error("cannot draw into {} x {} pixels", width, height);
}

// The first constructor keeps the whole picture, so NearestKept clamps the area's corners to it.
// The high corner is inclusive: in 100 x 50 pixels, an area of 20 x 20 at (90, 40) ends at (99,
// 49) and keeps 10 x 10. At least one pixel is always kept.
RenderTexture::RenderTexture(int width, int height, PixelRect area) : RenderTexture(width, height) {
  const IVec2 low = NearestKept(area.x, area.y);
  const IVec2 high = NearestKept(area.x + area.width - 1, area.y + area.height - 1);
  kept = {low.x, low.y, std::max(high.x - low.x, 0) + 1, std::max(high.y - low.y, 0) + 1};
}

RenderTexture::~RenderTexture() {
  // A texture that was never used has no buffers, and must not need a context to go away.
  if (framebuffer == 0) return;
  glDeleteFramebuffers(1, &framebuffer);
  glDeleteRenderbuffers(1, &colorBuffer);
  glDeleteRenderbuffers(1, &depthBuffer);
}

void RenderTexture::Create() {
  EnsureGraphics();
  glGenFramebuffers(1, &framebuffer);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  const IVec2 samples = IVec2(kept.width, kept.height) * Density();
  colorBuffer = AttachBuffer(GL_COLOR_ATTACHMENT0, GL_RGBA8, samples.x, samples.y);
  depthBuffer = AttachBuffer(GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, samples.x, samples.y);
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
    throw Error("cannot draw into {} x {} pixels", width, height);
  }
  // New buffers hold undefined contents. Begin calls Bind, which does not come back here because
  // the framebuffer is already set.
  Begin(kTransparent, true);
}

void RenderTexture::Bind() {
  if (framebuffer == 0) Create();
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  // The shift puts the first kept pixel at sample 0, and what falls outside the buffers is
  // dropped. A smooth texture kept from x = 90 starts its viewport at -180.
  glViewport(-kept.x * Density(), -kept.y * Density(), width * Density(), height * Density());
}

void RenderTexture::Begin(std::optional<Color> clearColor, bool clearDepth) {
  Bind();
  if (clearColor) {
    const Vec3 premultiplied = clearColor->Rgb() * clearColor->a;
    glClearColor(premultiplied.r, premultiplied.g, premultiplied.b, clearColor->a);
  }
  // glClear obeys the depth mask, so a draw that turned depth writes off would otherwise leave the
  // old depth in place.
  glDepthMask(GL_TRUE);
  glClear((clearColor ? GL_COLOR_BUFFER_BIT : 0) | (clearDepth ? GL_DEPTH_BUFFER_BIT : 0));
}

IVec2 RenderTexture::NearestKept(int x, int y) const {
  return {std::clamp(x - kept.x, 0, kept.width - 1), std::clamp(y - kept.y, 0, kept.height - 1)};
}

Image RenderTexture::Read(PixelRect area) {
  Bind();
  Image image(area.width, area.height);
  const size_t rowBytes = kept.width * Density() * kChannels;
  // 1 for smooth textures; 0 for plain ones, where Mean then reads the same sample four times.
  const size_t step = Density() - 1;
  std::vector<uint8_t> strip(rowBytes * kStripRows * Density());
  // Starting a whole strip below 0 makes the first row load one. Rows never go down, so a strip is
  // replaced only once it is passed: with 100 kept rows read from the bottom, strips start at 0,
  // 32, 64 and 96, the last with 4 rows.
  int stripStart = -kStripRows;
  for (int y = 0; y < area.height; ++y) {
    const int row = NearestKept(0, area.y + y).y;
    if (row >= stripStart + kStripRows) {
      stripStart = row;
      glReadPixels(0, row * Density(), kept.width * Density(),
                   std::min(kStripRows, kept.height - row) * Density(), GL_RGBA, GL_UNSIGNED_BYTE,
                   strip.data());
    }
    const uint8_t* samples = &strip[(row - stripStart) * Density() * rowBytes];
    for (int x = 0; x < area.width; ++x) {
      const uint8_t* first = samples + NearestKept(area.x + x, 0).x * Density() * kChannels;
      // OpenGL counts rows from the bottom and the image from the top, so y = 0 goes to the last
      // row.
      image.At(x, area.height - 1 - y) =
          WithStraightAlpha(Mean(first, step * kChannels, step * rowBytes));
    }
  }
  return image;
}

void RenderTexture::Present(PixelRect viewport) {
  Bind();
  // Bind set this texture for both reading and drawing; only drawing moves to the window. It stays
  // there, so later drawing into a texture has to begin with a Bind.
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  const IVec2 samples = IVec2(kept.width, kept.height) * Density();
  const bool sameSize = IVec2(viewport.width, viewport.height) == samples;
  glBlitFramebuffer(0, 0, samples.x, samples.y, viewport.x, viewport.y, viewport.x + viewport.width,
                    viewport.y + viewport.height, GL_COLOR_BUFFER_BIT,
                    sameSize ? GL_NEAREST : GL_LINEAR);
}

void RenderTexture::CopyTo(RenderTexture& other) {
  // Binding the other first makes its buffers if it has none; its framebuffer would otherwise
  // still be 0, which is the window. Only colour is copied, not depth.
  other.Bind();
  Bind();
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, other.framebuffer);
  const IVec2 samples = IVec2(kept.width, kept.height) * Density();
  glBlitFramebuffer(0, 0, samples.x, samples.y, 0, 0, samples.x, samples.y, GL_COLOR_BUFFER_BIT,
                    GL_NEAREST);
  // Leaves the other texture, with its own viewport, as the target of what is drawn next.
  other.Bind();
}

}  // namespace modara
