/*
 * Finds a module's row and prizes, draws a prize by weight and runs rewarded videos one at a time.
 * The derived form's `AdModule` is the key for each look-up. An ad callback arrives later and
 * counts only if the opening number it copied is still current; `OnOpen` and `OnClose` both
 * advance that number, so an override of either must call the one here.
 */
#include "screens/rewards/abstract_ad_module_form.h"

#include "bridge/ads/ad_manager.h"
#include "engine/base/guard.h"
#include "engine/base/log.h"
#include "engine/base/random.h"

namespace modara {
namespace {

constexpr std::string_view kPositionPrefix = "rewardad_";

}  // namespace

const DRAdModule* AbstractAdModuleForm::AdModuleConfig() const {
  return AdModuleManager::Instance().GetAdModule(AdModule());
}

const RewardList* AbstractAdModuleForm::RewardRnds() const {
  return AdModuleManager::Instance().GetModuleReward(AdModule());
}

std::string AbstractAdModuleForm::Placement() const {
  const DRAdModule* config = AdModuleConfig();
  return config ? config->AdPlacement : std::string();
}

const DRRewardRnd* AbstractAdModuleForm::RandomReward(const RewardList& rewards) {
  if (rewards.empty()) return nullptr;
  int sum = 0;
  for (const DRRewardRnd* reward : rewards) sum += reward->Chance;
  // S + 1 outcomes on purpose: the last one falls to the first row.
  const int r = Random::Range(0, sum + 1);
  int running = 0;
  // With weights 2, 3 and 5, r runs from 0 to 10: 0 and 1 pick the first row, 2 to 4 the second, 5
  // to 9 the third, and 10 passes them all and falls to the first. A later row of weight 0 is not
  // drawn, as it leaves the running sum unchanged.
  for (const DRRewardRnd* reward : rewards) {
    running += reward->Chance;
    if (running > r) return reward;
  }
  return rewards.front();
}

void AbstractAdModuleForm::ShowVideo(std::function<void()> sucCall) {
  const std::string position = std::string(kPositionPrefix) + std::string(NameOf(AdModule()));
  // `ShowVideoFor` calls this only while the form lives.
  ShowVideoFor(position, [self = Ref<AbstractAdModuleForm>(this), sucCall = std::move(sucCall)] {
    if (sucCall) sucCall();
    self->OnRewardAdCallBack();
  });
}

bool AbstractAdModuleForm::ShowVideoFor(const std::string& position,
                                        std::function<void()> onReward) {
  if (videoPending) return false;
  if (!AdModuleConfig()) {
    Log::Error("The reward module {} has no row in DataTables/AdModule.txt", NameOf(AdModule()));
    return false;
  }
  videoPending = true;
  const Ref<AbstractAdModuleForm> self(this);
  // Copied now for the comparison later: a video asked for in opening 3 is stale once the close
  // makes the number 4, and stays stale when the form opens again as 5.
  const int askedIn = opening;
  // The reference is tested first, so a callback that outlives the form does not read its counter.
  const auto isCurrent = [self, askedIn] { return self && self->opening == askedIn; };
  AdManager::Instance().ShowRewardedAD(
      Placement(), {}, {}, {},
      [self, isCurrent, onReward = std::move(onReward)](const std::string&, const AdReward&) {
        if (!isCurrent()) return;
        // Cleared before the reward runs, so that `onReward` may itself ask for the next video.
        self->videoPending = false;
        onReward();
      },
      [self, isCurrent](const std::string&, int) {
        if (isCurrent()) self->videoPending = false;
      },
      position);
  return true;
}

void AbstractAdModuleForm::OnOpen(const UserData& userData) {
  UGuiFormWithAd::OnOpen(userData);
  ++opening;
  videoPending = false;
}

void AbstractAdModuleForm::OnClose(bool isShutdown, const UserData& userData) {
  // The number moves before the base form closes, so a callback that arrives during that close is
  // already stale.
  ++opening;
  videoPending = false;
  UGuiFormWithAd::OnClose(isShutdown, userData);
}

}  // namespace modara
