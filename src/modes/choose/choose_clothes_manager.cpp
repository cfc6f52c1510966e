/*
 * Runs a mode in which props are dragged over the ground around a model. SwitchLevel clears the
 * old scene, takes a model from the pool and scatters fresh copies of one prop at random places
 * and angles. The pointer handlers share m_target: a press picks it, moves shift it and the
 * release drops it. They find what lies under the pointer through CastTouch, each on its own
 * layer.
 */
#include "modes/choose/choose_clothes_manager.h"

#include "engine/base/error.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/physics/ray_cast.h"
#include "engine/render/camera.h"
#include "engine/scene/fields.h"
#include "engine/scene/scene_object.h"
#include "flow/level_manager.h"
#include "foundation/data/rows/app_rows.h"
#include "foundation/data/rows/clothes_rows.h"
#include "foundation/data/tables/tables.h"
#include "foundation/ui/transform_utility.h"
#include "foundation/ui/ui_extension.h"
#include "foundation/util/c_utility.h"
#include "runner/actors/player.h"
#include "runner/input/easy_input.h"
#include "runner/pools/pool_prefab_base.h"
#include "runner/pools/prefab_pool_manager.h"

namespace modara {
namespace {

constexpr float kPropMinX = -0.5f, kPropMaxX = 0.5f;
constexpr float kPropMinZ = 1.5f, kPropMaxZ = 2.8f;
// The drag limits enclose the area where props appear, so a new prop can be moved to every side:
// one placed at x 0.5 still has 0.3 to go before 0.8.
constexpr float kDragLimitX = 0.8f;
constexpr float kDragMinZ = 0.8f, kDragMaxZ = 3;

}  // namespace

void ChooseClothesManager::Describe(Fields& fields) { fields.Required("m_camera", m_camera); }

void ChooseClothesManager::OnCreate() {
  TransformUtility::ScenceCamera = m_camera;
  LevelManager::Instance().mCurGameBaseManager = this;
  m_prefabPool = PrefabPoolManager::Instance;
  EasyInput::Instance().Register(this);
}

void ChooseClothesManager::OnDestroy() {
  Clear();
  // EasyInput may be gone already when the scene is torn down, so ask before touching Instance.
  if (EasyInput::HasInstance()) EasyInput::Instance().UnRegister(this);
}

// The model goes back to its pool while the props are destroyed, because the props are plain
// copies that no pool knows. The null checks let this run before the first level is laid out.
void ChooseClothesManager::Clear() {
  m_target = nullptr;
  if (m_player && m_prefabPool) m_prefabPool->Despawn(m_player->Get<PoolPrefabBase>());
  m_player = nullptr;
  CUtility::Mono::DestoryCollectionMono(m_clothes);
}

void ChooseClothesManager::SwitchLevel() {
  GameBaseManager::SwitchLevel();
  Clear();

  Player& model = m_prefabPool->Spawn<Player>(kModelAssetId);
  m_player = model.Object();
  m_player->SetParent(Object(), Keep::LocalPose);
  // She wears the first girl's outfit, and stands still.
  const std::vector<const DRPlayer*> girls = TableOf<DRPlayer>().All();
  // With no girl in the table the model stays as the pool handed it out.
  if (!girls.empty()) model.Init(*girls.front(), 0, false, false);
  m_player->SetPosition(Vec3(0));

  const Ref<ChooseClothes> prop = UIExtension::LoadAssetSync<ChooseClothes>(kPropAssetId);
  if (!prop) throw Error("The choose-clothes prop {} is no ChooseClothes.", kPropAssetId);
  for (int i = 0; i < kPropCount; ++i) {
    const Ref<ChooseClothes> copy = CUtility::Mono::Instantiate(prop, Object());
    copy->Object().SetPosition(
        {Random::Range(kPropMinX, kPropMaxX), 0, Random::Range(kPropMinZ, kPropMaxZ)});
    copy->Object().SetLocalEuler({0, static_cast<float>(Random::Range(0, 360)), 0});
    m_clothes.push_back(copy);
  }
}

std::optional<RayHit> ChooseClothesManager::CastTouch(std::string_view layer) {
  m_ray = m_camera->ScreenPointToRay(Input::PointerPosition());
  return CastRay(m_ray, LayerMask::Of(Layer::Named(layer)));
}

void ChooseClothesManager::OnMouseDown() {
  const std::optional<RayHit> hit = CastTouch("Clothes");
  if (!hit) return;
  // The collider may sit on a child of the prop, so the whole prop is looked up through the
  // parents.
  SceneObject& touched = hit->collider->Object();
  const Ref<ChooseClothes> prop = touched.GetInParents<ChooseClothes>();
  m_target = prop ? prop->Object() : touched;
}

void ChooseClothesManager::OnMouseMove(Vec2 /*delta*/) {
  if (!m_target) return;
  const std::optional<RayHit> hit = CastTouch("Default");
  // Over anything but the ground the prop waits at its last place.
  if (!hit || hit->collider->Object().Tag() != GroundTag) return;
  // A ground hit at x 1.2, z 0.5 puts the prop at x 0.8, z 0.8; y stays 0 whatever the hit's
  // height.
  m_target->SetPosition({std::clamp(hit->point.x, -kDragLimitX, kDragLimitX), 0,
                         std::clamp(hit->point.z, kDragMinZ, kDragMaxZ)});
}

void ChooseClothesManager::OnMouseUp() {
  if (m_target && CastTouch("Player")) Log::Info(" ===  穿服饰 === ");
  m_target = nullptr;
}

}  // namespace modara
