#include "engine/render/render_system.h"

#include <algorithm>

#include "engine/core/assets.h"
#include "engine/core/engine.h"
#include "engine/render/camera.h"
#include "engine/render/gpu/context.h"
#include "engine/render/gpu/draw_statistics.h"
#include "engine/render/quality.h"
#include "engine/render/texture.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"

namespace modara {
namespace {

bool CoversScreen(const Camera& camera) {
  return camera.GetClearMode() == ClearMode::Sky || camera.GetClearMode() == ClearMode::Color;
}

}  // namespace

bool AreInOneScene(const SceneObject& a, const SceneObject& b) {
  return std::ranges::any_of(Scenes::Roots(), [&](const Ref<SceneObject>& scene) {
    return a.IsWithin(*scene) && b.IsWithin(*scene);
  });
}

RenderSystem::RenderSystem() {
  Assets::Unloaded().Listen(*this, [] { Texture::ReleaseIdle(); });
}

void RenderSystem::Run(Phase phase) {
  if (phase != Phase::Draw) return;
  FrameStatistics() = {};
  DrawCameras(Screen());
}

void RenderSystem::DrawCameras(RenderTexture& target) const {
  std::vector<Ref<Camera>> ordered = cameras.All();
  std::ranges::stable_sort(ordered, {}, [](const Ref<Camera>& camera) { return camera->Order(); });

  // Whatever comes before the last camera that covers the screen would never be seen.
  size_t first = 0;
  for (size_t i = 0; i < ordered.size(); ++i) {
    if (CoversScreen(*ordered[i])) first = i;
  }
  if (ordered.empty() || !CoversScreen(*ordered[first])) target.Begin(kBlack, true);
  for (size_t i = first; i < ordered.size(); ++i) ordered[i]->RenderTo(target);
}

RenderTexture& RenderSystem::Screen() {
  const IVec2 size = Engine::Current().ScreenSize();
  const bool smooth = Quality::SmoothsEdges() && !IsSoftwareRenderer();
  if (!screen || IVec2(screen->Width(), screen->Height()) != size || screen->IsSmooth() != smooth) {
    screen.emplace(size.x, size.y,
                   smooth ? RenderTexture::Edges::Smooth : RenderTexture::Edges::Plain);
  }
  return *screen;
}

void PresentFrame(PixelRect viewport) { Systems::Get<RenderSystem>().Screen().Present(viewport); }

Image TakeScreenshot() {
  RenderSystem& system = Systems::Get<RenderSystem>();
  Engine::Current().Draw();
  return system.Screen().Read();
}

}  // namespace modara
