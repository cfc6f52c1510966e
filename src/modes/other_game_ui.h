#pragma once

#include "foundation/ui/ugui_form.h"

namespace modara {

class GameProcess;
class Text;
class UiImage;

/// The heads-up form of the mini-games: the level's title, its progress, the guide hand that the
/// managers move, a start panel that stays until the first move, and the way to the dressing room.
class OtherGameUI final : public UGuiForm {
 public:
  void Describe(Fields& fields) override;

  /// Shows the level's title, empties the bar and shows the start panel.
  void InitUI();
  /// `percentage` runs from 0 to 1; the bar moves there.
  void SetProgress(float percentage);
  /// Hides the start panel.
  void StartGame();

  Ref<UiImage> GuideHand() const { return guideHand; }

 protected:
  void OnOpen(const UserData& userData) override;

 private:
  Ref<Text> levelText;
  Ref<GameProcess> gameProcess;
  Ref<UiImage> guideHand;
  Ref<SceneObject> StartUI;
};

}  // namespace modara
