/*
 * Packs a prize into a pooled payload and hands it to the reward popup, or pays it on the spot
 * when the popup cannot open. The fallback keeps the order of the popup's own closing: inventory,
 * event, close action, release. Once the popup has accepted the payload, releasing it is the
 * popup's task, so only the failure path does that here.
 */
#include "screens/popup/message_manager.h"

#include "engine/base/guard.h"
#include "engine/base/log.h"
#include "foundation/constant.h"
#include "foundation/data/proxies/item_proxy.h"
#include "foundation/ui/ui_extension.h"
#include "foundation/util/event_manager.h"
#include "screens/popup/general_reward_data.h"

namespace modara {

std::shared_ptr<GeneralRewardData> GeneralRewardData::Create(int itemId, int count, bool /*putIn*/,
                                                             std::function<void()> clickAction,
                                                             std::function<void()> closeAction,
                                                             bool showMask) {
  // `Clear` resets only the numbers and the actions, so each field is written below; otherwise a
  // reused payload could keep the item row or the mask of an earlier prize.
  auto data = ReferencePool::Acquire<GeneralRewardData>();
  data->ItemId = itemId;
  data->Count = count;
  data->ClickAction = std::move(clickAction);
  data->CloseAction = std::move(closeAction);
  data->ShowMask = showMask;
  // The `putIn` argument is not read: a call with false is paid like one with true.
  data->PutIn = true;
  data->Item = ProxyManager::ItemProxy()->ItemTables.Find(itemId);
  return data;
}

void MessageManager::GeneralRewardDialog(int itemId, int count, bool putIn,
                                         std::function<void()> clickAction,
                                         std::function<void()> closeAction, bool showMask) {
  const auto data = GeneralRewardData::Create(itemId, count, putIn, std::move(clickAction),
                                              std::move(closeAction), showMask);
  if (UIExtension::OpenUIForm(UIFormType::GeneralReward, data, true)) return;
  // A prize is never lost for want of its popup.
  Log::Error("The reward popup {} cannot open, so {} of item {} are paid without it",
             static_cast<int>(UIFormType::GeneralReward), count, itemId);
  ProxyManager::ItemProxy()->AddItem(itemId, count);
  EventManager::Instance().NotifyEvent(Constant::Event::GamePropChange);
  // The click action is left out on this path, since no claim button was pressed.
  if (data->CloseAction) Guarded(data->CloseAction);
  ReferencePool::Release(data);
}

}  // namespace modara
