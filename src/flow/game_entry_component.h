#pragma once

#include "engine/scene/component.h"

namespace modara {

/// Fills the slots of `GameEntry` when it starts, and from then on passes the app's lifecycle on to
/// the `MainController`. There is one, in the start-up scene.
class GameEntryComponent : public Component {
 protected:
  void OnStart() override;
  void OnLateFrame() override;
  void OnAppPause(bool paused) override;
  void OnAppQuit() override;

 private:
  static void InitCustomComponents();
};

}  // namespace modara
