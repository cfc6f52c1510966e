#pragma once

#include "engine/base/color.h"
#include "engine/base/enum_names.h"
#include "engine/base/geometry.h"
#include "engine/render/view.h"
#include "engine/scene/component.h"

namespace modara {

class RenderTexture;

/// What a camera does with the picture that is there before it draws.
enum class ClearMode { Sky, Color, Depth, Nothing };

constexpr auto NamesOf(ClearMode) {
  return std::to_array<EnumName<ClearMode>>({{ClearMode::Sky, "sky"},
                                             {ClearMode::Color, "color"},
                                             {ClearMode::Depth, "depth"},
                                             {ClearMode::Nothing, "nothing"}});
}

/// Looks along its object's forward axis and, while active and enabled, draws to the whole screen.
/// Screen points are pixels from the bottom left, with the depth in front of the camera as z.
class Camera : public Component {
 public:
  void Describe(Fields& fields) override;

  /// Cameras draw by rising order.
  int Order() const { return order; }
  void SetOrder(int newOrder) { order = newOrder; }
  ClearMode GetClearMode() const { return clear; }
  void SetClearMode(ClearMode mode) { clear = mode; }
  void SetBackground(Color color) { background = color; }
  LayerMask Layers() const { return layers; }
  void SetLayers(LayerMask mask) { layers = mask; }
  const Lens& GetLens() const { return lens; }
  void SetLens(const Lens& newLens) { lens = newLens; }

  /// The size of the screen.
  IVec2 PixelSize() const;
  /// How it sees the screen now.
  View GetView() const { return ViewOf(PixelSize()); }
  Vec3 WorldToScreen(Vec3 point) const { return GetView().WorldToScreen(point); }
  Vec3 ScreenToWorld(Vec3 point) const { return GetView().ScreenToWorld(point); }
  /// Starts on the near plane.
  Ray ScreenPointToRay(Vec2 point) const;

  /// Draws the world into `target` now, whether or not the camera is active. A target of another
  /// shape than the screen shows as much from top to bottom, and more or less to the sides.
  void RenderTo(RenderTexture& target) const;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  View ViewOf(IVec2 pixels) const;

  Lens lens;
  int order = 0;
  ClearMode clear = ClearMode::Sky;
  Color background = kBlack;
  LayerMask layers = LayerMask::All();
};

}  // namespace modara
