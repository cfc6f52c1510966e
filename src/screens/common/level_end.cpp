/*
 * Answers the result screens' questions by reading the level manager, the user proxy and the game
 * manager on each call; it keeps no state of its own, so an answer changes as soon as those do.
 */
#include "screens/common/level_end.h"

#include "flow/level_manager.h"
#include "foundation/data/proxies/proxy_manager.h"
#include "foundation/data/proxies/user_proxy.h"
#include "runner/level/game_manager.h"

namespace modara {

int LevelEnd::EntryId() { return LevelManager::Instance().mCurrentLevel().Id; }

int LevelEnd::StoredLevel() { return ProxyManager::UserProxy()->Level(); }

bool LevelEnd::IsRewardLevel() { return LevelManager::Instance().isRewardLevel; }

const DRLevel* LevelEnd::RunnerLevel() {
  const LevelManager& levels = LevelManager::Instance();
  if (levels.SequenceSceneType() != SceneType::Dress) return nullptr;
  const UserProxy& user = *ProxyManager::UserProxy();
  if (levels.isRewardLevel) {
    const int index = levels.rewardLevelIndex;
    // With three bonus rows the indexes 0 to 2 are valid; -1 or 3 gives null rather than a read
    // outside the list.
    if (index < 0 || index >= std::ssize(user.levelsForReward)) return nullptr;
    return user.levelsForReward[index];
  }
  return user.DressLevelTable.Find(UserProxy::LevelId(levels.mCurrentLevel()));
}

bool LevelEnd::IsRewardRunnerLevel() {
  return LevelManager::Instance().SequenceSceneType() == SceneType::Dress && IsRewardLevel();
}

// The game manager may be absent, and then nothing was counted.
int LevelEnd::BadCount() { return GameManager::Instance ? GameManager::Instance->BadCount() : 0; }

}  // namespace modara
