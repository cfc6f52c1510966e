#pragma once

#include "engine/base/signal.h"
#include "engine/scene/component.h"

namespace modara {

class Button;
class TextLinkClickListener;

/// Asks the player to accept the user agreement and the privacy policy; refusing ends the game.
/// Its template is "Prefabs/UI/Launch/PnlLaunchAgreement".
class PnlLaunchAgreement : public Component {
 public:
  void Describe(Fields& fields) override;

  /// The player has agreed, and the panel has hidden itself.
  Signal<> mAgreeCallback;

 protected:
  void OnCreate() override;

 private:
  void OnBtnClose();
  void OnBtnOK();

  Ref<Button> btnClose;
  Ref<Button> btnOK;
  Ref<SceneObject> tsAnim;
  Ref<TextLinkClickListener> mLinkTextEvent;
};

/// Explains the age rating; activate its object to show it. Its template is
/// "Prefabs/UI/Launch/PnlAgeTip".
class PnlAgeTip : public Component {
 public:
  void Describe(Fields& fields) override;

 protected:
  void OnCreate() override;
  void OnEnable() override;

 private:
  void OnBtnClose();

  Ref<Button> btnClose;
  Ref<SceneObject> tsAnim;
};

}  // namespace modara
