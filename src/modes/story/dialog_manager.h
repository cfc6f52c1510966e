#pragma once

#include "engine/base/math.h"
#include "engine/scene/component.h"
#include "foundation/util/event_manager.h"

namespace modara {

class Boss;
class Camera;
class PathTween;
class Player;

/// Runs the "Office" scene, loaded over the runner level for a story dialogue: the girl walks in,
/// the screen fades to the talk with the boss, and when the talk ends the scene hands over to the
/// group chat (after the guide), the level's special plot, the success form or the level map. It
/// stays under those forms until the success form or the new-clothes dialog closes.
class DialogManager final : public Component {
 public:
  static constexpr std::string_view kScene = "Scenes/Office";
  static constexpr float kFadeDelay = 0.5f;
  /// Up to this stored level the success form follows the talk at once.
  static constexpr int kLastLevelWithoutMap = 3;

  /// Does nothing while a dialogue scene is loaded or loading.
  static void OpenDialogScene(int dialogId);
  static void CloseScene();

  static inline bool IsOpen = false;
  static inline int NextOpenDialogId = -1;

  void Describe(Fields& fields) override;

  void OnPathPlay();
  void OnPathUpdate();
  void OnPathComplete();
  void ExecuteFinish();

  int DialogId() const { return m_dialogId; }
  bool IsGuideDialog() const { return isGuideDialog; }
  /// The manager of the loaded dialogue scene, or null.
  static Ref<DialogManager> Current() { return current; }
  Ref<Player> Girl() const { return m_Player; }
  Ref<PathTween> Path() const { return m_Path; }

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  void UGUIFormClose(const EventArgs& args);
  void FollowPath();
  void OpenDialogue();
  /// Gives back what the scene took over. Runs once, as early as the scene is let go.
  void ReturnStage();

  static inline Ref<DialogManager> current;

  bool isGuideDialog = false;
  Ref<SceneObject> SelfRoot;
  Ref<SceneObject> BossRoot;
  Ref<Player> m_Player;
  Ref<Boss> m_boss;
  Ref<PathTween> m_Path;
  Ref<Camera> MainCamera;
  Vec3 View1Pos{-2.13f, 1.67f, -5.17f};
  Vec3 View2Pos{0.16f, 0.925f, -0.076f};
  Vec3 View1Rotate{7.869f, 35, 1.214f};
  Vec3 View2Rotate{7.962f, 180, 0};
  int m_dialogId = -1;
  bool stageReturned = false;
};

}  // namespace modara
