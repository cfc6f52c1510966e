/*
 * Runs the big box from its greeting to its prize. The open button asks the base class for a
 * video; when that pays out, the prize is marked as owed, the box opens, and a timer later draws
 * the prize and opens the reward popup. The `owed` flag joins that timer to `OnClose`: whichever
 * reaches `PayOnce` first clears it, so one video pays one prize.
 */
#include "screens/rewards/big_treasure_ui.h"

#include "engine/animation/clip_player.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/scene/fields.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/object_tweens.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_tweens.h"
#include "foundation/data/localization/localization_extension.h"
#include "foundation/resources/sound_extension.h"
#include "screens/popup/message_manager.h"

namespace modara {
namespace {

constexpr float kGreetingDelay = 0.3f;
constexpr float kGreetingSeconds = 0.5f;
constexpr float kLightDelay = 0.3f;
constexpr float kPrizeDelay = 1;
constexpr int kOpenSound = 2103;

}  // namespace

void BigTreasureUI::Describe(Fields& fields) {
  AbstractAdModuleForm::Describe(fields);
  fields.Required("headImage", headImage);
  fields.Required("talkImage", talkImage);
  fields.Required("tipsText", tipsText);
  fields.Required("boxAnimation", boxAnimation);
  fields.Required("NoButton", NoButton);
  fields.Required("OpenButton", OpenButton);
  fields.Required("starEffect", starEffect);
  fields.Required("lightEffect", lightEffect);
  fields.Optional("tipsTexts", tipsTexts);
  fields.Handler("OnClickOpen", &BigTreasureUI::OnClickOpen);
  fields.Handler("OnClickNoThanks", &BigTreasureUI::OnClickNoThanks);
}

void BigTreasureUI::OnOpen(const UserData& userData) {
  AbstractAdModuleForm::OnOpen(userData);
  owed = false;
  // The upper end of the range is left out, so the two default ids give index 0 or 1. An empty
  // list leaves the text as it is.
  if (!tipsTexts.empty()) {
    tipsText->SetText(
        UiText(std::to_string(tipsTexts[Random::Range(0, static_cast<int>(tipsTexts.size()))])));
  }
  headImage->SetColor(kWhite.WithAlpha(0));
  talkImage->SetLocalScale(Vec3(0));
  greeting.Stop();
  // The head fades in from 0.3 to 0.8 seconds after the opening, and the talk picture grows only
  // then, until 1.3 seconds.
  greeting = Sequence(*this)
                 .Wait(kGreetingDelay)
                 .Then(TweenAlpha(*headImage, 1, kGreetingSeconds))
                 .Then(TweenScale(*talkImage, 1, kGreetingSeconds));
  // A box opened earlier left these parts hidden and the light on; this line and the next undo
  // both.
  SetActive(true);
  lightEffect->SetActive(false);
}

// Switches the parts of the offer, not the form itself, so the box can play its opening while the
// offer is hidden.
void BigTreasureUI::SetActive(bool show) {
  tipsText->Object().SetActive(show);
  headImage->Object().SetActive(show);
  talkImage->SetActive(show);
  NoButton->Object().SetActive(show);
  OpenButton->Object().SetActive(show);
}

void BigTreasureUI::OnClickOpen() {
  // Once the prize has been handed over, `owed` is false again, but the button stays hidden until
  // the next opening.
  if (owed || WaitsForVideo()) return;
  ShowVideo();
}

void BigTreasureUI::OnClickNoThanks() { Close(); }

void BigTreasureUI::OnRewardAdCallBack() {
  // Set before the animation and the timers, so that a close at any point of the show still finds
  // the debt.
  owed = true;
  boxAnimation->Play("open");
  boxAnimation->Queue("openidle", Playback::Loop);
  SoundExtension::PlaySound(kOpenSound);
  // Both timers hold a plain `this`, which is why `OnClose` cancels them. The light comes on after
  // 0.3 seconds, the prize after 1.
  After(kLightDelay, [this] { lightEffect->SetActive(true); });
  After(kPrizeDelay, [this] { PayOnce(); });
  SetActive(false);
}

void BigTreasureUI::PayOnce() {
  if (!owed) return;
  // Cleared before the draw, so a call that comes back here during the popup's opening pays
  // nothing more, and a missing prize is logged once.
  owed = false;
  const RewardList* prizes = RewardRnds();
  const DRRewardRnd* prize = prizes ? RandomReward(*prizes) : nullptr;
  if (!prize) {
    Log::Error("The big treasure has no prize: DataTables/RewardRnd.txt has none of type {}",
               static_cast<int>(AdModule()));
    return;
  }
  MessageManager::Instance().GeneralRewardDialog(prize->ItemId, prize->Num, true, {}, {}, true);
}

void BigTreasureUI::OnClose(bool isShutdown, const UserData& userData) {
  AbstractAdModuleForm::OnClose(isShutdown, userData);
  // The timers go first and the debt is then settled directly: a close 0.5 seconds after the
  // reward pays here, and the timer due at 1 second does not run.
  CancelTimers();
  // A box that was paid for still pays when the form closes before its prize showed.
  if (!isShutdown) PayOnce();
  // Needed for a shutdown, which skips `PayOnce` and so opens no popup.
  owed = false;
  greeting.Stop();
  // `OnOpen` does not touch the box, so it has to be put back here for the next opening.
  boxAnimation->Play("idle", Playback::Loop);
}

}  // namespace modara
