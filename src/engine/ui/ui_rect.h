#pragma once

#include <array>
#include <optional>

#include "engine/base/geometry.h"
#include "engine/scene/component.h"

namespace modara {

class Camera;
class JsonView;

/// The rectangle of a UI object, in canvas units with y up. The object's origin is the pivot.
///
/// The object's local position is the only record of where it is, so it may be moved through this
/// component or through its transform. The anchors are shares of the parent's rectangle: the object
/// follows them when the parent changes, and stretches with them when they are apart. Everything
/// here takes effect at once, also on inactive objects.
class UiRect final : public Component {
 public:
  /// The object's rectangle. An object that has none gets one that fills its parent.
  static UiRect& Of(SceneObject& object);

  void Describe(Fields& fields) override;
  void OnFieldsSet() override;

  /// The rectangle in the object's local space.
  Rect Area() const { return area; }
  Vec2 Size() const { return area.Size(); }
  /// Gives it that size, whatever its anchors; the pivot stays where it is.
  void SetSize(Vec2 size);

  /// The size, less the distance between the anchors.
  Vec2 SizeDelta() const { return sizeDelta; }
  void SetSizeDelta(Vec2 delta);

  /// Where the pivot is, seen from the anchors.
  Vec2 AnchoredPosition() const;
  void SetAnchoredPosition(Vec2 position);

  // Changing the anchors or the pivot keeps the anchored position and the size delta.
  Vec2 AnchorMin() const { return anchorMin; }
  Vec2 AnchorMax() const { return anchorMax; }
  void SetAnchors(Vec2 min, Vec2 max);
  Vec2 Pivot() const { return pivot; }
  void SetPivot(Vec2 share);

  /// Makes it cover its parent exactly, now and from now on.
  void FillParent();

  /// The rectangle in the parent's local space, leaving out its own scale and rotation.
  Rect AreaInParent() const;
  void SetAreaInParent(const Rect& target);

  /// Bottom left, top left, top right, bottom right.
  std::array<Vec3, 4> WorldCorners() const;

  /// The point of this rectangle's plane that `camera` shows at a pixel; nothing when the ray
  /// misses the plane.
  std::optional<Vec3> ScreenToWorld(Vec2 pixel, const Camera& camera) const;
  std::optional<Vec2> ScreenToLocal(Vec2 pixel, const Camera& camera) const;
  /// The same through the camera of its canvas; nothing when it has none.
  std::optional<Vec2> ScreenToLocal(Vec2 pixel) const;
  /// The pixels around it, from the bottom left of the screen; empty when its canvas has no camera.
  Rect ScreenArea() const;

 protected:
  void OnCreate() override { OnFieldsSet(); }
  void OnParentChanged(bool keptWorldPose) override;

 private:
  void ReadAnchor(const JsonView& name);
  void ReadMargin(const JsonView& margin);
  Rect ParentArea() const;
  Vec2 AnchorPointIn(const Rect& parentArea) const;
  /// Follows the anchors, and tells everything that depends on this rectangle.
  void Refresh();

  Vec2 anchorMin{0.5f};
  Vec2 anchorMax{0.5f};
  Vec2 pivot{0.5f};
  Vec2 sizeDelta{0};
  /// The point in the parent's space from which the anchored position is measured.
  Vec2 anchorPoint{0};
  Rect area;
};

}  // namespace modara
