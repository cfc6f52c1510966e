#pragma once

#include <vector>

#include "engine/scene/action.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace modara {

/// Carries its object from where it stands along a route laid out in content, facing ahead, and
/// reports to the handlers that content binds.
class PathTween : public Component {
 public:
  void Describe(Fields& fields) override;

  /// Does nothing while it is under way.
  void Play();

 private:
  void OnStart() override;

  /// In the parent's space.
  std::vector<Vec3> points;
  float seconds = 1;
  Ease ease = Ease::Linear;
  bool playOnStart = false;
  Action onPlay;
  Action onUpdate;
  Action onComplete;
  Tween travel;
};

}  // namespace modara
