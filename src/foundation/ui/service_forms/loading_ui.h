#pragma once

#include "engine/tween/tween.h"
#include "foundation/ui/ugui_form.h"

namespace modara {

/// A spinner that keeps touches from everything behind it. It turns even while game time stands.
class LoadingUI final : public UGuiForm {
 public:
  void Describe(Fields& fields) override;

  /// Closes the form after 20 s.
  Routine CoTimerClose();
  void ResetCorout();

 protected:
  void OnOpen(const UserData& userData) override;
  void OnClose(bool isShutdown, const UserData& userData) override;

 private:
  Ref<SceneObject> loading;
  RoutineHandle mStopCorout;
  Tween turning;
};

}  // namespace modara
