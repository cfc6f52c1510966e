#pragma once

#include <optional>

#include "engine/ui/insets.h"
#include "engine/ui/layout/layout_controller.h"

namespace modara {

class SizeSource;

/// Sizes its rectangle to the text or the layout on its object or, when that has none, on its first
/// child that has one: a speech bubble around its label.
class SizeFitter final : public LayoutController {
 public:
  void Describe(Fields& fields) override;

  glm::bvec2 FittedAxes() const { return {width && IsEnabled(), height && IsEnabled()}; }

 protected:
  void Arrange() override;

 private:
  Ref<SizeSource> Source() const;

  bool width = false;
  bool height = false;
  Insets padding;
  Vec2 minSize{0};
  /// A text that needs more wraps.
  std::optional<float> maxWidth;
};

}  // namespace modara
