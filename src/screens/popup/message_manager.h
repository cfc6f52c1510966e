#pragma once

#include <functional>

#include "foundation/util/singleton.h"

namespace modara {

/// Opens the reward popup.
class MessageManager : public Singleton<MessageManager> {
 public:
  /// Shows `count` of the item, and adds them to the inventory when the popup closes, however it
  /// closes. A request held back by the form queue opens later with the same prize.
  void GeneralRewardDialog(int itemId, int count, bool putIn, std::function<void()> clickAction,
                           std::function<void()> closeAction, bool showMask);
};

}  // namespace modara
