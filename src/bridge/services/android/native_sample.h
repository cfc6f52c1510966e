#pragma once

#include <cstdint>
#include <string>

#include "engine/base/signal.h"
#include "foundation/util/singleton.h"

namespace modara {

/// Small things asked of the host activity. Each is posted to its UI thread and returns at once,
/// so they may be called from any thread.
class NativeSample : public Singleton<NativeSample> {
 public:
  void showNativeLoading() const;
  void dismissNativeLoading() const;
  void showNativeToast(const std::string& msg) const;
  static void Vibrate(int64_t milliseconds, int amplitude);

  // This platform has nothing to do for these.
  void recordIfNotificationIsOn() const {}
  static void VibrateStrongly() {}
  static void VibrateWeakly() {}

  /// Main loop only, like every signal.
  void loadTokenSuccess(const std::string& token) const { loadAuthorTokenSucces.Emit(token); }
  Signal<const std::string&> loadAuthorTokenSucces;
};

}  // namespace modara
