#pragma once

#include "engine/ui/ui_rect.h"

namespace modara {

/// The base of components that live in a rectangle. An override of one of its hooks calls the
/// base's.
class UiElement : public Component {
 public:
  /// The object's rectangle; one that fills the parent when content gave it none.
  UiRect& GetRect() const;

  void OnFieldsSet() override { GetRect(); }

 protected:
  /// The size or the pivot has changed.
  virtual void OnRectChanged() {}
  /// A child has another size, or what this object or a child shows would like one.
  virtual void OnContentChanged() {}

  /// Calls `OnContentChanged` on this object and on its parent.
  void AnnounceContent() const;

 private:
  friend class UiRect;

  static void AnnounceRect(const SceneObject& object);

  mutable Ref<UiRect> cachedRect;
};

}  // namespace modara
