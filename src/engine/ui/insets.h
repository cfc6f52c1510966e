#pragma once

#include "engine/base/geometry.h"

namespace modara {

class JsonView;

/// A distance from each edge of a rectangle.
struct Insets {
  float left = 0, top = 0, right = 0, bottom = 0;

  /// Reads one number, [horizontal, vertical] or [left, top, right, bottom].
  static Insets FromJson(const JsonView& json);

  Vec2 Low() const { return {left, bottom}; }
  Vec2 High() const { return {right, top}; }
  Vec2 Total() const { return Low() + High(); }

  Rect Inside(const Rect& rect) const {
    return Rect::FromCorners(rect.Min() + Low(), rect.Max() - High());
  }
  Rect Around(const Rect& rect) const {
    return Rect::FromCorners(rect.Min() - Low(), rect.Max() + High());
  }

  friend bool operator==(const Insets&, const Insets&) = default;
};

}  // namespace modara
