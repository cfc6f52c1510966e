#pragma once

#include "foundation/ui/ugui_form.h"
#include "screens/common/rewarded_ad_gate.h"

namespace modara {

class Button;

/// The dialog of a lost runner level: retry it after an interstitial, or skip it with a rewarded
/// ad. Either hands the level sequence on once per opening.
class FailDialog final : public UGuiForm {
 public:
  void Describe(Fields& fields) override;

 protected:
  void OnOpen(const UserData& userData) override;
  void OnClose(bool isShutdown, const UserData& userData) override;

 private:
  void OnClickRetry();
  void OnClickSkip();
  void RecordResult() const;

  Ref<Button> skipButton;
  Ref<Button> retryButton;
  Ref<Button> smallRetryButton;
  RewardedAdGate adGate;
  bool leaving = false;
};

}  // namespace modara
