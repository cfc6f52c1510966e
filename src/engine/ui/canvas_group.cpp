/*
 * Describes the fields through which scene data sets a group's fade and touch handling.
 */
#include "engine/ui/canvas_group.h"

#include "engine/scene/fields.h"

namespace modara {

void CanvasGroup::Describe(Fields& fields) {
  fields.Optional("alpha", alpha);
  fields.Optional("interactable", interactable);
  fields.Optional("blocksTouches", blocksTouches);
}

}  // namespace modara
