/*
 * Decides whether to ask for a rating, shows the star form and acts on the answer. `Show` asks
 * `MayShow`, which weighs the remote configuration, the app version and the stored answers. A
 * refusal runs the caller's action at once, while an opened form runs it on closing. The buttons
 * update the stored counts that later decisions read, and `OnClose` saves them.
 */
#include "screens/settings/score_guide_ui.h"

#include <algorithm>
#include <charconv>
#include <nlohmann/json.hpp>

#include "bridge/services/android/android_util.h"
#include "bridge/services/remote_config_manager.h"
#include "bridge/services/tlog.h"
#include "engine/base/json.h"
#include "engine/base/log.h"
#include "engine/platform/device.h"
#include "engine/scene/fields.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "foundation/data/localization/localization_extension.h"
#include "foundation/game_entry.h"
#include "foundation/ui/ui_extension.h"
#include "foundation/util/time_util.h"
#include "framework/settings/setting_service.h"

namespace modara {
namespace {

constexpr int kAllStars = 5;
constexpr float kThanksSeconds = 2;
constexpr float kDimmedSubmit = 0.7f;
constexpr Color kSubmitInk{140 / 255.0f, 58 / 255.0f, 4 / 255.0f, 1};
constexpr std::string_view kProductName = "Modara";

// The whole text has to be one number: "105" gives 105, while "105b", an empty text or a number
// too large gives nothing.
std::optional<int64_t> ParseInteger(std::string_view text) {
  int64_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

/// "1.0.5" gives 105.
std::optional<int64_t> VersionNumber() {
  std::string digits = Device::Facts().appVersion;
  std::erase(digits, '.');
  return ParseInteger(digits);
}

int SubmitCount() { return GameEntry::Setting->GetInt(ScoreGuideUI::kSubmitCount); }
int LaterCount() { return GameEntry::Setting->GetInt(ScoreGuideUI::kLaterCount); }

// A missing or unreadable time counts as 0, so the waiting period is long over.
int64_t LastLater() {
  return ParseInteger(GameEntry::Setting->GetString(ScoreGuideUI::kTimestamp, "0")).value_or(0);
}

std::optional<ScoreShouldShowData> ReadEntry(const Json& root, const char* platform) {
  const auto entry = root.find(platform);
  if (entry == root.end() || !entry->is_object()) return std::nullopt;
  const auto version = entry->find("version");
  const auto shouldShow = entry->find("should_show");
  // Each iterator is compared with `end()` before it is read, so the order of these tests matters.
  if (version == entry->end() || !version->is_number_integer() || shouldShow == entry->end() ||
      !shouldShow->is_boolean()) {
    return std::nullopt;
  }
  return ScoreShouldShowData{.version = version->get<int>(),
                             .should_show = shouldShow->get<bool>()};
}

}  // namespace

std::optional<ScoreConfigData> ScoreConfigData::Parse(std::string_view json) {
  // The last argument turns exceptions off: broken text gives a discarded value, which is not an
  // object and fails the next test.
  const Json root = Json::parse(json, nullptr, false);
  if (!root.is_object()) return std::nullopt;
  const std::optional<ScoreShouldShowData> android = ReadEntry(root, "android");
  if (!android) return std::nullopt;
  // A missing or malformed "ios" entry falls back to the defaults instead of failing the whole
  // configuration.
  return ScoreConfigData{.ios = ReadEntry(root, "ios").value_or(ScoreShouldShowData{}),
                         .android = *android};
}

bool ScoreGuideUI::MayShow() {
  const std::string& text = RemoteConfigManager::Instance().evaluationShouldShow;
  if (text.empty()) return false;
  const std::optional<ScoreConfigData> config = ScoreConfigData::Parse(text);
  if (!config) {
    Log::Error("The rate-us configuration has no well-formed \"android\" entry.");
    return false;
  }
  const std::optional<int64_t> version = VersionNumber();
  // With a configured version of 105, an app at 1.0.4 (104) passes whatever the switch says, while
  // 105 and up need `should_show`. A version that is not a number refuses. The pause is counted in
  // seconds: a "later" at 1000000 holds the form back until 1086400.
  return version && (*version < config->android.version || config->android.should_show) &&
         SubmitCount() < SUBMIT_SHOW_TIMES && LaterCount() < LATER_SHOW_TIMES &&
         TimeUtils::NowTimeStamp() - LastLater() >= LATER_SHOW_INTERVAL;
}

void ScoreGuideUI::Show(std::function<void()> closeAction) {
  if (MayShow()) {
    // `OnOpen` looks the action up by its exact type, so both places have to use the same
    // `std::function`.
    UIExtension::OpenUIForm(UIFormType::ScoreGuideUI, std::move(closeAction));
  } else if (closeAction) {
    closeAction();
  }
}

void ScoreGuideUI::Describe(Fields& fields) {
  UGuiForm::Describe(fields);
  fields.Required("usText", usText);
  fields.Required("tipText", tipText);
  fields.Required("stars", stars);
  fields.Required("selectSprite", selectSprite);
  fields.Required("unSelectSprite", unSelectSprite);
  fields.Required("laterButton", laterButton);
  fields.Required("submitButton", submitButton);
  fields.Required("toast", toast);
  fields.Required("Panle", Panle);
  fields.Required("submitImage", submitImage);
  fields.Required("submitText", submitText);
  fields.Handler("OnLightStar", &ScoreGuideUI::OnLightStar);
  fields.Handler("OnLaterButton", &ScoreGuideUI::OnLaterButton);
  fields.Handler("OnSubmitButton", &ScoreGuideUI::OnSubmitButton);
}

void ScoreGuideUI::OnOpen(const UserData& userData) {
  UGuiForm::OnOpen(userData);
  // A closing that was cut short has left its timer behind.
  CancelTimers();
  starCount = 0;
  for (const Ref<UiImage>& star : stars) star->SetSprite(unSelectSprite);
  Panle->SetActive(true);
  toast->SetActive(false);
  submitButton->SetInteractable(false);
  SetSubmitStyle(kDimmedSubmit);
  const auto* action = userData.Find<std::function<void()>>();
  // Opening without an action stores null, so an action from an earlier opening cannot run.
  actionOnClose = action ? *action : nullptr;

  // Only an answer changes the counts; a form left without one greets the player as new the next
  // time.
  const bool firstShowing = SubmitCount() == 0 && LaterCount() == 0;
  tipText->SetText(firstShowing ? UiText(kFirstTipKey) : UiText(kLaterTipKey, kProductName));
  usText->Object().SetActive(firstShowing);
  TLog::rate_show(firstShowing ? 1 : 2);
}

void ScoreGuideUI::OnClose(bool isShutdown, const UserData& userData) {
  UGuiForm::OnClose(isShutdown, userData);
  // The buttons only set values; this one save covers them both.
  GameEntry::Setting->Save();
  // However the form was left, a caller that waits for it goes on.
  if (!isShutdown) RunCloseAction();
}

void ScoreGuideUI::OnLightStar(int count) {
  starCount = std::clamp(count, 0, kAllStars);
  submitButton->SetInteractable(true);
  SetSubmitStyle(1);
  for (int i = 0; i < std::ssize(stars); ++i) {
    // Stars are filled from the left: a count of 3 lights indices 0, 1 and 2.
    stars[i]->SetSprite(i < starCount ? selectSprite : unSelectSprite);
  }
}

void ScoreGuideUI::OnLaterButton() {
  GameEntry::Setting->SetString(kTimestamp, std::to_string(TimeUtils::NowTimeStamp()));
  GameEntry::Setting->SetInt(kLaterCount, LaterCount() + 1);
  // The count is already raised here, so the first "later" is logged as showing 1.
  TLog::rate_show(SubmitCount() + LaterCount(), "later", std::to_string(starCount));
  Close();
}

void ScoreGuideUI::OnSubmitButton() {
  // `OnLightStar` enables the button even for a count of 0, so an empty rating is turned away
  // here.
  if (starCount == 0) return;
  GameEntry::Setting->SetInt(kSubmitCount, SubmitCount() + 1);
  TLog::rate_show(SubmitCount() + LaterCount(), "submit", std::to_string(starCount));
  if (starCount < kAllStars) {
    Panle->SetActive(false);
    toast->SetActive(true);
    // The form stays open for the thank-you, so the caller's action also waits these two seconds.
    After(kThanksSeconds, [this] { Close(); });
    return;
  }
  Close();
  AndroidUtil::JumpToGPStore();
}

void ScoreGuideUI::SetSubmitStyle(float alpha) {
  submitImage->SetColor(kWhite.WithAlpha(alpha));
  submitText->SetColor(kSubmitInk.WithAlpha(alpha));
}

void ScoreGuideUI::RunCloseAction() {
  // The member is emptied before the call, so an action that leads back here cannot run twice. A
  // moved-from function may still hold something, hence the explicit null.
  std::function<void()> action = std::move(actionOnClose);
  actionOnClose = nullptr;
  if (action) action();
}

}  // namespace modara
