#pragma once

#include <vector>

#include "engine/scene/templates.h"

namespace modara {

/// The rows or cells of a UI list: copies of one component's object under one parent. Slots are
/// hidden when the list shrinks, never destroyed.
template <class T>
class SlotList {
 public:
  /// Adopts the parent's children that carry a `T`, the template too if it is one of them.
  void Init(Ref<T> slotTemplate, Ref<SceneObject> slotParent, bool hideTemplate) {
    original = slotTemplate;
    parent = slotParent;
    if (hideTemplate) original->Object().SetActive(false);
    slots.clear();
    for (const Ref<SceneObject>& child : parent->Children()) {
      if (const Ref<T> slot = child->Get<T>()) slots.push_back(slot);
    }
  }

  /// Makes the first `newCount` slots exist, switched on or off as asked, and hides the rest.
  void SetCount(int newCount, bool active = true) {
    for (int i = 0; i < newCount || i < std::ssize(slots); ++i) {
      if (i == std::ssize(slots)) slots.push_back(CreatSlot());
      slots[i]->Object().SetActive(i < newCount && active);
    }
    count = newCount;
  }

  /// What `SetCount` was last given.
  int Count() const { return count; }

  /// A copy of the template under the parent, at the world's origin; it is not added to the list.
  T& CreatSlot() const {
    T& slot = Instantiate(*original, parent);
    slot.Object().SetPosition(Vec3(0));
    slot.Object().SetRotation(kNoRotation);
    return slot;
  }

  /// Null outside the list.
  Ref<T> GetSlot(int index) const {
    return index >= 0 && index < std::ssize(slots) ? slots[index] : nullptr;
  }

  /// -1 when it is not in the list.
  int GetSlotIndex(Ref<T> slot) const {
    for (int i = 0; i < std::ssize(slots); ++i) {
      if (slots[i] == slot) return i;
    }
    return -1;
  }

 private:
  Ref<T> original;
  Ref<SceneObject> parent;
  std::vector<Ref<T>> slots;
  int count = 0;
};

}  // namespace modara
