#pragma once

#include <functional>
#include <vector>

#include "engine/ui/input/pointer.h"
#include "engine/ui/ui_element.h"

namespace modara {

class ScrollView;

/// Makes the scroll view beside it come to rest on whole pages, side by side: the active children
/// of its content. `toggleList`, if set, has one toggle for each page.
class PageView final : public UiElement, public DragListener {
 public:
  void Describe(Fields& fields) override;

  /// Counts the pages and sizes the content. Run when it starts.
  void ReCalcute();
  /// Jumps to a page, if there is such a page.
  void pageTo(int index);
  void SetPageIndex(int index);
  /// Turns on that page's toggle.
  void GetIndex(int index);

  void OnDragBegin(const PointerEvent& event) override;
  void OnDragEnd(const PointerEvent& event) override;

  std::function<void(int)> OnPageChanged;

 protected:
  void OnStart() override { ReCalcute(); }

 private:
  void OnFrame() override;
  float Position() const;
  void SetPosition(float position);

  Ref<ScrollView> rect;
  Ref<UiRect> content;
  Ref<SceneObject> toggleList;
  std::vector<float> posList;
  int currentPageIndex = -1;
  float targethorizontal = 0;
  bool isDrag = false;
  bool stopMove = true;
  float smooting = 4;
  /// How far a drag carries on after the finger lifts, as a share of its length.
  float sensitivity = 0;
  float startTime = 0;
  float startDragHorizontal = 0;
};

}  // namespace modara
