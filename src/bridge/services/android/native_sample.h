#pragma once

#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "foundation/util/singleton.h"

namespace modara {

/// The handlers of a token that has been found. They may be added and removed from any thread. A
/// raise calls, on its own thread and in the order added, those that were there as it began;
/// one removed meanwhile may still be called once.
class TokenEvent {
 public:
  using Handler = std::function<void(const std::string&)>;

  /// Answers the key that removes it.
  int Add(Handler handler);
  void Remove(int key);
  bool HasHandlers() const;
  void Raise(const std::string& token) const;

 private:
  mutable std::mutex mutex;
  std::vector<std::pair<int, Handler>> handlers;
  int lastKey = 0;
};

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

  void loadTokenSuccess(const std::string& token) const { loadAuthorTokenSucces.Raise(token); }
  TokenEvent loadAuthorTokenSucces;
};

}  // namespace modara
