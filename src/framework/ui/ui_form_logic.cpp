/*
 * Keeps a form's open and shown flags in step with its scene object; opening sets `isOpen` first,
 * because `SetVisible` ignores a closed form.
 */
#include "framework/ui/ui_form_logic.h"

#include "engine/scene/scene_object.h"

namespace modara {

void UIFormLogic::SetVisible(bool visible) {
  if (!isOpen) return;
  isShown = visible;
  Object().SetActive(visible);
}

void UIFormLogic::OnOpen(const UserData&) {
  isOpen = true;
  SetVisible(true);
}

void UIFormLogic::OnClose(bool, const UserData&) {
  isOpen = false;
  Object().SetActive(false);
}

}  // namespace modara
