/*
 * Gets a graphics context and paces software rendering with fences. The functions that use GL
 * ensure the context first, except `AwaitLastFrame`, which acts only on a fence that `EndFrame`
 * left. On a hardware renderer no fences are made, so that wait returns at once.
 */
#include "engine/render/gpu/context.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES3/gl3.h>

#include <array>
#include <string_view>
#include <utility>

#include "engine/base/error.h"

namespace modara {
namespace {

constexpr size_t kBatchesAhead = 3;

GLsync lastFrame = nullptr;

void Await(GLsync fence) {
  // Without the flush bit, a fence still in the command queue might never be reached, and the wait
  // would not end.
  glClientWaitSync(fence, GL_SYNC_FLUSH_COMMANDS_BIT, GL_TIMEOUT_IGNORED);
  glDeleteSync(fence);
}

void OpenSurfacelessContext() {
  EGLDisplay display = eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, nullptr, nullptr);
  const EGLint version[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
  EGLContext context = eglInitialize(display, nullptr, nullptr)
                           ? eglCreateContext(display, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, version)
                           : EGL_NO_CONTEXT;
  if (context == EGL_NO_CONTEXT ||
      !eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, context)) {
    throw Error("cannot open an OpenGL ES 3 context (EGL error {:#x})", eglGetError());
  }
}

}  // namespace

void EnsureGraphics() {
  static bool ready = false;
  if (ready) return;
  // `glGetString` gives null when no context is current.
  if (glGetString(GL_VERSION) == nullptr) OpenSurfacelessContext();
  glDisable(GL_DITHER);
  // Rows of pixels are read without padding: three RGB pixels take 9 bytes, not 12.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  ready = true;
}

bool IsSoftwareRenderer() {
  static const bool software = [] {
    EnsureGraphics();
    const std::string_view name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return name.starts_with("llvmpipe") || name.starts_with("softpipe");
  }();
  return software;
}

void StartFilling() {
  if (!IsSoftwareRenderer()) return;
  // A few batches ahead keep the pixel threads busy; more would only hold memory.
  static std::array<GLsync, kBatchesAhead> unfilled{};
  static size_t next = 0;
  // The slots are used in turn: the fourth call waits for the first call's fence, so at most three
  // batches are left unfilled.
  if (unfilled[next]) Await(std::exchange(unfilled[next], nullptr));
  unfilled[next] = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
  glFlush();
  next = (next + 1) % unfilled.size();
}

void AwaitLastFrame() {
  if (lastFrame) Await(std::exchange(lastFrame, nullptr));
}

void EndFrame() {
  if (!IsSoftwareRenderer()) return;
  // Nothing awaited the frame before, so its fence is dropped.
  if (lastFrame) glDeleteSync(lastFrame);
  lastFrame = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
  glFlush();
}

void FinishDrawing() {
  EnsureGraphics();
  glFinish();
}

}  // namespace modara
