#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/base/math.h"

namespace modara {

class Engine;

/// The desktop window, and the GL context that the engine draws with; make it before the engine.
/// The picture keeps its shape inside it and is drawn at the size at which it shows.
class Window {
 public:
  /// With no size it is as large as fits the desktop, in the shape of a phone. Throws an `Error`
  /// when there is no display.
  Window(const std::string& title, std::optional<IVec2> size);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  IVec2 PictureSize() const;

  /// Runs frames at the engine's target rate until the window is closed, the process is told to
  /// end, or the game asks to quit. Minimising the window pauses the engine.
  void Run(Engine& engine);

 private:
  struct Native;
  std::unique_ptr<Native> native;
};

}  // namespace modara
