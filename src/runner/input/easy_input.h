#pragma once

#include <vector>

#include "foundation/util/mono_singleton.h"
#include "runner/input/input_listener.h"

namespace modara {

struct Touch;

/// Reports the finger to the level's listeners, in the order in which they registered, unless the
/// touch is meant for the UI. `Input::PointerPosition` says where it is. A listener that is
/// destroyed leaves the list by itself.
class EasyInput : public MonoSingleton<EasyInput> {
 public:
  /// A press that comes sooner after the last one is ignored.
  static constexpr float DOUBLE_CLICL_INTERCVAL = 0.3f;

  /// Registering twice, or removing what isn't there, does nothing.
  void Register(Ref<InputListener> listener);
  void UnRegister(Ref<InputListener> listener);

  /// Touches on these UI objects still reach the game, while no second form of the default group is
  /// open.
  void AddIgnoreUI(Ref<SceneObject> object);
  void RemoveIgnoreUI(Ref<SceneObject> object);

  /// Whether the pointer is over no UI, or the frontmost there is ignored.
  bool CanRaycase() const;
  bool IsDragging() const { return isDragging; }

 private:
  void OnFrame() override;
  void Press(const Touch& touch);
  void Move(const Touch& touch);
  void Release(bool mayClick);
  bool PassesThroughUi() const;
  void Tell(const std::function<void(InputListener&)>& report);

  std::vector<Ref<SceneObject>> raycastableUI;
  std::vector<Ref<InputListener>> inputListerners;
  bool isClick = false;
  bool isDragging = false;
  Vec2 lastPosition{0};
  double lastMouseDownTimeStamp = 0;
};

/// Lets touches on its object, and on all that is below it when it starts, reach the game as well.
class UIIgnoreRaycase : public Component {
 protected:
  void OnStart() override;
  void OnDestroy() override;

 private:
  std::vector<Ref<SceneObject>> maskableGraphics;
};

}  // namespace modara
