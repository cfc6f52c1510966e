/*
 * Opens a resizable OpenGL ES 3 window through SDL and drives the engine in it. Each round of the
 * loop turns waiting SDL events into engine states and `Input` calls, tells the engine the
 * picture's size, runs a frame and, unless paused, presents it. The picture keeps the shape that
 * the window was created with, centred between margins. Its rectangle is worked out anew from the
 * drawable size at each use, so a resize needs no handling of its own.
 */
#include "engine/platform/window.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <thread>
#include <utility>

#include "engine/base/error.h"
#include "engine/core/engine.h"
#include "engine/input/input.h"
#include "engine/render/render_system.h"
#include "engine/render/shader_warm_up.h"
#include "engine/render/texture.h"

namespace modara {
namespace {

using Clock = std::chrono::steady_clock;
using Duration = std::chrono::duration<double>;

constexpr Vec2 kPhoneShape{375, 812};
constexpr float kTallestDefault = 1170;
constexpr float kShareOfDesktop = 0.9f;
constexpr IVec2 kSmallestWindow{120, 160};

// Scales the phone shape by height alone. A usable height of 1000 leaves room for 900, so the
// window is 416 x 900; one of 1440 leaves 1296, which is capped to 1170 and gives 540 x 1170.
IVec2 SizeThatFitsDesktop() {
  SDL_Rect desktop{};
  const bool known = SDL_GetDisplayUsableBounds(0, &desktop) == 0;
  const float room = known ? static_cast<float>(desktop.h) * kShareOfDesktop : kPhoneShape.y;
  return glm::round(kPhoneShape * (std::min(room, kTallestDefault) / kPhoneShape.y));
}

std::optional<Key> KeyOf(SDL_Keycode code) {
  switch (code) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK: return Key::Back;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return Key::Enter;
    case SDLK_BACKSPACE: return Key::Backspace;
    case SDLK_DELETE: return Key::Delete;
    case SDLK_LEFT: return Key::Left;
    case SDLK_RIGHT: return Key::Right;
    default: return std::nullopt;
  }
}

void StartVideo() {
  // Left to search, SDL would print the complaints of each driver that it tries.
  if (!SDL_getenv("DISPLAY") && !SDL_getenv("WAYLAND_DISPLAY")) {
    throw Error("There is no display: neither DISPLAY nor WAYLAND_DISPLAY is set.");
  }
  // Naming the drivers also keeps SDL from falling back on one that shows nothing.
  SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) throw Error("The display can't be opened: {}", SDL_GetError());
}

}  // namespace

struct Window::Native {
  // Also runs when the `Window` constructor throws, since `native` is complete by then; hence the
  // null checks. The context goes before its window, and SDL itself last.
  ~Native() {
    if (context) SDL_GL_DeleteContext(context);
    if (window) SDL_DestroyWindow(window);
    SDL_Quit();
  }

  IVec2 DrawableSize() const {
    IVec2 size;
    SDL_GL_GetDrawableSize(window, &size.x, &size.y);
    return size;
  }

  /// The largest rectangle of the picture's shape, in the middle of the window.
  PixelRect Viewport() const {
    const IVec2 room = DrawableSize();
    const Vec2 scales = Vec2(room) / shape;
    // The tighter side decides: a 1000 x 812 window and a 375 x 812 shape give scales 2.67 and 1,
    // so the picture is 375 x 812 at x 312. The clamp keeps rounding from going past the window,
    // and each side at least 1 when the window has no area.
    const IVec2 size = glm::clamp(IVec2(glm::round(shape * std::min(scales.x, scales.y))), IVec2(1),
                                  glm::max(room, 1));
    return {(room.x - size.x) / 2, (room.y - size.y) / 2, size.x, size.y};
  }

  Vec2 ToPicture(int x, int y) const {
    IVec2 points;
    SDL_GetWindowSize(window, &points.x, &points.y);
    // SDL counts points from the top left, the picture counts pixels from the bottom left. In a
    // window of 400 x 800 points with 800 x 1600 pixels, (100, 200) becomes (200, 1200) before the
    // margin is taken off. Points in the margins come out negative or past the picture's size.
    const Vec2 pixel = Vec2(x, points.y - y) * Vec2(DrawableSize()) / Vec2(points);
    const PixelRect viewport = Viewport();
    return pixel - Vec2(viewport.x, viewport.y);
  }

  static void Handle(const SDL_WindowEvent& event, Engine& engine) {
    switch (event.event) {
      case SDL_WINDOWEVENT_MINIMIZED: return engine.SetPaused(true);
      case SDL_WINDOWEVENT_MAXIMIZED:
      case SDL_WINDOWEVENT_RESTORED: return engine.SetPaused(false);
      case SDL_WINDOWEVENT_FOCUS_GAINED: return engine.SetFocused(true);
      case SDL_WINDOWEVENT_FOCUS_LOST: return engine.SetFocused(false);
      default: return;
    }
  }

  // SDL reports the first finger on a touch screen as the mouse, and SIGTERM as a quit.
  void Handle(const SDL_Event& event, Engine& engine) const {
    switch (event.type) {
      case SDL_QUIT: return engine.RequestQuit();
      case SDL_WINDOWEVENT: return Handle(event.window, engine);
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
        if (event.button.button != SDL_BUTTON_LEFT) return;
        return Input::PushTouch(
            event.button.state == SDL_PRESSED ? TouchPhase::Began : TouchPhase::Ended,
            ToPicture(event.button.x, event.button.y));
      case SDL_MOUSEMOTION:
        // Motion is passed on even with no button held, so a move can come without a touch having
        // begun.
        return Input::PushTouch(TouchPhase::Moved, ToPicture(event.motion.x, event.motion.y));
      case SDL_MOUSEWHEEL: return Input::PushWheel(event.wheel.preciseY);
      case SDL_TEXTINPUT: return Input::PushText(event.text.text);
      case SDL_KEYDOWN:
      case SDL_KEYUP:
        if (const auto key = KeyOf(event.key.keysym.sym))
          Input::PushKey(*key, event.key.state == SDL_PRESSED);
        return;
      default: return;
    }
  }

  static void FollowTextEntry() {
    if (Input::WantsTextEntry() == (SDL_IsTextInputActive() == SDL_TRUE)) return;
    Input::WantsTextEntry() ? SDL_StartTextInput() : SDL_StopTextInput();
  }

  SDL_Window* window = nullptr;
  SDL_GLContext context = nullptr;
  // Only the ratio counts: `Viewport` scales it to the room there is.
  Vec2 shape;
};

Window::Window(const std::string& title, std::optional<IVec2> size)
    : native(std::make_unique<Native>()) {
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  StartVideo();
  // SDL uses these attributes when it creates the window and the context, so they must be set
  // before.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

  const IVec2 points = size ? *size : SizeThatFitsDesktop();
  native->shape = points;
  native->window = SDL_CreateWindow(
      title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, points.x, points.y,
      SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (native->window) native->context = SDL_GL_CreateContext(native->window);
  // Covers both failures, as the context stays null when there is no window.
  if (!native->context) throw Error("The display gives no OpenGL ES 3 window: {}", SDL_GetError());
  SDL_SetWindowMinimumSize(native->window, kSmallestWindow.x, kSmallestWindow.y);
  // The target rate need not divide the display's, and some displays have none: Run keeps the pace.
  SDL_GL_SetSwapInterval(0);
}

Window::~Window() = default;

IVec2 Window::PictureSize() const {
  const PixelRect viewport = native->Viewport();
  return {viewport.width, viewport.height};
}

void Window::Run(Engine& engine) {
  Clock::time_point lastFrame = Clock::now();
  Clock::time_point nextFrame = lastFrame;
  ShaderWarmUp warmUp;
  while (!engine.IsQuitRequested()) {
    for (SDL_Event event; SDL_PollEvent(&event);) native->Handle(event, engine);

    const Clock::time_point now = Clock::now();
    engine.SetScreenSize(PictureSize());
    // The exchange yields the previous frame's start and stores this one's, so the engine gets the
    // time between starts; the first is close to zero.
    engine.RunFrame(Duration(now - std::exchange(lastFrame, now)).count(), Engine::Picture::Draw);
    if (!engine.IsPaused()) {
      PresentFrame(native->Viewport());
      SDL_GL_SwapWindow(native->window);
      Native::FollowTextEntry();
      // Pictures read ahead are for a screen about to show, which each compile would hold up.
      if (!Texture::IsReadingAhead()) warmUp.Step();
    }

    const auto period =
        std::chrono::duration_cast<Clock::duration>(Duration(1.0 / engine.TargetFrameRate()));
    // A late frame moves the schedule to the present, so that no burst of short frames follows to
    // catch up. At 60 frames a second, one that took 40 ms is followed at once by the next.
    nextFrame = std::max(nextFrame + period, Clock::now());
    std::this_thread::sleep_until(nextFrame);
  }
}

}  // namespace modara
