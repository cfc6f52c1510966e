#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/base/geometry.h"
#include "flow/game_base_manager.h"
#include "runner/input/input_listener.h"

namespace modara {

class Camera;
class PrefabPoolManager;
struct RayHit;

/// Marks a garment prop of the choose-clothes mode.
class ChooseClothes final : public Component {};

/// The choose-clothes mode: the model stands in the middle with four props around her, which the
/// player may drag over the ground. It has no rules beyond that, so it is never won.
class ChooseClothesManager final : public GameBaseManager, public InputListener {
 public:
  static constexpr const char* GroundTag = "Ground";
  static constexpr int kModelAssetId = 20001;
  static constexpr int kPropAssetId = 25001;
  static constexpr int kPropCount = 4;

  void Describe(Fields& fields) override;

  /// Takes the last model and props away and lays out new ones.
  void SwitchLevel() override;

  void OnMouseDown() override;
  void OnMouseUp() override;
  void OnMouseMove(Vec2 delta) override;

  Ref<SceneObject> Model() const { return m_player; }
  const std::vector<Ref<ChooseClothes>>& Props() const { return m_clothes; }

 protected:
  void OnCreate() override;
  void OnStart() override { SwitchLevel(); }
  void OnDestroy() override;

 private:
  void Clear();
  std::optional<RayHit> CastTouch(std::string_view layer);

  Ref<modara::Camera> m_camera;
  Ref<PrefabPoolManager> m_prefabPool;
  Ref<SceneObject> m_player;
  std::vector<Ref<ChooseClothes>> m_clothes;
  Ref<SceneObject> m_target;
  Ray m_ray;
};

}  // namespace modara
