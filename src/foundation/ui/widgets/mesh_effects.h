#pragma once

#include "engine/ui/graphic.h"

namespace modara {

/// Draws one line under the label beside it, from its first character to its last.
class Underline final : public MeshEffect {
 public:
  void Describe(Fields& fields) override;
  void Modify(UiMesh& mesh) override;

  /// A point of the glyph texture that is solid.
  static Vec2 GetUnderlineCharUV();

 private:
  Color UnderlineColor = kBlack;
  float LineOffset = 1;
  float LineThickness = 2;
};

/// Replaces the colours of the graphic beside it by a gradient from bottom to top, or from left to
/// right. A mesh with no extent that way gets `bottomColor`.
class Gradient final : public MeshEffect {
 public:
  void Describe(Fields& fields) override;
  void Modify(UiMesh& mesh) override;

 private:
  Color topColor = kWhite;
  Color bottomColor = kBlack;
  bool IsLeftToRight = false;
};

}  // namespace modara
