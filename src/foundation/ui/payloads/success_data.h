#pragma once

#include <memory>

#include "framework/reference_pool.h"

namespace modara {

/// A level's coin reward. It travels to the success dialog as the pointer that `Create` gives, and
/// the dialog returns it to the pool when it closes.
struct SuccessData final : Poolable {
  static std::shared_ptr<SuccessData> Create(float coin) {
    auto data = ReferencePool::Acquire<SuccessData>();
    data->CurrencyCount = coin;
    return data;
  }

  void Clear() override { CurrencyCount = 0; }

  float CurrencyCount = 0;
};

}  // namespace modara
