/*
 * Shows one chest whose look follows the state its owner sets. The owner gives it a row with
 * `SetReward` and then steps it through `ChangeState`, which updates the ad mark and, for three of
 * the states, the picture and the content: at once for `ShowReward`, by a flip for `Turn` and
 * `Opened`. A tap is only passed on to the owner; the chest does not change its own state.
 */
#include "screens/rewards/chest_cell.h"

#include <fmt/core.h>

#include "engine/scene/fields.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/object_tweens.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "foundation/resources/sound_extension.h"
#include "foundation/ui/sprite_atlas_manager.h"

namespace modara {
namespace {

constexpr float kHalfTurnSeconds = 0.2f;
constexpr float kContentSeconds = 0.03f;
constexpr float kEdgeOn = 90;
constexpr int kOpenSound = 2103;

}  // namespace

void ChestCell::Describe(Fields& fields) {
  Control::Describe(fields);
  fields.Required("contentRoot", contentRoot);
  fields.Required("chest_back", chest_back);
  fields.Required("chest_front", chest_front);
  fields.Required("cnt", cnt);
  fields.Required("icon", icon);
  fields.Required("ad", ad);
}

void ChestCell::OnCreate() {
  Control::OnCreate();
  // The chest's own object must carry this image, as the states swap their pictures on it.
  bgImage = Object().Get<UiImage>();
}

void ChestCell::OnDisable() {
  Control::OnDisable();
  flip.Stop();
  // A flip cut off midway would leave the chest standing at an angle.
  Object().SetLocalRotation(kNoRotation);
}

void ChestCell::SetReward(const DRRewardRnd& row) {
  // Only the address is kept, so the row must outlive the chest's use of it.
  m_reward = &row;
  cnt->SetText(fmt::format("X{}", row.Num));
  icon->SetSprite(SpriteAtlasManager::Instance().GetSprite(AtlasID::NewReward, row.ImageName));
}

void ChestCell::ChangeState(ChestBallStatus newStatus) {
  status = newStatus;
  // Worked out anew at each change, so leaving `Idle` by any route takes the mark away.
  ad->SetActive(status == ChestBallStatus::Idle);
  switch (status) {
    case ChestBallStatus::Opened:
      Flip(chest_front, 1);
      SoundExtension::PlaySound(kOpenSound);
      break;
    case ChestBallStatus::Turn: Flip(chest_back, 0); break;
    case ChestBallStatus::ShowReward:
      // The flip has to stop first; its remaining steps would otherwise write over the turn,
      // picture and scale set here.
      flip.Stop();
      Object().SetLocalRotation(kNoRotation);
      bgImage->SetSprite(chest_front);
      contentRoot->SetLocalScale(Vec3(1));
      break;
    // `None`, `Moving` and `Idle` keep the picture they find, so a chest closed by `Turn` stays
    // closed through them.
    default: break;
  }
}

void ChestCell::Flip(const Sprite& picture, float contentScale) {
  flip.Stop();
  // The whole flip takes 0.4 seconds, with the picture changed at the edge-on middle. The content
  // needs only 0.03 of the 0.2 seconds back, so it is at its final scale after about 13.5 of the
  // 90 degrees, while the chest is still nearly edge-on.
  flip = Sequence(*this)
             .Then(TweenLocalRotate(Object(), {0, kEdgeOn, 0}, kHalfTurnSeconds))
             .Call([this, picture] { bgImage->SetSprite(picture); })
             .Then(TweenLocalRotate(Object(), {0, 0, 0}, kHalfTurnSeconds))
             .With(TweenScale(*contentRoot, contentScale, kContentSeconds))
             .Ease(Ease::Linear);
}

void ChestCell::OnPointerClick(const PointerEvent& /*event*/) {
  if (status == ChestBallStatus::Idle && clickCallBack) clickCallBack(*this);
}

}  // namespace modara
