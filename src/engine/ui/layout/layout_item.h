#pragma once

#include <optional>

#include "engine/ui/ui_element.h"

namespace modara {

/// Tells the layout of the parent object how to treat this one.
class LayoutItem final : public UiElement {
 public:
  void Describe(Fields& fields) override;

  /// The size that a row or a column gives it, in place of its rectangle's own.
  std::optional<Vec2> PreferredSize() const { return size; }
  void SetPreferredSize(Vec2 value);

  /// Its share of the room that is left over along a row or a column.
  float Grow() const { return grow; }
  /// The layout leaves it alone, as for a backdrop.
  bool IsIgnored() const { return ignore; }

 private:
  std::optional<Vec2> size;
  float grow = 0;
  bool ignore = false;
};

}  // namespace modara
