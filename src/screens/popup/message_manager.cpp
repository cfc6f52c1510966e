#include "screens/popup/message_manager.h"

#include "foundation/data/proxies/item_proxy.h"
#include "foundation/ui/ui_extension.h"
#include "screens/popup/general_reward_data.h"

namespace modara {

std::shared_ptr<GeneralRewardData> GeneralRewardData::Create(int itemId, int count, bool /*putIn*/,
                                                             std::function<void()> clickAction,
                                                             std::function<void()> closeAction,
                                                             bool showMask) {
  auto data = ReferencePool::Acquire<GeneralRewardData>();
  data->ItemId = itemId;
  data->Count = count;
  data->ClickAction = std::move(clickAction);
  data->CloseAction = std::move(closeAction);
  data->ShowMask = showMask;
  data->PutIn = true;
  data->Item = ProxyManager::ItemProxy()->ItemTables.Find(itemId);
  return data;
}

void MessageManager::GeneralRewardDialog(int itemId, int count, bool putIn,
                                         std::function<void()> clickAction,
                                         std::function<void()> closeAction, bool showMask) {
  const auto data = GeneralRewardData::Create(itemId, count, putIn, std::move(clickAction),
                                              std::move(closeAction), showMask);
  UIExtension::OpenUIForm(UIFormType::GeneralReward, data, true);
}

}  // namespace modara
