#pragma once

#include <vector>

#include "engine/base/math.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "runner/input/input_listener.h"

namespace modara {

class Camera;
class DressClothes;
class DressShoes;
class DressingRoomUI;
class PrefabPoolManager;
struct DRDressingRoomObjects;

/// The dressing room: the furniture that the player owns, the clothes and shoes that her level has
/// reached on show in it, and a camera that she drags about, which glides back inside its bounds.
class DressRoomManager final : public Component, public InputListener {
 public:
  static inline Ref<DressRoomManager> Instance;
  static constexpr int unlockEffectId = 12012;

  void Describe(Fields& fields) override;

  /// Shows every owned piece of furniture.
  void InitObjects();
  /// Puts the display pieces into the slots of the owned furniture, from the pools.
  void InitClothes();
  /// Gives every display piece back to its pool.
  void ClearClothes();
  /// Stops listening and gives the display back; the room is being left.
  void Clear();
  /// Shows that piece of furniture and takes its slots; with `anim`, the camera goes to look at it
  /// as it grows into place.
  void UnlockDressingRoomObject(const DRDressingRoomObjects& row, bool anim);

  void OnMouseDown() override { dragging = true; }
  void OnMouseUp() override { dragging = false; }
  void OnMouseMove(Vec2 delta) override;

  /// Set by the procedure once form 10019 has opened.
  Ref<DressingRoomUI> dressingRoomUI;

  bool IsMovingCamera() const { return movingCamera; }
  int ShownCount() const;
  Ref<modara::Camera> MainCamera() const { return mainCamera; }
  Ref<SceneObject> ObjectsRoot() const { return DressingObectsRoot; }

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  void OnFrame() override;
  void ShowButtons(bool show) const;
  void ShowUnlockEffect(Vec3 at) const;

  Ref<modara::Camera> mainCamera;
  Ref<SceneObject> DressingObectsRoot;
  Vec2 maxVision{0};
  Vec2 minVision{0};
  Ref<PrefabPoolManager> poolManager;
  bool dragging = false;
  std::vector<Ref<SceneObject>> longClothesPositions, normalClothesPositions;
  std::vector<Ref<SceneObject>> longShoesPositions, normalShoesPositions;
  std::vector<Ref<DressClothes>> longFlatClothes, normalFlatClothes;
  std::vector<Ref<DressShoes>> longDressShoes, normalDressShoes;
  bool movingCamera = false;
  Tween unlockShow;
};

}  // namespace modara
