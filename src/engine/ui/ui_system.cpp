#include "engine/ui/ui_system.h"

#include <algorithm>

#include "engine/base/guard.h"
#include "engine/render/render_system.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout/layout_controller.h"
#include "engine/ui/world_cover.h"

namespace modara {
namespace {

/// Each round carries a change one level up or down. Rules that contradict each other would go on
/// for ever.
constexpr int kMostLayoutRounds = 32;

}  // namespace

void UiSystem::Run(Phase phase) {
  if (phase == Phase::Input) router.Route();
  if (phase == Phase::Layout) {
    SettleLayout();
    ReportCovers();
  }
}

void UiSystem::Add(Canvas& canvas) { canvases.emplace_back(canvas); }
void UiSystem::Remove(Canvas& canvas) { std::erase(canvases, Ref(canvas)); }
void UiSystem::Add(WorldCover& cover) { covers.emplace_back(cover); }
void UiSystem::Remove(WorldCover& cover) { std::erase(covers, Ref(cover)); }
void UiSystem::Schedule(LayoutController& controller) { unsettled.emplace_back(controller); }

std::vector<Ref<Canvas>> UiSystem::CanvasesInOrder() const {
  std::vector<Ref<Canvas>> ordered = canvases;
  std::stable_sort(ordered.begin(), ordered.end(), [](const Ref<Canvas>& a, const Ref<Canvas>& b) {
    return a->SortingOrder() < b->SortingOrder();
  });
  return ordered;
}

void UiSystem::ReportCovers() const {
  std::optional<int> hidden;
  for (const Ref<WorldCover>& cover : covers) {
    const std::optional<int> order = cover->HidingOrder();
    if (order && (!hidden || *order > *hidden)) hidden = order;
  }
  Systems::Get<RenderSystem>().HideCamerasBefore(hidden);
}

void UiSystem::SettleLayout() {
  for (const Ref<Canvas>& canvas : canvases) canvas->FitToCamera();
  for (int round = 0; round < kMostLayoutRounds && !unsettled.empty(); ++round) {
    for (const Ref<LayoutController>& controller : std::exchange(unsettled, {})) {
      if (controller) Guarded([&] { controller->Settle(); });
    }
  }
}

}  // namespace modara
