/*
 * Snaps a horizontal scroll view to pages. ReCalcute turns the active children into a list of
 * normalized positions, which paging and dragging both look up, so it has to run again when pages
 * are added, removed or switched. The end of a drag picks a target from the list, and OnFrame then
 * glides there while no finger is dragging.
 */
#include "foundation/ui/widgets/page_view.h"

#include <algorithm>

#include "engine/base/time.h"
#include "engine/scene/fields.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/ui_rect.h"

namespace modara {

void PageView::Describe(Fields& fields) {
  fields.Required("content", content);
  fields.Optional("toggleList", toggleList);
  fields.Optional("smooting", smooting);
  fields.Optional("sensitivity", sensitivity);
}

void PageView::ReCalcute() {
  rect = Object().Get<ScrollView>();
  int pages = 0;
  for (const Ref<SceneObject>& child : content->Object().Children()) pages += child->IsActive();
  content->SetSize(GetRect().Size() * Vec2(pages, 1));
  posList.clear();
  for (int page = 0; page < pages; ++page) {
    // Three pages lie at 0, 0.5 and 1. The lower bound of 1 keeps a single page from dividing by
    // zero.
    posList.push_back(static_cast<float>(page) / static_cast<float>(std::max(pages - 1, 1)));
  }
}

void PageView::pageTo(int index) {
  if (index < 0 || index >= std::ssize(posList)) return;
  SetPosition(posList[index]);
  SetPageIndex(index);
  GetIndex(index);
}

void PageView::SetPageIndex(int index) {
  // The index is stored before the callback runs. It starts at -1, so even page 0 is reported the
  // first time.
  if (std::exchange(currentPageIndex, index) != index && OnPageChanged) OnPageChanged(index);
}

void PageView::GetIndex(int index) {
  if (toggleList) toggleList->Child(index).Get<Toggle>()->SetOn(true);
}

void PageView::OnDragBegin(const PointerEvent&) {
  isDrag = true;
  startDragHorizontal = Position();
}

void PageView::OnDragEnd(const PointerEvent&) {
  isDrag = false;
  if (posList.empty()) return;
  // Dragging from 0.3 to 0.4 with a sensitivity of 0.5 aims at 0.45, which picks 0.5 among three
  // pages.
  const float aim =
      std::clamp(Position() + (Position() - startDragHorizontal) * sensitivity, 0.f, 1.f);
  const auto nearest = std::min_element(posList.begin(), posList.end(), [aim](float a, float b) {
    return std::abs(a - aim) < std::abs(b - aim);
  });
  const int page = static_cast<int>(nearest - posList.begin());
  targethorizontal = *nearest;
  startTime = 0;
  stopMove = false;
  SetPageIndex(page);
  GetIndex(page);
}

void PageView::OnFrame() {
  if (isDrag || stopMove) return;
  startTime += Time::Delta();
  // The factor grows with time while each step starts from the present position. With `smooting`
  // at 4 it reaches 1 after a quarter of a second, which ends the glide.
  const float factor = startTime * smooting;
  SetPosition(Lerp(Position(), targethorizontal, factor));
  stopMove = factor >= 1;
}

float PageView::Position() const { return rect->NormalizedPosition().x; }

void PageView::SetPosition(float position) {
  rect->SetNormalizedPosition({position, rect->NormalizedPosition().y});
}

}  // namespace modara
