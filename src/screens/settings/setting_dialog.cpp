/*
 * Connects the switches and buttons of the settings dialog to sound, legal pages, feedback mail
 * and debug forms. `OnInit` loads the stored state into the controls and only then attaches the
 * listeners. The mute flags are read from the setting service, while the recommendation switch
 * lives in `Prefs` and takes its current state from whichever of its two faces is active.
 */
#include "screens/settings/setting_dialog.h"

#include "bridge/services/android/android_util.h"
#include "bridge/services/store/legal_pages.h"
#include "engine/platform/device.h"
#include "engine/scene/fields.h"
#include "engine/storage/prefs.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/text.h"
#include "foundation/constant.h"
#include "foundation/data/localization/localization_extension.h"
#include "foundation/game_entry.h"
#include "foundation/resources/sound_extension.h"
#include "foundation/ui/ui_extension.h"
#include "framework/settings/setting_service.h"
#include "screens/settings/feedback_mail.h"

namespace modara {
namespace {

constexpr int kVersionKey = 2;
constexpr std::string_view kRecommendBtnOpen = "recommendBtnOpen";
// The stored values are 0 for open and -1 for closed, so they cannot be read as a plain boolean.
constexpr int kRecommendOpen = 0;
constexpr int kRecommendClosed = -1;
constexpr std::string_view kTestCamera = "TEST_CAMERA";
constexpr std::string_view kBlackWhite = "BLACK_WHITE";

// A switch whose flag was never stored shows off; the launch stores both flags anyway.
constexpr bool kMissingFlagIsMuted = true;

}  // namespace

void SettingDialog::Describe(Fields& fields) {
  BaseDialog::Describe(fields);
  fields.Required("soundToggle", soundToggle);
  fields.Required("musicToggle", musicToggle);
  fields.Required("ppButton", ppButton);
  fields.Required("eulaButton", eulaButton);
  fields.Required("contactUsButton", contactUsButton);
  fields.Required("restoreButton", restoreButton);
  fields.Required("clothesDebugButton", clothesDebugButton);
  fields.Required("debugButton", debugButton);
  fields.Required("closeButton", closeButton);
  fields.Required("versionText", versionText);
  fields.Optional("recommendBtnOpenKey", recommendBtnOpenKey);
  fields.Required("rdBtnOpen", rdBtnOpen);
  fields.Required("rdBtnClose", rdBtnClose);
  fields.Handler("OnClickTestCameraButton", &SettingDialog::OnClickTestCameraButton);
  fields.Handler("OnClickBlackWhiteButton", &SettingDialog::OnClickBlackWhiteButton);
  fields.Handler("OnRecommendBtnClick", &SettingDialog::OnRecommendBtnClick);
}

void SettingDialog::OnInit(const UserData& userData) {
  BaseDialog::OnInit(userData);
  const SettingService& settings = *GameEntry::Setting;
  // The store says "muted" and the switch says "on", hence the negation: a stored true shows the
  // switch off.
  soundToggle->SetOnSilently(!settings.GetBool(Constant::Setting::SoundMuted, kMissingFlagIsMuted));
  musicToggle->SetOnSilently(!settings.GetBool(Constant::Setting::MusicMuted, kMissingFlagIsMuted));
  versionText->SetText(UiText(kVersionKey) + Device::Facts().appVersion);
  // With nothing stored, the default makes the switch show as open.
  ShowRecommendFace(Prefs().GetInt(kRecommendBtnOpen, kRecommendOpen) == kRecommendOpen);
  // The listener is attached below all the same, so activating the object is enough to bring the
  // button into use.
  debugButton->Object().SetActive(false);

  // Attached after the switches have their stored values, so that filling them in does not count
  // as a change by the player.
  soundToggle->Changed().Listen(*this, [this](bool on) { OnSoundChanged(on); });
  musicToggle->Changed().Listen(*this, [this](bool on) { OnMusicChanged(on); });
  ppButton->Clicked().Listen(*this, [] { LegalPages::OpenPrivacyPolicy(); });
  eulaButton->Clicked().Listen(*this, [] { LegalPages::OpenUserAgreement(); });
  contactUsButton->Clicked().Listen(*this, [] { FeedbackMail::Open(); });
  closeButton->Clicked().Listen(*this, [this] { Close(); });
  restoreButton->Clicked().Listen(*this, [] { AndroidUtil::OpenSystemAppSetting(); });
  clothesDebugButton->Clicked().Listen(*this,
                                       [] { UIExtension::OpenUIForm(UIFormType::ClearUserData); });
  debugButton->Clicked().Listen(*this, [this] {
    // The dialog closes itself before the debug form is requested.
    Close();
    UIExtension::OpenUIForm(UIFormType::Debug);
  });
}

void SettingDialog::OnSoundChanged(bool on) {
  // One switch governs two groups; both have to change together, or interface sounds would go on
  // after the player turned sound off. `Mute` takes the opposite of the switch: on gives false.
  SoundExtension::Mute(SoundExtension::kSound, !on);
  SoundExtension::Mute(SoundExtension::kUiSound, !on);
}

void SettingDialog::OnMusicChanged(bool on) { SoundExtension::Mute(SoundExtension::kMusic, !on); }

// The value comes from whoever calls the bound handler and is stored as it is; nothing in the
// dialog changes with it.
void SettingDialog::OnClickTestCameraButton(int value) {
  GameEntry::Setting->SetInt(kTestCamera, value);
}

void SettingDialog::OnClickBlackWhiteButton(int value) {
  GameEntry::Setting->SetInt(kBlackWhite, value);
}

void SettingDialog::OnRecommendBtnClick() {
  // The press flips what is on view, so the face is read before `ShowRecommendFace` changes it. If
  // the closed face is active, `open` is true and 0 is stored; the next press finds it inactive
  // and stores -1.
  const bool open = rdBtnClose->IsActiveSelf();
  ShowRecommendFace(open);
  Prefs().SetInt(kRecommendBtnOpen, open ? kRecommendOpen : kRecommendClosed);
  Prefs().Save();
}

// Exactly one face is active afterwards; `OnRecommendBtnClick` depends on that to tell the state.
void SettingDialog::ShowRecommendFace(bool open) {
  rdBtnOpen->SetActive(open);
  rdBtnClose->SetActive(!open);
}

}  // namespace modara
