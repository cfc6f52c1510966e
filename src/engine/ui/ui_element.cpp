#include "engine/ui/ui_element.h"

#include "engine/scene/scene_object.h"

namespace modara {
namespace {

template <class Function>
void ForEachOn(const SceneObject* object, Function function) {
  for (int i = 0; object && i < object->ComponentCount(); ++i) {
    if (auto* component = dynamic_cast<UiElement*>(&object->ComponentAt(i))) function(*component);
  }
}

}  // namespace

UiRect& UiElement::GetRect() const {
  if (!cachedRect) cachedRect = UiRect::Of(Object());
  return *cachedRect;
}

void UiElement::AnnounceContent() const {
  ForEachOn(&Object(), [](UiElement& each) { each.OnContentChanged(); });
  ForEachOn(Object().Parent().Get(), [](UiElement& each) { each.OnContentChanged(); });
}

void UiElement::AnnounceRect(const SceneObject& object) {
  ForEachOn(&object, [](UiElement& each) { each.OnRectChanged(); });
  ForEachOn(object.Parent().Get(), [](UiElement& each) { each.OnContentChanged(); });
}

}  // namespace modara
