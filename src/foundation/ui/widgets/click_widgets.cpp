/*
 * Components that react to the pointer: one hands clicks to a callback, one passes them to the
 * objects behind, one fades a button and invokes its events, and one plays a sound. The sound
 * depends on order, since the press decides whether the click that follows is heard.
 */
#include "foundation/ui/widgets/click_widgets.h"

#include "engine/scene/fields.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/control.h"
#include "foundation/resources/sound_extension.h"
#include "foundation/ui/ui_extension.h"

namespace modara {

UGUIEventListener& UGUIEventListener::Get(SceneObject& go) {
  // Attached on first use, so later calls for the same object share one listener and its callback.
  return go.GetOrAdd<UGUIEventListener>();
}

void UGUIEventListener::OnPointerClick(const PointerEvent&) {
  // The copy lets the callback replace itself.
  if (const auto callback = onClick) callback(Object());
}

void UITouchPenetrate::Describe(Fields& fields) {
  fields.Optional("PenetrateOneLayer", PenetrateOneLayer);
}

void UITouchPenetrate::OnPointerClick(const PointerEvent& event) {
  // Only what lies behind this object: two of these would otherwise pass a click to and fro.
  bool isBehind = false;
  for (const Ref<SceneObject>& object : UiObjectsAt(event.position)) {
    if (isBehind) {
      SendClick(*object, event);
      if (PenetrateOneLayer) return;
    }
    // Updated after the test above, so this object doesn't get its own click back. With A, this, B
    // and C from front to back, A is passed over and B gets the click; C gets it too unless
    // PenetrateOneLayer is set.
    isBehind = isBehind || object == Ref(Object());
  }
}

void CommonButton::Describe(Fields& fields) {
  fields.Optional("m_OnHover", m_OnHover);
  fields.Optional("m_OnClick", m_OnClick);
}

void CommonButton::OnCreate() { m_CanvasGroup = Object().GetOrAdd<CanvasGroup>(); }

// A button switched off while hovered or pressed would otherwise come back dimmed.
void CommonButton::OnDisable() { m_CanvasGroup->SetAlpha(1); }

void CommonButton::OnPointerEnter(const PointerEvent&) {
  FadeTo(OnHoverAlpha);
  m_OnHover.Invoke();
}

void CommonButton::OnPointerExit(const PointerEvent&) { FadeTo(1); }

void CommonButton::OnPointerDown(const PointerEvent&) {
  m_CanvasGroup->SetAlpha(OnClickAlpha);
  // Invoked at the press, without waiting for the release.
  m_OnClick.Invoke();
}

void CommonButton::OnPointerUp(const PointerEvent&) { m_CanvasGroup->SetAlpha(OnHoverAlpha); }

void CommonButton::FadeTo(float alpha) {
  // Enter and exit may follow each other within FadeTime, and two running fades would both write
  // the alpha.
  StopRoutines();
  StartRoutine(UIExtension::FadeToAlpha(m_CanvasGroup, alpha, FadeTime));
}

void ClickSound::Describe(Fields& fields) { fields.Required("sound", sound); }

// Asked at the press, because the click's own handler may switch the control off.
void ClickSound::OnPointerDown(const PointerEvent&) {
  const Ref<Control> control = Object().Get<Control>();
  // Set anew at each press, so an earlier answer doesn't linger. An object without a Control stays
  // silent.
  controlResponded = control && control->IsEnabled() && control->Responds();
}

void ClickSound::OnPointerClick(const PointerEvent&) {
  if (controlResponded) SoundExtension::PlaySound(sound);
}

}  // namespace modara
