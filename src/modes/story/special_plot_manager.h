#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "foundation/util/event_manager.h"
#include "modes/story/plot_data.h"
#include "modes/story/plot_events.h"

namespace modara {

class Boss;
class Camera;
class PathTween;
class Player;
class SpecialPlotUI;

/// Plays a special plot: a short scene of the player's girl and the man, loaded over the runner
/// level after a story dialogue. The plot stands until the next button is tapped, then its events
/// fire at their times; its end shows the continue button, which leads to the success form (below
/// level 4) or the level map. The scene goes when the success form closes.
class SpecialPlotManager final : public Component {
 public:
  /// Every plot scene lies in this folder, named as the level rows name it.
  static constexpr std::string_view kSceneFolder = "Scenes/Plots/";
  static constexpr std::string_view kBeach = "Beach";
  /// Below this stored level the success form follows at once.
  static constexpr int kFirstLevelWithMap = 4;

  static std::string ScenePath(std::string_view sceneName);
  /// Does nothing while a plot scene is loaded or loading.
  static void OpenSpecialScene(const std::string& sceneName);
  static void CloseScene();

  static inline Ref<SpecialPlotManager> Instance;
  static inline std::string CurSceneName;
  static inline bool IsOpen = false;

  void Describe(Fields& fields) override;

  void PlayPlot();
  void PlotEnd();
  void ChangeToWalk();
  void ChangeToWalkHelp();
  void OnPathUpdate();
  void OnPathComplete();
  void Contunue();

  Ref<Player> Girl() const { return m_player; }
  Ref<modara::Boss> BossActor() const { return m_boss; }
  SceneObject& BossObject() const;
  float During() const { return m_during; }
  bool Paused() const { return m_pause; }

  Ref<Camera> MainCamera;
  Ref<SceneObject> EnvironmentRoot;
  Asset<SpecialPlotData> PlotData;
  Ref<modara::PathTween> TweenPath;
  std::vector<Ref<SceneObject>> AniTrans;
  Ref<SpecialPlotUI> SpecialPlot;

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  void OnFrame() override;
  void UGUIFormClose(const EventArgs& args);
  void BothTakePlotMotion(PlotMotion motion);

  Ref<Player> m_player;
  Ref<modara::Boss> m_boss;
  std::vector<std::unique_ptr<PlotEvent>> m_plotEvents;
  float m_during = 0;
  bool m_pause = true;
};

}  // namespace modara
