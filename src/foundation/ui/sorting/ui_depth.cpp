/*
 * Turns an offset or a canvas's order into sorting orders. `UIDepth` adds its offset to the
 * surrounding canvas and can be refreshed again and again, while `RenderOrderCtrl` applies its
 * order at most once by itself.
 */
#include "foundation/ui/sorting/ui_depth.h"

#include "engine/render/visual.h"
#include "engine/scene/fields.h"
#include "engine/ui/canvas.h"
#include "foundation/util/c_utility.h"

namespace modara {
namespace {

void SortVisuals(const SceneObject& object, int order) {
  for (const Ref<Visual>& visual : object.GetAllInChildren<Visual>())
    visual->SetSortingOrder(order);
}

}  // namespace

void UIDepth::Describe(Fields& fields) {
  fields.Optional("sortingOrder", sortingOrder);
  fields.Optional("isUI", isUI);
}

void UIDepth::SetSortingOrderId(int order) {
  // An unchanged offset does nothing here, so after a change of the surrounding canvas call
  // `Refresh` itself.
  if (std::exchange(sortingOrder, order) != order) Refresh();
}

void UIDepth::Refresh() {
  const Ref<Canvas> around = CUtility::Mono::GetParentFirstComponent<Canvas>(Object());
  // An offset of 5 in a canvas at 100 gives 105; with no canvas around it stays 5.
  const int order = sortingOrder + (around ? around->SortingOrder() : 0);
  if (isUI) {
    Object().GetOrAdd<Canvas>().SetSortingOrder(order);
  } else {
    SortVisuals(Object(), order);
  }
  isRefresh = true;
}

void RenderOrderCtrl::Describe(Fields& fields) {
  fields.Optional("useParentUICanvas", useParentUICanvas);
  fields.Optional("sortingIndex", sortingIndex);
}

void RenderOrderCtrl::ChangeOrder() {
  const Ref<Canvas> canvas = Object().GetInParents<Canvas>();
  // This overwrites the configured index, which therefore counts only without a canvas or with the
  // flag off.
  if (useParentUICanvas && canvas) sortingIndex = canvas->SortingOrder() + 1;
  // An order given through `SetRenderersOrder` before the start is thus kept.
  if (!isSet) SetRenderersOrder(sortingIndex);
}

void RenderOrderCtrl::SetRenderersOrder(int order) {
  isSet = true;
  SortVisuals(Object(), order);
}

}  // namespace modara
