#pragma once

#include "engine/ui/ui_element.h"

namespace modara {

/// Settles every pending layout now. Each frame does this before it is drawn; call it only to read
/// the results sooner.
void UpdateLayout();

/// The base of components that size or place rectangles. One runs only after its rectangle, its
/// children or their content have changed.
class LayoutController : public UiElement {
 public:
  void OnFieldsSet() override;

  /// Has it run again in the next `UpdateLayout`.
  void MarkLayoutDirty();

 protected:
  virtual void Arrange() = 0;

  void OnEnable() override { MarkLayoutDirty(); }
  void OnChildrenChanged() override { MarkLayoutDirty(); }
  void OnRectChanged() override { MarkLayoutDirty(); }
  void OnContentChanged() override { MarkLayoutDirty(); }

 private:
  friend class UiSystem;

  void Settle();

  bool scheduled = false;
};

}  // namespace modara
