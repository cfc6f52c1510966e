#include "engine/render/render_system.h"

#include <algorithm>
#include <span>
#include <utility>

#include "engine/base/time.h"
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

std::vector<Ref<Camera>> InOrder(const std::vector<Ref<Camera>>& cameras) {
  std::vector<Ref<Camera>> ordered = cameras;
  std::ranges::stable_sort(ordered, {}, [](const Ref<Camera>& camera) { return camera->Order(); });
  return ordered;
}

void Draw(std::span<const Ref<Camera>> ordered, RenderTexture& target) {
  // Whatever comes before the last camera that covers the screen would never be seen.
  size_t first = 0;
  for (size_t i = 0; i < ordered.size(); ++i) {
    if (CoversScreen(*ordered[i])) first = i;
  }
  if (ordered.empty() || !CoversScreen(*ordered[first])) target.Begin(kBlack, true);
  for (size_t i = first; i < ordered.size(); ++i) ordered[i]->RenderTo(target);
}

}  // namespace

bool AreInOneScene(const SceneObject& a, const SceneObject& b) {
  return std::ranges::any_of(Scenes::Roots(), [&](const Ref<SceneObject>& scene) {
    return a.IsWithin(*scene) && b.IsWithin(*scene);
  });
}

RenderSystem::RenderSystem() {
  Assets::Unloaded().Listen(*this, [this] {
    const std::string scene = Scenes::Active();
    scenePictures.Remember(shownScene);
    // What a new scene drew before is kept rather than given back and read again at once.
    const bool sceneGoesOn = scene == std::exchange(shownScene, scene);
    const std::vector<std::shared_ptr<const Texture>> held =
        sceneGoesOn ? std::vector<std::shared_ptr<const Texture>>() : scenePictures.Of(scene);
    std::vector<const Texture*> keep;
    for (const std::shared_ptr<const Texture>& texture : held) keep.push_back(texture.get());
    Texture::ReleaseIdle(keep);
  });
  Scenes::LoadAsked().Listen(*this,
                             [this](const std::string& scene) { scenePictures.ReadAhead(scene); });
}

void RenderSystem::Run(Phase phase) {
  // Also in a frame that is not drawn, so that the pictures read ahead never wait in memory for
  // longer than the frames of a window would make them.
  if (phase == Phase::Layout && Texture::IsReadingAhead()) {
    AwaitLastFrame();
    Texture::UploadReadAhead();
  }
  if (phase != Phase::Draw) return;
  FrameStatistics() = {};
  AwaitLastFrame();
  DrawScreen();
  EndFrame();
  shownScene = Scenes::Active();
}

void RenderSystem::DrawCameras(RenderTexture& target) const {
  Draw(InOrder(cameras.All()), target);
}

void RenderSystem::DrawScreen() {
  const std::vector<Ref<Camera>> ordered = InOrder(cameras.All());
  RenderTexture& target = Screen();
  const int64_t lastDrawn = std::exchange(drawnFrame, Time::Frame());
  if (!hiddenBefore) return Draw(ordered, target);

  const auto visible = std::ranges::find_if(
      ordered, [this](const Ref<Camera>& camera) { return camera->Order() >= *hiddenBefore; });
  if (!hiddenPicture || hiddenPicture->Width() != target.Width() ||
      hiddenPicture->Height() != target.Height() ||
      hiddenPicture->IsSmooth() != target.IsSmooth()) {
    hiddenPicture.emplace(
        target.Width(), target.Height(),
        target.IsSmooth() ? RenderTexture::Edges::Smooth : RenderTexture::Edges::Plain);
    // The last frame, if it was the one just before, is as good as a new drawing of the hidden
    // cameras, and costs nothing: its own UI now lies under the cover and a fresh copy of it.
    if (lastDrawn != Time::Frame() - 1) Draw(std::span(ordered.begin(), visible), target);
    target.CopyTo(*hiddenPicture);
  } else {
    hiddenPicture->CopyTo(target);
  }
  target.Begin(std::nullopt, true);
  for (auto camera = visible; camera != ordered.end(); ++camera) (*camera)->RenderTo(target);
}

void RenderSystem::HideCamerasBefore(std::optional<int> order) {
  if (order != hiddenBefore) hiddenPicture.reset();
  hiddenBefore = order;
}

RenderTexture& RenderSystem::Screen() {
  const IVec2 size = Engine::Current().ScreenSize();
  const bool smooth = Quality::SmoothsEdges() && !IsSoftwareRenderer();
  if (!screen || IVec2(screen->Width(), screen->Height()) != size || screen->IsSmooth() != smooth) {
    screen.emplace(size.x, size.y,
                   smooth ? RenderTexture::Edges::Smooth : RenderTexture::Edges::Plain);
    drawnFrame = -1;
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
