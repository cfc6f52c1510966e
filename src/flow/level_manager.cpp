/*
 * Turns the player's level into an entry of the level sequence and starts it. PickEntry must come
 * first, since the scene and the log are read from the entry it stores. Bonus levels leave that
 * entry alone, so BackToGameScene can still find the sequence's scene.
 */
#include "flow/level_manager.h"

#include "bridge/services/tlog.h"
#include "flow/main_controller.h"
#include "flow/procedures/procedure_base.h"
#include "foundation/data/proxies/proxy_manager.h"
#include "foundation/data/proxies/user_proxy.h"
#include "runner/ending/level_helper.h"

namespace modara {

SceneType LevelManager::InitLevel() {
  PickEntry();
  RecordLevel();
  return SequenceSceneType();
}

void LevelManager::SwitchLevel() {
  PickEntry();
  StartLevelIn(SequenceSceneType());
  RecordLevel();
  LevelHelper::ShowInterstitialAD(InterstitialPos::Experiment2, {});
}

void LevelManager::SwitchRewardLevel(int index) {
  // Both fields are set before the start, because a loaded manager's SwitchLevel runs inside that
  // call.
  rewardLevelIndex = index;
  isRewardLevel = true;
  StartLevelIn(SceneType::Dress);
}

void LevelManager::BackToGameScene() { ProcedureBase::Current().SwitchScene(SequenceSceneType()); }

const DRLevelSequence& LevelManager::mCurrentLevel() const {
  if (!currentLevelSequence) throw Error("The level sequence has not begun.");
  return *currentLevelSequence;
}

SceneType LevelManager::SequenceSceneType() const {
  return UserProxy::GetLevelType(mCurrentLevel());
}

// With 10 rows, level 1 gives index 0, level 23 gives 2 and level 0 gives 9.
void LevelManager::PickEntry() {
  const UserProxy& user = *ProxyManager::UserProxy();
  const auto count = static_cast<int64_t>(user.levelSequences.size());
  if (count == 0) throw ContentError("The table LevelSequence has no rows.");
  // Also for a stored level below 1.
  currentLevelSequence = user.levelSequences[((user.Level() - int64_t{1}) % count + count) % count];
  isRewardLevel = false;
}

void LevelManager::StartLevelIn(SceneType scene) const {
  // Without a manager, even the same scene goes through a scene change.
  if (scene == MainController::CurSceneType && mCurGameBaseManager) {
    mCurGameBaseManager->SwitchLevel();
  } else {
    ProcedureBase::Current().SwitchScene(scene);
  }
}

void LevelManager::RecordLevel() const {
  const UserProxy& user = *ProxyManager::UserProxy();
  TLog::home_page_show(user.Level(), user.Coin());
  TLog::achieved_level_xx(user.Level());
  // The level goes on counting past the last entry, while this Id repeats with the sequence.
  TLog::Add("enter_level", {{"level", mCurrentLevel().Id}});
}

}  // namespace modara
