#pragma once

#include <string>

#include "foundation/ui/base_dialog.h"

namespace modara {

class Button;
class Text;
class Toggle;

/// The settings: switches for the sounds and the music, the version, the policy pages, a feedback
/// mail, the app's page in the system settings, and a way into the developer forms.
///
/// The controls are wired once, when the instance is made; the switches show the stored flags of
/// that moment.
class SettingDialog final : public BaseDialog {
 public:
  void Describe(Fields& fields) override;

 protected:
  void OnInit(const UserData& userData) override;

 private:
  void OnSoundChanged(bool on);
  void OnMusicChanged(bool on);
  void OnClickTestCameraButton(int value);
  void OnClickBlackWhiteButton(int value);
  void OnRecommendBtnClick();
  void ShowRecommendFace(bool open);

  Ref<Toggle> soundToggle;
  Ref<Toggle> musicToggle;
  Ref<Button> ppButton;
  Ref<Button> eulaButton;
  Ref<Button> contactUsButton;
  Ref<Button> restoreButton;
  Ref<Button> clothesDebugButton;
  Ref<Button> debugButton;
  Ref<Button> closeButton;
  Ref<Text> versionText;
  std::string recommendBtnOpenKey;
  Ref<SceneObject> rdBtnOpen;
  Ref<SceneObject> rdBtnClose;
};

}  // namespace modara
