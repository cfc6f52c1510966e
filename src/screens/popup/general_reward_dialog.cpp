/*
 * Takes a prize from the user data at opening, shows its icon and count, and settles it at
 * closing. The claim button only runs the click action and asks to close; the payment, the event,
 * the close action and the return to the pool all sit in `OnClose`, so closing by another way pays
 * too. The held payload is the shared state: while it is null there is nothing to show or to pay.
 */
#include "screens/popup/general_reward_dialog.h"

#include "engine/base/guard.h"
#include "engine/base/log.h"
#include "engine/scene/fields.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_tweens.h"
#include "foundation/constant.h"
#include "foundation/data/proxies/item_proxy.h"
#include "foundation/resources/sound_extension.h"
#include "foundation/ui/sprite_atlas_manager.h"
#include "foundation/util/event_manager.h"

namespace modara {
namespace {

constexpr float kMaskAlpha = 0.9f;
constexpr float kShowSeconds = 0.3f;
constexpr int kPrizeSound = 2102;

}  // namespace

void GeneralRewardDialog::Describe(Fields& fields) {
  UGuiForm::Describe(fields);
  fields.Required("imgIcon", imgIcon);
  fields.Required("Mask", Mask);
  fields.Required("container", container);
  fields.Required("textCount", textCount);
  fields.Handler("OnClickGet", &GeneralRewardDialog::OnClickGet);
}

void GeneralRewardDialog::OnOpen(const UserData& userData) {
  UGuiForm::OnOpen(userData);
  generalRewardData = userData.Or<std::shared_ptr<GeneralRewardData>>(nullptr);
  if (!generalRewardData) {
    Log::Error("The reward popup was opened with no prize");
    StartRoutine(CloseSoon());
    return;
  }
  const GeneralRewardData& data = *generalRewardData;
  imgIcon->SetSprite(SpriteAtlasManager::Instance().GetSprite(
      AtlasID::NewReward, data.Item ? std::string_view(data.Item->IconName) : ""));
  textCount->SetText(fmt::format("+{}", data.Count));

  // The content starts at scale zero and the mask clear, which gives the tweens below their
  // starting values. Without `ShowMask` no fade starts, and the mask stays transparent.
  container->SetLocalScale(Vec3(0));
  Mask->SetColor(kTransparent);
  maskFade.Stop();
  popIn.Stop();
  if (data.ShowMask) maskFade = TweenAlpha(*Mask, kMaskAlpha, kShowSeconds).Ease(Ease::Linear);
  popIn = TweenScale(*container, 1, kShowSeconds).Ease(Ease::Linear);
  SoundExtension::PlaySound(kPrizeSound);
}

Routine GeneralRewardDialog::CloseSoon() {
  // Not inside the opening itself, which the form manager is still running.
  co_await NextFrame();
  Close();
}

void GeneralRewardDialog::OnClickGet() {
  // The payload is null when the popup opened without a prize; a press then only closes.
  if (generalRewardData && generalRewardData->ClickAction) {
    // A copy, since the action may close the popup and so release the payload.
    const std::function<void()> click = generalRewardData->ClickAction;
    Guarded(click);
  }
  Close();
}

void GeneralRewardDialog::OnClose(bool isShutdown, const UserData& userData) {
  UGuiForm::OnClose(isShutdown, userData);
  maskFade.Stop();
  popIn.Stop();
  // The member is emptied before anything is paid, so a second close, or a close action that
  // reaches back into this form, finds no prize and cannot pay it twice.
  const std::shared_ptr<GeneralRewardData> data = std::exchange(generalRewardData, nullptr);
  if (!data) return;
  if (data->PutIn) {
    ProxyManager::ItemProxy()->AddItem(data->ItemId, data->Count);
    EventManager::Instance().NotifyEvent(Constant::Event::GamePropChange);
  }
  if (const std::function<void()> onClose = data->CloseAction) Guarded(onClose);
  ReferencePool::Release(data);
}

}  // namespace modara
