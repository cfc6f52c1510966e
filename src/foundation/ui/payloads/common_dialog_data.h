#pragma once

#include <functional>
#include <memory>
#include <string>

#include "framework/reference_pool.h"

namespace modara {

/// The texts and actions of a `UICommonDialog`, as the pointer that `Create` gives. Without a
/// `CancelEvent` the dialog has no cancel button.
struct CommonDialogData final : Poolable {
  static std::shared_ptr<CommonDialogData> Create(std::string context, std::string confirm,
                                                  std::function<void()> confirmEvent,
                                                  std::string cancel = {},
                                                  std::function<void()> cancelEvent = {}) {
    auto data = ReferencePool::Acquire<CommonDialogData>();
    data->Context = std::move(context);
    data->Confirm = std::move(confirm);
    data->ConfirmEvent = std::move(confirmEvent);
    data->Cancel = std::move(cancel);
    data->CancelEvent = std::move(cancelEvent);
    return data;
  }

  void Clear() override {
    Context = Confirm = Cancel = "";
    ConfirmEvent = CancelEvent = nullptr;
  }

  std::string Context;
  std::string Confirm;
  std::string Cancel;
  std::function<void()> ConfirmEvent;
  std::function<void()> CancelEvent;
};

}  // namespace modara
