/*
 * Filters by layer: a visual adds its draws only to a queue whose view sees its object's layer.
 */
#include "engine/render/visual.h"

#include "engine/render/draw_queue.h"
#include "engine/scene/fields.h"

namespace modara {

void Visual::Describe(Fields& fields) { fields.Optional("sortingOrder", sortingOrder); }

void Visual::Submit(DrawQueue& queue) {
  if (queue.View().Sees(Object().GetLayer())) AddDraws(queue);
}

}  // namespace modara
