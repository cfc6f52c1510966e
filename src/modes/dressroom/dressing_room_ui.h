#pragma once

#include <functional>
#include <vector>

#include "engine/tween/tween.h"
#include "foundation/ui/ugui_form.h"

namespace modara {

class EventArgs;
class Text;
class UiImage;
struct DRDressingRoomObjects;
struct Sprite;

/// A buy button of the dressing room: for coins when the balance covers the price, else for a
/// rewarded ad. It buys its object once, however often it is tapped.
class DressingUnlockButton final : public Component {
 public:
  void Describe(Fields& fields) override;

  void Refresh(const DRDressingRoomObjects& row);
  void OnClickButton();
  void SetBgImage(const Sprite& sprite);

  /// Runs after a purchase.
  std::function<void(const DRDressingRoomObjects&)> OnUnlockSuccess;

  const DRDressingRoomObjects* Row() const { return dressingData; }
  bool EnoughCoin() const { return enoughCoin; }

 private:
  Ref<Text> nameText;
  Ref<Text> coinText;
  Ref<SceneObject> coinTrans;
  Ref<SceneObject> adsTrans;
  Ref<UiImage> upgradeGuideImage;
  Ref<UiImage> iconImage;
  Ref<UiImage> bgImage;
  const DRDressingRoomObjects* dressingData = nullptr;
  bool enoughCoin = false;
  bool asked = false;
  Tween bob;
};

/// The form over the dressing room: up to three buy buttons for furniture not yet owned, and the
/// way back to the level.
class DressingRoomUI final : public UGuiForm {
 public:
  static constexpr int maxBtnCount = 3;

  void Describe(Fields& fields) override;

  void RefreshUnlockButtons();
  void ShowButtons(bool show);
  void OnClickClose();

  const std::vector<Ref<DressingUnlockButton>>& Buttons() const { return unlockButtons; }

 protected:
  void OnOpen(const UserData& userData) override;
  void OnClose(bool isShutdown, const UserData& userData) override;

 private:
  void OnCurrencyChange(const EventArgs& args);

  Ref<DressingUnlockButton> unlockButtonPrefab;
  Ref<SceneObject> btnsLayoutGroup;
  std::vector<Ref<DressingUnlockButton>> unlockButtons;
};

/// An entry into the dressing room, for a button on any form.
class DressingRoomBtn final : public Component {
 public:
  void Describe(Fields& fields) override;
  void OnClickButton();
};

}  // namespace modara
