/*
 * Keeps a group's open forms in a vector, back to front; adding or removing one only edits the
 * vector, and `Refresh` then tells the forms.
 */
#include "framework/ui/ui_group.h"

namespace modara {

UIGroup::UIGroup(std::string name, int depth, UIGroupHelper& helper)
    : name(std::move(name)), depth(depth), helper(helper) {
  helper.SetDepth(depth);
}

Ref<UIForm> UIGroup::Find(std::string_view assetName) const {
  for (auto form = forms.rbegin(); form != forms.rend(); ++form) {
    if ((*form)->AssetName() == assetName) return *form;
  }
  return nullptr;
}

void UIGroup::PutInFront(UIForm& form) {
  Remove(form);
  forms.emplace_back(form);
}

void UIGroup::Remove(UIForm& form) { std::erase(forms, Ref(form)); }

void UIGroup::Refresh() {
  // A hook that changes the stack refreshes it too, which leaves nothing for this pass to do.
  const std::vector<Ref<UIForm>> stack = forms;
  bool paused = false;
  // Front to back, so that `paused` gathers what the forms above ask for: if the third of three
  // pauses what it covers, places 2 and 1 are paused.
  for (int place = FormCount(); place > 0 && forms == stack; --place) {
    UIForm& form = *stack[place - 1];
    form.SetDepth(depth, place);
    if (forms == stack) form.SetCovered(place < FormCount());
    if (forms == stack) form.SetPaused(paused);
    paused = paused || form.pausesCovered;
  }
}

}  // namespace modara
