#pragma once

#include <functional>
#include <map>
#include <string_view>
#include <vector>

#include "engine/base/enum_names.h"
#include "foundation/data/rows/reward_rows.h"
#include "foundation/util/singleton.h"

namespace modara {

/// The kinds of reward module. Each module form reports its own.
enum class AdModuleEnum {
  None = 0,
  LuckySpin = 1,
  NineBox = 2,
  Scratch = 3,
  BigBox = 4,
  OpenChest = 5
};

/// The members' names, as content and the ad analytics' positions spell them.
constexpr auto NamesOf(AdModuleEnum) {
  return std::to_array<EnumName<AdModuleEnum>>({{AdModuleEnum::None, "None"},
                                                {AdModuleEnum::LuckySpin, "LuckySpin"},
                                                {AdModuleEnum::NineBox, "NineBox"},
                                                {AdModuleEnum::Scratch, "Scratch"},
                                                {AdModuleEnum::BigBox, "BigBox"},
                                                {AdModuleEnum::OpenChest, "OpenChest"}});
}

/// A module's prizes, in table order. The list is shared: a form that removes prizes copies it.
using RewardList = std::vector<const DRRewardRnd*>;

/// The rows of the reward modules and their prizes, read once from the packaged tables.
class AdModuleManager : public Singleton<AdModuleManager> {
 public:
  /// Reads both tables again. Two module rows of one kind are a data error, and throw.
  void Init();
  /// The packaged tables stay in force for the whole run, so this asks nobody.
  void RequestConfig() {}

  /// Null when the kind has no row.
  const DRAdModule* GetAdModule(AdModuleEnum type) const;
  /// Null when the kind has no prizes.
  const RewardList* GetModuleReward(AdModuleEnum type) const;
  /// The modules that the main screen offers at the player's level, by priority.
  std::vector<const DRAdModule*> GetHomePageEntrys() const;

  /// Whether a module takes over the way to the next level. None does, so the caller moves on.
  bool OpenBetweenLevelsForm(int curlevel, const std::function<void()>& onAdModuleClose) const;

 private:
  std::vector<const DRAdModule*> dRAdModules;
  std::vector<const DRRewardRnd*> dRRewardRnds;
  std::map<AdModuleEnum, const DRAdModule*> adModuleMap;
  std::map<AdModuleEnum, RewardList> adModuleRewardMap;
};

}  // namespace modara
