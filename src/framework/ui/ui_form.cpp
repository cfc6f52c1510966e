#include "framework/ui/ui_form.h"

#include <utility>

#include "engine/base/guard.h"
#include "engine/base/time.h"
#include "engine/scene/scene_object.h"
#include "framework/ui/ui_group.h"

namespace modara {

void UIForm::Open(int newSerialId, const FormRequest& request, UIGroup& newGroup) {
  serialId = newSerialId;
  uiType = request.uiType;
  assetName = request.assetName;
  pausesCovered = request.pauseCoveredUIForm;
  depth = 0;
  covered = paused = recycled = false;
  group = newGroup;
  if (!logic) {
    logic = Object().Get<UIFormLogic>();
    logic->form = this;
    Guarded([&] { logic->OnInit(request.userData); });
  }
  if (group) Guarded([&] { logic->OnOpen(request.userData); });
}

void UIForm::Close(bool isShutdown, const UserData& userData) {
  group = nullptr;
  Guarded([&] { logic->OnClose(isShutdown, userData); });
}

void UIForm::Recycle() {
  if (!std::exchange(recycled, true)) Guarded([&] { logic->OnRecycle(); });
}

void UIForm::Refocus(const UserData& userData) {
  Guarded([&] { logic->OnRefocus(userData); });
}

void UIForm::Update() {
  if (group && !paused) Guarded([&] { logic->OnUpdate(Time::Delta(), Time::UnscaledDelta()); });
}

void UIForm::SetDepth(int groupDepth, int newDepth) {
  if (!group || std::exchange(depth, newDepth) == newDepth) return;
  Guarded([&] { logic->OnDepthChanged(groupDepth, newDepth); });
}

void UIForm::SetCovered(bool nowCovered) {
  if (!group || std::exchange(covered, nowCovered) == nowCovered) return;
  Guarded([&] { nowCovered ? logic->OnCover() : logic->OnReveal(); });
}

void UIForm::SetPaused(bool nowPaused) {
  if (!group || std::exchange(paused, nowPaused) == nowPaused) return;
  Guarded([&] { nowPaused ? logic->OnPause() : logic->OnResume(); });
}

}  // namespace modara
