/*
 * Measures and places the children of rows, columns and grids. `Members` picks the children that
 * take part, `ContentSize` adds up what they need, and `Arrange` aligns that block inside the
 * padding and sets each child's area from it. The preferred sizes come from the same measuring
 * plus the padding, so what a layout reports agrees with what it places. Sizes pass through
 * `Permitted` before they are applied.
 */
#include "engine/ui/layout/layouts.h"

#include <algorithm>

#include "engine/scene/fields.h"
#include "engine/ui/layout/layout_item.h"
#include "engine/ui/layout/size_fitter.h"

namespace modara {
namespace {

float GrowOf(const UiRect& member) {
  const Ref<LayoutItem> item = member.Object().Get<LayoutItem>();
  return item ? item->Grow() : 0;
}

/// A child's own fitter has the last word, or the two would undo each other for ever.
Vec2 Permitted(const UiRect& member, Vec2 size) {
  const Ref<SizeFitter> fitter = member.Object().Get<SizeFitter>();
  // An axis where `FittedAxes` is 1 keeps the member's present size, and one where it is 0 takes
  // `size`.
  return fitter ? glm::mix(size, member.Size(), fitter->FittedAxes()) : size;
}

}  // namespace

void ChildLayout::Describe(Fields& fields) {
  fields.Optional("padding", padding);
  fields.Optional("align", alignment);
}

std::vector<Ref<UiRect>> ChildLayout::Members() const {
  std::vector<Ref<UiRect>> members;
  for (const Ref<SceneObject>& child : Object().Children()) {
    const Ref<UiRect> rect = child->Get<UiRect>();
    const Ref<LayoutItem> item = child->Get<LayoutItem>();
    if (rect && child->IsActiveSelf() && !(item && item->IsIgnored())) members.push_back(rect);
  }
  return members;
}

Rect ChildLayout::Aligned(Vec2 size) const {
  const Rect room = padding.Inside(GetRect().Area());
  // With an alignment point of 0.5, a block 40 wide in a room of 100 starts 30 in. A block larger
  // than the room gets a negative offset and sticks out.
  const Vec2 corner = room.Min() + (room.Size() - size) * PointOf(alignment);
  return {corner.x, corner.y, size.x, size.y};
}

void LineLayout::Describe(Fields& fields) {
  ChildLayout::Describe(fields);
  fields.Optional("spacing", spacing);
  fields.Optional("stretch", stretch);
  fields.Optional("spread", spread);
}

Vec2 LineLayout::NaturalSize(const UiRect& member) const {
  Vec2 size = member.Size();
  if (const Ref<LayoutItem> item = member.Object().Get<LayoutItem>()) {
    // A growing member's present length comes from the last `Arrange`. Counting it would use up
    // the spare room that it is to share, so it starts from 0 unless a preferred size is given.
    if (item->Grow() > 0) size[axis] = 0;
    size = item->PreferredSize().value_or(size);
  }
  return Permitted(member, size);
}

Vec2 LineLayout::ContentSize() const {
  Vec2 total(0);
  float gap = 0;
  for (const Ref<UiRect>& member : Members()) {
    const Vec2 size = NaturalSize(*member);
    // The exchange yields 0 for the first member and `spacing` from then on: three members of 10
    // with a spacing of 5 make 40.
    total[axis] += std::exchange(gap, spacing) + size[axis];
    total[1 - axis] = std::max(total[1 - axis], size[1 - axis]);
  }
  return total;
}

float LineLayout::PreferredWidth() const { return ContentSize().x + padding.Total().x; }
float LineLayout::PreferredHeight(float) const { return ContentSize().y + padding.Total().y; }

void LineLayout::Arrange() {
  const std::vector<Ref<UiRect>> members = Members();
  const Vec2 room = padding.Inside(GetRect().Area()).Size();
  Vec2 content = ContentSize();
  const float spare = std::max(0.f, room[axis] - content[axis]);
  float totalGrow = 0;
  for (const Ref<UiRect>& member : members) totalGrow += GrowOf(*member);
  const bool spreads = spread && totalGrow == 0 && members.size() > 1;
  // In a room of 100, three members of 20 with a spacing of 5 leave 30 spare, so each of the two
  // gaps becomes 5 + 15 = 20. A single member has no gap to widen, and growing members take the
  // spare room instead.
  const float gap = spacing + (spreads ? spare / static_cast<float>(members.size() - 1) : 0);
  // The block now fills the room, so the alignment no longer shifts it along the line.
  if (spreads || totalGrow > 0) content[axis] += spare;

  const Rect block = Aligned(content);
  float offset = 0;
  for (const Ref<UiRect>& member : members) {
    Vec2 size = NaturalSize(*member);
    // Shares are relative: with 80 spare, grows of 1 and 3 receive 20 and 60.
    if (totalGrow > 0) size[axis] += spare * GrowOf(*member) / totalGrow;
    if (stretch) size[1 - axis] = room[1 - axis];
    // This settles the position across the line; the one along it is overwritten below.
    Rect place = Aligned(Permitted(*member, size));
    if (axis == 0) {
      place.x = block.x + offset;
    } else {
      // The y axis points up, so a column counts down from the top of the block.
      place.y = block.Max().y - offset - place.height;
    }
    member->SetAreaInParent(place);
    offset += place.Size()[axis] + gap;
  }
}

void GridLayout::Describe(Fields& fields) {
  ChildLayout::Describe(fields);
  fields.Required("cell", cell);
  fields.Optional("spacing", spacing);
  fields.Optional("columns", columns);
}

int GridLayout::ColumnsFor(float width) const {
  constexpr float kRounding = 0.001f;
  if (columns > 0) return columns;
  // Each column but the last is followed by a gap, so one gap is added to the width: (320 + 10) /
  // (100 + 10) gives 3 columns. The lower limit of 1 prevents a division by zero.
  const float fitting = (width - padding.Total().x + spacing.x) / std::max(cell.x + spacing.x, 1.f);
  // Without the small addition, a quotient a hair below 3 would be cut to 2.
  return std::max(1, static_cast<int>(fitting + kRounding));
}

Vec2 GridLayout::ContentSize(int columnCount) const {
  const int count = static_cast<int>(Members().size());
  // The division rounds up: 7 members in 3 columns need (7 + 2) / 3 = 3 rows.
  const Vec2 cells(std::min(count, columnCount), (count + columnCount - 1) / columnCount);
  // With no members the subtracted spacing would make the size negative, hence the limit at 0.
  return glm::max(cells * (cell + spacing) - spacing, 0.f);
}

float GridLayout::PreferredWidth() const {
  return ContentSize(ColumnsFor(GetRect().Size().x)).x + padding.Total().x;
}

float GridLayout::PreferredHeight(float width) const {
  return ContentSize(ColumnsFor(width)).y + padding.Total().y;
}

void GridLayout::Arrange() {
  const int columnCount = ColumnsFor(GetRect().Size().x);
  const Rect block = Aligned(ContentSize(columnCount));
  int index = 0;
  for (const Ref<UiRect>& member : Members()) {
    // In 3 columns, the member with index 4 lands in column 1 of row 1, both counted from 0.
    const Vec2 offset = Vec2(index % columnCount, index / columnCount) * (cell + spacing);
    const Vec2 size = Permitted(*member, cell);
    // A rectangle's y is its lower edge, so the height is taken off too. A member whose fitter
    // makes it smaller than the cell sits in the cell's top left corner.
    member->SetAreaInParent(
        {block.x + offset.x, block.Max().y - offset.y - size.y, size.x, size.y});
    ++index;
  }
}

}  // namespace modara
