/*
 * Packs the sorting orders of an effect's visuals into consecutive steps around the canvas's
 * order. `Refresh` caches the visuals and the canvas's order, and `AutoSorting` then works from
 * that cache alone, so new children or a moved canvas need another `Refresh`.
 */
#include "foundation/ui/sorting/ui_effect_depth.h"

#include <map>

#include "engine/render/visual.h"
#include "engine/scene/fields.h"
#include "engine/ui/canvas.h"
#include "foundation/util/c_utility.h"

namespace modara {

void UIEffectDepth::Describe(Fields& fields) { fields.Optional("m_ManualDepth", m_ManualDepth); }

void UIEffectDepth::Refresh() {
  renderers = Object().GetAllInChildren<Visual>();
  if (const Ref<Canvas> around = CUtility::Mono::GetParentFirstComponent<Canvas>(Object())) {
    baseDepth = around->SortingOrder();
  }
  AutoSorting();
}

void UIEffectDepth::AutoSorting() {
  std::map<int, std::vector<Ref<Visual>>> groups;
  for (const Ref<Visual>& visual : renderers) {
    // A visual may have gone since it was gathered.
    if (visual) groups[visual->SortingOrder() - m_ManualDepth].push_back(visual);
  }
  // Relative orders -2, -1, 0 and 7 start at step -2 and become -2, -1, 1 and 2 around the base.
  // Visuals with equal orders stay together.
  int step = -static_cast<int>(std::distance(groups.begin(), groups.lower_bound(0)));
  for (const auto& [order, group] : groups) {
    // The canvas keeps its own order to itself.
    if (step == 0) ++step;
    for (const Ref<Visual>& visual : group) visual->SetSortingOrder(baseDepth + step);
    ++step;
  }
}

void UIEffectDepth::ManualDepth(int manualDepth) {
  m_ManualDepth = manualDepth;
  AutoSorting();
}

}  // namespace modara
