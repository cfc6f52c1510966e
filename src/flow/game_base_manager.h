#pragma once

#include "engine/scene/component.h"

namespace modara {

/// The base of the manager of a play scene, which makes itself the `LevelManager`'s current one.
class GameBaseManager : public Component {
 public:
  /// The next level is played in this scene: clear the old one away and lay it out.
  virtual void SwitchLevel() {}
};

}  // namespace modara
