#include "engine/render/render_texture.h"

#include <GLES3/gl3.h>

#include <algorithm>

#include "engine/base/error.h"
#include "engine/render/gpu/context.h"

namespace modara {
namespace {

constexpr int kSmoothSamples = 4;

GLuint NewFramebuffer() {
  GLuint id = 0;
  glGenFramebuffers(1, &id);
  glBindFramebuffer(GL_FRAMEBUFFER, id);
  return id;
}

GLuint AttachBuffer(GLenum slot, GLenum format, int samples, int width, int height) {
  GLuint id = 0;
  glGenRenderbuffers(1, &id);
  glBindRenderbuffer(GL_RENDERBUFFER, id);
  glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, width, height);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, slot, GL_RENDERBUFFER, id);
  return id;
}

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
    : width(width), height(height), edges(edges) {
  if (width <= 0 || height <= 0) throw Error("cannot draw into {} x {} pixels", width, height);
}

RenderTexture::~RenderTexture() {
  for (const Buffers& buffers : {drawn, resolved}) {
    if (buffers.framebuffer == 0) continue;
    glDeleteFramebuffers(1, &buffers.framebuffer);
    glDeleteRenderbuffers(1, &buffers.color);
    glDeleteRenderbuffers(1, &buffers.depth);
  }
}

void RenderTexture::Create() {
  EnsureGraphics();
  if (IsSmooth()) {
    resolved.framebuffer = NewFramebuffer();
    resolved.color = AttachBuffer(GL_COLOR_ATTACHMENT0, GL_RGBA8, 0, width, height);
  }
  const int samples = IsSmooth() ? kSmoothSamples : 0;
  drawn.framebuffer = NewFramebuffer();
  drawn.color = AttachBuffer(GL_COLOR_ATTACHMENT0, GL_RGBA8, samples, width, height);
  drawn.depth = AttachBuffer(GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, samples, width, height);
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
    throw Error("cannot draw into {} x {} pixels", width, height);
  }
  Begin(kTransparent, true);
}

void RenderTexture::Bind() {
  if (drawn.framebuffer == 0) Create();
  glBindFramebuffer(GL_FRAMEBUFFER, drawn.framebuffer);
  glViewport(0, 0, width, height);
}

void RenderTexture::Begin(std::optional<Color> clearColor, bool clearDepth) {
  Bind();
  if (clearColor) {
    const Vec3 premultiplied = clearColor->Rgb() * clearColor->a;
    glClearColor(premultiplied.r, premultiplied.g, premultiplied.b, clearColor->a);
  }
  glDepthMask(GL_TRUE);
  glClear((clearColor ? GL_COLOR_BUFFER_BIT : 0) | (clearDepth ? GL_DEPTH_BUFFER_BIT : 0));
}

void RenderTexture::BindForReading() {
  Bind();
  if (!IsSmooth()) return;
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, resolved.framebuffer);
  glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, resolved.framebuffer);
}

Image RenderTexture::Read(PixelRect area) {
  BindForReading();
  Image bottomUp(width, height);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, &bottomUp.At(0, 0));
  Image image(area.width, area.height);
  for (int y = 0; y < area.height; ++y) {
    const int row = std::clamp(area.y + area.height - 1 - y, 0, height - 1);
    for (int x = 0; x < area.width; ++x) {
      image.At(x, y) = WithStraightAlpha(bottomUp.At(std::clamp(area.x + x, 0, width - 1), row));
    }
  }
  return image;
}

void RenderTexture::Present(PixelRect viewport) {
  BindForReading();
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  const bool sameSize = viewport.width == width && viewport.height == height;
  glBlitFramebuffer(0, 0, width, height, viewport.x, viewport.y, viewport.x + viewport.width,
                    viewport.y + viewport.height, GL_COLOR_BUFFER_BIT,
                    sameSize ? GL_NEAREST : GL_LINEAR);
}

}  // namespace modara
