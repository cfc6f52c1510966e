#pragma once

#include <functional>
#include <string>

#include "bridge/ads/ugui_form_with_ad.h"
#include "screens/rewards/ad_module_manager.h"

namespace modara {

/// The base of every reward module's form: its module's row and prizes, the weighted draw and the
/// rewarded video.
///
/// One video is asked for at a time. Its reward reaches the form only if it arrives during the
/// opening that asked for it; a reward for a closed form is dropped.
class AbstractAdModuleForm : public UGuiFormWithAd {
 public:
  virtual AdModuleEnum AdModule() const = 0;
  /// Null when the module has no row.
  const DRAdModule* AdModuleConfig() const;
  /// Null when the module has no prizes.
  const RewardList* RewardRnds() const;
  /// The placement key of the module's videos.
  std::string Placement() const;

  /// After a video of `ShowVideo` has paid out.
  virtual void OnRewardAdCallBack() {}
  /// Runs `sucCall`, then `OnRewardAdCallBack`, when the video pays out. A failed video changes
  /// nothing.
  void ShowVideo(std::function<void()> sucCall = {});

  /// Draws a row by weight: the row at place k with a chance of Chance(k) / (S + 1), where S is the
  /// sum of the weights, and the first row also in the remaining one. Null for an empty list.
  static const DRRewardRnd* RandomReward(const RewardList& rewards);

 protected:
  void OnOpen(const UserData& userData) override;
  void OnClose(bool isShutdown, const UserData& userData) override;

  /// A video has been asked for and has neither paid out nor failed.
  bool WaitsForVideo() const { return videoPending; }
  /// Shows a rewarded video under that position, and calls `onReward` when it pays out during
  /// this opening. False, and nothing asked, while another video is pending or without a row.
  bool ShowVideoFor(const std::string& position, std::function<void()> onReward);

 private:
  /// Tells one opening from the next, so that a late reward finds its own.
  int opening = 0;
  bool videoPending = false;
};

}  // namespace modara
