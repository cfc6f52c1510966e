/*
 * Holds the state and the feedback of one picture on the connect board: its sprite, its pair id
 * and its check mark. ConnectManager sets a picture up, compares ids and then calls one of the two
 * Make methods on the first picture, which treats both alike.
 */
#include "modes/connect/connect_clothes.h"

#include "engine/scene/fields.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/object_tweens.h"
#include "engine/tween/tween.h"
#include "engine/ui/ui_image.h"
#include "foundation/ui/sprite_atlas_manager.h"
#include "modes/mode_kit.h"

namespace modara {
namespace {

constexpr float kShakeDegrees = 20;
constexpr float kShakeStepSeconds = 0.05f;
constexpr int kShakes = 2;

}  // namespace

void ConnectClothes::Describe(Fields& fields) {
  fields.Required("clothesImage", clothesImage);
  fields.Optional("checkMark", checkMark);
}

void ConnectClothes::SetUpUI(int id, std::string_view clothesImageName) {
  clothesImage->SetSprite(
      SpriteAtlasManager::Instance().GetSprite(AtlasID::Clothes, clothesImageName));
  isChecked = false;
  clothesCheckId = id;
  if (checkMark) checkMark->SetActive(false);
}

// Marking both pictures keeps them out of later lines, since ConnectManager skips checked ones on
// press and on hover.
void ConnectClothes::MakeRightConnect(ConnectClothes& other) {
  for (ConnectClothes* picture : {this, &other}) {
    picture->isChecked = true;
    if (picture->checkMark) picture->checkMark->SetActive(true);
  }
  ModeKit::PlayRight();
}

void ConnectClothes::MakeWrongConnect(ConnectClothes& other) {
  SceneObject &mine = Object(), &theirs = other.Object();
  // The middle swing covers 40 degrees, twice the others, so it gets twice the time and the speed
  // stays even. One shake lasts 0.05 + 0.1 + 0.05 = 0.2 seconds.
  Sequence(*this)
      .Then(TweenLocalRotate(mine, {0, 0, kShakeDegrees}, kShakeStepSeconds))
      .With(TweenLocalRotate(theirs, {0, 0, kShakeDegrees}, kShakeStepSeconds))
      .Then(TweenLocalRotate(mine, {0, 0, -kShakeDegrees}, 2 * kShakeStepSeconds))
      .With(TweenLocalRotate(theirs, {0, 0, -kShakeDegrees}, 2 * kShakeStepSeconds))
      .Then(TweenLocalRotate(mine, Vec3(0), kShakeStepSeconds))
      .With(TweenLocalRotate(theirs, Vec3(0), kShakeStepSeconds))
      .Ease(Ease::Linear)
      .Loop(kShakes);
  ModeKit::PlayWrong();
}

}  // namespace modara
