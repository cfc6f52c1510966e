#pragma once

#include "engine/base/user_data.h"
#include "engine/scene/component.h"

namespace modara {

class UIForm;

/// The behaviour of a form: the component on the root of its template that the form manager drives.
/// An instance is set up once and may then open and close any number of times. An override calls
/// the hook of its base first. Any hook may open and close forms, its own included.
class UIFormLogic : public Component {
 public:
  /// The manager's record of this instance. Throws before `OnInit`.
  UIForm& Form() const { return *form; }

  /// True from the open hook to the close hook.
  bool IsOpen() const { return isOpen; }
  /// Open, and not hidden by a form that pauses it.
  bool Visible() const { return isOpen && isShown; }
  /// Does nothing to a closed form.
  void SetVisible(bool visible);

 protected:
  virtual void OnInit(const UserData& /*userData*/) {}
  /// The manager has taken the closed instance back; in a later frame, and before it opens again.
  virtual void OnRecycle() {}
  /// Shows the form.
  virtual void OnOpen(const UserData& userData);
  /// Hides the form. `isShutdown` says that the whole app is quitting.
  virtual void OnClose(bool isShutdown, const UserData& userData);
  /// Hides the form while one that pauses what it covers is above it.
  virtual void OnPause() { SetVisible(false); }
  virtual void OnResume() { SetVisible(true); }
  virtual void OnCover() {}
  virtual void OnReveal() {}
  virtual void OnRefocus(const UserData& /*userData*/) {}
  /// In every frame in which the form is open and not paused.
  virtual void OnUpdate(float /*elapseSeconds*/, float /*realElapseSeconds*/) {}
  virtual void OnDepthChanged(int /*uiGroupDepth*/, int /*depthInUIGroup*/) {}

 private:
  friend class UIForm;

  Ref<UIForm> form;
  bool isOpen = false;
  bool isShown = false;
};

}  // namespace modara
