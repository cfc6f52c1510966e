#pragma once

#include <optional>
#include <string>
#include <vector>

#include "bridge/ads/ugui_form_with_ad.h"
#include "engine/base/math.h"
#include "engine/tween/tween.h"

namespace modara {

class Button;
class GamePropsInnerUI;
class InnerFormLoader;
class MainUIDialog;
class NewThemeUI;
class SwipeGuideUI;
class Text;
class TextField;
class UiRect;

/// The screen over the runner scene: a level's start screen, the first level's dialogue, the
/// captions of the run and the pose picker. In a scene with no level controller it stays on its
/// start screen.
class UIMainForm final : public UGuiFormWithAd {
 public:
  void Describe(Fields& fields) override;

  /// Prepares the start screen of a level that was just built. `themeKey` is a dictionary key.
  void Init(const std::string& themeKey);
  /// Leaves the start screen.
  void StartGame();
  /// Offers the group poses for a team of that size.
  void ShowKickList(int peopleCnt);
  /// The first two levels show no ad.
  void ShowAdByLevel();

 protected:
  void OnInit(const UserData& userData) override;
  void OnOpen(const UserData& userData) override;
  void OnClose(bool isShutdown, const UserData& userData) override;

 private:
  void ShowStartScreen();
  void AskForFirstTap();
  void TapTocontinue();
  void DialogFinish(int selectIdx);
  void OnClickScene(const std::string& scene);
  void OnBtnSetting();
  void OnEndEditor(const std::string& text);
  void OnFormOpened(const EventArgs& args);
  void OnFormClosed(const EventArgs& args);

  Ref<Text> levelText;
  Ref<Text> themeText;
  Ref<SceneObject> startUI;
  Ref<SceneObject> gameUI;
  Ref<MainUIDialog> doalogUI;
  Ref<UiRect> themeUI;
  Ref<Button> gmBtn;
  Ref<SceneObject> ToptoContinue;
  Ref<TextField> m_input;
  Ref<InnerFormLoader> gamePropLoader;
  Ref<GamePropsInnerUI> gamePropUI;
  Ref<SwipeGuideUI> guidUi;
  Ref<Button> btnSetting;
  /// Built and shown on the start screen from the third level on, but not on a bonus level.
  Ref<NewThemeUI> newThemeUI;
  /// Where the photo screen's hearts were, for the smiles that fly to the leaderboard.
  std::optional<std::vector<Vec3>> hearts;

  Tween themeSlide;
  Tween tapPulse;
};

}  // namespace modara
