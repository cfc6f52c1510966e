#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/base/signal.h"
#include "engine/ui/input/pointer.h"
#include "engine/ui/ui_image.h"

namespace modara {

/// An image that a finger rubs away. It draws and takes touches through the camera of its canvas.
class ScratchLayer final : public UiImage, public PressListener, public DragListener {
 public:
  void Describe(Fields& fields) override;

  /// While it is off, touches stop here but erase nothing.
  void SetScratchable(bool value) { scratchable = value; }
  bool Responds() const override { return scratchable; }

  /// The share of the rectangle that is gone, from 0 to 1.
  float ErasedFraction() const;
  /// Tells the new share after each stroke that has changed it.
  Signal<float>& Erased() { return erased; }

  /// Covers everything again, and tells nobody.
  void Reset();

  const UiMesh* Stencil() override;
  void OnPointerDown(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;

 private:
  void Rub(Vec2 from, Vec2 to);

  float brushRadius = 22;
  bool scratchable = true;
  Signal<float> erased;

  std::optional<Vec2> lastPoint;
  /// What is left of each cell, bottom row first; empty until the first stroke.
  std::vector<uint8_t> cover;
  IVec2 cells{0};
  int erasedCells = 0;
  std::shared_ptr<Texture> coverTexture;
  bool textureIsStale = false;
  UiMesh stencil;
};

}  // namespace modara
