#pragma once

#include "engine/scene/component.h"

namespace modara {

class Player;

/// Sits on the model below an actor and takes the events of her clips.
class PlayerAnimationEvent final : public Component {
 public:
  void Describe(Fields& fields) override;

  void SlipDown();
  void Stand();

 protected:
  void OnCreate() override;

 private:
  Ref<Player> player;
};

}  // namespace modara
