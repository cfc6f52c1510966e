#pragma once

#include <functional>
#include <memory>

#include "framework/reference_pool.h"

namespace modara {

/// What to do during the fade form's transition. It travels as the pointer that `Create` gives, and
/// the form returns it to the pool. The callbacks may be empty; let them capture `Ref`s, not
/// `this`.
struct FadeInOutUIData final : Poolable {
  static std::shared_ptr<FadeInOutUIData> Create(std::function<void()> closeCb,
                                                 std::function<void()> finishCb = {}) {
    auto data = ReferencePool::Acquire<FadeInOutUIData>();
    data->CloseCallback = std::move(closeCb);
    data->FinishCallback = std::move(finishCb);
    return data;
  }

  void Clear() override { CloseCallback = FinishCallback = nullptr; }

  /// Runs when the screen is covered.
  std::function<void()> CloseCallback;
  /// Runs when it shows again.
  std::function<void()> FinishCallback;
};

}  // namespace modara
