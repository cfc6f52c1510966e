#pragma once

#include "engine/base/ref.h"
#include "foundation/data/game_types.h"

namespace modara {

class Component;

/// What the app does when it starts, pauses and quits.
class MainController {
 public:
  /// The scene of the last finished scene change.
  static inline SceneType CurSceneType = SceneType::None;
  /// The entry component, which hosts the routines that run as long as the app.
  static inline Ref<Component> Main;

  static void OnStart();
  static void OnLateFrame();
  static void OnPause(bool pause);
  static void OnQuit();
};

}  // namespace modara
