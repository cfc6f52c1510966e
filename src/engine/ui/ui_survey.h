#pragma once

#include <string>
#include <vector>

#include "engine/base/geometry.h"
#include "engine/base/ref.h"

// What a player could read and touch now, for tests and tools. Both lists run from back to front,
// cover the canvases on the screen, and give pixels from its bottom left.

namespace modara {

class SceneObject;

/// A label that a player can read now.
struct SeenLabel {
  Ref<SceneObject> object;
  /// As `Text::VisibleText` gives it.
  std::string text;
  /// Around the lines of text.
  Rect area;
};

/// The labels that are not empty, faded out, masked away or off the screen. One that lies under
/// another graphic still counts.
std::vector<SeenLabel> VisibleLabels();

/// A control that a player can touch now.
struct SeenControl {
  Ref<SceneObject> object;
  /// The handler that content has bound to it; empty when code listens instead.
  std::string handler;
  /// The part of its rectangle that is on the screen and inside its masks.
  Rect area;
};

/// The objects that would respond to a touch at the centre of their `area`.
std::vector<SeenControl> ReachableControls();

}  // namespace modara
