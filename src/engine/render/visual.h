#pragma once

#include "engine/render/draw_source.h"
#include "engine/scene/component.h"

namespace modara {

/// The base of meshes, lines and particles: a component that the cameras which see its object's
/// layer draw while it is active and enabled.
class Visual : public Component, private DrawSource {
 public:
  void Describe(Fields& fields) override;

  /// Its place among the canvases and everything blended; a higher order is drawn later.
  int SortingOrder() const { return sortingOrder; }
  void SetSortingOrder(int order) { sortingOrder = order; }

 protected:
  void OnEnable() override { SetShown(true); }
  void OnDisable() override { SetShown(false); }

  virtual void AddDraws(DrawQueue& queue) = 0;

 private:
  void Submit(DrawQueue& queue) final;

  int sortingOrder = 0;
};

}  // namespace modara
