#pragma once

#include <vector>

#include "engine/ui/alignment.h"
#include "engine/ui/insets.h"
#include "engine/ui/layout/layout_controller.h"
#include "engine/ui/layout/size_source.h"

namespace modara {

/// The base of the layouts, which place the active children that have a rectangle, in their order.
class ChildLayout : public LayoutController, public SizeSource {
 public:
  void Describe(Fields& fields) override;

 protected:
  std::vector<Ref<UiRect>> Members() const;
  /// Where a block of that size lies inside the padding.
  Rect Aligned(Vec2 size) const;

  Insets padding;
  Alignment alignment = Alignment::Center;
};

/// Children side by side along one axis. Each keeps its size, unless its `LayoutItem` or `stretch`
/// says otherwise.
class LineLayout : public ChildLayout {
 public:
  void Describe(Fields& fields) override;

  float PreferredWidth() const override;
  float PreferredHeight(float width) const override;

 protected:
  explicit LineLayout(int axis) : axis(axis) {}

  void Arrange() override;

 private:
  Vec2 NaturalSize(const UiRect& member) const;
  Vec2 ContentSize() const;

  int axis;
  float spacing = 0;
  /// Across the line, children are as large as the layout.
  bool stretch = false;
  /// The first child stays at the start and the last at the end, with even gaps between.
  bool spread = false;
};

/// Left to right.
class RowLayout final : public LineLayout {
 public:
  RowLayout() : LineLayout(0) {}
};

/// Top to bottom.
class ColumnLayout final : public LineLayout {
 public:
  ColumnLayout() : LineLayout(1) {}
};

/// Children of one size in rows, from the top left.
class GridLayout final : public ChildLayout {
 public:
  void Describe(Fields& fields) override;

  float PreferredWidth() const override;
  float PreferredHeight(float width) const override;

 protected:
  void Arrange() override;

 private:
  int ColumnsFor(float width) const;
  Vec2 ContentSize(int columnCount) const;

  Vec2 cell{100};
  Vec2 spacing{0};
  /// As many as fit when 0.
  int columns = 0;
};

}  // namespace modara
