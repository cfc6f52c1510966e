#pragma once

#include "engine/scene/component.h"

namespace modara {

/// Sits on the level controller's object for as long as one level end runs, and stops that end
/// when the controller goes, so that nothing of it reaches the next scene.
class LevelEndScope final : public Component {
 public:
  /// Follows the level end of that serial on `controller`, in place of any before it.
  static void Watch(SceneObject& controller, int serial);

 protected:
  void OnDestroy() override;

 private:
  int serial = 0;
};

}  // namespace modara
