#pragma once

#include <functional>

namespace modara {

/// What the dialogue form plays, and whom it tells when it closes.
struct DialogData {
  int dialogId = 0;
  /// Runs when the form closes, unless the game is shutting down. May be empty.
  std::function<void()> finishCallBack;
};

}  // namespace modara
