#include <algorithm>
#include <cmath>

#include "engine/base/error.h"
#include "engine/core/engine.h"
#include "engine/render/camera.h"
#include "engine/render/render_texture.h"
#include "engine/render/texture.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "foundation/data/rows/photo_rows.h"
#include "foundation/game_entry.h"
#include "foundation/ui/transform_utility.h"
#include "framework/ui/ui_component.h"
#include "runner/actors/player.h"
#include "runner/ending/level_helper.h"
#include "runner/level/game_manager.h"
#include "runner/level/level_confg.h"

// The photos of a won level.

namespace modara {
namespace {

/// A photo is as wide as the line of four, so a shorter column leaves room at the sides.
constexpr int kFullColumn = 4;
constexpr float kRoomPerMissingGirl = 67;
/// The photo is centred this far above the leader's feet.
constexpr Vec3 kPhotoAim{0, 0.85f, 0};
/// Pixels of a photo for each pixel that the photo screen gives it. Its four samples a pixel
/// already smooth the edges; more pixels would only make the photo frame slower.
constexpr float kPhotoDetail = 1;

}  // namespace

void LevelHelper::StartPhoto(float delay, int index) {
  if (GameManager::Instance) GameManager::Instance->StartRoutine(CapturePhoto(delay, index));
}

LevelHelper::PhotoFrame LevelHelper::FramePhoto(int index) const {
  const DRPhotoRect& layout = *randomPhotoRect;
  if (index >= static_cast<int>(std::min(layout.PhotoWidth.size(), layout.PhotoHeight.size())) ||
      layout.PhotoWidth[index] <= 0 || layout.PhotoHeight[index] <= 0) {
    throw ContentError("PhotoRect row {} has no size for photo {}", layout.Id, index);
  }
  const GameManager& game = *GameManager::Instance;
  const Camera& camera = *game.SuccessPhotoCamera();
  const IVec2 screen = camera.PixelSize();
  const int n = static_cast<int>(game.Players().size());
  const float canvasScale = GameEntry::UI->MainCanvas().front()->ScaleFactor();

  // The frame in screen pixels: the screen's height, and wider than it by the room of each girl
  // that a column of four would have.
  const int renderWidth =
      screen.x + (kFullColumn - n) * static_cast<int>(kRoomPerMissingGirl * canvasScale);
  const int renderHeight = screen.y;
  const int width = layout.PhotoWidth[index];
  const int height = std::min(renderHeight, layout.PhotoHeight[index] * renderWidth / width);
  const Vec3 aim =
      (m_firstPlayer ? m_firstPlayer->Object().Position() : centerPosition) + kPhotoAim;
  const int aimY = static_cast<int>(TransformUtility::WorldToScreenPoint(camera, aim).y);
  // The frame stays inside the picture, wherever the leader stands.
  const int bottom = std::clamp(aimY - height / 2, 0, renderHeight - height);

  // Drawn at the size that the photo screen shows it at, since a photo is drawn in one frame.
  const float shown = kPhotoDetail * static_cast<float>(width) * canvasScale;
  const float scale = std::min(1.0f, shown / static_cast<float>(renderWidth));
  const auto scaled = [scale](int pixels) {
    return std::max(1, static_cast<int>(std::lround(static_cast<float>(pixels) * scale)));
  };
  PhotoFrame frame;
  frame.renderWidth = scaled(renderWidth);
  frame.renderHeight = scaled(renderHeight);
  frame.area.width = frame.renderWidth;
  frame.area.height = std::min(frame.renderHeight, scaled(height));
  frame.area.y = std::clamp(static_cast<int>(std::lround(static_cast<float>(bottom) * scale)), 0,
                            frame.renderHeight - frame.area.height);
  return frame;
}

Routine LevelHelper::CapturePhoto(float delay, int index) {
  if (static_cast<int>(photos->size()) > index) co_return;
  const PhotoFrame frame = FramePhoto(index);
  const auto photo = std::make_shared<Texture>(frame.area.width, frame.area.height);
  photos->push_back(photo);
  const int serial = endSerial;

  co_await Seconds(delay);
  if (serial != endSerial || !GameManager::Instance) co_return;
  const Ref<Camera> camera = GameManager::Instance->SuccessPhotoCamera();
  camera->Object().SetActive(true);
  co_await EndOfFrame();
  if (serial != endSerial || !GameManager::Instance) co_return;

  Image picture;
  Engine::Current().DrawAside([&] {
    RenderTexture target(frame.renderWidth, frame.renderHeight, frame.area);
    const Ref<Camera> background = GameManager::Instance->BGCamera();
    if (GameManager::Instance->GetLevelConfg().HasEnv && background) background->RenderTo(target);
    camera->RenderTo(target);
    picture = target.Read(frame.area);
  });
  photo->Update(picture);
  if (photoTaken) photoTaken(index, picture);
}

}  // namespace modara
