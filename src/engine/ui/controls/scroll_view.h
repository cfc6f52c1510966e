#pragma once

#include "engine/ui/input/pointer.h"
#include "engine/ui/ui_element.h"

namespace modara {

/// A window onto a larger child, `content`, which it masks. The content follows a drag, glides on
/// after it, and springs back when it has been pulled, or put, past an end. Content smaller than
/// the view rests at the side of its pivot.
class ScrollView : public UiElement, public DragListener {
 public:
  void Describe(Fields& fields) override;
  void OnFieldsSet() override;

  UiRect& Content() const { return *content; }
  bool ScrollsHorizontally() const { return horizontal; }
  bool ScrollsVertically() const { return vertical; }

  /// From 0, where the content's left or bottom end shows, to 1; beyond while it is overstretched.
  Vec2 NormalizedPosition() const;
  /// Moves the content along the axes that scroll, and stops any glide.
  void SetNormalizedPosition(Vec2 position);
  void StopMovement() { velocity = Vec2(0); }

  void OnDragBegin(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnDragEnd(const PointerEvent&) override { dragging = false; }

 protected:
  void OnDisable() override;
  void OnContentChanged() override;
  void OnLateFrame() override;

 private:
  Vec2 Axes() const { return {horizontal, vertical}; }
  /// The content's bottom left corner, and the range in which it is at rest.
  Vec2 Corner() const { return content->AreaInParent().Min(); }
  Rect Range() const;
  Vec2 InRange(Vec2 corner) const;
  void MoveCorner(Vec2 to);
  void FollowWheel();

  Ref<UiRect> content;
  bool horizontal = false;
  bool vertical = true;
  bool inertia = true;
  /// Scrolls to the bottom whenever the content grows, as a chat does.
  bool followEnd = false;

  bool dragging = false;
  bool seekingEnd = false;
  Vec2 grip{0};
  Vec2 velocity{0};
};

}  // namespace modara
