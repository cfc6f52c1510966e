#pragma once

#include <vector>

#include "engine/core/system.h"
#include "engine/ui/input/pointer_router.h"

namespace modara {

class Canvas;
class LayoutController;
class WorldCover;

/// The UI's place in the frame: it hands out touches, fits the canvases and settles the layout.
class UiSystem final : public System {
 public:
  void Run(Phase phase) override;

  void Add(Canvas& canvas);
  void Remove(Canvas& canvas);
  void Add(WorldCover& cover);
  void Remove(WorldCover& cover);
  /// The enabled canvases, back to front.
  std::vector<Ref<Canvas>> CanvasesInOrder() const;

  void Schedule(LayoutController& controller);
  void SettleLayout();

  const PointerRouter& Router() const { return router; }

 private:
  /// Tells the renderer which cameras the covers hide in this frame.
  void ReportCovers() const;

  std::vector<Ref<Canvas>> canvases;
  std::vector<Ref<WorldCover>> covers;
  std::vector<Ref<LayoutController>> unsettled;
  PointerRouter router;
};

}  // namespace modara
