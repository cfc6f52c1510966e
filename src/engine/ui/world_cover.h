#pragma once

#include <optional>

#include "engine/scene/component.h"

namespace modara {

/// Beside a graphic that fills the screen all but opaque, such as a dialog's dim or a screen's
/// backdrop. While it does, nobody could see the cameras below its canvas's camera move, so they
/// draw once and their picture is shown again until the cover lifts. It counts only while it is
/// shown, faded by its groups to no less than `kHidingAlpha`, and covers its whole canvas; a
/// turned or masked cover doesn't count. Content answers for a sprite being opaque.
class WorldCover final : public Component {
 public:
  static constexpr float kHidingAlpha = 0.9f;

  /// The order of the camera that draws this cover, while it hides the cameras before that one.
  std::optional<int> HidingOrder() const;

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace modara
