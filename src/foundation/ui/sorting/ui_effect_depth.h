#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace modara {

class Visual;

/// Renumbers the sorting orders of an effect: negative ones come just below the canvas around it,
/// the others just above. It works from the orders as they stand, so a second run lifts them all.
class UIEffectDepth final : public Component {
 public:
  UIEffectDepth() = default;
  explicit UIEffectDepth(int manualDepth) : m_ManualDepth(manualDepth) {}

  void Describe(Fields& fields) override;

  /// Gathers the active meshes and particles, and sorts them.
  void Refresh();
  void AutoSorting();
  /// Sets what is taken from every order before sorting, and sorts.
  void ManualDepth(int manualDepth);

 protected:
  void OnStart() override { Refresh(); }

 private:
  int m_ManualDepth = 0;
  std::vector<Ref<Visual>> renderers;
  int baseDepth = 0;
};

}  // namespace modara
