#pragma once

#include <functional>

#include "engine/scene/component.h"

namespace modara {

/// Hands callbacks from the Java side's threads to the main loop. Each frame it runs everything
/// that is queued, first in, first out, including what those actions queue themselves.
class VantisMainThreadDispatcher : public Component {
 public:
  /// The registered dispatcher; throws when there is none. Callable from any thread.
  static VantisMainThreadDispatcher& Instance();
  static bool Exists();

  // Both are callable from any thread. A failure ends that action or routine only.
  static void Enqueue(Routine routine);
  static void Enqueue(std::function<void()> action);

 protected:
  void OnCreate() override;
  void OnFrame() override;
  void OnDestroy() override;

 private:
  static Routine ActionWrapper(std::function<void()> action);
};

}  // namespace modara
