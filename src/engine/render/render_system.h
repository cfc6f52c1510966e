#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/system.h"
#include "engine/render/render_texture.h"
#include "engine/render/scene_pictures.h"

namespace modara {

class Atmosphere;
class Camera;
class Light;
class SceneObject;

bool AreInOneScene(const SceneObject& a, const SceneObject& b);

/// The components of one type that are enabled, in the order in which they became so.
template <class T>
class EnabledList {
 public:
  void Add(T& component) { components.emplace_back(component); }
  void Remove(T& component) { std::erase(components, Ref<T>(component)); }
  const std::vector<Ref<T>>& All() const { return components; }

  Ref<T> LastInSceneOf(const SceneObject& object) const {
    for (auto component = components.rbegin(); component != components.rend(); ++component) {
      if (AreInOneScene((*component)->Object(), object)) return *component;
    }
    return nullptr;
  }

 private:
  std::vector<Ref<T>> components;
};

/// Has the cameras draw the screen's picture whenever the engine wants one.
class RenderSystem : public System {
 public:
  /// Textures that went undrawn through a scene are let go when its assets are, and those that a
  /// scene drew are read ahead when it is asked for again.
  RenderSystem();

  void Run(Phase phase) override;

  /// Has the enabled cameras draw into `target` as they would on the screen.
  void DrawCameras(RenderTexture& target) const;

  /// The picture that was drawn last, at the size of the screen.
  RenderTexture& Screen();

  /// Says that something hides, from now on, what the cameras of lower order than `order` draw on
  /// the screen: they then draw once more, and that picture stands in for them until the next
  /// call with no order.
  void HideCamerasBefore(std::optional<int> order);

  EnabledList<Camera> cameras;
  EnabledList<Light> lights;
  EnabledList<Atmosphere> atmospheres;

 private:
  void DrawScreen();

  std::optional<RenderTexture> screen;
  std::optional<int> hiddenBefore;
  /// `Time::Frame` of the last drawing of the screen.
  int64_t drawnFrame = -1;
  /// What the hidden cameras drew last.
  std::optional<RenderTexture> hiddenPicture;
  ScenePictures scenePictures;
  /// The active scene at the last drawing, whose pictures those were.
  std::string shownScene;
};

/// Copies the last drawn frame into `viewport` (from the bottom left) of the window.
void PresentFrame(PixelRect viewport);

/// Draws the world as it stands, and returns the screen's picture.
Image TakeScreenshot();

}  // namespace modara
