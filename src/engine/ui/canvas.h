#pragma once

#include <memory>

#include "engine/render/draw_source.h"
#include "engine/ui/ui_element.h"

namespace modara {

class Camera;
class UiBatcher;

/// Draws the graphics on and below its object, parents behind their children, as far as the next
/// canvas. Canvases, particles and see-through meshes are drawn by rising sorting order, and
/// touches meet canvases in the opposite order.
///
/// A top canvas with a camera covers that camera's picture and takes touches. One without lies in
/// the world wherever its object is, behind what stands before it, and takes none. Either is drawn
/// by the cameras that see the top canvas's layer. A canvas inside another leaves the masks above
/// it.
class Canvas final : public UiElement, public DrawSource {
 public:
  Canvas();
  ~Canvas() override;

  void Describe(Fields& fields) override;

  int SortingOrder() const { return sortingOrder; }
  void SetSortingOrder(int order) { sortingOrder = order; }

  /// The outermost canvas at or above this one.
  const Canvas& Top() const;
  /// The top canvas's camera; null in the world.
  Ref<Camera> GetCamera() const { return Top().camera; }

  /// Pixels for each canvas unit; 1 in the world or without a `CanvasScaler`.
  float ScaleFactor() const;

  /// Sizes and places a top canvas before its camera. Every frame does this.
  void FitToCamera();

  void Submit(DrawQueue& queue) override;

 protected:
  void OnCreate() override { FitToCamera(); }
  void OnEnable() override;
  void OnDisable() override;

 private:
  Ref<Camera> camera;
  /// From the camera, in world units.
  float distance = 100;
  int sortingOrder = 0;
  std::unique_ptr<UiBatcher> batcher;
};

/// Beside a top canvas: scales it so that the reference size just fits the screen. On a screen of
/// another shape the canvas is wider or taller than the reference, never smaller.
class CanvasScaler final : public Component {
 public:
  void Describe(Fields& fields) override;

  Vec2 ReferenceSize() const { return reference; }
  float ScaleFor(Vec2 pixels) const;

 private:
  Vec2 reference{375, 812};
};

}  // namespace modara
