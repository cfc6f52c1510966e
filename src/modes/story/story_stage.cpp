#include "modes/story/story_stage.h"

#include <utility>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/templates.h"
#include "foundation/data/game_types.h"
#include "foundation/data/proxies/user_proxy.h"
#include "foundation/data/rows/clothes_rows.h"
#include "foundation/ui/ui_extension.h"

namespace modara {
namespace {

constexpr int kGirlAssetId = 20001;
constexpr int kGuidePlayerRow = 1;
constexpr int kGuideOutfit = 123;
constexpr ClothesType kGuideSlots[] = {ClothesType::Clothes, ClothesType::Pants, ClothesType::Shoes,
                                       ClothesType::Decorations, ClothesType::Hair};
constexpr int kWalk = 1;
constexpr int kIdle = 0;
constexpr int kPlot = 11;
constexpr char kWardrobe[] = "Player/";

void SetOnAll(SceneObject& girl, std::string_view parameter, int value) {
  for (const Ref<Animator>& animator : girl.GetAllInChildren<Animator>(Inactive::Include))
    animator->SetInteger(parameter, value);
}

void Wear(SceneObject& girl, const DRBodyParts& part) {
  if (const Ref<SceneObject> piece = girl.Find(kWardrobe + part.ObjectName)) piece->SetActive(true);
}

void Wear(SceneObject& girl, int item, ClothesType slot) {
  const auto* part = ProxyManager::UserProxy()->BodyPartsTable.First([&](const DRBodyParts& row) {
    return row.BelongItem == item && row.BodyPartType == static_cast<int>(slot);
  });
  if (part) Wear(girl, *part);
}

}  // namespace

const DRLevel* StoryStage::CurrentLevel() { return nullptr; }

void StoryStage::CameraLightState(bool /*active*/) {}

Ref<SceneObject> StoryStage::SpawnGirl(Look /*look*/) {
  const Ref<SceneObject> source = UIExtension::LoadAssetSync<SceneObject>(kGirlAssetId);
  if (!source) return nullptr;
  SceneObject& girl = Instantiate(*source);
  const UserProxy& user = *ProxyManager::UserProxy();
  const DRPlayer& row = user.PlayerTable.Get(kGuidePlayerRow);
  if (const DRBodyParts* body = user.BodyPartsTable.Find(row.Body)) Wear(girl, *body);
  for (const ClothesType slot : kGuideSlots) Wear(girl, kGuideOutfit, slot);
  SetOnAll(girl, "MotionType", kIdle);
  return girl;
}

void StoryStage::Despawn(Ref<SceneObject> girl) {
  if (girl) girl->Destroy();
}

void StoryStage::SetWalking(SceneObject& girl, bool walking) {
  SetOnAll(girl, "MotionType", walking ? kWalk : kIdle);
}

void StoryStage::ChangeStateToPlot(SceneObject& girl, PlotMotion motion) {
  SetOnAll(girl, "PlotType", static_cast<int>(motion));
  SetOnAll(girl, "MotionType", kPlot);
}

void StoryStage::UseGravity(SceneObject& girl, bool on) {
  if (const Ref<RigidBody> body = girl.Get<RigidBody>()) body->SetUsesGravity(on);
}

bool StoryStage::SuccessUnlocksClothes() { return false; }

bool StoryStage::IsGirl(const SceneObject& object) {
  return object.Get<Animator>() || object.GetInChildren<Animator>();
}

}  // namespace modara
