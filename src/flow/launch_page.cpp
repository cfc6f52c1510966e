/*
 * Shows the first page and carries it from login to the end of a timed loading bar. OnInit resets
 * the page and InitUI picks the path: with a store login the load begins at once, otherwise the
 * play button logs in and OnLoginSuccess begins it. BeginLoadGame runs a routine that sets
 * m_IsLaunching and then starts the services. Meanwhile OnUpdate fills the bar and hands over to
 * the preload procedure. The bar measures time, not the progress of the services.
 */
#include "flow/launch_page.h"

#include "bridge/ads/ad_manager.h"
#include "bridge/ads/ads_ext.h"
#include "bridge/ads/kovra_tu_cache.h"
#include "bridge/services/crash_reporter.h"
#include "bridge/services/store/launch_panels.h"
#include "bridge/services/store/legal_pages.h"
#include "bridge/services/store/ysdk_game.h"
#include "bridge/services/store/ysdk_wrapper.h"
#include "bridge/services/tlog.h"
#include "engine/base/log.h"
#include "engine/base/time.h"
#include "engine/java/activity.h"
#include "engine/platform/device.h"
#include "engine/scene/fields.h"
#include "engine/scene/templates.h"
#include "engine/storage/prefs.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/layout/layout_controller.h"
#include "engine/ui/ui_image.h"
#include "flow/main_controller.h"
#include "flow/procedures/procedure_preload.h"
#include "foundation/constant.h"
#include "foundation/game_entry.h"
#include "foundation/ui/ui_extension.h"
#include "foundation/ui/ui_form_type.h"
#include "foundation/util/c_utility.h"
#include "foundation/util/game_util.h"
#include "foundation/util/time_util.h"
#include "framework/settings/setting_service.h"

namespace modara {
namespace {

// Just under 1, so a sum of many small float steps need not hit 1 exactly.
constexpr float kBarIsFull = 0.99f;
constexpr float kServicesDelay = 0.1f;
// These two values tell the log which branch InitUI took. The test is the store login, not a count
// of launches.
constexpr int kEntryFirstLaunch = 1;
constexpr int kEntryLoggedIn = 2;

constexpr std::string_view kPermissions[] = {
    "android.permission.WRITE_EXTERNAL_STORAGE", "android.permission.READ_EXTERNAL_STORAGE",
    "android.permission.ACCESS_FINE_LOCATION", "android.permission.ACCESS_COARSE_LOCATION"};

// Runs in the branch without a login and replaces what was stored, so the version and date are
// those of the last such showing.
void RecordActivation() {
  Prefs().SetInt(Constant::Setting::ABTestLaunchInterstitialVersion103, 1);
  Prefs().SetString(Constant::Setting::ActivateVersion, Device::Facts().appVersion);
  Prefs().SetString(Constant::Setting::ActivateDate, DateTime::Now().ToString());
  GameUtil::RecordCreateAccountTime();
}

}  // namespace

void LaunchPage::Describe(Fields& fields) {
  UGuiForm::Describe(fields);
  // The required fields are used without a null check, while the optional prefabs are tested
  // before use.
  fields.Required("m_Process", m_Process);
  fields.Required("firstLaunch", firstLaunch);
  fields.Required("rtLoginMask", rtLoginMask);
  fields.Optional("LaunchAgreementPrefab", LaunchAgreementPrefab);
  fields.Optional("AgeTipPrefab", AgeTipPrefab);
  fields.Optional("loadingTime", loadingTime);
  fields.Handler("OnPlayButton", &LaunchPage::OnPlayButton);
  fields.Handler("OnEULA", &LaunchPage::OnEULA);
  fields.Handler("OnPP", &LaunchPage::OnPP);
  fields.Handler("OnClickLink", &LaunchPage::OnClickLink);
  fields.Handler("OnClickText", &LaunchPage::OnClickText);
  fields.Handler("OnBtnAgeTip", &LaunchPage::OnBtnAgeTip);
  fields.Handler("BeginLoadGame", &LaunchPage::BeginLoadGame);
  fields.Handler("setUpLocalization", &LaunchPage::setUpLocalization);
}

std::vector<const Texture*> LaunchPage::FirstPictures(const SceneObject& page) {
  std::vector<const Texture*> pictures = TexturesShownUnder(page);
  const Ref<LaunchPage> logic = page.Get<LaunchPage>();
  // The agreement is a template of its own, which ShowLaunchAgreement instantiates later. It is
  // included whether or not the player has agreed, and a texture found in both lists appears
  // twice.
  if (logic && logic->LaunchAgreementPrefab) {
    const std::vector<const Texture*> agreement =
        TexturesShownUnder(logic->LaunchAgreementPrefab->Object());
    pictures.insert(pictures.end(), agreement.begin(), agreement.end());
  }
  return pictures;
}

void LaunchPage::OnInit(const UserData& userData) {
  UGuiForm::OnInit(userData);
  YSDKGame::Init();
  // The resets come before InitUI, which may begin the load at once; done after it, they could
  // hide the bar again and clear m_IsLaunching.
  m_Process->Object().SetActive(false);
  firstLaunch->SetActive(false);
  rtLoginMask->SetActive(false);
  m_PreLoadState = userData.Or<Ref<ProcedurePreload>>(nullptr);
  m_Process->SetValue(0);
  m_IsLaunching = false;
  InitUI();
  m_beginTime = Time::Scaled();
}

void LaunchPage::InitUI() {
  if (YSDKWrapper::HasLogin()) {
    TLog::launch_page_show(kEntryLoggedIn);
    BeginLoadGame();
    // RecordActivation runs only in the other branch, so a player who is logged in but has no
    // version on record gets a fixed one.
    if (Prefs().GetString(Constant::Setting::ActivateVersion).empty()) {
      Prefs().SetString(Constant::Setting::ActivateVersion, "1.0.0");
    }
  } else {
    TLog::Add("LoginViewShowEnterButton");
    TLog::launch_page_show(kEntryFirstLaunch);
    firstLaunch->SetActive(true);
    RecordActivation();
  }
  setUpLocalization();
  // Checked in both branches, because the consent is stored apart from the login.
  if (!GameEntry::Setting->GetBool(Constant::Setting::EULA)) ShowLaunchAgreement();
}

void LaunchPage::OnPlayButton() {
  TLog::Add("LoginViewClickEnterButton");
  if (!CUtility::Tools::HasNetwork()) {
    UIExtension::OpenUIForm(UIFormType::GlobalToast, "网络异常，请检查您的网络连接");
    return;
  }
  // The mask stays up until the store answers. The page may be gone by then, hence the Ref that is
  // tested before use.
  rtLoginMask->SetActive(true);
  YSDKGame::Login([page = Ref(this)](bool success) {
    if (page) page->OnLoginSuccess(success);
  });
}

void LaunchPage::OnLoginSuccess(bool success) {
  // Lowered after a failure too, so that the play button can be pressed again.
  rtLoginMask->SetActive(false);
  if (!success) return;
  BeginLoadGame();
  TLog::Add("OnLoginSuccess");
}

// Opening a form stops its routines, so the entry object hosts this one: it may start in `OnInit`.
void LaunchPage::BeginLoadGame() { MainController::Main->StartRoutine(CoBeginLoadGame(this)); }

// The page is used only before the wait, so the services still start if it closes in the meantime.
Routine LaunchPage::CoBeginLoadGame(Ref<LaunchPage> page) {
  page->firstLaunch->SetActive(false);
  page->m_Process->Object().SetActive(true);
  page->m_IsLaunching = true;
  Log::SetEnabled(false);
  co_await Seconds(kServicesDelay);

  // The requests go out in a row and no answer is looked at, so a refusal does not hold up the
  // services below.
  for (const std::string_view permission : kPermissions) RequestPermission(permission);
  AdsExt::Instance().SetPrivacyPolicyState(true);
  AdManager::Instance().Init();
  KovraTuCache::Instance().Init(MainController::Main);
  CrashReporter::EnableExceptionHandler();
  TLog::Add("LoginViewBeginLoading");
}

void LaunchPage::OnUpdate(float elapseSeconds, float realElapseSeconds) {
  UGuiForm::OnUpdate(elapseSeconds, realElapseSeconds);
  if (!m_IsLaunching) return;
  // With a loadingTime of 4, a frame of 0.02 seconds adds 0.005, so the bar counts as full after
  // about 198 frames, or 3.96 seconds.
  m_Process->SetValue(m_Process->Value() + elapseSeconds / loadingTime);
  if (m_Process->Value() < kBarIsFull) return;

  TLog::Add("LoginViewFinishLoading");
  // Cleared before the hand-over, so that a later update does not finish the load a second time.
  m_IsLaunching = false;
  // Opened in any other way, the page has nobody to close it.
  m_PreLoadState ? m_PreLoadState->LoadingFinish() : Close();
  EventManager::Instance().NotifyEvent(Constant::Event::ApplicationStart);
}

void LaunchPage::OnClose(bool isShutdown, const UserData& userData) {
  UGuiForm::OnClose(isShutdown, userData);
  // Counted from OnInit, so the time spent on the login is included along with the bar's.
  const auto usedSeconds = static_cast<float>(Time::Scaled() - m_beginTime);
  TLog::Add("OnLoginViewHide", {{"usedTime", TimeUtils::VantisTime2MS(usedSeconds)}});
}

void LaunchPage::ShowLaunchAgreement() {
  // The panel is made under the page at its first showing and reused afterwards.
  if (!objLaunchAgreement) {
    if (!LaunchAgreementPrefab) return Log::Error("Find Launch Agreement Prefab Failed!");
    objLaunchAgreement = Instantiate(*LaunchAgreementPrefab, Object());
  }
  objLaunchAgreement->Object().SetActive(true);
  objLaunchAgreement->mAgreeCallback.Listen(*this, [this] { OnUserClickAgree(); });
}

void LaunchPage::SetAgree() {
  GameEntry::Setting->SetBool(Constant::Setting::EULA, true);
  // Saved at once, since InitUI reads this setting to decide whether to ask again.
  GameEntry::Setting->Save();
}

void LaunchPage::OnBtnAgeTip() {
  if (!objAgeTip) {
    if (!AgeTipPrefab) return Log::Error("Find AgeTip Prefab Failed null");
    objAgeTip = Instantiate(*AgeTipPrefab, Object());
  }
  objAgeTip->Object().SetActive(true);
}

void LaunchPage::OnEULA() { LegalPages::OpenUserAgreement(); }
void LaunchPage::OnPP() { LegalPages::OpenPrivacyPolicy(); }
void LaunchPage::OnClickLink(const std::string& link) { Device::OpenUrl(link); }
void LaunchPage::OnClickText(const std::string& metaData) { LegalPages::OpenLink(metaData); }

void LaunchPage::setUpLocalization() { StartRoutine(RebuildLayout()); }

Routine LaunchPage::RebuildLayout() {
  // Waiting lets the layout take in what the rest of this frame still changes on the page.
  co_await EndOfFrame();
  UpdateLayout();
}

}  // namespace modara
