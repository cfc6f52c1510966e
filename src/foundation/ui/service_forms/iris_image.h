#pragma once

#include <vector>

#include "engine/render/material.h"
#include "engine/ui/graphic.h"

namespace modara {

/// Covers its rectangle with its colour, but for a heart-shaped opening in the middle. The float
/// `kOpening` of its material is the radius that the opening leaves clear, in canvas units.
class IrisImage final : public Graphic {
 public:
  static constexpr const char* kOpening = "_Silder";

  void Describe(Fields& fields) override;

  /// Redraws the image, so ask anew for each change.
  Material& EditMaterial();

 protected:
  void BuildMesh(UiMesh& mesh) override;

 private:
  Material material;
  /// The bands around the opening, from the inside out.
  std::vector<Color> bands;
};

}  // namespace modara
