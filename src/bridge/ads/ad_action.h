#pragma once

#include <functional>

namespace modara {

/// What to do when an ad request reaches some point. It may be empty. The request can outlive
/// whoever made it, so capture a `Ref`, never `this`.
using AdAction = std::function<void()>;

inline void RunIfSet(const AdAction& action) {
  if (action) action();
}

}  // namespace modara
