/*
 * Drives one chest that wobbles while it waits and flips over to a prize. The owner first calls
 * `Flop` with the picture and text, which loads the prize while it is still at scale zero, and
 * then `PlayAnimation`, which turns the chest and brings the prize up to size. The other `Flop`
 * takes the prize away again. Between the two, `isFloped` blocks taps, the ad icon and a second
 * prize.
 */
#include "screens/rewards/chest9_ui_test.h"

#include "engine/scene/fields.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/object_tweens.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_tweens.h"
#include "foundation/resources/sound_extension.h"

namespace modara {
namespace {

constexpr float kWobbleStepSeconds = 0.16f;
constexpr float kWobblePause = 0.36f;
// Shares of the resting size: a picture of 100 by 100 goes to 84 by 114, 110 by 90 and 94 by 108,
// then back to 100 by 100. The last entry lets the loop start over without a jump.
constexpr Vec2 kWobble[] = {{0.84f, 1.14f}, {1.1f, 0.9f}, {0.94f, 1.08f}, {1, 1}};
constexpr float kTurnSeconds = 0.16f;
constexpr float kEdgeOn = 90;
constexpr int kOpenSound = 2103;

}  // namespace

void Chest9UITest::Describe(Fields& fields) {
  Control::Describe(fields);
  fields.Required("itemImage", itemImage);
  fields.Required("chestImage", chestImage);
  fields.Required("adImage", adImage);
  fields.Required("itemText", itemText);
  fields.Optional("flopedSprite", flopedSprite);
}

void Chest9UITest::OnCreate() {
  Control::OnCreate();
  // The own image may be absent, so each use of it is tested. Its picture and the chest's size are
  // read once at creation, before a flip or the wobble can change them, as `ResetLook` restores
  // both.
  ownImage = Object().Get<UiImage>();
  if (ownImage) rawSprite = ownImage->GetSprite();
  chestSize = chestImage->GetRect().SizeDelta();
}

void Chest9UITest::OnEnable() {
  Control::OnEnable();
  ResetLook();
  Sequence wobble(*this);
  for (const Vec2& share : kWobble) {
    wobble =
        wobble.Then(TweenSizeDelta(chestImage->GetRect(), chestSize * share, kWobbleStepSeconds));
  }
  // One round lasts 4 × 0.16 + 0.36 = 1 second.
  idleSeq = wobble.Wait(kWobblePause).Ease(Ease::Linear).Loop();
}

void Chest9UITest::OnDisable() {
  Control::OnDisable();
  // Both tweens stop before the reset, since a running one would write over the restored size,
  // turn and scale.
  idleSeq.Stop();
  showSeq.Stop();
  StopRoutines();
  ResetLook();
}

void Chest9UITest::ResetLook() {
  Object().SetLocalRotation(kNoRotation);
  if (ownImage) ownImage->SetSprite(rawSprite);
  chestImage->Object().SetLocalScale(Vec3(1));
  chestImage->GetRect().SetSizeDelta(chestSize);
  // The prize is hidden by its scale and not only by its active flag, because `Flop` may activate
  // it before the flip is played.
  itemImage->Object().SetLocalScale(Vec3(0));
  itemText->Object().SetLocalScale(Vec3(0));
}

void Chest9UITest::Flop(Sprite sprite, const std::string& text) {
  if (isFloped) return;
  itemImage->SetSprite(std::move(sprite));
  itemText->SetText(text);
  itemImage->Object().SetActive(true);
  itemText->Object().SetActive(!text.empty());
  adImage->SetActive(false);
  isFloped = true;
}

void Chest9UITest::Flop() {
  StopRoutines();
  showSeq.Stop();
  itemImage->Object().SetActive(false);
  itemText->Object().SetActive(false);
  isFloped = false;
  // An inactive chest can wait, since `OnEnable` resets the look in any case.
  if (Object().IsActive()) ResetLook();
}

void Chest9UITest::ShowAdIcon(bool show) { adImage->SetActive(show && !isFloped); }

void Chest9UITest::PlayAnimation() {
  showSeq.Stop();
  SoundExtension::PlaySound(kOpenSound);
  // Runs between the two half turns. Without an opened picture the chest keeps its own behind the
  // prize.
  const auto showOpened = [this] {
    if (flopedSprite && ownImage) ownImage->SetSprite(flopedSprite);
  };
  // The chest turns to 90 degrees in 0.16 seconds while its picture shrinks away, then turns back
  // in the same time while the prize grows. The swap falls where the face is edge-on and cannot be
  // seen. The wobble may run on meanwhile, as it changes the size and not the scale.
  showSeq = Sequence(*this)
                .Then(TweenLocalRotate(Object(), {0, kEdgeOn, 0}, kTurnSeconds))
                .With(TweenScale(chestImage->Object(), 0, kTurnSeconds))
                .Call(showOpened)
                .Then(TweenLocalRotate(Object(), {0, 0, 0}, kTurnSeconds))
                .With(TweenScale(itemImage->Object(), 1, kTurnSeconds))
                .With(TweenScale(itemText->Object(), 1, kTurnSeconds))
                .Ease(Ease::Linear);
}

void Chest9UITest::OnPointerClick(const PointerEvent& /*event*/) {
  if (isFloped || !onClick) return;
  onClick(*this);
}

}  // namespace modara
