#pragma once

#include <functional>

#include "engine/scene/action.h"
#include "engine/ui/input/pointer.h"
#include "engine/ui/ui_element.h"

namespace modara {

class CanvasGroup;

/// A click callback that code can put on any UI object.
class UGUIEventListener final : public UiElement, public PressListener {
 public:
  /// The object's listener, added when it has none.
  static UGUIEventListener& Get(SceneObject& go);

  void OnPointerClick(const PointerEvent& event) override;

  /// Given the listener's own object. What it captures must outlive that object, or be a `Ref`.
  std::function<void(SceneObject&)> onClick;
};

/// Passes a click on to the first object that lies beneath, or to all of them.
class UITouchPenetrate final : public UiElement, public PressListener {
 public:
  void Describe(Fields& fields) override;
  void OnPointerClick(const PointerEvent& event) override;

 private:
  bool PenetrateOneLayer = true;
};

/// A button that shows hover and press by fading. Its click is the press, not the release.
class CommonButton final : public UiElement, public PressListener {
 public:
  static constexpr float FadeTime = 0.3f;
  static constexpr float OnHoverAlpha = 0.7f;
  static constexpr float OnClickAlpha = 0.6f;

  void Describe(Fields& fields) override;

  std::string BoundHandler() const override { return m_OnClick.handler; }
  void OnPointerEnter(const PointerEvent& event) override;
  void OnPointerExit(const PointerEvent& event) override;
  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;

 protected:
  void OnCreate() override;
  void OnDisable() override;

 private:
  void FadeTo(float alpha);

  Action m_OnHover;
  Action m_OnClick;
  Ref<CanvasGroup> m_CanvasGroup;
};

/// Plays a row of the sound table when the control beside it is tapped.
class ClickSound final : public UiElement, public PressListener {
 public:
  void Describe(Fields& fields) override;

  bool Responds() const override { return false; }
  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerClick(const PointerEvent& event) override;

 private:
  int sound = 0;
  bool controlResponded = false;
};

}  // namespace modara
