#pragma once

#include "engine/ui/insets.h"
#include "engine/ui/sprites/sprite.h"
#include "engine/ui/ui_element.h"

namespace modara {

struct Placement;
struct UiClip;

/// Cuts the children of its object, and their touches, to its rectangle. With a `shape` they also
/// take on that sprite's alpha, sliced as an image would be. Of nested shapes only the innermost
/// counts.
class Mask final : public UiElement {
 public:
  void Describe(Fields& fields) override;

  /// What is left of `outer` for the children.
  UiClip Narrowed(const UiClip& outer, const Placement& placement) const;

 private:
  Sprite shape;
  float sliceScale = 1;
  Insets inset;
};

}  // namespace modara
