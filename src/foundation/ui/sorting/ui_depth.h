#pragma once

#include "engine/scene/component.h"

namespace modara {

/// Keeps its object a fixed number of sorting orders above the canvas around it.
class UIDepth final : public Component {
 public:
  void Describe(Fields& fields) override;

  int SortingOrderId() const { return sortingOrder; }
  void SetSortingOrderId(int order);
  bool IsRefreshed() const { return isRefresh; }

  /// Run when it starts, and by its form whenever the form's depth changes.
  void Refresh();

 protected:
  void OnStart() override { Refresh(); }

 private:
  int sortingOrder = 0;
  /// Sorts through a canvas of its own, or else through the meshes and particles below it.
  bool isUI = true;
  bool isRefresh = false;
};

/// Puts the meshes and particles on and below its object just above the nearest canvas, once.
class RenderOrderCtrl final : public Component {
 public:
  void Describe(Fields& fields) override;

  void ChangeOrder();
  void SetRenderersOrder(int order);

 protected:
  void OnStart() override { ChangeOrder(); }

 private:
  bool useParentUICanvas = true;
  int sortingIndex = 0;
  bool isSet = false;
};

}  // namespace modara
