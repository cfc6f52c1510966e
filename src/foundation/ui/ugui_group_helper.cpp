/*
 * Stretches the group over its parent and sets its canvas order, so that depth 2 sorts at 20000.
 */
#include "foundation/ui/ugui_group_helper.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_rect.h"

namespace modara {

void UGuiGroupHelper::SetDepth(int depth) {
  UiRect::Of(Object()).FillParent();
  Object().GetOrAdd<Canvas>().SetSortingOrder(depth * DepthFactor);
}

}  // namespace modara
