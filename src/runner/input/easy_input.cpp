/*
 * Each frame, the phase of the finger becomes a press, move or release, which `Tell` reports to
 * the listeners. A press is accepted unless it comes too soon or lands on UI that blocks it.
 * `isClick` carries that acceptance to the later phases, so the moves of a refused touch are
 * dropped while its release is still reported. The list that `UIIgnoreRaycase` fills decides which
 * UI objects let a touch through.
 */
#include "runner/input/easy_input.h"

#include <algorithm>

#include "engine/base/guard.h"
#include "engine/base/log.h"
#include "engine/base/time.h"
#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/input/pointer.h"
#include "foundation/game_entry.h"
#include "framework/ui/ui_component.h"

namespace modara {
namespace {

constexpr std::string_view kDefaultGroup = "Default-0";

}  // namespace

void EasyInput::Register(Ref<InputListener> listener) {
  if (std::ranges::count(inputListerners, listener) > 0) return;
  inputListerners.push_back(listener);
  Log::Info("Easy Input Register= count={}", inputListerners.size());
}

void EasyInput::UnRegister(Ref<InputListener> listener) {
  if (std::erase(inputListerners, listener) == 0) return;
  Log::Info("Easy Input UnRegister= count={}", inputListerners.size());
}

void EasyInput::AddIgnoreUI(Ref<SceneObject> object) {
  if (std::ranges::count(raycastableUI, object) == 0) raycastableUI.push_back(object);
}

void EasyInput::RemoveIgnoreUI(Ref<SceneObject> object) { std::erase(raycastableUI, object); }

// Only the front hit counts: an ignored object that lies under another one doesn't let the touch
// through.
bool EasyInput::CanRaycase() const {
  const std::vector<Ref<SceneObject>> hits = UiObjectsAt(Input::PointerPosition());
  return hits.empty() || std::ranges::count(raycastableUI, hits.front()) > 0;
}

bool EasyInput::PassesThroughUi() const {
  return CanRaycase() && GameEntry::UI->GetUIGroup(kDefaultGroup)->FormCount() <= 1;
}

void EasyInput::OnFrame() {
  const std::optional<Touch> touch = Input::Finger();
  if (!touch) return;
  // Destroyed listeners read as null. `Tell` checks for null again, since a report may itself
  // destroy a listener that comes later in the list.
  std::erase(inputListerners, nullptr);
  switch (touch->phase) {
    case TouchPhase::Began: return Press(*touch);
    case TouchPhase::Moved: return Move(*touch);
    case TouchPhase::Stationary: return;
    case TouchPhase::Ended: return Release(/*mayClick=*/true);
    case TouchPhase::Canceled: return Release(/*mayClick=*/false);
  }
}

void EasyInput::Press(const Touch& touch) {
  // A refused press leaves the time alone, so presses at 10.0, 10.2 and 10.35 s give a refused
  // second and an accepted third. A press that the UI blocks further down does renew it.
  if (Time::Real() - lastMouseDownTimeStamp < DOUBLE_CLICL_INTERCVAL) return;
  lastMouseDownTimeStamp = Time::Real();
  if (IsFingerOverUi() && !PassesThroughUi()) return;
  isClick = true;
  lastPosition = touch.position;
  Tell(&InputListener::OnMouseDown);
}

void EasyInput::Move(const Touch& touch) {
  if (!isClick) return;
  // Screen pixels become canvas units: from x 300 to x 360 at a scale of 2 gives -30.
  const Vec2 delta =
      (lastPosition - touch.position) / GameEntry::UI->MainCanvas().front()->ScaleFactor();
  lastPosition = touch.position;
  isDragging = true;
  Tell([delta](InputListener& listener) { listener.OnMouseMove(delta); });
}

void EasyInput::Release(bool mayClick) {
  // The UI is checked again where the finger ends. No distance is checked, so a drag that ends
  // clear of the UI is a click too. The flags fall before `OnMouseUp`, where `IsDragging` is
  // already false.
  if (mayClick && isClick && PassesThroughUi()) Tell(&InputListener::OnMouseClick);
  isClick = false;
  isDragging = false;
  Tell(&InputListener::OnMouseUp);
}

void EasyInput::Tell(const std::function<void(InputListener&)>& report) {
  // By position, since a listener may register or remove listeners.
  for (size_t i = 0; i < inputListerners.size(); ++i) {
    if (const Ref<InputListener> listener = inputListerners[i]) Guarded([&] { report(*listener); });
  }
}

void UIIgnoreRaycase::OnStart() {
  for (const Ref<Component>& part : Object().GetAllInChildren<Component>(Inactive::Include)) {
    // An object with two such parts is stored twice here, which does no harm: `AddIgnoreUI`
    // refuses doubles, and removing twice is allowed.
    if (!part.As<PointerListener>()) continue;
    maskableGraphics.emplace_back(part->Object());
    EasyInput::Instance().AddIgnoreUI(part->Object());
  }
}

void UIIgnoreRaycase::OnDestroy() {
  if (!EasyInput::HasInstance()) return;
  for (const Ref<SceneObject>& object : maskableGraphics)
    EasyInput::Instance().RemoveIgnoreUI(object);
}

}  // namespace modara
