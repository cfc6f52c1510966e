#pragma once

#include <array>
#include <vector>

#include "engine/base/math.h"
#include "engine/core/assets.h"
#include "engine/tween/tween.h"
#include "flow/game_base_manager.h"
#include "runner/input/input_listener.h"

namespace modara {

class Camera;
class ConnectClothes;
class LineVisual;
struct Material;
class OtherGameUI;
class UiImage;
struct DRConnectLevel;
struct RayHit;

/// The connect mode: garments on a board in two halves, each with one partner in the other half.
/// A line drawn from a picture to its partner stays, one to another picture shakes both, and the
/// level is won when every pair is joined.
class ConnectManager final : public GameBaseManager, public InputListener {
 public:
  static inline Ref<ConnectManager> Instance;
  static constexpr const char* kCONNECT_GUIDE_SHOWN = "kCONNECT_GUIDE_SHOWN";

  void Describe(Fields& fields) override;

  /// Clears the board, with the lines of the finished level, and lays the next level out.
  void SwitchLevel() override;

  void OnMouseDown() override;
  void OnMouseUp() override;
  void OnMouseMove(Vec2 delta) override;

  /// `length` different values of `min` .. `max` - 1, in random order.
  static std::vector<int> GetRandomValue(int min, int max, int length);

  /// Set by the procedure once form 10100 has opened.
  Ref<OtherGameUI> otherGameUI;

  const std::vector<Ref<ConnectClothes>>& Pictures() const { return connectClothesList; }
  int CorrectCount() const { return correctCount; }
  Ref<Camera> MainCamera() const { return mainCamera; }

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;

 private:
  void InitLine();
  void InitLevel();
  void ShowGuide();
  void StopGuide();
  void ClearLine();
  void CheckSuccess();
  void ShowLine(int pointCount);
  Vec3 EndPoint(const ConnectClothes& picture, const RayHit& hit) const;
  std::optional<RayHit> TouchHit() const;

  Ref<Camera> mainCamera;
  Ref<LineVisual> lineRenderer;
  std::vector<Ref<SceneObject>> ClothesPositions;
  Ref<ConnectClothes> connectClothesPrefab;
  Asset<Material> correctLineMaterial;
  Asset<Material> wrongLineMaterial;
  Ref<UiImage> guideHand;

  std::array<Vec3, 2> linePos{};
  Ref<ConnectClothes> startClothes;
  Ref<ConnectClothes> endClothes;
  int correctCount = 0;
  Tween guideSequence;
  std::vector<Ref<ConnectClothes>> connectClothesList;
  std::vector<Ref<SceneObject>> keptLines;
  const DRConnectLevel* currentLevel = nullptr;
};

}  // namespace modara
