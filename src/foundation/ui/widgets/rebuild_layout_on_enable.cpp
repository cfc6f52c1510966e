/*
 * Marks the layouts first and then updates them in one pass; the component delays this until the
 * frame's other changes are in.
 */
#include "foundation/ui/widgets/rebuild_layout_on_enable.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/layout/layout_controller.h"

namespace modara {

void RebuildLayout(const SceneObject& object) {
  for (const auto& layout : object.GetAllInChildren<LayoutController>()) layout->MarkLayoutDirty();
  UpdateLayout();
}

Routine RebuildLayoutOnEnable::RebuildAtFrameEnd() {
  co_await EndOfFrame();
  RebuildLayout(Object());
}

}  // namespace modara
