#pragma once

#include <functional>
#include <memory>

#include "foundation/data/rows/reward_rows.h"
#include "framework/reference_pool.h"

namespace modara {

/// One prize for the reward popup. It travels as the pointer that `Create` gives, and the popup
/// returns it to the pool when it closes. Let the actions capture `Ref`s, not `this`.
struct GeneralRewardData final : Poolable {
  static std::shared_ptr<GeneralRewardData> Create(int itemId, int count, bool putIn,
                                                   std::function<void()> clickAction,
                                                   std::function<void()> closeAction,
                                                   bool showMask);

  void Clear() override {
    ItemId = Count = 0;
    ClickAction = CloseAction = nullptr;
  }

  int ItemId = 0;
  int Count = 0;
  /// Runs when the claim button is pressed, before the item is added.
  std::function<void()> ClickAction;
  /// Runs when the popup closes, after the item is added.
  std::function<void()> CloseAction;
  /// Null when the item table lacks the id.
  const DRItem* Item = nullptr;
  bool ShowMask = false;
  /// Always set: every prize goes into the inventory.
  bool PutIn = true;
};

}  // namespace modara
