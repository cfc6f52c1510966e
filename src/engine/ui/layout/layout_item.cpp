/*
 * Binds the item's settings to named fields, and announces a content change whenever a preferred
 * size is set, even an equal one.
 */
#include "engine/ui/layout/layout_item.h"

#include "engine/scene/fields.h"

namespace modara {

void LayoutItem::Describe(Fields& fields) {
  fields.Optional("size", size);
  fields.Optional("grow", grow);
  fields.Optional("ignore", ignore);
}

void LayoutItem::SetPreferredSize(Vec2 value) {
  size = value;
  AnnounceContent();
}

}  // namespace modara
