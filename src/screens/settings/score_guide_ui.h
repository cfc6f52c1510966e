#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/ui/sprites/sprite.h"
#include "foundation/ui/ugui_form.h"

namespace modara {

class Button;
class Text;
class UiImage;

/// The remote switch of the rate-us form, for one platform.
struct ScoreShouldShowData {
  int version = 0;
  bool should_show = false;
};

/// The rate-us configuration; only the Android entry is used.
struct ScoreConfigData {
  ScoreShouldShowData ios;
  ScoreShouldShowData android;

  /// Nothing when the text is not JSON or lacks a well-formed "android" entry.
  static std::optional<ScoreConfigData> Parse(std::string_view json);
};

/// Asks for a rating of one to five stars: five lead to the store page, fewer to a thank-you. It
/// offers itself at most twice after a "later", a day apart, and never again once rated.
class ScoreGuideUI final : public UGuiForm {
 public:
  static constexpr int SUBMIT_SHOW_TIMES = 1;
  static constexpr int LATER_SHOW_TIMES = 2;
  static constexpr int64_t LATER_SHOW_INTERVAL = 86400;
  /// The tip of the first showing in English; the dictionary holds it in every language.
  static constexpr std::string_view FISRT_TEXT = "Let us know by leaving 5 stars!";
  static constexpr int kFirstTipKey = 7016;
  /// "Enjoy playing {0}!", with the product's name.
  static constexpr int kLaterTipKey = 7017;

  static constexpr std::string_view kSubmitCount = "PrefsKey-Submit-Count";
  static constexpr std::string_view kLaterCount = "PrefsKey-Later-Count";
  static constexpr std::string_view kTimestamp = "PrefsKey-Timestamp";

  /// Opens the form, queued, when the rules allow; otherwise runs `closeAction` at once.
  static void Show(std::function<void()> closeAction = {});
  /// Whether the rules allow the form now.
  static bool MayShow();

  void Describe(Fields& fields) override;

 protected:
  void OnOpen(const UserData& userData) override;
  void OnClose(bool isShutdown, const UserData& userData) override;

 private:
  void OnLightStar(int count);
  void OnLaterButton();
  void OnSubmitButton();
  void SetSubmitStyle(float alpha);
  void RunCloseAction();

  Ref<Text> usText;
  Ref<Text> tipText;
  std::vector<Ref<UiImage>> stars;
  Sprite selectSprite;
  Sprite unSelectSprite;
  Ref<Button> laterButton;
  Ref<Button> submitButton;
  Ref<SceneObject> toast;
  Ref<SceneObject> Panle;
  Ref<UiImage> submitImage;
  Ref<Text> submitText;
  int starCount = 0;
  std::function<void()> actionOnClose;
};

}  // namespace modara
